// Holder of the clan system.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct ITrace;
struct IScriptLoader;
struct IClanSystem;

class CKinfoldHelper
{
  public:
    CKinfoldHelper() = default;
    ~CKinfoldHelper();
    CKinfoldHelper(const CKinfoldHelper&) = delete;
    CKinfoldHelper& operator=(const CKinfoldHelper&) = delete;

    BOOL Create(IGlobal* hub);
    void Release();
    IClanSystem* GetInterface() const { return m_pClanSystem; }

    HMODULE m_hModule = nullptr;
    IClanSystem* m_pClanSystem = nullptr;
};
