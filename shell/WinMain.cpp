/*
 * Starts the game client, runs its message and frame loop, and takes it down again. WinMain checks
 * the login and the number of running copies before it hands over to RunClient, which makes the
 * window, the log folder, the trace and the game in that order, since each later step uses the
 * earlier ones. The loop then alternates between emptying the message queue and running one frame
 * until either asks to stop. ShutDownClient releases the shared global objects while the libraries
 * behind them are still loaded.
 */
#include "shell/WinMain.h"
#include "common/GbkText.h"
#include "outside/Faultbox/ICrashHandler.h"
#include "outside/Logvane/ITrace.h"
#include "outside/Steerly/IController.h"
#include "platform/include/tlhelp32.h"
#include "shell/CInstanceLimiter.h"
#include "shell/Globals.h"
#include "shell/MainWindow.h"

#include <mutex>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <strings.h>

namespace {
const char kCaption[] = "PelkVarnel";
const char kTooManyCopies[] = "对不起，不能开四个以上的相同进程!";

void SetControllerBusy(BOOL busy)
{
    // The controller is gone after a failed map change: nothing to tell then.
    if (IController* controller = g.GetController())
        controller->SetBusy(busy);
}
} // namespace

// Releases everything start-up bound, in the shutdown order. It runs before
// RunClient returns, also when start-up failed: at exit a loaded library's own
// static objects are destroyed before the program's, so a holder left for
// the static destructors would call into a library already torn down.
void ShutDownClient()
{
    {
        // Taking the lock waits for whoever holds it, so a thread that tests the flag under the
        // same lock is not halfway through its work when the releases begin. The braces end the
        // hold first, letting a waiting thread get the lock and see FALSE.
        std::lock_guard hold(g_CriticalSection);
        g_bRunning = FALSE;
    }
    g_GameApp.Release();
    g.Release();
    g_TraceHelper.Release();
    // The borrowers must not keep the released trace object.
    g_Trace.Release();
    g.m_TraceHelper.Release();
}

// Keeps what follows the last '/', so "/games/PelkVarnel.exe" gives "PelkVarnel.exe". The result
// lives in a static buffer that the next call writes again.
const char* GetOwnImageName()
{
    static char name[MAX_PATH];
    char path[MAX_PATH * 4] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    const char* slash = strrchr(path, '/');
    snprintf(name, sizeof name, "%s", slash ? slash + 1 : path);
    return name;
}

// Walks a snapshot of the process list and counts matching names, this process included. The
// snapshot functions are looked up at run time, and a failure at any step returns -1, which
// WinMain takes as "cannot tell" rather than as zero copies.
int CountProcessesByName(const char* imageName)
{
    if (!imageName)
        return -1;
    HMODULE kernel = LoadLibraryA("KERNEL32.DLL");
    if (!kernel)
        return -1;
    auto snapshotProc =
        reinterpret_cast<PFN_CreateToolhelp32Snapshot>(GetProcAddress(kernel, "CreateToolhelp32Snapshot"));
    auto firstProc = reinterpret_cast<PFN_Process32First>(GetProcAddress(kernel, "Process32First"));
    auto nextProc = reinterpret_cast<PFN_Process32Next>(GetProcAddress(kernel, "Process32Next"));
    if (!snapshotProc || !firstProc || !nextProc)
    {
        FreeLibrary(kernel);
        return -1;
    }
    HANDLE snapshot = snapshotProc(TH32CS_SNAPPROCESS, 0);
    if (!snapshot || snapshot == INVALID_HANDLE_VALUE)
    {
        FreeLibrary(kernel);
        return -1;
    }
    PROCESSENTRY32 entry;
    memset(&entry, 0, sizeof entry);
    entry.dwSize = 296;
    if (!firstProc(snapshot, &entry))
    {
        CloseHandle(snapshot);
        FreeLibrary(kernel);
        return -1;
    }
    int count = 0;
    do
    {
        // strrchr and strcasecmp below need a terminated text, so the last byte is forced to zero.
        entry.szExeFile[sizeof entry.szExeFile - 1] = '\0';
        const char* name = strrchr(entry.szExeFile, '\\');
        if (!name)
            name = strrchr(entry.szExeFile, '/');
        // An entry may hold a full path: "C:\Games\PelkVarnel.exe" is compared as
        // "PelkVarnel.exe". A forward slash is tried only when there is no backslash.
        name = name ? name + 1 : entry.szExeFile;
        if (strcasecmp(name, imageName) == 0)
            ++count;
    } while (nextProc(snapshot, &entry));
    CloseHandle(snapshot);
    FreeLibrary(kernel);
    return count;
}

// Refusals at this stage show a message and return 0 before any window exists.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand)
{
    if (!g_LoginInfo.ParseCommandLine(commandLine))
    {
        MessageBoxA(nullptr, "请执行桌面或开始菜单的PelkVarnel运行游戏!", kCaption, MB_OK);
        return 0;
    }
    if (g_LoginInfo.IsPelkLogin())
    {
        Sleep(500);
        int code = g_LoginInfo.FetchLoginTicket();
        if (code != 0)
        {
            char text[512];
            snprintf(text, sizeof text, "Pelk登录信息获取失败，错误码:%d,请联系GM寻求解决。", code);
            MessageBoxA(nullptr, text, kCaption, MB_OK);
            return 0;
        }
    }
    // The crash library is optional: without it the client runs with no sink registered.
    if (g_CrashHandlerHelper.IsLoaded())
        g_CrashHandlerHelper.GetInterface()->RegisterSink(&g_CrashReportSink);

    int count = CountProcessesByName(GetOwnImageName());
    // The count includes this process, so 5 means four other copies are already running.
    if (count >= 5)
    {
        MessageBoxA(nullptr, kTooManyCopies, kCaption, MB_OK);
        return 0;
    }
    // Used only when the process list could not be read; the limiter's slot then decides instead
    // of the count.
    if (count < 0 && !CInstanceLimiter::GetInstance().IsSlotTaken())
    {
        MessageBoxA(nullptr, kTooManyCopies, kCaption, MB_OK);
        return 0;
    }

    int result = RunClient(instance, previous, commandLine, showCommand);

    if (g_CrashHandlerHelper.IsLoaded())
        g_CrashHandlerHelper.GetInterface()->UnregisterSink(&g_CrashReportSink);
    return result;
}

// Returns -1 when the window fails, -2 when the working folder is unusable and -3 when the game
// does not initialise.
int RunClient(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    g_hInstance = instance;
    // Loading this library registers the RICHEDIT window class, so it must come before any such
    // control is created.
    LoadLibraryA("RICHED32.DLL");
    srand(static_cast<unsigned>(time(nullptr)));

    HWND window = g.GetClientType() == 1 ? CreateMainWindow800(instance) : CreateMainWindow1024(instance);
    if (!window)
    {
        MessageBoxA(nullptr, "初始化游戏系统失败!!!!!", "出错", MB_OK);
        return -1;
    }

    // A working folder that does not fit would leave every path relative to
    // the root of the file system: refuse to start.
    char workDir[MAX_PATH] = {};
    DWORD workLength = GetCurrentDirectoryA(MAX_PATH, workDir);
    // The call returns 0 on failure, the length without the terminator on success, and the size
    // needed when the buffer is too small. With MAX_PATH at 260, a folder of 259 characters passes
    // and one of 260 reports 261 and is refused.
    if (workLength == 0 || workLength >= MAX_PATH)
    {
        MessageBoxA(window, "游戏所在目录的路径太长(最多259个字符),请将游戏安装到较短的路径下", "出错",
                    MB_OK);
        return -2;
    }
    SetFileAttributesA(workDir, FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_DIRECTORY);
    char logDir[MAX_PATH - 1];
    snprintf(logDir, sizeof logDir, "%s\\Log", workDir);
    // The folder has to exist before the trace is created below, because its file lies inside it.
    if (GetFileAttributesA(logDir) == INVALID_FILE_ATTRIBUTES)
        CreateDirectoryA(logDir, nullptr);

    g_TraceHelper.Create(instance, 2, window, 0, "Log\\trace.txt", 0);
    if (GetPrivateProfileIntA("Option", "Debug", 0, ".\\config.ini") != 0)
        g_TraceHelper.Create(instance, 11, window, 0, "Log\\trace.txt", 0);

    if (!g_GameApp.InitGame(instance, window, nullptr, g_TraceHelper.GetTrace(), 0, 0))
    {
        MessageBoxA(window, "初始化游戏系统失败", "出错", MB_OK);
        ShutDownClient();
        return -3;
    }

    char configPath[MAX_PATH - 1];
    snprintf(configPath, sizeof configPath, "%s/%s", workDir, "config.ini");
    char region[256] = {};
    char world[256] = {};
    // A value cut at the buffer's end keeps whole characters only.
    GetPrivateProfileStringA("OPTION", "REGION", "公测区", region, sizeof region, configPath);
    region[GbkWholeLength(region, strlen(region))] = '\0';
    GetPrivateProfileStringA("OPTION", "WORLD", "公测世界", world, sizeof world, configPath);
    world[GbkWholeLength(world, strlen(world))] = '\0';
    // Holds the longest case exactly: 255 bytes of region, a space, 255 bytes of world and the
    // terminator make 512.
    char title[512];
    snprintf(title, sizeof title, "%s %s", region, world);
    g_GameApp.OnCommand(1111, reinterpret_cast<intptr_t>(title), 0);

    g_LoginInfo.QueryNetbarInfo();

    // Zeroed so that the WM_QUIT test below reads a defined value even when no message has arrived
    // yet.
    MSG msg = {};
    for (;;)
    {
        // The controller is marked busy while messages and the frame are handled; each way out of
        // the loop clears the mark again, as does the path to Sleep.
        SetControllerBusy(TRUE);
        // Peeking without removing leaves WM_QUIT in msg and ends the inner loop before it is
        // dispatched, so the test after the loop can see it and its wParam can become the return
        // value.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message != WM_QUIT)
        {
            GetMessageA(&msg, nullptr, 0, 0);
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (msg.message == WM_QUIT)
        {
            SetControllerBusy(FALSE);
            break;
        }
        if (!g_GameApp.RunFrame())
        {
            SetControllerBusy(FALSE);
            break;
        }
        SetControllerBusy(FALSE);
        // Gives up the processor between frames instead of spinning.
        Sleep(1);
    }

    ShutDownClient();
    return static_cast<int>(msg.wParam);
}
