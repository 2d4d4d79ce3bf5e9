// Holder of the script loader.
#pragma once

#include "platform/include/windows.h"

struct IScriptLoader;
struct IResMgr;
struct ITrace;

class CNovaleafManagerHelper
{
  public:
    CNovaleafManagerHelper() = default;
    ~CNovaleafManagerHelper();
    CNovaleafManagerHelper(const CNovaleafManagerHelper&) = delete;
    CNovaleafManagerHelper& operator=(const CNovaleafManagerHelper&) = delete;

    BOOL Create(IResMgr* resMgr, ITrace* trace);
    void Release();
    IScriptLoader* GetInterface() const { return m_pScriptLoader; }

    HMODULE m_hModule = nullptr;
    char m_szError[128] = {};
    IScriptLoader* m_pScriptLoader = nullptr;
};
