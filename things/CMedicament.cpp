/*
 * Keeps a medicament's context as one fixed-size block that is copied in and out whole. Private
 * and public contexts have the same layout, and a setter takes only the exact length. The property
 * getters each know one id and trace any other.
 */
#include "things/CMedicament.h"
#include "common/TraceFormat.h"
#include "things/ThingGlobals.h"
#include "include/things/ThingMessages.h"

namespace {
const int kContextSize = sizeof(SMEDICAMENT_PROPERTY);
}

void CMedicament::Release()
{
    // The message goes out while the object is still intact, and the table is dealt with before
    // the delete because it needs the object and its name.
    OnMessage(THINGMSG_ACTION_RELEASE, nullptr, 0);
    goods::RemoveFromThingTable(Self(), GetName());
    delete this;
}

BOOL CMedicament::OnSetPrivateContext(const void* context, int length)
{
    return length == kContextSize && ReadGoodsBytes(context, length, 0, &m_Context, kContextSize);
}

BOOL CMedicament::OnSetPublicContext(const void* context, int length)
{
    // The qualified name switches off virtual dispatch, so this reads the plain layout even in a
    // subclass that overrides the private setter.
    return CMedicament::OnSetPrivateContext(context, length);
}

BOOL CMedicament::OnGetPublicContext(void* buffer, int* length)
{
    if (!buffer || !length || *length < kContextSize)
        return FALSE;
    WriteGoodsBytes(buffer, *length, 0, &m_Context, kContextSize);
    *length = kContextSize;
    return TRUE;
}

int CMedicament::GetPropNum(DWORD id)
{
    if (id == 4)
        return GetNumber();
    TraceFormat(&g_ThingTrace, "error : CMedicament::GetPropNum : Invalid Propertiy ID[ %d ]!",
                static_cast<int>(id));
    return 0;
}

const char* CMedicament::GetStrProp(DWORD id)
{
    if (id == 2)
        return GetName();
    TraceFormat(&g_ThingTrace, "error : CMedicament::GetStrProp : Invalid Propertiy ID[ %d ]!",
                static_cast<int>(id));
    return "";
}

void* CMedicament::QueryGoodsInterface(DWORD interfaceId)
{
    // The caller gets an IGoods address as void* and must cast it back to IGoods*, not to another
    // base.
    return interfaceId == GOODS_IFACE_MEDICAMENT ? static_cast<IGoods*>(this) : nullptr;
}

const void* CMedicament::GetExtraData(int* length)
{
    if (length)
        *length = sizeof m_Context.byData;
    return m_Context.byData;
}
