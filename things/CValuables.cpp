/*
 * Takes the goods head from a context, writes it out again and answers property queries from it.
 * CreateFromRecord looks the record up by the goods id in m_Context, so a context has to be set
 * before it is called.
 */
#include "things/CValuables.h"
#include "common/TraceFormat.h"
#include "things/ThingGlobals.h"
#include "include/things/ThingMessages.h"

namespace {
const int kPrivateSize = 37;
}

void CValuables::Release()
{
    // Listeners hear of the release while the thing is still whole and before it leaves the thing
    // table. The delete comes last, as no member may be touched after it.
    OnMessage(THINGMSG_ACTION_RELEASE, nullptr, 0);
    goods::RemoveFromThingTable(Self(), GetName());
    delete this;
}

BOOL CValuables::CreateFromRecord()
{
    return goods::ApplyGoodsRecord(GetGoodsID(), m_szName, sizeof m_szName, nullptr);
}

BOOL CValuables::OnSetPrivateContext(const void* context, int length)
{
    return length == kPrivateSize && ReadGoodsBytes(context, length, 0, &m_Context, GOODS_HEAD_SIZE);
}

BOOL CValuables::OnSetPublicContext(const void* context, int length)
{
    return length == GOODS_HEAD_SIZE && ReadGoodsBytes(context, length, 0, &m_Context, GOODS_HEAD_SIZE);
}

BOOL CValuables::OnGetPublicContext(void* buffer, int* length)
{
    // On entry *length is the room in the buffer, on success the number of bytes written. A
    // refused call leaves both untouched.
    if (!buffer || !length || *length < GOODS_HEAD_SIZE)
        return FALSE;
    WriteGoodsBytes(buffer, *length, 0, &m_Context, GOODS_HEAD_SIZE);
    *length = GOODS_HEAD_SIZE;
    return TRUE;
}

int CValuables::GetPropNum(DWORD id)
{
    if (id == 4)
        return GetNumber();
    TraceFormat(&g_ThingTrace, "error : CValuables::GetPropNum : Invalid Propertiy ID[ %d ]!",
                static_cast<int>(id));
    return 0;
}

const char* CValuables::GetStrProp(DWORD id)
{
    if (id == 2)
        return GetName();
    TraceFormat(&g_ThingTrace, "error : CValuables::GetStrProp : Invalid Propertiy ID[ %d ]!",
                static_cast<int>(id));
    return "";
}

void* CValuables::QueryGoodsInterface(DWORD interfaceId)
{
    // The cast decides which base address the void pointer carries, so the caller has to cast it
    // back to IGoods* and to no other type.
    return interfaceId == GOODS_IFACE_VALUABLES ? static_cast<IGoods*>(this) : nullptr;
}
