// The keyboard's state, global hot keys, mouse capture and the system cursor.
// No device is attached: tests and sessions set the keys and press hot keys.
#include "platform/PlatformInternal.h"
#include "platform/include/PlatformControl.h"

#include <map>
#include <mutex>
#include <utility>

namespace {
struct HotKey
{
    HWND window;
    int id;
};

struct InputState
{
    std::mutex lock;
    bool down[256] = {};
    std::map<std::pair<UINT, UINT>, HotKey> hotKeys; // (modifiers, key)
    HWND capture = nullptr;
    HCURSOR cursor = nullptr;
    int showCount = 0;
};

InputState& State()
{
    static InputState* state = new InputState;
    return *state;
}

// One field of the state, read or replaced (giving the value before) under its lock.
template <class T> T Get(T InputState::*field)
{
    std::lock_guard<std::mutex> guard(State().lock);
    return State().*field;
}

template <class T> T Exchange(T InputState::*field, T value)
{
    std::lock_guard<std::mutex> guard(State().lock);
    return std::exchange(State().*field, value);
}
} // namespace

namespace platform {
// Key messages taken from a queue move the keyboard's state, as on Windows.
void NoteKeyMessage(const MSG& msg)
{
    bool press = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    bool release = msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP;
    if ((press || release) && msg.wParam < 256)
        PlatformSetKeyState(static_cast<int>(msg.wParam), press);
}

void ForgetWindowInput(HWND window)
{
    std::lock_guard<std::mutex> guard(State().lock);
    for (auto it = State().hotKeys.begin(); it != State().hotKeys.end();)
        it = it->second.window == window ? State().hotKeys.erase(it) : std::next(it);
    if (State().capture == window)
        State().capture = nullptr;
}
} // namespace platform

void PlatformSetKeyState(int key, bool down)
{
    if (key < 0 || key >= 256)
        return;
    std::lock_guard<std::mutex> guard(State().lock);
    State().down[key] = down;
    // Either Alt, Shift or Control key is also the generic one.
    if (key == VK_LMENU || key == VK_RMENU)
        State().down[VK_MENU] = down || State().down[key == VK_LMENU ? VK_RMENU : VK_LMENU];
}

bool PlatformPressHotKey(UINT modifiers, UINT key)
{
    HotKey target;
    {
        std::lock_guard<std::mutex> guard(State().lock);
        auto it = State().hotKeys.find({modifiers, key});
        if (it == State().hotKeys.end())
            return false;
        target = it->second;
    }
    return PostMessageA(target.window, WM_HOTKEY, static_cast<WPARAM>(target.id),
                        static_cast<LPARAM>((key << 16) | modifiers));
}

int PlatformCursorShowCount()
{
    return Get(&InputState::showCount);
}

SHORT WINAPI GetKeyState(int key)
{
    std::lock_guard<std::mutex> guard(State().lock);
    return key >= 0 && key < 256 && State().down[key] ? static_cast<SHORT>(0x8000) : 0;
}

SHORT WINAPI GetAsyncKeyState(int key)
{
    return GetKeyState(key);
}

BOOL WINAPI RegisterHotKey(HWND window, int id, UINT modifiers, UINT key)
{
    if (window && !IsWindow(window))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    std::lock_guard<std::mutex> guard(State().lock);
    // A key combination belongs to one window in the whole system.
    if (State().hotKeys.count({modifiers, key}))
    {
        SetLastError(ERROR_HOTKEY_ALREADY_REGISTERED);
        return FALSE;
    }
    for (const auto& entry : State().hotKeys)
        if (entry.second.window == window && entry.second.id == id)
        {
            SetLastError(ERROR_HOTKEY_ALREADY_REGISTERED);
            return FALSE;
        }
    State().hotKeys[{modifiers, key}] = {window, id};
    return TRUE;
}

BOOL WINAPI UnregisterHotKey(HWND window, int id)
{
    std::lock_guard<std::mutex> guard(State().lock);
    for (auto it = State().hotKeys.begin(); it != State().hotKeys.end(); ++it)
        if (it->second.window == window && it->second.id == id)
        {
            State().hotKeys.erase(it);
            return TRUE;
        }
    SetLastError(ERROR_HOTKEY_NOT_REGISTERED);
    return FALSE;
}

HWND WINAPI SetCapture(HWND window)
{
    return Exchange(&InputState::capture, window);
}

BOOL WINAPI ReleaseCapture()
{
    Exchange(&InputState::capture, HWND{});
    return TRUE;
}

HWND WINAPI GetCapture()
{
    return Get(&InputState::capture);
}

HCURSOR WINAPI SetCursor(HCURSOR cursor)
{
    return Exchange(&InputState::cursor, cursor);
}

HCURSOR WINAPI GetCursor()
{
    return Get(&InputState::cursor);
}

// The display counter: the cursor shows while it is 0 or more.
int WINAPI ShowCursor(BOOL show)
{
    std::lock_guard<std::mutex> guard(State().lock);
    State().showCount += show ? 1 : -1;
    return State().showCount;
}
