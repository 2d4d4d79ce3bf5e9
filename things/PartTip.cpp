/*
 * Formats a refusal and sends the master the whole zero-filled 256-byte buffer, however short the
 * text; vsnprintf cuts longer text.
 */
#include "things/PartTip.h"
#include "include/things/IThing.h"

#include <cstdarg>
#include <cstdio>

BOOL RefuseWithTip(IThing* master, const char* format, ...)
{
    if (!master)
        return FALSE;
    char tip[256] = {};
    va_list args;
    va_start(args, format);
    vsnprintf(tip, sizeof tip, format, args);
    va_end(args);
    master->OnMessage(0x403E, tip, static_cast<int>(sizeof tip));
    return FALSE;
}
