// Windows with their classes and procedures, and one message queue per
// thread. They live in memory; where a display is used (DisplayBackEnd.h) the
// thread that shows them pumps it while it peeks or waits for messages, and
// input reaches windows as posted messages.
#include "platform/DisplayBackEnd.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace {
// A registered window class. `info` is a shallow copy of what the caller passed, and `name` owns
// the text that `info.lpszClassName` points to, so an entry has to stay in place in the map for
// that pointer to hold.
struct WindowClass
{
    WNDCLASSEXA info;
    std::string name;
};

// Everything known about one window, found by its handle in WindowState::windows. The fields are
// read and written under WindowState::lock. Code that has sent the window a message must look it
// up again, because the handler may have destroyed it.
struct Window
{
    std::string className;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect = {0, 0, 0, 0};
    RECT client = {0, 0, 0, 0}; // in window coordinates: frameless until WM_NCCALCSIZE says otherwise
    RECT normal = {0, 0, 0, 0}; // the rectangle before maximising
    // Kept apart from the WS_VISIBLE bit in `style`: ShowWindow changes this flag and leaves the
    // style as it was.
    bool visible = false;
    bool minimized = false;
    bool maximized = false;
    unsigned z = 0; // higher is nearer the top
    bool needsPaint = true;
    HMENU menu = nullptr;
    // The creating thread. PostMessageA puts the window's messages in this thread's queue,
    // whichever thread posts them.
    DWORD thread = 0;
    HWND parent = nullptr;
    std::string text;
};

// The waiting messages of one thread. The quit request is a flag rather than an entry in
// `messages`, which is how it can stay behind everything posted, even what is posted after it.
struct Queue
{
    std::deque<MSG> messages;
    bool quit = false;
    int quitCode = 0;
    // Waited on with WindowState::lock, the same mutex that guards the queue, so a post cannot
    // slip in between GetMessageA's check and its wait.
    std::condition_variable wake;
};

// The state shared by every function here. One plain mutex guards it all and cannot be taken twice
// by the same thread. It must therefore be released before a window procedure runs or another
// locking function here is called.
struct WindowState
{
    std::mutex lock;
    std::map<std::string, WindowClass> classes; // key: lower-case name
    std::map<HWND, Window> windows;
    // Entries are created on first use and not removed. GetMessageA relies on this when it keeps a
    // reference to its queue across an unlock, since a map's other insertions do not move existing
    // entries.
    std::map<DWORD, Queue> queues;
    // Grows by 4 for each window and is never taken back, so a handle is not reused and the map's
    // order is also the order of creation.
    uintptr_t nextHandle = 0x10000;
    HWND active = nullptr;
    POINT cursor = {0, 0}; // the mouse, in screen coordinates
    unsigned nextZ = 1;
};

// Allocated once and never freed, so the windows can still be read by exit handlers that run after
// static objects have been destroyed.
WindowState& State()
{
    static WindowState* state = new WindowState;
    return *state;
}

std::string Lower(const char* text)
{
    std::string result = text ? text : "";
    // tolower needs a value in the unsigned char range; a negative char passed directly would be
    // undefined behaviour.
    for (char& c : result)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return result;
}

// Copies the procedure out under the lock and releases it on return, which lets SendMessageA call
// the procedure unlocked. Null means there is no such window.
WNDPROC ProcOf(HWND window)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    return it == State().windows.end() ? nullptr : it->second.proc;
}

// Applies the window filter first, then the message range. A null window accepts everything, -1
// accepts only messages posted without a window, and any other handle accepts only its own
// messages. A range of 0 to 0 means no range; otherwise both ends are included.
bool Matches(const MSG& msg, HWND window, UINT filterMin, UINT filterMax)
{
    if (window && window != reinterpret_cast<HWND>(-1) && msg.hwnd != window)
        return false;
    if (window == reinterpret_cast<HWND>(-1) && msg.hwnd)
        return false;
    if (filterMin == 0 && filterMax == 0)
        return true;
    return msg.message >= filterMin && msg.message <= filterMax;
}

// Takes the first matching message of the current thread's queue, or the
// pending quit once nothing else waits. Called with the lock held.
bool TakeMessage(Queue& queue, LPMSG msg, HWND window, UINT filterMin, UINT filterMax, bool remove)
{
    // The search runs from the oldest message, so messages that pass the same filter come out in
    // posting order and the skipped ones keep their places.
    for (auto it = queue.messages.begin(); it != queue.messages.end(); ++it)
    {
        if (!Matches(*it, window, filterMin, filterMax))
            continue;
        *msg = *it;
        if (remove)
            queue.messages.erase(it);
        return true;
    }
    // Neither the window nor the range is tested for the quit, so a filtered wait ends as well. A
    // peek without removal leaves the flag set, and the quit is then delivered again by the next
    // call.
    if (queue.quit)
    {
        *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(queue.quitCode), 0, GetTickCount(), {0, 0}};
        if (remove)
            queue.quit = false;
        return true;
    }
    return false;
}

// Sends WM_SIZE with the client size as it is now, width in the low word and height in the high
// word. Both calls inside take the lock, so the caller must not hold it.
void SendClientSize(HWND window, WPARAM type)
{
    RECT client;
    GetClientRect(window, &client);
    SendMessageA(window, WM_SIZE, type, MAKELPARAM(client.right, client.bottom));
}

// Moves and sizes a window; asks for its client area when the size or the
// frame changes, then tells it of the move and (when sendSize) the new size.
bool Place(HWND window, int x, int y, int width, int height, UINT flags, bool sendSize)
{
    RECT before, after, client;
    bool maximized;
    {
        // The lock covers only the update of the rectangle. It has to be gone before the messages
        // below, because the procedure lookup and most calls a handler makes take it again.
        std::lock_guard<std::mutex> guard(State().lock);
        auto it = State().windows.find(window);
        if (it == State().windows.end())
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return false;
        }
        Window& w = it->second;
        before = w.rect;
        client = w.client;
        maximized = w.maximized;
        // SWP_NOSIZE keeps the old size and SWP_NOMOVE the old corner, whatever the arguments say.
        // Negative sizes become 0, so right and bottom never lie before left and top.
        LONG newWidth = (flags & SWP_NOSIZE) ? before.right - before.left : std::max(width, 0);
        LONG newHeight = (flags & SWP_NOSIZE) ? before.bottom - before.top : std::max(height, 0);
        LONG left = (flags & SWP_NOMOVE) ? before.left : x;
        LONG top = (flags & SWP_NOMOVE) ? before.top : y;
        after = {left, top, left + newWidth, top + newHeight};
        w.rect = after;
        // Taking the next number puts the window above all others, since each number is handed out
        // once and higher is nearer the top.
        if (!(flags & SWP_NOZORDER))
            w.z = State().nextZ++;
    }
    bool resized = after.right - after.left != before.right - before.left ||
                   after.bottom - after.top != before.bottom - before.top;
    bool moved = after.left != before.left || after.top != before.top;
    if (resized || (flags & SWP_FRAMECHANGED))
    {
        WINDOWPOS position = {window,
                              nullptr,
                              static_cast<int>(after.left),
                              static_cast<int>(after.top),
                              static_cast<int>(after.right - after.left),
                              static_cast<int>(after.bottom - after.top),
                              flags};
        NCCALCSIZE_PARAMS params = {};
        // On the way in the three rectangles are the new window, the old window and the old client
        // area, all in screen coordinates. The handler overwrites the first with the new client
        // area. One that leaves it alone, as DefWindowProcA does, gets a client area that fills
        // the window.
        params.rgrc[0] = after;
        params.rgrc[1] = before;
        params.rgrc[2] = {before.left + client.left, before.top + client.top, before.left + client.right,
                          before.top + client.bottom};
        params.lppos = &position;
        SendMessageA(window, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
        RECT inside = params.rgrc[0];
        // What the window answered, in its own coordinates and inside it.
        RECT local = {inside.left - after.left, inside.top - after.top, inside.right - after.left,
                      inside.bottom - after.top};
        // Left and top are limited first because right and bottom are then held at or beyond them,
        // so the client size cannot be negative. For a window at {100, 50, 740, 530} whose handler
        // answers {104, 80, 736, 526}, the stored client area is {4, 30, 636, 476}, which is 632
        // by 446.
        local.left = std::clamp<LONG>(local.left, 0, after.right - after.left);
        local.top = std::clamp<LONG>(local.top, 0, after.bottom - after.top);
        local.right = std::clamp<LONG>(local.right, local.left, after.right - after.left);
        local.bottom = std::clamp<LONG>(local.bottom, local.top, after.bottom - after.top);
        std::lock_guard<std::mutex> guard(State().lock);
        auto it = State().windows.find(window);
        // The WM_NCCALCSIZE handler may have destroyed the window. The placing itself was done, so
        // this still counts as success, and there is nobody left to tell.
        if (it == State().windows.end())
            return true;
        // A frame change can alter the client area while the outer rectangle stays the same.
        // Comparing the client size and corner too makes WM_SIZE and WM_MOVE go out in that case.
        resized = resized || local.right - local.left != client.right - client.left ||
                  local.bottom - local.top != client.bottom - client.top;
        moved = moved || local.left != client.left || local.top != client.top;
        it->second.client = local;
        client = local;
    }
    if (moved)
        SendMessageA(window, WM_MOVE, 0, MAKELPARAM(after.left + client.left, after.top + client.top));
    if (resized && sendSize)
        SendClientSize(window, maximized ? SIZE_MAXIMIZED : SIZE_RESTORED);
    return true;
}
} // namespace

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* windowClass)
{
    if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::lock_guard<std::mutex> guard(State().lock);
    std::string key = Lower(windowClass->lpszClassName);
    // Names are compared in lower case, so "Main" and "MAIN" are the same class and the second
    // registration is refused.
    if (State().classes.count(key))
    {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    WindowClass& entry = State().classes[key];
    entry.info = *windowClass;
    entry.name = windowClass->lpszClassName;
    // The caller's string may go away after the call, so the stored structure is pointed at the
    // entry's own copy of the name.
    entry.info.lpszClassName = entry.name.c_str();
    entry.info.lpszMenuName = nullptr;
    return static_cast<ATOM>(0xC000 + State().classes.size());
}

// Windows of the class are not touched. Each took its own copy of the procedure and the class name
// when it was created, so they go on working.
BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE)
{
    std::lock_guard<std::mutex> guard(State().lock);
    if (!State().classes.erase(Lower(className)))
    {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return FALSE;
    }
    return TRUE;
}

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                            int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    HWND handle;
    {
        std::lock_guard<std::mutex> guard(State().lock);
        auto cls = State().classes.find(Lower(className));
        if (cls == State().classes.end())
        {
            SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
            return nullptr;
        }
        // A default x makes y 0 as well, and a default width makes the height 0, whatever was
        // passed for the second value.
        if (x == CW_USEDEFAULT)
            x = y = 0;
        if (width == CW_USEDEFAULT)
            width = height = 0;
        handle = reinterpret_cast<HWND>(State().nextHandle);
        State().nextHandle += 4;
        // The window enters the map before any message is sent, because SendMessageA finds the
        // procedure there and handlers of WM_NCCREATE and WM_CREATE may already use the handle.
        Window& window = State().windows[handle];
        window.className = cls->second.name;
        window.proc = cls->second.info.lpfnWndProc;
        window.style = style;
        window.exStyle = exStyle;
        window.rect = {x, y, x + width, y + height};
        window.client = {0, 0, width, height};
        window.z = State().nextZ++;
        window.thread = GetCurrentThreadId();
        window.parent = parent;
        window.text = windowName ? windowName : "";
    }
    // The structure's order is height before width and y before x. It carries the class and window
    // name pointers as the caller gave them, and lives only until the two creation messages have
    // returned.
    CREATESTRUCTA create = {
        param,      instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
        windowName, className, exStyle};
    // Either message can refuse the window: WM_NCCREATE by returning 0, WM_CREATE by returning -1.
    // WM_CREATE is not sent after a refused WM_NCCREATE. A refused window still goes through
    // DestroyWindow, so its procedure sees WM_DESTROY and WM_NCDESTROY.
    if (!SendMessageA(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) ||
        SendMessageA(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1)
    {
        DestroyWindow(handle);
        return nullptr;
    }
    if (style & WS_VISIBLE)
        ShowWindow(handle, SW_SHOW);
    platform::ArmWindowPictures();
    return handle;
}

BOOL WINAPI DestroyWindow(HWND window)
{
    if (!IsWindow(window))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Both messages go out while the window is still in the map, as they could not reach its
    // procedure afterwards.
    SendMessageA(window, WM_DESTROY, 0, 0);
    SendMessageA(window, WM_NCDESTROY, 0, 0);
    // The picture must be taken before the entry is erased and without the lock: it asks
    // IsWindowVisible and GetWindowLongA, which both lock and both need the entry. It also comes
    // before the display and drawing state of the window is dropped.
    platform::KeepPictureOfClosingWindow(window);
    platform::DisplayForgetWindow(window);
    platform::ForgetWindowGdi(window);
    platform::ForgetWindowInput(window);
    std::lock_guard<std::mutex> guard(State().lock);
    State().windows.erase(window);
    if (State().active == window)
        State().active = nullptr;
    // Messages still waiting for the window are removed from every queue, so no loop is later
    // handed one for a handle that is gone.
    for (auto& entry : State().queues)
    {
        auto& messages = entry.second.messages;
        for (auto it = messages.begin(); it != messages.end();)
            it = it->hwnd == window ? messages.erase(it) : it + 1;
    }
    return TRUE;
}

BOOL WINAPI IsWindow(HWND window)
{
    std::lock_guard<std::mutex> guard(State().lock);
    return State().windows.count(window) ? TRUE : FALSE;
}

BOOL WINAPI IsWindowVisible(HWND window)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    return it != State().windows.end() && it->second.visible;
}

// Works in two steps: the flags change under the lock, then the messages go out without it, chosen
// by comparing the old state with the command. The return value is the earlier visibility, so
// FALSE can mean either a hidden window or an unknown one.
BOOL WINAPI ShowWindow(HWND window, int command)
{
    bool wasVisible;
    bool nowVisible = command != SW_HIDE && command != SW_MINIMIZE;
    bool minimize = command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE;
    bool maximize = command == SW_SHOWMAXIMIZED;
    bool restore = command == SW_SHOWNORMAL || command == SW_RESTORE;
    bool wasMinimized, wasMaximized;
    RECT normal;
    {
        std::lock_guard<std::mutex> guard(State().lock);
        auto it = State().windows.find(window);
        if (it == State().windows.end())
            return FALSE;
        Window& w = it->second;
        wasVisible = w.visible;
        wasMinimized = w.minimized;
        wasMaximized = w.maximized;
        normal = w.normal;
        w.visible = nowVisible;
        // Only the change from hidden to visible asks for a repaint and raises the window; showing
        // a visible window again does neither.
        if (nowVisible && !wasVisible)
        {
            w.needsPaint = true;
            w.z = State().nextZ++;
        }
        if (minimize)
            w.minimized = true;
        else if (restore || maximize)
            w.minimized = false;
        // The rectangle is saved only on entering the maximised state. Maximising again would
        // otherwise store the full-screen rectangle as the normal one. A restore from minimised
        // keeps `maximized`, so a window that was maximised and then minimised comes back
        // maximised, and a second restore returns it to `normal`.
        if (maximize && !wasMaximized)
        {
            w.normal = w.rect;
            w.maximized = true;
        }
        else if (restore && !wasMinimized)
            w.maximized = false;
        // The commands that activate a window make it the active one.
        if (command == SW_SHOWNORMAL || command == SW_SHOWMAXIMIZED || command == SW_SHOW ||
            command == SW_RESTORE)
            State().active = window;
        else if ((command == SW_HIDE || command == SW_MINIMIZE) && State().active == window)
            State().active = nullptr;
    }
    if (wasVisible != nowVisible)
        SendMessageA(window, WM_SHOWWINDOW, nowVisible, 0);
    if (minimize && !wasMinimized)
        SendMessageA(window, WM_SIZE, SIZE_MINIMIZED, 0);
    else if (maximize && !wasMaximized)
    {
        // The size the window allows itself, at the place it asks for.
        MINMAXINFO limits = {};
        // The offer starts as the whole screen at (0, 0), the position coming from the zeroed
        // structure. The handler may change both before the window is placed.
        limits.ptMaxSize = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        limits.ptMaxTrackSize = limits.ptMaxSize;
        SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        // Place is told not to send WM_SIZE because the next line always does. The window thus
        // hears of the state change exactly once, even if its size stays the same.
        Place(window, limits.ptMaxPosition.x, limits.ptMaxPosition.y, limits.ptMaxSize.x, limits.ptMaxSize.y,
              SWP_NOZORDER | SWP_NOACTIVATE, false);
        SendClientSize(window, SIZE_MAXIMIZED);
    }
    else if (restore && wasMaximized && !wasMinimized)
    {
        Place(window, normal.left, normal.top, normal.right - normal.left, normal.bottom - normal.top,
              SWP_NOZORDER | SWP_NOACTIVATE, false);
        SendClientSize(window, SIZE_RESTORED);
    }
    else if (restore && wasMinimized)
        SendClientSize(window, wasMaximized ? SIZE_MAXIMIZED : SIZE_RESTORED);
    return wasVisible;
}

// Sends WM_PAINT directly, past the queue, and only if the window is visible and marked. The mark
// is cleared first, so one set again while the handler runs is kept. Clearing it on a hidden
// window loses nothing, as ShowWindow sets it when the window appears.
BOOL WINAPI UpdateWindow(HWND window)
{
    bool paint;
    {
        std::lock_guard<std::mutex> guard(State().lock);
        auto it = State().windows.find(window);
        if (it == State().windows.end())
            return FALSE;
        paint = it->second.visible && it->second.needsPaint;
        it->second.needsPaint = false;
    }
    if (paint)
        SendMessageA(window, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL WINAPI GetWindowRect(HWND window, LPRECT rect)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    if (it == State().windows.end() || !rect)
        return FALSE;
    *rect = it->second.rect;
    return TRUE;
}

// The result starts at (0, 0), so right and bottom are the client width and height; ClientToScreen
// gives the position.
BOOL WINAPI GetClientRect(HWND window, LPRECT rect)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    if (it == State().windows.end() || !rect)
        return FALSE;
    const RECT& c = it->second.client;
    *rect = {0, 0, c.right - c.left, c.bottom - c.top};
    return TRUE;
}

LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_NCCREATE:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_NCHITTEST: {
        // Windows have no frame of their own: the client area or nothing.
        POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        RECT rect, client;
        if (!platform::WindowGeometry(window, &rect, &client) || !PtInRect(&rect, point))
            return HTNOWHERE;
        // The client rectangle is kept in window coordinates, so the screen point is shifted
        // first. With the window at (100, 50) and the client corner at (4, 30), screen point (102,
        // 60) becomes (2, 10) and misses the client area.
        POINT inWindow = {point.x - rect.left, point.y - rect.top};
        return PtInRect(&client, inWindow) ? HTCLIENT : HTNOWHERE;
    }
    case WM_SYSKEYDOWN:
        // Alt+F4 asks to close, Alt+Space for the (absent) window menu.
        if (wParam == VK_F4)
            SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        else if (wParam == VK_SPACE)
            SendMessageA(window, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        return 0;
    case WM_NCLBUTTONDOWN:
        // A press on the caption moves the window with the mouse.
        if (wParam == HTCAPTION)
            platform::DisplayBeginMove(window);
        return 0;
    // Closing passes from WM_SYSCOMMAND to WM_CLOSE to DestroyWindow. The first two are sent
    // through the window's own procedure, so a window can stop the close by handling either one
    // itself.
    case WM_SYSCOMMAND:
        // The low four bits are not part of the command and may carry extra information: 0xF063 is
        // still SC_CLOSE, 0xF060.
        switch (wParam & 0xFFF0)
        {
        case SC_CLOSE:
            SendMessageA(window, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            ShowWindow(window, SW_MINIMIZE);
            break;
        case SC_MAXIMIZE:
            ShowWindow(window, SW_SHOWMAXIMIZED);
            break;
        case SC_RESTORE:
            ShowWindow(window, SW_RESTORE);
            break;
        default:
            break;
        }
        return 0;
    default:
        return 0;
    }
}

// Runs the procedure at once on the calling thread, without any queue. A result of 0 may come from
// the procedure or mean that the window does not exist; only the latter sets the last error here.
LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC proc = ProcOf(window);
    if (!proc)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return proc(window, message, wParam, lParam);
}

BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::lock_guard<std::mutex> guard(State().lock);
    // A message without a window goes to the caller's own queue; with a window, its creating
    // thread replaces this.
    DWORD thread = GetCurrentThreadId();
    if (window)
    {
        auto it = State().windows.find(window);
        if (it == State().windows.end())
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        thread = it->second.thread;
    }
    Queue& queue = State().queues[thread];
    queue.messages.push_back(MSG{window, message, wParam, lParam, GetTickCount(), {0, 0}});
    queue.wake.notify_all();
    return TRUE;
}

// Only marks the calling thread's queue, so messages already waiting or posted later are still
// delivered first. A second call before the quit is taken replaces the exit code.
void WINAPI PostQuitMessage(int exitCode)
{
    std::lock_guard<std::mutex> guard(State().lock);
    Queue& queue = State().queues[GetCurrentThreadId()];
    queue.quit = true;
    queue.quitCode = exitCode;
    queue.wake.notify_all();
}

BOOL WINAPI PeekMessageA(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, UINT removeMessage)
{
    if (!msg)
        return FALSE;
    // Pumped before the lock is taken, since the input it brings in is posted and posting needs
    // the lock.
    platform::PumpDisplay();
    std::lock_guard<std::mutex> guard(State().lock);
    Queue& queue = State().queues[GetCurrentThreadId()];
    bool remove = (removeMessage & PM_REMOVE) != 0;
    if (!TakeMessage(queue, msg, window, filterMin, filterMax, remove))
        return FALSE;
    // Noted only on removal, so a message that is peeked at and then taken counts once. The lock
    // is still held here, so NoteKeyMessage must not call back into the locking functions of this
    // module.
    if (remove)
        platform::NoteKeyMessage(*msg);
    return TRUE;
}

BOOL WINAPI GetMessageA(LPMSG msg, HWND window, UINT filterMin, UINT filterMax)
{
    if (!msg)
        return -1;
    platform::PumpDisplay();
    std::unique_lock<std::mutex> guard(State().lock);
    Queue& queue = State().queues[GetCurrentThreadId()];
    // The queue is checked again after every wake-up, because waits can end for no reason and a
    // new message may not pass the filter.
    while (!TakeMessage(queue, msg, window, filterMin, filterMax, true))
    {
        if (!platform::PumpsDisplay())
        {
            // With no display to pump, new messages come only from posts and PostQuitMessage,
            // which both notify, so the wait needs no time limit.
            queue.wake.wait(guard);
            continue;
        }
        // The display's input arrives only while this thread pumps it.
        queue.wake.wait_for(guard, std::chrono::milliseconds(10));
        // The pump has to run unlocked for its input to be posted. The lock is taken back before
        // the loop looks at the queue again.
        guard.unlock();
        platform::PumpDisplay();
        guard.lock();
    }
    platform::NoteKeyMessage(*msg);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

// Posts WM_CHAR for digits, letters and space, whose key codes equal their ASCII values. Letters
// come out in lower case: 'A', 0x41, becomes 0x61. WM_SYSKEYDOWN and other keys give TRUE without
// a character. The character goes to the back of the queue, behind messages already waiting.
BOOL WINAPI TranslateMessage(const MSG* msg)
{
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    WPARAM key = msg->wParam;
    bool printable = (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || key == ' ';
    if (printable && msg->message == WM_KEYDOWN)
        PostMessageA(msg->hwnd, WM_CHAR, (key >= 'A' && key <= 'Z') ? key + ('a' - 'A') : key, msg->lParam);
    return TRUE;
}

LRESULT WINAPI DispatchMessageA(const MSG* msg)
{
    // Messages posted without a window have no procedure to go to, so the message loop must handle
    // them itself.
    if (!msg || !msg->hwnd)
        return 0;
    return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL WINAPI GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    if (it == State().windows.end() || !placement)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const Window& w = it->second;
    placement->flags = 0;
    // Minimised is tested first because SW_SHOWMINIMIZED leaves a window both minimised and
    // visible.
    placement->showCmd = w.minimized ? SW_SHOWMINIMIZED : (w.visible ? SW_SHOWNORMAL : SW_HIDE);
    placement->ptMinPosition = {-1, -1};
    placement->ptMaxPosition = {-1, -1};
    placement->rcNormalPosition = w.rect;
    return TRUE;
}

HWND WINAPI GetActiveWindow()
{
    std::lock_guard<std::mutex> guard(State().lock);
    return State().active;
}

// Only records the window; no message is sent. A null result means either failure or that no
// window was active before, and the last error is set only for failure.
HWND WINAPI SetActiveWindow(HWND window)
{
    std::lock_guard<std::mutex> guard(State().lock);
    if (!State().windows.count(window))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    HWND previous = State().active;
    State().active = window;
    return previous;
}

HMENU WINAPI GetMenu(HWND window)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    return it == State().windows.end() ? nullptr : it->second.menu;
}

BOOL WINAPI SetMenu(HWND window, HMENU menu)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    if (it == State().windows.end())
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    it->second.menu = menu;
    return TRUE;
}

BOOL WINAPI GetCursorPos(POINT* point)
{
    if (!point)
        return FALSE;
    std::lock_guard<std::mutex> guard(State().lock);
    *point = State().cursor;
    return TRUE;
}

// No mouse is attached: the position is what the last SetCursorPos said.
BOOL WINAPI SetCursorPos(int x, int y)
{
    std::lock_guard<std::mutex> guard(State().lock);
    State().cursor = {x, y};
    return TRUE;
}

// Takes off the window's screen position and then the client corner inside it. With the window at
// (100, 50) and the client corner at (4, 30), screen point (110, 95) becomes (6, 15).
// ClientToScreen adds the same two offsets back.
BOOL WINAPI ScreenToClient(HWND window, POINT* point)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    if (it == State().windows.end() || !point)
        return FALSE;
    point->x -= it->second.rect.left + it->second.client.left;
    point->y -= it->second.rect.top + it->second.client.top;
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND window, POINT* point)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    if (it == State().windows.end() || !point)
        return FALSE;
    point->x += it->second.rect.left + it->second.client.left;
    point->y += it->second.rect.top + it->second.client.top;
    return TRUE;
}

// The rectangle changes (and visibility, when asked); WM_NCCALCSIZE asks the
// window for its client area when the size or the frame changes, then
// WM_MOVE and WM_SIZE tell it what changed.
BOOL WINAPI SetWindowPos(HWND window, HWND, int x, int y, int width, int height, UINT flags)
{
    // Visibility changes after the placing, so a window that is shown and sized in one call hears
    // of its new size before WM_SHOWWINDOW.
    if (!Place(window, x, y, width, height, flags, true))
        return FALSE;
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(window, SW_SHOW);
    else if (flags & SWP_HIDEWINDOW)
        ShowWindow(window, SW_HIDE);
    return TRUE;
}

BOOL WINAPI MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint)
{
    if (!Place(window, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE, true))
        return FALSE;
    if (repaint)
    {
        std::lock_guard<std::mutex> guard(State().lock);
        // Looked up again because the messages sent by Place may have led to the window's
        // destruction; the move still counts as done.
        auto it = State().windows.find(window);
        if (it != State().windows.end())
            it->second.needsPaint = true;
    }
    return TRUE;
}

// Only the two style values are kept. A result of 0 can also be a real style, and the last error
// is left as it was on success.
LONG WINAPI GetWindowLongA(HWND window, int index)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    if (it == State().windows.end() || (index != GWL_STYLE && index != GWL_EXSTYLE))
    {
        SetLastError(it == State().windows.end() ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
        return 0;
    }
    return static_cast<LONG>(index == GWL_STYLE ? it->second.style : it->second.exStyle);
}

// A new frame takes effect with SetWindowPos (SWP_FRAMECHANGED), as on Windows.
LONG WINAPI SetWindowLongA(HWND window, int index, LONG value)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    if (it == State().windows.end() || (index != GWL_STYLE && index != GWL_EXSTYLE))
    {
        SetLastError(it == State().windows.end() ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
        return 0;
    }
    DWORD& field = index == GWL_STYLE ? it->second.style : it->second.exStyle;
    LONG previous = static_cast<LONG>(field);
    field = static_cast<DWORD>(value);
    return previous;
}

BOOL WINAPI IsIconic(HWND window)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    return it != State().windows.end() && it->second.minimized;
}

BOOL WINAPI IsZoomed(HWND window)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    return it != State().windows.end() && it->second.maximized;
}

// Gathers the candidates under the lock and tests their regions after releasing it, since
// GetWindowRect locks again. A window that disappears in between is passed over.
HWND WINAPI WindowFromPoint(POINT point)
{
    std::vector<std::pair<unsigned, HWND>> under;
    {
        std::lock_guard<std::mutex> guard(State().lock);
        for (const auto& entry : State().windows)
        {
            const Window& w = entry.second;
            if (w.visible && !w.minimized && PtInRect(&w.rect, point))
                under.push_back({w.z, entry.first});
        }
    }
    // Sorting through reverse iterators puts the highest z first: 3, 7, 5 is tried as 7, 5, 3, so
    // the topmost window whose region holds the point wins.
    std::sort(under.rbegin(), under.rend());
    for (const auto& candidate : under)
    {
        RECT rect;
        if (GetWindowRect(candidate.second, &rect) &&
            platform::WindowRegionContains(candidate.second, point.x - rect.left, point.y - rect.top))
            return candidate.second;
    }
    return nullptr;
}

// Left and top belong to the rectangle, right and bottom do not: {0, 0, 10, 10} holds (9, 9) but
// not (10, 10). An empty rectangle holds no point, and a null one gives FALSE.
BOOL WINAPI PtInRect(const RECT* rect, POINT point)
{
    return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
           point.y < rect->bottom;
}

// Returns handles in creation order. A window shown minimised is included, as only the visible
// flag and WS_CHILD are tested. The lock is gone when the caller uses the list, so a handle may no
// longer exist by then.
std::vector<HWND> platform::ShownTopLevelWindows()
{
    std::lock_guard<std::mutex> guard(State().lock);
    std::vector<HWND> shown;
    for (const auto& entry : State().windows)
        if (entry.second.visible && !(entry.second.style & WS_CHILD))
            shown.push_back(entry.first);
    return shown;
}

// Copies the details of each window without WS_CHILD, hidden and minimised ones included, so the
// caller can read them without the lock.
std::vector<platform::TopLevelWindow> platform::TopLevelWindows()
{
    std::lock_guard<std::mutex> guard(State().lock);
    std::vector<TopLevelWindow> windows;
    for (const auto& [handle, w] : State().windows)
        if (!(w.style & WS_CHILD))
            windows.push_back({handle, w.rect, w.visible, w.minimized, w.thread, w.text});
    return windows;
}

// Gives both rectangles under one lock, so they belong to the same moment. Either output may be
// null, and neither is written when the window is unknown.
bool platform::WindowGeometry(HWND window, RECT* windowRect, RECT* clientInWindow)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    if (it == State().windows.end())
        return false;
    if (windowRect)
        *windowRect = it->second.rect;
    if (clientInWindow)
        *clientInWindow = it->second.client;
    return true;
}

int WINAPI GetWindowTextA(HWND window, LPSTR buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    if (it == State().windows.end())
    {
        buffer[0] = '\0';
        return 0;
    }
    // One byte is reserved for the terminator, and the check above makes size at least 1, so the
    // subtraction cannot wrap. With size 5, "Window" is cut to "Wind" and the result is 4.
    size_t length = std::min(it->second.text.size(), static_cast<size_t>(size - 1));
    memcpy(buffer, it->second.text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}
