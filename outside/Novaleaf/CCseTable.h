// A parsed .cse file: tab-separated GBK text, one row per line. Every non-empty
// cell is a text cell, an empty cell a none cell. The texts live in a pool of
// their own, so a reader that converts a cell in place loses no text.
//
// The file is walked twice: once to check every line and count its cells, once
// to store them into storage reserved for exactly that many. A table object
// that parses file after file keeps its storage.
#pragma once

#include "outside/Novaleaf/CCellTable.h"

#include <memory>
#include <string>
#include <vector>

class CCseTable
{
  public:
    static const size_t MAX_LINE_BYTES = 65536; // without the line end

    // Takes the file's bytes; on failure error says what is wrong and where.
    bool Parse(std::vector<char>&& bytes, std::string& error);
    IScriptTable* GetFile() { return m_pFile.get(); }
    // Gives the bytes' storage back for the next file to be read into.
    std::vector<char> TakePool();

  private:
    bool Check(size_t& rows, size_t& cells, std::string& error);

    std::vector<char> m_Pool;                 // the file's bytes, each cell's text terminated in place
    std::unique_ptr<SCRIPT_VALUE[]> m_pCells; // the cells of all rows, row after row
    size_t m_nCellCapacity = 0;
    std::vector<CCellTable> m_Rows;
    std::vector<SCRIPT_VALUE> m_RowCells; // table cells, one per row
    struct Line
    {
        size_t end;  // of its text
        size_t next; // where the next line begins
    };
    std::vector<Line> m_Lines; // found by Check
    std::unique_ptr<CCellTable> m_pFile;
};
