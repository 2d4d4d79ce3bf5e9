/*
 * Parses the text of a map file and an optional item file into the map's size, ground colour and
 * item tiles. Read resets the object, then runs ReadMap and ReadItems; both hand ReadEntries a
 * callback that judges one line at a time. The first error ends the reading: Fail stores its text
 * and returns the FALSE that is passed up. Values read before the error stay set, so callers must
 * look at the result first.
 */
#include "outside/Chartel/CMapFile.h"
#include "outside/Packwold/IPackwoldFile.h"
#include "platform/include/Rgb565.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace {
const char kMapHeader[] = "chartel-map 1";
const char kItemsHeader[] = "chartel-items 1";

// The file's lines without their line ends; comments (#) and blank lines are
// kept as empty lines so that line numbers stay those of the file.
std::vector<std::string> Lines(IPackwoldFile* file)
{
    std::string text(file->GetLength(), '\0');
    // Cut to what was really read; otherwise the zero bytes left over would count as text.
    text.resize(file->Read(0, text.data(), static_cast<DWORD>(text.size())));
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line))
    {
        // The trimming below removes only spaces and tabs, so a carriage return left here would
        // spoil the header comparison and the last word.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t comment = line.find('#');
        if (comment != std::string::npos)
            line.erase(comment);
        // "  size 10 20  # big" has lost its comment by now; this cuts the blanks at the end and
        // the next step those in front, leaving "size 10 20".
        size_t last = line.find_last_not_of(" \t");
        line.erase(last == std::string::npos ? 0 : last + 1);
        size_t first = line.find_first_not_of(" \t");
        line.erase(0, first == std::string::npos ? line.size() : first);
        lines.push_back(line);
    }
    return lines;
}

// The words of a line after its key; false when there are not exactly count
// of them or one is not a whole number in [low, high].
bool Numbers(std::istringstream& words, int count, int low, int high, std::vector<int>& out)
{
    std::string word;
    while (words >> word)
    {
        char* end = nullptr;
        errno = 0;
        // strtol stops at the first character it cannot use, so "12x" leaves end at the x and is
        // refused. It sets errno on overflow but does not clear it, hence the reset above. Base 10
        // makes "010" ten.
        long value = strtol(word.c_str(), &end, 10);
        if (*end != '\0' || errno != 0 || value < low || value > high)
            return false;
        out.push_back(static_cast<int>(value));
    }
    // Counts all of out, so callers must pass it in empty. Too many words fail here just like too
    // few.
    return static_cast<int>(out.size()) == count;
}

// The first line that is not empty, or -1.
int FirstLine(const std::vector<std::string>& lines)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty())
            return static_cast<int>(i);
    return -1;
}
} // namespace

BOOL CMapFile::Read(IPackwoldFile* mapFile, IPackwoldFile* itemFile)
{
    m_nTilesWide = m_nTilesHigh = 0;
    m_wGround = kDefaultGround;
    m_items.clear();
    m_error.clear();
    if (!mapFile)
    {
        m_error = "Chartel: no map file";
        return FALSE;
    }
    // The map comes first because ReadItems checks each tile against its size.
    return ReadMap(mapFile) && (!itemFile || ReadItems(itemFile));
}

BOOL CMapFile::ReadEntries(IPackwoldFile* file, const char* header, const Entry& entry)
{
    std::vector<std::string> lines = Lines(file);
    int first = FirstLine(lines);
    if (first < 0 || lines[first] != header)
        return Fail(file, first + 1, std::string("the file does not begin with \"") + header + "\"");
    for (size_t i = first + 1; i < lines.size(); ++i)
    {
        if (lines[i].empty())
            continue;
        std::istringstream words(lines[i]);
        std::string key;
        words >> key;
        // The callback has already stored the reason, so nothing is added here.
        if (!entry(key, words, static_cast<int>(i) + 1))
            return FALSE;
    }
    return TRUE;
}

BOOL CMapFile::ReadMap(IPackwoldFile* file)
{
    BOOL read =
        ReadEntries(file, kMapHeader, [&](const std::string& key, std::istringstream& words, int line) {
            std::vector<int> values;
            if (key == "size")
            {
                // A size is at least 1, so a width of 0 means that none has been read yet.
                if (m_nTilesWide)
                    return Fail(file, line, "a second size");
                if (!Numbers(words, 2, 1, kMaxTiles, values))
                    return Fail(file, line, "size wants two whole numbers from 1 to 4096");
                m_nTilesWide = values[0];
                m_nTilesHigh = values[1];
            }
            else if (key == "ground")
            {
                // Unlike size, ground may be repeated; the last one counts.
                if (!Numbers(words, 3, 0, 255, values))
                    return Fail(file, line, "ground wants three whole numbers from 0 to 255");
                m_wGround = PackRgb565(values[0], values[1], values[2]);
            }
            else
                return Fail(file, line, "unknown key \"" + key + "\"");
            return TRUE;
        });
    if (!read)
        return FALSE;
    if (!m_nTilesWide)
        return Fail(file, 0, "no size");
    return TRUE;
}

BOOL CMapFile::ReadItems(IPackwoldFile* file)
{
    return ReadEntries(file, kItemsHeader, [&](const std::string& key, std::istringstream& words, int line) {
        std::vector<int> values;
        if (key != "item")
            return Fail(file, line, "unknown key \"" + key + "\"");
        // Numbers comes first, so values is read only once it holds two numbers. On a map 10 wide
        // and 5 high, "item 9 4" passes and "item 10 0" does not.
        if (!Numbers(words, 2, 0, kMaxTiles - 1, values) || values[0] >= m_nTilesWide ||
            values[1] >= m_nTilesHigh)
            return Fail(file, line, "item wants a tile of the map");
        m_items.push_back({values[0], values[1]});
        return TRUE;
    });
}

BOOL CMapFile::Fail(IPackwoldFile* file, int line, const std::string& what)
{
    const char* name = file->GetName();
    m_error = std::string("Chartel: ") + (name ? name : "");
    if (line > 0)
        m_error += ": line " + std::to_string(line);
    m_error += ": " + what;
    return FALSE;
}
