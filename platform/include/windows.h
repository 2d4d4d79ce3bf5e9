// Our own subset of the Win32 API, written on POSIX. Every module of the
// client links libPlatform.so, so all of them share one module table, one
// window list, one message queue per thread and one last-error value.
#pragma once

#include <cstddef>
#include <cstdint>

#define WINAPI
#define CALLBACK
#define APIENTRY

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint32_t UINT;
typedef uint32_t ULONG;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef char CHAR;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef DWORD* LPDWORD;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef uintptr_t ULONG_PTR;
typedef intptr_t LONG_PTR;
typedef void* HANDLE;
typedef unsigned short ATOM;

struct HWND__;
struct HINSTANCE__;
struct HMENU__;
struct HICON__;
struct HCURSOR__;
struct HBRUSH__;
typedef HWND__* HWND;
typedef HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef HMENU__* HMENU;
typedef HICON__* HICON;
typedef HCURSOR__* HCURSOR;
typedef HBRUSH__* HBRUSH;

// An export of unknown type; converted to its real type by the caller.
typedef void(WINAPI* FARPROC)();

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#define MAX_PATH 260
#define INFINITE 0xFFFFFFFFu
#define INVALID_HANDLE_VALUE ((HANDLE)(intptr_t)-1)

typedef union _LARGE_INTEGER
{
    struct
    {
        DWORD LowPart;
        LONG HighPart;
    } u;
    LONGLONG QuadPart;
} LARGE_INTEGER;

struct POINT
{
    LONG x;
    LONG y;
};
struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
typedef RECT* LPRECT;

struct SECURITY_ATTRIBUTES
{
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
};
typedef SECURITY_ATTRIBUTES* LPSECURITY_ATTRIBUTES;

// ---- errors ----
#define ERROR_SUCCESS 0
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_INVALID_PARAMETER 87
#define ERROR_INSUFFICIENT_BUFFER 122
#define ERROR_MOD_NOT_FOUND 126
#define ERROR_PROC_NOT_FOUND 127
#define ERROR_ALREADY_EXISTS 183
#define ERROR_TOO_MANY_POSTS 298
#define ERROR_NO_MORE_FILES 18
#define ERROR_INVALID_WINDOW_HANDLE 1400
#define ERROR_CLASS_ALREADY_EXISTS 1410
#define ERROR_CANNOT_FIND_WND_CLASS 1407

extern "C"
{
    DWORD WINAPI GetLastError();
    void WINAPI SetLastError(DWORD code);

#define FORMAT_MESSAGE_ALLOCATE_BUFFER 0x00000100
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000
    DWORD WINAPI FormatMessageA(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPSTR buffer,
                                DWORD size, void* arguments);
    HANDLE WINAPI LocalFree(HANDLE mem);

    // ---- modules ----
    HMODULE WINAPI LoadLibraryA(LPCSTR fileName);
    BOOL WINAPI FreeLibrary(HMODULE module);
    FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR procName);
    HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName);
    DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size);

    // ---- handles and synchronisation ----
    BOOL WINAPI CloseHandle(HANDLE object);
    HANDLE WINAPI CreateSemaphoreA(LPSECURITY_ATTRIBUTES attributes, LONG initialCount, LONG maximumCount,
                                   LPCSTR name);
    BOOL WINAPI ReleaseSemaphore(HANDLE semaphore, LONG releaseCount, LONG* previousCount);
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu
    DWORD WINAPI WaitForSingleObject(HANDLE object, DWORD milliseconds);

    struct CRITICAL_SECTION
    {
        void* impl;
    };
    typedef CRITICAL_SECTION* LPCRITICAL_SECTION;
    void WINAPI InitializeCriticalSection(LPCRITICAL_SECTION section);
    void WINAPI EnterCriticalSection(LPCRITICAL_SECTION section);
    void WINAPI LeaveCriticalSection(LPCRITICAL_SECTION section);
    void WINAPI DeleteCriticalSection(LPCRITICAL_SECTION section);

    // ---- time ----
    void WINAPI Sleep(DWORD milliseconds);
    DWORD WINAPI GetTickCount();
    BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER* count);
    BOOL WINAPI QueryPerformanceFrequency(LARGE_INTEGER* frequency);
    struct SYSTEMTIME
    {
        WORD wYear;
        WORD wMonth;
        WORD wDayOfWeek;
        WORD wDay;
        WORD wHour;
        WORD wMinute;
        WORD wSecond;
        WORD wMilliseconds;
    };
    void WINAPI GetLocalTime(SYSTEMTIME* time);

// ---- files and folders ----
#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu
    DWORD WINAPI GetCurrentDirectoryA(DWORD size, LPSTR buffer);
    BOOL WINAPI SetCurrentDirectoryA(LPCSTR path);
    BOOL WINAPI CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES attributes);
    DWORD WINAPI GetFileAttributesA(LPCSTR path);
    BOOL WINAPI SetFileAttributesA(LPCSTR path, DWORD attributes);

    // ---- initialisation files ----
    UINT WINAPI GetPrivateProfileIntA(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName);
    DWORD WINAPI GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                          DWORD size, LPCSTR fileName);

// ---- message boxes and debugger output ----
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_YESNO 0x00000004u
#define MB_ICONERROR 0x00000010u
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONWARNING 0x00000030u
#define MB_ICONINFORMATION 0x00000040u
#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7
    int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
    void WINAPI OutputDebugStringA(LPCSTR text);

// ---- windows and messages ----
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_ACTIVATEAPP 0x001C
#define WM_DISPLAYCHANGE 0x007E
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_COMMAND 0x0111
#define WM_TIMER 0x0113
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_USER 0x0400

#define WS_OVERLAPPED 0x00000000u
#define WS_POPUP 0x80000000u
#define WS_CHILD 0x40000000u
#define WS_VISIBLE 0x10000000u
#define WS_CLIPCHILDREN 0x02000000u
#define WS_CAPTION 0x00C00000u
#define WS_SYSMENU 0x00080000u
#define WS_MINIMIZEBOX 0x00020000u
#define CW_USEDEFAULT ((int)0x80000000)

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_RESTORE 9

#define VK_RETURN 0x0D
#define VK_F11 0x7A

#define PM_NOREMOVE 0x0000u
#define PM_REMOVE 0x0001u

    typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);

    struct WNDCLASSEXA
    {
        UINT cbSize;
        UINT style;
        WNDPROC lpfnWndProc;
        int cbClsExtra;
        int cbWndExtra;
        HINSTANCE hInstance;
        HICON hIcon;
        HCURSOR hCursor;
        HBRUSH hbrBackground;
        LPCSTR lpszMenuName;
        LPCSTR lpszClassName;
        HICON hIconSm;
    };

    struct CREATESTRUCTA
    {
        LPVOID lpCreateParams;
        HINSTANCE hInstance;
        HMENU hMenu;
        HWND hwndParent;
        int cy;
        int cx;
        int y;
        int x;
        LONG style;
        LPCSTR lpszName;
        LPCSTR lpszClass;
        DWORD dwExStyle;
    };

    struct MSG
    {
        HWND hwnd;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        DWORD time;
        POINT pt;
    };
    typedef MSG* LPMSG;

    ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* windowClass);
    BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE instance);
    HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                                int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                                LPVOID param);
    BOOL WINAPI DestroyWindow(HWND window);
    BOOL WINAPI IsWindow(HWND window);
    BOOL WINAPI IsWindowVisible(HWND window);
    BOOL WINAPI ShowWindow(HWND window, int command);
    BOOL WINAPI UpdateWindow(HWND window);
    BOOL WINAPI GetWindowRect(HWND window, LPRECT rect);
    BOOL WINAPI GetClientRect(HWND window, LPRECT rect);
    LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void WINAPI PostQuitMessage(int exitCode);
    BOOL WINAPI PeekMessageA(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, UINT removeMessage);
    BOOL WINAPI GetMessageA(LPMSG msg, HWND window, UINT filterMin, UINT filterMax);
    BOOL WINAPI TranslateMessage(const MSG* msg);
    LRESULT WINAPI DispatchMessageA(const MSG* msg);

    // ---- window state: placement, activation, menu, mouse position ----
    struct WINDOWPLACEMENT
    {
        UINT length;
        UINT flags;
        UINT showCmd;
        POINT ptMinPosition;
        POINT ptMaxPosition;
        RECT rcNormalPosition;
    };
    BOOL WINAPI GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);
    HWND WINAPI GetActiveWindow();
    HWND WINAPI SetActiveWindow(HWND window);
    HMENU WINAPI GetMenu(HWND window);
    BOOL WINAPI SetMenu(HWND window, HMENU menu);
    BOOL WINAPI GetCursorPos(POINT* point);
    BOOL WINAPI SetCursorPos(int x, int y);
    BOOL WINAPI ScreenToClient(HWND window, POINT* point);

    // ---- painting: device contexts of windows and device-independent bitmaps ----
    struct HDC__;
    typedef HDC__* HDC;
#define BI_RGB 0
#define BI_BITFIELDS 3
#define DIB_RGB_COLORS 0
    struct BITMAPINFOHEADER
    {
        DWORD biSize;
        LONG biWidth;
        LONG biHeight; // negative: rows top-down
        WORD biPlanes;
        WORD biBitCount;
        DWORD biCompression;
        DWORD biSizeImage;
        LONG biXPelsPerMeter;
        LONG biYPelsPerMeter;
        DWORD biClrUsed;
        DWORD biClrImportant;
    };
    struct RGBQUAD
    {
        BYTE rgbBlue;
        BYTE rgbGreen;
        BYTE rgbRed;
        BYTE rgbReserved;
    };
    struct BITMAPINFO
    {
        BITMAPINFOHEADER bmiHeader;
        RGBQUAD bmiColors[3]; // with BI_BITFIELDS: the red, green and blue masks
    };
    HDC WINAPI GetDC(HWND window);
    int WINAPI ReleaseDC(HWND window, HDC dc);
    // Copies a rectangle of a DIB to the device; only 16-bit top-down DIBs with
    // the RGB565 masks are supported. Returns the number of lines copied.
    int WINAPI SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc,
                                 UINT startScan, UINT lines, const void* bits, const BITMAPINFO* info,
                                 UINT colorUse);

    // ---- threads ----
    typedef DWORD(WINAPI* LPTHREAD_START_ROUTINE)(LPVOID parameter);
#define THREAD_PRIORITY_NORMAL 0
#define THREAD_PRIORITY_TIME_CRITICAL 15
#define CREATE_SUSPENDED 0x00000004u
    // The handle is waitable (WaitForSingleObject) and closed with CloseHandle;
    // closing it leaves the thread running.
    HANDLE WINAPI CreateThread(LPSECURITY_ATTRIBUTES attributes, size_t stackSize,
                               LPTHREAD_START_ROUTINE start, LPVOID parameter, DWORD flags, LPDWORD threadId);
    BOOL WINAPI SetThreadPriority(HANDLE thread, int priority);
    int WINAPI GetThreadPriority(HANDLE thread);

    // ---- processes ----
    DWORD WINAPI GetCurrentProcessId();
    DWORD WINAPI GetCurrentThreadId();
}

// The program's entry, called by the platform's own main.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
