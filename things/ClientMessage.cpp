/*
 * Begins and ends a client message: one of the head writers has to come first, the caller then
 * appends its payload to the same archive, and SendClientMessage sends the result.
 */
#include "things/ClientMessage.h"
#include "include/shell/IGlobal.h"
#include "things/CThingFacade.h"
#include "include/things/IArchive.h"
#include "include/things/INetLink.h"
#include "include/things/MessageHeads.h"
#include "things/ThingGlobals.h"

BOOL WriteMainActionHead(IArchive& archive, WORD actionId)
{
    return ArchiveWrite(archive, SMAIN_ACTION_HEAD(actionId));
}

BOOL WriteMainActionHeadEx(IArchive& archive, WORD actionId)
{
    SMAIN_ACTION_HEAD_EX head;
    head.head.wActionID = actionId;
    head.dwClientTick = g_pThingFacade ? g_pThingFacade->GetClientTick() : 0;
    return ArchiveWrite(archive, head);
}

BOOL SendClientMessage(IArchive& archive)
{
    int length = archive.GetOffset();
    char* end = static_cast<char*>(archive.GetCurPtr());
    INetLink* link = g_pGlobal ? g_pGlobal->m_pNetLink : nullptr;
    if (length <= 0 || !end || !link)
        return FALSE;
    // The current pointer stands just behind the last byte written, so going back by the offset
    // gives the start.
    return link->Send(end - length, length);
}
