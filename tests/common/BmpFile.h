// A 24-bit bitmap file, rows bottom-up as such files keep them, for the
// suites that hand the program a picture of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace test {
// pixel gives 0xRRGGBB.
inline std::string BmpBytes(int width, int height, const std::function<uint32_t(int, int)>& pixel)
{
    const int stride = (width * 3 + 3) / 4 * 4;
    std::string bytes(54, '\0');
    auto put = [&bytes](size_t at, uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            bytes[at + i] = static_cast<char>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, 54 + stride * height, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, width, 4);
    put(22, height, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = height - 1; y >= 0; --y)
    {
        std::string row;
        for (int x = 0; x < width; ++x)
        {
            uint32_t rgb = pixel(x, y);
            row += static_cast<char>(rgb);
            row += static_cast<char>(rgb >> 8);
            row += static_cast<char>(rgb >> 16);
        }
        row.resize(stride, '\0');
        bytes += row;
    }
    return bytes;
}

} // namespace test
