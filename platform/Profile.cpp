// Initialisation files: sections and keys ignore letter case, the file is
// read afresh on every call, and nothing here depends on static state, so
// the calls work during static construction.
#include "platform/IniText.h"
#include "platform/PlatformInternal.h"
#include "platform/include/PlatformControl.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace {
// Passed as the size limit whenever a profile is read, for lookups and for rewriting: 16 << 20 is
// 16777216 bytes.
const size_t kMaxProfileBytes = 16u << 20;

// Finds section/key; true and the value when the key is present.
bool FindValue(LPCSTR fileName, LPCSTR section, LPCSTR key, std::string& value)
{
    // A null section or key does not list names; it counts as not found, so the callers fall back
    // to their default.
    if (!fileName || !section || !key)
        return false;
    std::string bytes;
    if (!PlatformReadRegularFile(PlatformResolvePath(fileName), bytes, kMaxProfileBytes))
        return false;
    std::istringstream file(bytes);
    std::string line;
    std::string name;
    // Entries ahead of the first header belong to no section and are passed over. A later header
    // with the same name switches this on again, so the search goes on there; the first matching
    // key wins.
    bool inSection = false;
    while (std::getline(file, line))
    {
        switch (platform::ReadIniLine(line, name, value))
        {
        case platform::IniLine::Section:
            inSection = platform::EqualsNoCase(name, section);
            break;
        case platform::IniLine::Entry:
            if (!inSection || !platform::EqualsNoCase(name, key))
                break;
            // Takes off one pair of matching quotes. The size test keeps a lone quote from
            // counting as both ends, and "" in quotes becomes an empty value.
            if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
                value = value.substr(1, value.size() - 2);
            return true;
        case platform::IniLine::Skip:
            break;
        }
    }
    // The value also served as scratch space for the lines read, so callers must not use it after
    // false.
    return false;
}

// Cuts the text to fit and always terminates it when there is room for a byte. The result excludes
// the terminator: "abcdef" with size 5 stores "abcd" and returns 4.
DWORD CopyBounded(const std::string& text, LPSTR buffer, DWORD size)
{
    if (!buffer || size == 0)
        return 0;
    DWORD length = static_cast<DWORD>(text.size() < size - 1 ? text.size() : size - 1);
    memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return length;
}
} // namespace

// A missing key and an empty value both give the default, while a value such as "abc" is present
// and gives 0.
UINT WINAPI GetPrivateProfileIntA(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName)
{
    std::string value;
    if (!FindValue(fileName, section, key, value) || value.empty())
        return static_cast<UINT>(defaultValue);
    // Leading decimal digits count; a value that is no number reads as 0.
    const char* p = value.c_str();
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = *p++ == '-';
    // The loop stops once the number reaches 2^32, so a long run of digits cannot overflow the
    // 64-bit sum. The cast keeps the low 32 bits: "-1" returns 4294967295.
    long long number = 0;
    while (*p >= '0' && *p <= '9' && number < 0x100000000ll)
        number = number * 10 + (*p++ - '0');
    return static_cast<UINT>(negative ? -number : number);
}

DWORD WINAPI GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                      DWORD size, LPCSTR fileName)
{
    std::string value;
    if (!FindValue(fileName, section, key, value))
    {
        value = defaultValue ? defaultValue : "";
        // Only the default loses its trailing spaces, not a value from the file. "abc  " becomes
        // "abc", and a default of nothing but spaces becomes empty.
        size_t end = value.find_last_not_of(' ');
        value.erase(end == std::string::npos ? 0 : end + 1);
    }
    return CopyBounded(value, buffer, size);
}

namespace {
// The section a line opens, or false when it opens none.
bool SectionOf(const std::string& line, std::string& name)
{
    std::string value;
    return platform::ReadIniLine(line, name, value) == platform::IniLine::Section;
}

bool IsKeyLine(const std::string& line, const char* key)
{
    std::string name, value;
    return platform::ReadIniLine(line, name, value) == platform::IniLine::Entry &&
           platform::EqualsNoCase(name, key);
}
} // namespace

// Reads the file into lines, changes them in memory and writes them all back. A null key removes
// the section, a null value removes the key; other lines, comments included, keep their text and
// order.
BOOL WINAPI WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName)
{
    if (!section || !fileName)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string path = PlatformResolvePath(fileName);
    std::vector<std::string> lines;
    // A new or empty file gets CRLF. A file without a single CRLF keeps LF, and one that mixes
    // both is written with CRLF throughout.
    std::string newline = "\r\n";
    {
        std::string all;
        bool notRegular = false;
        if (!PlatformReadRegularFile(path, all, kMaxProfileBytes, &notRegular) && notRegular)
        {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        if (!all.empty() && all.find("\r\n") == std::string::npos)
            newline = "\n";
        // A newline at the end of the file does not add an empty line: "a\nb\n" gives two lines. A
        // last line without a newline is kept and gains one when written.
        size_t at = 0;
        while (at < all.size())
        {
            size_t end = all.find('\n', at);
            std::string line = all.substr(at, end == std::string::npos ? std::string::npos : end - at);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
            at = end == std::string::npos ? all.size() : end + 1;
        }
    }

    // The section's header line and the line after its last non-empty one.
    size_t header = lines.size();
    // For header, lines.size() means that the section was not found; end then has no use.
    size_t end = lines.size();
    for (size_t i = 0; i < lines.size(); ++i)
    {
        std::string name;
        if (!SectionOf(lines[i], name))
            continue;
        // Any header after ours ends the section, even one that repeats its name, so edits touch
        // only the first section of that name.
        if (header != lines.size())
        {
            end = i;
            break;
        }
        if (platform::EqualsNoCase(name, section))
            header = i;
    }
    // Leaves the blank lines before the next header outside the section, so a new key lands right
    // under the last entry. With "[a]", "x=1", "" and "[b]", end drops from 3 to 2. It never drops
    // to the header itself.
    if (header != lines.size())
        while (end > header + 1 && platform::Trim(lines[end - 1]).empty())
            --end;

    if (!key)
    {
        if (header != lines.size())
            lines.erase(lines.begin() + static_cast<long>(header), lines.begin() + static_cast<long>(end));
    }
    else if (header == lines.size())
    {
        // With no section there is no key to remove, so a null value leaves the lines alone.
        if (value)
        {
            if (!lines.empty() && !platform::Trim(lines.back()).empty())
                lines.push_back("");
            lines.push_back("[" + std::string(section) + "]");
            lines.push_back(std::string(key) + "=" + value);
        }
    }
    else
    {
        // Here end stands for "not found", since the loop stops before it. The first of several
        // equal keys is taken, the same one that FindValue would return.
        size_t found = end;
        for (size_t i = header + 1; i < end; ++i)
            if (IsKeyLine(lines[i], key))
            {
                found = i;
                break;
            }
        // The whole line is replaced, so the key takes the caller's spelling and whatever followed
        // the old value on the line is gone.
        if (found != end && value)
            lines[found] = std::string(key) + "=" + value;
        else if (found != end)
            lines.erase(lines.begin() + static_cast<long>(found));
        else if (value)
            lines.insert(lines.begin() + static_cast<long>(end), std::string(key) + "=" + value);
    }

    // Reached even when no line changed. Binary mode keeps the chosen line ends exactly as
    // written.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines)
        file << line << newline;
    if (!file)
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return TRUE;
}
