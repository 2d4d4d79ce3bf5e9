/*
 * Turns the map script into SMAP_INFO records and serves lookups over them. Load passes the path
 * to LoadFile; OnScriptLoaded receives the document, walks the children of its node 1 and appends
 * one record for each to m_Maps. GetMapInfo hands out pointers into that vector, so a later append
 * may leave them dangling, while GetMapInfoList gives the caller copies.
 */
#include "config/CConfigMapInfo.h"

#include <cstring>

namespace {
// The size must be that of the destination array itself, which is why the calls pass sizeof of the
// field and not of a pointer.
void ReadText(IScriptNode* node, const char* key, char* out, size_t size)
{
    CScriptSink::CopyText(out, size, node->GetString(key));
}
} // namespace

BOOL CConfigMapInfo::Load()
{
    return LoadFile("Data\\Scp\\mapinfor.res");
}

BOOL CConfigMapInfo::OnScriptLoaded(IScriptTable*, IScriptDocument* document, const char*)
{
    if (!document)
        return FALSE;
    IScriptNode* list = document->GetNode(1);
    if (!list)
        return FALSE;
    int count = list->GetChildCount();
    for (int i = 0; i < count; ++i)
    {
        IScriptNode* node = list->GetChild(i);
        // A null child is skipped, so GetMapInfoCount can be lower than the child count.
        if (!node)
            continue;
        SMAP_INFO map;
        // The array reads below pass no fallback value, so this zeroing decides what a point holds
        // if a read writes nothing.
        std::memset(&map, 0, sizeof map);
        node->GetInt("applyserver", &map.nApplyServer, 1);
        node->GetInt("open", &map.nOpen, 1);
        node->GetInt("mapid", &map.nMapID, 0);
        ReadText(node, "mapname", map.szMapName, sizeof map.szMapName);
        ReadText(node, "mapfile", map.szMapFile, sizeof map.szMapFile);
        ReadText(node, "maifile", map.szMapItemFile, sizeof map.szMapItemFile);
        ReadText(node, "minimapfile", map.szMiniMapFile, sizeof map.szMiniMapFile);
        ReadText(node, "worldmapfile", map.szWorldMapFile, sizeof map.szWorldMapFile);
        node->GetInt("usedynamic", &map.nUseDynamic, 1);
        node->GetInt("minimaprate", &map.nMiniMapRate, 20);
        node->GetIntArray("staticrelivepoint", map.nStaticRelivePoint, 3);
        node->GetIntArray("dynamicrelivepoint", map.nDynamicRelivePoint, 3);
        node->GetIntArray("redstaticrelivepoint", map.nRedStaticRelivePoint, 3);
        node->GetIntArray("reddynamicrelivepoint", map.nRedDynamicRelivePoint, 3);
        ReadText(node, "monstercreater", map.szMonsterCreater, sizeof map.szMonsterCreater);
        ReadText(node, "chunnelcreater", map.szChunnelCreater, sizeof map.szChunnelCreater);
        ReadText(node, "boxcreater", map.szBoxCreater, sizeof map.szBoxCreater);
        node->GetInt("backgroundmusic", &map.nBackgroundMusic, 0);
        node->GetIntArray("mapsizetile", map.nMapSizeTile, 2);
        node->GetIntArray("landfallpoint", map.nLandfallPoint, 2);
        m_Maps.push_back(map);
    }
    return TRUE;
}

BOOL CConfigMapInfo::OnScriptReloaded(IScriptTable*, IScriptDocument*, const char*)
{
    return FALSE;
}

// Linear scan in load order, giving the stored record itself, or null when no map has the id.
// Changes made through the pointer alter the table.
SMAP_INFO* CConfigMapInfo::GetMapInfo(int mapId)
{
    for (SMAP_INFO& map : m_Maps)
        if (map.nMapID == mapId)
            return &map;
    return nullptr;
}

int CConfigMapInfo::GetMapInfoCount() const
{
    return static_cast<int>(m_Maps.size());
}

BOOL CConfigMapInfo::GetMapInfoList(SMAP_INFO* out, unsigned* count) const
{
    if (!out || !count || *count == 0)
        return FALSE;
    // The same variable brings the capacity in and takes the result out, so the capacity is saved
    // before the count restarts at 0.
    unsigned capacity = *count;
    *count = 0;
    for (const SMAP_INFO& map : m_Maps)
    {
        out[*count] = map;
        ++*count;
        // Tested after the copy, so out is never overrun. With three maps, a capacity of 3 copies
        // all three and returns FALSE, while 4 copies three and returns TRUE.
        if (*count == capacity)
            return FALSE;
    }
    return TRUE;
}
