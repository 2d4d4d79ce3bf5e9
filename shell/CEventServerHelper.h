// Holder of the event server; released only at exit.
#pragma once

#include "outside/Bellvar/IEventServer.h"
#include "shell/CLibraryHolder.h"

struct IResMgr;
struct ITrace;

class CEventServerHelper
    : public CLibraryHolder<IEventServer, kEventServerHolder, HolderLayout::InterfaceModuleError>
{
  public:
    BOOL Create(IResMgr* resMgr, ITrace* trace, const char* eventFile, int version)
    {
        // Bind hands over the factory's address untyped; the lambda casts it to its real signature
        // and lets it write the new server straight into m_pInterface, the pointer the base holder
        // keeps.
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_CreateEventServer>(factory)(&m_pInterface, resMgr, trace, eventFile,
                                                                    version);
        });
    }
};
