// Holder of the packed file system library's module (member of IGlobal).
#pragma once

#include "platform/include/windows.h"

class CPackwoldHelper
{
  public:
    CPackwoldHelper() = default;
    ~CPackwoldHelper()
    {
        if (m_hModule)
            FreeLibrary(m_hModule);
    }
    CPackwoldHelper(const CPackwoldHelper&) = delete;
    CPackwoldHelper& operator=(const CPackwoldHelper&) = delete;

    HMODULE m_hModule = nullptr;
};
