// Holder of the interaction system.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct ITrace;
struct IScriptLoader;
struct IInteractSystem;

class CMingarraHelper
{
  public:
    CMingarraHelper() = default;
    ~CMingarraHelper();
    CMingarraHelper(const CMingarraHelper&) = delete;
    CMingarraHelper& operator=(const CMingarraHelper&) = delete;

    BOOL Create(IGlobal* hub);
    void Release();
    IInteractSystem* GetInterface() const { return m_pInteractSystem; }

    HMODULE m_hModule = nullptr;
    IInteractSystem* m_pInteractSystem = nullptr;
};
