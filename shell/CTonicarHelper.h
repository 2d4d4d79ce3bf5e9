// Holder of the medicine system. Its release frees the module and forgets the
// interface: the library owns its object.
#pragma once

#include "outside/Tonicar/IMedicineSystem.h"
#include "shell/CLibraryHolder.h"

class IGlobal;

class CTonicarHelper : public CLibraryHolder<IMedicineSystem, kTonicarHolder, HolderLayout::ModuleInterface,
                                             HolderRelease::ForgetInterface>
{
  public:
    BOOL Create(IGlobal* hub)
    {
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_CreateTonicar>(factory)(2, hub, &m_pInterface);
        });
    }
};
