// Script loader library: reads the client's .cse tables and .res/.scp documents.
#include "outside/Novaleaf/CScriptLoader.h"

#include <new>

// The resource manager is not needed: the files are read straight from the disk.
extern "C" BOOL CreateNovaleafManager(IScriptLoader** out, IResMgr* /*resMgr*/, ITrace* trace)
{
    if (!out)
        return FALSE;
    *out = new (std::nothrow) CScriptLoader(trace);
    return *out ? TRUE : FALSE;
}
