/*
 * Takes a warrant's state from contexts and builds what depends on it. A private context only
 * fills m_Context, while a public one also replaces the effects and may attach a metasoul from the
 * bytes behind the warrant's own. The effects belong to the warrant, so they are released before
 * new ones are made, in Release and in the destructor.
 */
#include "things/CWarrant.h"
#include "outside/Glimmar/IEffectFactory.h"
#include "common/TraceFormat.h"
#include "things/CMetasoulManager.h"
#include "things/CThingFacade.h"
#include "include/things/IMetasoul.h"
#include "things/ThingGlobals.h"
#include "include/things/ThingMessages.h"

namespace {
const int kContextSize = sizeof(SWARRANT_PROPERTY);
}

CWarrant::~CWarrant()
{
    // After Release this is the second call on the same effects, so ReleaseEffects has to leave
    // the array in a state it can take again.
    goods::ReleaseEffects(m_pEffects);
}

void CWarrant::Release()
{
    OnMessage(THINGMSG_ACTION_RELEASE, nullptr, 0);
    goods::ReleaseEffects(m_pEffects);
    LeaveWorld();
    delete this;
}

BOOL CWarrant::OnSetPrivateContext(const void* context, int length)
{
    return length == kContextSize && ReadGoodsBytes(context, length, 0, &m_Context, kContextSize);
}

BOOL CWarrant::OnSetPublicContext(const void* context, int length)
{
    // Unlike the private form this does not ask for an exact length, because a metasoul part may
    // follow.
    if (!ReadGoodsBytes(context, length, 0, &m_Context, kContextSize))
        return FALSE;
    goods::ReleaseEffects(m_pEffects);
    IEffectFactory* factory = g_pThingFacade ? g_pThingFacade->GetEffectFactory() : nullptr;
    // This FALSE comes after m_Context was replaced and the old effects were released, so it does
    // not mean that the warrant is unchanged.
    if (!factory)
        return FALSE;
    goods::CreateEffects(factory, m_Context.wEffectID, m_pEffects, GetName());
    // Both the flag and enough bytes are needed. With the flag set, 91 bytes leave 91 - 37 = 54
    // and the metasoul is attached; 90 leave 53, and the call returns TRUE without it.
    if ((m_Context.Head.byMetasoulFlags & GOODS_METASOUL_FOLLOWS) &&
        length - kContextSize >= METASOUL_CONTEXT_SIZE)
        return goods::AttachMetasoul(&m_nMetasoulID, m_Uid, static_cast<const char*>(context) + kContextSize,
                                     METASOUL_CONTEXT_SIZE);
    return TRUE;
}

BOOL CWarrant::OnGetPublicContext(void* buffer, int* length)
{
    return goods::WriteContextWithMetasoul(buffer, length, &m_Context, kContextSize,
                                           &m_Context.Head.byMetasoulFlags, kContextSize, GetMetasoul());
}

int CWarrant::GetPropNum(DWORD id)
{
    if (id == 4)
        return GetNumber();
    TraceFormat(&g_ThingTrace, "error : CWarrant::GetPropNum : Invalid Propertiy ID[ %d ]!",
                static_cast<int>(id));
    return 0;
}

const char* CWarrant::GetStrProp(DWORD id)
{
    if (id == 2)
        return GetName();
    TraceFormat(&g_ThingTrace, "error : CWarrant::GetStrProp : Invalid Propertiy ID[ %d ]!",
                static_cast<int>(id));
    return "";
}

void* CWarrant::QueryGoodsInterface(DWORD interfaceId)
{
    return interfaceId == GOODS_IFACE_WARRANT ? static_cast<IGoods*>(this) : nullptr;
}
