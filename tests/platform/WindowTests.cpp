/*
 * Checks window creation, message order, the queue of each thread, message boxes, debug output and
 * error texts through the Win32 calls. Windows from MakeWindow share RecordingProc, which appends
 * what it receives to g_seen, so a test clears that vector just before the step whose messages it
 * compares. The procedure also posts a quit when a window is destroyed, so a test that destroys
 * one has to take WM_QUIT out of the queue before it ends, or a later test on the same thread
 * could meet it.
 */
#include "platform/include/PlatformControl.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {
std::vector<UINT> g_seen;

// A message is recorded before it is handled, so messages it causes come after it in g_seen.
// DefWindowProcA must see them all: it accepts WM_NCCREATE, without which creation fails, and
// turns WM_CLOSE into DestroyWindow.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_seen.push_back(message);
    if (message == WM_DESTROY)
        PostQuitMessage(7);
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeWindow(const char* className)
{
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = RecordingProc;
    windowClass.lpszClassName = className;
    RegisterClassExA(&windowClass);
    return CreateWindowExA(0, className, "t", WS_POPUP, 10, 20, 800, 600, nullptr, nullptr, nullptr, nullptr);
}

TEST(Windows, CreationSendsItsMessagesAndKeepsTheRectangle)
{
    g_seen.clear();
    HWND window = MakeWindow("CreationClass");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(g_seen, (std::vector<UINT>{WM_NCCREATE, WM_CREATE}));
    RECT rect;
    ASSERT_TRUE(GetWindowRect(window, &rect));
    EXPECT_EQ(rect.left, 10);
    // The top of 20 plus the height of 600.
    EXPECT_EQ(rect.bottom, 620);
    ASSERT_TRUE(GetClientRect(window, &rect));
    EXPECT_EQ(rect.right, 800);
    EXPECT_FALSE(IsWindowVisible(window));
    // ShowWindow returns the earlier visibility, not success, so the first showing gives FALSE.
    EXPECT_FALSE(ShowWindow(window, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(window));
    g_seen.clear();
    UpdateWindow(window);
    // DefWindowProcA validated the window on the first WM_PAINT, so this call has nothing left to
    // paint.
    UpdateWindow(window);
    EXPECT_EQ(g_seen, (std::vector<UINT>{WM_PAINT})); // only while the window needs painting

    WNDCLASSEXA again = {};
    again.lpfnWndProc = RecordingProc;
    // Class names compare without letter case, so this is CreationClass again.
    again.lpszClassName = "creationclass";
    EXPECT_EQ(RegisterClassExA(&again), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    EXPECT_EQ(CreateWindowExA(0, "NoClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    DestroyWindow(window);
    MSG msg;
    // Takes out the WM_QUIT that RecordingProc posted on WM_DESTROY.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
    }
}

TEST(Windows, CloseEndsInAQuitThatStaysBehindTheWaitingMessages)
{
    HWND window = MakeWindow("LoopClass");
    PostMessageA(window, WM_USER + 1, 1, 2);
    PostMessageA(window, WM_CLOSE, 0, 0);
    PostMessageA(window, WM_USER + 2, 0, 0); // dropped when the window goes
    g_seen.clear();

    MSG msg = {};
    std::vector<UINT> dispatched;
    // Looking without removing lets the loop stop in front of WM_QUIT, which GetMessageA would
    // have taken out of the queue.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message != WM_QUIT)
    {
        GetMessageA(&msg, nullptr, 0, 0);
        dispatched.push_back(msg.message);
        DispatchMessageA(&msg);
    }
    EXPECT_EQ(dispatched, (std::vector<UINT>{WM_USER + 1, WM_CLOSE}));
    EXPECT_EQ(g_seen, (std::vector<UINT>{WM_USER + 1, WM_CLOSE, WM_DESTROY, WM_NCDESTROY}));
    EXPECT_FALSE(IsWindow(window));
    ASSERT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 7u);
    // Not removed by looking: still there, until taken.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    // GetMessageA returns FALSE for WM_QUIT but does remove it, so the next look finds an empty
    // queue.
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_FALSE(PostMessageA(window, WM_USER, 0, 0));
}

TEST(Windows, EachThreadHasItsOwnQueue)
{
    // With a null window the message goes to the calling thread's own queue.
    PostMessageA(nullptr, WM_USER + 5, 0, 0);
    bool otherSawIt = true;
    std::thread other([&] {
        MSG msg;
        otherSawIt = PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
    });
    // The join must come before otherSawIt is read, since the other thread writes it.
    other.join();
    EXPECT_FALSE(otherSawIt);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 5));
    EXPECT_EQ(msg.hwnd, nullptr);
}

TEST(Dialogs, BoxesAndDebugOutputAreJournalled)
{
    PlatformClearJournals();
    // Not a real window: the value is only compared with what the journal recorded.
    HWND owner = reinterpret_cast<HWND>(0x1234);
    EXPECT_EQ(MessageBoxA(owner, "文本", "标题", MB_OK), IDOK);
    EXPECT_EQ(MessageBoxA(nullptr, "q", "c", MB_YESNO | MB_ICONQUESTION), IDYES);
    PlatformSetMessageBoxAnswer(IDNO);
    EXPECT_EQ(MessageBoxA(nullptr, "q", "c", MB_YESNO), IDNO);
    PlatformSetMessageBoxAnswer(0);
    auto boxes = PlatformMessageBoxJournal();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].owner, owner);
    EXPECT_EQ(boxes[0].text, "文本");
    EXPECT_EQ(boxes[0].caption, "标题");
    EXPECT_EQ(boxes[1].type, MB_YESNO | MB_ICONQUESTION);

    OutputDebugStringA("line");
    OutputDebugStringA("\r\n");
    EXPECT_EQ(PlatformDebugOutputJournal(), (std::vector<std::string>{"line", "\r\n"}));
    PlatformClearJournals();
    EXPECT_TRUE(PlatformMessageBoxJournal().empty());
}

TEST(Errors, SystemTextsForTheLastError)
{
    SetLastError(ERROR_MOD_NOT_FOUND);
    char* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the function stores a new buffer's address in text,
    // hence the cast of its address and the LocalFree below.
    DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, GetLastError(), 0, reinterpret_cast<LPSTR>(&text), 0, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text, length), "The specified module could not be found.\r\n");
    LocalFree(text);
    std::thread other([] { EXPECT_EQ(GetLastError(), 0u); }); // one value per thread
    other.join();
}
} // namespace
