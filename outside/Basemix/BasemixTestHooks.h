// A look at what reached the system log, for tests.
#pragma once

extern "C" {
int BasemixSysLogCount();
// The index-th line since the last clear, or null.
const char* BasemixSysLogLine(int index);
void BasemixSysLogClear();
}
