// printf-style trace lines of at most 2047 characters.
#pragma once

class ITraceHelper;

void TraceFormat(ITraceHelper* target, const char* format, ...) __attribute__((format(printf, 2, 3)));
void TraceFormatColor(ITraceHelper* target, int colour, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
