// The library's one export.
#include "things/ThingLibraryEntry.h"

// Default visibility exports the symbol, and C linkage keeps its name unmangled.
extern "C" __attribute__((visibility("default"))) BOOL
CreateClientThingFactory(DWORD version, IGlobal* global, IThingFactory** out)
{
    return BuildClientThingFactory(version, global, out);
}
