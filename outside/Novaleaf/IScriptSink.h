// What the loader calls back with a loaded file; every configuration table
// implements it.
#pragma once

#include "outside/Novaleaf/IScriptDocument.h"
#include "outside/Novaleaf/IScriptTable.h"
#include "platform/include/windows.h"

struct IScriptSink
{
    // A .cse file comes as table, a .res or .scp file as document; the other
    // is null. fileName is the path exactly as LoadScript was given it. 0 rejects.
    virtual BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) = 0;
    virtual BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) = 0;
};
