// Holder of the event server; released only at exit.
#pragma once

#include "platform/include/windows.h"

struct IEventServer;
struct IResMgr;
struct ITrace;

class CEventServerHelper
{
  public:
    CEventServerHelper() = default;
    ~CEventServerHelper();
    CEventServerHelper(const CEventServerHelper&) = delete;
    CEventServerHelper& operator=(const CEventServerHelper&) = delete;

    BOOL Create(IResMgr* resMgr, ITrace* trace, const char* eventFile, int version);
    void Release();
    IEventServer* GetInterface() const { return m_pEventServer; }

    IEventServer* m_pEventServer = nullptr;
    HMODULE m_hModule = nullptr;
    char m_szError[128] = {};
};
