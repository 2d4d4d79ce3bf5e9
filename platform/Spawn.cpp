// Starting processes. The command line travels unchanged to the new process
// (in its environment, taken out again when the platform starts there), and
// its arguments are split by the Windows rules, so both sides see what they
// would see on Windows.
#include "platform/PlatformInternal.h"
#include "platform/include/PlatformControl.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

extern char** environ;

namespace {
const char kLineVariable[] = "PLATFORM_COMMAND_LINE";

struct Child
{
    pid_t pid = -1;
    std::mutex lock;
    bool ended = false;
};

struct ChildList
{
    std::mutex lock;
    std::vector<std::shared_ptr<Child>> children;
};

ChildList& Children()
{
    static ChildList* list = new ChildList;
    return *list;
}

// Polls, so that several waiters never race for one exit status.
DWORD WaitChild(Child& child, DWORD milliseconds)
{
    DWORD start = GetTickCount();
    for (;;)
    {
        {
            std::lock_guard<std::mutex> guard(child.lock);
            if (child.ended)
                return WAIT_OBJECT_0;
            int status = 0;
            pid_t result = waitpid(child.pid, &status, WNOHANG);
            if (result == child.pid || (result < 0 && errno == ECHILD))
            {
                child.ended = true;
                return WAIT_OBJECT_0;
            }
        }
        if (milliseconds != INFINITE && GetTickCount() - start >= milliseconds)
            return WAIT_TIMEOUT;
        usleep(1000);
    }
}

// The process and its (one) thread: both handles wait for the process's end.
struct ChildHandle : platform::WaitableObject
{
    explicit ChildHandle(std::shared_ptr<Child> c) : child(std::move(c)) {}
    DWORD Wait(DWORD milliseconds) override { return WaitChild(*child, milliseconds); }
    std::shared_ptr<Child> child;
};

bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

// The program name runs to the next blank, or between quotes; the other
// arguments follow the C runtime's rules for quotes and backslashes.
std::vector<std::string> SplitCommandLine(const std::string& line)
{
    std::vector<std::string> arguments;
    size_t i = 0, n = line.size();
    while (i < n && IsSpace(line[i]))
        ++i;
    if (i < n)
    {
        std::string program;
        if (line[i] == '"')
        {
            size_t close = line.find('"', i + 1);
            program = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            i = close == std::string::npos ? n : close + 1;
        }
        while (i < n && !IsSpace(line[i]))
            program += line[i++];
        arguments.push_back(program);
    }
    for (;;)
    {
        while (i < n && IsSpace(line[i]))
            ++i;
        if (i >= n)
            break;
        std::string argument;
        bool quoted = false;
        while (i < n && (quoted || !IsSpace(line[i])))
        {
            if (line[i] == '\\')
            {
                size_t count = 0;
                while (i < n && line[i] == '\\')
                    ++count, ++i;
                if (i < n && line[i] == '"')
                {
                    argument.append(count / 2, '\\');
                    if (count % 2)
                        argument += line[i++];
                }
                else
                    argument.append(count, '\\');
            }
            else if (line[i] == '"')
            {
                quoted = !quoted;
                ++i;
            }
            else
                argument += line[i++];
        }
        arguments.push_back(argument);
    }
    return arguments;
}

bool EndsWithNoCase(const std::string& text, const char* tail)
{
    size_t length = strlen(tail);
    return text.size() > length && platform::EqualsNoCase(text.substr(text.size() - length), tail);
}

// A bare "X.dll" or "X.exe" is the executable X of the module folder; a name
// with a folder is taken as it is.
std::string ProgramFile(const std::string& name)
{
    if (name.find_first_of("/\\") != std::string::npos)
        return PlatformResolvePath(name.c_str());
    std::string base = name;
    if (EndsWithNoCase(base, ".dll") || EndsWithNoCase(base, ".exe"))
        base.erase(base.size() - 4);
    return PlatformResolvePath((PlatformGetModuleFolder() + "/" + base).c_str());
}

// "A=1\0B=2\0\0" as the caller gives it, or ours; either way with the line.
std::vector<std::string> Environment(const char* block, const std::string& line)
{
    std::vector<std::string> entries;
    if (block)
        for (const char* p = block; *p; p += strlen(p) + 1)
            entries.emplace_back(p);
    else
        for (char** p = environ; *p; ++p)
            entries.emplace_back(*p);
    std::string prefix = std::string(kLineVariable) + "=";
    std::erase_if(entries, [&](const std::string& e) { return e.compare(0, prefix.size(), prefix) == 0; });
    entries.push_back(prefix + line);
    return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The line this process was started with: as CreateProcessA gave it, or else
// its own arguments joined by blanks (quoted where they hold one).
std::string TakeStartLine()
{
    if (const char* given = getenv(kLineVariable))
    {
        std::string line = given;
        unsetenv(kLineVariable); // not for the processes this one starts
        return line;
    }
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    std::string line, argument;
    while (std::getline(file, argument, '\0'))
    {
        if (!line.empty())
            line += ' ';
        line += argument.find_first_of(" \t") == std::string::npos ? argument : "\"" + argument + "\"";
    }
    return line;
}

std::string& StartLine()
{
    static std::string line = TakeStartLine();
    return line;
}
// Taken during the platform's start, before anything here starts a process.
[[maybe_unused]] const std::string& g_startLine = StartLine();
} // namespace

LPSTR WINAPI GetCommandLineA()
{
    return StartLine().data();
}

// Creation flags, security attributes and the start-up record's window
// settings have no meaning here and are ignored.
BOOL WINAPI CreateProcessA(LPCSTR applicationName, LPSTR commandLine, LPSECURITY_ATTRIBUTES,
                           LPSECURITY_ATTRIBUTES, BOOL inheritHandles, DWORD, LPVOID environment,
                           LPCSTR currentDirectory, LPSTARTUPINFOA startupInfo,
                           LPPROCESS_INFORMATION processInformation)
{
    if ((!applicationName && !commandLine) || !startupInfo || !processInformation)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string line = commandLine ? commandLine : applicationName;
    std::vector<std::string> arguments = SplitCommandLine(line);
    std::string name = applicationName ? applicationName : arguments.empty() ? "" : arguments[0];
    std::string program = name.empty() ? "" : ProgramFile(name);
    if (program.empty() || access(program.c_str(), X_OK) != 0)
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    if (arguments.empty())
        arguments.push_back(program);
    else
        arguments[0] = program;
    std::vector<std::string> variables = Environment(static_cast<const char*>(environment), line);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(variables);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string folder = currentDirectory ? PlatformResolvePath(currentDirectory) : "";
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    if (!inheritHandles)
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = -1;
    int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
    {
        SetLastError(error == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED);
        return FALSE;
    }

    auto child = std::make_shared<Child>();
    child->pid = pid;
    {
        std::lock_guard<std::mutex> guard(Children().lock);
        Children().children.push_back(child);
    }
    processInformation->hProcess = platform::RegisterHandle(new ChildHandle(child));
    processInformation->hThread = platform::RegisterHandle(new ChildHandle(child));
    processInformation->dwProcessId = static_cast<DWORD>(pid);
    processInformation->dwThreadId = static_cast<DWORD>(pid);
    return TRUE;
}

bool PlatformWaitStartedProcesses(DWORD milliseconds)
{
    std::vector<std::shared_ptr<Child>> children;
    {
        std::lock_guard<std::mutex> guard(Children().lock);
        children = Children().children;
    }
    DWORD start = GetTickCount();
    for (const auto& child : children)
    {
        DWORD spent = GetTickCount() - start;
        DWORD left = milliseconds == INFINITE ? INFINITE : spent >= milliseconds ? 0 : milliseconds - spent;
        if (WaitChild(*child, left) != WAIT_OBJECT_0)
            return false;
    }
    std::lock_guard<std::mutex> guard(Children().lock);
    std::erase_if(Children().children, [](const std::shared_ptr<Child>& c) {
        std::lock_guard<std::mutex> inner(c->lock);
        return c->ended;
    });
    return true;
}
