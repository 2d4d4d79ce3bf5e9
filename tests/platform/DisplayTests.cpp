// The program on a real X display of its own (Xvfb): its main window shows
// what the platform holds, keys and a close from the display reach it, and a
// display that is missing, lost, too small or unable to shape windows never
// stops it.
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A program found on PATH, or empty.
std::string Tool(const char* name)
{
    const char* path = getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0)
            return folder + "/" + name;
    return "";
}

// An X server on a free display number, which it picks itself.
class Xvfb
{
  public:
    explicit Xvfb(const std::vector<std::string>& extra = {}, const char* screen = "1280x1024x24")
    {
        std::string program = Tool("Xvfb");
        int ready[2];
        if (program.empty() || pipe(ready) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0)
        {
            close(ready[0]);
            std::vector<std::string> args = {program,   "-displayfd", std::to_string(ready[1]),
                                             "-screen", "0",          screen,
                                             "-br",     "-nolisten",  "tcp"};
            args.insert(args.end(), extra.begin(), extra.end());
            std::vector<char*> argv;
            for (std::string& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 2);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(ready[1]);
        // The server writes its number once it takes connections.
        std::string number;
        char c;
        while (read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(ready[0]);
        if (!number.empty())
            m_display = ":" + number;
    }
    ~Xvfb() { Stop(); }
    void Stop()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    const std::string& Display() const { return m_display; }

  private:
    pid_t m_pid = -1;
    std::string m_display;
};

struct XwdImage
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgb; // 0x00RRGGBB
};

uint32_t Big32(const std::string& bytes, size_t at)
{
    return (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

int Shift(uint32_t mask)
{
    int shift = 0;
    while (mask && !(mask & 1))
        mask >>= 1, ++shift;
    return shift;
}

// A true-colour ZPixmap dump of 24 or 32 bits a pixel, as xwd writes it.
bool ReadXwd(const std::string& path, XwdImage& image)
{
    std::string bytes = test::ReadFile(path);
    if (bytes.size() < 100)
        return false;
    uint32_t field[25];
    for (int i = 0; i < 25; ++i)
        field[i] = Big32(bytes, static_cast<size_t>(i) * 4);
    const uint32_t headerSize = field[0], format = field[2], width = field[4], height = field[5];
    const uint32_t byteOrder = field[7], bitsPerPixel = field[11], stride = field[12];
    const uint32_t red = field[14], green = field[15], blue = field[16], colours = field[19];
    if (headerSize < 100 || format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24) || width == 0 ||
        height == 0 || width > 8192 || height > 8192 || colours > 65536 ||
        stride < width * (bitsPerPixel / 8))
        return false;
    size_t start = static_cast<size_t>(headerSize) + static_cast<size_t>(colours) * 12;
    if (start > bytes.size() || (bytes.size() - start) / stride < height)
        return false;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgb.resize(static_cast<size_t>(width) * height);
    const int step = static_cast<int>(bitsPerPixel / 8);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
        {
            const unsigned char* p =
                reinterpret_cast<const unsigned char*>(bytes.data() + start + y * stride + x * step);
            uint32_t value = 0;
            for (int i = 0; i < step; ++i)
                value |= static_cast<uint32_t>(p[byteOrder == 0 ? i : step - 1 - i]) << (8 * i);
            uint32_t r = (value & red) >> Shift(red), g = (value & green) >> Shift(green),
                     b = (value & blue) >> Shift(blue);
            image.rgb[y * width + x] = (r << 16) | (g << 8) | b;
        }
    return true;
}

std::string RunTool(const char* tool, const std::vector<std::string>& args, const std::string& display,
                    const std::string& cwd)
{
    return test::RunProgram(Tool(tool), args, cwd, {{"DISPLAY", display}}, 30000).output;
}

// The program's settings for a run on the display; the X libraries keep what
// they allocate until the process ends.
std::map<std::string, std::string> GameEnvironment(const std::string& display, const std::string& folder)
{
    return {{"DISPLAY", display},
            {"PLATFORM_HEADLESS", "0"},
            {"PLATFORM_SAVE_WINDOWS", folder + "/Pictures"},
            {"LSAN_OPTIONS", "suppressions=" + test::SourceDir() + "/tests/platform/DisplayLeaks.supp"},
            // Memory errors are still caught; leaks are looked for by the headless suites,
            // since the leak checker's own thread can fault at exit beside the display's threads.
            {"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"}};
}

// The sample folder with the session's own screenshot and close taken out
// (the test gives them from the display) and a marker after its last message.
void WriteSession(const std::string& folder, const std::string& ending)
{
    std::string session;
    for (const std::string& line : test::Lines(test::ReadFile(test::SourceDir() + "/sample/session.txt")))
        if (line.find(" screenshot") == std::string::npos && line.find(" close") == std::string::npos)
            session += line + "\n";
    test::WriteFile(folder + "/session.txt", session + ending);
}

#define REQUIRE_XVFB()                                                                                       \
    if (Tool("Xvfb").empty() || Tool("xdotool").empty() || Tool("xwd").empty())                              \
    GTEST_SKIP() << "Xvfb, xdotool or xwd is not installed"

class DisplayRun : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        test::CopyTree(test::SourceDir() + "/sample", m_folder.Path());
        std::filesystem::remove_all(m_folder / "Screenshots");
        std::filesystem::create_directories(m_folder / "Pictures");
    }

    // The program's shown main window (or its chat window), waited for while
    // the program runs.
    std::string WaitWindow(const std::string& display, pid_t pid, bool chat = false)
    {
        for (int attempt = 0; attempt < 600; ++attempt)
        {
            std::string found = RunTool("xdotool", {"search", "--onlyvisible", "--pid", std::to_string(pid)},
                                        display, m_folder.Path());
            // The newest window last: a window given a region is made again, shaped.
            std::stringstream lines(found);
            std::string id, line;
            while (std::getline(lines, line))
                if (!line.empty() && isdigit(static_cast<unsigned char>(line[0])) &&
                    IsChatWindow(display, line) == chat)
                    id = line;
            if (!id.empty())
                return id;
            if (waitpid(pid, nullptr, WNOHANG) != 0)
                return "";
            usleep(50000);
        }
        return "";
    }

    // Asked once per window: a window keeps its title.
    bool IsChatWindow(const std::string& display, const std::string& id)
    {
        auto known = m_chat.find(id);
        if (known == m_chat.end())
            known = m_chat
                        .emplace(id, RunTool("xdotool", {"getwindowname", id}, display, m_folder.Path())
                                             .rfind("IndepentChat", 0) == 0)
                        .first;
        return known->second;
    }

    // The shown window once it has kept its id for a second: the region the
    // client gives its window after showing it makes the window again.
    std::string SettledWindow(const std::string& display, pid_t pid)
    {
        std::string last;
        int same = 0;
        for (int attempt = 0; attempt < 120 && same < 4; ++attempt)
        {
            std::string id = WaitWindow(display, pid);
            if (id.empty())
                return "";
            same = id == last ? same + 1 : 0;
            last = id;
            usleep(250000);
        }
        return last;
    }

    bool WaitFor(const std::function<bool()>& done)
    {
        for (int attempt = 0; attempt < 600; ++attempt)
        {
            if (done())
                return true;
            usleep(50000);
        }
        return false;
    }

    // A program a failed check left running is stopped.
    void TearDown() override
    {
        if (m_game.pid > 0 && waitpid(m_game.pid, nullptr, WNOHANG) == 0)
        {
            kill(m_game.pid, SIGKILL);
            waitpid(m_game.pid, nullptr, 0);
        }
    }

    std::string Trace() { return test::ReadFile(m_folder / "Log/trace.txt"); }

    // The display until two pictures of it in a row are the same.
    XwdImage SettledScreen(const std::string& display)
    {
        XwdImage last;
        for (int attempt = 0; attempt < 50; ++attempt)
        {
            XwdImage now;
            RunTool("xwd", {"-root", "-silent", "-out", m_folder / "screen.xwd"}, display, m_folder.Path());
            if (!ReadXwd(m_folder / "screen.xwd", now))
                return {};
            if (attempt > 0 && now.rgb == last.rgb)
                return now;
            last = std::move(now);
            usleep(200000);
        }
        return {};
    }

    test::TempFolder m_folder;
    test::ProgramRun m_game;
    std::map<std::string, bool> m_chat;
};

// What a window manager's close button sends.
bool SendDeleteWindow(const std::string& display, unsigned long window)
{
    ::Display* connection = XOpenDisplay(display.c_str());
    if (!connection)
        return false;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    Status sent = XSendEvent(connection, window, False, NoEventMask, &event);
    XSync(connection, False);
    XCloseDisplay(connection);
    return sent != 0;
}

// Where the window stands on the display and its size, from xdotool.
bool Geometry(const std::string& text, int* x, int* y, int* width, int* height)
{
    const char* position = strstr(text.c_str(), "Position: ");
    const char* size = strstr(text.c_str(), "Geometry: ");
    return position && size && sscanf(position, "Position: %d,%d", x, y) == 2 &&
           sscanf(size, "Geometry: %dx%d", width, height) == 2;
}

struct Rect
{
    int left, top, right, bottom;
};

// The window's rectangle on the display.
bool Place(const std::string& display, const std::string& window, Rect& place)
{
    int x = 0, y = 0, width = 0, height = 0;
    if (!Geometry(RunTool("xdotool", {"getwindowgeometry", window}, display, "."), &x, &y, &width, &height))
        return false;
    place = {x, y, x + width, y + height};
    return true;
}

TEST_F(DisplayRun, ShowsTheMainWindowAsTheClientDrewItTakesKeysAndClosesFromTheDisplay)
{
    REQUIRE_XVFB();
    Xvfb server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    const std::string marker = "Steerly: count-fee (1 bytes)";
    WriteSession(m_folder.Path(), "1100 count-fee 00\n");
    m_game = test::StartProgram(test::BinDir() + "/Game", {"-q", "10001"}, m_folder.Path(),
                                GameEnvironment(server.Display(), m_folder.Path()));
    std::string window = SettledWindow(server.Display(), m_game.pid);
    ASSERT_FALSE(window.empty()) << test::WaitProgram(m_game, 1000).output;
    ASSERT_TRUE(WaitFor([&] { return Trace().find(marker) != std::string::npos; }));

    // Print Screen pressed on the window: the window procedure saves a screenshot.
    RunTool("xdotool", {"windowfocus", "--sync", window}, server.Display(), m_folder.Path());
    RunTool("xdotool", {"key", "Print"}, server.Display(), m_folder.Path());
    auto shots = [&] {
        std::error_code error;
        std::filesystem::directory_iterator it(m_folder / "Screenshots", error);
        return !error && it != std::filesystem::directory_iterator();
    };
    EXPECT_TRUE(WaitFor(shots)) << "no screenshot after Print Screen";

    // The chat client shows the chat window beside the main window.
    std::string chat = WaitWindow(server.Display(), m_game.pid, true);
    ASSERT_FALSE(chat.empty()) << "no chat window shown";
    XwdImage screen = SettledScreen(server.Display());
    ASSERT_GT(screen.width, 0);
    Rect main = {}, side = {};
    ASSERT_TRUE(Place(server.Display(), window, main));
    ASSERT_TRUE(Place(server.Display(), chat, side));

    ASSERT_TRUE(SendDeleteWindow(server.Display(), std::stoul(window)));
    test::ProgramResult result = test::WaitProgram(m_game, 60000);
    EXPECT_EQ(result.exitCode, 0) << result.output;

    // The platform's last pixels of each window, against the display's where
    // the other window does not cover it: equal up to the widening of 16-bit
    // colours to 24 bits.
    const struct
    {
        const char* file;
        Rect place, other;
    } windows[] = {{"Pictures/window-1.png", main, side}, {"Pictures/window-2.png", side, main}};
    for (const auto& shown : windows)
    {
        SCOPED_TRACE(shown.file);
        test::PngImage picture;
        ASSERT_TRUE(test::ReadPng(m_folder / shown.file, picture));
        const Rect& at = shown.place;
        ASSERT_EQ(picture.width, at.right - at.left);
        ASSERT_EQ(picture.height, at.bottom - at.top);
        int compared = 0, different = 0, nonBlack = 0;
        for (int y = std::max(at.top, 0); y < std::min(at.bottom, screen.height); ++y)
            for (int x = std::max(at.left, 0); x < std::min(at.right, screen.width); ++x)
            {
                const Rect& o = shown.other;
                if (x >= o.left && x < o.right && y >= o.top && y < o.bottom)
                    continue;
                const unsigned char* held =
                    &picture.rgb[(static_cast<size_t>(y - at.top) * picture.width + (x - at.left)) * 3];
                uint32_t pixel = screen.rgb[static_cast<size_t>(y) * screen.width + x];
                bool same = (held[0] >> 3) == ((pixel >> 16) & 0xFF) >> 3 &&
                            (held[1] >> 2) == ((pixel >> 8) & 0xFF) >> 2 &&
                            (held[2] >> 3) == (pixel & 0xFF) >> 3;
                ++compared;
                different += same ? 0 : 1;
                nonBlack += (held[0] | held[1] | held[2]) ? 1 : 0;
            }
        EXPECT_GT(compared, picture.width * picture.height / 20) << "the window is hardly on the display";
        EXPECT_EQ(different, 0);
        EXPECT_GT(nonBlack, compared / 2) << "the window shows little of the client's picture";
    }
}

// The client's full-screen key switches the display mode: the window covers
// the display, then goes back to its place and size.
TEST_F(DisplayRun, SwitchesToFullScreenAndBackWithTheClientsKey)
{
    REQUIRE_XVFB();
    Xvfb server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    WriteSession(m_folder.Path(), "");
    m_game = test::StartProgram(test::BinDir() + "/Game", {"-q", "10001"}, m_folder.Path(),
                                GameEnvironment(server.Display(), m_folder.Path()));
    std::string window = SettledWindow(server.Display(), m_game.pid);
    ASSERT_FALSE(window.empty()) << test::WaitProgram(m_game, 1000).output;
    int x = 0, y = 0, width = 0, height = 0;
    std::string text;
    auto geometry = [&] {
        text = RunTool("xdotool", {"getwindowgeometry", window}, server.Display(), m_folder.Path());
        return Geometry(text, &x, &y, &width, &height);
    };
    ASSERT_TRUE(geometry()) << text;
    const int windowedX = x, windowedY = y, windowedWidth = width, windowedHeight = height;
    ASSERT_LT(windowedWidth, 1280);

    RunTool("xdotool", {"windowfocus", "--sync", window}, server.Display(), m_folder.Path());
    RunTool("xdotool", {"key", "F11"}, server.Display(), m_folder.Path());
    EXPECT_TRUE(WaitFor([&] { return geometry() && width == 1280 && height == 1024; }))
        << x << "," << y << " " << width << "x" << height;
    RunTool("xdotool", {"windowfocus", "--sync", window}, server.Display(), m_folder.Path());
    RunTool("xdotool", {"key", "F11"}, server.Display(), m_folder.Path());
    // Back at its place and size (the window is placed once it has its size).
    EXPECT_TRUE(WaitFor([&] {
        return geometry() && width == windowedWidth && height == windowedHeight && x == windowedX &&
               y == windowedY;
    })) << x
        << "," << y << " " << width << "x" << height;

    ASSERT_TRUE(SendDeleteWindow(server.Display(), std::stoul(window)));
    test::ProgramResult result = test::WaitProgram(m_game, 60000);
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST_F(DisplayRun, GoesOnInMemoryWhenTheDisplayGoesAway)
{
    REQUIRE_XVFB();
    auto server = std::make_unique<Xvfb>();
    ASSERT_FALSE(server->Display().empty()) << "Xvfb did not start";
    WriteSession(m_folder.Path(), "6000 close\n");
    m_game = test::StartProgram(test::BinDir() + "/Game", {"-q", "10001"}, m_folder.Path(),
                                GameEnvironment(server->Display(), m_folder.Path()));
    ASSERT_FALSE(WaitWindow(server->Display(), m_game.pid).empty());
    server.reset();
    test::ProgramResult result = test::WaitProgram(m_game, 60000);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Display: the display went away: the windows go on in memory"),
              std::string::npos)
        << result.output;
    // The session played to its end and closed the window.
    EXPECT_NE(result.output.find("Steerly: session:"), std::string::npos) << result.output;
    EXPECT_TRUE(test::FileExists(m_folder / "Pictures/window-1.png"));
}

// The sample session runs to its close with the window partly off the display.
TEST_F(DisplayRun, ShowsAWindowLargerThanTheDisplayAndSaysSo)
{
    REQUIRE_XVFB();
    Xvfb server({}, "640x480x24");
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    test::ProgramResult result = test::RunProgram(test::BinDir() + "/Game", {"-q", "10001"}, m_folder.Path(),
                                                  GameEnvironment(server.Display(), m_folder.Path()), 60000);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("larger than the display's 640x480: shown as it is"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("Steerly: session:"), std::string::npos) << result.output;
    EXPECT_TRUE(test::FileExists(m_folder / "Pictures/window-1.png"));
}

// No server behind DISPLAY: the windows stay in memory, as in a run without one.
TEST_F(DisplayRun, StaysInMemoryWhenTheDisplayCannotBeOpened)
{
    REQUIRE_XVFB();
    Xvfb server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    std::string gone = server.Display();
    server.Stop();
    test::ProgramResult result = test::RunProgram(test::BinDir() + "/Game", {"-q", "10001"}, m_folder.Path(),
                                                  GameEnvironment(gone, m_folder.Path()), 60000);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Display: the display could not be opened"), std::string::npos)
        << result.output;
    EXPECT_TRUE(test::FileExists(m_folder / "Pictures/window-1.png"));
}

TEST_F(DisplayRun, StaysInMemoryWithoutADisplay)
{
    std::map<std::string, std::string> environment = GameEnvironment("", m_folder.Path());
    environment["WAYLAND_DISPLAY"] = "";
    test::ProgramResult result =
        test::RunProgram(test::BinDir() + "/Game", {"-q", "10001"}, m_folder.Path(), environment, 60000);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Display: none (DISPLAY and WAYLAND_DISPLAY unset)"), std::string::npos)
        << result.output;
    EXPECT_TRUE(test::FileExists(m_folder / "Pictures/window-1.png"));
}
} // namespace
