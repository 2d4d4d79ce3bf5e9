// Holder of Entrava's thing factory.
#pragma once

#include "include/things/IThingFactory.h"
#include "shell/CLibraryHolder.h"

// The lambda given to Bind turns the untyped export into the client thing factory's signature and
// lets it write straight into m_pInterface.
class IGlobal;

class CThingFactoryHelper
    : public CLibraryHolder<IThingFactory, kThingFactoryHolder, HolderLayout::ModuleInterface>
{
  public:
    BOOL Create(IGlobal* hub)
    {
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_CreateClientThingFactory>(factory)(2, hub, &m_pInterface);
        });
    }
};
