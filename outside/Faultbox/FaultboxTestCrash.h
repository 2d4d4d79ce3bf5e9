// Test-only export of Faultbox: one crash report run as after a real crash,
// so tests drive the program's sinks through the library.
#pragma once

#include "platform/include/windows.h"

// The fault of a simulated crash; it is also the "fault" the sinks receive.
struct SFAULTBOX_CRASH
{
    char szFaultText[512]; // the fault's text; the sinks may change it in place
    DWORD dwFaultValue;
    DWORD dwRecordWord; // the fault record's second word
};

// Every registered sink gets SetupReportFiles, then WriteExtraInfo; then the
// library writes its log (the lines the sinks added) and its dump into the
// current folder under the names the sinks gave ("crash.log" and "crash.dmp"
// when none did); then every sink gets LaunchReporter. The result is the
// number of sinks whose LaunchReporter answered TRUE; -1 for a null crash.
typedef int (*PFN_FaultboxReportCrash)(SFAULTBOX_CRASH* crash);
