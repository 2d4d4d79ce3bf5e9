#include "outside/Novaleaf/CCseTable.h"
#include "outside/Novaleaf/GbkText.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
const size_t kNoByte = static_cast<size_t>(-1);

// Where [text, text + size) holds tabs and where line ends, one bit a byte
// (size at most 64; no byte past it read). The tabs and line ends are made
// zero bytes on the way: each ends a cell's text, terminated in place.
[[gnu::always_inline]] inline void CutGroup(char* text, size_t size, uint64_t& tabs, uint64_t& ends)
{
    tabs = 0;
    ends = 0;
#if defined(__SSE2__)
    if (size == 64)
    {
        const __m128i tab = _mm_set1_epi8('\t');
        const __m128i newline = _mm_set1_epi8('\n');
        for (int k = 0; k < 4; ++k)
        {
            __m128i* at = reinterpret_cast<__m128i*>(text + 16 * k);
            __m128i block = _mm_loadu_si128(at);
            __m128i isTab = _mm_cmpeq_epi8(block, tab);
            __m128i isEnd = _mm_cmpeq_epi8(block, newline);
            tabs |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(isTab))) << (16 * k);
            ends |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(isEnd))) << (16 * k);
            _mm_storeu_si128(at, _mm_andnot_si128(_mm_or_si128(isTab, isEnd), block));
        }
        return;
    }
#endif
    for (size_t i = 0; i < size; ++i)
    {
        tabs |= static_cast<uint64_t>(text[i] == '\t') << i;
        ends |= static_cast<uint64_t>(text[i] == '\n') << i;
        if (text[i] == '\t' || text[i] == '\n')
            text[i] = '\0';
    }
}

// Above this size a file's cells outgrow the cache long before the sink reads
// them: they are written past it.
const size_t kStreamFileBytes = 4 * 1024 * 1024;

// A text cell of [text, text + size), a none cell when it is empty.
template <bool Stream> inline void StoreCell(SCRIPT_VALUE* cell, const char* text, size_t size)
{
#if defined(__SSE2__)
    if (Stream)
    {
        __m128i value = size ? _mm_unpacklo_epi64(_mm_cvtsi32_si128(SCRIPT_TEXT),
                                                  _mm_cvtsi64_si128(reinterpret_cast<long long>(text)))
                             : _mm_setzero_si128();
        _mm_stream_si128(reinterpret_cast<__m128i*>(cell), value);
        return;
    }
#endif
    SCRIPT_VALUE value = SCRIPT_VALUE();
    value.nKind = size ? SCRIPT_TEXT : SCRIPT_NONE;
    value.pszText = size ? text : nullptr;
    *cell = value;
}
} // namespace

void CCseTable::FreeCells::operator()(SCRIPT_VALUE* cells) const
{
    free(cells);
}

std::vector<char>& CCseTable::Begin()
{
    m_pFile.reset();
    m_Rows.clear();
    m_RowCells.clear();
    m_Spans.clear();
    m_nParsed = m_nScanned = m_nCellCount = 0;
    m_Error.clear();
    return m_Pool;
}

void CCseTable::Take(size_t read)
{
    if (!m_Error.empty() || read <= m_nScanned)
        return;
    const char* text = m_Pool.data();
    const void* last = memrchr(text + m_nScanned, '\n', read - m_nScanned);
    m_nScanned = read; // the line after the last line end goes on in the next block
    if (!last)
        return;
    size_t to = static_cast<size_t>(static_cast<const char*>(last) - text) + 1;
    if (TakeLines(m_nParsed, to))
        m_nParsed = to;
}

bool CCseTable::End(std::string& error)
{
    const size_t size = m_Pool.size() - 1; // without the pool's own terminator
    Take(size);
    // Text after the last line end makes a row; the end itself does not.
    if (m_Error.empty() && m_nParsed < size)
        TakeLines(m_nParsed, size);
    if (!m_Error.empty())
    {
        error = m_Error;
        return false;
    }
    // The storage moves no more: the rows can point into it. Reserved first,
    // the rows do not move either while the file's cells point at them.
    m_Rows.reserve(m_Spans.size());
    m_RowCells.reserve(m_Spans.size());
    for (const Span& span : m_Spans)
    {
        m_Rows.emplace_back(span.count ? m_pCells.get() + span.first : nullptr, static_cast<int>(span.count));
        SCRIPT_VALUE row = SCRIPT_VALUE();
        row.nKind = SCRIPT_TABLE;
        row.pTable = &m_Rows.back();
        m_RowCells.push_back(row);
    }
    m_pFile = std::make_unique<CCellTable>(m_RowCells.data(), static_cast<int>(m_RowCells.size()));
    return true;
}

bool CCseTable::CheckLine(size_t line, size_t end, size_t bad)
{
    const size_t number = m_Spans.size() + 1;
    if (end - line > MAX_LINE_BYTES)
    {
        m_Error =
            "line " + std::to_string(number) + " is longer than " + std::to_string(MAX_LINE_BYTES) + " bytes";
        return false;
    }
    if (bad < end)
    {
        m_Error = "line " + std::to_string(number) + " holds bytes that are not GBK (at byte " +
                  std::to_string(bad - line + 1) + ")";
        return false;
    }
    return true;
}

bool CCseTable::TakeLines(size_t from, size_t to)
{
    // Neither a tab nor a line end belongs to a GBK character, so the lines
    // are checked at once: the first bad byte is the first line's that has one.
    size_t bad = kNoByte;
    size_t checked = FindNonGbk(m_Pool.data() + from, to - from);
    if (checked != to - from)
        bad = from + checked;
    // Each line has at most one cell more than bytes.
    if (m_nCellCapacity - m_nCellCount < to - from + 1)
        GrowCells(m_nCellCount + to - from + 1);
    if (m_Pool.size() > kStreamFileBytes)
    {
        bool taken = CutLines<true>(from, to, bad);
#if defined(__SSE2__)
        _mm_sfence();
#endif
        return taken;
    }
    return CutLines<false>(from, to, bad);
}

template <bool Stream> bool CCseTable::CutLines(size_t from, size_t to, size_t bad)
{
    char* text = m_Pool.data();
    SCRIPT_VALUE* const first = m_pCells.get();
    SCRIPT_VALUE* cell = first + m_nCellCount;
    SCRIPT_VALUE* lineFirst = cell;
    size_t line = from;  // where the line begins
    size_t start = from; // where the cell begins
    // Ends the line at end, where its line end is or the file ends: its last
    // cell, its row. The cell after, null when the line fails. Takes all by
    // value: the loop's state stays in registers.
    auto endLine = [this, text, bad, first](size_t begin, size_t cellBegin, size_t end, SCRIPT_VALUE* out,
                                            SCRIPT_VALUE* rowFirst) -> SCRIPT_VALUE* {
        if (end > begin && text[end - 1] == '\r')
            --end;
        if (!CheckLine(begin, end, bad))
            return nullptr;
        if (end > begin) // a blank line is a row without cells
        {
            StoreCell<Stream>(out++, text + cellBegin, end - cellBegin);
            text[end] = '\0';
        }
        m_Spans.push_back(Span{static_cast<size_t>(rowFirst - first), static_cast<size_t>(out - rowFirst)});
        return out;
    };
    for (size_t group = from; group < to; group += 64)
    {
        uint64_t tabs = 0, ends = 0;
        CutGroup(text + group, std::min<size_t>(64, to - group), tabs, ends);
        for (;;)
        {
            // The tabs before the next line end, then that line end.
            uint64_t next = ends & (0 - ends);
            for (uint64_t before = tabs & (next - 1); before; before &= before - 1)
            {
                size_t at = group + static_cast<size_t>(__builtin_ctzll(before));
                StoreCell<Stream>(cell++, text + start, at - start);
                start = at + 1;
            }
            if (!next)
                break;
            tabs &= ~(next - 1);
            ends &= ends - 1;
            size_t at = group + static_cast<size_t>(__builtin_ctzll(next));
            cell = endLine(line, start, at, cell, lineFirst);
            if (!cell)
                return false;
            lineFirst = cell;
            line = start = at + 1;
        }
    }
    if (line < to) // the file's last line, without a line end
    {
        cell = endLine(line, start, to, cell, lineFirst);
        if (!cell)
            return false;
    }
    m_nCellCount = static_cast<size_t>(cell - first);
    return true;
}

void CCseTable::GrowCells(size_t needed)
{
    // Every cell is written before it is read: storage that is never zeroed.
    // Whole lines of the cache: the size must be a multiple of the alignment.
    size_t capacity = (std::max({needed, m_nCellCapacity * 2, size_t(4096)}) + 3) & ~size_t(3);
    SCRIPT_VALUE* cells = static_cast<SCRIPT_VALUE*>(aligned_alloc(64, capacity * sizeof(SCRIPT_VALUE)));
    if (!cells)
        throw std::bad_alloc();
    if (m_nCellCount)
        memcpy(cells, m_pCells.get(), m_nCellCount * sizeof(SCRIPT_VALUE));
    m_pCells.reset(cells);
    m_nCellCapacity = capacity;
}
