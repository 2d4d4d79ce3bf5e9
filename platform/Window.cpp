// In-memory windows with their classes and procedures, and one message queue
// per thread. Nothing is shown: input reaches windows as posted messages.
#include "platform/PlatformInternal.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace
{
struct WindowClass
{
    WNDCLASSEXA info;
    std::string name;
};

struct Window
{
    std::string className;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect = {0, 0, 0, 0};
    bool visible = false;
    bool minimized = false;
    bool needsPaint = true;
    HMENU menu = nullptr;
    DWORD thread = 0;
    HWND parent = nullptr;
    std::string text;
};

struct Queue
{
    std::deque<MSG> messages;
    bool quit = false;
    int quitCode = 0;
    std::condition_variable wake;
};

struct WindowState
{
    std::mutex lock;
    std::map<std::string, WindowClass> classes; // key: lower-case name
    std::map<HWND, Window> windows;
    std::map<DWORD, Queue> queues;
    uintptr_t nextHandle = 0x10000;
    HWND active = nullptr;
    POINT cursor = {0, 0}; // the mouse, in screen coordinates
};

WindowState& State()
{
    static WindowState* state = new WindowState;
    return *state;
}

std::string Lower(const char* text)
{
    std::string result = text ? text : "";
    for (char& c : result)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return result;
}

WNDPROC ProcOf(HWND window)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    return it == State().windows.end() ? nullptr : it->second.proc;
}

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
    for (auto it = queue.messages.begin(); it != queue.messages.end(); ++it)
    {
        if (!Matches(*it, window, filterMin, filterMax))
            continue;
        *msg = *it;
        if (remove)
            queue.messages.erase(it);
        return true;
    }
    if (queue.quit)
    {
        *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(queue.quitCode), 0, GetTickCount(), {0, 0}};
        if (remove)
            queue.quit = false;
        return true;
    }
    return false;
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
    if (State().classes.count(key))
    {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    WindowClass& entry = State().classes[key];
    entry.info = *windowClass;
    entry.name = windowClass->lpszClassName;
    entry.info.lpszClassName = entry.name.c_str();
    entry.info.lpszMenuName = nullptr;
    return static_cast<ATOM>(0xC000 + State().classes.size());
}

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
        if (x == CW_USEDEFAULT)
            x = y = 0;
        if (width == CW_USEDEFAULT)
            width = height = 0;
        handle = reinterpret_cast<HWND>(State().nextHandle);
        State().nextHandle += 4;
        Window& window = State().windows[handle];
        window.className = cls->second.name;
        window.proc = cls->second.info.lpfnWndProc;
        window.style = style;
        window.exStyle = exStyle;
        window.rect = {x, y, x + width, y + height};
        window.thread = GetCurrentThreadId();
        window.parent = parent;
        window.text = windowName ? windowName : "";
    }
    CREATESTRUCTA create = {
        param,      instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
        windowName, className, exStyle};
    if (!SendMessageA(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) ||
        SendMessageA(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1)
    {
        DestroyWindow(handle);
        return nullptr;
    }
    if (style & WS_VISIBLE)
        ShowWindow(handle, SW_SHOW);
    return handle;
}

BOOL WINAPI DestroyWindow(HWND window)
{
    if (!IsWindow(window))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    SendMessageA(window, WM_DESTROY, 0, 0);
    SendMessageA(window, WM_NCDESTROY, 0, 0);
    std::lock_guard<std::mutex> guard(State().lock);
    State().windows.erase(window);
    if (State().active == window)
        State().active = nullptr;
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

BOOL WINAPI ShowWindow(HWND window, int command)
{
    bool wasVisible;
    bool nowVisible = command != SW_HIDE && command != SW_MINIMIZE;
    {
        std::lock_guard<std::mutex> guard(State().lock);
        auto it = State().windows.find(window);
        if (it == State().windows.end())
            return FALSE;
        wasVisible = it->second.visible;
        it->second.visible = nowVisible;
        if (nowVisible && !wasVisible)
            it->second.needsPaint = true;
        if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE)
            it->second.minimized = true;
        else if (command == SW_SHOWNORMAL || command == SW_SHOWMAXIMIZED || command == SW_RESTORE)
            it->second.minimized = false;
        // The commands that activate a window make it the active one.
        if (command == SW_SHOWNORMAL || command == SW_SHOWMAXIMIZED || command == SW_SHOW ||
            command == SW_RESTORE)
            State().active = window;
        else if ((command == SW_HIDE || command == SW_MINIMIZE) && State().active == window)
            State().active = nullptr;
    }
    if (wasVisible != nowVisible)
        SendMessageA(window, WM_SHOWWINDOW, nowVisible, 0);
    return wasVisible;
}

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

BOOL WINAPI GetClientRect(HWND window, LPRECT rect)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    if (it == State().windows.end() || !rect)
        return FALSE;
    const RECT& r = it->second.rect;
    *rect = {0, 0, r.right - r.left, r.bottom - r.top};
    return TRUE;
}

LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM, LPARAM)
{
    switch (message)
    {
    case WM_NCCREATE:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    default:
        return 0;
    }
}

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
    std::lock_guard<std::mutex> guard(State().lock);
    Queue& queue = State().queues[GetCurrentThreadId()];
    return TakeMessage(queue, msg, window, filterMin, filterMax, (removeMessage & PM_REMOVE) != 0);
}

BOOL WINAPI GetMessageA(LPMSG msg, HWND window, UINT filterMin, UINT filterMax)
{
    if (!msg)
        return -1;
    std::unique_lock<std::mutex> guard(State().lock);
    Queue& queue = State().queues[GetCurrentThreadId()];
    while (!TakeMessage(queue, msg, window, filterMin, filterMax, true))
        queue.wake.wait(guard);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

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

// The client area starts at the window rectangle's corner: windows have no frame here.
BOOL WINAPI ScreenToClient(HWND window, POINT* point)
{
    std::lock_guard<std::mutex> guard(State().lock);
    auto it = State().windows.find(window);
    if (it == State().windows.end() || !point)
        return FALSE;
    point->x -= it->second.rect.left;
    point->y -= it->second.rect.top;
    return TRUE;
}
