/*
 * Keeps a colour and a 64-bit mask of column blocks for each row, and uses them to skip writes.
 * Reset picks the block width that gives every mask its meaning, so a bitmap of another size needs
 * a new Reset. Mark only sets bits; Fill writes pixels and clears bits again. Drawing done without
 * Mark would survive a later Fill of the row's colour.
 */
#include "outside/Pictrel/CRowTracker.h"
#include "platform/include/PixelFill.h"

#include <algorithm>
#include <cstddef>

namespace {
const int kMaxBlocks = 64;

// Bits [first, last) of a block mask.
uint64_t Bits(int first, int last)
{
    if (first >= last)
        return 0;
    // Shifting a 64-bit value by 64 is undefined, so a range ending at the last bit takes the full
    // mask.
    const uint64_t upTo = last >= kMaxBlocks ? ~0ull : (1ull << last) - 1;
    return upTo & ~((1ull << first) - 1);
}
} // namespace

void CRowTracker::Reset(int width, int height, uint16_t colour, bool known)
{
    m_nWidth = width;
    m_nShift = 4;
    // Blocks double in width until a row fits one mask: 1024 columns give 64 blocks of 16, 1025
    // give 33 of 32.
    while (((width + (1 << m_nShift) - 1) >> m_nShift) > kMaxBlocks)
        ++m_nShift;
    m_Colours.assign(static_cast<size_t>(height), colour);
    m_Marked.assign(static_cast<size_t>(height), known ? 0 : Blocks(0, width));
}

uint64_t CRowTracker::Blocks(int left, int right) const
{
    return left < right ? Bits(left >> m_nShift, ((right - 1) >> m_nShift) + 1) : 0;
}

uint64_t CRowTracker::WholeBlocks(int left, int right) const
{
    const int size = 1 << m_nShift;
    // The last block may be narrower than the others: it is whole when the span reaches the row's end.
    const int last = right >= m_nWidth ? (m_nWidth + size - 1) >> m_nShift : right >> m_nShift;
    // The left side rounds up: with 16-column blocks in a wider row, [10, 33) touches blocks 0 to
    // 2 but covers only block 1.
    return Bits((left + size - 1) >> m_nShift, last);
}

void CRowTracker::Mark(int left, int top, int right, int bottom)
{
    const uint64_t blocks = Blocks(left, right);
    if (!blocks)
        return;
    for (int y = std::max(top, 0); y < bottom && y < static_cast<int>(m_Marked.size()); ++y)
        m_Marked[static_cast<size_t>(y)] |= blocks;
}

void CRowTracker::Fill(uint16_t* pixels, int left, int top, int right, int bottom, uint16_t colour)
{
    if (left >= right)
        return;
    const uint64_t reached = Blocks(left, right);
    const uint64_t whole = WholeBlocks(left, right);
    const bool wholeRow = left == 0 && right == m_nWidth;
    const size_t width = static_cast<size_t>(m_nWidth);
    for (int y = std::max(top, 0); y < bottom && y < static_cast<int>(m_Marked.size()); ++y)
    {
        uint16_t* row = pixels + static_cast<size_t>(y) * width;
        uint64_t& marked = m_Marked[static_cast<size_t>(y)];
        if (m_Colours[static_cast<size_t>(y)] != colour)
        {
            FillPixels(row + left, static_cast<size_t>(right - left), colour);
            if (wholeRow)
            {
                m_Colours[static_cast<size_t>(y)] = colour;
                marked = 0;
            }
            else
                marked |= reached;
            continue;
        }
        // Blocks not marked hold the colour already: only runs of marked ones are written.
        for (uint64_t todo = marked & reached; todo;)
        {
            const int first = __builtin_ctzll(todo);
            // Zero only when all 64 bits are set, where counting trailing zeros would be
            // undefined.
            const uint64_t above = ~(todo >> first);
            const int run = above ? __builtin_ctzll(above) : kMaxBlocks - first;
            const int from = std::max(left, first << m_nShift);
            const int to = std::min(right, (first + run) << m_nShift);
            FillPixels(row + from, static_cast<size_t>(to - from), colour);
            todo &= ~Bits(first, first + run);
        }
        // Partly covered blocks stay marked, since their pixels outside the span may differ.
        marked &= ~whole;
    }
}
