/*
 * Accepts only a posture of exactly 4 bytes with a hero present, then builds the bare message head
 * in a stack buffer and sends it to the server.
 */
#include "things/CPostureHeroController.h"
#include "things/CBufferArchive.h"
#include "things/ClientMessage.h"

namespace {
CPostureHeroController g_PostureHeroController;
}

IHeroController* GetPostureHeroController()
{
    return &g_PostureHeroController;
}

BOOL CPostureHeroController::Run(IActor* hero, intptr_t data, intptr_t length)
{
    if (!hero || !data || length != 4)
        return FALSE;
    BYTE buffer[1024];
    CBufferArchive archive(buffer, sizeof buffer);
    WriteMainActionHead(archive, THINGMSG_CSC_POSTURE);
    SendClientMessage(archive);
    return TRUE;
}
