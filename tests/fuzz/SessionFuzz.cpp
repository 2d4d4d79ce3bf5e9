// Fuzz target over the server session: a client started in a copy of the
// sample folder, every input a run of class-5 messages handed through the
// controller to the five receivers, now and then a frame drawn. Built twice: without
// SESSION_KEEPS_THINGS the world is emptied after each input; with it the
// things (and the map a change-map chose) stay for the next input.
//
// Input: records of [receiver byte][length word][bytes].
#include "include/shell/ServerMessages.h"
#include "platform/include/PlatformControl.h"
#include "shell/Globals.h"
#include "shell/MainWindow.h"
#include "tests/common/TestSupport.h"
#include "tests/fuzz/FuzzInput.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
typedef int (*PFN_SteerlyDeliver)(IController*, int, int, const void*, DWORD);
PFN_SteerlyDeliver g_pDeliver = nullptr;
const int kReceivers[] = {ROOTTHING_SC_PRIVATE_CONTEXT, ROOTTHING_SC_PUBLIC_CONTEXT, ROOTTHING_SC_CHANGE_MAP,
                          ROOTTHING_SC_MAIN_ACTION, ROOTTHING_SC_COUNT_FEE};

// The run ends with the client still started: the program's own statics
// would release it after the libraries' statics are gone. Leave at once,
// with libFuzzer's status, once the statics made during the run are destroyed.
void LeaveAtOnce(int status, void*)
{
    _exit(status);
}

bool StartClient()
{
    static test::TempFolder* folder = new test::TempFolder; // stays for the whole run
    test::CopyTree(test::SourceDir() + "/sample", folder->Path());
    test::WriteFile(*folder / "session.txt", "");
    if (chdir(folder->Path().c_str()) != 0)
        return false;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HWND window = CreateMainWindow800(instance);
    CreateDirectoryA("Log", nullptr);
    g_TraceHelper.Create(instance, 2, window, 0, "Log\\trace.txt", 0);
    if (!window || !g_GameApp.InitGame(instance, window, nullptr, g_TraceHelper.GetTrace(), 0, 0))
        return false;
    g_pDeliver = reinterpret_cast<PFN_SteerlyDeliver>(
        GetProcAddress(GetModuleHandleA("Steerly.dll"), "SteerlyDeliver"));
    return g_pDeliver && g.GetController();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::KeepModulesLoaded();
    on_exit(LeaveAtOnce, nullptr);
    if (!StartClient())
    {
        fprintf(stderr, "SessionFuzz: the client did not start\n");
        abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    for (int i = 0; i < 64 && in.More(); ++i)
    {
        int subId = kReceivers[in.Byte() % 5];
        std::string bytes = in.Bytes(in.Word());
        g_pDeliver(g.GetController(), MAINMSG_ROOTTHING, subId, bytes.empty() ? nullptr : bytes.data(),
                   static_cast<DWORD>(bytes.size()));
    }
    // A frame draws the whole window: every 32nd input only, or drawing is all the run does.
    static unsigned s_inputs = 0;
    if (++s_inputs % 32 == 0)
        g_GameApp.RunFrame();
#ifndef SESSION_KEEPS_THINGS
    g.m_World.Clear();
#endif
    PlatformClearJournals();
    return 0;
}
