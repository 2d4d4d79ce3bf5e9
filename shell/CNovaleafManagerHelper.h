// Holder of the script loader.
#pragma once

#include "outside/Novaleaf/IScriptLoader.h"
#include "shell/CLibraryHolder.h"

struct IResMgr;
struct ITrace;

class CNovaleafManagerHelper
    : public CLibraryHolder<IScriptLoader, kNovaleafHolder, HolderLayout::ModuleErrorInterface>
{
  public:
    BOOL Create(IResMgr* resMgr, ITrace* trace)
    {
        // resMgr and trace only pass through to the factory; what the holder receives in return is
        // the script loader, written to m_pInterface.
        return Bind([&](FARPROC factory) {
            return reinterpret_cast<PFN_CreateNovaleafManager>(factory)(&m_pInterface, resMgr, trace);
        });
    }
};
