/*
 * Formats a line into a fixed buffer and sends it to the target's trace, or to the debugger output
 * when there is none.
 */
#include "common/TraceFormat.h"
#include "outside/Logvane/ITrace.h"
#include "include/shell/ITraceHelper.h"

#include <cstdarg>
#include <cstdio>

namespace {
void TraceLine(ITraceHelper* target, int colour, const char* format, va_list args)
{
    char line[2048];
    // vsnprintf cuts a longer text to 2047 characters and its terminator.
    if (vsnprintf(line, sizeof line, format, args) < 0)
        line[0] = '\0';
    // Asked anew for each line, so a null target or a holder without a trace yet is allowed.
    ITrace* trace = target ? target->GetTrace() : nullptr;
    if (trace)
        trace->Output(line, colour, 9, 0, 1, 1);
    else
    {
        // The colour is lost on this path.
        OutputDebugStringA(line);
        OutputDebugStringA("\r\n");
    }
}
} // namespace

void TraceFormat(ITraceHelper* target, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    TraceLine(target, 0xFF0000, format, args);
    va_end(args);
}

void TraceFormatColor(ITraceHelper* target, int colour, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    TraceLine(target, colour, format, args);
    va_end(args);
}
