// Holder of the crash-dump library: loads it and creates its handler as soon
// as it is constructed, during static initialisation.
#pragma once

#include "platform/include/windows.h"

struct ICrashHandler;

class CCrashHandlerHelper
{
  public:
    CCrashHandlerHelper();
    ~CCrashHandlerHelper();
    CCrashHandlerHelper(const CCrashHandlerHelper&) = delete;
    CCrashHandlerHelper& operator=(const CCrashHandlerHelper&) = delete;

    BOOL IsLoaded() const { return m_pCrashHandler != nullptr; }
    ICrashHandler* GetInterface() const { return m_pCrashHandler; }

    ICrashHandler* m_pCrashHandler = nullptr;
    HMODULE m_hModule = nullptr;
};
