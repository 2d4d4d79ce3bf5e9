#include "outside/Panelry/Panelry.h"
#include "outside/Pictrel/IBitmap.h"
#include "outside/Panelry/PanelryTestHooks.h"
#include "platform/include/ByteOrder.h"
#include "platform/include/PlatformControl.h"

#include <cstring>
#include <fstream>

#include <ctime>
#include <sys/stat.h>

namespace {
// Far above any picture of the client; keeps a broken file from asking for gigabytes.
const std::streamoff kMaxFile = 64 << 20;
const int kMaxSide = 4096;
const size_t kTgaHeader = 18;
const size_t kBmpHeaders = 14 + 40;

void Put16(std::vector<unsigned char>& out, size_t at, uint32_t value)
{
    out[at] = static_cast<unsigned char>(value);
    out[at + 1] = static_cast<unsigned char>(value >> 8);
}

void Put32(std::vector<unsigned char>& out, size_t at, uint32_t value)
{
    Put16(out, at, value & 0xFFFF);
    Put16(out, at + 2, value >> 16);
}

bool ReadFile(const char* path, std::vector<unsigned char>& data)
{
    std::string bytes;
    if (!PlatformReadRegularFile(PlatformResolvePath(path), bytes, static_cast<size_t>(kMaxFile)) ||
        bytes.empty())
        return false;
    data.assign(bytes.begin(), bytes.end());
    return true;
}

// The canvas library reads BMP files only: an uncompressed true-colour TGA
// becomes the 24-bit BMP of the same picture, its transparent pixels
// (alpha below 128) in the canvas library's transparent colour.
bool TgaToBmp(const std::vector<unsigned char>& tga, std::vector<unsigned char>& bmp)
{
    if (tga.size() < kTgaHeader)
        return false;
    const unsigned char* h = tga.data();
    const int width = ReadLE16(h + 12);
    const int height = ReadLE16(h + 14);
    const int bits = h[16];
    const bool topDown = (h[17] & 0x20) != 0;
    const bool rightToLeft = (h[17] & 0x10) != 0;
    if (h[1] != 0 || h[2] != 2 || (bits != 24 && bits != 32) || rightToLeft || width < 1 || height < 1 ||
        width > kMaxSide || height > kMaxSide)
        return false;
    const size_t bytes = static_cast<size_t>(bits / 8);
    const size_t pixelsAt = kTgaHeader + h[0];
    const size_t rowBytes = static_cast<size_t>(width) * bytes;
    if (tga.size() < pixelsAt || (tga.size() - pixelsAt) / rowBytes < static_cast<size_t>(height))
        return false;

    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    const size_t imageSize = stride * static_cast<size_t>(height);
    bmp.assign(kBmpHeaders + imageSize, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    Put32(bmp, 2, static_cast<uint32_t>(bmp.size()));
    Put32(bmp, 10, kBmpHeaders);
    Put32(bmp, 14, 40);
    Put32(bmp, 18, static_cast<uint32_t>(width));
    Put32(bmp, 22, static_cast<uint32_t>(height)); // bottom-up
    Put16(bmp, 26, 1);
    Put16(bmp, 28, 24);
    Put32(bmp, 34, static_cast<uint32_t>(imageSize));
    for (int y = 0; y < height; ++y) // y counts from the top
    {
        const unsigned char* from =
            tga.data() + pixelsAt + rowBytes * static_cast<size_t>(topDown ? y : height - 1 - y);
        unsigned char* to = bmp.data() + kBmpHeaders + stride * static_cast<size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x, from += bytes, to += 3)
        {
            if (bits == 32 && from[3] < 128)
            {
                to[0] = 0xFF; // blue, green, red of the transparent colour
                to[1] = 0x00;
                to[2] = 0xFF;
            }
            else
                memcpy(to, from, 3);
        }
    }
    return true;
}

IBitmap* NewBitmap()
{
    // The canvas library stays loaded with the pictures made by it.
    static PFN_CreateIBitmap create = [] {
        HMODULE module = LoadLibraryA("Pictrel.dll");
        return module ? reinterpret_cast<PFN_CreateIBitmap>(GetProcAddress(module, "CreateIBitmap"))
                      : nullptr;
    }();
    IBitmap* bitmap = nullptr;
    if (!create || !create(1, &bitmap, nullptr))
        return nullptr;
    return bitmap;
}

// A BMP file as it stands, or a TGA file made into one, loaded into bitmap.
bool LoadPicture(IBitmap* bitmap, const std::vector<unsigned char>& data)
{
    std::vector<unsigned char> converted;
    const bool isBmp = data.size() >= 2 && data[0] == 'B' && data[1] == 'M';
    const std::vector<unsigned char>& picture = isBmp ? data : converted;
    return (isBmp || TgaToBmp(data, converted)) &&
           bitmap->LoadFromMemory(picture.data(), static_cast<DWORD>(picture.size()));
}
} // namespace

// The same decoding as LoadImageA's, without the cache.
extern "C" IBitmap* PanelryDecodeImage(const void* bytes, size_t size)
{
    IBitmap* bitmap = bytes ? NewBitmap() : nullptr;
    if (!bitmap)
        return nullptr;
    const unsigned char* begin = static_cast<const unsigned char*>(bytes);
    if (!LoadPicture(bitmap, std::vector<unsigned char>(begin, begin + size)))
    {
        bitmap->Release();
        return nullptr;
    }
    return bitmap;
}

CImageLoader* CImageLoader::GetInstance()
{
    static CImageLoader* instance = new CImageLoader; // its pictures outlive every static destructor
    return instance;
}

IBitmap* CImageLoader::LoadImageA(const char* path)
{
    if (!path)
        return nullptr;
    std::lock_guard<std::mutex> guard(m_Lock);
    // A relative path names another file once the current folder changes.
    const bool absolute = path[0] == '/' || path[0] == '\\';
    auto given = absolute ? m_ByPath.find(path) : m_ByPath.end();
    if (given != m_ByPath.end())
        return given->second;
    auto missing = m_Missing.find(path);
    if (missing != m_Missing.end())
    {
        if (SameState(missing->second, FolderState(missing->second.folder)))
            return nullptr;
        m_Missing.erase(missing);
    }
    const std::string key = PlatformResolvePath(path);
    auto known = m_Images.find(key);
    if (known != m_Images.end())
    {
        if (absolute)
            m_ByPath[path] = known->second;
        return known->second;
    }

    // A missing file is looked for again once its folder changed; it may yet
    // appear. Where the folder itself is missing, the nearest one above it
    // that is there changes when the missing ones are made.
    std::vector<unsigned char> data;
    if (!ReadFile(path, data))
    {
        std::string folder = key;
        Missing state;
        do
        {
            size_t slash = folder.rfind('/');
            folder = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
            state = FolderState(folder);
        } while (!state.folderFound && folder != "." && folder != "/");
        // A folder changed within the last seconds may change again within
        // its clock's grain, unseen: only a settled folder's miss is kept.
        if (state.folderFound && state.seconds + 2 < static_cast<long long>(time(nullptr)))
            m_Missing[path] = state;
        return nullptr;
    }
    IBitmap* bitmap = NewBitmap();
    if (!bitmap)
        return nullptr;
    if (!LoadPicture(bitmap, data))
    {
        // Said once: the broken file is not read again.
        bitmap->Release();
        bitmap = nullptr;
        OutputDebugStringA(("CImageLoader: not a picture it reads: " + std::string(path) + "\r\n").c_str());
    }
    m_Images[key] = bitmap;
    if (absolute)
        m_ByPath[path] = bitmap;
    return bitmap;
}

CImageLoader::Missing CImageLoader::FolderState(const std::string& folder)
{
    struct stat st;
    Missing state{folder, stat(folder.c_str(), &st) == 0, 0, 0};
    if (state.folderFound)
    {
        state.seconds = static_cast<long long>(st.st_mtim.tv_sec);
        state.nanoseconds = st.st_mtim.tv_nsec;
    }
    return state;
}

bool CImageLoader::SameState(const Missing& a, const Missing& b)
{
    return a.folderFound == b.folderFound && a.seconds == b.seconds && a.nanoseconds == b.nanoseconds;
}
