// Holder of the work-skill system; the library stays loaded until the holder is destroyed.
#pragma once

#include "outside/Craftlin/IWorkSkillSystem.h"
#include "shell/CLibraryHolder.h"

class IGlobal;

class CWorkSkillSysHelper
    : public CLibraryHolder<IWorkSkillSystem, kWorkSkillSysHolder, HolderLayout::InterfaceModuleError,
                            HolderRelease::FreeAtExit>
{
  public:
    BOOL Create(IGlobal* hub)
    {
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_CreateWorkSkillSystemObject>(factory)(&m_pInterface, hub, 0);
        });
    }
};
