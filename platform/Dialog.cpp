/*
 * Answers message boxes and debug output without showing a window: both calls store their texts in
 * one journal, which the Platform functions below copy, clear or steer. One mutex guards that
 * shared state and is released before settings are read or anything is printed. The journal keeps
 * the bytes as passed, and the conversion to UTF-8 is for standard error alone.
 */
#include "platform/PlatformInternal.h"
#include "platform/include/PlatformControl.h"

#include <iconv.h>

#include <cstdio>
#include <mutex>

namespace {
struct Journals
{
    std::mutex lock;
    std::vector<PlatformMessageBox> boxes;
    std::vector<std::string> debugOutput;
    // 0 means no answer is set, and MessageBoxA falls back to the environment and then to its
    // default.
    int answer = 0;
};
Journals& State()
{
    static Journals* journals = new Journals; // outlives every static destructor
    return *journals;
}

// The system's texts are GBK; the console of this platform reads UTF-8.
std::string ToConsole(const std::string& text)
{
    iconv_t converter = iconv_open("UTF-8", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return text;
    // Enough room, as a two-byte GBK character takes at most three bytes in UTF-8.
    std::string result(text.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* out = result.data();
    size_t outLeft = result.size();
    size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    // Text that does not convert is printed as it came.
    if (done == static_cast<size_t>(-1))
        return text;
    result.resize(result.size() - outLeft);
    return result;
}

int DefaultAnswer(UINT type)
{
    // The low four bits hold the button set; icon flags lie above them.
    switch (type & 0xF)
    {
    case MB_YESNO:
        return IDYES;
    default:
        return IDOK;
    }
}
} // namespace

// Headless: a box is journalled, written to standard error and answered by the setting.
int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    std::string boxText = text ? text : "";
    std::string boxCaption = caption ? caption : "Error";
    int answer;
    {
        std::lock_guard<std::mutex> guard(State().lock);
        State().boxes.push_back({owner, boxText, boxCaption, type});
        answer = State().answer;
    }
    if (!answer)
    {
        std::string setting = platform::EnvSetting("PLATFORM_MSGBOX_ANSWER");
        answer = setting.empty() ? DefaultAnswer(type) : atoi(setting.c_str());
    }
    fprintf(stderr, "MessageBox [%s] %s\n", ToConsole(boxCaption).c_str(), ToConsole(boxText).c_str());
    fflush(stderr);
    return answer;
}

void WINAPI OutputDebugStringA(LPCSTR text)
{
    std::string line = text ? text : "";
    {
        std::lock_guard<std::mutex> guard(State().lock);
        State().debugOutput.push_back(line);
    }
    if (platform::EnvSetting("PLATFORM_DEBUG_TO_STDERR") == "1")
    {
        fputs(ToConsole(line).c_str(), stderr);
        fflush(stderr);
    }
}

std::vector<PlatformMessageBox> PlatformMessageBoxJournal()
{
    std::lock_guard<std::mutex> guard(State().lock);
    // Returned as a copy, so the caller can read it without the lock.
    return State().boxes;
}

std::vector<std::string> PlatformDebugOutputJournal()
{
    std::lock_guard<std::mutex> guard(State().lock);
    return State().debugOutput;
}

// The answer set by PlatformSetMessageBoxAnswer survives this.
void PlatformClearJournals()
{
    std::lock_guard<std::mutex> guard(State().lock);
    State().boxes.clear();
    State().debugOutput.clear();
}

void PlatformSetMessageBoxAnswer(int answer)
{
    std::lock_guard<std::mutex> guard(State().lock);
    State().answer = answer;
}
