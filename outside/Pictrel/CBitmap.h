// The canvas library's bitmap: width, height and RGB565 pixels, row by row.
#pragma once

#include "outside/Pictrel/CRowTracker.h"
#include "outside/Pictrel/IBitmap.h"

#include <atomic>
#include <cstdint>
#include <vector>

class CBitmap final : public IBitmap
{
  public:
    CBitmap();
    ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    BOOL Create(int width, int height) override;
    void DrawText(ITTFont* font, int x, int y, const char* text, WORD colour, int flags) override;
    int GetWidth() override { return m_nWidth; }
    int GetHeight() override { return m_nHeight; }
    void CopyRect(int x, int y, int width, int height, IBitmap* source, int sx, int sy, int flags) override;
    void Draw(ICanvas* canvas, int x, int y) override;
    BOOL LoadFromMemory(const void* data, DWORD length) override;
    void Release() override;

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    bool HasPixels() const { return !m_pixels.empty(); }
    const uint16_t* Pixels() const { return m_pixels.data(); }
    // The pixels, for writing those of the clipped rectangle by other means than Fill.
    uint16_t* PixelsToWrite(int left, int top, int right, int bottom);
    // Every pixel of the clipped rectangle to the colour.
    void Fill(int left, int top, int right, int bottom, uint16_t colour);
    // What is known of the pixels: which of them hold their row's fill colour.
    const CRowTracker& Tracker() const { return m_Tracker; }

    // Bitmaps alive in the library.
    static int LiveCount() { return s_live; }

  private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<uint16_t> m_pixels;
    CRowTracker m_Tracker;

    static std::atomic<int> s_live;
};
