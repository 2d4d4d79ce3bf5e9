/*
 * Remembers the desktop's display mode and switches between it and a full-screen mode.
 * ToggleFullScreen chooses the direction by m_bWindowed: from a window it goes through
 * FindAndApplyMode and ApplyMode, from full screen straight back to the saved mode. The flag
 * changes only after a successful switch, and Restore relies on it to know whether there is
 * something to undo.
 */
#include "shell/CDisplayMode.h"
#include "shell/Globals.h"
#include "common/TraceFormat.h"

#include <cstdlib>
#include <cstring>

CDisplayMode& GetDisplayMode()
{
    static CDisplayMode instance;
    // The initialiser of a local static runs once, so the exit handler is registered a single time
    // however often the function is called.
    static const bool registered = atexit(RestoreDisplayModeAtExit) == 0;
    (void)registered;
    return instance;
}

// atexit takes a plain function without arguments, so the instance is reached through
// GetDisplayMode.
void RestoreDisplayModeAtExit()
{
    GetDisplayMode().Restore();
}

CDisplayMode::CDisplayMode()
{
    memset(&m_SavedMode, 0, sizeof m_SavedMode);
    m_SavedMode.dmSize = sizeof m_SavedMode;
    EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &m_SavedMode);
    m_SavedMode.dmSize = sizeof m_SavedMode;
    // ChangeDisplaySettingsA heeds just the members whose bit is set in dmFields; these bits make
    // size, depth and rate part of going back.
    m_SavedMode.dmFields |= DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
}

BOOL CDisplayMode::ApplyMode(DEVMODEA* mode)
{
    if (!mode)
        return FALSE;
    mode->dmDisplayOrientation = 0;
    mode->dmFields |= DM_DISPLAYORIENTATION;
    // CDS_FULLSCREEN makes the change a temporary one that is not stored as the user's setting.
    return ChangeDisplaySettingsA(mode, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL;
}

BOOL CDisplayMode::FindAndApplyMode(int width, int height, int bitsPerPixel, int defaultRefresh)
{
    long long limit = m_SavedMode.dmDisplayFrequency ? m_SavedMode.dmDisplayFrequency : defaultRefresh;
    TraceFormat(&g_Trace, "OriginFreq = %d", static_cast<int>(m_SavedMode.dmDisplayFrequency));

    DEVMODEA best;
    // The zeroed rate lets the first fitting mode win the comparison below, even one that reports
    // a rate of 0.
    memset(&best, 0, sizeof best);
    bool found = false;
    DEVMODEA mode;
    memset(&mode, 0, sizeof mode);
    mode.dmSize = sizeof mode;
    for (DWORD i = 0; EnumDisplaySettingsA(nullptr, i, &mode); ++i)
    {
        // Both sides are widened to a signed type, so a negative argument cannot match a large
        // unsigned size.
        if (static_cast<long long>(mode.dmPelsWidth) != width ||
            static_cast<long long>(mode.dmPelsHeight) != height ||
            static_cast<long long>(mode.dmBitsPerPel) != bitsPerPixel)
            continue;
        int refresh = static_cast<int>(mode.dmDisplayFrequency);
        TraceFormat(&g_Trace, "%d*%d*%d %d", width, height, bitsPerPixel, refresh);
        if (mode.dmDisplayFrequency > limit)
            continue;
        TraceFormat(&g_Trace, "TestMode Ok! %d*%d*%d %d", width, height, bitsPerPixel, refresh);
        // Among equal rates the later mode wins.
        if (mode.dmDisplayFrequency >= best.dmDisplayFrequency)
        {
            best = mode;
            found = true;
        }
    }
    if (!found)
        return FALSE;
    if (best.dmDisplayFrequency == 0)
        best.dmDisplayFrequency = static_cast<DWORD>(defaultRefresh);
    BOOL applied = ApplyMode(&best);
    TraceFormat(&g_Trace, "DEVMODE = %d*%d*%d %d", static_cast<int>(best.dmPelsWidth),
                static_cast<int>(best.dmPelsHeight), static_cast<int>(best.dmBitsPerPel),
                static_cast<int>(best.dmDisplayFrequency));
    return applied;
}

int CDisplayMode::ToggleFullScreen(HWND window, int width, int height, int bitsPerPixel, int defaultRefresh)
{
    if (m_bWindowed)
    {
        if (FindAndApplyMode(width, height, bitsPerPixel, defaultRefresh))
        {
            // The client area's corner goes to the screen's origin.
            RECT frame = {0, 0, 0, 0};
            GetWindowRect(window, &frame);
            POINT origin = {0, 0};
            ScreenToClient(window, &origin);
            // ScreenToClient turns (0, 0) into the negated screen position of the client corner.
            // With the frame at (100, 80) and that corner at (108, 110), the window goes to (-8,
            // -30), which puts the corner at (0, 0).
            SetWindowPos(window, nullptr, frame.left + origin.x, frame.top + origin.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER);
            m_bWindowed = 0;
        }
    }
    else if (ChangeDisplaySettingsA(&m_SavedMode, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL)
    {
        RECT frame = {0, 0, 0, 0};
        GetWindowRect(window, &frame);
        // Read after the switch, so the metrics are those of the restored desktop: 1920 wide with
        // a frame of 1040 gives x = 440.
        int x = (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2;
        int y = (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2;
        SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
        m_bWindowed = 1;
    }
    return m_bWindowed;
}

void CDisplayMode::Restore()
{
    if (!m_bWindowed)
        ChangeDisplaySettingsA(&m_SavedMode, CDS_FULLSCREEN);
}
