/*
 * Keeps the training values that message 0x1071 brings for the master and looks up the text that
 * belongs to the training level. Create subscribes to the master's actor events and Release undoes
 * that before the part deletes itself. In between, OnAction reads a sub-command byte, stores the
 * fields that go with it and fires 0x4071 with that byte as its payload, so a listener can fetch
 * the new values through the getters.
 */
#include "things/CActorPart_Train.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Dextrell/ISkillManager.h"
#include "outside/Dextrell/ISkillPart.h"
#include "common/TraceFormat.h"
#include "include/things/ThingPartIds.h"
#include "things/CBufferArchive.h"
#include "things/CThingFacade.h"
#include "things/PartLife.h"
#include "things/PartMaster.h"
#include "things/ThingGlobals.h"

namespace {
const WORD kTrainMessage = 0x1071;
// Tells the client which training sub-command just came.
const WORD kTrainChanged = 0x4071;
const char kClassName[] = "CActorPart_Train";

enum : BYTE
{
    SUB_ALL = 0,
    SUB_PARAMS = 1,
    SUB_START = 2,
    SUB_STOP = 3,
};

// The training levels the skill library has texts for.
const DWORD kFirstLevel = 1;
const DWORD kLastLevel = 10;

// Reads every field or none: a message shorter than its sub-command's fields
// changes nothing.
template <size_t N> bool ReadAll(CBufferArchive& reader, DWORD (&fields)[N])
{
    for (DWORD& field : fields)
        if (!ArchiveRead(reader, field))
            return false;
    return true;
}
} // namespace

BOOL CActorPart_Train::Create(IThing* master, const char*, int)
{
    IEventServer* server = ThingEventServer();
    if (!server || !IsActorMaster(master))
        return FALSE;
    m_pMaster = master;
    server->SubscribeAction(this, kTrainMessage, EVENT_SRC_ACTOR, m_pMaster, "CActorPart_Train::Create");
    return TRUE;
}

void CActorPart_Train::Release()
{
    // The subscription holds a pointer to this part, so it has to go before the delete.
    UnsubscribeMasterAction(this, kTrainMessage, EVENT_SRC_ACTOR, m_pMaster);
    delete this;
}

const char* CActorPart_Train::GetTrainLevelText()
{
    // This also covers level 0, the value before any message has come.
    if (m_dwLevel < kFirstLevel || m_dwLevel > kLastLevel)
        return "";
    ISkillManager* skills = g_pThingFacade ? g_pThingFacade->GetSkillManager() : nullptr;
    auto* learnt = static_cast<ISkillPart*>(MasterPart(m_pMaster, THINGPART_SKILL));
    if (!skills || !learnt)
        return "";
    // Two different levels meet here: the training level picks the skill, and what the master has
    // learnt of that skill picks the entry whose text is returned.
    int index = skills->GetSkillIndex(static_cast<int>(m_dwLevel));
    int level = learnt->GetSkillLevel(index);
    ISkillRecord* record = skills->GetSkillRecord(index);
    if (!record)
        return "";
    const SSKILL_LEVEL_ENTRY* entry = record->GetLevelEntry(level);
    return entry ? entry->szText : "";
}

void CActorPart_Train::OnAction(IEvent* event)
{
    const void* data = nullptr;
    int length = 0;
    if (!TakePartMessage(event, kClassName, 1, &data, &length))
        return;
    CBufferArchive reader(data, length);
    BYTE sub = 0;
    ArchiveRead(reader, sub);
    bool read = true;
    switch (sub)
    {
    case SUB_ALL: {
        DWORD fields[4] = {};
        // The fields land in a local array first: with 12 of the 16 bytes present, ReadAll fails
        // and all four members keep their old values.
        if ((read = ReadAll(reader, fields)))
        {
            m_dwParam1 = fields[0];
            m_dwLevel = fields[1];
            m_dwParam3 = fields[2];
            m_dwParam4 = fields[3];
        }
        break;
    }
    case SUB_PARAMS: {
        DWORD fields[2] = {};
        if ((read = ReadAll(reader, fields)))
        {
            m_dwParam1 = fields[0];
            m_dwParam3 = fields[1];
        }
        break;
    }
    // Start and stop carry the same single field and differ only in the flag, which the other
    // sub-commands leave alone.
    case SUB_START:
    case SUB_STOP: {
        DWORD fields[1] = {};
        if ((read = ReadAll(reader, fields)))
        {
            m_dwParam4 = fields[0];
            m_nTrainFlag = sub == SUB_START ? 1 : 0;
        }
        break;
    }
    default:
        // An unknown sub-command ends here, with no trace and no local event.
        return;
    }
    if (!read)
    {
        TraceFormat(&g_ThingTrace, "%s::OnAction 收到不完整消息,长度(%d)", kClassName, length);
        return;
    }
    // Fired after the members are stored, so a handler that calls back into the getters sees the
    // new values.
    if (IEventServer* server = ThingEventServer())
        server->FireAction(&sub, 1, kTrainChanged, EVENT_SRC_ACTOR, m_pMaster);
}
