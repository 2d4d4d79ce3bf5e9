// Holder of the cooldown system; the library stays loaded until the holder is destroyed.
#pragma once

#include "outside/Recharra/ICooldownSystem.h"
#include "shell/CLibraryHolder.h"

class IGlobal;
struct ITrace;
struct IScriptLoader;

class CRecharraHelper : public CLibraryHolder<ICooldownSystem, kRecharraHolder,
                                              HolderLayout::InterfaceModuleError, HolderRelease::FreeAtExit>
{
  public:
    BOOL Create(ITrace* trace, IScriptLoader* loader, const char* file, IGlobal* hub)
    {
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_CreateRecharraSysObject>(factory)(&m_pInterface, trace, loader, file,
                                                                          hub);
        });
    }
};
