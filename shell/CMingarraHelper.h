// Holder of the interaction system.
#pragma once

#include "outside/Mingarra/IInteractSystem.h"
#include "shell/CLibraryHolder.h"

class IGlobal;

class CMingarraHelper : public CLibraryHolder<IInteractSystem, kMingarraHolder, HolderLayout::ModuleInterface>
{
  public:
    BOOL Create(IGlobal* hub)
    {
        // The lambda only adapts the factory's signature: it supplies the leading 1 and lets the
        // factory write the interface to m_pInterface.
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_CreateMingarra>(factory)(1, hub, &m_pInterface);
        });
    }
};
