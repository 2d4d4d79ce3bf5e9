// Helpers of the test suites: temporary folders, files, child processes.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <sys/types.h>

namespace test {
// A fresh folder, removed with everything in it at the end of the test.
class TempFolder
{
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& relative) const { return m_path + "/" + relative; }

  private:
    std::string m_path;
};

// Changes the current folder for its lifetime.
class ScopedCwd
{
  public:
    explicit ScopedCwd(const std::string& path);
    ~ScopedCwd();

  private:
    std::string m_previous;
};

void WriteFile(const std::string& path, const std::string& content);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);
void CopyTree(const std::string& from, const std::string& to);
std::vector<std::string> Lines(const std::string& text);

// The outcome of checks run in a child process: the child's exit code (128 +
// signal when it died) and what its failed checks reported. A check in the
// child is an EXPECT_* of GoogleTest (its expected and actual values reach
// the parent) or a non-zero return naming the check.
struct ChildResult
{
    int code = 0;
    std::string report;
};
bool operator==(const ChildResult& result, int code);
std::ostream& operator<<(std::ostream& out, const ChildResult& result);

// Runs fn in a forked child, so that process-wide state stays apart. A failed
// EXPECT_* in the child makes a result of 0 into 1.
ChildResult RunInChild(const std::function<int()>& fn);
// Runs checks in a forked child: body checks with EXPECT_* and ASSERT_*, and
// a failed check fails the result (0 when every check held) with its values.
ChildResult RunChecksInChild(const std::function<void()>& body);

struct ProgramRun
{
    pid_t pid = -1;
    std::string outputFile;
};
struct ProgramResult
{
    int exitCode = -1;  // 128 + signal when killed
    std::string output; // standard output and standard error
};
// Starts program with args in folder cwd, with extra environment settings.
ProgramRun StartProgram(const std::string& program, const std::vector<std::string>& args,
                        const std::string& cwd, const std::map<std::string, std::string>& env = {});
// Waits at most timeoutMs; a program still running then is killed (exit code 137).
ProgramResult WaitProgram(const ProgramRun& run, int timeoutMs);
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& cwd, const std::map<std::string, std::string>& env = {},
                         int timeoutMs = 60000);

// A PNG file decoded by libpng to 8-bit RGB, row by row; false for a file
// that is missing or not a whole PNG.
struct PngImage
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};
bool ReadPng(const std::string& path, PngImage& image);

std::string BinDir();
std::string SourceDir();
} // namespace test
