#include "platform/PlatformInternal.h"
#include "platform/include/PlatformControl.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform
{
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

namespace
{
bool Exists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The entry of folder that matches name ignoring letter case, or "".
std::string FindNoCase(const std::string& folder, const std::string& name)
{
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
    for (const std::string& part : parts)
    {
        std::string candidate = result + "/" + part;
        if (!missing && part != "." && part != ".." && !Exists(candidate))
        {
            std::string match = FindNoCase(result, part);
            if (!match.empty())
                candidate = result + "/" + match;
            else
                missing = true;
        }
        result = candidate;
    }
    if (absolute)
        return result.empty() ? "/" : result;
    if (result == ".")
        return ".";
    return result.substr(2); // drop the leading "./"
}
