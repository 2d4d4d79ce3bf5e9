// Holder of the player-combat system.
#pragma once

#include "outside/Fraymark/IPKSystem.h"
#include "shell/CLibraryHolder.h"

class IGlobal;

class CPKSystemHelper : public CLibraryHolder<IPKSystem, kPKSystemHolder, HolderLayout::ModuleErrorInterface>
{
  public:
    BOOL Create(IGlobal* hub)
    {
        // The factory takes the output pointer first and the hub second, and fills m_pInterface,
        // which this holder then owns.
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_CreatePKSystem>(factory)(&m_pInterface, hub);
        });
    }
};
