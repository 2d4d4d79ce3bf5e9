// The virtual display: one screen with the desktop's mode and a list of the
// modes it offers. Switching changes what the display reports (settings,
// screen size) and is journaled for tests. Where windows are shown on a real
// display, its size is the desktop's and a mode switches the window to full
// screen at the mode's size.
#include "platform/DisplayBackEnd.h"
#include "platform/include/PlatformControl.h"

#include <cstring>
#include <mutex>

namespace {
struct DisplayState
{
    std::mutex lock;
    PlatformDisplayMode desktop;
    PlatformDisplayMode current;
    std::vector<PlatformDisplayMode> modes;
    bool refuses = false;
    std::vector<PlatformDisplayChange> journal;
};

// By default a panel of one size, as a fixed-resolution screen offers it.
std::vector<PlatformDisplayMode> DefaultModes()
{
    return {{1024, 768, 16, 60}, {1024, 768, 32, 60}};
}

void Reset(DisplayState& state)
{
    state.desktop = {1024, 768, 16, 60};
    state.current = state.desktop;
    state.modes = DefaultModes();
    state.refuses = false;
    state.journal.clear();
}

DisplayState& State()
{
    static DisplayState* state = [] {
        auto* s = new DisplayState;
        Reset(*s);
        DWORD width, height;
        // A real display shows any mode at full screen, scaled to it.
        if (platform::DisplayDesktopSize(&width, &height))
        {
            s->desktop = {width, height, 32, 60};
            s->current = s->desktop;
            s->modes = {
                s->desktop, {800, 600, 16, 60}, {800, 600, 32, 60}, {1024, 768, 16, 60}, {1024, 768, 32, 60}};
        }
        return s;
    }();
    return *state;
}

void Fill(DEVMODEA* record, const PlatformDisplayMode& mode)
{
    memset(record, 0, sizeof *record);
    memcpy(record->dmDeviceName, "DISPLAY", 8);
    record->dmSize = sizeof *record;
    record->dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFLAGS | DM_DISPLAYFREQUENCY;
    record->dmPelsWidth = mode.width;
    record->dmPelsHeight = mode.height;
    record->dmBitsPerPel = mode.bitsPerPixel;
    record->dmDisplayFrequency = mode.refresh;
}

// A listed refresh of 0 is the hardware's default rate: any rate asked for goes.
bool Offers(const DisplayState& state, const PlatformDisplayMode& asked)
{
    if (asked == state.desktop)
        return true;
    for (const PlatformDisplayMode& mode : state.modes)
        if (mode.width == asked.width && mode.height == asked.height &&
            mode.bitsPerPixel == asked.bitsPerPixel && (mode.refresh == asked.refresh || mode.refresh == 0))
            return true;
    return false;
}
} // namespace

void PlatformSetDisplay(const PlatformDisplayMode& desktop, const std::vector<PlatformDisplayMode>& modes)
{
    std::lock_guard<std::mutex> guard(State().lock);
    Reset(State());
    State().desktop = desktop;
    State().current = desktop;
    State().modes = modes;
}

void PlatformResetDisplay()
{
    std::lock_guard<std::mutex> guard(State().lock);
    Reset(State());
}

void PlatformSetDisplayRefuses(bool refuses)
{
    std::lock_guard<std::mutex> guard(State().lock);
    State().refuses = refuses;
}

PlatformDisplayMode PlatformCurrentDisplayMode()
{
    std::lock_guard<std::mutex> guard(State().lock);
    return State().current;
}

std::vector<PlatformDisplayChange> PlatformDisplayJournal()
{
    std::lock_guard<std::mutex> guard(State().lock);
    return State().journal;
}

BOOL WINAPI EnumDisplaySettingsA(LPCSTR deviceName, DWORD modeNumber, DEVMODEA* mode)
{
    if (deviceName || !mode)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> guard(State().lock);
    const DisplayState& state = State();
    if (modeNumber == ENUM_CURRENT_SETTINGS)
        Fill(mode, state.current);
    else if (modeNumber == ENUM_REGISTRY_SETTINGS)
        Fill(mode, state.desktop);
    else if (modeNumber < state.modes.size())
        Fill(mode, state.modes[modeNumber]);
    else
        return FALSE;
    return TRUE;
}

LONG WINAPI ChangeDisplaySettingsA(DEVMODEA* mode, DWORD flags)
{
    std::lock_guard<std::mutex> guard(State().lock);
    DisplayState& state = State();
    PlatformDisplayMode asked = state.desktop;
    if (mode)
    {
        asked = state.current;
        if (mode->dmFields & DM_PELSWIDTH)
            asked.width = mode->dmPelsWidth;
        if (mode->dmFields & DM_PELSHEIGHT)
            asked.height = mode->dmPelsHeight;
        if (mode->dmFields & DM_BITSPERPEL)
            asked.bitsPerPixel = mode->dmBitsPerPel;
        if (mode->dmFields & DM_DISPLAYFREQUENCY)
            asked.refresh = mode->dmDisplayFrequency;
    }
    LONG result = DISP_CHANGE_SUCCESSFUL;
    if (!Offers(state, asked))
        result = DISP_CHANGE_BADMODE;
    else if (state.refuses)
        result = DISP_CHANGE_FAILED;
    else if (!(flags & CDS_TEST))
    {
        state.current = asked;
        platform::DisplayModeChanged(!(asked == state.desktop), asked.width, asked.height);
    }
    state.journal.push_back({asked, flags, result});
    return result;
}

int WINAPI GetSystemMetrics(int index)
{
    std::lock_guard<std::mutex> guard(State().lock);
    switch (index)
    {
    case SM_CXSCREEN:
        return static_cast<int>(State().current.width);
    case SM_CYSCREEN:
        return static_cast<int>(State().current.height);
    default:
        return 0;
    }
}
