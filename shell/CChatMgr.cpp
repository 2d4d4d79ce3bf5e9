/*
 * Runs a second window for chat panes detached from the game picture. Create makes it hidden and
 * then loads the style and pane rectangles; Render draws nothing until CreateCanvases has filled
 * both canvases. Render swaps the canvases and paints into the back one, while Present copies the
 * front one to the window. The independent flag ties the rest together: it decides visibility,
 * which rectangles the panes get and whether frames are drawn, and the full screen lock forces it
 * off.
 */
#include "shell/CChatMgr.h"
#include "outside/Chirrum/IChatService.h"
#include "outside/Panelry/Panelry.h"
#include "outside/Pictrel/ICanvas.h"
#include "outside/Playcore/IWindowManager.h"
#include "shell/CDisplayMode.h"
#include "shell/Globals.h"
#include "shell/CanvasBitmap.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace {
const char kConfigFile[] = ".\\config.ini";
const char kSection[] = "Option";
const int kWidth = 290;
const int kHeight = 559;
const int kOverlap = 257; // of the chat window's width, left of the main window's left edge
const int kTraitWindow = 472;
const DWORD kIndependentTrait = 0x400;
const int kStyleCommandWindow = 71;

struct Pane
{
    int id;
    const char* key;
    RECT independent; // when .\config.ini has none
};
// The default rectangles form one column, 16 to 267 across and 43 to 545 down, which fits the
// 290x559 window.
const Pane kPanes[] = {
    {451, "NorWndPos", {16, 382, 267, 545}},
    {474, "SysWndPos", {16, 216, 267, 384}},
    {501, "LabaWndPos", {16, 43, 267, 216}},
};

bool IsSmallLayout()
{
    return g.GetClientType() == 1;
}

// The mouse in the chat window's client coordinates.
POINT MouseIn(HWND window)
{
    // Stays at the screen's origin if the cursor position cannot be read.
    POINT point = {0, 0};
    GetCursorPos(&point);
    ScreenToClient(window, &point);
    return point;
}

// A path under the working folder, cut to MAX_PATH - 1 characters.
std::string WorkPath(const char* relative)
{
    std::string path = std::string(g.m_szWorkDir) + "\\" + relative;
    path.resize(std::min<size_t>(path.size(), MAX_PATH - 1));
    return path;
}
} // namespace

CChatMgr& CChatMgr::GetInstance()
{
    static CChatMgr instance;
    return instance;
}

CChatMgr::~CChatMgr()
{
    ReleaseCanvases();
}

BOOL CChatMgr::Create(HINSTANCE instance, HWND parent)
{
    m_ChatWnd.SetNames("IndepentChat", "IndepentChat");
    m_ChatWnd.RegisterWndClass(instance, ChatWndProc);
    if (!m_ChatWnd.CreateWnd(instance, SW_HIDE, parent))
        return FALSE;
    m_ChatWnd.RemoveFrame();
    m_ChatWnd.ApplyBitmapRegion();
    // Needs the window made above; without a handle it would do nothing.
    UpdatePosition();
    LoadSettings();
    return TRUE;
}

void CChatMgr::LoadSettings()
{
    if (IChatService* chat = g.GetChatService())
        chat->SetChatMgr(this);
    m_nFullScreenLock = GetDisplayMode().IsFullScreen() ? 1 : 0;
    // Full screen rules out the independent style whatever the file says. Otherwise 2 selects it,
    // and a missing ChatStyle also reads as 2.
    m_bIndependent =
        m_nFullScreenLock ? false : GetPrivateProfileIntA(kSection, "ChatStyle", 2, kConfigFile) == 2;
    if (XDesktop* desktop = XDesktop::GetInstance())
        desktop->SetIndependentStyle(m_bIndependent);
    LoadPanePositions();
}

void CChatMgr::LoadPanePositions()
{
    m_Panes.clear();
    XDesktop* desktop = XDesktop::GetInstance();
    for (const Pane& pane : kPanes)
    {
        // A pane whose window does not exist yet gets no entry, so ApplyLayout leaves it alone.
        XWindow* window = desktop ? desktop->GetWndByID(pane.id) : nullptr;
        if (!window)
            continue;
        SCHAT_PANE_RECT rects = {};
        // The rectangle found now becomes the normal one, so it must be read before ApplyLayout
        // below moves the pane.
        window->GetWndRect(&rects.rcNormal);
        char value[128] = {};
        GetPrivateProfileStringA(kSection, pane.key, "", value, sizeof value, kConfigFile);
        if (value[0])
        {
            // Fields that do not parse keep the window's current values.
            int l = rects.rcNormal.left, t = rects.rcNormal.top, r = rects.rcNormal.right,
                b = rects.rcNormal.bottom;
            sscanf(value, "%d,%d,%d,%d", &l, &t, &r, &b);
            rects.rcIndependent = {l, t, r, b};
        }
        else
            rects.rcIndependent = pane.independent;
        m_Panes[pane.id] = rects;
    }
    ApplyLayout();
}

// Stores where the panes stand now as their independent rectangles, so it has to run while they
// are still in the independent layout.
void CChatMgr::SavePanePositions()
{
    XDesktop* desktop = XDesktop::GetInstance();
    for (const Pane& pane : kPanes)
    {
        XWindow* window = desktop ? desktop->GetWndByID(pane.id) : nullptr;
        if (!window)
            continue;
        RECT rect;
        window->GetWndRect(&rect);
        char value[64];
        snprintf(value, sizeof value, "%d,%d,%d,%d", static_cast<int>(rect.left), static_cast<int>(rect.top),
                 static_cast<int>(rect.right), static_cast<int>(rect.bottom));
        WritePrivateProfileStringA(kSection, pane.key, value, kConfigFile);
        auto known = m_Panes.find(pane.id);
        if (known == m_Panes.end())
            m_Panes[pane.id] = SCHAT_PANE_RECT{rect, rect};
        else
            known->second.rcIndependent = rect;
    }
}

void CChatMgr::ApplyLayout()
{
    XDesktop* desktop = XDesktop::GetInstance();
    if (!desktop)
        return;
    // Read once, so a change of the atomic flag during the loop cannot give the panes mixed
    // layouts.
    const bool independent = m_bIndependent;
    for (const auto& [id, rects] : m_Panes)
    {
        XWindow* window = desktop->GetWndByID(id);
        if (!window)
            continue;
        window->SetAlpha(independent ? 0 : 128);
        window->SetWndRect(independent ? &rects.rcIndependent : &rects.rcNormal);
    }
    if (XWindow* window = desktop->GetWndByID(kTraitWindow))
    {
        // The trait is changed while the window is out of the desktop, and AddWindow then takes it
        // in with the new value.
        desktop->RemoveWindow(window);
        window->SetWndTraits(kIndependentTrait, independent ? 1 : 0);
        desktop->AddWindow(window);
    }
}

void CChatMgr::SetIndependentStyle(bool on)
{
    // Set before anything else, because ShowChatWindow turns every request into a hide while the
    // flag is false.
    m_bIndependent = on;
    if (XDesktop* desktop = XDesktop::GetInstance())
        desktop->SetIndependentStyle(on);
    if (g.m_pWindowManager)
        g.m_pWindowManager->WindowCommand(kStyleCommandWindow, 3, on ? 1 : 0, 0);
    if (on)
        ShowChatWindow(SW_SHOW);
    else
    {
        // Saved before ApplyLayout moves the panes back; afterwards the normal rectangles would be
        // written to the file as the independent ones.
        SavePanePositions();
        ShowChatWindow(SW_HIDE);
    }
    ApplyLayout();
}

void CChatMgr::ShowChatWindow(int show)
{
    // The one gate for visibility: outside the independent style or under the full screen lock,
    // even SW_SHOW hides the window.
    if (!m_bIndependent || m_nFullScreenLock)
        show = SW_HIDE;
    if (HWND window = GetHwnd())
        ShowWindow(window, show);
}

void CChatMgr::Show(int show)
{
    m_bHidden = show == 0;
    ShowChatWindow(show);
    // In the joined layout the panes stand at their normal rectangles, which must not overwrite
    // the independent ones.
    if (show == 0 && m_bIndependent)
        SavePanePositions();
}

void CChatMgr::SetFullScreenLock(int on)
{
    m_nFullScreenLock = on;
    // Taking the lock leaves the independent style; releasing it only stores the value and does
    // not bring the style back.
    if (on && m_bIndependent)
    {
        m_bIndependent = false;
        SetIndependentStyle(false);
    }
}

void CChatMgr::ToggleByBossKey()
{
    HWND window = GetHwnd();
    if (!window)
        return;
    const bool visible = IsWindowVisible(window) != FALSE;
    // Calls ShowChatWindow rather than Show, so m_bHidden keeps its value and the next key press
    // can show the window again.
    if (!m_bHidden)
        ShowChatWindow(visible ? SW_HIDE : SW_SHOW);
    else if (visible)
        ShowChatWindow(SW_HIDE);
}

void CChatMgr::SetInIndependentChat(bool in)
{
    m_bInChat = in;
    if (XDesktop* desktop = XDesktop::GetInstance())
        desktop->SetInIndependentChat(in);
}

void CChatMgr::UpdatePosition()
{
    RECT main;
    HWND window = GetHwnd();
    if (!window || !GetWindowRect(g.m_hWnd, &main))
        return;
    // With the main window's left edge at 300, the chat window spans 43 to 333, so its last 33
    // pixels reach over the main window.
    MoveWindow(window, main.left - kOverlap, main.top, kWidth, kHeight, TRUE);
}

void CChatMgr::CreateCanvases(ITrace* trace)
{
    // Only empty slots are filled, so a repeated call keeps the canvases already made.
    for (ICanvas** canvas : {&m_pFront, &m_pBack})
        if (!*canvas)
            MakeCanvasWithBitmap(*canvas, kWidth, kHeight, trace);
}

void CChatMgr::ReleaseCanvases()
{
    for (ICanvas** canvas : {&m_pFront, &m_pBack})
        DropCanvasWithBitmap(*canvas);
    // The next DrawOn then composes from the picture again instead of using the kept pixels.
    m_Background.Forget();
}

void CChatMgr::OnFrameRender()
{
    if (IsSmallLayout() && m_bIndependent)
        Render();
}

void CChatMgr::Render()
{
    if (!IsSmallLayout() || !m_bIndependent || !m_pFront || !m_pBack)
        return;
    // Swapped before drawing: what the previous Render painted becomes the front for Present, and
    // the new panes appear one Render later.
    std::swap(m_pFront, m_pBack);

    const std::string background = WorkPath("Data\\Pic\\Chat\\ChatBk.bmp");
    m_Background.DrawOn(m_pBack, CImageLoader::GetInstance()->LoadImageA(background.c_str()));

    if (XDesktop* desktop = XDesktop::GetInstance())
    {
        XWindow* tip = desktop->GetSysToolTip();
        HWND window = GetHwnd();
        if (m_bInChat && tip && tip->IsVisible() && window)
        {
            // Beside the panes at the mouse's height, never below the client area's bottom less 20.
            POINT mouse = MouseIn(window);
            RECT rect, client = {0, 0, 0, 0};
            tip->GetWndRect(&rect);
            GetClientRect(window, &client);
            const LONG width = rect.right - rect.left;
            const LONG height = rect.bottom - rect.top;
            rect = {20, mouse.y, 20 + width, mouse.y + height};
            // With a client height of 559, a tip 100 high at mouse height 500 would end at 600, so
            // it moves to 439 through 539. One ending at 550 still fits and stays.
            if (rect.bottom > client.bottom)
            {
                rect.bottom = client.bottom - 20;
                rect.top = rect.bottom - height;
            }
            tip->SetWndRect(&rect);
        }
        // Painted after the tip is moved, so the tip is drawn at its new place in this frame.
        desktop->Paint(m_pBack);
    }
    if (m_bInChat)
        DrawCursor();
}

void CChatMgr::DrawCursor()
{
    HWND window = GetHwnd();
    if (!IsSmallLayout() || !window)
        return;
    POINT mouse = MouseIn(window);
    // The system cursor is hidden because the hand picture drawn below takes its place.
    SetCursor(nullptr);
    IBitmap* hand = CImageLoader::GetInstance()->LoadImageA(WorkPath("Data\\Pic\\Cursor\\Hand.tga").c_str());
    // Drawn on the front canvas, the one Present copies next, so the hand follows the mouse
    // without the panes' delay. Negative coordinates become 0: a mouse at -5, 30 draws at 0, 30.
    if (hand && m_pFront)
        hand->Draw(m_pFront, mouse.x > 0 ? mouse.x : 0, mouse.y > 0 ? mouse.y : 0);
}

void CChatMgr::Present()
{
    HWND window = GetHwnd();
    if (!IsSmallLayout() || !m_pFront || !window)
        return;
    HDC dc = GetDC(window);
    if (!dc)
        return;
    m_pFront->BlitToDC(dc, 0, 0, 0, 0, kWidth, kHeight);
    ReleaseDC(window, dc);
}

LRESULT CALLBACK ChatWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The record is built by hand, so its time and point are zero and not those of the real
    // message.
    MSG record = {window, message, wParam, lParam, 0, {0, 0}};
    g_GameApp.OnMessage(&record);
    CChatMgr& chat = CChatMgr::GetInstance();
    if (message == WM_SETCURSOR)
    {
        chat.DrawCursor();
        chat.Render();
    }
    else if (message == kChatFollowMainWindow)
        chat.UpdatePosition();
    else if (message == WM_CLOSE)
        return 0;
    // OnMessage's result is not used: apart from WM_CLOSE, messages also get the default handling.
    return DefWindowProcA(window, message, wParam, lParam);
}
