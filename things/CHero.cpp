/*
 * Serves the local player's properties from the private block and routes messages, positions and
 * commands to the current state or to a controller. Create places and dresses the view, starts the
 * state machine and then registers the hero and its view; OnLeaving takes that registration back.
 * While there is no state, messages are refused, positions are ignored and the hero counts as
 * alive.
 */
#include "things/CHero.h"
#include "outside/Chartel/IMapScene.h"
#include "include/shell/IGlobal.h"
#include "include/things/IHeroController.h"
#include "include/things/IThingVisitor.h"
#include "common/TraceFormat.h"
#include "things/CMapItemViewHelper.h"
#include "things/PropertyIdList.h"
#include "things/ThingEvents.h"
#include "things/ThingGlobals.h"

#include <algorithm>
#include <cstring>

namespace {
const SPropIdRange kHeroGets[] = {{3, 34},      {39, 41},     {59, 60},     {1001, 1008}, {1010, 1010},
                                  {1012, 1012}, {1014, 1014}, {1016, 1016}, {1018, 1018}, {1060, 1062},
                                  {1064, 1065}, {1070, 1072}, {1075, 1081}, {1083, 1090}, {1094, 1095}};
// Narrower than the readable list: 59, 1001, 1002, 1070, 1094 and 1095 can be read but not set. A
// single id is written as a range with equal ends.
const SPropIdRange kHeroSets[] = {{3, 34},      {39, 41},     {60, 60},     {1003, 1008}, {1010, 1010},
                                  {1012, 1012}, {1014, 1014}, {1016, 1016}, {1018, 1018}, {1060, 1062},
                                  {1064, 1065}, {1071, 1072}, {1075, 1081}, {1083, 1090}};

IMapScene* HubMapScene()
{
    return g_pGlobal ? g_pGlobal->m_pMapScene : nullptr;
}
} // namespace

BOOL CHero::OnSetPrivateContext(const void* context, int length)
{
    if (!context)
    {
        TraceFormat(&g_ThingTrace,
                    "CHero::OnSetPrivateContext Failed! [nLen != sizeof(SACTOR_PROPERTY_PRIVATE)]");
        return FALSE;
    }
    if (length != ACTOR_PRIVATE_SIZE && length != ACTOR_PRIVATE_CUT)
    {
        TraceFormat(&g_ThingTrace,
                    "CHero::OnSetPrivateContext Failed! [nLen %d != sizeof(SACTOR_PROPERTY_PRIVATE)]",
                    length);
        return FALSE;
    }
    std::memcpy(m_Block, context, static_cast<size_t>(length));
    // GetPropStr hands out the start of the block as a string, so the name must be terminated
    // after each raw copy.
    TerminateName();
    // The copy above bypasses StoreProp, so the direction is read back and passed through it.
    StoreProp(THINGPROP_DIRECTION, ReadProp(THINGPROP_DIRECTION));
    if (m_pView)
        RefreshSamsaraLight(FALSE);
    return TRUE;
}

int CHero::GetPropNum(int propId)
{
    if (!InPropIdList(kHeroGets, propId))
        return InvalidProp("error : CHero::GetPropNum : Invalid Propertiy ID[ %d ]!", propId);
    return ReadProp(propId);
}

int CHero::SetPropNum(int propId, int value)
{
    // An id outside the list is ignored without a trace, and the result is 0 either way, so a
    // caller cannot learn from it whether the value was stored.
    if (InPropIdList(kHeroSets, propId))
        StoreProp(propId, value);
    return 0;
}

const char* CHero::GetPropStr(int propId)
{
    if (propId == THINGPROP_NAME)
        return reinterpret_cast<const char*>(m_Block);
    InvalidProp("error : CHero::GetStrProp : Invalid Propertiy ID[ %d ]!", propId);
    return "";
}

BOOL CHero::Create()
{
    int direction = 0, bar = 0;
    if (!PlaceView(&direction, &bar))
        return FALSE;
    CMapItemViewHelper view(m_pView);
    // The maximum is never below the current value: a bar of 120 with a stored maximum of 100 is
    // shown as 120 of 120.
    view.SetHPBar(bar, std::max(bar, ReadProp(THINGPROP_BAR_MAX)));
    view.SetMarkColorRGB(0, 255, 0);
    view.SetPosture(1);
    // Posture 1, set above, is the default. A stored 2 switches to the special posture, 0 sets
    // posture 0 and other values keep the default.
    int posture = ReadProp(THINGPROP_POSTURE);
    if (posture == 2)
        view.SetSpecialPosture();
    else if (posture == 0)
        view.SetPosture(0);
    view.SetDirection(&direction);

    m_StateMachine.Init(this);
    IMapScene* scene = HubMapScene();
    // The check comes before both registrations, so the scene's hero view and the hub's hero
    // pointer are set together or not at all.
    if (!scene)
        return FALSE;
    scene->SetHeroView(m_pView);
    g_pGlobal->m_pHero = this;
    return TRUE;
}

void CHero::OnLeaving()
{
    // Another hero may be registered by now; its pointer and view must then stay in place.
    if (!g_pGlobal || g_pGlobal->m_pHero != static_cast<IActor*>(this))
        return;
    if (IMapScene* scene = HubMapScene())
        scene->SetHeroView(nullptr);
    g_pGlobal->m_pHero = nullptr;
}

// The state decides first; a listener may release the hero during the
// fire, so nothing after it touches the hero.
BOOL CHero::OnMessage(WORD message, const void* data, int length)
{
    IHeroState* state = GetState();
    if (!state || !state->OnMessage(message, data, length))
        return FALSE;
    return FireThingMessage(this, message, data, length);
}

BOOL CHero::Command(int index, intptr_t a, intptr_t b)
{
    // Only places 0 to 2 exist, and one without a controller gives FALSE as well.
    if (index < 0 || index >= 3 || !m_Controllers[index])
        return FALSE;
    return m_Controllers[index]->Run(this, a, b);
}

BOOL CHero::SetController(IHeroController* controller)
{
    if (!controller)
        return FALSE;
    int index = controller->GetIndex();
    if (index < 0 || index >= 3)
        return FALSE;
    // The controller names its own place. A later one with the same index replaces the former,
    // which is not released here.
    m_Controllers[index] = controller;
    return TRUE;
}

BOOL CHero::IsDead()
{
    IHeroState* state = GetState();
    // SetDead is empty for the hero, so the state's id alone decides whether it is dead.
    return state && state->GetID() == HEROSTATE_DEAD ? TRUE : FALSE;
}

int CHero::Accept(IThingVisitor* visitor)
{
    return visitor ? visitor->VisitHero() : 0;
}

const void* CHero::GetPrivateRecords(int* count)
{
    if (count)
        *count = 8;
    // The pointer leads into the live block, so the next private context changes what it shows.
    return m_Block + 325;
}

// A position off the valid tiles always reaches the state; on a valid tile
// only where the tile carries one of HERO_TILE_STATE_FLAGS.
void CHero::OnPosition(int, const short* xy)
{
    IHeroState* state = GetState();
    IMapScene* scene = HubMapScene();
    if (!state || !xy || !scene)
        return;
    POINT tile = {xy[0], xy[1]};
    if (scene->IsValidTile(&tile))
    {
        const DWORD* info = scene->GetTileInfo(&tile);
        // With the mask 0x2010, a tile value of 0x0010 or 0x2000 lets the position through, while
        // 0x0001 alone stops it. Missing tile info stops it too.
        if (!info || !(*info & HERO_TILE_STATE_FLAGS))
            return;
    }
    state->OnPosition(this, xy[0], xy[1]);
}
