// What the stand-in reads from a map's files (the format is in README.md):
// the map's size in tiles, its ground colour and the tiles that hold a static
// map item. Every read checks its input and says what was wrong.
#pragma once

#include "platform/include/windows.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

struct IPackwoldFile;

class CMapFile
{
  public:
    // The map file is required; the item file may be null (no items).
    // FALSE with the reason in Error () when a file is missing or malformed.
    BOOL Read(IPackwoldFile* mapFile, IPackwoldFile* itemFile);

    int TilesWide() const { return m_nTilesWide; }
    int TilesHigh() const { return m_nTilesHigh; }
    WORD Ground() const { return m_wGround; }
    const std::vector<POINT>& Items() const { return m_items; }
    const std::string& Error() const { return m_error; }

    // Largest side in tiles.
    static const int kMaxTiles = 4096;
    // The ground of a map file without "ground".
    static const WORD kDefaultGround = (5 << 11) | (20 << 5) | 5;

  private:
    BOOL ReadMap(IPackwoldFile* file);
    BOOL ReadItems(IPackwoldFile* file);
    // The header line, then one entry a line: its key, the words after it and its line number.
    typedef std::function<BOOL(const std::string& key, std::istringstream& words, int line)> Entry;
    BOOL ReadEntries(IPackwoldFile* file, const char* header, const Entry& entry);
    BOOL Fail(IPackwoldFile* file, int line, const std::string& what);

    int m_nTilesWide = 0;
    int m_nTilesHigh = 0;
    WORD m_wGround = 0;
    std::vector<POINT> m_items;
    std::string m_error;
};
