// Holder of the container manager; released only at exit.
#pragma once

#include "outside/Holdcask/IContainerManager.h"
#include "shell/CLibraryHolder.h"

class IGlobal;

class CContainerMgrHelper
    : public CLibraryHolder<IContainerManager, kContainerMgrHolder, HolderLayout::InterfaceModuleError>
{
  public:
    BOOL Create(IGlobal* hub)
    {
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_CreateContainerMgr>(factory)(&m_pInterface, hub);
        });
    }
};
