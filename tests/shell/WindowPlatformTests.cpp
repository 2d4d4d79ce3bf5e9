// The platform pieces the frameless window stands on: region arithmetic,
// window regions and their ownership, bitmap resources in their stored
// forms, hot keys, the keyboard's state and the default system commands.
#include "tests/shell/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// A combining mode and the same rule written for a single pixel, so that a region can be compared
// with it point by point.
struct CombineCase
{
    int mode;
    bool (*expected)(bool inA, bool inB);
};

TEST(Regions, CombineAsSetsOfPixels)
{
    const CombineCase cases[] = {
        {RGN_AND, [](bool a, bool b) { return a && b; }}, {RGN_OR, [](bool a, bool b) { return a || b; }},
        {RGN_XOR, [](bool a, bool b) { return a != b; }}, {RGN_DIFF, [](bool a, bool b) { return a && !b; }},
        {RGN_COPY, [](bool a, bool) { return a; }},
    };
    // The two overlap in columns 3 to 5 and rows 2 to 3, six pixels, since right and bottom edges
    // do not belong to a rectangle. RGN_AND must keep those six, RGN_XOR the other 24 + 30 - 12 =
    // 42.
    const RECT ra = {0, 0, 6, 4}, rb = {3, 2, 9, 7};
    for (const CombineCase& c : cases)
    {
        HRGN a = CreateRectRgn(ra.left, ra.top, ra.right, ra.bottom);
        HRGN b = CreateRectRgn(rb.left, rb.top, rb.right, rb.bottom);
        HRGN result = CreateRectRgn(0, 0, 0, 0);
        EXPECT_NE(CombineRgn(result, a, b, c.mode), RGN_ERROR);
        // Runs at least one pixel beyond both rectangles on each side, so a result that is too
        // large is noticed too.
        for (int y = -1; y < 9; ++y)
            for (int x = -1; x < 11; ++x)
                EXPECT_EQ(PtInRegion(result, x, y) != 0,
                          c.expected(PtInRect(&ra, {x, y}), PtInRect(&rb, {x, y})))
                    << "mode " << c.mode << " at " << x << "," << y;
        for (HRGN r : {a, b, result})
            DeleteObject(r);
    }
}

TEST(Regions, TheRectangleListIsCheckedAndGivenBack)
{
    // The header with its rectangles directly behind it, the layout ExtCreateRegion reads. The
    // three rectangles cover 4x3 without a gap: two halves of the top row and one block for the
    // two rows below.
    struct
    {
        RGNDATAHEADER head;
        RECT rects[3];
    } data = {{sizeof(RGNDATAHEADER), RDH_RECTANGLES, 3, 0, {0, 0, 0, 0}},
              {{0, 0, 2, 1}, {2, 0, 4, 1}, {0, 1, 4, 3}}};
    HRGN region = ExtCreateRegion(nullptr, sizeof data, reinterpret_cast<RGNDATA*>(&data));
    ASSERT_NE(region, nullptr);
    HRGN whole = CreateRectRgn(0, 0, 4, 3);
    EXPECT_TRUE(EqualRgn(region, whole)); // touching rectangles merge
    // More rectangles than the block holds, another kind, a transformation: refused.
    data.head.nCount = 4;
    EXPECT_EQ(ExtCreateRegion(nullptr, sizeof data, reinterpret_cast<RGNDATA*>(&data)), nullptr);
    data.head.nCount = 3;
    data.head.iType = 2;
    EXPECT_EQ(ExtCreateRegion(nullptr, sizeof data, reinterpret_cast<RGNDATA*>(&data)), nullptr);
    data.head.iType = RDH_RECTANGLES;
    EXPECT_EQ(ExtCreateRegion(&data, sizeof data, reinterpret_cast<RGNDATA*>(&data)), nullptr);
    // Eight bytes do not even hold the header, so nothing in it may be relied on.
    EXPECT_EQ(ExtCreateRegion(nullptr, 8, reinterpret_cast<RGNDATA*>(&data)), nullptr);

    // Without a buffer the call gives the size it needs. With a buffer one byte too small, as
    // tried below, it gives 0.
    DWORD size = GetRegionData(region, 0, nullptr);
    std::vector<char> back(size);
    ASSERT_EQ(GetRegionData(region, size, reinterpret_cast<RGNDATA*>(back.data())), size);
    const auto* head = reinterpret_cast<const RGNDATAHEADER*>(back.data());
    // One rectangle comes back although three went in: the region keeps the merged shape, not the
    // list it was made from.
    EXPECT_EQ(head->nCount, 1u);
    EXPECT_EQ(head->rcBound.right, 4);
    EXPECT_EQ(GetRegionData(region, size - 1, reinterpret_cast<RGNDATA*>(back.data())), 0u);
    DeleteObject(whole);
    DeleteObject(region);
}

// From a successful SetWindowRgn on, the region belongs to the window and the caller may no longer
// delete it. GetWindowRgn gives a copy, which stays with the caller, so that one can be deleted at
// the end.
TEST(WindowRegions, TheWindowOwnsItsRegionAndHitsOnlyInsideIt)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        HWND w = window::MakeActiveMainWindow(1);
        RECT rect;
        GetWindowRect(w, &rect);
        // The rounded corner is not the window's; the frame beside it is.
        ASSERT_NE(WindowFromPoint({rect.left, rect.top}), w);
        // Two pixels down and 20 to the right is already inside the shape, so the corner test
        // above does not pass merely because the window is missing there.
        ASSERT_EQ(WindowFromPoint({rect.left + 20, rect.top + 2}), w);
        HRGN mine = CreateRectRgn(0, 0, 10, 10);
        ASSERT_TRUE(SetWindowRgn(w, mine, TRUE));
        ASSERT_FALSE(DeleteObject(mine)); // taken over: deleting it is refused
        HRGN copy = CreateRectRgn(0, 0, 0, 0);
        ASSERT_EQ(GetWindowRgn(w, copy), SIMPLEREGION);
        ASSERT_TRUE(EqualRgn(copy, mine));
        // Taking the region away makes the window a full rectangle again: the corner that was not
        // the window's before now hits it.
        SetWindowRgn(w, nullptr, TRUE);
        ASSERT_EQ(GetWindowRgn(w, copy), RGN_ERROR);
        ASSERT_EQ(WindowFromPoint({rect.left, rect.top}), w);
        ASSERT_TRUE(DeleteObject(copy));
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// A packed 8-bit DIB, run-length coded: 4x2, palette black, red, green, blue.
TEST(BitmapResources, RunLengthCodedPicturesAreDecoded)
{
    // The 40 bytes of the bitmap header, zeroed. Fields not set below keep 0.
    std::vector<unsigned char> dib(40, 0);
    // Writes a number with its lowest byte first, as the header stores it, whatever the byte order
    // of the machine. The count is the width of the field: 4 or 2 bytes.
    auto put = [&dib](size_t at, uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            dib[at + i] = static_cast<unsigned char>(value >> (8 * i));
    };
    put(0, 40, 4);
    put(4, 4, 4);
    put(8, 2, 4);
    put(12, 1, 2);
    put(14, 8, 2);
    put(16, BI_RLE8, 4);
    put(32, 4, 4);
    const unsigned char palette[] = {0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
    dib.insert(dib.end(), palette, palette + sizeof palette);
    // Bottom row: four red. Top row: green, blue, green, then one black. End.
    const unsigned char runs[] = {4, 1, 0, 0, 0, 3, 2, 3, 2, 0, 1, 0, 0, 1};
    dib.insert(dib.end(), runs, runs + sizeof runs);
    PlatformRegisterResource(RT_BITMAP, 9101, dib.data(), dib.size());
    HBITMAP bitmap = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(9101));
    ASSERT_NE(bitmap, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ before = SelectObject(dc, bitmap);
    // The picture is stored from the bottom row up, so y = 0 is the row that comes last in the
    // data.
    const COLORREF top[] = {RGB(0, 255, 0), RGB(0, 0, 255), RGB(0, 255, 0), RGB(0, 0, 0)};
    for (int x = 0; x < 4; ++x)
    {
        EXPECT_EQ(GetPixel(dc, x, 0), top[x]) << x;
        EXPECT_EQ(GetPixel(dc, x, 1), RGB(255, 0, 0)) << x;
    }
    SelectObject(dc, before);
    DeleteDC(dc);
    DeleteObject(bitmap);

    // An absolute group longer than the data: refused, not read past.
    dib.resize(dib.size() - sizeof runs);
    const unsigned char broken[] = {0, 200, 1, 2};
    dib.insert(dib.end(), broken, broken + sizeof broken);
    PlatformRegisterResource(RT_BITMAP, 9102, dib.data(), dib.size());
    EXPECT_EQ(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(9102)), nullptr);
}

// The resources belong to the program's own module: bitmap 231 loads with its handle and not with
// null. The arrow cursor is the system's, so there null is right. Loading a bitmap by name finds
// nothing here.
TEST(ProgramResources, AreThereForTheProgramOnly)
{
    HINSTANCE program = GetModuleHandleA(nullptr);
    char title[8];
    // The buffer of 8 holds seven characters and the closing zero. The result counts the
    // characters copied, not the length of the whole string.
    EXPECT_EQ(LoadStringA(program, 61403, title, sizeof title), 7); // cut to the buffer
    EXPECT_STREQ(title, "PelkVar");
    EXPECT_NE(LoadIconA(program, MAKEINTRESOURCEA(224)), nullptr);
    EXPECT_EQ(LoadIconA(program, MAKEINTRESOURCEA(128)), nullptr);
    EXPECT_EQ(LoadBitmapA(nullptr, MAKEINTRESOURCEA(231)), nullptr);
    EXPECT_EQ(LoadBitmapA(program, "ByName"), nullptr);
    EXPECT_NE(LoadCursorA(nullptr, IDC_ARROW), nullptr);
    for (int id : {231, 232, 233, 234, 235, 236, 237, 238, 239, 243, 244, 245})
    {
        HBITMAP bitmap = LoadBitmapA(program, MAKEINTRESOURCEA(id));
        EXPECT_NE(bitmap, nullptr) << id;
        DeleteObject(bitmap);
    }
    // -1 says that the dialog could not be created, as opposed to a result the dialog itself
    // returned.
    EXPECT_EQ(DialogBoxParamA(program, MAKEINTRESOURCEA(100), nullptr, AboutDlgProc, 0), -1);
}

// The key combination is what counts, not the number: window b is refused Alt+Q even under another
// number.
TEST(HotKeys, BelongToOneWindowAndGoWithIt)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        HWND a = window::MakeMainWindow(1);
        HWND b = window::MakeMainWindow(1);
        ASSERT_TRUE(RegisterHotKey(a, 1, MOD_ALT, 'Q'));
        ASSERT_FALSE(RegisterHotKey(b, 2, MOD_ALT, 'Q'));
        ASSERT_EQ(GetLastError(), ERROR_HOTKEY_ALREADY_REGISTERED);
        // b never got the key, so it has nothing to give back, and a's registration stays as it
        // was.
        ASSERT_FALSE(UnregisterHotKey(b, 2));
        ASSERT_TRUE(PlatformPressHotKey(MOD_ALT, 'Q'));
        // The modifiers must match as well: Q without Alt is not this hot key.
        ASSERT_FALSE(PlatformPressHotKey(0, 'Q'));
        MSG msg;
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
        ASSERT_EQ(msg.hwnd, a);
        ASSERT_EQ(msg.message, WM_HOTKEY);
        // The message carries the number given at registration, by which a window tells its hot
        // keys apart.
        ASSERT_EQ(msg.wParam, 1);
        // Destroying the window frees the combination without UnregisterHotKey. After that b can
        // have it.
        DestroyWindow(a);
        ASSERT_FALSE(PlatformPressHotKey(MOD_ALT, 'Q'));
        ASSERT_TRUE(RegisterHotKey(b, 2, MOD_ALT, 'Q'));
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// GetKeyState follows the messages taken from the queue, not the ones merely posted. A key that is
// down sets the top bit, which makes the value negative, hence the comparisons with 0.
TEST(Keyboard, KeysTakenFromTheQueueAreHeldUntilReleased)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        HWND w = window::MakeMainWindow(1);
        PostMessageA(w, WM_SYSKEYDOWN, VK_MENU, 0);
        MSG msg;
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
        ASSERT_GE(GetKeyState(VK_MENU), 0); // only looked at, not taken
        PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
        ASSERT_LT(GetKeyState(VK_MENU), 0);
        ASSERT_LT(GetAsyncKeyState(VK_MENU), 0);
        PostMessageA(w, WM_KEYUP, VK_MENU, 0);
        GetMessageA(&msg, nullptr, 0, 0);
        ASSERT_GE(GetKeyState(VK_MENU), 0);
        // Setting the left Alt key must show under the general VK_MENU too.
        PlatformSetKeyState(VK_LMENU, true);
        ASSERT_LT(GetKeyState(VK_MENU), 0);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// ---- the default processing of a window without its own ----

std::vector<UINT> g_messages;

// Notes each message before handling it. Messages that DefWindowProcA sends from inside another
// one therefore follow it in the list, which the closing check at the end needs. It also limits
// the maximised size to 300x200 and leaves the rest to the default.
LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_messages.push_back(message);
    if (message == WM_GETMINMAXINFO)
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMaxSize = {300, 200};
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(DefaultProcessing, SystemCommandsMinimiseMaximiseAndClose)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        WNDCLASSEXA windowClass = {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = PlainProc;
        windowClass.lpszClassName = "PlainWindow";
        RegisterClassExA(&windowClass);
        // At 10, 10 and 100x50 in size, so the right edge is at 110. Restoring must bring back
        // these values.
        HWND w = CreateWindowExA(0, "PlainWindow", "", WS_POPUP, 10, 10, 100, 50, nullptr, nullptr, nullptr,
                                 nullptr);
        ShowWindow(w, SW_SHOW);
        SendMessageA(w, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        RECT rect;
        GetWindowRect(w, &rect);
        ASSERT_TRUE(IsZoomed(w));
        ASSERT_EQ(rect.right - rect.left, 300);
        ASSERT_EQ(rect.bottom - rect.top, 200); // the size the window allows itself
        SendMessageA(w, WM_SYSCOMMAND, SC_RESTORE, 0);
        GetWindowRect(w, &rect);
        ASSERT_FALSE(IsZoomed(w));
        ASSERT_EQ(rect.left, 10);
        ASSERT_EQ(rect.right, 110);
        SendMessageA(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        ASSERT_TRUE(IsIconic(w));
        // Emptied so that the key message itself becomes entry 0, and what it sets off follows
        // from entry 1.
        g_messages.clear();
        SendMessageA(w, WM_SYSKEYDOWN, VK_F4, 0); // Alt+F4: closes a window that lets it
        // The messages were sent and not posted, so the window is already gone when SendMessageA
        // returns, without a message loop.
        ASSERT_FALSE(IsWindow(w));
        ASSERT_GT(g_messages.size(), 2);
        ASSERT_EQ(g_messages[1], WM_SYSCOMMAND);
        ASSERT_EQ(g_messages[2], WM_CLOSE);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
