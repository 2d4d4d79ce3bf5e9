// Which pixels of a bitmap still hold what the last fill of their row left:
// each row has a colour and at most 64 blocks of columns, and a block not
// marked holds that colour in every pixel. A fill or clear then writes only
// the marked blocks where the row already has its colour, so a frame that
// clears or fills what it cleared or filled before touches only what was
// drawn over it since.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class CRowTracker
{
  public:
    // Every row of the colour (clean), or every pixel unknown (marked).
    void Reset(int width, int height, uint16_t colour, bool known);
    // The pixels of the rectangle may change by other means than Fill.
    // Sides are clipped to the bitmap already; an empty one marks nothing.
    void Mark(int left, int top, int right, int bottom);
    // Writes colour to every pixel of the clipped rectangle of pixels (rows of
    // width pixels) that may not hold it yet.
    void Fill(uint16_t* pixels, int left, int top, int right, int bottom, uint16_t colour);

    // Cuts the clipped rectangle into runs of rows with one colour and the same
    // marks, and each run into spans of columns: solid ones, of at least
    // minWidth unmarked columns, and the columns between them; each grows
    // down over the runs that follow while those give it again. Calls
    // span(left, top, right, bottom, solid, colour) once for each span; they
    // cover the rectangle and none overlaps another.
    template <typename Span>
    void Cut(int left, int top, int right, int bottom, int minWidth, Span span) const;

  private:
    static const int kMaxSpans =
        65; // spans of a row: solid ones, and a copied one before each and at the end
    uint64_t Blocks(int left, int right) const;      // blocks any pixel of [left, right) is in
    uint64_t WholeBlocks(int left, int right) const; // blocks all of whose pixels are in it

    int m_nWidth = 0;
    int m_nShift = 4; // a block is 1 << m_nShift columns
    std::vector<uint16_t> m_Colours;
    std::vector<uint64_t> m_Marked;
};

template <typename Span>
void CRowTracker::Cut(int left, int top, int right, int bottom, int minWidth, Span span) const
{
    if (left >= right)
        return;
    // The spans of the last run, left to right: one that the next run gives
    // again over the same columns, solid in the same colour or copied, grows
    // into it, so that rows marked alike in other ways go as one span.
    struct Given
    {
        int left, top, right, bottom;
        bool solid;
        uint16_t colour;
    };
    Given last[kMaxSpans], next[kMaxSpans];
    int lastCount = 0;
    auto flush = [&](const Given* spans, int count, const bool* grown) {
        for (int i = 0; i < count; ++i)
            if (!grown || !grown[i])
                span(spans[i].left, spans[i].top, spans[i].right, spans[i].bottom, spans[i].solid,
                     spans[i].colour);
    };
    const uint64_t reached = Blocks(left, right);
    for (int y = top; y < bottom;)
    {
        const uint64_t marked = m_Marked[static_cast<size_t>(y)] & reached;
        const uint16_t colour = m_Colours[static_cast<size_t>(y)];
        int end = y + 1;
        // A row marked everywhere has no colour that matters.
        while (end < bottom && (m_Marked[static_cast<size_t>(end)] & reached) == marked &&
               (marked == reached || m_Colours[static_cast<size_t>(end)] == colour))
            ++end;
        int nextCount = 0, matched = 0;
        bool grown[kMaxSpans] = {};
        auto give = [&](int from, int to, bool solid) {
            Given g = {from, y, to, end, solid, solid ? colour : uint16_t{0}};
            while (matched < lastCount && last[matched].left < from)
                ++matched;
            if (matched < lastCount)
            {
                const Given& prior = last[matched];
                if (prior.left == from && prior.right == to && prior.bottom == y && prior.solid == solid &&
                    prior.colour == g.colour)
                {
                    g.top = prior.top;
                    grown[matched] = true;
                }
            }
            next[nextCount++] = g;
        };
        int from = left; // where the columns not yet given begin
        for (uint64_t clean = ~marked & reached; clean;)
        {
            const int first = __builtin_ctzll(clean);
            const uint64_t above = ~(clean >> first);
            const int run = above ? __builtin_ctzll(above) : 64 - first;
            const int solidLeft = first << m_nShift > left ? first << m_nShift : left;
            const int solidRight = (first + run) << m_nShift < right ? (first + run) << m_nShift : right;
            if (solidRight - solidLeft >= minWidth || (solidLeft == left && solidRight == right))
            {
                if (from < solidLeft)
                    give(from, solidLeft, false);
                give(solidLeft, solidRight, true);
                from = solidRight;
            }
            clean = first + run >= 64 ? 0 : clean & (~0ull << (first + run));
        }
        if (from < right)
            give(from, right, false);
        flush(last, lastCount, grown);
        std::copy(next, next + nextCount, last);
        lastCount = nextCount;
        y = end;
    }
    flush(last, lastCount, nullptr);
}
