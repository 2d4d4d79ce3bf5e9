// Holder of the NPC trade system.
#pragma once

#include "outside/Bartrel/INpcTradeSystem.h"
#include "shell/CLibraryHolder.h"

class IGlobal;

class CBartrelHelper : public CLibraryHolder<INpcTradeSystem, kBartrelHolder, HolderLayout::ModuleInterface>
{
  public:
    BOOL Create(IGlobal* hub)
    {
        // The lambda captures by reference, so the factory writes straight into the holder's
        // m_pInterface while Bind is still running.
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_CreateNpcBartrel>(factory)(1, hub, &m_pInterface);
        });
    }
};
