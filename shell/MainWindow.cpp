/*
 * Creates the skinned main window and handles its messages. CreateMainWindow records the layout
 * for the window handle; the size limits, the client margins and the frame painting later read it
 * back through LayoutOf. MainWndProc first drops input for an inactive, minimised or hidden
 * window, then shows the message to g_GameApp, and only then acts on it itself. The caption
 * buttons work in window coordinates, so mouse points are converted before they reach
 * g_FrameButtons.
 */
#include "shell/MainWindow.h"
#include "outside/Chartel/IMapScene.h"
#include "outside/Chirrum/IChatService.h"
#include "outside/Playcore/IWindowManager.h"
#include "outside/Tickrow/ITimerAxisAux.h"
#include "shell/CChatMgr.h"
#include "shell/CFrameButtonHandler.h"
#include "shell/CFrameButtons.h"
#include "shell/CProfileManager.h"
#include "shell/FrameRegion.h"
#include "shell/Globals.h"
#include "shell/Screenshot.h"
#include "common/TraceFormat.h"
#include "include/things/INetLink.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <map>

namespace {
const char kClassName[] = "*GodClass*";
const UINT kTitleString = 61403;
const int kIconLarge = 224;
const int kIconSmall = 128;
const int kButtonSizeBitmap = 239;
// Equal to kAboutDialog without conflict: this is a hot key id, the other a dialog resource id.
const int kBossKeyId = 100;
const int kCommandExit = 32772;
const int kCommandAbout = 32773;
const int kAboutDialog = 100;
const UINT kMessageIgnored = 33268;
// With white as the key the tolerance has no room above 255, so only pure white pixels are cut out
// of the window shape.
const COLORREF kRegionKey = 0xFFFFFF;

// Sizes are those of the whole window, and the button positions count from its top-left corner.
// The client area is what the margins leave, so width, height and margins must change together.
struct SLayout
{
    int width;
    int height;
    RECT margins; // around the client area: left, top, right, bottom
    int regionBitmap;
    int frameBitmap;
    int buttonX[3];
    int buttonY;
};

// Client width 866 - 33 - 33 = 800 and height 668 - 38 - 30 = 600. The second layout gives 1089 -
// 33 - 32 = 1024 and 830 - 38 - 24 = 768.
const SLayout kLayout800 = {866, 668, {33, 38, 33, 30}, 232, 231, {770, 790, 810}, 20};
const SLayout kLayout1024 = {1089, 830, {33, 38, 32, 24}, 244, 245, {1004, 1024, 1044}, 19};
// Minimise, maximise, close: normal and pressed bitmaps.
const int kButtonBitmaps[3][2] = {{237, 238}, {235, 236}, {233, 234}};

// The procedure's own state.
BOOL s_bBossKeyRegistered = FALSE;
BOOL s_bWindowHidden = FALSE;
// Points at the two constant layouts above, so nothing has to be freed. An entry lives from just
// after the window's creation until WM_NCDESTROY.
std::map<HWND, const SLayout*> s_Layouts;

const SLayout& LayoutOf(HWND window)
{
    auto it = s_Layouts.find(window);
    if (it != s_Layouts.end())
        return *it->second;
    // Reached by the messages that CreateWindowExA sends before it returns, when the window has no
    // entry yet.
    return g.GetClientType() == 1 ? kLayout800 : kLayout1024;
}

HWND CreateMainWindow(HINSTANCE instance, const SLayout& layout)
{
    char title[256] = {};
    LoadStringA(instance, kTitleString, title, sizeof title);

    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = MainWndProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(kIconLarge));
    windowClass.hIconSm = LoadIconA(instance, MAKEINTRESOURCEA(kIconSmall));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassExA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return nullptr;

    // Created with no size; MoveWindow below gives it the real one after the frame has been
    // removed.
    HWND window = CreateWindowExA(0, kClassName, title,
                                  WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU | WS_THICKFRAME |
                                      WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                                  0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    if (!window)
        return nullptr;
    // Must come before the style change and the move below: both make the system ask for the
    // client area or the size limits, which depend on this entry.
    s_Layouts[window] = &layout;

    // No system frame: the skin is the frame.
    DWORD style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    // The style is read back instead of reusing the creation flags, since the system gives an
    // overlapped window a caption of its own accord.
    DWORD frameless = style & ~(WS_CAPTION | WS_THICKFRAME);
    if (frameless != style)
    {
        SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(frameless));
        // SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE again; without it the new style
        // would not take effect on the frame.
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }

    HBITMAP shape = LoadBitmapA(g_hInstance, MAKEINTRESOURCEA(layout.regionBitmap));
    if (HRGN region = BitmapToRegion(shape, kRegionKey))
    {
        SetWindowRgn(window, region, TRUE);
        if (HDC dc = GetDC(window))
        {
            SelectClipRgn(dc, region);
            ReleaseDC(window, dc);
        }
    }
    BITMAP shapeSize = {};
    if (!shape || !GetObjectA(shape, sizeof shapeSize, &shapeSize))
    {
        shapeSize.bmWidth = layout.width;
        shapeSize.bmHeight = layout.height;
    }
    // Centres by the size of the shape bitmap, while the window itself gets the layout's size. A
    // shape 866 wide on a screen 1920 wide starts at (1920 - 866) / 2 = 527. One 1089 wide on a
    // 1024 screen would start at -32 and is put at 0, so the top-left corner stays on the screen.
    int x = (GetSystemMetrics(SM_CXSCREEN) - shapeSize.bmWidth) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - shapeSize.bmHeight) / 2;
    MoveWindow(window, x < 0 ? 0 : x, y < 0 ? 0 : y, layout.width, layout.height, TRUE);
    if (shape)
        DeleteObject(shape);

    // This bitmap serves only to measure the buttons; all three share its size. If it cannot be
    // loaded, the rectangles are empty.
    HBITMAP size = LoadBitmapA(g_hInstance, MAKEINTRESOURCEA(kButtonSizeBitmap));
    BITMAP buttonSize = {};
    if (size)
        GetObjectA(size, sizeof buttonSize, &buttonSize);
    // The order of adding matters: the click handler receives a button's place in it, here 0 to 2
    // in the order of kButtonBitmaps.
    for (int i = 0; i < 3; ++i)
    {
        RECT rect = {layout.buttonX[i], layout.buttonY, layout.buttonX[i] + buttonSize.bmWidth,
                     layout.buttonY + buttonSize.bmHeight};
        g_FrameButtons.AddButton(&rect, kButtonBitmaps[i][0], kButtonBitmaps[i][1]);
    }
    g_FrameButtons.Attach(window, &g_FrameButtonHandler);
    if (size)
        DeleteObject(size);
    return window;
}

// The client area's top-left corner in window coordinates.
POINT ClientOrigin(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    return {origin.x - rect.left, origin.y - rect.top};
}

// A client point of lParam in window coordinates.
POINT WindowPointOfClient(HWND window, LPARAM lParam)
{
    POINT origin = ClientOrigin(window);
    // In the 800 layout the origin is (33, 38), so the client point (10, 5) becomes (43, 43). The
    // macros keep the sign, which a plain LOWORD would lose for points left of or above the client
    // area.
    return {GET_X_LPARAM(lParam) + origin.x, GET_Y_LPARAM(lParam) + origin.y};
}

// Decides what MainWndProc drops for an inactive window. WM_MOUSEMOVE and the WM_SYSKEY messages
// are not listed and so still get through.
bool IsInputMessage(UINT message)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        return true;
    default:
        return false;
    }
}

bool AltWithCloseOrMenuKey(WPARAM key)
{
    // GetKeyState sets the high bit of its signed result while a key is down, so a negative value
    // means that Alt is held.
    return GetKeyState(VK_MENU) < 0 && (key == VK_F4 || key == VK_SPACE);
}

void SaveScreenshot()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    // A working folder too long for the name would save under a cut name.
    char path[MAX_PATH];
    // Month, day, hour, minute and second name the file: 7 March, 14:05:09 gives
    // screen_0307140509.jpg. The year is left out, and a second picture within the same second
    // gets the same name.
    int length = snprintf(path, sizeof path, "%s\\Screenshots\\screen_%02d%02d%02d%02d%02d.jpg",
                          g.m_szWorkDir, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
    if (length < 0 || length >= static_cast<int>(sizeof path))
        return;
    char folder[MAX_PATH];
    // The folder is the path cut at its last backslash. The format always puts one there, so
    // strrchr finds it.
    memcpy(folder, path, sizeof folder);
    *strrchr(folder, '\\') = '\0';
    if (GetFileAttributesA(folder) == INVALID_FILE_ATTRIBUTES)
        CreateDirectoryA(folder, nullptr);
    if (!SaveScreenshotJpeg(g.m_pCanvas, path, 90))
        return;
    if (IChatService* chat = g.GetChatService())
    {
        char text[256];
        if (snprintf(text, sizeof text, "屏幕已保存至%s", path) >= static_cast<int>(sizeof text))
            text[sizeof text - 1] = '\0'; // cut, as the chat line allows
        chat->AddMessage(2, text);
    }
}

void PaintFrame(HWND window)
{
    HDC dc = GetWindowDC(window);
    if (!dc)
        return;
    RECT rect = {};
    GetWindowRect(window, &rect);
    RECT client = {};
    GetClientRect(window, &client);
    POINT origin = ClientOrigin(window);
    // The window's rectangle minus its client area leaves just the frame as the clip region;
    // without it the skin would be painted over the game picture. Both rectangles are in window
    // coordinates, as the window DC expects.
    HRGN frame = CreateRectRgn(0, 0, rect.right - rect.left, rect.bottom - rect.top);
    HRGN inside = CreateRectRgn(origin.x, origin.y, origin.x + client.right, origin.y + client.bottom);
    CombineRgn(frame, frame, inside, RGN_DIFF);
    SelectClipRgn(dc, frame);
    HBITMAP skin = LoadBitmapA(g_hInstance, MAKEINTRESOURCEA(LayoutOf(window).frameBitmap));
    BlitBitmap(dc, skin, 0, 0);
    if (skin)
        DeleteObject(skin);
    // Drawn after the skin, which would otherwise cover the buttons.
    g_FrameButtons.DrawAll(dc);
    ReleaseDC(window, dc);
    DeleteObject(inside);
    DeleteObject(frame);
}

LRESULT OnSetCursor(HWND window, WPARAM wParam, LPARAM lParam)
{
    // A cursor message also marks the window active, so MainWndProc lets input through again.
    g_bWindowActive = TRUE;
    POINT mouse = {0, 0};
    GetCursorPos(&mouse);
    POINT inClient = mouse;
    ScreenToClient(g.m_hWnd, &inClient);
    RECT client = {};
    GetClientRect(g.m_hWnd, &client);
    // WindowFromPoint rules out a point inside the client rectangle that another window covers.
    if (g.m_hWnd && PtInRect(&client, inClient) && WindowFromPoint(mouse) == g.m_hWnd &&
        reinterpret_cast<HWND>(wParam) == g.m_hWnd)
    {
        // The software cursor shows over the game picture.
        SetCursor(nullptr);
        // A nonzero result ends the cursor handling, so the default procedure cannot put the arrow
        // back.
        return 1;
    }
    ShowCursor(TRUE);
    CChatMgr::GetInstance().SetInIndependentChat(false);
    return DefWindowProcA(window, WM_SETCURSOR, wParam, lParam);
}

LRESULT OnSysCommand(HWND window, WPARAM wParam, LPARAM lParam)
{
    // The system uses the low four bits of wParam itself, so they are masked off before the
    // comparison.
    switch (wParam & 0xFFF0)
    {
    case SC_KEYMENU:
        // Swallowed so that the keyboard cannot open the window menu.
        return 0;
    case SC_CLOSE:
        if (g.m_pNetLink && g.m_pNetLink->GetState() == 4 && g.m_pWindowManager)
        {
            g.m_pWindowManager->WindowCommand(106, 3, 0, 0);
            return 0;
        }
        // No is the default button, so a stray Enter keeps the game running. On Yes the default
        // procedure turns the command into WM_CLOSE, which destroys the window.
        if (MessageBoxA(window, "确认要结束游戏吗?", "提示", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) ==
            IDYES)
            return DefWindowProcA(window, WM_SYSCOMMAND, wParam, lParam);
        return 0;
    default:
        return DefWindowProcA(window, WM_SYSCOMMAND, wParam, lParam);
    }
}

LRESULT OnPowerBroadcast(WPARAM wParam)
{
    TraceFormat(&g_Trace, "WM_POWERBROADCAST : wParam = %d", static_cast<int>(wParam));
    if (ITimerAxisAux* aux = GetTimerAxisAux())
    {
        // Recalibrates first, so that the frequency traced below is the new one.
        aux->Recalibrate();
        TraceFormat(&g_Trace, "变频 : CpuFreq =  %08" PRIu64, static_cast<uint64_t>(aux->GetCpuFrequency()));
    }
    return BROADCAST_QUERY_DENY;
}
} // namespace

HWND CreateMainWindow800(HINSTANCE instance)
{
    return CreateMainWindow(instance, kLayout800);
}

HWND CreateMainWindow1024(HINSTANCE instance)
{
    return CreateMainWindow(instance, kLayout1024);
}

// The result of g_GameApp.OnMessage is not used: the game cannot stop a message here, and the
// switch below handles it in any case. Input dropped by the first test reaches neither of them.
LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (window && IsInputMessage(message))
    {
        if (!g_bWindowActive)
        {
            TraceFormat(&g_Trace, "窗口非活动,返回 %X\n", message);
            return 0;
        }
        if (IsIconic(window) || !IsWindowVisible(window))
        {
            TraceFormat(&g_Trace, "非窗口化,返回 %X\n", message);
            return 0;
        }
    }

    // The procedure is not given a time or a screen position, so these fields are zero and say
    // nothing about the message.
    MSG record = {window, message, wParam, lParam, 0, {0, 0}};
    g_GameApp.OnMessage(&record);

    switch (message)
    {
    case WM_CREATE:
        if (GetPrivateProfileIntA("Option", "BossKey", 0, ".\\config.ini") != 0)
        {
            // No modifier is given, so F10 alone triggers it, also while another program has the
            // focus.
            s_bBossKeyRegistered = RegisterHotKey(window, kBossKeyId, 0, VK_F10);
            if (!s_bBossKeyRegistered)
                TraceFormat(&g_Trace, "Register Boss Key Failed!");
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        // WM_NCDESTROY is the last message a window gets, so messages during its destruction still
        // find their layout.
        s_Layouts.erase(window);
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_SIZE:
        g_bWindowActive = (wParam == SIZE_MINIMIZED || wParam == SIZE_MAXHIDE) ? FALSE : TRUE;
        // Maximising switches the full screen instead.
        if (wParam == SIZE_MAXIMIZED)
            g_GameApp.OnCommand(1016, 0, 0);
        return 0;
    case WM_ACTIVATE:
        g_bWindowActive = (LOWORD(wParam) == WA_ACTIVE || LOWORD(wParam) == WA_CLICKACTIVE) ? TRUE : FALSE;
        return 0;
    case WM_ACTIVATEAPP:
        g_bWindowActive = static_cast<BOOL>(wParam);
        return 0;
    case WM_CLOSE:
        // The hot key is released while the window still exists; the flag stays set if that fails.
        if (s_bBossKeyRegistered)
            s_bBossKeyRegistered = !UnregisterHotKey(window, kBossKeyId);
        DestroyWindow(window);
        return 0;
    case WM_SETCURSOR:
        return OnSetCursor(window, wParam, lParam);
    case WM_GETMINMAXINFO:
        // The window keeps its layout's size.
        if (auto* limits = reinterpret_cast<MINMAXINFO*>(lParam))
        {
            const SLayout& layout = LayoutOf(window);
            limits->ptMaxSize = {layout.width, layout.height};
            limits->ptMinTrackSize = {layout.width, layout.height};
            limits->ptMaxTrackSize = {layout.width, layout.height};
        }
        return 0;
    case WM_COPYDATA:
        return 1;
    case WM_NCCALCSIZE:
        // For both values of wParam the data begins with the proposed window rectangle, so one
        // cast serves. A window from (0, 0) to (866, 668) yields a client area from (33, 38) to
        // (833, 638).
        if (auto* proposed = reinterpret_cast<RECT*>(lParam))
        {
            const RECT& margins = LayoutOf(window).margins;
            proposed->left += margins.left;
            proposed->top += margins.top;
            proposed->right -= margins.right;
            proposed->bottom -= margins.bottom;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_NCHITTEST: {
        // The whole skin frame drags the window.
        POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(window, &point);
        RECT rect = {};
        GetWindowRect(window, &rect);
        POINT origin = {0, 0};
        ClientToScreen(window, &origin);
        // The window's rectangle in client coordinates, so its left and top are negative: -33 and
        // -38 in the 800 layout. A point at (-5, 10) lies in it but outside the client area, and
        // so counts as caption.
        RECT whole = {rect.left - origin.x, rect.top - origin.y, rect.right - origin.x,
                      rect.bottom - origin.y};
        RECT client = {};
        GetClientRect(window, &client);
        if (PtInRect(&whole, point) && !PtInRect(&client, point))
            return HTCAPTION;
        return DefWindowProcA(window, message, wParam, lParam);
    }
    case WM_NCPAINT:
        PaintFrame(window);
        return 0;
    case WM_NCLBUTTONDOWN: {
        RECT rect = {};
        GetWindowRect(window, &rect);
        // The buttons see the press before the default procedure, which for a caption press may
        // enter its own move loop and return only later. Here lParam holds screen coordinates, so
        // subtracting the window's corner is enough.
        g_FrameButtons.OnLButtonDown({GET_X_LPARAM(lParam) - rect.left, GET_Y_LPARAM(lParam) - rect.top});
        return DefWindowProcA(window, message, wParam, lParam);
    }
    case WM_MOUSEMOVE:
        g_FrameButtons.OnMouseMove(WindowPointOfClient(window, lParam));
        return 0;
    case WM_LBUTTONUP:
        g_FrameButtons.OnLButtonUp(WindowPointOfClient(window, lParam));
        return 0;
    case WM_KEYDOWN:
        if (AltWithCloseOrMenuKey(wParam))
            return 1;
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_KEYUP:
        if (AltWithCloseOrMenuKey(wParam))
            return 1;
        switch (wParam)
        {
        // Handled on release because Windows sends no WM_KEYDOWN for Print Screen.
        case VK_SNAPSHOT:
            SaveScreenshot();
            return 0;
        case VK_F9:
            if (g.m_pMapScene)
                g.m_pMapScene->OnKeyOperation(1);
            return 0;
        case VK_F12:
            CProfileManager::DumpAll();
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    case WM_SYSKEYDOWN:
        // Alt+F4 and Alt+Space do nothing.
        if (wParam == VK_F4 || wParam == VK_SPACE)
            return 0;
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_SYSKEYUP:
        // Does not go on to the default procedure, so pressing and releasing Alt alone does not
        // open the menu either.
        return AltWithCloseOrMenuKey(wParam) ? 1 : 0;
    case WM_COMMAND:
        // The game hears of every command first, including the two handled below.
        g_GameApp.OnCommand(LOWORD(wParam), 0, 0);
        if (LOWORD(wParam) == kCommandExit)
        {
            DestroyWindow(window);
            return 0;
        }
        if (LOWORD(wParam) == kCommandAbout)
        {
            DialogBoxParamA(g_hInstance, MAKEINTRESOURCEA(kAboutDialog), window, AboutDlgProc, 0);
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_SYSCOMMAND:
        return OnSysCommand(window, wParam, lParam);
    case WM_POWERBROADCAST:
        return OnPowerBroadcast(wParam);
    case WM_HOTKEY:
        // The boss key: hides the game and its chat window, shows them on the next press.
        s_bWindowHidden = !s_bWindowHidden;
        ShowWindow(window, s_bWindowHidden ? SW_HIDE : SW_SHOW);
        CChatMgr::GetInstance().ToggleByBossKey();
        return 0;
    case kMessageIgnored:
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message)
    {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        // IDCANCEL also arrives for the Escape key, so that closes the box as well.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
        {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
