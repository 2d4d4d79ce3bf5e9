// The frame step's pacing, drawing and canvas swap, on a frozen timer-axis
// clock: the drawing time of a frame is what the fake user interface's paint
// takes of that clock.
#include "outside/Panelry/Panelry.h"
#include "shell/CChatMgr.h"
#include "shell/CTimerAxisTunner.h"
#include "tests/shell/GameAppTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
using gameapp::FakeWindowManager;
using gameapp::ScriptedClock;

// The frame step with a fake user interface that counts the drawn frames.
struct Frames
{
    ScriptedClock clock;
    FakeWindowManager ui{&clock};

    bool SetUp(int clientType = 1)
    {
        if (!gameapp::SetUpFrameStep(clock, clientType))
            return false;
        g.m_pWindowManager = &ui;
        return true;
    }
    // One turn at the clock's time.
    void Turn()
    {
        lastTurn = clock.Now();
        g_GameApp.RunFrame();
    }
    // count turns, each one interval after the last one's start; each draws
    // its frame in renderMs.
    void DrawFrames(int count, DWORD renderMs)
    {
        ui.renderMs = renderMs;
        for (int i = 0; i < count; ++i)
        {
            clock.At(lastTurn + g_GameApp.m_dwInterval);
            Turn();
        }
    }
    // The next frame: the turn one interval later owes it, the one after draws it.
    void NextFrame()
    {
        clock.Advance(g_GameApp.m_dwInterval);
        Turn();
        Turn();
    }
    DWORD lastTurn = 0;
};

// A black 800x600 canvas of its own, for the pixels a frame should show.
ICanvas* ReferenceCanvas(IBitmap*& bitmap)
{
    g.m_CanvasHelper.CreateIBitmap(&bitmap, nullptr);
    bitmap->Create(800, 600);
    ICanvas* canvas = nullptr;
    g.m_CanvasHelper.CreateICanvas(&canvas, nullptr);
    canvas->SetBitmap(bitmap);
    canvas->Clear();
    return canvas;
}

TEST(FrameStep, TheFirstCallNeverDraws)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        Frames frames;
        ASSERT_TRUE(frames.SetUp());
        frames.clock.At(500000);
        frames.Turn();
        ASSERT_EQ(frames.ui.paints, 0);
        ASSERT_EQ(g_GameApp.m_dwFrameCounter, 0);
        ASSERT_FALSE(g.m_pCanvas);
        ASSERT_TRUE(PlatformReadWindowPixels(g.m_hWnd).pixels.empty()); // nothing reached the window
        // The clock time of that call is owed from now on: one interval later a frame is due.
        frames.clock.Advance(33);
        frames.Turn();
        frames.Turn();
        ASSERT_EQ(frames.ui.paints, 1);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(FrameStep, ADebtOfTenIntervalsSkipsNineDrawsOneAndKeepsTheRest)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        Frames frames;
        ASSERT_TRUE(frames.SetUp());
        frames.Turn();
        frames.clock.Advance(10 * 33 + 7);
        frames.Turn(); // the debt is counted after the due check
        ASSERT_EQ(frames.ui.paints, 0);
        frames.Turn();
        ASSERT_EQ(frames.ui.paints, 1);
        ASSERT_EQ(g_GameApp.m_dwFrameCounter, 10);
        ASSERT_EQ(g_GameApp.m_dwDebtCopy, 7);
        frames.Turn(); // 7 ms are not a frame
        ASSERT_EQ(frames.ui.paints, 1);
        ASSERT_EQ(g_GameApp.m_dwFrameCounter, 10);
        frames.clock.Advance(26);
        frames.Turn();
        frames.Turn();
        ASSERT_EQ(frames.ui.paints, 2);
        ASSERT_EQ(g_GameApp.m_dwDebtCopy, 0);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// Batches of 16 frames, each batch drawn in its time; the interval after the last batch.
struct AdaptCase
{
    const char* name;
    std::vector<DWORD> batches;
    DWORD interval;
};

void PrintTo(const AdaptCase& c, std::ostream* os)
{
    *os << c.name;
}

class Adaptation : public ::testing::TestWithParam<AdaptCase>
{
};

TEST_P(Adaptation, SixteenFramesMoveTheIntervalByTheirAverage)
{
    const AdaptCase& c = GetParam();
    test::ChildResult failed = test::RunChecksInChild([&] {
        Frames frames;
        ASSERT_TRUE(frames.SetUp());
        frames.Turn();
        frames.clock.Advance(33);
        frames.Turn(); // from here each turn one interval later draws one frame
        for (DWORD renderMs : c.batches)
        {
            DWORD before = g_GameApp.m_dwInterval;
            frames.DrawFrames(15, renderMs);
            ASSERT_EQ(g_GameApp.m_dwInterval, before); // not before the 16th frame
            frames.DrawFrames(1, renderMs);
        }
        ASSERT_EQ(frames.ui.paints, 16 * static_cast<int>(c.batches.size()));
        ASSERT_EQ(g_GameApp.m_dwInterval, c.interval);
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Averages, Adaptation,
    ::testing::Values(AdaptCase{"fast29lowers", {29}, 30}, AdaptCase{"average30keeps", {30}, 33},
                      AdaptCase{"average32keeps", {32}, 33}, AdaptCase{"slow33raises", {33}, 36},
                      AdaptCase{"below25jumpsToTheFloor", {20}, 25}, AdaptCase{"floorKeptAt24", {20, 24}, 25},
                      AdaptCase{"floorRaisedAt25", {20, 25}, 28}, AdaptCase{"stepsDown", {26, 26, 26}, 27},
                      AdaptCase{"stopsAt30", {29, 29}, 30}),
    [](const ::testing::TestParamInfo<AdaptCase>& info) { return info.param.name; });

TEST(FrameStep, InactiveHoldsAt101AndActiveRestoresTheInterval)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        Frames frames;
        ASSERT_TRUE(frames.SetUp());
        g_bWindowActive = FALSE; // as at start: only a change of the flag switches
        frames.Turn();
        ASSERT_EQ(g_GameApp.m_dwInterval, 33);
        g_bWindowActive = TRUE;
        frames.clock.Advance(33);
        frames.Turn();
        frames.DrawFrames(16, 20);
        ASSERT_EQ(g_GameApp.m_dwInterval, 25);
        g_bWindowActive = FALSE;
        frames.Turn();
        ASSERT_EQ(g_GameApp.m_dwInterval, 101); // at once
        frames.DrawFrames(32, 5);
        ASSERT_EQ(g_GameApp.m_dwInterval, 101); // no adaptation at 101
        g_bWindowActive = TRUE;
        frames.Turn();
        ASSERT_EQ(g_GameApp.m_dwInterval, 25);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(FrameStep, TheWholeRunRateNeitherOverflowsNorDividesByZero)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        Frames frames;
        ASSERT_TRUE(frames.SetUp());
        // 4.4 million intervals: their count times 1000 does not fit 32 bits.
        const DWORD intervals = 4400000;
        frames.Turn();
        frames.clock.Advance(intervals * 33);
        frames.Turn();
        frames.Turn();
        ASSERT_EQ(g_GameApp.m_dwFrameCounter, intervals);
        ASSERT_EQ(g_GameApp.m_dwWholeFps, 30);
        ASSERT_EQ(frames.ui.paints, 1);
    });
    EXPECT_EQ(failed, 0) << "long run";
    failed = test::RunChecksInChild([] {
        Frames frames;
        ASSERT_TRUE(frames.SetUp());
        // A frame due just when the 32-bit clock has come round to the first tick.
        frames.Turn();
        frames.clock.Advance(33);
        frames.Turn();
        frames.clock.Advance(~DWORD(0) - 32); // 2^32 - 33 more: the first tick again
        frames.Turn();
        ASSERT_EQ(frames.ui.paints, 1);
        ASSERT_EQ(g_GameApp.m_dwWholeFps, 0);
        ASSERT_EQ(g_GameApp.m_dwSeconds, 0);
    });
    EXPECT_EQ(failed, 0) << "clock round";
}

TEST(FrameStep, AfterAFrameTheWindowShowsTheFrontCanvasWithTheStatusLine)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        Frames frames;
        ASSERT_TRUE(frames.SetUp());
        g_GameApp.OnCommand(1111, reinterpret_cast<intptr_t>("Realm 7 Ping"), 0);
        ICanvas* first = g_GameApp.m_pDrawCanvas;
        ICanvas* second = g_GameApp.m_pOtherCanvas;
        frames.Turn();
        frames.NextFrame();
        ASSERT_EQ(frames.ui.paints, 1);
        // The drawn canvas is in front, the other one is drawn next.
        ASSERT_EQ(g.m_pCanvas, first);
        ASSERT_EQ(g_GameApp.m_pDrawCanvas, second);
        ASSERT_EQ(g_GameApp.m_pOtherCanvas, first);
        ASSERT_EQ(XDesktop::GetInstance()->GetCanvas(), second);
        ASSERT_EQ(g_GameApp.m_cd.m_pCanvas, first);
        PlatformWindowPixels window = PlatformReadWindowPixels(g.m_hWnd);
        ASSERT_EQ(window.width, 800);
        ASSERT_EQ(window.height, 600);
        ASSERT_EQ(gameapp::PixelsOf(first, 800, 600).pixels, window.pixels);
        // The status line: the title (the version text is empty) in its green at the top left.
        IBitmap* expected = nullptr;
        ICanvas* reference = ReferenceCanvas(expected);
        const uint16_t green = CColor565(54, 186, 34).GetValue();
        expected->DrawText(nullptr, 0, 0, "Realm 7 Ping", green, 1);
        PlatformWindowPixels text = gameapp::PixelsOf(reference, 800, 600);
        ASSERT_EQ(text.pixels, window.pixels);
        ASSERT_GE(gameapp::CountColour(window, {0, 0, 80, 12}, green), 40);
        // The next frame goes to the other canvas, and the two change places again.
        frames.NextFrame();
        ASSERT_EQ(g.m_pCanvas, second);
        ASSERT_EQ(g_GameApp.m_pDrawCanvas, first);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// Whatever the canvas held before, a frame with the map is the cleared canvas
// with the map view drawn on it and the status line on top: for a view smaller
// than the canvas, as large, larger, and scrolled.
TEST(FrameStep, AFrameWithTheMapIsTheClearedCanvasWithTheViewDrawnOnIt)
{
    test::ChildResult failed = test::RunInChild([] {
        Frames frames;
        if (!frames.SetUp())
            return 1;
        g_GameApp.OnCommand(1111, reinterpret_cast<intptr_t>("Realm 7 Ping"), 0);
        frames.Turn();
        const struct
        {
            int width, height, scrollX, scrollY;
        } views[] = {{500, 300, 0, 0}, {800, 600, 0, 0}, {1024, 768, 0, 0}, {613, 417, 2000, 1500}};
        int check = 2;
        for (const auto& view : views)
        {
            IMapScene* scene = gameapp::MakeMapScene(view.width, view.height);
            if (!scene)
                return check;
            if (view.scrollX)
                scene->ScrollTo(view.scrollX, view.scrollY);
            g.m_pMapScene = scene;
            const RECT all = {0, 0, 800, 600};
            g_GameApp.m_pDrawCanvas->FillRect(&all, 0xFFFF, 0, 255); // what an earlier frame left
            frames.NextFrame();

            IBitmap* expected = nullptr;
            ICanvas* reference = ReferenceCanvas(expected);
            scene->Draw(reference, nullptr);
            expected->DrawText(nullptr, 0, 0, "Realm 7 Ping", CColor565(54, 186, 34).GetValue(), 1);
            if (gameapp::PixelsOf(reference, 800, 600).pixels != PlatformReadWindowPixels(g.m_hWnd).pixels)
                return check + 1;
            reference->Release();
            expected->Release();
            g.m_pMapScene = nullptr;
            scene->Release();
            check += 2;
        }
        return 0;
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(FrameStep, AMinimisedWindowGetsNoFrameButTheTimersRun)
{
    struct Sink : ITimerSink
    {
        int fired = 0;
        void OnTimer(DWORD) override { ++fired; }
    };
    test::ChildResult failed = test::RunChecksInChild([] {
        Frames frames;
        ASSERT_TRUE(frames.SetUp());
        Sink sink;
        g.m_TimerAxisHelper.GetInterface()->SetTimer(1, &sink, 10, "test");
        ShowWindow(g.m_hWnd, SW_MINIMIZE);
        frames.Turn();
        frames.NextFrame();
        ASSERT_EQ(frames.ui.paints, 0);
        ASSERT_FALSE(g.m_pCanvas);
        ASSERT_TRUE(PlatformReadWindowPixels(g.m_hWnd).pixels.empty());
        ASSERT_EQ(sink.fired, 1);
        ASSERT_EQ(g_GameApp.m_dwFrameCounter, 1);
        ShowWindow(g.m_hWnd, SW_RESTORE);
        frames.NextFrame();
        ASSERT_EQ(frames.ui.paints, 1);
        ASSERT_EQ(sink.fired, 2);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(FrameStep, TheStatisticsPanelShowsWithDisplayFlagTwoOnly)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        Frames frames;
        ASSERT_TRUE(frames.SetUp());
        g.m_pMapScene = gameapp::MakeMapScene(800, 600);
        ASSERT_TRUE(g.m_pMapScene);
        const uint16_t green = CColor565(0, 255, 0).GetValue();
        const RECT panel = {0, 435, 400, 600};
        frames.Turn();
        frames.NextFrame();
        PlatformWindowPixels off = PlatformReadWindowPixels(g.m_hWnd);
        ASSERT_EQ(gameapp::CountColour(off, panel, green), 0);
        g_GameApp.OnCommand(1017, 0, 0); // flags 1 and 2 on
        frames.NextFrame();
        PlatformWindowPixels on = PlatformReadWindowPixels(g.m_hWnd);
        // The map's ground under the panel is half covered by blue; outside it stays.
        uint16_t ground = gameapp::PixelAt(off, 399 - 8, 599 - 8);
        uint16_t covered = gameapp::PixelAt(on, 399 - 8, 599 - 8);
        ASSERT_NE(covered, ground);
        ASSERT_GE((covered & 0x1F), 15);
        ASSERT_EQ(gameapp::PixelAt(on, 410, 599 - 8), ground);
        // Eleven lines of green text inside the panel, none above it.
        ASSERT_GE(gameapp::CountColour(on, panel, green), 11 * 30);
        ASSERT_FALSE(gameapp::CountColour(on, {0, 400, 400, 435}, green));
        g_GameApp.OnCommand(1017, 0, 0);
        frames.NextFrame();
        ASSERT_EQ(gameapp::CountColour(PlatformReadWindowPixels(g.m_hWnd), panel, green), 0);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(FrameStep, TheCursorLayerFollowsTheShownCanvasAlsoWhileTheMouseIsInTheChatWindow)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        Frames frames;
        ASSERT_TRUE(frames.SetUp());
        CChatMgr::GetInstance().SetInIndependentChat(true);
        frames.Turn();
        frames.NextFrame();
        frames.NextFrame();
        // Never the canvas that is drawn next, which the cursor thread must not touch.
        ASSERT_EQ(g_GameApp.m_cd.m_pCanvas, g.m_pCanvas);
        ASSERT_NE(g_GameApp.m_cd.m_pCanvas, g_GameApp.m_pDrawCanvas);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// The status line's rotation: provider, display time, text when it is empty.
TEST(StatusLine, RotatesThroughItsProvidersFallingBackToTheTitle)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        Frames frames;
        ASSERT_TRUE(frames.SetUp());
        g_GameApp.OnCommand(1111, reinterpret_cast<intptr_t>("TITLE"), 0);
        g_GameApp.OnCommand(1115, reinterpret_cast<intptr_t>("FEE 5"), 0xFF0000);
        const uint16_t green = CColor565(54, 186, 34).GetValue();
        const uint16_t red = CColor565(255, 0, 0).GetValue();
        // What the status line shows after a draw at time t.
        auto shown = [&](DWORD t) {
            frames.clock.At(t);
            g_GameApp.m_pDrawCanvas->Clear();
            g_GameApp.DrawStatusLine();
            return gameapp::PixelsOf(g_GameApp.m_pDrawCanvas, 200, 12);
        };
        auto drawn = [&](const char* text, uint16_t colour) {
            g_GameApp.m_pDrawCanvas->Clear();
            g_GameApp.m_pDrawCanvas->GetBitmap()->DrawText(nullptr, 0, 0, text, colour, 1);
            return gameapp::PixelsOf(g_GameApp.m_pDrawCanvas, 200, 12).pixels;
        };
        const auto title = drawn("TITLE", green);
        // A provider's text is drawn, then its slot ends once its time is over.
        ASSERT_EQ(shown(1000).pixels, title); // the version slot: its text is empty
        ASSERT_EQ(shown(3000).pixels, title);
        ASSERT_EQ(shown(3001).pixels, title);  // 2000 ms are not more than its time
        ASSERT_EQ(shown(6002).pixels, title);  // the title's slot
        ASSERT_NE(shown(8002).pixels, title);  // the clock's slot: a date, for 2000 ms and not a moment less
        ASSERT_NE(shown(8003).pixels, title);  // still the clock: 2000 ms were not more than its time
        ASSERT_EQ(shown(11004).pixels, title); // the ping's slot: no ping yet
        ASSERT_EQ(shown(17005).pixels, drawn("FEE 5", red)); // the fee in its own colour
        ASSERT_EQ(shown(17006).pixels, title);               // round again to the version slot
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(TimerAxisTuner, FiresOnceAndRecalibratesOnlyAfter3300Milliseconds)
{
    test::TempFolder folder;
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(folder.Path());
        CreateDirectoryA("Log", nullptr);
        g_TraceHelper.Create(nullptr, 2, nullptr, 0, "Log\\trace.txt", 0);
        g_Trace.Attach(g_TraceHelper.GetTrace());
        Frames frames;
        ASSERT_TRUE(frames.SetUp());
        g_TimerAxisTunner.Start();
        frames.clock.Advance(3000);
        g_GameApp.CheckTimers();
        frames.clock.Advance(3000);
        g_GameApp.CheckTimers(); // killed: no second firing
        // A timer of 3000 ms that took 3200 ms, then one that took 3300 ms.
        g_TimerAxisTunner.m_dwStart = GetTickCount() - 3200;
        g_TimerAxisTunner.OnTimer(0);
        g_TimerAxisTunner.m_dwStart = GetTickCount() - 3300;
        g_TimerAxisTunner.OnTimer(0);
        g_TraceHelper.Release();
        std::vector<std::string> lines = test::Lines(test::ReadFile(folder / "Log/trace.txt"));
        int fired = 0;
        int recalibrated = 0;
        for (size_t i = 0; i < lines.size(); ++i)
        {
            fired += lines[i].rfind("dwNow - m_dwStart = ", 0) == 0;
            recalibrated += lines[i] == "奥术射击";
        }
        ASSERT_EQ(fired, 3);
        ASSERT_EQ(recalibrated, 1);
        ASSERT_EQ(lines.back(), "奥术射击");
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
