// The real display through SDL2: each shown top-level window is one borderless
// SDL window of its rectangle showing the window's pixels, shaped by its region
// where the display can; the display's events come back as the messages a
// window procedure expects. SDL is used only on the thread that opened the
// display, when it peeks or waits for messages. Why the windows stay in memory
// (or go back there) is written to standard error as "Display: ...".
#include "platform/DisplayBackEnd.h"
#include "platform/GdiInternal.h"
#include "platform/include/PlatformControl.h"

#include <SDL.h>
#include <SDL_shape.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

namespace {
// How often a window that keeps drawing is shown anew, at most.
const Uint32 kPresentEveryMs = 15;
// The counter in OnXError is compared before it is raised, so counts 0 to 4 are told and the later
// errors pass in silence.
const int kXErrorsTold = 5;
// How long a window back from full screen is held at its place.
const Uint32 kSettleMs = 500;

// What the display knows of one top-level window of the program. Reconcile makes the entry when
// the window is first to be seen and keeps it while the window is hidden. It goes when the window
// no longer exists or the display is lost.
struct Shown
{
    // Owned by this entry and given back through Destroy; null before Create and after a failed
    // one.
    SDL_Window* sdl = nullptr;
    bool failed = false; // could not be made: stays in memory
    bool shaped = false;
    // Once set it stays set for the life of the entry, so a display that cannot shape is not asked
    // again and Update does not keep making the window anew.
    bool shapeRefused = false;
    bool shapeApplied = false;
    bool hasRegion = false;
    platform::Region region;
    // Update compares it with the program's rectangle to find moves and changes of size. In full
    // screen it still follows the program's window, though the SDL window covers the display.
    RECT rect = {0, 0, 0, 0}; // as the SDL window was last placed
    bool hidden = true;
    bool minimized = false;
    bool fullScreen = false;
    bool toldTooBig = false;
    std::string title;
    // Starts at the largest value so that a first, small draw count is seen as new.
    unsigned long long draws = ~0ull;
    bool exposed = true;
    bool placeWhenShown = false; // a shaped window keeps the place it was made at until it is shown
    bool placed = false;         // moves of the display count from then on
    Uint32 settleUntil = 0;      // after full screen: kept in place until then
    Uint32 presentNext = 0;      // a window that keeps drawing is shown again from then
    // The picture in the SDL window: screen = origin + (point - dst) * source / dst size.
    POINT origin = {0, 0};
    // With these starting values ScreenPoint maps one to one, so a mouse event before the first
    // picture still gives a usable point.
    SDL_Rect dst = {0, 0, 1, 1};
    int sourceWidth = 1;
    int sourceHeight = 1;
};

// A change of display mode on its way from whichever thread asked for it to the display thread. It
// is read and written under requestLock; a newer request replaces one still pending.
struct ModeRequest
{
    bool pending = false;
    bool fullScreen = false;
    DWORD width = 0;
    DWORD height = 0;
};

// A window being dragged by its caption: DisplayBeginMove fills it in, FollowMove applies it at
// each mouse motion, and a null window means no drag.
struct Move
{
    HWND window = nullptr;
    POINT grab = {0, 0};  // the cursor when the caption was pressed
    POINT start = {0, 0}; // the window's corner then
};

// The one state of the display. The window maps, the mode size and the drag belong to the display
// thread; what other threads or Xlib's handlers may touch is atomic, guarded by requestLock, or
// set once while opening.
struct DisplayState
{
    std::once_flag opening;
    bool open = false;
    std::thread::id thread;
    // Set from inside Xlib's handlers and read by callers on other threads, hence atomic. Nothing
    // sets it back to false.
    std::atomic<bool> lost{false};
    bool lostTold = false;
    DWORD width = 0;
    DWORD height = 0;
    std::map<HWND, Shown> shown;
    // SDL's events name a window by its id; this leads back to the program's handle. An entry
    // lives exactly as long as the SDL window, so Create adds it and Destroy removes it.
    std::map<Uint32, HWND> byId;
    std::mutex requestLock;
    ModeRequest request;
    // The size of the screen the program believes it has in full screen. Present builds a picture
    // of this size and scales it to the real display.
    DWORD modeWidth = 0;
    DWORD modeHeight = 0;
    bool cursorHiddenByWindow = false;
    bool cursorHidden = false;
    bool x11Hooked = false;
    std::atomic<int> xErrors{0};
    Move move;
};

DisplayState& D()
{
    static DisplayState* state = new DisplayState; // used at exit too
    return *state;
}

void Say(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    fputs("Display: ", stderr);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    fflush(stderr);
    va_end(args);
}

// The thread that ran OpenOnce is the only one for which this is true, and only until the
// connection is lost.
bool OnDisplayThread()
{
    return D().open && !D().lost && std::this_thread::get_id() == D().thread;
}

// Messages are sent only to windows of the calling thread, as Windows would.
bool OwnWindow(DWORD thread)
{
    return thread == GetCurrentThreadId();
}

// A lost connection must not end the program, nor leave it in one of Xlib's
// loops waiting for an answer that never comes: the display's work is left at
// once, up to the pump, and SDL is never called again.
struct DisplayLost
{
};

// Xlib calls this first when the connection breaks. Returning lets it go on to the exit handler,
// where OnXIoExit stands in for ending the process.
int OnXIoError(::Display*)
{
    D().lost = true;
    return 0;
}

// The exception carries control out of whatever SDL call was running, to the catch in PumpDisplay
// or DisplayForgetWindow. Returning instead would leave the caller working on a dead connection.
void OnXIoExit(::Display*, void*)
{
    D().lost = true;
    throw DisplayLost();
}

// Xlib's own handler would end the program on a failed request; this one tells the first few and
// goes on.
int OnXError(::Display*, XErrorEvent* error)
{
    if (D().xErrors++ < kXErrorsTold)
        Say("an X request failed (error %d, request %d); going on", error->error_code, error->request_code);
    return 0;
}

// The X connection is only reachable through a window, so the handlers are set after the first one
// is made. On another window system nothing is set.
void HookX11(SDL_Window* window)
{
    if (D().x11Hooked)
        return;
    SDL_SysWMinfo info;
    // SDL compares this version with its own before it fills in the structure, so it must be set
    // before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    D().x11Hooked = true;
    XSetErrorHandler(OnXError);
    XSetIOErrorHandler(OnXIoError);
    XSetIOErrorExitHandler(info.info.x11.display, OnXIoExit, nullptr);
}

// SDL shapes X windows through the server's shape extension without asking
// whether the server has one.
bool ServerShapes(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Only an X server has to be asked. Elsewhere the answer is yes, and SDL_SetWindowShape in
    // ApplyShape tells whether it works.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    int opcode, event, error;
    return XQueryExtension(info.info.x11.display, "SHAPE", &opcode, &event, &error) != 0;
}

// Runs once, through DisplayOpen, and makes the calling thread the display thread. Each early
// return leaves open false for good, so the windows then stay in memory and no second attempt is
// made.
void OpenOnce()
{
    if (platform::EnvSetting("PLATFORM_HEADLESS") == "1")
        return;
    if (platform::EnvSetting("DISPLAY").empty() && platform::EnvSetting("WAYLAND_DISPLAY").empty())
    {
        Say("none (DISPLAY and WAYLAND_DISPLAY unset): the windows stay in memory");
        return;
    }
    // The program keeps its own signals; closing a window is the program's business.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would minimize a full-screen window as soon as another one takes the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Window surfaces through the window system's own images, not through an
    // OpenGL driver: the pictures are copied anyway, and a driver's reply
    // lost with the connection would be read as if it had come.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Only the display that was named: nothing else SDL could fall back to.
    bool opened = false;
    std::string why;
    // X11 is tried before Wayland, and a driver whose variable is unset is skipped. With both set
    // and X11 failing, Wayland still gets its turn.
    for (const char* driver : {"x11", "wayland"})
    {
        if (platform::EnvSetting(strcmp(driver, "x11") == 0 ? "DISPLAY" : "WAYLAND_DISPLAY").empty())
            continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if ((opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0))
            break;
        // Gathers every failure for one message, in the form "x11: reason; wayland: reason".
        why += std::string(why.empty() ? "" : "; ") + driver + ": " + SDL_GetError();
    }
    if (!opened)
    {
        Say("the display could not be opened (%s): the windows stay in memory", why.c_str());
        return;
    }
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0)
    {
        D().width = static_cast<DWORD>(mode.w);
        D().height = static_cast<DWORD>(mode.h);
    }
    else
    {
        // A display that cannot tell its size still counts as open; this size stands in so that
        // callers get no zero.
        D().width = 1024;
        D().height = 768;
    }
    SDL_StopTextInput(); // characters come from the key messages
    D().thread = std::this_thread::get_id();
    // SDL is not shut down at exit: the system closes the connection, and the
    // libraries SDL loaded stay until the process ends.
    D().open = true;
}

// Once lost, SDL is never called again: its connection is gone.
bool CheckLost()
{
    // Returns true once the display is lost. The first call after the loss tells it and empties
    // the maps without destroying the SDL windows, since that would call SDL on the dead
    // connection.
    if (!D().lost)
        return false;
    if (!D().lostTold)
    {
        D().lostTold = true;
        Say("the display went away: the windows go on in memory");
        D().shown.clear();
        D().byId.clear();
    }
    return true;
}

// The program's titles are GBK bytes and SDL wants UTF-8. The terminating zero is converted along
// with the text. If the conversion fails, the bytes below 0x80 are kept so that the window still
// has some title.
std::string Utf8Title(const std::string& gbk)
{
    char* converted = SDL_iconv_string("UTF-8", "GBK", gbk.c_str(), gbk.size() + 1);
    if (!converted)
    {
        std::string ascii;
        for (char c : gbk)
            if (static_cast<unsigned char>(c) < 0x80)
                ascii += c;
        return ascii;
    }
    std::string title = converted;
    SDL_free(converted);
    return title;
}

// Copies the region under the GDI lock, so the caller can use the copy after the lock is released.
// False means the window has no region and is a plain rectangle; the output is then left alone.
bool RegionOf(HWND window, platform::Region* region)
{
    std::lock_guard<std::recursive_mutex> guard(platform::GdiLock());
    platform::RegionObject* object = platform::FindRegion(platform::WindowRegionOf(window));
    if (!object)
        return false;
    *region = object->region;
    return true;
}

int Width(const RECT& rect)
{
    return static_cast<int>(rect.right - rect.left);
}

int Height(const RECT& rect)
{
    return static_cast<int>(rect.bottom - rect.top);
}

void Destroy(Shown& shown)
{
    if (!shown.sdl)
        return;
    // The id has to be asked for while the SDL window still exists, so the map is cleared before
    // the window is destroyed.
    D().byId.erase(SDL_GetWindowID(shown.sdl));
    SDL_DestroyWindow(shown.sdl);
    shown.sdl = nullptr;
}

// The window's region as the SDL shape (all of it in full screen, where the
// picture of the screen covers the window).
void ApplyShape(HWND window, Shown& shown)
{
    if (!shown.shaped || shown.shapeRefused)
        return;
    int width = 0, height = 0;
    SDL_GetWindowSize(shown.sdl, &width, &height);
    // SDL takes a mask only if it has the window's own size, so callers must resize the window
    // before they call this.
    SDL_Surface* mask = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!mask)
        return;
    // Alpha alone counts in the mask: 0xFF000000 has alpha 255, at or above the cut-off of 128,
    // and is part of the window; 0 is below it and is cut away.
    if (!shown.hasRegion || shown.fullScreen)
        SDL_FillRect(mask, nullptr, 0xFF000000u);
    else
    {
        SDL_FillRect(mask, nullptr, 0);
        for (const RECT& part : shown.region.Rects())
        {
            SDL_Rect fill = {static_cast<int>(part.left), static_cast<int>(part.top), Width(part),
                             Height(part)};
            SDL_FillRect(mask, &fill, 0xFF000000u);
        }
    }
    SDL_WindowShapeMode mode;
    mode.mode = ShapeModeBinarizeAlpha;
    mode.parameters.binarizationCutoff = 128;
    if (SDL_SetWindowShape(shown.sdl, mask, &mode) != 0)
    {
        Say("window %p: its region cannot shape it on this display (%s): shown as a rectangle",
            static_cast<void*>(window), SDL_GetError());
        // The window stays a shaped SDL window but is used as a rectangle from here on, as the
        // test at the top of this method then returns at once.
        shown.shapeRefused = true;
    }
    SDL_FreeSurface(mask);
    // Set on a refusal too, so that Update does not try the same shape again at each pass.
    shown.shapeApplied = true;
    // A shaped window takes its first shape at the place it was made for.
    if (!shown.fullScreen)
        SDL_SetWindowPosition(shown.sdl, static_cast<int>(shown.rect.left), static_cast<int>(shown.rect.top));
}

// Tells once per window that it exceeds the display in either direction. A 1200x700 window on a
// 1024x768 display is told, though its height fits.
void TellTooBig(HWND window, Shown& shown, const RECT& rect)
{
    if (shown.toldTooBig ||
        (Width(rect) <= static_cast<int>(D().width) && Height(rect) <= static_cast<int>(D().height)))
        return;
    shown.toldTooBig = true;
    Say("window %p is %dx%d, larger than the display's %lux%lu: shown as it is, partly off the display",
        static_cast<void*>(window), Width(rect), Height(rect), static_cast<unsigned long>(D().width),
        static_cast<unsigned long>(D().height));
}

// Makes the SDL window for a program window, replacing one it already has: SDL can shape only
// windows made for it, so a region that comes later needs a new window. It is made hidden, and
// Update shows it once it has been placed and shaped.
void Create(const platform::TopLevelWindow& view, Shown& shown)
{
    Destroy(shown);
    std::string title = Utf8Title(view.text);
    int x = static_cast<int>(view.rect.left), y = static_cast<int>(view.rect.top);
    int width = Width(view.rect), height = Height(view.rect);
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
    TellTooBig(view.window, shown, view.rect);
    shown.shaped = false;
    if (shown.hasRegion && !shown.shapeRefused)
    {
        shown.sdl = SDL_CreateShapedWindow(title.c_str(), x, y, static_cast<unsigned>(width),
                                           static_cast<unsigned>(height), flags);
        if (shown.sdl && !ServerShapes(shown.sdl))
        {
            // SDL made the window, but the server could not cut it out. It is given up for a plain
            // one, and the error text set here is what the message below prints.
            SDL_DestroyWindow(shown.sdl);
            shown.sdl = nullptr;
            SDL_SetError("no shape extension");
        }
        if (shown.sdl)
            shown.shaped = true;
        else
        {
            Say("window %p: the display cannot shape windows (%s): shown as a rectangle",
                static_cast<void*>(view.window), SDL_GetError());
            shown.shapeRefused = true;
        }
    }
    // Reached with a null window both when there is no region and when shaping was refused just
    // above.
    if (!shown.sdl)
        shown.sdl = SDL_CreateWindow(title.c_str(), x, y, width, height, flags);
    if (!shown.sdl)
    {
        Say("window %p could not be made on the display (%s): it stays in memory",
            static_cast<void*>(view.window), SDL_GetError());
        // Reconcile passes over a failed window from then on, so the failure is told once and not
        // at each pump.
        shown.failed = true;
        return;
    }
    HookX11(shown.sdl);
    D().byId[SDL_GetWindowID(shown.sdl)] = view.window;
    shown.title = view.text;
    shown.rect = view.rect;
    // These values put the entry back to that of a new window, so the rest of Update shapes, shows
    // and draws it, and its moves are ignored until it has been placed.
    shown.hidden = true;
    shown.minimized = false;
    shown.shapeApplied = false;
    shown.exposed = true;
    shown.fullScreen = false;
    shown.placed = false;
}

// Copies the window's pixels to the SDL window: one to one normally, or in full screen as part of
// a scaled picture of the whole screen. It also records how that picture lies in the window, which
// ScreenPoint needs to turn mouse positions back.
void Present(HWND window, Shown& shown)
{
    // The pixels are copied under the GDI lock; the display is fed outside it.
    Uint32 started = SDL_GetTicks();
    PlatformWindowPixels frame = PlatformReadWindowFrame(window);
    if (frame.width <= 0 || frame.height <= 0)
        return;
    // The surface belongs to SDL and is replaced when the window changes size, so it is fetched
    // each time and not freed here.
    SDL_Surface* target = SDL_GetWindowSurface(shown.sdl);
    if (!target)
        return;
    if (!shown.fullScreen)
    {
        // The surface only borrows the frame's 16-bit pixels, two bytes each, so it must be freed
        // before the frame goes out of scope.
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
            frame.pixels.data(), frame.width, frame.height, 16, frame.width * 2, SDL_PIXELFORMAT_RGB565);
        if (!picture)
            return;
        shown.dst = {0, 0, frame.width, frame.height};
        shown.origin = {shown.rect.left, shown.rect.top};
        shown.sourceWidth = frame.width;
        shown.sourceHeight = frame.height;
        SDL_BlitSurface(picture, nullptr, target, nullptr);
        SDL_FreeSurface(picture);
    }
    else
    {
        // The screen of the mode's size with the window where it stands on it,
        // scaled to the display with its proportions kept.
        int screenWidth = static_cast<int>(D().modeWidth), screenHeight = static_cast<int>(D().modeHeight);
        // Starts black, so the parts of the screen the window does not cover show as black.
        std::vector<uint16_t> screen(static_cast<size_t>(screenWidth) * static_cast<size_t>(screenHeight), 0);
        for (int y = 0; y < frame.height; ++y)
        {
            // The window may stand partly off the screen; rows and columns outside it are skipped,
            // which keeps the index below inside the buffer.
            int sy = y + static_cast<int>(shown.rect.top);
            if (sy < 0 || sy >= screenHeight)
                continue;
            for (int x = 0; x < frame.width; ++x)
            {
                int sx = x + static_cast<int>(shown.rect.left);
                if (sx >= 0 && sx < screenWidth)
                    screen[static_cast<size_t>(sy) * screenWidth + sx] =
                        frame.pixels[static_cast<size_t>(y) * frame.width + x];
            }
        }
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
            screen.data(), screenWidth, screenHeight, 16, screenWidth * 2, SDL_PIXELFORMAT_RGB565);
        SDL_Surface* converted = picture ? SDL_ConvertSurface(picture, target->format, 0) : nullptr;
        if (converted)
        {
            // The smaller ratio wins, so the whole screen fits. For 640x480 on 1920x1080 the
            // ratios are 3 and 2.25; at 2.25 the picture is 1440x1080 and stands at x = 240, y = 0
            // with black bars beside it.
            double scale = std::min(static_cast<double>(target->w) / screenWidth,
                                    static_cast<double>(target->h) / screenHeight);
            int w = std::max(1, static_cast<int>(screenWidth * scale));
            int h = std::max(1, static_cast<int>(screenHeight * scale));
            shown.dst = {(target->w - w) / 2, (target->h - h) / 2, w, h};
            shown.origin = {0, 0};
            shown.sourceWidth = screenWidth;
            shown.sourceHeight = screenHeight;
            SDL_FillRect(target, nullptr, 0);
            SDL_BlitScaled(converted, nullptr, target, &shown.dst);
        }
        // Either may be null after a failure; SDL_FreeSurface accepts that.
        SDL_FreeSurface(converted);
        SDL_FreeSurface(picture);
    }
    SDL_UpdateWindowSurface(shown.sdl);
    // Showing takes at most a quarter of the time, however slow it is.
    Uint32 now = SDL_GetTicks();
    // If this took 20 ms the next showing waits 60 ms, so 20 of every 80 go to it. If it took 4
    // ms, three times that is 12 and the minimum of 15 applies.
    shown.presentNext = now + std::max(kPresentEveryMs, 3 * (now - started));
    shown.exposed = false;
}

// Brings one SDL window in line with the program's window. The order counts: the window must exist
// before it is placed, have its size before it is shaped, and be shown before its picture is sent.
void Update(const platform::TopLevelWindow& view, Shown& shown)
{
    platform::Region region;
    bool hasRegion = RegionOf(view.window, &region);
    // Has to be worked out before the new region is stored below, or the comparison would always
    // find them equal.
    bool regionChanged = hasRegion != shown.hasRegion || (hasRegion && !(region == shown.region));
    shown.hasRegion = hasRegion;
    shown.region = region;
    if (!shown.sdl || (hasRegion && !shown.shaped && !shown.shapeRefused))
        Create(view, shown);
    if (!shown.sdl)
        return;
    // The title is kept in the program's own encoding, so it is converted only when it has
    // changed.
    if (view.text != shown.title)
    {
        shown.title = view.text;
        SDL_SetWindowTitle(shown.sdl, Utf8Title(view.text).c_str());
    }
    bool resized = Width(view.rect) != Width(shown.rect) || Height(view.rect) != Height(shown.rect);
    // In full screen the SDL window must keep covering the display, so the program's moves are not
    // passed on to it; they change only where Present puts the picture.
    if (!shown.fullScreen &&
        (resized || view.rect.left != shown.rect.left || view.rect.top != shown.rect.top))
    {
        if (resized)
        {
            TellTooBig(view.window, shown, view.rect);
            SDL_SetWindowSize(shown.sdl, Width(view.rect), Height(view.rect));
        }
        SDL_SetWindowPosition(shown.sdl, static_cast<int>(view.rect.left), static_cast<int>(view.rect.top));
        shown.exposed = true;
    }
    // Stored in full screen as well: Present reads it for the window's place on the screen, and
    // ApplyModeRequest goes back to it afterwards.
    shown.rect = view.rect;
    // Set by the display's "shown" event in an earlier pump. Only after this placing are moves
    // reported by the display taken as the user's.
    if (shown.placeWhenShown && !shown.fullScreen)
    {
        SDL_SetWindowPosition(shown.sdl, static_cast<int>(view.rect.left), static_cast<int>(view.rect.top));
        shown.placed = true;
    }
    shown.placeWhenShown = false;
    // After full screen the window is put back each time it is found elsewhere, until the settling
    // time is over. Meanwhile placed is false, so OnWindowEvent does not take the display's own
    // moves for the program's.
    if (!shown.placed && !shown.fullScreen && shown.settleUntil)
    {
        int x = 0, y = 0;
        SDL_GetWindowPosition(shown.sdl, &x, &y);
        if (x != view.rect.left || y != view.rect.top)
            SDL_SetWindowPosition(shown.sdl, static_cast<int>(view.rect.left),
                                  static_cast<int>(view.rect.top));
        if (SDL_TICKS_PASSED(SDL_GetTicks(), shown.settleUntil))
        {
            shown.placed = true;
            shown.settleUntil = 0;
        }
    }
    if (!shown.shapeApplied || regionChanged || (resized && !shown.fullScreen))
    {
        ApplyShape(view.window, shown);
        shown.exposed = true;
    }
    if (shown.hidden)
    {
        SDL_ShowWindow(shown.sdl);
        // A shaped window stands where SDL made it until the display has mapped it.
        SDL_PumpEvents();
        SDL_SetWindowPosition(shown.sdl, static_cast<int>(view.rect.left), static_cast<int>(view.rect.top));

        // The picture is still to come: exposed makes the code below send it in this same pass.
        shown.hidden = false;
        shown.exposed = true;
        if (view.minimized)
            SDL_MinimizeWindow(shown.sdl);
        shown.minimized = view.minimized;
    }
    else if (view.minimized != shown.minimized)
    {
        // Recorded before SDL is asked, so the request is not repeated at the next pass while the
        // display's answer is still on its way.
        shown.minimized = view.minimized;
        if (view.minimized)
            SDL_MinimizeWindow(shown.sdl);
        else
            SDL_RestoreWindow(shown.sdl);
    }
    // Read before the pixels are copied. A drawing made in between then leaves a newer count
    // behind and is shown next time; read afterwards, it could be missed.
    unsigned long long draws = platform::WindowDrawCount(view.window);
    // An exposed window is shown at once, while one that has merely drawn waits until presentNext.
    if (shown.exposed || (draws != shown.draws && SDL_TICKS_PASSED(SDL_GetTicks(), shown.presentNext)))
    {
        shown.draws = draws;
        Present(view.window, shown);
    }
}

// Compares the program's windows with those on the display: entries of windows that are gone are
// dropped first, then each remaining window is hidden or updated.
void Reconcile()
{
    std::vector<platform::TopLevelWindow> windows = platform::TopLevelWindows();
    for (auto it = D().shown.begin(); it != D().shown.end();)
    {
        bool present = std::any_of(windows.begin(), windows.end(),
                                   [&](const platform::TopLevelWindow& w) { return w.window == it->first; });
        if (present)
            ++it;
        else
        {
            Destroy(it->second);
            it = D().shown.erase(it);
        }
    }
    for (const platform::TopLevelWindow& view : windows)
    {
        // A minimized window counts even when it is not visible, so it keeps its SDL window. One
        // without width or height is treated as hidden.
        bool wanted = (view.visible || view.minimized) && Width(view.rect) > 0 && Height(view.rect) > 0;
        auto it = D().shown.find(view.window);
        if (!wanted)
        {
            // Only hidden, not destroyed: when it is wanted again Update finds hidden set and
            // shows the same SDL window.
            if (it != D().shown.end() && it->second.sdl && !it->second.hidden)
            {
                SDL_HideWindow(it->second.sdl);
                it->second.hidden = true;
            }
            continue;
        }
        Shown& shown = D().shown[view.window];
        if (!shown.failed)
            Update(view, shown);
    }
}

// Carries out the latest mode request on the display thread. The request is copied so that
// requestLock is not held during SDL calls. It stays pending while no window is on the display, as
// PumpDisplay calls this before Reconcile has made the first one.
void ApplyModeRequest()
{
    ModeRequest request;
    {
        std::lock_guard<std::mutex> guard(D().requestLock);
        request = D().request;
    }
    if (!request.pending)
        return;
    HWND target = GetActiveWindow();
    auto it = D().shown.find(target);
    // The active window may have no SDL window; then the first one that is on the display is used.
    if (it == D().shown.end() || !it->second.sdl)
        it = std::find_if(D().shown.begin(), D().shown.end(),
                          [](const auto& entry) { return entry.second.sdl && !entry.second.hidden; });
    if (it == D().shown.end())
        return; // again once a window shows
    {
        std::lock_guard<std::mutex> guard(D().requestLock);
        D().request.pending = false;
    }
    Shown& shown = it->second;
    if (request.fullScreen)
    {
        // The window covers the display, also where no window manager makes
        // it full screen; the shape goes first, SDL shapes no full-screen window.
        SDL_Rect bounds = {0, 0, static_cast<int>(D().width), static_cast<int>(D().height)};
        // SDL gives a negative index when it cannot tell the display; the first one is asked then.
        // If that fails too, the desktop size stored above remains.
        SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(shown.sdl), 0), &bounds);
        D().modeWidth = request.width;
        D().modeHeight = request.height;
        // Set before ApplyShape, which then fills the whole mask, and ApplyShape comes after the
        // resize because it measures the window.
        shown.fullScreen = true;
        SDL_SetWindowPosition(shown.sdl, bounds.x, bounds.y);
        SDL_SetWindowSize(shown.sdl, bounds.w, bounds.h);
        ApplyShape(it->first, shown);
        // A failure is only told: the borderless window already covers the display, and Present
        // goes on scaling the picture to it.
        if (SDL_SetWindowFullscreen(shown.sdl, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            Say("full screen at %lux%lu: the display keeps a window over it (%s)",
                static_cast<unsigned long>(request.width), static_cast<unsigned long>(request.height),
                SDL_GetError());
    }
    else if (shown.fullScreen)
    {
        // The way back: the flag is cleared before ApplyShape so that the window's own region
        // shapes it again and its stored place is used.
        SDL_SetWindowFullscreen(shown.sdl, 0);
        shown.fullScreen = false;
        SDL_SetWindowSize(shown.sdl, Width(shown.rect), Height(shown.rect));
        ApplyShape(it->first, shown);
        SDL_SetWindowPosition(shown.sdl, static_cast<int>(shown.rect.left), static_cast<int>(shown.rect.top));
        // The display may still put it back where it stood when it was made.
        shown.placed = false;
        // Until this time Update corrects the place at each pass, and only then do moves count
        // again.
        shown.settleUntil = SDL_GetTicks() + kSettleMs;
    }
    else
        return;
    shown.exposed = true;
}

// Finds the program's window for an SDL id, or null for one no longer known, as with events still
// queued for a destroyed window. The entry given back is valid only until it is erased, so it
// should not be used after a window procedure has run.
HWND WindowOfId(Uint32 id, Shown** shown)
{
    auto it = D().byId.find(id);
    if (it == D().byId.end())
        return nullptr;
    auto entry = D().shown.find(it->second);
    if (entry == D().shown.end())
        return nullptr;
    *shown = &entry->second;
    return it->second;
}

// Returns 0 for a window that is not among the top-level ones.
DWORD ThreadOf(HWND window)
{
    for (const platform::TopLevelWindow& view : platform::TopLevelWindows())
        if (view.window == window)
            return view.thread;
    return 0;
}

// Turns a point in the SDL window into one on the program's screen, undoing Present. With 640x480
// shown at 1440x1080 from x = 240, the point (960, 540) gives 720 * 640 / 1440 = 320 and 540 * 480
// / 1080 = 240. Multiplying first keeps the whole-number division from losing the fraction.
POINT ScreenPoint(const Shown& shown, int x, int y)
{
    return {shown.origin.x + (x - shown.dst.x) * shown.sourceWidth / std::max(shown.dst.w, 1),
            shown.origin.y + (y - shown.dst.y) * shown.sourceHeight / std::max(shown.dst.h, 1)};
}

// The buttons and keys as they stand when the event is handled, in the form mouse messages carry.
WPARAM MouseKeys()
{
    Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
    SDL_Keymod mods = SDL_GetModState();
    WPARAM keys = 0;
    if (buttons & SDL_BUTTON_LMASK)
        keys |= MK_LBUTTON;
    if (buttons & SDL_BUTTON_RMASK)
        keys |= MK_RBUTTON;
    if (buttons & SDL_BUTTON_MMASK)
        keys |= MK_MBUTTON;
    if (mods & KMOD_SHIFT)
        keys |= MK_SHIFT;
    if (mods & KMOD_CTRL)
        keys |= MK_CONTROL;
    return keys;
}

// The mouse at a screen point over a window: the window says what lies there
// and sets its cursor, then hears the client or non-client message.
void Mouse(HWND window, POINT screen, UINT clientMessage, UINT frameMessage)
{
    // Keeps the program's cursor position in step with the display; the wheel and the start of a
    // drag read it from there.
    SetCursorPos(static_cast<int>(screen.x), static_cast<int>(screen.y));
    LPARAM at = MAKELPARAM(screen.x, screen.y);
    LRESULT hit = HTCLIENT;
    if (OwnWindow(ThreadOf(window)))
    {
        // This runs the window's procedure inside the pump. A window of another thread is not
        // asked, and its mouse is taken to be in the client area.
        hit = SendMessageA(window, WM_NCHITTEST, 0, at);
        LRESULT set =
            SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
                         MAKELPARAM(hit, clientMessage == WM_MOUSEMOVE ? WM_MOUSEMOVE : clientMessage));
        // A procedure that handled the message and left no cursor draws its own, so UpdateCursor
        // hides the system's.
        D().cursorHiddenByWindow = set != 0 && GetCursor() == nullptr;
    }
    // Client messages carry client coordinates and the held keys; frame messages carry screen
    // coordinates and the hit code. A window that has the capture gets client messages wherever
    // the mouse is.
    if (hit == HTCLIENT || GetCapture() == window)
    {
        POINT client = screen;
        ScreenToClient(window, &client);
        PostMessageA(window, clientMessage, MouseKeys(), MAKELPARAM(client.x, client.y));
    }
    else if (frameMessage)
        PostMessageA(window, frameMessage, static_cast<WPARAM>(hit), at);
}

// Moves the dragged window by the cursor's whole way since the press, so nothing adds up from one
// motion to the next. With the corner at (100, 100), the press at (150, 110) and the cursor now at
// (180, 130), the corner goes to (130, 120). The drag ends when the left button is up or the
// window is gone.
void FollowMove(POINT screen)
{
    Move& move = D().move;
    if (!move.window)
        return;
    if (!(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) || !IsWindow(move.window))
    {
        move.window = nullptr;
        return;
    }
    SetWindowPos(move.window, nullptr, static_cast<int>(move.start.x + screen.x - move.grab.x),
                 static_cast<int>(move.start.y + screen.y - move.grab.y), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void OnWindowEvent(const SDL_WindowEvent& event)
{
    Shown* shown = nullptr;
    HWND window = WindowOfId(event.windowID, &shown);
    if (!window)
        return;
    bool own = OwnWindow(ThreadOf(window));
    switch (event.event)
    {
    case SDL_WINDOWEVENT_CLOSE:
        PostMessageA(window, WM_CLOSE, 0, 0);
        break;
    case SDL_WINDOWEVENT_MOVED:
        // Reports that only repeat the known place are dropped. The new place is stored before
        // SetWindowPos, so Update finds no difference and does not move the SDL window again.
        if (shown->placed && !shown->fullScreen &&
            (event.data1 != shown->rect.left || event.data2 != shown->rect.top))
        {
            LONG width = Width(shown->rect), height = Height(shown->rect);
            shown->rect = {event.data1, event.data2, event.data1 + width, event.data2 + height};
            if (own)
                SetWindowPos(window, nullptr, event.data1, event.data2, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        break;
    case SDL_WINDOWEVENT_SHOWN:
        // Acted on by Update at the next pump.
        shown->placeWhenShown = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        shown->exposed = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        SetActiveWindow(window);
        PostMessageA(window, WM_ACTIVATEAPP, TRUE, 0);
        PostMessageA(window, WM_ACTIVATE, WA_ACTIVE, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        PostMessageA(window, WM_ACTIVATE, WA_INACTIVE, 0);
        PostMessageA(window, WM_ACTIVATEAPP, FALSE, 0);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        shown->minimized = true;
        // The check keeps a minimizing that the program itself began from being sent back to it.
        if (own && !IsIconic(window))
            ShowWindow(window, SW_MINIMIZE);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        shown->minimized = false;
        if (own && IsIconic(window))
            ShowWindow(window, SW_RESTORE);
        break;
    default:
        break;
    }
}

// Turns a key event into a posted key message. A key without a virtual key code is dropped, and an
// event of no known window goes to the active one.
void OnKey(const SDL_KeyboardEvent& event)
{
    Shown* shown = nullptr;
    HWND window = WindowOfId(event.windowID, &shown);
    if (!window)
        window = GetActiveWindow();
    UINT key = platform::VirtualKeyOf(event.keysym.sym);
    if (!window || !key)
        return;
    bool down = event.type == SDL_KEYDOWN;
    bool alt = (SDL_GetModState() & KMOD_ALT) != 0;
    // Alt itself is named because its release may come when the modifier state no longer holds it,
    // and F10 is a system key without Alt.
    bool system = alt || key == VK_F10 || key == VK_MENU;
    UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    // Repeat count, scan code, context (Alt), previous state, transition.
    DWORD bits = 1u | ((static_cast<DWORD>(event.keysym.scancode) & 0xFFu) << 16);
    if (alt)
        bits |= 1u << 29;
    // Bit 30 says the key was down before and bit 31 that it is being released. With scan code 4
    // the first press gives 0x00040001, a repeat 0x40040001 and the release 0xC0040001.
    if (!down)
        bits |= 3u << 30;
    else if (event.repeat)
        bits |= 1u << 30;
    PostMessageA(window, message, key, static_cast<LPARAM>(bits));
}

void OnEvent(const SDL_Event& event)
{
    Shown* shown = nullptr;
    switch (event.type)
    {
    case SDL_WINDOWEVENT:
        OnWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        OnKey(event.key);
        break;
    case SDL_MOUSEMOTION:
        if (HWND window = WindowOfId(event.motion.windowID, &shown))
        {
            POINT screen = ScreenPoint(*shown, event.motion.x, event.motion.y);
            // The drag is followed before the motion message goes out.
            if (D().move.window)
                FollowMove(screen);
            Mouse(window, screen, WM_MOUSEMOVE, WM_NCMOUSEMOVE);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (HWND window = WindowOfId(event.button.windowID, &shown))
        {
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            UINT client = 0, frame = 0;
            if (event.button.button == SDL_BUTTON_LEFT)
                client = down ? WM_LBUTTONDOWN : WM_LBUTTONUP,
                frame = down ? WM_NCLBUTTONDOWN : WM_NCLBUTTONUP;
            else if (event.button.button == SDL_BUTTON_RIGHT)
                client = down ? WM_RBUTTONDOWN : WM_RBUTTONUP,
                frame = down ? WM_NCRBUTTONDOWN : WM_NCRBUTTONUP;
            else if (event.button.button == SDL_BUTTON_MIDDLE)
                client = down ? WM_MBUTTONDOWN : WM_MBUTTONUP,
                frame = down ? WM_NCMBUTTONDOWN : WM_NCMBUTTONUP;
            // Other buttons leave client at 0 and are not reported.
            if (client)
                Mouse(window, ScreenPoint(*shown, event.button.x, event.button.y), client, frame);
            if (!down && event.button.button == SDL_BUTTON_LEFT)
                D().move.window = nullptr;
        }
        break;
    case SDL_MOUSEWHEEL:
        if (HWND window = WindowOfId(event.wheel.windowID, &shown))
        {
            // A flipped wheel reports its steps the other way round, so the sign is turned back.
            int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            POINT cursor;
            GetCursorPos(&cursor);
            // The steps go in the high half, 120 for each: one step up gives 120, two down give
            // -240. Unlike other client mouse messages, this one carries the screen position.
            PostMessageA(window, WM_MOUSEWHEEL, MAKEWPARAM(MouseKeys(), steps * WHEEL_DELTA),
                         MAKELPARAM(cursor.x, cursor.y));
        }
        break;
    default:
        break;
    }
}

// The software cursor of a window hides the system one over it.
void UpdateCursor()
{
    // Either reason is enough to hide the cursor: the program's show count below zero, or the
    // window's answer seen in Mouse. SDL is called only when the result changes.
    bool hidden = PlatformCursorShowCount() < 0 || D().cursorHiddenByWindow;
    if (hidden == D().cursorHidden)
        return;
    D().cursorHidden = hidden;
    SDL_ShowCursor(hidden ? SDL_DISABLE : SDL_ENABLE);
}
} // namespace

// The first call from any thread opens the display and makes that thread its owner; others wait
// until that is done. False means the windows live in memory.
bool platform::DisplayOpen()
{
    std::call_once(D().opening, OpenOnce);
    return D().open && !D().lost;
}

// Opens the display if need be. On false the outputs are left as they were.
bool platform::DisplayDesktopSize(DWORD* width, DWORD* height)
{
    if (!DisplayOpen())
        return false;
    *width = D().width;
    *height = D().height;
    return true;
}

// Tells whether the calling thread is the one that has to pump. Asking can itself open the
// display, and then the asker is that thread.
bool platform::PumpsDisplay()
{
    return DisplayOpen() && OnDisplayThread();
}

// One round of the display's work: a waiting mode request, the windows' state, the queued events,
// then the cursor. It does nothing on other threads.
void platform::PumpDisplay()
{
    // The window procedures run from here may look for messages and so come back to this method;
    // the inner call returns at once.
    static thread_local bool pumping = false;
    if (pumping || !PumpsDisplay())
        return;
    pumping = true;
    try
    {
        if (!CheckLost())
        {
            ApplyModeRequest();
            Reconcile();
            SDL_Event event;
            // Checked before each event, as an event may itself uncover the loss.
            while (!D().lost && SDL_PollEvent(&event))
                OnEvent(event);
            UpdateCursor();
        }
    }
    catch (const DisplayLost&)
    {
    }
    // Has to be done here: after a loss PumpsDisplay is false, so a later call would return before
    // it could tell the loss and empty the maps.
    CheckLost();
    pumping = false;
}

// Removes a window from the display at once instead of at the next pump. Called on another thread
// it does nothing, and Reconcile drops the entry later.
void platform::DisplayForgetWindow(HWND window)
{
    if (!OnDisplayThread())
        return;
    auto it = D().shown.find(window);
    if (it == D().shown.end())
        return;
    try
    {
        Destroy(it->second);
    }
    catch (const DisplayLost&)
    {
        // This empties the map, so the iterator is no longer valid and the erase below must not be
        // reached.
        CheckLost();
        return;
    }
    D().shown.erase(it);
    if (D().move.window == window)
        D().move.window = nullptr;
}

// Only leaves the request for the display thread, so any thread may call it. It does not open the
// display: without an open one the request is dropped.
void platform::DisplayModeChanged(bool fullScreen, DWORD width, DWORD height)
{
    if (!D().open || D().lost)
        return;
    std::lock_guard<std::mutex> guard(D().requestLock);
    D().request = {true, fullScreen, width, height};
}

// Notes where the cursor and the window's corner are at the press; the moving itself is done by
// FollowMove as motion events arrive.
void platform::DisplayBeginMove(HWND window)
{
    if (!OnDisplayThread())
        return;
    RECT rect;
    POINT cursor;
    if (!GetWindowRect(window, &rect) || !GetCursorPos(&cursor))
        return;
    D().move = {window, cursor, {rect.left, rect.top}};
}
