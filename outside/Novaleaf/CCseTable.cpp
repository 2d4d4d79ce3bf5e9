#include "outside/Novaleaf/CCseTable.h"
#include "outside/Novaleaf/GbkText.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Whether a run of bytes holds a byte of 0x80 or above, or a zero byte: only
// such a run needs the full GBK check.
bool NeedsGbkCheck(const char* text, size_t size)
{
    const uint64_t high = 0x8080808080808080ull;
    const uint64_t ones = 0x0101010101010101ull;
    size_t i = 0;
    for (; i + 8 <= size; i += 8)
    {
        uint64_t word;
        memcpy(&word, text + i, sizeof word);
        if ((word & high) || ((word - ones) & ~word & high))
            return true;
    }
    for (; i < size; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80 || text[i] == 0)
            return true;
    return false;
}

// Calls found(at) for every tab of [text, text + size), in order, and
// returns how many there were. Sixteen bytes at a time where the line is that
// long; no byte past its end is read.
template <class Found> size_t ForEachTab(char* text, size_t size, Found found)
{
    size_t count = 0;
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    for (; i + 16 <= size; i += 16)
    {
        __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, tab)));
        count += static_cast<size_t>(__builtin_popcount(mask));
        for (; mask; mask &= mask - 1)
            found(i + static_cast<size_t>(__builtin_ctz(mask)));
    }
#endif
    for (; i < size; ++i)
        if (text[i] == '\t')
        {
            found(i);
            ++count;
        }
    return count;
}

// One line at pos: where its text ends (before "\r\n" or "\n") and where the next begins.
void LineAt(const char* text, size_t size, size_t pos, size_t& end, size_t& next)
{
    const char* newline = static_cast<const char*>(memchr(text + pos, '\n', size - pos));
    next = newline ? static_cast<size_t>(newline - text) + 1 : size;
    end = newline ? next - 1 : size;
    if (end > pos && text[end - 1] == '\r')
        --end;
}
} // namespace

std::vector<char> CCseTable::TakePool()
{
    // Its size too: the next file is read over it, and growing it again would
    // zero what is read over anyway.
    std::vector<char> pool;
    pool.swap(m_Pool);
    return pool;
}

bool CCseTable::Check(size_t& rows, size_t& cells, std::string& error)
{
    m_Lines.clear();
    const char* text = m_Pool.data();
    const size_t size = m_Pool.size() - 1; // without the pool's own terminator
    rows = 0;
    cells = 0;
    size_t pos = 0;
    while (pos < size) // text after the last line end makes a row; the end itself does not
    {
        size_t end, next;
        LineAt(text, size, pos, end, next);
        m_Lines.push_back(Line{end, next});
        ++rows;
        if (end - pos > MAX_LINE_BYTES)
        {
            error = "line " + std::to_string(rows) + " is longer than " + std::to_string(MAX_LINE_BYTES) +
                    " bytes";
            return false;
        }
        if (NeedsGbkCheck(text + pos, end - pos))
        {
            size_t bad = FindNonGbk(text + pos, end - pos);
            if (bad != end - pos)
            {
                error = "line " + std::to_string(rows) + " holds bytes that are not GBK (at byte " +
                        std::to_string(bad + 1) + ")";
                return false;
            }
        }
        if (end > pos) // a blank line is a row without cells
            cells += 1 + ForEachTab(const_cast<char*>(text + pos), end - pos, [](size_t) {});
        pos = next;
    }
    return true;
}

bool CCseTable::Parse(std::vector<char>&& bytes, std::string& error)
{
    m_Pool = std::move(bytes);
    m_Pool.push_back('\0');
    m_pFile.reset();
    m_Rows.clear();
    m_RowCells.clear();

    size_t rowCount = 0, cellCount = 0;
    if (!Check(rowCount, cellCount, error))
        return false;
    // Every cell is written below: storage that grows only, never zeroed first.
    if (cellCount > m_nCellCapacity)
    {
        m_pCells.reset(new SCRIPT_VALUE[cellCount]);
        m_nCellCapacity = cellCount;
    }
    m_Rows.reserve(rowCount);
    m_RowCells.resize(rowCount);

    char* text = m_Pool.data();
    SCRIPT_VALUE* cell = m_pCells.get();
    size_t pos = 0;
    for (const auto& [end, next] : m_Lines)
    {
        SCRIPT_VALUE* first = cell;
        if (end > pos)
        {
            char* line = text + pos;
            size_t start = 0;
            // Each cell's text ends at its tab, the last at the line end (or
            // the pool's own terminator): terminated in place.
            auto store = [&](size_t stop) {
                *cell = SCRIPT_VALUE();
                if (stop > start)
                {
                    cell->nKind = SCRIPT_TEXT;
                    cell->pszText = line + start;
                }
                ++cell;
                line[stop] = '\0';
                start = stop + 1;
            };
            ForEachTab(line, end - pos, store);
            store(end - pos);
        }
        m_Rows.emplace_back(cell > first ? first : nullptr, static_cast<int>(cell - first));
        pos = next;
    }

    for (size_t r = 0; r < rowCount; ++r)
    {
        SCRIPT_VALUE& row = m_RowCells[r];
        row = SCRIPT_VALUE();
        row.nKind = SCRIPT_TABLE;
        row.pTable = &m_Rows[r];
    }
    m_pFile = std::make_unique<CCellTable>(m_RowCells.data(), static_cast<int>(rowCount));
    return true;
}
