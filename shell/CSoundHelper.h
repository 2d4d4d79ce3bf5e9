// Holder of the sound system.
#pragma once

#include "outside/Sonnary/ISoundSystem.h"
#include "shell/CLibraryHolder.h"

// Create wraps the factory call in a lambda for Bind: the raw export is cast to the sound
// factory's type, which writes m_pInterface.
class IGlobal;

class CSoundHelper : public CLibraryHolder<ISoundSystem, kSoundHolder, HolderLayout::ModuleInterface>
{
  public:
    BOOL Create(int setting, IGlobal* hub)
    {
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_CreateSound>(factory)(hub, &m_pInterface, setting);
        });
    }
};
