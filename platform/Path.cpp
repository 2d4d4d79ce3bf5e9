/*
 * Turns paths written with backslashes and in any letter case into paths that match the names on
 * disk. PlatformResolvePath walks a path part by part and searches the folder when the exact name
 * is absent. While a cache scope is open it keeps the folders it resolves, and PlatformCachedPath
 * can then answer from those entries without touching the disk. One lock guards both the cache and
 * the count of open scopes.
 */
#include "platform/PlatformInternal.h"
#include "platform/include/PlatformControl.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace platform {
bool EqualsNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

std::string EnvSetting(const char* name)
{
    const char* value = getenv(name);
    return value ? value : "";
}
} // namespace platform

namespace {
// Folders found while a cache scope is open: "<resolved parent>/<part as given>"
// -> the resolved folder. Only folders that exist are kept, so a folder made
// later is still found; making a folder or changing the current one forgets all.
std::mutex g_CacheLock;
// Number of open scopes; at 0 the cache is neither read nor filled.
int g_nCacheDepth = 0;
std::unordered_map<std::string, std::string> g_Folders;

bool CachedFolder(const std::string& key, std::string& resolved)
{
    std::lock_guard<std::mutex> guard(g_CacheLock);
    if (g_nCacheDepth == 0)
        return false;
    auto found = g_Folders.find(key);
    if (found == g_Folders.end())
        return false;
    resolved = found->second;
    return true;
}

void KeepFolder(const std::string& key, const std::string& resolved)
{
    std::lock_guard<std::mutex> guard(g_CacheLock);
    if (g_nCacheDepth > 0)
        g_Folders[key] = resolved;
}

bool Exists(const std::string& path)
{
    struct stat st;
    // lstat does not follow links, so a link whose target is gone still counts as an entry.
    return lstat(path.c_str(), &st) == 0;
}

// The entry of folder that matches name ignoring letter case, or "".
std::string FindNoCase(const std::string& folder, const std::string& name)
{
    // An empty folder stands for the root, as absolute paths are built up from an empty string.
    DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir)
        return "";
    std::string found;
    while (dirent* entry = readdir(dir))
    {
        if (platform::EqualsNoCase(entry->d_name, name))
        {
            found = entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}
} // namespace

// With "data/level.txt" on disk, "Data\Level.TXT" goes from "." to "./data" to "./data/level.txt"
// and returns "data/level.txt". A name that exists exactly wins over one differing in case. Parts
// below a missing one are appended as given, so the result can name a file still to be created.
std::string PlatformResolvePath(const char* path)
{
    if (!path)
        return "";
    std::string text(path);
    for (char& c : text)
        if (c == '\\')
            c = '/';

    bool absolute = !text.empty() && text[0] == '/';
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = text.find('/', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }

    std::string result = absolute ? "" : ".";
    bool missing = false; // below a missing component nothing can be matched
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const std::string& part = parts[i];
        const bool folder = i + 1 < parts.size();
        std::string key;
        // The last part is neither looked up nor kept, since it may be a file that comes and goes.
        if (folder && !missing)
        {
            key = result + "/" + part;
            std::string cached;
            if (CachedFolder(key, cached))
            {
                result = cached;
                continue;
            }
        }
        std::string candidate = result + "/" + part;
        if (!missing && part != "." && part != ".." && !Exists(candidate))
        {
            std::string match = FindNoCase(result, part);
            if (!match.empty())
                candidate = result + "/" + match;
            else
                missing = true;
        }
        if (folder && !missing)
            KeepFolder(key, candidate);
        result = candidate;
    }
    if (absolute)
        return result.empty() ? "/" : result;
    if (result == ".")
        return ".";
    return result.substr(2); // drop the leading "./"
}

// False means the cache cannot answer and posixPath is untouched: no scope is open, a folder is
// not kept yet, or the path has no folder part.
bool PlatformCachedPath(const char* path, std::string& posixPath)
{
    if (!path)
        return false;
    const bool absolute = *path == '/' || *path == '\\';
    std::string result = absolute ? "" : ".";
    bool inFolder = false;
    std::lock_guard<std::mutex> guard(g_CacheLock);
    if (g_nCacheDepth == 0)
        return false;
    const char* part = path + std::strspn(path, "/\\");
    for (;;)
    {
        const char* end = part + std::strcspn(part, "/\\");
        const char* next = end + std::strspn(end, "/\\");
        result += '/';
        result.append(part, end);
        if (*next == '\0')
            break; // the last part, kept as given
        // Here result has the form of the keys PlatformResolvePath stores: resolved parent, slash,
        // part as given. Both must build it alike or nothing is found.
        auto found = g_Folders.find(result);
        if (found == g_Folders.end())
            return false;
        result = found->second;
        inFolder = true;
        part = next;
    }
    if (!inFolder)
        return false;
    posixPath = absolute ? result : result.substr(2);
    return true;
}

void PlatformBeginPathCache()
{
    std::lock_guard<std::mutex> guard(g_CacheLock);
    ++g_nCacheDepth;
}

// Scopes nest: after two begins only the second end empties the cache. An end without a begin is
// ignored.
void PlatformEndPathCache()
{
    std::lock_guard<std::mutex> guard(g_CacheLock);
    if (g_nCacheDepth > 0 && --g_nCacheDepth == 0)
        g_Folders.clear();
}

void PlatformForgetPathCache()
{
    std::lock_guard<std::mutex> guard(g_CacheLock);
    g_Folders.clear();
}
