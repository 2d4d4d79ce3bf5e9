// Packed file system stand-in: the files of a plain folder. Opening a file
// only checks that it is there; the client reads through the map view library.
#include "outside/Packwold/IPackwold.h"
#include "platform/include/PlatformControl.h"

#include <sys/stat.h>

#include <atomic>
#include <string>

namespace
{
std::atomic<int> g_live{0};

class CPackwoldFile final : public IPackwoldFile
{
public:
    explicit CPackwoldFile(std::string path) : m_path(std::move(path)) { ++g_live; }
    ~CPackwoldFile() { --g_live; }
    void Release() override { delete this; }

private:
    std::string m_path;
};

class CPackwold final : public IPackwold
{
public:
    explicit CPackwold(const char* folder) : m_folder(folder) { ++g_live; }
    ~CPackwold() { --g_live; }

    IPackwoldFile* OpenFile(const char* name) override
    {
        if (!name || !*name)
            return nullptr;
        std::string path = PlatformResolvePath((m_folder + "/" + name).c_str());
        struct stat info;
        if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            return nullptr;
        return new CPackwoldFile(path);
    }

    void Release() override { delete this; }

private:
    std::string m_folder;
};
} // namespace

extern "C" BOOL CreatePackwold(DWORD version, const char* folder, int, ITrace*, IPackwold** out, int)
{
    if (version != 1 || !folder || !out)
        return 0;
    *out = new CPackwold(folder);
    return 1;
}

// For tests: file systems and files created and not yet released.
extern "C" int PackwoldLiveObjects()
{
    return g_live;
}
