// The program's side of a crash report: names the report files, adds the
// title and the hero's name to the log, and starts the report program.
#pragma once

#include "outside/Faultbox/ICrashHandler.h"

class CCrashReportSink : public ICrashReportSink
{
  public:
    void SetupReportFiles(ICrashReportContext* context) override;
    void WriteExtraInfo(ICrashReportContext* context, void* unused) override;
    // Starts "Tellmark.dll  "<program file>" "<fault description>"". The
    // description (at most 255 characters) carries the title and the hero's
    // name, which come from outside: a double quote in any quoted part would
    // end its argument early and add arguments of its own, so it is written
    // as an apostrophe; backslashes right before a closing quote are doubled
    // so that they do not escape it. TRUE when the process was started.
    BOOL LaunchReporter(ICrashReportContext* context, void* fault) override;
};
