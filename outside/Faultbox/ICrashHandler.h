// The crash-dump library: its handler, the context it passes to the program's
// report sink, and that sink.
#pragma once

#include "platform/include/windows.h"

// Filled by the library for a fault; the program reads the low 16 bits of the second word.
struct SCRASH_FAULT_RECORD
{
    DWORD dwFirst;
    DWORD dwSecond;
    DWORD dwReserved[6];
};

// The library's side of one crash report. "fault" is the value the library
// passed to LaunchReporter, handed back unchanged. Slots 0-1 and 4-7 are not
// used by the program.
struct ICrashReportContext
{
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void SetLogFileName(const char* name) = 0;  // slot 2
    virtual void SetDumpFileName(const char* name) = 0; // slot 3
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Reserved6() {}
    virtual void Reserved7() {}
    virtual DWORD GetFaultValue(void* fault) = 0;                              // slot 8
    virtual char* GetFaultText(void* fault) = 0;                               // slot 9: writable, terminated
    virtual void AddLogLine(const char* text) = 0;                             // slot 10
    virtual void GetFaultRecord(void* fault, SCRASH_FAULT_RECORD* record) = 0; // slot 11
};

// Implemented by the program; called by the library after a crash.
struct ICrashReportSink
{
    virtual void SetupReportFiles(ICrashReportContext* context) = 0;
    virtual void WriteExtraInfo(ICrashReportContext* context, void* unused) = 0;
    virtual BOOL LaunchReporter(ICrashReportContext* context, void* fault) = 0;
};

struct ICrashHandler
{
    virtual void RegisterSink(ICrashReportSink* sink) = 0;
    virtual void UnregisterSink(ICrashReportSink* sink) = 0;
};

typedef ICrashHandler* (*PFN_CreateFaultbox)();
