// One map of mapinfor.res. The shell and Entrava read it at this layout.
#pragma once

#include <cstddef>

struct SMAP_INFO
{
    int nApplyServer;
    int nOpen;
    int nMapID;
    // Each text buffer is 260 bytes, a multiple of four, so no padding arises before the ints that
    // follow.
    char szMapName[260];
    char szMapFile[260];
    char szMapItemFile[260];
    char szMiniMapFile[260];
    char szWorldMapFile[260];
    int nUseDynamic;
    int nMiniMapRate;
    int nStaticRelivePoint[3];
    int nDynamicRelivePoint[3];
    int nRedStaticRelivePoint[3];
    int nRedDynamicRelivePoint[3];
    char szMonsterCreater[260];
    char szChunnelCreater[260];
    char szBoxCreater[260];
    int nBackgroundMusic;
    int nMapSizeTile[2];
    int nLandfallPoint[2];
};
static_assert(sizeof(SMAP_INFO) == 2168, "map record layout");
// Three ints and five buffers: 12 + 1300 = 1312.
static_assert(offsetof(SMAP_INFO, nUseDynamic) == 1312, "map record layout");
// Fourteen ints and three buffers further on: 1312 + 56 + 780 = 2148.
static_assert(offsetof(SMAP_INFO, nBackgroundMusic) == 2148, "map record layout");
