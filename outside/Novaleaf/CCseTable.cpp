#include "outside/Novaleaf/CCseTable.h"
#include "outside/Novaleaf/GbkText.h"

#include <cstring>

bool CCseTable::Parse(std::vector<char>&& bytes, std::string& error)
{
    m_Pool = std::move(bytes);
    const size_t size = m_Pool.size();
    m_Pool.push_back('\0');
    char* text = m_Pool.data();

    std::vector<size_t> rowStarts; // index of each row's first cell in m_Cells
    size_t pos = 0;
    int line = 0;
    while (pos < size) // text after the last line end makes a row; the end itself does not
    {
        ++line;
        const char* newline = static_cast<const char*>(memchr(text + pos, '\n', size - pos));
        size_t next = newline ? static_cast<size_t>(newline - text) + 1 : size;
        size_t end = newline ? next - 1 : size;
        if (end > pos && text[end - 1] == '\r')
            --end;

        if (end - pos > MAX_LINE_BYTES)
        {
            error = "line " + std::to_string(line) + " is longer than " + std::to_string(MAX_LINE_BYTES) + " bytes";
            return false;
        }
        size_t bad = FindNonGbk(text + pos, end - pos);
        if (bad != end - pos)
        {
            error = "line " + std::to_string(line) + " holds bytes that are not GBK (at byte " +
                    std::to_string(bad + 1) + ")";
            return false;
        }

        rowStarts.push_back(m_Cells.size());
        if (end > pos) // a blank line is a row without cells
        {
            size_t cellStart = pos;
            for (size_t i = pos; i <= end; ++i)
            {
                if (i < end && text[i] != '\t')
                    continue;
                SCRIPT_VALUE cell = SCRIPT_VALUE();
                if (i > cellStart)
                {
                    cell.nKind = SCRIPT_TEXT;
                    cell.pszText = text + cellStart;
                }
                m_Cells.push_back(cell);
                text[i] = '\0'; // a tab, the line end or the pool's own terminator
                cellStart = i + 1;
            }
        }
        pos = next;
    }

    // Rows point into m_Cells, row cells into m_Rows: built only now that both stay put.
    const size_t rowCount = rowStarts.size();
    m_Rows.reserve(rowCount);
    m_RowCells.reserve(rowCount);
    for (size_t r = 0; r < rowCount; ++r)
    {
        size_t first = rowStarts[r];
        size_t last = r + 1 < rowCount ? rowStarts[r + 1] : m_Cells.size();
        m_Rows.emplace_back(last > first ? m_Cells.data() + first : nullptr, static_cast<int>(last - first));
    }
    for (CCellTable& row : m_Rows)
    {
        SCRIPT_VALUE cell = SCRIPT_VALUE();
        cell.nKind = SCRIPT_TABLE;
        cell.pTable = &row;
        m_RowCells.push_back(cell);
    }
    m_pFile = std::make_unique<CCellTable>(m_RowCells.data(), static_cast<int>(rowCount));
    return true;
}
