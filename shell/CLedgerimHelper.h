// Holder of the account system; released only at exit.
#pragma once

#include "outside/Ledgerim/IAccountSystem.h"
#include "shell/CLibraryHolder.h"

class CLedgerimHelper : public CLibraryHolder<IAccountSystem, kLedgerimHolder, HolderLayout::ModuleInterface>
{
  public:
    BOOL Create()
    {
        return Bind(
            [&](FARPROC factory) { return reinterpret_cast<PFN_CreateLedgerim>(factory)(1, &m_pInterface); });
    }
};
