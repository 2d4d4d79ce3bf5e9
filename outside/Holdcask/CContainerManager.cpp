/*
 * Keeps the live containers in a list, in creation order, and finds them by walking it.
 * CreateContainer appends an entry, a container that ends itself is taken out through Forget, and
 * the destructor ends whatever remains. The count of managers is separate and shared by all of
 * them.
 */
#include "outside/Holdcask/CContainerManager.h"
#include "outside/Holdcask/CContainer.h"
#include "include/shell/IGlobal.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {
std::atomic<int> g_liveManagers{0};
} // namespace

int LiveManagerCount()
{
    return g_liveManagers;
}

CContainerManager::CContainerManager(IGlobal* hub) : m_pHub(hub)
{
    ++g_liveManagers;
}

CContainerManager::~CContainerManager()
{
    std::vector<CContainer*> left;
    // Emptied first, so a Forget arriving during the loop finds nothing and cannot disturb the
    // iteration.
    left.swap(m_Containers);
    for (CContainer* container : left)
    {
        container->Detach();
        container->Release();
    }
    --g_liveManagers;
}

void CContainerManager::Release()
{
    delete this;
}

IContainer* CContainerManager::CreateContainer(const SCONTAINER_CREATE_CONTEXT* context, int length)
{
    if (!context || length < static_cast<int>(sizeof(SCONTAINER_CREATE_CONTEXT)))
        return nullptr;
    SCONTAINER_CREATE_CONTEXT copy;
    // Only the struct's own size is read, however large length is, and context need not be
    // aligned.
    std::memcpy(&copy, context, sizeof copy);
    if (Find(copy.dwContainerID))
        return nullptr;
    auto* container = new CContainer(this, copy);
    m_Containers.push_back(container);
    return container;
}

IContainer* CContainerManager::GetContainer(DWORD containerId)
{
    return Find(containerId);
}

CContainer* CContainerManager::Find(DWORD containerId) const
{
    for (CContainer* container : m_Containers)
        if (container->GetID() == containerId)
            return container;
    return nullptr;
}

void CContainerManager::Forget(CContainer* container)
{
    auto it = std::find(m_Containers.begin(), m_Containers.end(), container);
    if (it == m_Containers.end())
        return;
    m_Containers.erase(it);
}

IEventServer* CContainerManager::EventServer() const
{
    return m_pHub ? m_pHub->m_pEventServer : nullptr;
}

int CContainerManager::List(IContainer** out, int capacity) const
{
    int count = static_cast<int>(m_Containers.size());
    // With five containers and capacity 3, the first three are written and 5 is returned.
    for (int i = 0; out && i < count && i < capacity; ++i)
        out[i] = m_Containers[static_cast<size_t>(i)];
    return count;
}
