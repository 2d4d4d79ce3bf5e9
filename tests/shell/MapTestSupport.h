// Pieces the map suites share: a trace that keeps lines with their colours,
// the program's start-up in a copy of the sample folder (run it in a child
// process: the hub and the holders are the program's static objects), module
// folders with one library left out or replaced, and a thing that notes what
// was still there when it was released.
#pragma once

#include "outside/Chartel/ChartelTestHooks.h"
#include "outside/Logvane/ITrace.h"
#include "tests/common/RecordingTrace.h"
#include "outside/Playcore/IWindowManager.h"
#include "platform/include/PlatformControl.h"
#include "shell/Globals.h"
#include "include/shell/IClientWorld.h"
#include "include/shell/IThingTable.h"
#include "shell/MainWindow.h"
#include "tests/common/TestSupport.h"
#include "tests/common/NullThings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace map {
using test::RecordingTrace;
using test::TraceLine;

// The user interface's window manager, published by the user-interface module
// in the program; the stand-in of that module publishes none.
class IdleWindowManager final : public IWindowManager
{
  public:
    int FilterMessage(UINT, WPARAM, LPARAM) override { return 1; }
    int WindowCommand(int, int, intptr_t, intptr_t) override { return 0; }
};

// The failure line of a map that did not load.
inline TraceLine FailedLine(int mapId, const char* mapName)
{
    return {"Load Map (MAP ID = " + std::to_string(mapId) + "[" + mapName + "])FAILED!", 0x7B0092};
}

// A module folder with every library of the program, without the one named
// and, when a fixture is named, that fixture under the library's file name.
inline std::string ModuleFolder(const test::TempFolder& root, const std::string& library,
                                const std::string& fixture = "")
{
    namespace fs = std::filesystem;
    std::string folder = root / ("bin-" + library + "-" + fixture);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(test::BinDir()))
        if (entry.path().extension() == ".so" && entry.path().filename() != "lib" + library + ".so")
            fs::create_symlink(entry.path(), folder + "/" + entry.path().filename().string());
    if (!fixture.empty())
        fs::copy_file(test::BinDir() + "/fixtures/lib" + fixture + ".so", folder + "/lib" + library + ".so");
    return folder;
}

// The program's start-up (main window, InitGame) in the working folder, with
// the trace caught. Work in a child process, in a copy of the sample.
inline bool StartUp(RecordingTrace& trace)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HWND window = CreateMainWindow800(instance);
    return window && g_GameApp.InitGame(instance, window, nullptr, &trace, 0, 0);
}

// What the map view library says about the view, through its test export.
inline SChartelSceneInfo SceneInfo(IMapScene* scene)
{
    SChartelSceneInfo info = {};
    auto look = reinterpret_cast<PFN_ChartelSceneInfo>(
        GetProcAddress(GetModuleHandleA("Chartel.dll"), "ChartelSceneInfo"));
    EXPECT_TRUE(look && look(scene, &info));
    return info;
}

inline int LiveObjects(const char* library, const char* exportName)
{
    HMODULE module = GetModuleHandleA(library);
    auto count = module ? reinterpret_cast<int (*)()>(GetProcAddress(module, exportName)) : nullptr;
    return count ? count() : -1;
}

// The journal's entries for these libraries only ("free chartel" ...).
inline std::vector<std::string> ModuleEvents(std::initializer_list<const char*> names)
{
    std::vector<std::string> events;
    for (const std::string& event : PlatformModuleJournal())
        for (const char* name : names)
            if (event.substr(event.find(' ') + 1) == name)
                events.push_back(event);
    return events;
}

// A thing of the world that notes, when it is released, whether a map view
// was still published and which libraries had been freed by then.
class WitnessThing final : public test::NullThing<>
{
  public:
    WitnessThing(DWORD low, DWORD high) : NullThing(THING_UID{low, high}) {}
    void Release() override
    {
        ++releases;
        viewPublished = g.m_pMapScene != nullptr;
        eventsBefore = PlatformModuleJournal().size();
        if (IClientWorld* world = g.m_pWorld)
            world->GetThingTable()->RemoveByUID(uid.dwLow, uid.dwHigh);
    }

    int releases = 0;
    bool viewPublished = false;
    size_t eventsBefore = 0;
};

// Runs body in a child process in a fresh copy of the sample folder; body
// checks with EXPECT_* and the child's failures fail the test.
template <typename Body> void InSampleCopy(Body body)
{
    test::TempFolder root;
    std::string work = root / "work";
    test::CopyTree(test::SourceDir() + "/sample", work);
    test::ChildResult failed = test::RunInChild([&] {
        test::ScopedCwd cwd(work);
        body(root, work);
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(failed, 0) << "the child's checks failed (see above)";
}
} // namespace map
