// Holder of the skill manager; the library stays loaded until the holder is destroyed.
#pragma once

#include "outside/Dextrell/ISkillManager.h"
#include "shell/CLibraryHolder.h"

class IGlobal;

class CSkillHelper : public CLibraryHolder<ISkillManager, kSkillHolder, HolderLayout::InterfaceModule,
                                           HolderRelease::FreeAtExit>
{
  public:
    BOOL Create(IGlobal* hub)
    {
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_CreateSkillManager>(factory)(1, &m_pInterface, hub);
        });
    }
};
