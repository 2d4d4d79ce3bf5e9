// Holder of the trace library's object. g_TraceHelper owns the library and
// its object; every other holder only borrows the object (Attach).
#pragma once

#include "platform/include/windows.h"

struct ITrace;

class ITraceHelper
{
  public:
    ITraceHelper() = default;
    ~ITraceHelper();
    ITraceHelper(const ITraceHelper&) = delete;
    ITraceHelper& operator=(const ITraceHelper&) = delete;

    // Binds Logvane.dll and creates a trace object writing fileName at level.
    BOOL Create(HINSTANCE instance, int level, HWND window, int reserved, const char* fileName,
                int reserved2);
    // Releases what it owns; a borrowing holder only forgets the object.
    void Release();
    BOOL Attach(ITrace* trace);
    ITrace* GetTrace() const { return m_pTrace; }

    ITrace* m_pTrace = nullptr; // first word: the trace library writes it
    HMODULE m_hModule = nullptr;
    BOOL m_bBorrowed = FALSE;
};
