// Holder of the effect factory; the library stays loaded until the holder is destroyed.
#pragma once

#include "outside/Glimmar/IEffectFactory.h"
#include "shell/CLibraryHolder.h"

class IGlobal;

class CEffectFactoryHelper
    : public CLibraryHolder<IEffectFactory, kEffectFactoryHolder, HolderLayout::InterfaceModuleError,
                            HolderRelease::FreeAtExit>
{
  public:
    BOOL Create(IGlobal* hub, int reserved)
    {
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_CreateEffectFactory>(factory)(&m_pInterface, hub, reserved);
        });
    }
};
