/*
 * Checks the 16-bit colour in both directions, widening to 24 bits and packing from channels or a
 * 24-bit value, against fixed tables.
 */
#include "common/CColor565.h"

#include <gtest/gtest.h>

namespace {
TEST(Color565, WideningRepeatsEachChannelsLowestBits)
{
    struct Case
    {
        uint16_t packed;
        // In 0xFE85 blue is 5, binary 00101. Shifted up by 3 it is 40, and its low bits 101 fill
        // the gap: 45, or 0x2D. Repeating the high bits would give 0x29.
        unsigned rgb;
    } cases[] = {
        {0x0000, 0x000000}, {0xFFFF, 0xFFFFFF}, {0xF800, 0xFF0000}, {0x07E0, 0x00FF00},
        {0x001F, 0x0000FF}, {0x8410, 0x808080}, {0x7BEF, 0x7F7F7F}, {0xFE85, 0xFFD02D},
    };
    for (const Case& c : cases)
    {
        CColor565 colour;
        colour.m_wColor = c.packed;
        EXPECT_EQ(colour.ToRGB(), c.rgb) << std::hex << c.packed;
    }
}

TEST(Color565, PackingFromChannelsAndFrom24Bits)
{
    EXPECT_EQ(CColor565(255, 210, 44).GetValue(), 0xFE85);
    EXPECT_EQ(CColor565(255, 255, 255).GetValue(), 0xFFFF);
    EXPECT_EQ(CColor565(0, 0, 0).GetValue(), 0x0000);
    EXPECT_EQ(CColor565(7, 3, 7).GetValue(), 0x0000);   // below one step of each channel
    EXPECT_EQ(CColor565(511, 0, 0).GetValue(), 0xF800); // each field masked to its width

    struct Case
    {
        unsigned rgb;
        // 0xFFD02D and 0xFFD22C differ only in bits that packing drops, so both give 0xFE85. The
        // top byte of 0xFF000000 is ignored.
        uint16_t packed;
    } cases[] = {{0xFFD02D, 0xFE85}, {0xFFD22C, 0xFE85}, {0xFFFFFF, 0xFFFF},  {0xFF0000, 0xF800},
                 {0x00FF00, 0x07E0}, {0x0000FF, 0x001F}, {0xFF000000, 0x0000}};
    for (const Case& c : cases)
    {
        CColor565 colour;
        colour.SetRGB24(c.rgb);
        EXPECT_EQ(colour.GetValue(), c.packed) << std::hex << c.rgb;
    }
}
} // namespace
