/*
 * Answers the crash library's callbacks: it names the files, adds log lines and starts a separate
 * report program with a one-line description of the fault. Title and hero name are fetched from
 * the hub at the moment of the call, and either may be missing, in which case it is left out. The
 * callbacks do nothing without a context.
 */
#include "shell/CCrashReportSink.h"
#include "shell/Globals.h"
#include "include/things/IActor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
const char kReportProgram[] = "Tellmark.dll";

// The title text (command 1113); false without a game application.
bool GetTitle(char (&title)[256])
{
    // Cleared first, so the title is an empty string if the command writes nothing.
    memset(title, 0, sizeof title);
    if (!g.m_pGameApp)
        return false;
    g.m_pGameApp->OnCommand(1113, reinterpret_cast<intptr_t>(title), 0);
    title[sizeof title - 1] = '\0';
    return true;
}

const char* HeroName()
{
    return g.m_pHero ? g.m_pHero->GetName() : nullptr;
}

// The program's file name: after the last folder separator; "Game.exe" without one.
std::string ProgramFileName()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    path[sizeof path - 1] = '\0';
    const char* back = strrchr(path, '\\');
    const char* slash = strrchr(path, '/');
    // The separator furthest to the right wins, so "C:\games/run.exe" gives "run.exe".
    const char* last = back > slash ? back : slash;
    return last ? last + 1 : "Game.exe";
}

// One argument between double quotes that reads back as the text itself.
std::string Quoted(const char* text)
{
    std::string inner = text;
    for (char& c : inner)
        if (c == '"')
            c = '\'';
    // If the text is nothing but backslashes, or empty, find_last_not_of gives npos and npos + 1
    // wraps to 0, so the whole length is counted. A text with two backslashes at its end gets two
    // more, which read back as two before the closing quote.
    size_t backslashes = inner.size() - (inner.find_last_not_of('\\') + 1);
    inner.append(backslashes, '\\');
    return "\"" + inner + "\"";
}

// " %s" after the description, cut where it reaches 255 characters.
void Append(char (&description)[256], const char* part)
{
    std::string piece = std::string(" ") + part;
    size_t length = strnlen(description, sizeof description - 1);
    // With 250 characters present and a part of 10, the piece is 11 long and 5 of them fit; the
    // terminator then lands at index 255.
    size_t count = std::min(piece.size(), sizeof description - 1 - length);
    memcpy(description + length, piece.data(), count);
    description[length + count] = '\0';
}
} // namespace

void CCrashReportSink::SetupReportFiles(ICrashReportContext* context)
{
    if (!context)
        return;
    context->SetLogFileName("Errorlog.txt");
    context->SetDumpFileName("Report.dmp");
}

void CCrashReportSink::WriteExtraInfo(ICrashReportContext* context, void*)
{
    char title[256];
    if (!context || !GetTitle(title))
        return;
    context->AddLogLine(title);
    if (const char* name = HeroName())
        context->AddLogLine(name);
}

BOOL CCrashReportSink::LaunchReporter(ICrashReportContext* context, void* fault)
{
    if (!context)
        return FALSE;
    char* text = context->GetFaultText(fault);
    // Lowered in place in the buffer the context returned, and for the letters A to Z alone,
    // whatever the locale.
    if (text)
        for (char* p = text; *p; ++p)
            if (*p >= 'A' && *p <= 'Z')
                *p = static_cast<char>(*p - 'A' + 'a');
    SCRASH_FAULT_RECORD record;
    memset(&record, 0, sizeof record);
    context->GetFaultRecord(fault, &record);
    DWORD value = context->GetFaultValue(fault);

    char description[256];
    // The low 16 bits of dwSecond are printed in decimal with at least four digits, so 7 becomes
    // 0007, and the value as eight hex digits. A long fault text is cut to fit the buffer, which
    // may leave no room for the parts appended below.
    snprintf(description, sizeof description, "%s %04d %08x", text ? text : "",
             static_cast<int>(record.dwSecond & 0xFFFF), static_cast<unsigned>(value));
    char title[256];
    if (GetTitle(title))
        Append(description, title);
    if (const char* name = HeroName())
        Append(description, name);

    std::string line = std::string(kReportProgram) + " " + " " + Quoted(ProgramFileName().c_str()) + " " +
                       Quoted(description);

    STARTUPINFOA startup;
    memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    PROCESS_INFORMATION process;
    memset(&process, 0, sizeof process);
    // With no application name given, the program is taken from the first word of the command
    // line. That line must be a writable buffer, hence data() on a local string.
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return FALSE;
    // Not waited on; the report program runs on by itself.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return TRUE;
}
