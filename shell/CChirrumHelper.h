// Holder of the chat service.
#pragma once

#include "outside/Chirrum/IChatService.h"
#include "shell/CLibraryHolder.h"

class IGlobal;

class CChirrumHelper : public CLibraryHolder<IChatService, kChirrumHolder, HolderLayout::ModuleInterface>
{
  public:
    virtual ~CChirrumHelper() = default;
    BOOL Create(IGlobal* hub)
    {
        // Bind receives the factory's address; the lambda supplies the typed call and lets it fill
        // the holder's m_pInterface by reference.
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_CreateChirrum>(factory)(1, hub, &m_pInterface);
        });
    }
};
