/*
 * Gives the suites scratch folders, whole-file reads and writes, child processes and PNG decoding.
 * RunInChild forks and runs a callable in the same program image, with failed checks sent back
 * over a pipe; StartProgram forks and execs another program, whose output goes to a file that
 * WaitProgram later reads and deletes. Both paths reduce a wait status to one number, the exit
 * code or 128 plus the signal. A ProgramRun goes to WaitProgram once, because that call reaps the
 * process and removes its output file.
 */
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>
#include <png.h>

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace {
// Every suite runs headless, even where a display is present; the programs it
// starts inherit that. The display's own suite starts the program on a display
// of its own.
const bool g_Headless = setenv("PLATFORM_HEADLESS", "1", 1) == 0;
} // namespace

namespace test {
TempFolder::TempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "client-test-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable, null-terminated
    // copy of the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = buffer.data();
}

TempFolder::~TempFolder()
{
    // A throw from a destructor would end the whole test program, so errors are dropped. Owner
    // rights come back first, on the top folder only, since a test may have taken them away and
    // removal needs them.
    std::error_code ignored;
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(m_path, ignored);
}

// The old folder is saved before the body changes it, so nested objects must end in reverse order
// to get back to the start.
ScopedCwd::ScopedCwd(const std::string& path) : m_previous(fs::current_path().string())
{
    fs::current_path(path);
}

ScopedCwd::~ScopedCwd()
{
    std::error_code ignored;
    fs::current_path(m_previous, ignored);
}

void WriteFile(const std::string& path, const std::string& content)
{
    fs::path target(path);
    if (target.has_parent_path())
        fs::create_directories(target.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
}

std::string ReadFile(const std::string& path)
{
    // A missing file reads as an empty string, the same as an empty file; FileExists tells them
    // apart.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool FileExists(const std::string& path)
{
    return fs::exists(path);
}

void CopyTree(const std::string& from, const std::string& to)
{
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    // A final newline adds no empty line: "a\nb\n" gives two lines. A "\r" before the newline
    // stays in the line.
    while (std::getline(stream, line))
        lines.push_back(line);
    return lines;
}

namespace {
// In the child: every failed check of GoogleTest goes down the pipe.
class ChildFailureForwarder final : public ::testing::EmptyTestEventListener
{
  public:
    explicit ChildFailureForwarder(int fd) : m_fd(fd) {}
    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (!result.failed())
            return;
        failed = true;
        std::ostringstream text;
        text << (result.file_name() ? result.file_name() : "?") << ":" << result.line_number() << ": "
             << result.message() << "\n";
        const std::string line = text.str();
        // write may take only part of the text, so the loop goes on from what was accepted.
        for (size_t done = 0; done < line.size();)
        {
            ssize_t n = write(m_fd, line.data() + done, line.size() - done);
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
    }
    bool failed = false;

  private:
    int m_fd;
};
} // namespace

// Lets a check compare a result with a plain exit code; when it fails, the operator<< below prints
// the child's report.
bool operator==(const ChildResult& result, int code)
{
    return result.code == code;
}

std::ostream& operator<<(std::ostream& out, const ChildResult& result)
{
    out << "child exit code " << result.code;
    if (!result.report.empty())
        out << "\n" << result.report;
    return out;
}

ChildResult RunInChild(const std::function<int()>& fn)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {125, "no pipe for the child's report"};
    // Output still buffered here would be copied by fork and written a second time when the child
    // flushes.
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0)
    {
        close(fds[0]);
        // Append hands the forwarder to GoogleTest, which owns it from then on; the child still
        // reads its failed flag below.
        auto* forwarder = new ChildFailureForwarder(fds[1]);
        ::testing::UnitTest::GetInstance()->listeners().Append(forwarder);
        int code = 1;
        try
        {
            code = fn();
        }
        catch (const std::exception& e)
        {
            // Recorded as a failed check, so the text reaches the parent through the forwarder.
            ADD_FAILURE() << "exception in the child: " << e.what();
            code = 99;
        }
        catch (...)
        {
            code = 99;
        }
        // Only a 0 is changed; a code that names a check is kept.
        if (code == 0 && forwarder->failed)
            code = 1;
        fflush(nullptr);
        // _exit skips the exit handlers and static destructors inherited from the parent, and
        // flushes nothing, hence the fflush before it.
        _exit(code);
    }
    // While the parent holds this write end, read would never see the end of the pipe. The pipe is
    // drained before waitpid, as a child with a long report would otherwise block in write
    // forever.
    close(fds[1]);
    ChildResult result;
    char buffer[4096];
    for (;;)
    {
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n > 0)
            result.report.append(buffer, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by SIGABRT, signal 6, gives 134.
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

ChildResult RunChecksInChild(const std::function<void()>& body)
{
    return RunInChild([&] {
        body();
        return 0;
    });
}

ProgramRun StartProgram(const std::string& program, const std::vector<std::string>& args,
                        const std::string& cwd, const std::map<std::string, std::string>& env)
{
    ProgramRun run;
    run.outputFile = cwd + "/.program-output." + std::to_string(rand());
    fflush(nullptr);
    run.pid = fork();
    if (run.pid == 0)
    {
        // Opened before chdir, so a relative cwd names the same file here and in WaitProgram,
        // which reads it from the parent's folder.
        int out = open(run.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        // 126 means the folder could not be entered, 127 below that the program could not be
        // started.
        if (chdir(cwd.c_str()) != 0)
            _exit(126);
        for (const auto& [key, value] : env)
            setenv(key.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return run;
}

ProgramResult WaitProgram(const ProgramRun& run, int timeoutMs)
{
    ProgramResult result;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    for (;;)
    {
        // WNOHANG returns 0 while the program runs, so this polls every 10 ms until the deadline.
        pid_t done = waitpid(run.pid, &status, WNOHANG);
        if (done == run.pid)
            break;
        if (std::chrono::steady_clock::now() > deadline)
        {
            kill(run.pid, SIGKILL);
            // Waits for the kill to take effect and fills status: SIGKILL is 9, so the code is
            // 137.
            waitpid(run.pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.output = ReadFile(run.outputFile);
    std::error_code ignored;
    fs::remove(run.outputFile, ignored);
    return result;
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& cwd, const std::map<std::string, std::string>& env, int timeoutMs)
{
    return WaitProgram(StartProgram(program, args, cwd, env), timeoutMs);
}

bool ReadPng(const std::string& path, PngImage& image)
{
    png_image png = {};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        return false;
    // Set after the header is read and before PNG_IMAGE_SIZE, which depends on it: 2 by 3 pixels
    // take 2 * 3 * 3 = 18 bytes. Rows are packed without padding.
    png.format = PNG_FORMAT_RGB;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgb.assign(PNG_IMAGE_SIZE(png), 0);
    if (!png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr))
    {
        png_image_free(&png);
        return false;
    }
    return true;
}

std::string BinDir()
{
    return CLIENT_BIN_DIR;
}

std::string SourceDir()
{
    return CLIENT_SOURCE_DIR;
}
} // namespace test
