// Packed file system stand-in: the files of a plain folder. A name may hold
// sub-folders ("Map\Town.map"); letter case and separators are resolved as
// everywhere else. A file is read whole when it is opened.
#include "outside/Logvane/ITrace.h"
#include "outside/Packwold/IPackwold.h"
#include "platform/include/PlatformControl.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
std::atomic<int> g_live{0};

// Far above any map file; keeps a stray huge file from being read into memory.
const off_t kMaxFileLength = 64 * 1024 * 1024;

class CPackwoldFile final : public IPackwoldFile
{
  public:
    CPackwoldFile(std::string name, std::vector<char> bytes)
        : m_name(std::move(name)), m_bytes(std::move(bytes))
    {
        ++g_live;
    }
    ~CPackwoldFile() { --g_live; }

    const char* GetName() override { return m_name.c_str(); }
    DWORD GetLength() override { return static_cast<DWORD>(m_bytes.size()); }
    DWORD Read(DWORD offset, void* buffer, DWORD length) override
    {
        if (!buffer || offset >= m_bytes.size())
            return 0;
        size_t count = std::min<size_t>(length, m_bytes.size() - offset);
        memcpy(buffer, m_bytes.data() + offset, count);
        return static_cast<DWORD>(count);
    }
    void Release() override { delete this; }

  private:
    std::string m_name;
    std::vector<char> m_bytes;
};

class CPackwold final : public IPackwold
{
  public:
    CPackwold(const char* folder, ITrace* trace) : m_folder(folder), m_pTrace(trace) { ++g_live; }
    ~CPackwold() { --g_live; }

    IPackwoldFile* OpenFile(const char* name) override
    {
        if (!name || !*name)
            return nullptr;
        if (!StaysInside(name))
        {
            Trace("Packwold: name leaves the folder : ", name);
            return nullptr;
        }
        std::vector<char> bytes;
        if (!ReadFile(PlatformResolvePath((m_folder + "/" + name).c_str()), bytes))
        {
            Trace("Packwold: can not open file : ", name);
            return nullptr;
        }
        return new CPackwoldFile(name, std::move(bytes));
    }

    void Release() override { delete this; }

  private:
    // A name from a data file: relative, no drive, no ".." component.
    static bool StaysInside(const char* name)
    {
        if (name[0] == '/' || name[0] == '\\' || strchr(name, ':'))
            return false;
        const char* part = name;
        for (const char* at = name;; ++at)
        {
            if (*at == '/' || *at == '\\' || *at == '\0')
            {
                if (at - part == 2 && part[0] == '.' && part[1] == '.')
                    return false;
                if (*at == '\0')
                    return true;
                part = at + 1;
            }
        }
    }

    static bool ReadFile(const std::string& path, std::vector<char>& bytes)
    {
        std::string whole;
        if (!PlatformReadRegularFile(path, whole, static_cast<size_t>(kMaxFileLength)))
            return false;
        bytes.assign(whole.begin(), whole.end());
        return true;
    }

    void Trace(const char* text, const char* name)
    {
        if (m_pTrace)
            m_pTrace->Output((std::string(text) + name).c_str(), 0x7B0092, 9, 0, 1, 1);
    }

    std::string m_folder;
    ITrace* m_pTrace;
};
} // namespace

extern "C" BOOL CreatePackwold(DWORD version, const char* folder, int, ITrace* trace, IPackwold** out, int)
{
    if (version != 1 || !folder || !out)
        return 0;
    *out = new CPackwold(folder, trace);
    return 1;
}

// For tests: file systems and files created and not yet released.
extern "C" int PackwoldLiveObjects()
{
    return g_live;
}
