// The program's side of a crash report.
#pragma once

#include "outside/Faultbox/ICrashHandler.h"

class CCrashReportSink : public ICrashReportSink
{
  public:
    void SetupReportFiles(ICrashReportContext* context) override;
    void WriteExtraInfo(ICrashReportContext* context, void* unused) override;
    BOOL LaunchReporter(ICrashReportContext* context, void* fault) override;
};
