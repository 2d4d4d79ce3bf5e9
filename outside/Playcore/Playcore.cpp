// User-interface module stand-in: accepts its version and makes nothing.
#include "outside/Playcore/Playcore.h"

extern "C" BOOL CreatePlaycore(DWORD version, IGlobal*)
{
    return version == 2;
}

// For tests, as every stand-in has: this one makes no objects.
extern "C" int PlaycoreLiveObjects()
{
    return 0;
}
