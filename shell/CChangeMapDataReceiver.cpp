/*
 * Carries out map changes sent by the server: the message head is read, the map holder loads the
 * map and the time taken is traced. A failed load is also shown to the player.
 */
#include "shell/CChangeMapDataReceiver.h"
#include "shell/Globals.h"
#include "include/shell/ServerMessages.h"
#include "common/TraceFormat.h"

#include <cstdio>

BOOL CChangeMapDataReceiver::OnReceived(const void* data, DWORD length)
{
    SCHANGE_MAP_DATA change;
    if (!ReadHead(data, length, change))
    {
        TraceFormatColor(&g_Trace, 0x7B0092,
                         "Error : CChangeMapDataReceiver::OnReceived() : buffer size error!");
        return FALSE;
    }
    // Other change types count as handled, with no map loaded.
    if (change.dwChangeType != 1)
        return TRUE;
    DWORD start = GetTickCount();
    if (!g_MapHolder.ChangeMap(static_cast<int>(change.dwMapID), change.dwPosX, change.dwPosY))
    {
        char text[100];
        snprintf(text, sizeof text, "地图载入失败:MapID = %d, x = %d, y = %d",
                 static_cast<int>(change.dwMapID), change.dwPosX, change.dwPosY);
        MessageBoxA(g.m_hWnd, text, "载入地图失败", MB_ICONWARNING);
        return FALSE;
    }
    // The unsigned difference survives a tick counter wrap: 0xFFFFFFF0 to 0x10 gives 32.
    TraceFormat(&g_Trace, "载入地图耗时 %d", static_cast<int>(GetTickCount() - start));
    return TRUE;
}
