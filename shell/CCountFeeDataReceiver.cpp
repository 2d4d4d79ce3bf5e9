/*
 * Takes the fee text out of a server message, bounds it and hands it to the game application as
 * command 1115 with a colour.
 */
#include "shell/CCountFeeDataReceiver.h"
#include "common/CColor565.h"
#include "shell/Globals.h"
#include "include/shell/ServerMessages.h"
#include "common/TraceFormat.h"

#include <cstring>

BOOL CCountFeeDataReceiver::OnReceived(const void* data, DWORD length)
{
    SCOUNT_FEE_DATA fee;
    if (!ReadHead(data, length, fee))
    {
        TraceFormatColor(&g_Trace, 0x7B0092,
                         "Error : CCountFeeDataReceiver::OnReceived() : buffer size error!");
        return FALSE;
    }
    // The text ends at its terminator or at the end of the message, whichever
    // comes first, and at 511 characters.
    const char* text = static_cast<const char*>(data) + offsetof(SCOUNT_FEE_DATA, szFeeText);
    size_t available = length - offsetof(SCOUNT_FEE_DATA, szFeeText);
    char bounded[512];
    // With 20 bytes available at most 20 are scanned; with 600 it is 511, which leaves room for
    // the terminator.
    size_t size = strnlen(text, available < sizeof bounded - 1 ? available : sizeof bounded - 1);
    memcpy(bounded, text, size);
    bounded[size] = '\0';
    unsigned colour = CColor565(255, 210, 44).ToRGB();
    // The text lies in this call's stack frame, so the pointer is valid only until OnReceived
    // returns.
    g_GameApp.OnCommand(1115, reinterpret_cast<intptr_t>(bounded), static_cast<intptr_t>(colour));
    return TRUE;
}
