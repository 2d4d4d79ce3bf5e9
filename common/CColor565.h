// A 16-bit RGB565 colour: red in bits 15-11, green 10-5, blue 4-0.
#pragma once

#include <cstdint>

class CColor565
{
  public:
    CColor565() = default;
    CColor565(int r, int g, int b);
    void SetRGB24(unsigned rgb); // from 0x00RRGGBB
    unsigned ToRGB() const;      // to 0x00RRGGBB
    uint16_t GetValue() const { return m_wColor; }

    uint16_t m_wColor = 0;
};
