// Holder of the resource manager (member of IGlobal).
#pragma once

#include "platform/include/windows.h"

struct IResMgr;
struct ITrace;

class CIResMgrHelper
{
  public:
    CIResMgrHelper() = default;
    ~CIResMgrHelper();
    CIResMgrHelper(const CIResMgrHelper&) = delete;
    CIResMgrHelper& operator=(const CIResMgrHelper&) = delete;

    // The manager itself, null on failure.
    IResMgr* Create(ITrace* trace);
    void Release();
    IResMgr* GetInterface() const { return m_pResMgr; }

    IResMgr* m_pResMgr = nullptr; // first word: read by Entrava
    HMODULE m_hModule = nullptr;
};
