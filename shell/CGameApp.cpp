/*
 * Starts the client's modules, routes window messages and game commands, and releases the
 * application's own resources. InitGame sets up the canvases if none is given, the cursor layer,
 * the shared state g and then the modules, and starts the cursor thread last. OnMessage offers
 * input to the window manager before the map controller, and OnCommand asks that controller before
 * its own switch. Release joins the cursor thread before it frees what that thread may draw with.
 * Texts stored by OnCommand reach the screen through the getters that the status line calls.
 */
#include "shell/CGameApp.h"
#include "outside/Chartel/IMapScene.h"
#include "outside/Panelry/Panelry.h"
#include "outside/Pictrel/ICanvas.h"
#include "outside/Playcore/IWindowManager.h"
#include "outside/Tickrow/ITimerAxis.h"
#include "shell/CChatMgr.h"
#include "shell/CDisplayMode.h"
#include "shell/CTimerAxisTunner.h"
#include "shell/Globals.h"
#include "shell/SystemInfo.h"
#include "common/TraceFormat.h"
#include "platform/include/GbkText.h"
#include "common/StartupSteps.h"
#include "shell/CanvasBitmap.h"

#include <mutex>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
const int kMessageControllerCommand = 4026;

// The first place of word in text that starts a character: a byte search
// could match across the halves of two GBK characters.
size_t FindText(const std::string& text, const std::string& word)
{
    for (size_t at = 0; at + word.size() <= text.size();)
    {
        if (text.compare(at, word.size(), word) == 0)
            return at;
        unsigned char c = static_cast<unsigned char>(text[at]);
        // A lead byte takes its partner along, so no comparison starts at a trail byte: with one
        // ASCII letter and one two-byte character before the word, at goes 0, 1, 3. A lead byte at
        // the very end steps by 1.
        at += (IsGbkLeadByte(c) && at + 1 < text.size()) ? 2 : 1;
    }
    return std::string::npos;
}

// Copies at most 511 bytes of text: a text without its terminator is cut there.
void CopyText(char (&target)[512], const char* text)
{
    size_t length = strnlen(text, sizeof target - 1);
    memcpy(target, text, length);
    target[length] = '\0';
}
} // namespace

// The 33 ms interval asks for about 30 frames a second (1000 / 33) until RunFrame adapts it.
CGameApp::CGameApp()
    : m_dwInterval(33), m_nUpdatesPerFrame(1), m_dwDebtCopy(0), m_dwAverageRenderTime(0), m_dwOnCheckTime(0),
      m_fUpdateToScreenTime(0), m_dwFrameCounter(0), m_dwWholeFps(0), m_fFps(0), m_dwSeconds(0),
      m_szPlayerState(), m_nPing(0), m_pDrawCanvas(nullptr), m_pOtherCanvas(nullptr), m_pFlagsBitmap(nullptr),
      m_szVersion(), m_szTitle(), m_szFeeText(), m_hCursorThread(nullptr)
{
}

// At exit the holders and the chat manager, made after this object, are
// already gone and have released their own: only what is ours is left.
CGameApp::~CGameApp()
{
    ReleaseOwn();
}

BOOL CGameApp::InitGame(HINSTANCE instance, HWND window, ICanvas* canvas, ITrace* trace, int, int)
{
    TraceFormat(&g_Trace, "InitGameStart");
    g_Trace.Attach(trace);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    try
    {
        // A caller without a canvas gets the application's own pair; the first of them is handed
        // to g.Create, and RunFrame later swaps the two.
        if (!canvas)
        {
            if (!CreateCanvases(trace))
                throw "CreateCanvases() failed";
            canvas = m_pDrawCanvas;
        }
        if (!m_cd.Create(trace))
            throw "m_cd.Create() failed";
        TraceFormat(&g_Trace, "m_cd.Create(pTrace)");

        char workDir[MAX_PATH] = {};
        DWORD workLength = GetCurrentDirectoryA(MAX_PATH, workDir);
        // The call returns 0 on failure and the needed size when the buffer is too small, so a
        // result of MAX_PATH or more also means that workDir holds no path.
        if (workLength == 0 || workLength >= MAX_PATH)
            throw "GetCurrentDirectoryA() failed";
        XFontCreate* fonts = XFontCreate::GetInstance();
        ITTFont* font1 = fonts->CreateFontA("宋体", 12, 0, 0, 0, 0, 1024);
        ITTFont* font2 = fonts->CreateFontA("宋体", 12, 0, 0, 0, 1, 1024);
        if (!g.Create(instance, workDir, window, canvas, font1, font2, trace))
            throw "g.Create() failed";
        TraceSystemInfo();
        g.m_pGameApp = this;
        g_MapHolder.Init();
        std::string flagsFile = std::string(g.m_szWorkDir) + "\\Data\\res\\flags.bmp";
        flagsFile.resize(std::min<size_t>(flagsFile.size(), MAX_PATH - 1));
        m_pFlagsBitmap = CMapHolder::LoadBitmapFile(flagsFile.c_str());
        if (!g_MapHolder.m_ControllerHelper.Create(&g))
            throw "Input Event Create Failed!";

        // The modules, in order: the first that fails ends the start-up.
        if (!RunStartupSteps(
                {
                    {"Start game module Create", "Finish game module Create", "Create game module Failed!",
                     [] { return g_PlaycoreHelper.Create(&g); }},
                    {"Start game world Create", "Finish game world Create", "Create game world Failed!",
                     [] { return g.m_World.Create(); }},
                    {"Start chat module Create", "Finish chat module Create", "Create chat module Failed!",
                     [] { return g_ChirrumHelper.Create(&g); }},
                    {"Start firend system Create", "Finish firend system Create",
                     "Create firend system Failed!", [] { return g_AmicorHelper.Create(&g); }},
                    {"Start team module Create", "Finish team module Create", "Create team module Failed!",
                     [] { return g_CohorraHelper.Create(&g); }},
                    {"Start Interact Client Create", "Finish Interact Client Create",
                     "Create Interact Client Failed!", [] { return g_MingarraHelper.Create(&g); }},
                    {"Start Container Client Create", "Finish Container Client Create",
                     "Create Container Client Failed!", [] { return g_ContainerMgrHelper.Create(&g); }},
                    {"Start npc client system Create", "Finish npc client system Create",
                     "Create npc client system Failed!", [] { return g_BartrelHelper.Create(&g); }},
                    {"Start clan client Create", "Start clan client Create", "Start clan client Failed!",
                     [] { return g_KinfoldHelper.Create(&g); }},
                    {"Start pelkaccount client Create", "finish pelkaccount client Create",
                     "Start pelkaccount client Failed!", [] { return g_LedgerimHelper.Create(); }},
                },
                &g_Trace, StepFailure::Box))
            return FALSE;

        if (g.GetClientType() == 1 && !CChatMgr::GetInstance().Create(instance, window))
        {
            TraceFormat(&g_Trace, "init ChatMgr fail");
            return FALSE;
        }

        // Started last, when the cursor layer, g and the modules exist for the thread to use.
        HANDLE thread = CreateThread(nullptr, 0, CursorThreadProc, this, 0, nullptr);
        if (thread)
        {
            SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL);
            m_hCursorThread = thread;
        }
        else
            g_bRunning = FALSE;
        return TRUE;
    }
    catch (const char* text)
    {
        TraceFormat(&g_Trace, "Error : CGameApp::InitGame() : %s", text);
        ShowMessageBox(text, "Warning", MB_ICONWARNING);
        // Release copes with a start that broke off half way: a thread handle, canvas or bitmap
        // that is still null is passed over.
        Release();
        return FALSE;
    }
}

// The order matters: the chat manager is told first, the window manager may then stop the message,
// and only what is left reaches the map controller. An answer of 0 from the controller becomes
// TRUE here, while a message stopped by the window manager returns FALSE.
BOOL CGameApp::OnMessage(const MSG* m)
{
    if (!m)
        return FALSE;
    CChatMgr& chat = CChatMgr::GetInstance();
    if (m->message == WM_MOUSEMOVE)
    {
        // A mouse move from another window comes from the independent chat window.
        if (m->hwnd != g.m_hWnd)
        {
            g_bWindowActive = TRUE;
            chat.SetInIndependentChat(true);
        }
        else
            chat.SetInIndependentChat(false);
    }
    else if (m->message == WM_MOVE && m->hwnd == g.m_hWnd)
    {
        // Without a chat window the post would land in the main loop as a thread message.
        if (HWND chatWindow = chat.GetHwnd())
            PostMessageA(chatWindow, kChatFollowMainWindow, 0, 0);
    }

    // A WM_PAINT from the system is held back from the manager because DrawFrame passes that
    // message itself, at the windows' place between the map and the chat.
    if (g.m_pWindowManager && m->message != WM_PAINT && m->message != WM_DISPLAYCHANGE &&
        g.m_pWindowManager->FilterMessage(m->message, m->wParam, m->lParam) == 0)
        return FALSE;

    CControllerHelper& controller = g_MapHolder.m_ControllerHelper;
    POINT tile = {0, 0};
    switch (m->message)
    {
    case WM_LBUTTONDOWN:
        return IsCursorInMapScene(&tile) && controller.OnLButtonDown(m->wParam, m->lParam) == 0;
    case WM_MOUSEMOVE:
        return IsCursorInMapScene(&tile) && controller.OnMouseMove(m->wParam, m->lParam) == 0;
    case WM_LBUTTONUP:
        // Unlike the left press, this release and both right-button messages return TRUE over the
        // map scene whatever the controller does with them.
        if (!IsCursorInMapScene(&tile))
            return FALSE;
        controller.OnLButtonUp(m->wParam, m->lParam);
        return TRUE;
    case WM_RBUTTONDOWN:
        if (!IsCursorInMapScene(&tile))
            return FALSE;
        controller.OnRButtonDown(m->wParam, m->lParam);
        return TRUE;
    case WM_RBUTTONUP:
        if (!IsCursorInMapScene(&tile))
            return FALSE;
        controller.OnRButtonUp(m->wParam, m->lParam);
        return TRUE;
    case WM_KEYDOWN:
        if (controller.OnKeyDown(m->wParam, m->lParam) == 0)
            return TRUE;
        if (m->wParam == VK_F11) // the one hot key
            static_cast<IGameApp*>(this)->OnCommand(1016, 0, 0);
        return FALSE;
    case WM_KEYUP:
        return controller.OnKeyUp(m->wParam, m->lParam) == 0;
    case WM_SYSKEYUP:
        // Alt makes the Enter release a WM_SYSKEYUP; data 0 asks command 1016 for a plain toggle.
        if (m->wParam == VK_RETURN)
            static_cast<IGameApp*>(this)->OnCommand(1016, 0, 0);
        return FALSE;
    case kMessageControllerCommand:
        return controller.OnCommand(2530, static_cast<intptr_t>(m->wParam), m->lParam) == 0;
    default:
        return FALSE;
    }
}

// Returns 0 only when the controller answered 0. Commands carried out in the switch below return
// -1 as well, so -1 does not mean that the command was unknown.
int CGameApp::OnCommand(int command, intptr_t data, intptr_t out)
{
    if (g_MapHolder.m_ControllerHelper.OnCommand(command, data, out) == 0)
    {
        if (command == 2528)
            StartTimerTuner();
        return 0;
    }
    switch (command)
    {
    // With data 1 this only reports the state through out, with data 2 it moves to the state given
    // by out, and other values toggle.
    case 1016: {
        CDisplayMode& display = GetDisplayMode();
        if (data == 1)
        {
            if (out)
                *reinterpret_cast<int*>(out) = display.IsFullScreen() ? 1 : 0;
            break;
        }
        // Already in the wanted state: out 1 while full screen compares true with true and stops
        // here, out 0 goes on to the toggle.
        if (data == 2 && (out != 0) == (display.IsFullScreen() != 0))
            break;
        SetMenu(g.m_hWnd, nullptr);
        if (g.GetClientType() == 1)
            display.ToggleFullScreen(g.m_hWnd, 800, 600, 16, 75);
        else
            display.ToggleFullScreen(g.m_hWnd, 1024, 768, 16, 75);
        // The state after the switch, 1 for full screen (the toggle answers the windowed flag).
        int state = display.IsFullScreen() ? 1 : 0;
        if (g.m_pWindowManager)
            g.m_pWindowManager->WindowCommand(183, 4, state, 0);
        CChatMgr::GetInstance().SetFullScreenLock(state);
        break;
    }
    // The two display flags are flipped separately. Flag 2 takes the flags bitmap when switched on
    // and also decides whether DrawFrame shows its panel of figures.
    case 1017:
        if (IMapScene* scene = g.m_pMapScene)
        {
            if (scene->GetDisplayFlag(1))
                scene->SetDisplayFlag(0, 1, nullptr);
            else
                scene->SetDisplayFlag(1, 0, nullptr);
            if (scene->GetDisplayFlag(2))
                scene->SetDisplayFlag(0, 2, nullptr);
            else
                scene->SetDisplayFlag(2, 0, m_pFlagsBitmap);
        }
        break;
    case 1111: {
        const char* text = reinterpret_cast<const char*>(data);
        // This bound is what makes the strcpy fit: a text of 510 bytes is taken, one of 511 or
        // more leaves the old title standing.
        if (text && strnlen(text, 511) < 511)
            strcpy(m_szTitle, text);
        break;
    }
    case 1112:
        m_nPing = static_cast<int>(data);
        break;
    case 1113:
        // The caller's buffer has no stated size: 256 bytes is the contract.
        if (char* buffer = reinterpret_cast<char*>(data))
        {
            size_t length = strnlen(m_szTitle, 255);
            memcpy(buffer, m_szTitle, length);
            buffer[length] = '\0';
        }
        break;
    case 1115:
        // For this command out is the colour itself, not an address.
        SetFeeText(reinterpret_cast<const char*>(data), static_cast<unsigned>(out));
        break;
    case 4999:
        // The sense is turned round: data 0 marks the window active, other values inactive.
        g_bWindowActive = data == 0 ? TRUE : FALSE;
        break;
    default:
        break;
    }
    return -1;
}

void CGameApp::SetFeeText(const char* text, unsigned rgb)
{
    // Emptied first, so a null text removes the fee line and the status line falls back to the
    // title.
    m_szFeeText[0] = '\0';
    if (!text)
        return;
    CopyText(m_szFeeText, text);
    m_FeeColor.SetRGB24(rgb);

    static const std::string kWord = "剩余时长";
    std::string fee = m_szFeeText;
    size_t word = FindText(fee, kWord);
    // A plain byte search will do for ',' and ';', since GBK trail bytes begin at 0x40, above
    // both. The mark picks the wording, and a comma wins over a semicolon.
    if (fee.find(',') != std::string::npos)
    {
        if (word != std::string::npos)
        {
            // With 剩余时长,20 the word at 0 gives way to the longer phrase and then the first comma
            // goes, which leaves 您今天获赠的免费时长还有20.
            fee.replace(word, kWord.size(), "您今天获赠的免费时长还有");
            fee.erase(fee.find(','), 1);
        }
    }
    else if (fee.find(';') != std::string::npos)
    {
        if (word != std::string::npos)
        {
            fee.replace(word, kWord.size(), "您在优惠活动中获赠的时长还有");
            fee.erase(fee.find(';'), 1);
        }
    }
    else if (word != std::string::npos)
        fee.replace(word, kWord.size(), "充值剩余时长");
    // The phrases are longer than the word they replace, so the result is cut to 511 bytes once
    // more.
    CopyText(m_szFeeText, fee.c_str());
}

void CGameApp::Release()
{
    // The cursor thread is joined before anything it may be drawing with goes.
    StopCursorThread();
    g_MapHolder.Release();
    g_SkillHelper.Release();
    g_KinfoldHelper.Release();
    ReleaseOwn();
    CChatMgr::GetInstance().ReleaseCanvases();
}

void CGameApp::StopCursorThread()
{
    if (m_hCursorThread)
    {
        // The thread ends only once the running flag is down.
        if (g_bRunning)
        {
            // The flag falls under the lock, but the wait comes after the lock is given up: a
            // thread blocked on g_CriticalSection could otherwise never end.
            std::lock_guard hold(g_CriticalSection);
            g_bRunning = FALSE;
        }
        WaitForSingleObject(m_hCursorThread, INFINITE);
        CloseHandle(m_hCursorThread);
        // The null handle makes a second call do nothing; Release comes through here twice, once
        // directly and once by ReleaseOwn.
        m_hCursorThread = nullptr;
    }
}

void CGameApp::ReleaseOwn()
{
    StopCursorThread();
    m_cd.Release();
    ReleaseCanvases();
    if (m_pFlagsBitmap)
    {
        m_pFlagsBitmap->Release();
        m_pFlagsBitmap = nullptr;
    }
}

BOOL CGameApp::CreateCanvases(ITrace* trace)
{
    const bool small = g.GetClientType() == 1;
    BOOL complete = TRUE;
    // A failure does not stop the loop: the second canvas and the chat manager's are still tried,
    // but only the application's own two decide the result.
    for (ICanvas** canvas : {&m_pDrawCanvas, &m_pOtherCanvas})
        if (!MakeCanvasWithBitmap(*canvas, small ? 800 : 1024, small ? 600 : 768, trace))
            complete = FALSE;
    CChatMgr::GetInstance().CreateCanvases(trace);
    return complete;
}

void CGameApp::ReleaseCanvases()
{
    for (ICanvas** canvas : {&m_pDrawCanvas, &m_pOtherCanvas})
    {
        if (!*canvas)
            continue;
        // Nobody may keep drawing on a canvas that is gone.
        if (g.m_pCanvas == *canvas)
            g.m_pCanvas = nullptr;
        if (XDesktop::GetInstance()->GetCanvas() == *canvas)
            XDesktop::GetInstance()->SetCanvas(nullptr);
        DropCanvasWithBitmap(*canvas);
    }
}

void CGameApp::CheckTimers()
{
    if (ITimerAxis* axis = g.m_TimerAxisHelper.GetInterface())
        axis->OnCheck();
}

void CGameApp::StartTimerTuner()
{
    g_TimerAxisTunner.Start();
}

const char* CGameApp::GetClockText() const
{
    // The returned text lives in this one static buffer and holds until the next call rewrites it.
    static char text[256];
    SYSTEMTIME now;
    GetLocalTime(&now);
    snprintf(text, sizeof text, "%04d.%02d.%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay, now.wHour,
             now.wMinute, now.wSecond);
    return text;
}

const char* CGameApp::GetPingText() const
{
    // With ping 0 there is no text, and DrawStatusLine shows the title instead.
    if (m_nPing == 0)
        return nullptr;
    static char text[256];
    snprintf(text, sizeof text, "Ping: %d", m_nPing);
    return text;
}
