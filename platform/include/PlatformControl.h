// Controls and journals of the platform layer that have no Win32 name: the
// stand-ins use the path resolver, tests read the journals and steer the
// settings. Settings also come from the environment:
//   PLATFORM_MSGBOX_ANSWER   answer to every message box (default IDOK, IDYES for yes/no boxes)
//   PLATFORM_DEBUG_TO_STDERR 1 copies debugger output to standard error
//   PLATFORM_NO_PROCESS_LIST 1 makes the process snapshot unavailable
//   PLATFORM_OBJECT_PREFIX   prefix of named kernel objects (keeps test runs apart)
//   PLATFORM_SAVE_WINDOWS    folder that receives a picture of each shown window at exit
#pragma once

#include "platform/include/windows.h"

#include <cstdint>
#include <cstdio>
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
// Between Begin and End (they nest) the resolver keeps the folders it found,
// for a run of many files in few folders; creating a folder or changing the
// current folder forgets them.
void PlatformBeginPathCache();
void PlatformEndPathCache();
void PlatformForgetPathCache();
// Within such a scope: the path with every folder as the resolver found it
// and the last part as given, without a look at the disk; false when a
// folder of it is not kept.
bool PlatformCachedPath(const char* path, std::string& posixPath);
struct PlatformPathCacheScope
{
    PlatformPathCacheScope() { PlatformBeginPathCache(); }
    ~PlatformPathCacheScope() { PlatformEndPathCache(); }
    PlatformPathCacheScope(const PlatformPathCacheScope&) = delete;
    PlatformPathCacheScope& operator=(const PlatformPathCacheScope&) = delete;
};

// A data file (a POSIX path) opened for reading, only when it is a regular
// file, never blocking on a FIFO or device in its place. Null otherwise;
// *notRegular tells when something else stood there.
FILE* PlatformOpenRegularFile(const std::string& posixPath, bool* notRegular = nullptr);
// The same as a descriptor for reads without a stream's buffer, with the
// file's size when it was opened; -1 otherwise.
int PlatformOpenRegularFd(const std::string& posixPath, long long* size, bool* notRegular = nullptr);
// A data file named as the program names it (backslashes, any case), opened
// as PlatformOpenRegularFd does: the name as written first, and resolved
// (PlatformResolvePath) only when nothing is there. Within a cache scope the
// kept folders are tried first: the file the resolver would give.
int PlatformOpenDataFile(const char* path, long long* size, bool* notRegular = nullptr);
// The whole of such a file, at most limit bytes; false (and no bytes) when it
// can not be opened, is not a regular file, is longer or fails to read.
bool PlatformReadRegularFile(const std::string& posixPath, std::string& bytes, size_t limit,
                             bool* notRegular = nullptr);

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
// Removes a named kernel object from the system (tests clean up with it).
void PlatformRemoveObject(const char* name);

// What a window's client area shows: the last pixels blitted to it (RGB565,
// row by row, width x height); empty before the first blit.
struct PlatformWindowPixels
{
    int width = 0;
    int height = 0;
    std::vector<uint16_t> pixels;
};
PlatformWindowPixels PlatformReadWindowPixels(HWND window);

// Pictures of what the windows show: each visible top-level window that was
// drawn on, and each that was destroyed while shown when PLATFORM_SAVE_WINDOWS
// was set, as the whole window (PlatformReadWindowFrame) in 24-bit PNG files
// "window-<n>.png" (n from 1, in the order the windows were made) in folder.
// At exit the platform does this itself for the folder PLATFORM_SAVE_WINDOWS
// names. A file that cannot be written is traced to standard error; returns
// the number of files written.
int PlatformSaveWindowPictures(const char* folder);

// Processes started with CreateProcessA: waits until all of them have ended;
// false when one still runs after the given time.
bool PlatformWaitStartedProcesses(DWORD milliseconds);

// The registry store: a text file of "[HKEY_LOCAL_MACHINE\Path\Of\Key]" lines,
// each followed by its "Name=text" values (REG_SZ, GBK, blanks around name and
// text dropped); key paths and value names ignore letter case, ';' starts a
// comment line. By default the file registry.ini beside the program; null
// restores that.
void PlatformSetRegistryFile(const char* path);

// The machine: the folder read in place of /proc for cpuinfo, meminfo and
// self/status (null restores /proc), and the version GetVersionExA answers
// (null restores the default).
void PlatformSetSystemInfoFolder(const char* folder);
void PlatformSetVersion(const OSVERSIONINFOA* version);
// The processor identification instruction as answered from cpuinfo, registers
// in the order eax, ebx, ecx, edx: leaf 0 (highest leaf, vendor text), leaf 1
// (feature bits), leaf 0x80000001 (extended feature bits); other leaves zero.
void PlatformCpuid(unsigned leaf, unsigned registers[4]);

// The virtual display: the desktop's mode and the modes it offers, in the
// order of enumeration. Setting it (or resetting it to the default: a desktop
// of 1024x768x16 at 60 Hz offering 1024x768 at 16 and 32 bits, 60 Hz) puts the
// desktop's mode in force, accepts changes again and clears the journal. A
// refusing display fails every change.
struct PlatformDisplayMode
{
    DWORD width = 0;
    DWORD height = 0;
    DWORD bitsPerPixel = 0;
    DWORD refresh = 0;
    bool operator==(const PlatformDisplayMode&) const = default;
};
void PlatformSetDisplay(const PlatformDisplayMode& desktop, const std::vector<PlatformDisplayMode>& modes);
void PlatformResetDisplay();
void PlatformSetDisplayRefuses(bool refuses);
PlatformDisplayMode PlatformCurrentDisplayMode();
// One entry per ChangeDisplaySettingsA: the mode asked for (the desktop's for
// a null mode), the flags and the result.
struct PlatformDisplayChange
{
    PlatformDisplayMode mode;
    DWORD flags = 0;
    LONG result = 0;
};
std::vector<PlatformDisplayChange> PlatformDisplayJournal();

// The program's resources, which it registers at start: a copy of the bytes
// under (kind, id), RT_BITMAP (a bitmap file or a packed DIB), RT_GROUP_ICON,
// RT_STRING (the text's bytes) or RT_DIALOG. Found through the program's
// module handle (GetModuleHandleA (nullptr)).
BOOL PlatformRegisterResource(UINT kind, UINT id, const void* bytes, size_t size);

// The whole window as a person would see it: what was drawn through
// GetWindowDC, the client area's pixels over it, and black outside the
// window's region.
PlatformWindowPixels PlatformReadWindowFrame(HWND window);

// The keyboard: a key held down or let go (GetKeyState reads it; key messages
// taken from a queue set it too). Either Alt key also sets VK_MENU.
void PlatformSetKeyState(int key, bool down);
// A global hot key pressed: posts WM_HOTKEY to the window that registered the
// combination; false when none did.
bool PlatformPressHotKey(UINT modifiers, UINT key);
// The system cursor's display counter (ShowCursor); 0 at start.
int PlatformCursorShowCount();
