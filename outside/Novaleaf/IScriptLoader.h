// The script loader. Slots the client does not call are placeholders.
#pragma once

#include "outside/Novaleaf/IScriptSink.h"
#include "platform/include/windows.h"

struct IResMgr;
struct ITrace;

struct IScriptLoader
{
    // Reads the file anew and hands it to sink->OnScriptLoaded before it
    // returns; nonzero only when the file was read and the sink took it.
    virtual BOOL LoadScript(const char* path, IScriptSink* sink) = 0;
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void Release() = 0;
};

// Writes the new loader into *out. Problems with files are traced on trace,
// or sent to the debugger output when it is null.
typedef BOOL (*PFN_CreateNovaleafManager)(IScriptLoader** out, IResMgr* resMgr, ITrace* trace);
