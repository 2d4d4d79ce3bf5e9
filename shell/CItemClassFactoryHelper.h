// Holder of the item class factory (map-item views).
#pragma once

#include "outside/Groundel/IItemClassFactory.h"
#include "shell/CLibraryHolder.h"

// Binds the item class factory library by passing the hub and the interface field to its factory,
// while the base class handles release and unloading.
class IGlobal;

class CItemClassFactoryHelper
    : public CLibraryHolder<IItemClassFactory, kItemClassFactoryHolder, HolderLayout::ModuleInterface>
{
  public:
    BOOL Create(IGlobal* hub)
    {
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_CreateItemClassFactory>(factory)(3, &m_pInterface, hub);
        });
    }
};
