/*
 * Keeps a player's values in one packed byte block and draws the player from it on a map-item
 * view. A context fills the block first, since Create refuses a stored position with a zero
 * coordinate; Create then makes the view, puts it on the map and dresses it. Later property writes
 * and local responses go through the refresh methods, which work out looks and effects from the
 * stored values. Block and view hold separate positions: SetLoc writes the first, GetLoc asks the
 * second. Release ends with the object deleting itself.
 */
#include "things/CActor.h"
#include "outside/Chartel/IMapScene.h"
#include "outside/Groundel/IItemClassFactory.h"
#include "outside/Groundel/IMapItemView.h"
#include "include/config/IConfigManager.h"
#include "include/config/INewDemonConfig.h"
#include "include/shell/IThingTable.h"
#include "include/things/IThingVisitor.h"
#include "include/things/ThingMessages.h"
#include "common/TraceFormat.h"
#include "things/CMapItemViewHelper.h"
#include "things/CThingFacade.h"
#include "things/PropertyIdList.h"
#include "things/ThingGlobals.h"
#include "things/MapThingView.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
const int kActorView = 12;
const int kHeadView = 17;
const int kBodyParts = 32;
const int kGuardianPart = 15;
const DWORD kFlagShown = 2;
const int kCmdEffect = 12;
const int kFirstRideEffect = 727; // + property 1090 (1-5)
const int kZeroPositionColour = 0x7B0092;
const int kLocOffset = 17;

// Numeric properties another player answers and takes.
const SPropIdRange kActorGets[] = {{3, 10},      {39, 40},     {59, 60},     {1001, 1002},
                                   {1006, 1006}, {1060, 1060}, {1062, 1062}, {1064, 1065},
                                   {1070, 1072}, {1075, 1081}, {1083, 1090}, {1094, 1095}};
// Narrower than the list of gets: properties 3, 1001 and 1070, for example, can be read but not
// set.
const SPropIdRange kActorSets[] = {{4, 10},      {39, 40},     {1006, 1006}, {1060, 1060},
                                   {1062, 1062}, {1064, 1065}, {1075, 1079}, {1083, 1090}};

// Where the public context's fields go in the block.
struct SPublicField
{
    int from;
    int width; // 1: a byte widened to 32 bits
    int to;
};
// Seven single bytes, the rest 4-byte values. {17, 1, 21} takes context byte 17 to the int at
// offset 21, the place of property 3; {24, 4, 17} moves the packed position right behind the name.
// Block places not listed here keep what they held.
const SPublicField kPublicFields[] = {
    {17, 1, 21},  {18, 1, 25},   {19, 1, 29},   {20, 1, 49},  {21, 1, 53},  {22, 1, 73},
    {23, 1, 85},  {24, 4, 17},   {40, 4, 33},   {44, 4, 37},  {48, 4, 41},  {52, 4, 45},
    {64, 4, 57},  {68, 4, 61},   {72, 4, 65},   {76, 4, 69},  {84, 4, 77},  {88, 4, 81},
    {96, 4, 605}, {100, 4, 613}, {104, 4, 657}, {108, 4, 89}, {112, 4, 93},
};

IConfigManager* Config()
{
    return g_pThingFacade ? g_pThingFacade->GetConfigManager() : nullptr;
}

IItemClassFactory* ItemClassFactory()
{
    return g_pThingFacade ? g_pThingFacade->GetItemClassFactory() : nullptr;
}

// The block is packed and its ints start at odd offsets such as 21 and 25, so they are copied out;
// reading through an int pointer would be a misaligned access.
int ReadInt(const BYTE* at)
{
    int value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void WriteInt(BYTE* at, int value)
{
    std::memcpy(at, &value, sizeof value);
}

const char kEmptyText[] = "";

// The block places of the numeric properties (SACTOR_PROPERTY_PRIVATE).
const std::pair<int, int> kPropPlaces[] = {
    {3, 21},     {4, 25},     {5, 97},     {6, 29},     {7, 33},     {8, 37},     {9, 41},     {10, 45},
    {39, 49},    {40, 53},    {41, 653},   {59, 85},    {60, 613},   {1001, 57},  {1002, 61},  {1003, 217},
    {1004, 221}, {1005, 225}, {1006, 65},  {1007, 229}, {1008, 233}, {1010, 101}, {1012, 105}, {1014, 109},
    {1016, 113}, {1018, 117}, {1060, 237}, {1061, 241}, {1062, 69},  {1064, 77},  {1065, 81},  {1070, 581},
    {1071, 585}, {1072, 589}, {1075, 593}, {1076, 597}, {1077, 601}, {1078, 605}, {1079, 609}, {1080, 617},
    {1081, 621}, {1090, 657}, {1094, 89},  {1095, 93},
};
} // namespace

CActor::CActor() : CCreatureBase(THINGCLASS_ACTOR) {}

// Two runs of ids are computed and the others looked up: id 20 gives 121 + 4 * 9 = 157, id 1085
// gives 625 + 4 * 2 = 633, and id 3 comes from the table as 21. An id that may be unknown has to
// be tested for -1 before the result is added to the block.
int CActor::PropOffset(int propId)
{
    if (propId >= 11 && propId <= 34)
        return 121 + 4 * (propId - 11);
    if (propId >= 1083 && propId <= 1089)
        return 625 + 4 * (propId - 1083);
    for (auto [id, offset] : kPropPlaces)
        if (id == propId)
            return offset;
    return -1;
}

// An id without a place reads as 0, just like a stored zero. There is no trace and no check
// against kActorGets, so the class itself can read ids that GetPropNum refuses.
int CActor::ReadProp(int propId) const
{
    int offset = PropOffset(propId);
    return offset < 0 ? 0 : ReadInt(m_Block + offset);
}

void CActor::StoreProp(int propId, int value)
{
    int offset = PropOffset(propId);
    if (offset < 0)
        return;
    if (propId == THINGPROP_DIRECTION)
        value = std::clamp(value, 0, 8);
    // The effect number is worked out from the stored value, so the old effect must be hidden
    // before the write. Going from 2 to 5, this hides 729; RefreshRide below then shows 732 if
    // there is a guardian.
    if (propId == THINGPROP_RIDE_EFFECT)
        ShowRideEffect(FALSE);
    WriteInt(m_Block + offset, value);
    if (propId == THINGPROP_GUARDIAN_LEVEL || propId == THINGPROP_RIDE_EFFECT)
        RefreshRide();
}

// The packed position has x in its low word and y in its high word, both signed 16-bit: a stored
// 0xFFFF reads as -1.
int CActor::StoredX() const
{
    WORD x;
    std::memcpy(&x, m_Block + kLocOffset, sizeof x);
    return static_cast<short>(x);
}

int CActor::StoredY() const
{
    WORD y;
    std::memcpy(&y, m_Block + kLocOffset + 2, sizeof y);
    return static_cast<short>(y);
}

DWORD CActor::StoredLoc() const
{
    DWORD loc;
    std::memcpy(&loc, m_Block + kLocOffset, sizeof loc);
    return loc;
}

int CActor::InvalidProp(const char* format, int propId) const
{
    TraceFormat(&g_ThingTrace, format, propId);
    return 0;
}

// Only listed ids are answered: 1003 has a place in the block at 217 but is not in kActorGets, so
// it gives a trace and 0.
int CActor::GetPropNum(int propId)
{
    if (!InPropIdList(kActorGets, propId))
        return InvalidProp("error : CActor::GetPropNum : Invalid Propertiy ID[ %d ]!", propId);
    return ReadProp(propId);
}

// The result is 0 for a stored value and for a refused id alike, so it does not tell whether the
// write happened.
int CActor::SetPropNum(int propId, int value)
{
    if (!InPropIdList(kActorSets, propId))
        return InvalidProp("error : CActor::SetPropNum : Invalid Propertiy ID[ %d ]!", propId);
    StoreProp(propId, value);
    return 0;
}

// The pointer for the name leads into the block: it shows later name changes and is gone with the
// actor.
const char* CActor::GetPropStr(int propId)
{
    if (propId == THINGPROP_NAME)
        return reinterpret_cast<const char*>(m_Block);
    InvalidProp("error : CActor::GetStrProp : Invalid Propertiy ID[ %d ]!", propId);
    return kEmptyText;
}

const char* CActor::SetPropStr(int propId, const char* text)
{
    if (propId != THINGPROP_NAME)
    {
        InvalidProp("error : CActor::GetStrProp : Invalid Propertiy ID[ %d ]!", propId);
        return kEmptyText;
    }
    // Clearing all 17 bytes and copying at most 16 keeps the terminator, so a 20-byte name is cut
    // to 16 bytes. Null text leaves an empty name.
    std::memset(m_Block, 0, ACTOR_NAME_SIZE);
    if (text)
        std::memcpy(m_Block, text, strnlen(text, ACTOR_NAME_SIZE - 1));
    return reinterpret_cast<const char*>(m_Block);
}

// Changes only the block; a view already on the map stays where it is. PlaceView uses this value
// when it puts the view down.
void CActor::SetLoc(DWORD loc)
{
    std::memcpy(m_Block + kLocOffset, &loc, sizeof loc);
}

DWORD* CActor::GetLoc(DWORD* loc)
{
    int xy[2] = {0, 0};
    CMapItemViewHelper(m_pView).GetPos(xy);
    if (loc)
        *loc = PackLoc(xy[0], xy[1]);
    return loc;
}

const void* CActor::GetPrivateRecords(int* count)
{
    if (count)
        *count = 0;
    return nullptr;
}

// Takes a context of exactly 116 bytes; with another length the block stays unchanged. The values
// go into the block without StoreProp, so only the light is refreshed here, not the ride, and that
// only once there is a view.
BOOL CActor::OnSetPrivateContext(const void* context, int length)
{
    if (!context || length != ACTOR_PUBLIC_SIZE)
    {
        TraceFormat(&g_ThingTrace,
                    "CActor::OnSetPrivateContext Failed! [nLen %d != sizeof(SACTOR_PROPERTY_PUBLIC)]",
                    length);
        return FALSE;
    }
    const BYTE* bytes = static_cast<const BYTE*>(context);
    std::memcpy(m_Block, bytes, ACTOR_NAME_SIZE);
    TerminateName();
    for (const SPublicField& field : kPublicFields)
    {
        // The byte is widened without a sign, so 200 stays 200 and does not become -56.
        if (field.width == 1)
            WriteInt(m_Block + field.to, bytes[field.from]);
        else
            std::memcpy(m_Block + field.to, bytes + field.from, 4);
    }
    // The loop above bypasses the clamp in StoreProp, so the direction is brought into 0 to 8
    // here.
    WriteInt(m_Block + PropOffset(THINGPROP_DIRECTION), std::clamp(ReadProp(THINGPROP_DIRECTION), 0, 8));
    if (m_pView)
        RefreshSamsaraLight(FALSE);
    return TRUE;
}

BOOL CActor::OnSetPublicContext(const void* context, int length)
{
    return OnSetPrivateContext(context, length);
}

// A failure before CreateView leaves m_pView as it was. Without a configuration manager the new
// view is already in m_pView and stays there for Release to let go.
BOOL CActor::MakeView()
{
    int sex = ReadProp(THINGPROP_SEX);
    if (sex != 1 && sex != 2)
        sex = 1;
    IItemClassFactory* factory = ItemClassFactory();
    if (!factory)
        return FALSE;
    // One zero coordinate is enough to refuse: x 120 with y 0 fails too.
    if (StoredX() == 0 || StoredY() == 0)
    {
        TraceFormatColor(&g_ThingTrace, kZeroPositionColour, "%s创建失败，坐标为零坐标！", GetName());
        return FALSE;
    }
    // The context is a local, so its address is good only during the CreateView call; the actor
    // itself is handed over as the position sink.
    SACTOR_VIEW_CONTEXT context = {sex == 2 ? 1 : 0, this};
    m_pView = factory->CreateView(kActorView, &context, static_cast<int>(sizeof context));
    if (!m_pView)
        return FALSE;
    m_pView->SetActor(this);
    IConfigManager* config = Config();
    if (!config)
        return FALSE;
    CMapItemViewHelper view(m_pView);
    int occupation = ReadProp(THINGPROP_OCCUPATION);
    for (int part = 0; part < kBodyParts; ++part)
        view.SetNudePart(part, config->GetNudePartResID(occupation, part, sex));
    // Must follow the loop above, which sets nude part 15 too and would otherwise overwrite the
    // guardian's.
    RefreshLook();
    return TRUE;
}

BOOL CActor::PlaceView(int* direction, int* bar)
{
    if (!MakeView())
        return FALSE;
    CMapItemViewHelper view(m_pView);
    DWORD loc = StoredLoc();
    *direction = ReadProp(THINGPROP_DIRECTION);
    *bar = ReadProp(THINGPROP_BAR_CUR);
    view.SetThing(this);
    view.AddToMap(loc);
    view.SetPos(loc);
    view.SetName(GetName());
    view.SetNameColor(static_cast<DWORD>(ReadProp(THINGPROP_NAME_COLOR)));
    view.AddFlag(kFlagShown);
    view.SetRideID(ReadProp(THINGPROP_RIDE_ID));
    return TRUE;
}

BOOL CActor::Create()
{
    int direction = 0, bar = 0;
    if (!PlaceView(&direction, &bar))
        return FALSE;
    CMapItemViewHelper view(m_pView);
    view.SetMarkColorRGB(0, 255, 255);
    // A maximum below the current value is raised to it, so 500 of 300 is drawn as 500 of 500.
    view.SetHPBar(bar, std::max(bar, ReadProp(THINGPROP_BAR_MAX)));
    view.AddFlag(kFlagShown);
    view.SetDirection(&direction);
    return TRUE;
}

// Sets the 32 parts from the configuration, then lets a guardian level above 0 take over part 15:
// without a ride effect the part gets the guardian's look, with one it is emptied and the effect
// shown in its place.
void CActor::RefreshLook()
{
    IConfigManager* config = Config();
    if (!config)
        return;
    CMapItemViewHelper view(m_pView);
    int occupation = ReadProp(THINGPROP_OCCUPATION);
    int sex = ReadProp(THINGPROP_SEX);
    for (int part = 0; part < kBodyParts; ++part)
        view.SetPart(part, config->GetNudePartResID(occupation, part, sex));
    int guardian = ReadProp(THINGPROP_GUARDIAN_LEVEL);
    if (guardian > 0)
    {
        if (ReadProp(THINGPROP_RIDE_EFFECT) < 1)
        {
            ShowRideEffect(FALSE);
            INewDemonConfig* demons = config->GetNewDemonConfig();
            if (SNEWDEMON_INFO* info = demons ? demons->GetInfo(guardian) : nullptr)
                view.SetNudePart(kGuardianPart, info->nLookResID);
        }
        else
        {
            ShowRideEffect(TRUE);
            view.SetNudePart(kGuardianPart, 0);
            view.SetNudePart(kGuardianPart, 0);
        }
    }
    RefreshSamsaraLight(FALSE);
}

// The short form of RefreshLook, run by StoreProp after a changed guardian level or ride effect:
// it touches no part but 15 and does nothing without a guardian.
void CActor::RefreshRide()
{
    IConfigManager* config = Config();
    int guardian = ReadProp(THINGPROP_GUARDIAN_LEVEL);
    if (!config || guardian <= 0)
        return;
    CMapItemViewHelper view(m_pView);
    if (ReadProp(THINGPROP_RIDE_EFFECT) < 1)
    {
        ShowRideEffect(FALSE);
        INewDemonConfig* demons = config->GetNewDemonConfig();
        if (SNEWDEMON_INFO* info = demons ? demons->GetInfo(guardian) : nullptr)
        {
            view.SetPartShow(kGuardianPart, info->nLookResID);
            view.SetPart(kGuardianPart, info->nLookResID);
        }
    }
    else
    {
        ShowRideEffect(TRUE);
        view.SetNudePart(kGuardianPart, 0);
        view.SetPart(kGuardianPart, 0);
    }
}

// Values 1 to 5 become effects 728 to 732, so 3 sends 730; the number travels in the pointer
// argument and is not an address. Another value, a dead player or a missing view sends nothing,
// for hiding as well as for showing.
void CActor::ShowRideEffect(BOOL show)
{
    int effect = ReadProp(THINGPROP_RIDE_EFFECT);
    if (effect < 1 || effect > 5 || IsDead() || !m_pView)
        return;
    m_pView->Command(kCmdEffect, show ? 1 : 0,
                     reinterpret_cast<void*>(static_cast<intptr_t>(kFirstRideEffect + effect)));
}

// A level below 1 gives effect 0, which hides the old light and shows none. When forced with an
// unchanged effect, the light is hidden and shown again.
void CActor::RefreshSamsaraLight(BOOL force)
{
    int level = ReadProp(THINGPROP_ADVANCED);
    int effect = 0;
    if (level >= 1)
    {
        IConfigManager* config = Config();
        if (!config)
            return;
        effect = config->GetSamsaraLightEffect(level, ReadProp(THINGPROP_OCCUPATION));
    }
    if (!force && effect == m_nLightEffect)
        return;
    if (!m_pView)
        return;
    if (m_nLightEffect)
        m_pView->Command(kCmdEffect, 0, reinterpret_cast<void*>(static_cast<intptr_t>(m_nLightEffect)));
    if (effect)
        m_pView->Command(kCmdEffect, 1, reinterpret_cast<void*>(static_cast<intptr_t>(effect)));
    // Recorded only after the view was told: a call without a view keeps the old number, so a
    // later call still sees the change.
    m_nLightEffect = effect;
}

// Without an event server nothing happens, not even the effects. The show-effects message is acted
// on here and still passed on to the base.
void CActor::FireResponse(WORD message, const void* data, int length)
{
    if (!g_pThingFacade || !g_pThingFacade->GetEventServer())
        return;
    if (message == THINGMSG_ACTION_SHOW_EFFECTS)
    {
        RefreshSamsaraLight(TRUE);
        ShowRideEffect(TRUE);
    }
    CCreatureBase::FireResponse(message, data, length);
}

int CActor::Accept(IThingVisitor* visitor)
{
    return visitor ? visitor->VisitActor() : 0;
}

void CActor::SetMapItemView(IMapItemView* view)
{
    m_pView = view;
    if (view)
        view->SetActor(this);
}

// The head view is reused while the head key stays the same. A new key releases it before the next
// one is made, and a failed attempt leaves no head view, so the next call tries again.
IBitmap* CActor::GetHeadImage()
{
    int key = ReadProp(THINGPROP_HEAD_KEY);
    if (m_pHeadView && m_nHeadKey == key)
        return m_pHeadView->GetImage();
    ReleaseHeadView();
    IItemClassFactory* factory = ItemClassFactory();
    IConfigManager* config = Config();
    if (!factory || !config)
        return nullptr;
    int resource = config->GetActorHeadRes(key, 0);
    m_pHeadView = factory->CreateView(kHeadView, &resource, static_cast<int>(sizeof resource));
    if (!m_pHeadView)
        return nullptr;
    m_nHeadKey = key;
    return m_pHeadView->GetImage();
}

void CActor::ReleaseHeadView()
{
    // The member is cleared first, so a call that comes back during the release finds nothing to
    // release twice.
    IMapItemView* view = m_pHeadView;
    m_pHeadView = nullptr;
    if (view)
        view->Release();
}

// The views are released whether or not there is a thing table or a map:
// a player that never reached a world must not leave its views behind, and
// a view still on the map leaves it first.
void CActor::Release()
{
    OnMessage(THINGMSG_ACTION_RELEASE, nullptr, 0);
    ReleaseParts();
    OnLeaving();
    IThingTable* table = g_pThingFacade ? g_pThingFacade->GetThingTable() : nullptr;
    IMapScene* scene = g_pThingFacade ? g_pThingFacade->GetMapScene() : nullptr;
    // Removal is tried only when both the table and the scene exist, and only a failed removal is
    // traced.
    if (table && scene && !table->RemoveByUID(m_UID.dwLow, m_UID.dwHigh))
        TraceFormat(&g_ThingTrace, "从ThingTable中清除失败！%s", GetName());
    ReleaseHeadView();
    if (m_pView)
    {
        DWORD loc = 0;
        // GetLoc asks the view, so the position is read before the view is released. The name lies
        // in the block, so the delete has to come last.
        GetLoc(&loc);
        int xy[2];
        CMapItemViewHelper::Unpack(loc, xy);
        ReleaseMapThingView(m_pView, xy, GetName());
    }
    delete this;
}
