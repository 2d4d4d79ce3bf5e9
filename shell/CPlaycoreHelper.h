// Holder of the user-interface module: the library hands out no interface.
#pragma once

#include "platform/include/windows.h"

class IGlobal;

class CPlaycoreHelper
{
  public:
    CPlaycoreHelper() = default;
    ~CPlaycoreHelper();
    CPlaycoreHelper(const CPlaycoreHelper&) = delete;
    CPlaycoreHelper& operator=(const CPlaycoreHelper&) = delete;

    BOOL Create(IGlobal* hub);
    void Release();
    BOOL IsLoaded() const { return m_hModule != nullptr; }

    HMODULE m_hModule = nullptr;
};
