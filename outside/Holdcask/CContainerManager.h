// The manager: owns the live containers, in the order they were made.
#pragma once

#include "outside/Holdcask/IContainerManager.h"

#include <vector>

class CContainer;
struct IEventServer;

class CContainerManager final : public IContainerManager
{
  public:
    explicit CContainerManager(IGlobal* hub);
    ~CContainerManager();
    CContainerManager(const CContainerManager&) = delete;
    CContainerManager& operator=(const CContainerManager&) = delete;

    void Release() override;
    IContainer* CreateContainer(const SCONTAINER_CREATE_CONTEXT* context, int length) override;
    IContainer* GetContainer(DWORD containerId) override;

    // Called by a container that ends itself.
    void Forget(CContainer* container);
    // The hub's event server now, or null.
    IEventServer* EventServer() const;
    int List(IContainer** out, int capacity) const;

  private:
    CContainer* Find(DWORD containerId) const;

    IGlobal* m_pHub;
    std::vector<CContainer*> m_Containers;
};

// Managers made and not yet released.
int LiveManagerCount();
