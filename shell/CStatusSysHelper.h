// Holder of the status system; the library stays loaded until the holder is destroyed.
#pragma once

#include "outside/Condara/IStatusSystem.h"
#include "shell/CLibraryHolder.h"

class IGlobal;

class CStatusSysHelper : public CLibraryHolder<IStatusSystem, kStatusSysHolder,
                                               HolderLayout::InterfaceModuleError, HolderRelease::FreeAtExit>
{
  public:
    BOOL Create(IGlobal* hub, int reserved)
    {
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_CreateStatusSysObject>(factory)(&m_pInterface, hub, reserved);
        });
    }
};
