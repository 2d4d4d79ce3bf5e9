// Which pixels of a bitmap still hold what the last fill of their row left:
// each row has a colour and at most 64 blocks of columns, and a block not
// marked holds that colour in every pixel. A fill or clear then writes only
// the marked blocks where the row already has its colour, so a frame that
// clears or fills what it cleared or filled before touches only what was
// drawn over it since.
#pragma once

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

  private:
    uint64_t Blocks(int left, int right) const;      // blocks any pixel of [left, right) is in
    uint64_t WholeBlocks(int left, int right) const; // blocks all of whose pixels are in it

    int m_nWidth = 0;
    int m_nShift = 4; // a block is 1 << m_nShift columns
    std::vector<uint16_t> m_Colours;
    std::vector<uint64_t> m_Marked;
};
