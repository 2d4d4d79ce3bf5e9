// Holder of the keyword filter. It is never released: its destructor does nothing.
#pragma once

#include "platform/include/windows.h"

struct IWordFilter;

class CSievronHelper
{
  public:
    CSievronHelper() = default;
    CSievronHelper(const CSievronHelper&) = delete;
    CSievronHelper& operator=(const CSievronHelper&) = delete;

    BOOL Create();
    IWordFilter* GetInterface() const { return m_pWordFilter; }

    IWordFilter* m_pWordFilter = nullptr;
    HMODULE m_hModule = nullptr;
};
