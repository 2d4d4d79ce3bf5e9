// Holder of the clan system.
#pragma once

#include "outside/Kinfold/IClanSystem.h"
#include "shell/CLibraryHolder.h"

// Supplies the clan library's factory with the hub and the interface field; loading, checking and
// releasing are left to the base class.
class IGlobal;

class CKinfoldHelper : public CLibraryHolder<IClanSystem, kKinfoldHolder, HolderLayout::ModuleInterface>
{
  public:
    BOOL Create(IGlobal* hub)
    {
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_getKinfoldInstance>(factory)(1, hub, &m_pInterface);
        });
    }
};
