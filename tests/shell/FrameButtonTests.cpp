// The caption buttons: a press shows the pressed picture and captures the
// mouse, a release over the same button is a click, and the main window's
// clicks become the minimise, maximise and close commands.
#include "shell/CFrameButtonHandler.h"
#include "shell/CFrameButtons.h"
#include "shell/CDisplayMode.h"
#include "tests/shell/WindowTestSupport.h"

#include <gtest/gtest.h>

namespace {
// A window procedure has no place for a test's own data, so the messages land in a global that the
// test clears before use.
std::vector<std::pair<UINT, WPARAM>> g_received;

// Keeps only the system commands and passes everything on, so the window still behaves as a
// default one.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SYSCOMMAND)
        g_received.push_back({message, wParam});
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakePlainWindow()
{
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = RecordingProc;
    windowClass.lpszClassName = "ButtonTestWindow";
    RegisterClassExA(&windowClass);
    // A popup has no caption or border, so window and client coordinates coincide and one point
    // serves for both hit tests and frame pixels.
    HWND window = CreateWindowExA(0, "ButtonTestWindow", "", WS_POPUP, 0, 0, 60, 20, nullptr, nullptr,
                                  nullptr, nullptr);
    ShowWindow(window, SW_SHOW);
    return window;
}

// Stands in for the real handler and keeps the clicked indexes in order, so missing, extra and
// swapped clicks all show.
struct Clicks : IFrameButtonHandler
{
    void OnButtonClick(int index) override { clicked.push_back(index); }
    std::vector<int> clicked;
};

// One step of the mouse over three buttons at x 0, 20 and 40 (10x10 each).
struct Step
{
    char what; // 'd' down, 'm' move, 'u' up
    int x;
    int y;
};

// The steps are played in order, and clicks holds the button indexes that must have been reported
// by the end.
struct SequenceCase
{
    const char* name;
    std::vector<Step> steps;
    std::vector<int> clicks;
};

void PrintTo(const SequenceCase& c, std::ostream* os)
{
    *os << c.name;
}

// The buttons cover x 0 to 9, 20 to 29 and 40 to 49, so x 15 and 35 fall in the gaps. In
// MoveBackBeforeRelease the press at 25 takes button 1, the move to 35 leaves it, and the release
// back at 25 still clicks 1. A release over a button that was not the pressed one clicks nothing.
const SequenceCase kSequences[] = {
    {"PressAndRelease", {{'d', 5, 5}, {'u', 6, 4}}, {0}},
    {"MoveOffAndReleaseOutside", {{'d', 5, 5}, {'m', 15, 5}, {'u', 15, 5}}, {}},
    {"MoveBackBeforeRelease", {{'d', 25, 5}, {'m', 35, 5}, {'m', 25, 5}, {'u', 25, 5}}, {1}},
    {"ReleaseOverAnotherButton", {{'d', 5, 5}, {'u', 45, 5}}, {}},
    {"PressOutsideEveryButton", {{'d', 15, 5}, {'u', 5, 5}}, {}},
    {"MoveOverAnotherButtonThenBack", {{'d', 45, 5}, {'m', 25, 5}, {'u', 45, 5}}, {2}},
    {"TwoClicks", {{'d', 5, 5}, {'u', 5, 5}, {'d', 45, 5}, {'u', 45, 5}}, {0, 2}},
};

class ButtonSequence : public ::testing::TestWithParam<SequenceCase>
{
};

TEST_P(ButtonSequence, ClicksOnlyWhenReleasedOverThePressedButton)
{
    const SequenceCase& c = GetParam();
    // The child's result is 0 when all checks held, otherwise it identifies the failed check,
    // which the message outside prints.
    test::ChildResult failed = test::RunChecksInChild([&] {
        g_hInstance = GetModuleHandleA(nullptr);
        HWND window = MakePlainWindow();
        CFrameButtons buttons;
        for (int i = 0; i < 3; ++i)
        {
            RECT rect = {20 * i, 0, 20 * i + 10, 10};
            // A button's index is its place in the order of adding. The two numbers are the bitmap
            // ids of the normal and the pressed picture.
            buttons.AddButton(&rect, 237, 238);
        }
        Clicks handler;
        ASSERT_EQ(buttons.Attach(window, &handler), 1);
        for (const Step& step : c.steps)
        {
            POINT point = {step.x, step.y};
            if (step.what == 'd')
            {
                buttons.OnLButtonDown(point);
                int hit = buttons.HitTest(point);
                // Holds for a miss as well: HitTest gives -1 there and m_nPressed must be -1 too.
                ASSERT_EQ(buttons.m_nPressed, hit);
                // Only a press that hit a button must set its state to 1 and capture the mouse.
                ASSERT_FALSE(hit >= 0 && (buttons.m_Buttons[hit]->nState != 1 || GetCapture() != window));
            }
            else if (step.what == 'm')
                buttons.OnMouseMove(point);
            else
            {
                buttons.OnLButtonUp(point);
                // Checked after every release, whether or not it made a click: no pressed index,
                // no capture, and all pictures back to normal. Otherwise the next press would
                // start from old state.
                ASSERT_EQ(buttons.m_nPressed, -1);
                ASSERT_FALSE(GetCapture());
                ASSERT_FALSE(buttons.m_bMouseDown);
                for (const SFRAME_BUTTON* button : buttons.m_Buttons)
                    ASSERT_EQ(button->nState, 0);
            }
        }
        ASSERT_EQ(handler.clicked, c.clicks);
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

INSTANTIATE_TEST_SUITE_P(Mouse, ButtonSequence, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

// The pixel of the program's bitmap resource id at (x, y).
COLORREF ResourcePixel(int id, int x, int y)
{
    HBITMAP bitmap = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
    // Pixels of a bitmap can only be read through a device context it is selected into, so a
    // memory one is made for it.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ before = SelectObject(dc, bitmap);
    COLORREF pixel = GetPixel(dc, x, y);
    // The old bitmap goes back first, because a bitmap still selected into a device context cannot
    // be deleted.
    SelectObject(dc, before);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return pixel;
}

// Reads the window's 16-bit pixel, 5-6-5 bits, and widens it to 8 bits a channel by repeating the
// top bits, so that 31 becomes 255 and not 248. Coordinates count from the window's corner; at()
// throws for a pixel outside the frame.
COLORREF FramePixel(HWND window, int x, int y)
{
    PlatformWindowPixels frame = PlatformReadWindowFrame(window);
    uint16_t p = frame.pixels.at(static_cast<size_t>(y) * frame.width + x);
    int r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
    return RGB((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
}

// Puts a bitmap's colour through the same loss as the window's pixels, so the two can be compared
// for equality. A red of 200 becomes 25 in five bits and returns as 200 | 6 = 206.
COLORREF As565(COLORREF c)
{
    int r = GetRValue(c) >> 3, g = GetGValue(c) >> 2, b = GetBValue(c) >> 3;
    return RGB((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
}

TEST(CaptionButtons, DrawTheirPressedPictureWhilePressed)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        g_hInstance = GetModuleHandleA(nullptr);
        HWND window = MakePlainWindow();
        CFrameButtons buttons;
        // A 16x16 button at (30, 2): window pixel (34, 6) shows pixel (4, 4) of the picture.
        RECT rect = {30, 2, 46, 18};
        buttons.AddButton(&rect, 233, 234);
        // No handler is needed, because the only release below is outside the button and makes no
        // click.
        buttons.Attach(window, nullptr);
        HDC dc = GetWindowDC(window);
        buttons.DrawAll(dc);
        buttons.DrawButton(dc, 5); // no such button: nothing
        ReleaseDC(window, dc);
        // The close glyph's stroke at (4, 4) of the picture; the pressed one moves it by a pixel.
        ASSERT_EQ(FramePixel(window, 34, 6), As565(ResourcePixel(233, 4, 4)));
        // The press must repaint by itself, as nothing calls DrawAll again. (35, 7) is pixel (5,
        // 5) of the pressed picture.
        buttons.OnLButtonDown({35, 7});
        ASSERT_EQ(FramePixel(window, 35, 7), As565(ResourcePixel(234, 5, 5)));
        ASSERT_EQ(FramePixel(window, 30, 2), As565(ResourcePixel(234, 0, 0)));
        buttons.OnMouseMove({0, 0}); // off every button: normal again
        ASSERT_EQ(FramePixel(window, 30, 2), As565(ResourcePixel(233, 0, 0)));
        buttons.OnLButtonUp({0, 0});
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(CaptionButtons, TheHandlerTurnsClicksIntoSystemCommands)
{
    HWND window = MakePlainWindow();
    // This test runs in the test process itself, so the global's window is saved here and put back
    // afterwards.
    HWND before = g_FrameButtons.m_hWnd;
    g_FrameButtons.m_hWnd = window;
    g_received.clear();
    // 3 and -1 belong to no command and must send nothing.
    for (int index : {0, 1, 2, 3, -1})
        g_FrameButtonHandler.OnButtonClick(index);
    g_FrameButtons.m_hWnd = before;
    // No message loop runs in this test, so the commands show up only if they are sent straight to
    // the window and not posted.
    EXPECT_EQ(g_received,
              (std::vector<std::pair<UINT, WPARAM>>{
                  {WM_SYSCOMMAND, SC_MINIMIZE}, {WM_SYSCOMMAND, SC_MAXIMIZE}, {WM_SYSCOMMAND, SC_CLOSE}}));
    DestroyWindow(window);
}

// A click of the main window's buttons, as the window procedure gets it: the
// press on the frame in screen coordinates, the release on the captured
// client area in client coordinates.
void ClickButton(HWND window, int index)
{
    // The middle of a 16x16 button: index 2 gives x 818, within 810 to 826, and y 28 lies within
    // 20 to 36.
    int x = 770 + 20 * index + 8, y = 28;
    SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, window::ScreenPointOf(window, x, y));
    // The move goes one pixel to the right and stays on the same button, so the release there is
    // still a click.
    SendMessageA(window, WM_MOUSEMOVE, 0, window::ClientPointOf(window, x + 1, y));
    SendMessageA(window, WM_LBUTTONUP, 0, window::ClientPointOf(window, x + 1, y));
}

TEST(MainWindowButtons, MinimiseMaximiseAndClose)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        // The display is set before the main window exists, with an 800x600 mode for the maximise
        // step to switch to.
        PlatformSetDisplay({1024, 768, 16, 60}, {{800, 600, 16, 60}, {1024, 768, 16, 60}});
        HWND window = window::MakeActiveMainWindow(1);
        ASSERT_EQ(g_FrameButtons.m_Buttons.size(), 3);
        ASSERT_EQ(g_FrameButtons.m_hWnd, window);
        // Each button is as large as bitmap 239.
        const RECT& close = g_FrameButtons.m_Buttons[2]->rect;
        // The buttons stand 20 pixels apart from x 770, so the third begins at 770 + 2 * 20 = 810.
        ASSERT_EQ(close.left, 810);
        ASSERT_EQ(close.top, 20);
        ASSERT_EQ(close.right, 826);
        ASSERT_EQ(close.bottom, 36);

        ClickButton(window, 1); // maximise: the full screen instead
        RECT rect;
        GetWindowRect(window, &rect);
        ASSERT_TRUE(GetDisplayMode().IsFullScreen());
        ASSERT_TRUE((PlatformCurrentDisplayMode() == PlatformDisplayMode{800, 600, 16, 60}));
        // Full screen changes the display's mode, not the window's size.
        ASSERT_EQ(rect.right - rect.left, 866);
        ASSERT_EQ(rect.bottom - rect.top, 668);

        // The answer has to be set before the click, because the question is asked and answered
        // while the click's messages are being handled.
        PlatformSetMessageBoxAnswer(IDNO);
        ClickButton(window, 2); // close: asked first
        std::vector<PlatformMessageBox> boxes = PlatformMessageBoxJournal();
        ASSERT_EQ(boxes.size(), 1);
        ASSERT_EQ(boxes[0].text, "确认要结束游戏吗?");
        // After the answer No the window must still exist.
        ASSERT_TRUE(IsWindow(window));

        ClickButton(window, 0); // minimise
        ASSERT_TRUE(IsIconic(window));
        // Minimising also has to clear the program's active flag.
        ASSERT_FALSE(g_bWindowActive);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
