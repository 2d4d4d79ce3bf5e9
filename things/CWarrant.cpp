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
    ReleaseEffects();
}

void CWarrant::Release()
{
    OnMessage(THINGMSG_ACTION_RELEASE, nullptr, 0);
    ReleaseEffects();
    goods::RemoveFromThingTable(Self(), GetName());
    goods::DropMetasoul(m_nMetasoulID, m_Uid);
    delete this;
}

void CWarrant::ReleaseEffects()
{
    for (IEffect*& effect : m_pEffects)
    {
        if (effect)
            effect->Release();
        effect = nullptr;
    }
}

BOOL CWarrant::CreateFromRecord()
{
    return goods::ApplyGoodsRecord(GetGoodsID(), m_szName, sizeof m_szName, nullptr);
}

BOOL CWarrant::OnSetPrivateContext(const void* context, int length)
{
    return length == kContextSize && ReadGoodsBytes(context, length, 0, &m_Context, kContextSize);
}

BOOL CWarrant::OnSetPublicContext(const void* context, int length)
{
    if (!ReadGoodsBytes(context, length, 0, &m_Context, kContextSize))
        return FALSE;
    ReleaseEffects();
    IEffectFactory* factory = g_pThingFacade ? g_pThingFacade->GetEffectFactory() : nullptr;
    if (!factory)
        return FALSE;
    for (int i = 0; i < 10; ++i)
    {
        int id = m_Context.wEffectID[i];
        if (id && !factory->CreateEffect(id, &m_pEffects[i]))
        {
            m_pEffects[i] = nullptr;
            goods::TraceEffectFailure(id, GetName());
        }
    }
    if ((m_Context.Head.byMetasoulFlags & GOODS_METASOUL_FOLLOWS) &&
        length - kContextSize >= METASOUL_CONTEXT_SIZE)
        return goods::AttachMetasoul(&m_nMetasoulID, m_Uid, static_cast<const char*>(context) + kContextSize,
                                     METASOUL_CONTEXT_SIZE);
    return TRUE;
}

BOOL CWarrant::OnGetPublicContext(void* buffer, int* length)
{
    if (!buffer || !length || *length < kContextSize)
        return FALSE;
    IMetasoul* metasoul = GetMetasoul();
    if (metasoul && *length - kContextSize < METASOUL_CONTEXT_SIZE)
        return FALSE;
    if (metasoul)
        m_Context.Head.byMetasoulFlags |= GOODS_METASOUL_FOLLOWS;
    int capacity = *length;
    WriteGoodsBytes(buffer, capacity, 0, &m_Context, kContextSize);
    *length = kContextSize;
    int n = METASOUL_CONTEXT_SIZE;
    if (metasoul && metasoul->GetContext(static_cast<char*>(buffer) + kContextSize, &n))
        *length = kContextSize + n;
    return TRUE;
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

IMetasoul* CWarrant::GetMetasoul()
{
    return m_nMetasoulID ? g_MetasoulManager.Find(&m_nMetasoulID) : nullptr;
}

BOOL CWarrant::SetMetasoulID(const int* id)
{
    if (!id)
        return FALSE;
    m_nMetasoulID = *id;
    return TRUE;
}

void* CWarrant::QueryGoodsInterface(DWORD interfaceId)
{
    return interfaceId == GOODS_IFACE_WARRANT ? static_cast<IGoods*>(this) : nullptr;
}

IEffect* CWarrant::GetEffect(int index)
{
    return index >= 0 && index < 10 ? m_pEffects[index] : nullptr;
}
