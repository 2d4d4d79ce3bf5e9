// The program's resources: strings, bitmaps, icons and dialogs by number,
// registered by the program at start (it has no executable image to carry
// them), and the system's own icons and cursors.
#include "platform/GdiInternal.h"
#include "platform/include/PlatformControl.h"
#include "platform/include/BmpDecode.h"

#include <cstring>
#include <map>

namespace {
struct ResourceTable
{
    std::mutex lock;
    std::map<std::pair<UINT, UINT>, std::vector<uint8_t>> entries; // (kind, id)
    std::map<std::pair<UINT, UINT>, HANDLE> handles;               // icons and cursors, one per id
    uintptr_t nextHandle = 0x30000;
};

ResourceTable& Table()
{
    static ResourceTable* table = new ResourceTable; // usable during static construction and exit
    return *table;
}

bool IsProgram(HINSTANCE instance)
{
    return instance && instance == GetModuleHandleA(nullptr);
}

// The bytes of a resource of the program, or false.
bool Find(HINSTANCE instance, UINT kind, LPCSTR name, std::vector<uint8_t>* bytes)
{
    if (!IsProgram(instance) || !IS_INTRESOURCE(name))
    {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return false;
    }
    std::lock_guard<std::mutex> guard(Table().lock);
    auto it = Table().entries.find({kind, static_cast<UINT>(reinterpret_cast<uintptr_t>(name))});
    if (it == Table().entries.end())
    {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return false;
    }
    if (bytes)
        *bytes = it->second;
    return true;
}

HANDLE HandleFor(UINT kind, UINT id)
{
    std::lock_guard<std::mutex> guard(Table().lock);
    HANDLE& handle = Table().handles[{kind, id}];
    if (!handle)
    {
        handle = reinterpret_cast<HANDLE>(Table().nextHandle);
        Table().nextHandle += 4;
    }
    return handle;
}

// Every picture the reader decodes, as the program's bitmaps may be any of them.
const platform::BmpRules kBitmapRules{true, platform::kMaxBitmapSide, nullptr};
} // namespace

BOOL PlatformRegisterResource(UINT kind, UINT id, const void* bytes, size_t size)
{
    if (!bytes && size)
        return FALSE;
    std::lock_guard<std::mutex> guard(Table().lock);
    const uint8_t* from = static_cast<const uint8_t*>(bytes);
    Table().entries[{kind, id}] = std::vector<uint8_t>(from, from + size);
    return TRUE;
}

int WINAPI LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size)
{
    std::vector<uint8_t> text;
    if (!buffer || size <= 0)
        return 0;
    buffer[0] = '\0';
    // A null instance is the program itself, as for any string lookup.
    if (!Find(instance ? instance : GetModuleHandleA(nullptr), RT_STRING, MAKEINTRESOURCEA(id), &text))
        return 0;
    size_t length = std::min(text.size(), static_cast<size_t>(size - 1));
    length = strnlen(reinterpret_cast<const char*>(text.data()), length);
    memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

HBITMAP WINAPI LoadBitmapA(HINSTANCE instance, LPCSTR name)
{
    std::vector<uint8_t> data;
    if (!Find(instance, RT_BITMAP, name, &data))
        return nullptr;
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    if (!platform::DecodeBmp(data.data(), data.size(), kBitmapRules, &width, &height, &pixels))
    {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    std::lock_guard<std::recursive_mutex> guard(platform::GdiLock());
    HBITMAP handle = platform::NewBitmap(width, height, 32, false);
    platform::BitmapObject* bitmap = platform::FindBitmap(handle);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap->Put(x, y, pixels[static_cast<size_t>(y) * width + x]);
    return handle;
}

HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name)
{
    if (!instance && IS_INTRESOURCE(name) && name == IDI_APPLICATION)
        return static_cast<HICON>(HandleFor(0, 32512));
    if (!Find(instance, RT_GROUP_ICON, name, nullptr))
        return nullptr;
    return static_cast<HICON>(HandleFor(RT_GROUP_ICON, static_cast<UINT>(reinterpret_cast<uintptr_t>(name))));
}

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name)
{
    // The system's cursors (IDC_ARROW ...): the program has none of its own.
    uintptr_t id = reinterpret_cast<uintptr_t>(name);
    if (instance || !IS_INTRESOURCE(name) || id < 32512 || id > 32651)
    {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return static_cast<HCURSOR>(HandleFor(1, static_cast<UINT>(id)));
}

INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND, DLGPROC proc, LPARAM)
{
    // No dialog can be shown here; a template that is not there fails as on Windows.
    if (!proc || !Find(instance, RT_DIALOG, name, nullptr))
        return -1;
    SetLastError(ERROR_NOT_SUPPORTED);
    return -1;
}

BOOL WINAPI EndDialog(HWND, INT_PTR)
{
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
}
