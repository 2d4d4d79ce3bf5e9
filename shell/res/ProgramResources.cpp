// The program's resources. On Windows they travel in the executable; here the
// program hands them to the platform while its static objects are built, so
// that they are there before anything loads one. The pictures are drawn by
// scripts/make-resources.py.
#include "platform/include/PlatformControl.h"

#include <cstring>

namespace {
struct ResourceEntry
{
    UINT kind;
    UINT id;
    const unsigned char* bytes;
    size_t size;
};

#include "shell/res/ResourceData.inc"

// The product's name, the main window's title.
const char kTitle[] = "PelkVarnel";
const UINT kTitleId = 61403;

struct ResourceRegistration
{
    ResourceRegistration()
    {
        for (const ResourceEntry& entry : kResources)
            PlatformRegisterResource(entry.kind, entry.id, entry.bytes, entry.size);
        PlatformRegisterResource(RT_STRING, kTitleId, kTitle, strlen(kTitle));
    }
};

const ResourceRegistration g_ResourceRegistration;
} // namespace
