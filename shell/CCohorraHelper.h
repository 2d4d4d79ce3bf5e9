// Holder of the team-play module.
#pragma once

#include "outside/Cohorra/ITeamModule.h"
#include "shell/CLibraryHolder.h"

class IGlobal;

class CCohorraHelper : public CLibraryHolder<ITeamModule, kCohorraHolder, HolderLayout::ModuleInterface>
{
  public:
    BOOL Create(IGlobal* hub)
    {
        // Bind supplies the library's factory; the lambda adds the arguments and has the factory
        // write straight into m_pInterface.
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_CreateCohorra>(factory)(1, hub, &m_pInterface);
        });
    }
};
