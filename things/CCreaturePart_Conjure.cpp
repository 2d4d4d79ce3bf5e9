/*
 * Keeps the latest summon message of one creature as a conjure uid and a list of summoned uids.
 * Create subscribes to the master's messages, OnAction replaces the stored state with each message
 * that is long enough, and the queries read only that state. Release ends the subscription before
 * the part deletes itself, so no event can reach a dead sink.
 */
#include "things/CCreaturePart_Conjure.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Bellvar/IEventServer.h"
#include "things/CBufferArchive.h"
#include "things/CThingFacade.h"
#include "things/PartLife.h"
#include "things/ThingGlobals.h"

namespace {
const WORD MSG_CONJURE = 0x105E;
} // namespace

BOOL CCreaturePart_Conjure::Create(IThing* master, const char*, int)
{
    if (!IsCreatureMaster(master))
        return FALSE;
    m_pMaster = master;
    IEventServer* server = ThingEventServer();
    if (!server)
        return FALSE;
    server->SubscribeAction(this, MSG_CONJURE, EVENT_SRC_CREATURE, master, "CCreaturePart_Conjure::Create");
    return TRUE;
}

void CCreaturePart_Conjure::Release()
{
    UnsubscribeMasterAction(this, MSG_CONJURE, EVENT_SRC_CREATURE, m_pMaster);
    delete this;
}

BOOL CCreaturePart_Conjure::IsConjured(DWORD uidLow, DWORD uidHigh)
{
    const ULONGLONG uid = static_cast<ULONGLONG>(uidHigh) << 32 | uidLow;
    for (ULONGLONG summoned : m_Summoned)
        if (summoned == uid)
            return TRUE;
    return FALSE;
}

std::list<ULONGLONG>& CCreaturePart_Conjure::GetConjureList(std::list<ULONGLONG>& out)
{
    out = m_Summoned;
    return out;
}

void CCreaturePart_Conjure::OnAction(IEvent* event)
{
    if (!event)
        return;
    int length = 0;
    const void* data = event->GetData(&length);
    if (!data || length < kMinLength)
        return;
    CBufferArchive reader(data, length);
    DWORD low = 0, high = 0, count = 0;
    // The low half, high half and count sit at 8, 12 and 16 and end at byte 20, which is
    // kMinLength.
    reader.SeekTo(8);
    if (!ArchiveRead(reader, low) || !ArchiveRead(reader, high) || !ArchiveRead(reader, count))
        return;
    m_qwConjureUID = static_cast<ULONGLONG>(high) << 32 | low;
    m_Summoned.clear();
    // The count comes from the server: only the uids the message carries are taken.
    for (DWORD i = 0; i < count; ++i)
    {
        DWORD summonedLow = 0, summonedHigh = 0;
        // A uid cut in half is dropped: 36 bytes with a count of 3 hold two whole uids, and those
        // two are kept.
        if (!ArchiveRead(reader, summonedLow) || !ArchiveRead(reader, summonedHigh))
            break;
        m_Summoned.push_back(static_cast<ULONGLONG>(summonedHigh) << 32 | summonedLow);
    }
}
