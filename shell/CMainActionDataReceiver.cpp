/*
 * Takes a server main action, reads its fixed head, looks up the addressed thing in the world's
 * table and hands it the remaining bytes as a message. An unreadable head, a missing world or
 * table, or an unknown uid ends in FALSE with nothing delivered.
 */
#include "shell/CMainActionDataReceiver.h"
#include "shell/Globals.h"
#include "include/shell/IThingTable.h"
#include "include/shell/ServerMessages.h"
#include "common/TraceFormat.h"
#include "include/things/IThing.h"

BOOL CMainActionDataReceiver::OnReceived(const void* data, DWORD length)
{
    STHING_ACTION_HEAD head;
    if (!ReadHead(data, length, head))
    {
        TraceFormatColor(&g_Trace, 0x7B0092,
                         "Error : CMainActionDataReceiver::OnReceived() : buffer size error!");
        return FALSE;
    }
    IThingTable* table = g.m_pWorld ? g.m_pWorld->GetThingTable() : nullptr;
    if (!table)
        return FALSE;
    IThing* thing = table->Find(head.dwUIDLow, head.dwUIDHigh);
    if (!thing)
    {
        TraceFormatColor(
            &g_Trace, 0x7B0092,
            "Error : CMainActionDataReceiver::OnReceived() : ROOTTHING_SC_MAIN_ACTION, can not find uid = "
            "%08X%08X, MSG=%d",
            head.dwUIDLow, head.dwUIDHigh, head.wActionID);
        return FALSE;
    }
    // The thing gets a pointer into data, not a copy, and a length of 0 when the message is a head
    // alone.
    thing->OnMessage(head.wActionID, static_cast<const BYTE*>(data) + sizeof head,
                     static_cast<int>(length - sizeof head));
    return TRUE;
}
