// Controls and journals of the platform layer that have no Win32 name: the
// stand-ins use the path resolver, tests read the journals and steer the
// settings. Settings also come from the environment:
//   PLATFORM_MSGBOX_ANSWER   answer to every message box (default IDOK, IDYES for yes/no boxes)
//   PLATFORM_DEBUG_TO_STDERR 1 copies debugger output to standard error
//   PLATFORM_NO_PROCESS_LIST 1 makes the process snapshot unavailable
//   PLATFORM_OBJECT_PREFIX   prefix of named kernel objects (keeps test runs apart)
#pragma once

#include "platform/include/windows.h"

#include <cstdint>
#include <string>
#include <vector>

struct PlatformMessageBox
{
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

// A path as the client writes it (backslashes, any letter case) turned into
// the POSIX path of what exists; components that do not exist are kept as given.
std::string PlatformResolvePath(const char* path);

// Modules are loaded from this folder only; by default the program's own folder.
void PlatformSetModuleFolder(const char* folder);
std::string PlatformGetModuleFolder();
int PlatformModuleLoadCount(const char* name);
int PlatformModuleFreeCount(const char* name);
void PlatformResetModuleCounts();
// "load <name>" when a library is mapped, "free <name>" when it is unmapped;
// names in lower case without ".dll". Cleared with the counts.
std::vector<std::string> PlatformModuleJournal();

std::vector<PlatformMessageBox> PlatformMessageBoxJournal();
std::vector<std::string> PlatformDebugOutputJournal();
void PlatformClearJournals();
void PlatformSetMessageBoxAnswer(int answer); // 0 restores the default
void PlatformSetProcessListAvailable(bool available);

// The system name of a named kernel object (semaphore), prefix applied.
std::string PlatformObjectName(const char* name);

// What a window's client area shows: the last pixels blitted to it (RGB565,
// row by row, width x height); empty before the first blit.
struct PlatformWindowPixels
{
    int width = 0;
    int height = 0;
    std::vector<uint16_t> pixels;
};
PlatformWindowPixels PlatformReadWindowPixels(HWND window);
