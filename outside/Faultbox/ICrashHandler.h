// The crash-dump library: its handler, the context it passes to the program's
// report sink, and that sink.
#pragma once

#include "platform/include/windows.h"

struct ICrashReportContext;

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
