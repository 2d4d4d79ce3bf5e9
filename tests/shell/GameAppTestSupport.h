// Pieces the game application's suites share. Every case runs in a child
// process of its own: the application, the hub and the holders are the
// program's static objects, and the frame step keeps its pacing state for
// the whole run.
#pragma once

#include "outside/Chartel/ChartelTestHooks.h"
#include "outside/Chartel/IMapScene.h"
#include "outside/Pictrel/IBitmap.h"
#include "outside/Pictrel/ICanvas.h"
#include "outside/Playcore/IWindowManager.h"
#include "outside/Steerly/IController.h"
#include "outside/Tickrow/ITimerAxis.h"
#include "outside/Tickrow/TickrowTestClock.h"
#include "platform/include/PlatformControl.h"
#include "shell/Globals.h"
#include "shell/MainWindow.h"
#include "tests/common/TestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

namespace gameapp {
// A module folder with every library of the program but the one left out.
inline std::string ModuleFolderWithout(const test::TempFolder& root, const std::string& missing)
{
    namespace fs = std::filesystem;
    std::string folder = root / "bin";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(test::BinDir()))
        if (entry.path().extension() == ".so" && entry.path().filename() != "lib" + missing + ".so")
            fs::create_symlink(entry.path(), folder + "/" + entry.path().filename().string());
    return folder;
}

// The timer axis's clock, frozen at the value the test gives.
class ScriptedClock
{
  public:
    void Bind()
    {
        m_set = reinterpret_cast<PFN_TickrowSetTestClock>(
            GetProcAddress(GetModuleHandleA("Tickrow.dll"), "TickrowSetTestClock"));
        At(m_now);
    }
    void At(DWORD now)
    {
        m_now = now;
        if (m_set && g.m_TimerAxisHelper.GetInterface())
            m_set(g.m_TimerAxisHelper.GetInterface(), now);
    }
    void Advance(DWORD milliseconds) { At(m_now + milliseconds); }
    DWORD Now() const { return m_now; }

  private:
    PFN_TickrowSetTestClock m_set = nullptr;
    DWORD m_now = 1000;
};

// The user interface as the frame step sees it: counts the paints, takes
// renderMs of clock time for each, records window commands and consumes
// input when told to.
class FakeWindowManager : public IWindowManager
{
  public:
    explicit FakeWindowManager(ScriptedClock* clock = nullptr) : m_clock(clock) {}
    int FilterMessage(UINT message, WPARAM, LPARAM) override
    {
        if (message == WM_PAINT)
        {
            ++paints;
            if (m_clock)
                m_clock->Advance(renderMs);
            return 1;
        }
        filtered.push_back(message);
        return consumeInput ? 0 : 1;
    }
    int WindowCommand(int window, int command, intptr_t a, intptr_t b) override
    {
        commands.push_back({window, command, a, b});
        return 0;
    }

    struct Command
    {
        int window;
        int command;
        intptr_t a;
        intptr_t b;
        bool operator==(const Command&) const = default;
    };
    int paints = 0;
    DWORD renderMs = 0;
    bool consumeInput = false;
    std::vector<UINT> filtered;
    std::vector<Command> commands;

  private:
    ScriptedClock* m_clock;
};

// A controller that answers what the test says and records what reached it.
class FakeController : public IController
{
  public:
    void SetBusy(BOOL) override {}
    int OnLButtonUp(WPARAM, LPARAM) override { return Input("LButtonUp"); }
    int OnLButtonDown(WPARAM, LPARAM) override { return Input("LButtonDown"); }
    int OnRButtonDown(WPARAM, LPARAM) override { return Input("RButtonDown"); }
    int OnRButtonUp(WPARAM, LPARAM) override { return Input("RButtonUp"); }
    int OnMouseMove(WPARAM, LPARAM) override { return Input("MouseMove"); }
    int OnKeyDown(WPARAM, LPARAM) override { return Input("KeyDown"); }
    int OnKeyUp(WPARAM, LPARAM) override { return Input("KeyUp"); }
    int OnCommand(int command, intptr_t data, intptr_t out) override
    {
        calls.push_back("Command " + std::to_string(command) + " " + std::to_string(data) + " " +
                        std::to_string(out));
        return commandAnswer;
    }
    void Release() override {}
    BOOL RegisterDataReceiver(IDataReceiver*, int, int) override { return TRUE; }

    int inputAnswer = 1;
    int commandAnswer = 1;
    std::vector<std::string> calls;

  private:
    int Input(const char* name)
    {
        calls.push_back(name);
        return inputAnswer;
    }
};

// The pieces the frame step needs, without the whole start-up: the timer
// axis with a frozen clock, a shown main window, the two canvases and the
// cursor layer.
inline bool SetUpFrameStep(ScriptedClock& clock, int clientType = 1)
{
    g.m_nClientType = clientType;
    if (!g.m_TimerAxisHelper.Create())
        return false;
    clock.Bind();
    HINSTANCE instance = GetModuleHandleA(nullptr);
    g.m_hWnd = clientType == 1 ? CreateMainWindow800(instance) : CreateMainWindow1024(instance);
    ShowWindow(g.m_hWnd, SW_SHOW);
    return g.m_hWnd && g_GameApp.CreateCanvases(nullptr) && g_GameApp.m_cd.Create(nullptr);
}

// The pixels of a canvas, as a window shows them once blitted there.
inline PlatformWindowPixels PixelsOf(ICanvas* canvas, int width, int height)
{
    static HWND window = nullptr;
    if (!window)
        window = CreateMainWindow1024(GetModuleHandleA(nullptr)); // the largest layout
    HDC dc = GetDC(window);
    canvas->BlitToDC(dc, 0, 0, 0, 0, width, height);
    ReleaseDC(window, dc);
    PlatformWindowPixels all = PlatformReadWindowPixels(window);
    PlatformWindowPixels part;
    part.width = width;
    part.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            part.pixels.push_back(all.pixels[static_cast<size_t>(y) * all.width + x]);
    return part;
}

inline uint16_t PixelAt(const PlatformWindowPixels& pixels, int x, int y)
{
    return pixels.pixels.at(static_cast<size_t>(y) * pixels.width + x);
}

// How many pixels of the rectangle have the colour.
inline int CountColour(const PlatformWindowPixels& pixels, RECT area, uint16_t colour)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            count += PixelAt(pixels, x, y) == colour;
    return count;
}

// The map view library's view over (0, 0) - (width, height).
inline IMapScene* MakeMapScene(int width, int height)
{
    // A plain map without files, made by the stand-in's test export.
    HMODULE chartel = LoadLibraryA("Chartel.dll");
    auto make = reinterpret_cast<PFN_ChartelMakeScene>(GetProcAddress(chartel, "ChartelMakeScene"));
    RECT view = {0, 0, width, height};
    return make ? make(&view) : nullptr;
}
} // namespace gameapp
