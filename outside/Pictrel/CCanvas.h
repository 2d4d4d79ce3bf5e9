// The canvas library's canvas: draws into the bitmap attached to it, which it
// does not own.
#pragma once

#include "outside/Pictrel/ICanvas.h"

#include <atomic>

class CBitmap;

class CCanvas final : public ICanvas
{
  public:
    CCanvas();
    ~CCanvas();
    CCanvas(const CCanvas&) = delete;
    CCanvas& operator=(const CCanvas&) = delete;

    void DrawBitmap(int x, int y, IBitmap* bitmap) override;
    int GetWidth() override;
    int GetHeight() override;
    void FillRect(const RECT* rect, WORD colour, int mode, int alpha) override;
    WORD* GetBits(int row) override;
    void DrawText(int x, int y, const char* text, WORD colour) override;
    void Release() override;
    void SetBitmap(IBitmap* bitmap) override;
    IBitmap* GetBitmap() override;
    BOOL BlitToDC(HDC dc, int x, int y, int sx, int sy, int width, int height) override;
    void Clear() override;

    // Canvases alive in the library.
    static int LiveCount() { return s_live; }

  private:
    // The attached bitmap when it has pixels, else null.
    CBitmap* Target() const;

    IBitmap* m_pBitmap = nullptr;

    static std::atomic<int> s_live;
};
