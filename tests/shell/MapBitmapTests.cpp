// The whole-file reader and the bitmap loader, on real files: BMP files of
// 16 and 24 bits become RGB565 bitmaps; a short or foreign file gives none.
#include "outside/Pictrel/IBitmap.h"
#include "outside/Pictrel/ICanvas.h"
#include "tests/shell/MapTestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
void Put16(std::string& out, uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A BMP file: rows top row first, a pixel a value (0xRRGGBB for 24 bits,
// the 16-bit word for 16 bits); a negative height stores the rows top-down.
struct Bmp
{
    int width;
    int height;
    int bits;
    uint32_t compression;
    std::vector<uint32_t> masks;
    // Encode takes the rows as they are and does not compare them with width or height, which lets
    // the bad files carry headers that contradict their pixels.
    std::vector<std::vector<uint32_t>> rows;
    int pixelsAt = -1; // the offset of the pixels, -1: right after the header
};

std::string Encode(const Bmp& b)
{
    std::string pixels;
    // Rows are padded to a multiple of four bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 =
    // 12, so 9 pixel bytes are followed by 3 zeros.
    size_t stride = (static_cast<size_t>(b.width) * b.bits + 31) / 32 * 4;
    std::vector<std::vector<uint32_t>> rows = b.rows;
    if (b.height > 0)
        std::reverse(rows.begin(), rows.end());
    for (const auto& row : rows)
    {
        std::string line;
        for (uint32_t v : row)
        {
            if (b.bits == 24)
            {
                line += static_cast<char>(v & 0xFF);
                line += static_cast<char>((v >> 8) & 0xFF);
                line += static_cast<char>((v >> 16) & 0xFF);
            }
            else
                Put16(line, v);
        }
        // The max keeps a line whole when the header claims less than it holds: with width 0 the
        // stride is 0, yet the 9 bytes stay. In the other direction, a width of 20000 pads each
        // row to 60000 bytes, so that file is not simply too short for its header.
        line.resize(std::max(stride, line.size()), '\0');
        pixels += line;
    }
    // 54 is the 14-byte file header plus the 40-byte info header; three masks move the pixels to
    // 66. Setting pixelsAt changes the numbers stored in the header, not the place where the
    // pixels are appended.
    uint32_t offset =
        b.pixelsAt >= 0 ? static_cast<uint32_t>(b.pixelsAt) : static_cast<uint32_t>(54 + 4 * b.masks.size());
    std::string file = "BM";
    Put32(file, static_cast<uint32_t>(offset + pixels.size()));
    Put32(file, 0);
    Put32(file, offset);
    Put32(file, 40);
    Put32(file, static_cast<uint32_t>(b.width));
    Put32(file, static_cast<uint32_t>(b.height));
    Put16(file, 1);
    Put16(file, static_cast<uint32_t>(b.bits));
    Put32(file, b.compression);
    Put32(file, static_cast<uint32_t>(pixels.size()));
    Put32(file, 2835);
    Put32(file, 2835);
    Put32(file, 0);
    Put32(file, 0);
    for (uint32_t mask : b.masks)
        Put32(file, mask);
    return file + pixels;
}

const std::vector<uint32_t> k565 = {0xF800, 0x07E0, 0x001F};
const std::vector<uint32_t> k555 = {0x7C00, 0x03E0, 0x001F};

// Has to stay above the tables that use it: globals of one source file are initialised from top to
// bottom, and Encode reads this one while kGood is being built.
const Bmp kTrueColour = {3, 2, 24, 0, {}, {{0xFF0000, 0x00FF00, 0x0000FF}, {0xFFFFFF, 0x000000, 0x808080}}};

class MapFileReading : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        g_Trace.Attach(&m_trace);
        PlatformClearJournals();
    }
    // Runs before the fixture's members are destroyed, so g_Trace is released while m_trace, the
    // object it was attached to, still exists.
    void TearDown() override { g_Trace.Release(); }

    // The loaded bitmap's pixels, top row first, as a window shows them.
    std::vector<std::vector<uint16_t>> Pixels(IBitmap* bitmap, int width, int height)
    {
        // Draws the bitmap through a canvas into a real window and reads the window back. The
        // caller still has to release the bitmap afterwards.
        ICanvas* canvas = nullptr;
        EXPECT_TRUE(g.m_CanvasHelper.CreateICanvas(&canvas, nullptr));
        HWND window = CreateMainWindow800(GetModuleHandleA(nullptr));
        canvas->SetBitmap(bitmap);
        HDC dc = GetDC(window);
        canvas->BlitToDC(dc, 0, 0, 0, 0, width, height);
        ReleaseDC(window, dc);
        PlatformWindowPixels shown = PlatformReadWindowPixels(window);
        std::vector<std::vector<uint16_t>> rows;
        // Rows are cut out of the window's lines, so the step from one to the next is shown.width
        // and not width. If nothing was read the loop does not run, and the empty result fails the
        // caller's comparison.
        for (int y = 0; y < height && shown.width > 0; ++y)
            rows.emplace_back(shown.pixels.begin() + y * shown.width,
                              shown.pixels.begin() + y * shown.width + width);
        DestroyWindow(window);
        canvas->Release();
        return rows;
    }

    test::TempFolder m_folder;
    map::RecordingTrace m_trace;
};

TEST_F(MapFileReading, WholeFilesComeBackWithTheirLength)
{
    struct Case
    {
        const char* name;
        const char* content; // null: no file
        size_t length;
    } cases[] = {{"Bytes", "a\0b\xFF", 4}, {"Empty", "", 0}};
    for (const Case& c : cases)
    {
        test::WriteFile(m_folder / c.name, std::string(c.content, c.length));
        size_t length = 99;
        // Joined with a backslash although the file was written through the folder's / operator,
        // so the reader must accept this form of path too. The buffer belongs to the caller, who
        // frees it with delete[].
        char* data = CMapHolder::ReadWholeFile((m_folder.Path() + "\\" + c.name).c_str(), &length);
        ASSERT_NE(data, nullptr) << c.name; // an empty file gives a buffer of size 0
        EXPECT_EQ(length, c.length) << c.name;
        EXPECT_EQ(std::string(data, length), std::string(c.content, c.length)) << c.name;
        delete[] data;
    }
    EXPECT_TRUE(m_trace.lines.empty());
}

TEST_F(MapFileReading, WhatCannotBeReadIsTracedAndGivesNoBuffer)
{
    // A FIFO in a data file's place (flags.bmp) must not block the reader.
    ASSERT_EQ(mkfifo((m_folder / "fifo.bmp").c_str(), 0600), 0);
    alarm(60); // a hang fails the run instead of stopping it
    // A missing file, a directory and a FIFO have to end alike: null, length 0 and exactly one
    // trace line, hence the clearing before each.
    for (std::string path : {m_folder / "Missing.bin", m_folder.Path(), m_folder / "fifo.bmp"})
    {
        m_trace.lines.clear();
        size_t length = 99;
        EXPECT_EQ(CMapHolder::ReadWholeFile(path.c_str(), &length), nullptr) << path;
        EXPECT_EQ(length, 0u);
        EXPECT_EQ(m_trace.lines,
                  (std::vector<map::TraceLine>{
                      {"Error : CGlobal::OnEvent() : can not open file : " + path, 0xFF0000}}));
    }
    // Cancels the timer, which would otherwise end the process during a later test.
    alarm(0);
}

struct GoodBmp
{
    const char* name;
    Bmp bmp;
    std::vector<std::vector<uint16_t>> expected;
};

void PrintTo(const GoodBmp& c, std::ostream* os)
{
    *os << c.name;
}

// True colour loses its low bits: 0x808080 becomes 16, 32, 16, which is 0x8410. From 555, green
// grows to six bits by repeating its top bit at the bottom: 0x4210 has green 16, which becomes 33,
// hence 0x8430. Pixels whose fields are already 565 pass unchanged, as 0x1234 shows.
const GoodBmp kGoodBmps[] = {
    {"TrueColourBottomUp", kTrueColour, {{0xF800, 0x07E0, 0x001F}, {0xFFFF, 0x0000, 0x8410}}},
    {"TrueColourTopDown", {1, -2, 24, 0, {}, {{0xFF0000}, {0x0000FF}}}, {{0xF800}, {0x001F}}},
    {"HighColour555",
     {3, 2, 16, 0, {}, {{0x7C00, 0x03E0, 0x001F}, {0x7FFF, 0x0000, 0x4210}}},
     {{0xF800, 0x07E0, 0x001F}, {0xFFFF, 0x0000, 0x8430}}},
    {"HighColour565ByFields",
     {2, 2, 16, 3, k565, {{0xF800, 0x07E0}, {0x001F, 0x1234}}},
     {{0xF800, 0x07E0}, {0x001F, 0x1234}}},
    {"HighColour555ByFields", {1, 1, 16, 3, k555, {{0x7C00}}}, {{0xF800}}},
};

class GoodBitmapFile : public MapFileReading, public ::testing::WithParamInterface<GoodBmp>
{
};

TEST_P(GoodBitmapFile, LoadsAsRgb565)
{
    const GoodBmp& c = GetParam();
    test::WriteFile(m_folder / "picture.bmp", Encode(c.bmp));
    IBitmap* bitmap = CMapHolder::LoadBitmapFile((m_folder / "picture.bmp").c_str());
    ASSERT_NE(bitmap, nullptr);
    // Taken from the expected pixels, so the top-down file stored with height -2 must still report
    // 2.
    int width = static_cast<int>(c.expected[0].size());
    int height = static_cast<int>(c.expected.size());
    EXPECT_EQ(bitmap->GetWidth(), width);
    EXPECT_EQ(bitmap->GetHeight(), height);
    EXPECT_EQ(Pixels(bitmap, width, height), c.expected);
    bitmap->Release();
}

INSTANTIATE_TEST_SUITE_P(EachKind, GoodBitmapFile, ::testing::ValuesIn(kGoodBmps),
                         [](const ::testing::TestParamInfo<GoodBmp>& info) { return info.param.name; });

struct BadBmp
{
    const char* name;
    std::string bytes;
};

void PrintTo(const BadBmp& c, std::ostream* os)
{
    *os << c.name;
}

Bmp With(Bmp b, int width, int bits, uint32_t compression, std::vector<uint32_t> masks = {})
{
    b.width = width;
    b.bits = bits;
    b.compression = compression;
    b.masks = std::move(masks);
    return b;
}

Bmp PixelsAt(Bmp b, int offset)
{
    b.pixelsAt = offset;
    return b;
}

// This picture has 78 bytes. Truncated loses only the last one, which is row padding, and must be
// refused even so. NotABmp has 106 bytes, so a lack of header bytes cannot be the reason for its
// refusal. FieldsMissing announces masks through compression 3 but ends at byte 54, where they
// would begin.
const std::string kGood = Encode(kTrueColour);
const BadBmp kBadBmps[] = {
    {"Empty", ""},
    {"Truncated", kGood.substr(0, kGood.size() - 1)},
    {"HeaderOnly", kGood.substr(0, 54)},
    {"ShortHeader", kGood.substr(0, 20)},
    {"NotABmp", "GIF89a" + std::string(100, '\0')},
    {"EightBit", Encode(With(kTrueColour, 3, 8, 0))},
    {"ThirtyTwoBit", Encode(With(kTrueColour, 3, 32, 0))},
    {"RunLength", Encode(With(kTrueColour, 3, 24, 1))},
    {"OtherFields", Encode(With(kTrueColour, 3, 16, 3, {0xF00, 0xF0, 0xF}))},
    {"FieldsMissing", Encode(With(kTrueColour, 3, 16, 3)).substr(0, 54)},
    {"NoWidth", Encode(With(kTrueColour, 0, 24, 0))},
    {"TooWide", Encode(With(kTrueColour, 20000, 24, 0))},
    {"PixelsInsideTheHeader", Encode(PixelsAt(kTrueColour, 10))},
    {"PixelsPastTheEnd", Encode(PixelsAt(kTrueColour, 1000000))},
};

class BadBitmapFile : public MapFileReading, public ::testing::WithParamInterface<BadBmp>
{
};

TEST_P(BadBitmapFile, GivesNoBitmapAndReleasesTheOneMade)
{
    const BadBmp& c = GetParam();
    test::WriteFile(m_folder / "picture.bmp", c.bytes);
    EXPECT_EQ(CMapHolder::LoadBitmapFile((m_folder / "picture.bmp").c_str()), nullptr);
    // The test gets no pointer it could release, so a bitmap made before the fault was noticed has
    // to be released by the loader itself. The count must be zero, not merely unchanged.
    EXPECT_EQ(map::LiveObjects("Pictrel.dll", "PictrelLiveObjects"), 0);
    EXPECT_TRUE(m_trace.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(EachFault, BadBitmapFile, ::testing::ValuesIn(kBadBmps),
                         [](const ::testing::TestParamInfo<BadBmp>& info) { return info.param.name; });

TEST_F(MapFileReading, AMissingBitmapFileIsTracedAndGivesNoBitmap)
{
    std::string path = m_folder / "none.bmp";
    EXPECT_EQ(CMapHolder::LoadBitmapFile(path.c_str()), nullptr);
    // The same words ReadWholeFile traces for a missing file, and they must appear only once: the
    // loader adds no line of its own.
    EXPECT_EQ(m_trace.lines, (std::vector<map::TraceLine>{
                                 {"Error : CGlobal::OnEvent() : can not open file : " + path, 0xFF0000}}));
    EXPECT_EQ(map::LiveObjects("Pictrel.dll", "PictrelLiveObjects"), 0);
}

TEST_F(MapFileReading, TheSampleFlagsPictureLoads)
{
    IBitmap* bitmap = CMapHolder::LoadBitmapFile((test::SourceDir() + "/sample/Data/res/flags.bmp").c_str());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetWidth(), 48);
    EXPECT_EQ(bitmap->GetHeight(), 16);
    std::vector<std::vector<uint16_t>> rows = Pixels(bitmap, 48, 16);
    // Must stop the test on failure, since Pixels returns no rows when the window could not be
    // read and the checks below index into them as row, then column.
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_NE(rows[0][2], 0);  // a flag's pole
    EXPECT_NE(rows[5][5], 0);  // the first flag's cloth
    EXPECT_EQ(rows[15][0], 0); // the background
    bitmap->Release();
}
} // namespace
