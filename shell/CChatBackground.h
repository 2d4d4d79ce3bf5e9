// The chat window's background: the canvas cleared to black with the chat
// picture drawn on it. Composed once and kept as pixels; composed again only
// when the picture (a new one, or one that appeared) or the canvas's size
// changes.
#pragma once

#include <cstdint>
#include <vector>

struct ICanvas;
struct IBitmap;

class CChatBackground
{
  public:
    // The canvas's pixels become the background of the picture (none: black).
    void DrawOn(ICanvas* canvas, IBitmap* picture);
    // The next DrawOn composes again.
    void Forget() { m_bKept = false; }

  private:
    bool m_bKept = false;
    IBitmap* m_pPicture = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<uint16_t> m_Pixels;
};
