/*
 * Mirrors the server's pet state for one creature and sends the player's pet requests back.
 * OnAction picks a handler by the first byte of message 0x1077; the handlers replace the pet list,
 * the current pet or single records, then announce list and record changes locally as 0x4077. The
 * requests check this mirrored state first and send nothing when it rules them out. Between server
 * records a timer counts the out pet's life down, and the next record overwrites that local count.
 */
#include "things/CCreaturePart_Pet.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Holdcask/IContainer.h"
#include "common/TraceFormat.h"
#include "include/config/IConfigManager.h"
#include "include/config/SPET_TITLE.h"
#include "include/shell/IGlobal.h"
#include "include/things/IActor.h"
#include "include/things/IThingClass.h"
#include "include/things/IVipPart.h"
#include "things/CBufferArchive.h"
#include "things/CMapItemViewHelper.h"
#include "things/CPetPart_Equip.h"
#include "things/CThingFacade.h"
#include "things/ClientMessage.h"
#include "things/PartLife.h"
#include "things/ThingGlobals.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {
const WORD MSG_PET = 0x1077;
const WORD MSG_PET_LOCAL = 0x4077;
const char* const kTraceClass = "CActorPart_Train";

// One byte shares three uses: SUB_ values arrive from the server, REQ_ values go out to it, and
// LOCAL_ values are fired only inside the client.
enum : BYTE
{
    SUB_LIST = 0,
    SUB_UIDS = 1,
    SUB_BACK = 2,
    SUB_RECORD = 3,
    REQ_CALL_OUT = 6,
    REQ_CALL_BACK = 7,
    REQ_OP11 = 11,
    LOCAL_RECORD = 12,
    LOCAL_LIST = 13,
    LOCAL_OUT = 14,
    REQ_SELECT = 15,
};

// Where each sub-command's fields sit, and how long each layout is.
enum : int
{
    // Offsets count from the sub-command byte at 0. Six entry ids of 16 bytes run from 22 to 118
    // and six container ids of 4 bytes from 118 to 142, where the pets begin, so kEquipEntries
    // can't change without these.
    LIST_SLOTS = 1,
    LIST_SELECTED = 2,
    LIST_COUNT = 18,
    LIST_ENTRY_IDS = 22,
    LIST_CONTAINERS = 118,
    LIST_PETS = 142,
    UIDS_LENGTH = 17,
    BACK_LENGTH = 17,
    RECORD_OUT_FLAG = 146,
    RECORD_LENGTH = 147,
};

const DWORD MIN_CALL_POINTS = 20;
const int VIP_BONUS_LEVEL = 3;
const int MAX_VIP_BONUS = 6;

// A zero id stands for no pet throughout this part.
bool IsZero(const SGUID& id)
{
    return id.IsEqual(SGUID{}) != FALSE;
}

// Low byte first and byte by byte, so p needs no alignment: 01 02 00 00 reads as 513.
DWORD Read32(const BYTE* p)
{
    return static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[2]) << 16 |
           static_cast<DWORD>(p[3]) << 24;
}

ULONGLONG Read64(const BYTE* p)
{
    return static_cast<ULONGLONG>(Read32(p + 4)) << 32 | Read32(p);
}
} // namespace

BOOL CCreaturePart_Pet::Create(IThing* master, const char*, int)
{
    // Both checks come before m_pMaster is set, so a refused part keeps a null master.
    IEventServer* server = ThingEventServer();
    if (!server || !IsCreatureMaster(master))
        return FALSE;
    m_pMaster = master;
    server->SubscribeAction(this, MSG_PET, EVENT_SRC_CREATURE, master, "CActorPart_Train::Create");
    return TRUE;
}

void CCreaturePart_Pet::Release()
{
    // The event server and the timer both hold this part's address, so both are let go before the
    // delete.
    UnsubscribeMasterAction(this, MSG_PET, EVENT_SRC_CREATURE, m_pMaster);
    if (g_pThingFacade)
        g_pThingFacade->KillTimer(kLifeTimer, this);
    ReleaseHolders();
    delete this;
}

// The result points into m_Pets and holds only until the next pet list clears and refills that
// vector.
SPET_DATA* CCreaturePart_Pet::FindPet(const SGUID* petId)
{
    if (!petId || IsZero(*petId))
        return nullptr;
    for (SPET_DATA& pet : m_Pets)
        if (pet.GetID().IsEqual(*petId))
        {
            m_LastFoundID = *petId;
            return &pet;
        }
    return nullptr;
}

// Returns 1 when the request was sent, 2 when this pet is already out or a request is pending, 3
// for an unknown pet, 4 when another pet is out, and 5 when life or call points are too low: 19
// points fail, 20 pass.
int CCreaturePart_Pet::CallOutPet(const SGUID* petId)
{
    if (!petId)
        return 3;
    if (m_CurPetID.IsEqual(*petId) || m_bRequestPending)
        return 2;
    if (!IsZero(m_CurPetID))
        return 4;
    const SPET_DATA* pet = FindPet(petId);
    if (!pet)
        return 3;
    if (pet->Get32(SPET_DATA::LIFE) == 0 || pet->Get32(SPET_DATA::CALL_POINTS) < MIN_CALL_POINTS)
        return 5;
    SendPetRequest(REQ_CALL_OUT, *petId);
    return 1;
}

BOOL CCreaturePart_Pet::CallBackPet(const SGUID* petId)
{
    if (!petId || IsZero(*petId) || IsZero(m_CurPetID) || m_bRequestPending || !m_CurPetID.IsEqual(*petId))
        return FALSE;
    SendPetRequest(REQ_CALL_BACK, *petId);
    // The countdown stops with the request, without waiting for the server's answer.
    if (g_pThingFacade)
        g_pThingFacade->KillTimer(kLifeTimer, this);
    // Blocks further call-outs and call-backs until OnPetBack confirms this same pet.
    m_bRequestPending = TRUE;
    return TRUE;
}

int CCreaturePart_Pet::GetPetSlotNum()
{
    int bonus = 0;
    // The cast to ICreature rests on this check, as m_pMaster is only known as an IThing.
    if (IsCreatureMaster(m_pMaster))
        if (auto* vip = static_cast<IVipPart*>(static_cast<ICreature*>(m_pMaster)->GetPart(THINGPART_VIP)))
            if (vip->GetVipLevel() == VIP_BONUS_LEVEL)
                bonus = std::min(m_bySlotNum + 1, MAX_VIP_BONUS);
    return m_bySlotNum + bonus;
}

BOOL CCreaturePart_Pet::RequestPetOp11(const SGUID* petId)
{
    SendPetRequest(REQ_OP11, petId ? *petId : SGUID{});
    return TRUE;
}

BOOL CCreaturePart_Pet::SelectPet(const SGUID* petId)
{
    if (!petId)
        return FALSE;
    // Tested before the lookup, so choosing the selected pet again succeeds without a message.
    if (m_SelectedPetID.IsEqual(*petId))
        return TRUE;
    if (!FindPet(petId))
        return FALSE;
    SendPetRequest(REQ_SELECT, *petId);
    // Taken over at once, without an answer; the next pet list sets the selection to the server's
    // value.
    m_SelectedPetID = *petId;
    return TRUE;
}

IContainer* CCreaturePart_Pet::GetPetEquipContainer(SGUID petId)
{
    // A pet has no holder when its entry carried container id 0 or came after the sixth, or when
    // its holder could not be set up.
    auto it = m_Holders.find(petId);
    return it == m_Holders.end() ? nullptr : it->second->GetContainer();
}

void CCreaturePart_Pet::OnAction(IEvent* event)
{
    const void* data = nullptr;
    int length = 0;
    if (!TakePartMessage(event, kTraceClass, 1, &data, &length))
        return;
    const BYTE* bytes = static_cast<const BYTE*>(data);
    // Every layout whole or not at all: a shorter message is traced and ignored.
    auto whole = [length](int needed) {
        if (length >= needed)
            return true;
        TraceFormat(&g_ThingTrace, "%s::OnAction 收到不完整消息,长度(%d)", kTraceClass, length);
        return false;
    };
    switch (bytes[0])
    {
    case SUB_LIST:
        if (whole(LIST_PETS))
            OnPetList(bytes, length);
        break;
    case SUB_UIDS:
        if (whole(UIDS_LENGTH))
            OnUIDs(bytes);
        break;
    case SUB_BACK:
        if (whole(BACK_LENGTH))
            OnPetBack(bytes);
        break;
    case SUB_RECORD:
        if (whole(RECORD_LENGTH))
            OnPetRecord(bytes);
        break;
    default:
        break;
    }
}

void CCreaturePart_Pet::ReleaseHolders()
{
    std::map<SGUID, CPetPart_Equip*, GuidLess> holders;
    // The map is emptied first, so a GetPetEquipContainer call made while the containers shut down
    // finds none of the holders being released.
    holders.swap(m_Holders);
    for (auto& [id, holder] : holders)
    {
        if (IContainer* container = holder->GetContainer())
            container->Deactivate();
        holder->Release();
    }
}

void CCreaturePart_Pet::OnPetList(const BYTE* data, int length)
{
    // Stays FALSE while the list is rebuilt and turns TRUE before the event is fired, so a
    // listener of LOCAL_LIST already finds the list ready.
    m_bListReady = FALSE;
    m_Pets.clear();
    m_PetIDs.clear();
    ReleaseHolders();
    m_bySlotNum = data[LIST_SLOTS];
    m_SelectedPetID = ReadWireGUID(data + LIST_SELECTED);
    const DWORD count = Read32(data + LIST_COUNT);
    // The pets the message carries, whatever its count says.
    const DWORD carried = static_cast<DWORD>((length - LIST_PETS) / SPET_DATA::SIZE);
    // A count of 5 with two whole records gives two pets, and a torn last record is dropped by the
    // division. OnAction has checked the length against LIST_PETS, so the difference can't be
    // negative.
    for (DWORD k = 0; k < count && k < carried; ++k)
    {
        SPET_DATA pet;
        std::memcpy(pet.bytes, data + LIST_PETS + SPET_DATA::SIZE * k, SPET_DATA::SIZE);
        m_Pets.push_back(pet);
        m_PetIDs.push_back(pet.GetID());
        // Only the first entries have room for an equipment container.
        if (k >= static_cast<DWORD>(kEquipEntries))
            continue;
        // The holder's key is the entry id from the head of the message, not the id inside the pet
        // record.
        const SGUID entryId = ReadWireGUID(data + LIST_ENTRY_IDS + sizeof(SGUID) * k);
        const DWORD containerId = Read32(data + LIST_CONTAINERS + 4 * k);
        // A repeated entry id keeps its first holder; storing a second would overwrite the pointer
        // and leak the first.
        if (!containerId || m_Holders.count(entryId))
            continue;
        auto* holder = new (std::nothrow) CPetPart_Equip;
        if (!holder)
            continue;
        if (holder->Init(entryId, m_pMaster, containerId))
        {
            TraceFormat(&g_ThingTrace, "接收宠物容器id=%u", containerId);
            m_Holders[entryId] = holder;
        }
        else
            holder->Release();
    }
    m_bListReady = TRUE;
    FireChanged(LOCAL_LIST);
}

void CCreaturePart_Pet::OnUIDs(const BYTE* data)
{
    // The out pet's uid comes separately from its pet id, which OnPetRecord sets. RefreshTitle
    // needs this uid to find the creature on the map.
    m_qwOwnerUID = Read64(data + 1);
    m_qwCurPetUID = Read64(data + 9);
}

void CCreaturePart_Pet::OnPetBack(const BYTE* data)
{
    // An answer for another pet changes nothing, so a pending call-back goes on waiting.
    if (!ReadWireGUID(data + 1).IsEqual(m_CurPetID))
        return;
    // The timer needs no stop here: with the id zeroed, a later OnTimer finds no pet and kills it.
    m_CurPetID = SGUID{};
    m_qwCurPetUID = ~0ULL;
    m_bRequestPending = FALSE;
}

void CCreaturePart_Pet::OnPetRecord(const BYTE* data)
{
    SPET_DATA fresh;
    std::memcpy(fresh.bytes, data + 1, SPET_DATA::SIZE);
    const SGUID petId = fresh.GetID();
    if (data[RECORD_OUT_FLAG] == 1)
    {
        m_CurPetID = petId;
        if (g_pThingFacade)
        {
            // One countdown: a second out message restarts it.
            g_pThingFacade->KillTimer(kLifeTimer, this);
            g_pThingFacade->SetTimer(kLifeTimer, this, kLifeInterval, "en_Timer_LifeDown");
        }
        // Fired before the stored record is replaced, so a listener that calls FindPet now still
        // gets the old values; the record event at the end comes after the new ones are in.
        FireChanged(LOCAL_OUT);
    }
    // A pet that is not in the list is not added, though its record event is still fired.
    if (SPET_DATA* stored = FindPet(&petId))
    {
        // Must run before the assignment below, which would leave no difference to detect.
        if (petId.IsEqual(m_CurPetID))
            RefreshTitle(*stored, fresh);
        *stored = fresh;
    }
    FireRecordChanged(petId);
}

void CCreaturePart_Pet::RefreshTitle(const SPET_DATA& stored, const SPET_DATA& fresh)
{
    // Only the level and the three title bytes count; a record that changes just life or call
    // points leaves the map view alone.
    bool changed = false;
    for (int offset :
         {int(SPET_DATA::LEVEL), int(SPET_DATA::TITLE_1), int(SPET_DATA::TITLE_2), int(SPET_DATA::TITLE_3)})
        changed = changed || stored.Get8(offset) != fresh.Get8(offset);
    // A uid of all ones means that no creature is known for the out pet.
    if (!changed || m_qwCurPetUID == ~0ULL || !g_pThingFacade)
        return;
    IThing* thing =
        g_pThingFacade->GetThing(static_cast<DWORD>(m_qwCurPetUID), static_cast<DWORD>(m_qwCurPetUID >> 32));
    IThingClass* info = thing ? thing->GetThingClassInfo() : nullptr;
    IConfigManager* config = g_pThingFacade->GetConfigManager();
    // The creature test guards the cast to ICreature below.
    if (!info || info->GetThingClassID() != THINGCLASS_MONSTER || !info->IsCreature() || !config)
        return;
    std::string title = "#04#";
    // An id without a title record adds nothing, and strnlen keeps the read inside szTitle when no
    // terminator fits.
    for (int offset : {int(SPET_DATA::TITLE_1), int(SPET_DATA::TITLE_2), int(SPET_DATA::TITLE_3)})
        if (const SPET_TITLE* record = config->GetPetTitle(fresh.Get8(offset)))
            title.append(record->szTitle, strnlen(record->szTitle, sizeof record->szTitle));
    auto* monster = static_cast<ICreature*>(thing);
    CMapItemViewHelper(monster->GetMapItemView()).SetTitle(title.c_str(), nullptr);
    monster->SetPropNum(THINGPROP_LEVEL, fresh.Get8(SPET_DATA::LEVEL) - 1);
}

void CCreaturePart_Pet::OnTimer(DWORD timerId)
{
    if (timerId != kLifeTimer)
        return;
    SPET_DATA* pet = FindPet(&m_CurPetID);
    if (!pet)
    {
        g_pThingFacade->KillTimer(kLifeTimer, this);
        return;
    }
    // A pet out with no life left has nothing to count down.
    if (pet->Get32(SPET_DATA::LIFE) == 0)
    {
        g_pThingFacade->KillTimer(kLifeTimer, this);
        return;
    }
    const DWORD life = pet->Get32(SPET_DATA::LIFE) - 1;
    pet->Set32(SPET_DATA::LIFE, life);
    IActor* hero = g_pGlobal ? g_pGlobal->m_pHero : nullptr;
    // Call points are spared only while there is a hero whose THINGPROP_1085 is not zero.
    if (!hero || hero->GetPropNum(THINGPROP_1085) == 0)
        pet->Set32(SPET_DATA::CALL_POINTS, pet->Get32(SPET_DATA::CALL_POINTS) - 1);
    const SGUID petId = m_CurPetID;
    FireRecordChanged(petId);
    // Tests the local count because pet may dangle if a listener caused the list to be rebuilt. A
    // life of 1 is announced as 0 and then the timer ends.
    if (life == 0)
        g_pThingFacade->KillTimer(kLifeTimer, this);
}

void CCreaturePart_Pet::FireChanged(BYTE what)
{
    if (IEventServer* server = ThingEventServer())
        server->FireAction(&what, 1, MSG_PET_LOCAL, EVENT_SRC_ACTOR, m_pMaster);
}

void CCreaturePart_Pet::FireRecordChanged(const SGUID& petId)
{
    // One byte for the sub-command and 16 for the id; the writer starts behind that first byte.
    BYTE request[1 + sizeof(SGUID)] = {LOCAL_RECORD};
    CBufferArchive writer(request + 1, static_cast<int>(sizeof(SGUID)));
    ArchiveWrite(writer, petId.dwData1);
    ArchiveWrite(writer, petId.wData2);
    ArchiveWrite(writer, petId.wData3);
    ArchiveWrite(writer, petId.dwData4);
    ArchiveWrite(writer, petId.dwData5);
    if (IEventServer* server = ThingEventServer())
        server->FireAction(request, static_cast<int>(sizeof request), MSG_PET_LOCAL, EVENT_SRC_ACTOR,
                           m_pMaster);
}

// Lays out the action head, the sub-command and then the id field by field, in the order
// FireRecordChanged uses.
void CCreaturePart_Pet::SendPetRequest(BYTE sub, const SGUID& petId)
{
    char buffer[2048];
    CBufferArchive archive(buffer, static_cast<int>(sizeof buffer));
    WriteMainActionHead(archive, MSG_PET);
    ArchiveWrite(archive, sub);
    ArchiveWrite(archive, petId.dwData1);
    ArchiveWrite(archive, petId.wData2);
    ArchiveWrite(archive, petId.wData3);
    ArchiveWrite(archive, petId.dwData4);
    ArchiveWrite(archive, petId.dwData5);
    SendClientMessage(archive);
}
