// Holder of the container manager; released only at exit.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct ITrace;
struct IScriptLoader;
struct IContainerManager;

class CContainerMgrHelper
{
  public:
    CContainerMgrHelper() = default;
    ~CContainerMgrHelper();
    CContainerMgrHelper(const CContainerMgrHelper&) = delete;
    CContainerMgrHelper& operator=(const CContainerMgrHelper&) = delete;

    BOOL Create(IGlobal* hub);
    void Release();
    IContainerManager* GetInterface() const { return m_pContainerManager; }

    IContainerManager* m_pContainerManager = nullptr;
    HMODULE m_hModule = nullptr;
    char m_szError[128] = {};
};
