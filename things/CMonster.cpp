/*
 * Builds a monster or pet from a context, the configuration record of its monster id and a
 * map-item view. A context call stores the data first; ordinary types then get their view in
 * Create, while a pet gets it from the context call once its level and look are known. Property
 * calls work on the stored values, and only the overlay property is passed on to the view. Release
 * takes everything down again and deletes the object.
 */
#include "things/CMonster.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Chartel/IMapScene.h"
#include "outside/Groundel/IItemClassFactory.h"
#include "outside/Groundel/IMapItemView.h"
#include "outside/Sievron/IWordFilter.h"
#include "common/TraceFormat.h"
#include "include/config/IConfigManager.h"
#include "include/config/SMONSTER_CONFIG.h"
#include "include/config/SPET_DIRECTION.h"
#include "include/config/SPET_TITLE.h"
#include "include/shell/IGlobal.h"
#include "include/shell/IThingTable.h"
#include "include/things/IThingVisitor.h"
#include "include/things/ThingMessages.h"
#include "things/CMapItemViewHelper.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"
#include "things/MapThingView.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
const int kFailColour = 0x7B0092;
const int kViewMonster = 11;
const int kViewHead = 17;
const int kViewType18 = 24;
const int kViewType19 = 23;
const DWORD kFlagShown = 2;
const int kCommandOverlay = 12;
// Directions run from 0 to 8 inclusive; contexts and SetPropNum both clamp to this.
const int kDirectionMax = 8;
const int kPetRecordWords = 15;

// One record for the whole library: every type-16 private context writes it.
int g_PetRecord[kPetRecordWords] = {};

// What the view factory is handed: the look and where the view reports to.
struct SMONSTER_VIEW_CONTEXT
{
    // The factory is given this structure's address and size, so its layout must match what the
    // view types expect.
    int nLookID;
    IPositionSink* pSink;
};

IConfigManager* Config()
{
    return g_pThingFacade ? g_pThingFacade->GetConfigManager() : nullptr;
}

int ClampDirection(int direction)
{
    return direction < 0 ? 0 : (direction > kDirectionMax ? kDirectionMax : direction);
}

// Toward zero, of (value + 0.5) / 2.
int Halved(int value)
{
    // 7 gives 3.75 and so 3, 8 gives 4.25 and so 4, and -1 gives -0.25 and so 0.
    return static_cast<int>((static_cast<double>(value) + 0.5) / 2.0);
}

// Null without a configuration manager. Callers also treat a record whose own id is 0 as missing.
SMONSTER_CONFIG* Record(int monsterId)
{
    IConfigManager* config = Config();
    return config ? config->GetMonsterConfig(monsterId) : nullptr;
}
} // namespace

CMonster::CMonster() : CCreatureBase<IMonster>(THINGCLASS_MONSTER) {}

void CMonster::TraceFailure(const char* format)
{
    // The format must contain exactly one %s, which takes the name; the context calls therefore
    // store the name before they check the record.
    TraceFormatColor(&g_ThingTrace, kFailColour, format, m_Data.szName);
}

BOOL CMonster::CheckRecord()
{
    if (!Config())
    {
        TraceFailure("%s创建失败，无法取得数据中心");
        return FALSE;
    }
    SMONSTER_CONFIG* record = Record(m_Data.nMonsterID);
    if (!record || record->GetMonsterID() == 0)
    {
        TraceFailure("%s创建失败，无法取得配置数值");
        return FALSE;
    }
    return TRUE;
}

// Reads the type from the configuration, since the context calls can run before Create has set
// m_nMonsterType.
static int RecordType(int monsterId)
{
    SMONSTER_CONFIG* record = Record(monsterId);
    return record ? record->Column(MONSTER_COLUMN_TYPE) : 0;
}

BOOL CMonster::OnSetPrivateContext(const void* context, int length)
{
    if (!context || length < static_cast<int>(sizeof(SMONSTER_PROPERTY_PRIVATE)))
    {
        TraceFormat(&g_ThingTrace,
                    "CMonster::OnSetPublicContext Failed! [nLen < sizeof(SMONSTER_PROPERTY_PUBLIC)]");
        return FALSE;
    }
    // Copied before the record check, so a FALSE from that check leaves the new data in place.
    memcpy(&m_Data, context, sizeof m_Data);
    // The name comes from outside and may fill its field without a terminator.
    m_Data.szName[sizeof m_Data.szName - 1] = '\0';
    m_Data.nDirection = ClampDirection(m_Data.nDirection);
    if (!CheckRecord())
        return FALSE;
    if (RecordType(m_Data.nMonsterID) != MONSTER_TYPE_PET)
        return TRUE;
    // A pet context cut short keeps only its common part.
    if (length >= static_cast<int>(sizeof(SMONSTER_PROPERTY_PRIVATE) + sizeof(SMONSTER_PRIVATE_PET)))
    {
        SMONSTER_PRIVATE_PET pet;
        // The pet part follows directly behind the common part; memcpy avoids relying on its
        // alignment.
        memcpy(&pet, static_cast<const char*>(context) + sizeof m_Data, sizeof pet);
        ApplyPetPrivate(pet);
    }
    ShowPetView();
    return TRUE;
}

void CMonster::ApplyPetPrivate(const SMONSTER_PRIVATE_PET& pet)
{
    m_nLevel = pet.nLevel;
    m_nMaximum = pet.nMaximum;
    // The shared record takes the maximum in word 0, the six halved values in words 6 to 11 and
    // three more in 12 to 14. Words 1 to 5 are not touched here.
    g_PetRecord[0] = pet.nMaximum;
    m_nLookID = pet.nLookID;
    m_nTitles = pet.nTitles;
    m_nProp2006 = pet.nProp2006;
    m_nProp60 = pet.nProp60;
    m_nPetDirection = pet.nPetDirection;
    memcpy(m_wPetValue, pet.wPetValue, sizeof m_wPetValue);
    for (int i = 0; i < 6; ++i)
        g_PetRecord[6 + i] = Halved(pet.lHalved[i]);
    g_PetRecord[12] = Halved(pet.nHalved12);
    g_PetRecord[13] = pet.nWord13;
    g_PetRecord[14] = pet.nWord14;
    m_nProp10 = 1;
}

BOOL CMonster::OnSetPublicContext(const void* context, int length)
{
    if (!context || length < static_cast<int>(sizeof(SMONSTER_PROPERTY_PUBLIC)))
    {
        TraceFormat(&g_ThingTrace,
                    "CMonster::OnSetPublicContext Failed! [nLen < sizeof(SMONSTER_PROPERTY_PUBLIC)]");
        return FALSE;
    }
    SMONSTER_PROPERTY_PUBLIC in;
    memcpy(&in, context, sizeof in);
    // Taken field by field because the public layout differs from m_Data; what it does not carry
    // keeps its former value.
    memcpy(m_Data.szName, in.szName, sizeof m_Data.szName);
    m_Data.szName[sizeof m_Data.szName - 1] = '\0';
    m_Data.nX = in.nX;
    m_Data.nY = in.nY;
    m_Data.nCurrent = in.nCurrent;
    m_Data.nProp9 = in.nProp9;
    m_Data.nMonsterID = in.nMonsterID;
    m_Data.nProp2005 = in.nProp2005;
    m_Data.nPosture = in.byPosture;
    m_Data.nDirection = in.byDirection > kDirectionMax ? kDirectionMax : in.byDirection;
    m_Data.nState = in.byState;
    m_Data.nProp59 = in.byProp59;
    if (!CheckRecord())
        return FALSE;
    if (RecordType(m_Data.nMonsterID) != MONSTER_TYPE_PET)
        return TRUE;
    // Only pets take these from the context; for other types Create reads property 60 from the
    // record.
    m_nProp60 = in.nProp60;
    m_nPetDirection = in.nPetDirection;
    // A shorter context is still accepted, but level, maximum, look and titles then stay as they
    // were.
    if (length >= static_cast<int>(sizeof(SMONSTER_PROPERTY_PUBLIC) + sizeof(SMONSTER_PUBLIC_PET)))
    {
        SMONSTER_PUBLIC_PET pet;
        memcpy(&pet, static_cast<const char*>(context) + sizeof in, sizeof pet);
        ApplyPetPublic(in, pet);
    }
    ShowPetView();
    return TRUE;
}

void CMonster::ApplyPetPublic(const SMONSTER_PROPERTY_PUBLIC&, const SMONSTER_PUBLIC_PET& pet)
{
    m_nLevel = pet.nLevel;
    m_nMaximum = pet.nMaximum;
    m_nLookID = pet.nLookID;
    m_nTitles = pet.nTitles;
    m_nProp2006 = pet.nProp2006;
    m_nProp10 = 1;
}

void CMonster::ShowPetView()
{
    // A level of -1 or a look of 0 means the pet data is still incomplete. Once a view exists,
    // later contexts update the stored values without building another.
    if (!m_pView && m_nLevel != -1 && m_nLookID != 0)
        UpdateView(m_nLookID);
}

IMapItemView* CMonster::MakeView(int type, int lookId)
{
    IItemClassFactory* factory = g_pThingFacade ? g_pThingFacade->GetItemClassFactory() : nullptr;
    if (!factory)
        return nullptr;
    // The cast gives the view the address of the IPositionSink base. The structure itself lives
    // only until CreateView returns.
    SMONSTER_VIEW_CONTEXT context = {lookId, static_cast<IPositionSink*>(this)};
    return factory->CreateView(type, &context, sizeof context);
}

BOOL CMonster::Create()
{
    if (!Config())
    {
        TraceFailure("%s创建失败，无法取得数据中心");
        return FALSE;
    }
    // One zero coordinate is enough to refuse: (0, 50) fails just as (0, 0) does.
    if (m_Data.nX == 0 || m_Data.nY == 0)
    {
        TraceFailure("%s创建失败，坐标为零坐标！");
        return FALSE;
    }
    SMONSTER_CONFIG* record = Record(m_Data.nMonsterID);
    if (!record || record->GetMonsterID() == 0)
    {
        TraceFailure("%s创建失败，无法取得配置数值");
        return FALSE;
    }
    m_nMonsterType = record->Column(MONSTER_COLUMN_TYPE);
    if (m_nMonsterType == MONSTER_TYPE_PET)
    {
        // The context's property 60 counts only when the pet direction is set as well; otherwise
        // the record supplies it.
        if (m_nProp60 == 0 || m_nPetDirection == 0)
            m_nProp60 = record->Column(MONSTER_COLUMN_PROP60);
        // A pet succeeds here without a view, because the context calls make it.
        return TRUE;
    }
    m_nProp60 = record->Column(MONSTER_COLUMN_PROP60);
    m_nLevel = record->Column(MONSTER_COLUMN_LEVEL);
    m_nMaximum = record->Column(MONSTER_COLUMN_MAXIMUM);
    m_nProp10 = record->Column(MONSTER_COLUMN_PROP10);

    // Two monster types have view kinds of their own; the rest share the common one.
    int type = m_nMonsterType == MONSTER_TYPE_VIEW24   ? kViewType18
               : m_nMonsterType == MONSTER_TYPE_VIEW23 ? kViewType19
                                                       : kViewMonster;
    m_pView = MakeView(type, record->Column(MONSTER_COLUMN_LOOK));
    if (!m_pView)
        return FALSE;
    // Each coordinate is packed into 16 bits, and the helper unpacks them with their sign.
    DWORD loc = PackLoc(m_Data.nX, m_Data.nY);
    CMapItemViewHelper view(m_pView);
    view.SetThing(Self());
    view.AddToMap(loc);
    view.SetPos(loc);
    view.SetName(m_Data.szName);
    view.AddFlag(kFlagShown);
    view.SetRideID(m_Data.nProp59);
    // The maximum is raised to the current value when that is larger: 120 of 100 is shown as 120
    // of 120, so the bar is never more than full.
    view.SetHPBar(m_Data.nCurrent, m_Data.nCurrent > m_nMaximum ? m_Data.nCurrent : m_nMaximum);
    view.AddFlag(kFlagShown);
    view.SetDirection(&m_Data.nDirection);
    view.Command9();

    // Colours depend on the type. Types not listed keep the view's own colours, and the dressed
    // type subscribes to look changes instead.
    switch (m_nMonsterType)
    {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 20:
        view.SetMarkColorRGB(255, 0, 0);
        break;
    case 6:
    case 7:
        view.SetMarkColorRGB(126, 0, 252);
        break;
    case 8:
    case 9:
    case MONSTER_TYPE_VIEW24:
        view.SetNameColorRGB(252, 136, 0);
        view.SetMarkColorRGB(253, 167, 1);
        break;
    case MONSTER_TYPE_DRESSED: {
        // The facade needs no test here, since the configuration manager was obtained through it
        // at the top.
        IEventServer* server = g_pThingFacade->GetEventServer();
        if (!server)
            return FALSE;
        server->SubscribeAction(static_cast<IActionSink*>(this), THINGMSG_CSC_MONSTER_LOOK, EVENT_SRC_MONSTER,
                                Self(), "CMonster::Create");
        // Tells Release that there is a subscription to withdraw.
        m_bLookSubscribed = true;
        break;
    }
    default:
        break;
    }
    return TRUE;
}

// Does for a pet what Create does for other types, adding the filtered name, posture, overlays and
// title. A result of 0 after the view is made leaves that view in place, with only the steps done
// so far.
int CMonster::UpdateView(int lookId)
{
    // Kept at once, so that a later context never makes a second view.
    m_pView = MakeView(kViewMonster, lookId);
    if (!m_pView)
        return 0;
    DWORD loc = PackLoc(m_Data.nX, m_Data.nY);
    CMapItemViewHelper view(m_pView);
    view.SetThing(Self());
    view.AddToMap(loc);
    view.SetPos(loc);
    IWordFilter* filter = g_pGlobal ? g_pGlobal->GetWordFilter() : nullptr;
    if (!filter)
        return 0;
    char filtered[256] = {};
    filter->Filter(m_Data.szName, filtered, static_cast<int>(strlen(m_Data.szName)), 0);
    // Guarantees a terminated string for SetName even if the filter fills the buffer.
    filtered[sizeof filtered - 1] = '\0';
    view.SetName(filtered);
    view.AddFlag(kFlagShown);
    view.SetRideID(m_Data.nProp59);
    view.SetHPBar(m_Data.nCurrent, m_Data.nCurrent > m_nMaximum ? m_Data.nCurrent : m_nMaximum);
    view.AddFlag(kFlagShown);
    view.SetPosture(m_Data.nPosture);
    view.SetDirection(&m_Data.nDirection);
    view.SetNameColorRGB(128, 255, 255);
    view.SetMarkColorRGB(253, 167, 1);
    // Command argument 1 goes with the new overlay, 0 with the remembered one. That is why
    // m_nOverlay is updated only after the call.
    if (m_nProp2006 != 0)
        m_pView->Command(kCommandOverlay, 1, reinterpret_cast<void*>(static_cast<intptr_t>(m_nProp2006)));
    else
        m_pView->Command(kCommandOverlay, 0, reinterpret_cast<void*>(static_cast<intptr_t>(m_nOverlay)));
    m_nOverlay = m_nProp2006;
    // Sent once the view is attached and placed, so that a receiver can reach it through
    // GetMapItemView.
    OnMessage(THINGMSG_ACTION_CREATED, nullptr, 0);
    IConfigManager* config = Config();
    SPET_DIRECTION* direction = config ? config->GetPetDirectionConfig(m_nPetDirection) : nullptr;
    // This second overlay comes from the pet direction and is not kept in m_nOverlay, which
    // follows property 2006 alone.
    if (direction && direction->nColumn19 != 0)
        m_pView->Command(kCommandOverlay, 1,
                         reinterpret_cast<void*>(static_cast<intptr_t>(direction->nColumn19)));
    view.Command9();
    if (m_nTitles == 0)
        return 1;
    if (!config)
        return 0;
    std::string title = "#04#";
    // Three title ids are packed one to a byte, the highest first: 0x010203 appends titles 1, 2
    // and 3. Ids without a record are skipped, and strnlen stops at the field's end if a title has
    // no terminator.
    for (int shift : {16, 8, 0})
        if (SPET_TITLE* t = config->GetPetTitle((m_nTitles >> shift) & 0xFF))
            title.append(t->szTitle, strnlen(t->szTitle, sizeof t->szTitle));
    // The text belongs to a local string and is gone when this function returns.
    view.SetTitle(title.c_str(), nullptr);
    return 1;
}

void CMonster::Release()
{
    // Must name the same sink, message, source type and source as the subscription in Create, and
    // must come before the delete, or the server would keep a pointer to a dead object.
    if (m_bLookSubscribed)
        if (IEventServer* server = g_pThingFacade ? g_pThingFacade->GetEventServer() : nullptr)
            server->UnsubscribeAction(static_cast<IActionSink*>(this), THINGMSG_CSC_MONSTER_LOOK,
                                      EVENT_SRC_MONSTER, Self());
    // Goes out while the parts, the views and the table entry still exist.
    OnMessage(THINGMSG_ACTION_RELEASE, nullptr, 0);
    ReleaseParts();
    // Out of the table whenever there is one (also before the first map),
    // so that no entry outlives the monster; the views always end with it.
    IThingTable* table = g_pThingFacade ? g_pThingFacade->GetThingTable() : nullptr;
    IMapScene* scene = g_pThingFacade ? g_pThingFacade->GetMapScene() : nullptr;
    // The removal is tried whenever there is a table; the order of the tests only limits the trace
    // to times when a map scene exists.
    if (table && !table->RemoveByUID(m_UID.dwLow, m_UID.dwHigh) && scene)
        TraceFormat(&g_ThingTrace, "从ThingTable中清除失败！%s", m_Data.szName);
    if (m_pHeadView)
    {
        m_pHeadView->Release();
        m_pHeadView = nullptr;
    }
    if (m_pView)
    {
        int xy[2];
        // The position has to be read while the view is alive, because releasing it takes the last
        // position and the name.
        CMapItemViewHelper(m_pView).GetPos(xy);
        ReleaseMapThingView(m_pView, xy, m_Data.szName);
    }
    delete this;
}

void CMonster::SetLoc(DWORD loc)
{
    // Changes the stored position only. The view is not moved, and GetLoc asks the view, so the
    // two can differ.
    m_Data.nX = static_cast<short>(loc & 0xFFFF);
    m_Data.nY = static_cast<short>(loc >> 16);
}

DWORD* CMonster::GetLoc(DWORD* loc)
{
    if (!loc)
        return loc;
    // Without a view the result is packed (0, 0), which is 0.
    int xy[2] = {0, 0};
    CMapItemViewHelper(m_pView).GetPos(xy);
    *loc = PackLoc(xy[0], xy[1]);
    return loc;
}

int CMonster::Accept(IThingVisitor* visitor)
{
    return visitor ? visitor->VisitMonster() : 0;
}

int CMonster::GetPropNum(int propId)
{
    // Property 2006 can be set but not read here, while 59, 60 and 2001 can be read but not set.
    // An unknown id is traced and gives 0.
    switch (propId)
    {
    case 4:
        return m_nLevel;
    case 7:
        return m_Data.nCurrent;
    case 8:
        return m_nMaximum;
    case 9:
        return m_Data.nProp9;
    case 10:
        return m_nProp10;
    case 39:
        return m_Data.nPosture;
    case 40:
        return m_Data.nDirection;
    case 59:
        return m_Data.nProp59;
    case 60:
        return m_nProp60;
    case 2001:
        return m_Data.nMonsterID;
    case 2005:
        return m_Data.nProp2005;
    default:
        TraceFormat(&g_ThingTrace, "error : CMonster::GetPropNum : Invalid Propertiy ID[ %d ]!", propId);
        return 0;
    }
}

int CMonster::SetPropNum(int propId, int value)
{
    switch (propId)
    {
    case 4:
        m_nLevel = value;
        break;
    case 7:
        m_Data.nCurrent = value;
        UpdatePetRecord(7, value);
        break;
    case 8:
        m_nMaximum = value;
        break;
    case 9:
        m_Data.nProp9 = value;
        break;
    case 10:
        m_nProp10 = value;
        break;
    case 39:
        m_Data.nPosture = value;
        break;
    case 40:
        // Out-of-range values are moved to the nearest end: -1 becomes 0 and 12 becomes 8.
        m_Data.nDirection = ClampDirection(value);
        break;
    case 2005:
        m_Data.nProp2005 = value;
        break;
    case 2006:
        m_nProp2006 = value;
        // Without a view only the value is stored; UpdateView applies it when the view is made.
        if (m_pView)
        {
            if (value != 0)
            {
                m_pView->Command(kCommandOverlay, 1, reinterpret_cast<void*>(static_cast<intptr_t>(value)));
                m_nOverlay = value;
            }
            else
            {
                // The value is 0 by now, so the overlay to take off is named by the one
                // remembered, which is then forgotten.
                m_pView->Command(kCommandOverlay, 0,
                                 reinterpret_cast<void*>(static_cast<intptr_t>(m_nOverlay)));
                m_nOverlay = 0;
            }
        }
        break;
    default:
        TraceFormat(&g_ThingTrace, "error : CMonster::SetPropNum : Invalid Propertiy ID[ %d ]!", propId);
        break;
    }
    return 0;
}

const char* CMonster::SetPropStr(int propId, const char* text)
{
    if (propId != 1)
    {
        TraceFormat(&g_ThingTrace, "error : CMonster::SetPropStr : Invalid Propertiy ID[ %d ]!", propId);
        return "";
    }
    // A null text empties the name and a long one is cut to fit. The view keeps the name it was
    // given earlier.
    snprintf(m_Data.szName, sizeof m_Data.szName, "%s", text ? text : "");
    return m_Data.szName;
}

const char* CMonster::GetPropStr(int propId)
{
    if (propId != 1)
    {
        TraceFormat(&g_ThingTrace, "error : CActor::GetStrProp : Invalid Propertiy ID[ %d ]!", propId);
        return "";
    }
    return m_Data.szName;
}

IBitmap* CMonster::GetHeadImage()
{
    // The head view is made at the first request and kept until Release. A failure is not
    // remembered, so the next call tries again.
    if (!m_pHeadView)
    {
        SMONSTER_CONFIG* record = Record(m_Data.nMonsterID);
        IItemClassFactory* factory = g_pThingFacade ? g_pThingFacade->GetItemClassFactory() : nullptr;
        if (!record || record->GetMonsterID() == 0 || !factory)
            return nullptr;
        int resource = record->Column(MONSTER_COLUMN_HEAD_RES);
        m_pHeadView = factory->CreateView(kViewHead, &resource, sizeof resource);
        if (!m_pHeadView)
            return nullptr;
    }
    return m_pHeadView->GetImage();
}

const void* CMonster::GetPrivateRecord()
{
    // The same array for every monster: its contents change with the next pet's private context,
    // so a caller that needs them longer must copy them.
    return g_PetRecord;
}

// The owner's pet record is reached through the pet parts, which do not yet
// tell a pet's owner: there is no record to give or to follow.
const void* CMonster::GetPetRecord()
{
    return nullptr;
}

void CMonster::UpdatePetRecord(int, int) {}
