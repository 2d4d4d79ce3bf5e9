// A parsed .cse file: tab-separated GBK text, one row per line. Every non-empty
// cell is a text cell, an empty cell a none cell. The texts live in a pool of
// their own, so a reader that converts a cell in place loses no text.
//
// The table is parsed while the file is read: after each block read into the
// pool the lines it completed are checked and stored while their bytes are
// still in the cache. A table object that parses file after file keeps its
// pool and its cell storage.
#pragma once

#include "outside/Novaleaf/CCellTable.h"

#include <memory>
#include <string>
#include <vector>

class CCseTable
{
  public:
    static const size_t MAX_LINE_BYTES = 65536; // without the line end

    // Starts a new file: the bytes are read into the pool given back, which
    // is then sized to what was read. After each read, Take(bytes read so
    // far); after the last, End.
    std::vector<char>& Begin();
    void Take(size_t read);
    // On failure error says what is wrong and where.
    bool End(std::string& error);
    IScriptTable* GetFile() { return m_pFile.get(); }

  private:
    // Checks and stores the whole lines of [from, to): the last ends at to,
    // with its line end when there is one. False once a line fails.
    bool TakeLines(size_t from, size_t to);
    template <bool Stream> bool CutLines(size_t from, size_t to, size_t bad);
    // Fails the line [line, end) when it is too long or holds the bad byte at bad.
    bool CheckLine(size_t line, size_t end, size_t bad);
    void GrowCells(size_t needed);

    std::vector<char> m_Pool; // the file's bytes, each cell's text terminated in place
    size_t m_nParsed = 0;     // where the first line not yet taken begins
    size_t m_nScanned = 0;    // how far that line was searched for its end
    std::string m_Error;      // of the first line that failed

    struct FreeCells
    {
        void operator()(SCRIPT_VALUE* cells) const;
    };
    std::unique_ptr<SCRIPT_VALUE, FreeCells> m_pCells; // the cells of all rows, row after row
    size_t m_nCellCapacity = 0;
    size_t m_nCellCount = 0;
    struct Span
    {
        size_t first; // cell index: the storage may move until the file is read
        size_t count;
    };
    std::vector<Span> m_Spans; // one per row
    std::vector<CCellTable> m_Rows;
    std::vector<SCRIPT_VALUE> m_RowCells; // table cells, one per row
    std::unique_ptr<CCellTable> m_pFile;
};
