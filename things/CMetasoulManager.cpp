/*
 * Owns the metasouls in a table keyed by id and records which item holds each one. Insert creates
 * an entry, MoveTo and SetOwner change its holder, and Remove or Clear destroys it. Pointers given
 * out by Find still belong to the table.
 */
#include "things/CMetasoulManager.h"
#include "things/CMetasoul.h"
#include "things/CThingFacade.h"
#include "include/things/IGoods.h"
#include "things/ThingGlobals.h"

CMetasoulManager g_MetasoulManager;

// 100 is the starting number of buckets, not a limit on entries.
CMetasoulManager::CMetasoulManager() : m_Table(100) {}

CMetasoulManager::~CMetasoulManager() = default;

BOOL CMetasoulManager::Insert(DWORD ownerLow, DWORD ownerHigh, const int* id, const void* context, int length)
{
    // Id 0 stands for no metasoul in MoveTo, so it cannot be a key; a known id is refused and its
    // entry left unchanged.
    if (length != METASOUL_CONTEXT_SIZE || !id || *id == 0 || m_Table.count(*id))
        return FALSE;
    auto metasoul = std::make_unique<CMetasoul>();
    metasoul->SetID(*id);
    metasoul->SetContext(context, length); // a soul whose effects failed is still known
    metasoul->SetOwner(ownerLow, ownerHigh);
    m_Table.emplace(*id, std::move(metasoul));
    return TRUE;
}

BOOL CMetasoulManager::Remove(const int* id)
{
    if (id)
        m_Table.erase(*id);
    return TRUE;
}

BOOL CMetasoulManager::MoveTo(int id, DWORD ownerLow, DWORD ownerHigh)
{
    auto it = m_Table.find(id);
    if (it == m_Table.end())
        return FALSE;
    THING_UID old = it->second->GetOwnerUID();
    // The former holder is looked up by uid because it may be gone already; the move then goes
    // ahead without telling it.
    IThing* holder = g_pThingFacade ? g_pThingFacade->GetGoods(old.dwLow, old.dwHigh) : nullptr;
    if (auto* goods = dynamic_cast<IGoods*>(holder))
    {
        const int none = 0;
        goods->SetMetasoulID(&none);
    }
    // The former holder may have released the table entry meanwhile.
    it = m_Table.find(id);
    if (it == m_Table.end())
        return FALSE;
    it->second->SetOwner(ownerLow, ownerHigh);
    return TRUE;
}

IMetasoul* CMetasoulManager::Find(const int* id)
{
    if (!id)
        return nullptr;
    auto it = m_Table.find(*id);
    // Valid until the entry is removed or the table cleared; inserting others does not move the
    // object.
    return it == m_Table.end() ? nullptr : it->second.get();
}

void CMetasoulManager::SetOwner(int id, DWORD ownerLow, DWORD ownerHigh)
{
    auto it = m_Table.find(id);
    if (it != m_Table.end())
        it->second->SetOwner(ownerLow, ownerHigh);
}

void CMetasoulManager::Clear()
{
    m_Table.clear();
}
