/*
 * Splits a server message into a fixed head and the context behind it, and brings the thing table
 * up to date with them. The uid in the head picks the path, and the derived class decides through
 * SetContext or CreateThing what the context means.
 */
#include "shell/CContextDataReceiver.h"
#include "shell/Globals.h"
#include "include/shell/IThingTable.h"
#include "include/shell/ServerMessages.h"
#include "common/TraceFormat.h"
#include "include/things/IThing.h"

BOOL CContextDataReceiver::OnReceived(const void* data, DWORD length)
{
    STHING_CONTEXT_HEAD head;
    if (!ReadHead(data, length, head))
    {
        TraceFormatColor(&g_Trace, 0x7B0092, "Error : %s::OnReceived() : buffer size error!", m_className);
        return FALSE;
    }
    IThingTable* table = g.m_pWorld ? g.m_pWorld->GetThingTable() : nullptr;
    if (!table)
        return FALSE;
    const void* context = static_cast<const BYTE*>(data) + sizeof head;
    // A message that is exactly as long as the head gives a context length of 0.
    int contextLength = static_cast<int>(length - sizeof head);
    if (IThing* thing = table->Find(head.dwUIDLow, head.dwUIDHigh))
    {
        SetContext(thing, context, contextLength);
        return TRUE;
    }
    if (!g.m_pThingFactory)
        return FALSE;
    IThing* thing = CreateThing(g.m_pThingFactory, head.wThingClassID, head.dwUIDLow, head.dwUIDHigh, context,
                                contextLength);
    if (!thing)
    {
        TraceFormatColor(&g_Trace, 0x7B0092,
                         "Error : %s::OnReceived() : can not create uid = %08X%08X, ThingClassID = %d",
                         m_className, head.dwUIDLow, head.dwUIDHigh, head.wThingClassID);
        return FALSE;
    }
    // Added once creation has succeeded, so the table gets no null entry from here.
    table->Add(thing);
    return TRUE;
}
