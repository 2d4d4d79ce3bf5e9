#include "shell/CCrashReportSink.h"

void CCrashReportSink::SetupReportFiles(ICrashReportContext*) {}

void CCrashReportSink::WriteExtraInfo(ICrashReportContext*, void*) {}

BOOL CCrashReportSink::LaunchReporter(ICrashReportContext*, void*)
{
    return FALSE;
}
