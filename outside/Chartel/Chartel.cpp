// Map view library stand-in: makes the view of a map from its files, read
// through the packed file system.
#include "outside/Chartel/CMapFile.h"
#include "outside/Chartel/CMapScene.h"
#include "outside/Logvane/ITrace.h"
#include "outside/Packwold/IPackwoldFile.h"

#include <cstdio>
#include <string>

namespace {
// Far above any screen.
const int kMaxViewSide = 16384;

// Sends a failure text to the trace when there is one, otherwise to the debugger output with its
// own line end, so a load that fails without a trace still leaves a message.
void Report(ITrace* trace, const std::string& text)
{
    if (trace)
        trace->Output(text.c_str(), 0x7B0092, 9, 0, 1, 1);
    else
    {
        OutputDebugStringA(text.c_str());
        OutputDebugStringA("\r\n");
    }
}

// Rejects null, negative origins and empty or inverted rectangles. The origin tests come first, so
// the subtractions cannot overflow. With left 0, a right of 16384 passes and 16385 fails.
bool SaneRect(const RECT* rect)
{
    return rect && rect->left >= 0 && rect->top >= 0 && rect->right > rect->left &&
           rect->bottom > rect->top && rect->right - rect->left <= kMaxViewSide &&
           rect->bottom - rect->top <= kMaxViewSide;
}

// Taking the array by reference keeps sizeof at 260; a bare pointer would give the pointer's size.
// Longer text is cut to 259 characters plus the terminator, and null becomes an empty string.
void CopyText(char (&target)[260], const char* text)
{
    snprintf(target, sizeof target, "%s", text ? text : "");
}

const char* NameOf(IPackwoldFile* file)
{
    return file ? file->GetName() : "";
}
} // namespace

// Every check runs before the scene is allocated, so a failure reports its reason and returns null
// with nothing to free. On success the caller ends the scene with Release.
extern "C" IMapScene* dllLoadChartel(DWORD version, IPackwoldFile* mapFile, IPackwoldFile* itemFile,
                                     IPackwoldFile* worldMapFile, const char* pictureFolder,
                                     const char* mapName, const RECT* viewRect, const RECT* minimapRect,
                                     const char* minimapPath, int useDynamic, int minimapRate,
                                     IItemClassFactory* itemClassFactory, ITrace* trace)
{
    if (version != 4)
    {
        Report(trace, "Chartel: version " + std::to_string(version) + " is not 4");
        return nullptr;
    }
    if (!SaneRect(viewRect))
    {
        Report(trace, "Chartel: no usable view rectangle");
        return nullptr;
    }
    CMapFile files;
    if (!files.Read(mapFile, itemFile))
    {
        Report(trace, files.Error());
        return nullptr;
    }
    // Zeroing first leaves the minimap rectangle all zero when none is handed over.
    SChartelSceneInfo info = {};
    info.view = *viewRect;
    if (minimapRect)
        info.minimap = *minimapRect;
    CopyText(info.mapFile, NameOf(mapFile));
    CopyText(info.itemFile, NameOf(itemFile));
    CopyText(info.worldMapFile, NameOf(worldMapFile));
    CopyText(info.pictureFolder, pictureFolder);
    CopyText(info.mapName, mapName);
    CopyText(info.minimapPath, minimapPath);
    info.useDynamic = useDynamic;
    info.minimapRate = minimapRate;
    info.itemClassFactory = itemClassFactory;
    info.trace = trace;
    info.tilesWide = files.TilesWide();
    info.tilesHigh = files.TilesHigh();
    info.ground = files.Ground();
    // The constructor takes the items by value, so the scene does not depend on the local files
    // object.
    return new CMapScene(info, files.Items());
}

extern "C" BOOL ChartelSceneInfo(IMapScene* scene, SChartelSceneInfo* info)
{
    // The cast gives null both for a null scene and for another IMapScene implementation; *info is
    // written only on success.
    auto* own = dynamic_cast<CMapScene*>(scene);
    if (!own || !info)
        return FALSE;
    *info = own->Info();
    return TRUE;
}

extern "C" IMapScene* ChartelMakeScene(const RECT* view)
{
    if (!SaneRect(view))
        return nullptr;
    // With no files or arguments to record, names stay empty and the factory and trace stay null.
    SChartelSceneInfo info = {};
    info.view = *view;
    info.tilesWide = info.tilesHigh = 256;
    info.ground = CMapFile::kDefaultGround;
    return new CMapScene(info, {});
}

extern "C" BOOL ChartelViewTile(IMapScene* scene, IMapItemView* view, POINT* tile)
{
    auto* own = dynamic_cast<CMapScene*>(scene);
    return own ? own->ViewTile(view, tile) : FALSE;
}

extern "C" IBitmap* ChartelFlagsBitmap(IMapScene* scene)
{
    auto* own = dynamic_cast<CMapScene*>(scene);
    return own ? own->GetFlagsBitmap() : nullptr;
}

extern "C" int ChartelLiveObjects()
{
    return CMapScene::LiveCount();
}
