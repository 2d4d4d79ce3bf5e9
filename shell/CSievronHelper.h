// Holder of the keyword filter. It is never released: its destructor does nothing.
#pragma once

#include "outside/Sievron/IWordFilter.h"
#include "shell/CLibraryHolder.h"

class CSievronHelper
    : public CLibraryHolder<IWordFilter, kSievronHolder, HolderLayout::InterfaceModule, HolderRelease::Never>
{
  public:
    BOOL Create()
    {
        return Bind(
            [&](FARPROC factory) { return reinterpret_cast<PFN_CreateSievron>(factory)(&m_pInterface); });
    }
};
