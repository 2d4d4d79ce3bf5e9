// The pictures of the cursor and the chat window: read by the window
// system's image loader into bitmaps of the canvas library, and the
// window system's pointer made from the hand.
#include "tests/shell/ChatTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

namespace {
using chat::PixelAt;
using chat::Rgb565;

// Full red and full blue as 16-bit 5-6-5 pixels: red fills the top five bits, blue the lowest
// five. Canvas pixels are compared with these values exactly.
const uint16_t kRed = 0xF800, kBlue = 0x001F;

// A TGA of 24 or 32 bits with its rows in either order: the top row red, the others blue.
std::string Tga(int bits, bool topDown, int width = 3, int height = 2)
{
    // The header starts as 18 zero bytes, which leaves the image ID and the colour map empty. Type
    // 2 in byte 2 means uncompressed true colour.
    std::string bytes(18, '\0');
    bytes[2] = 2;
    // Only the low byte of each 16-bit size is filled in, so width and height must stay below 256.
    bytes[12] = static_cast<char>(width);
    bytes[14] = static_cast<char>(height);
    bytes[16] = static_cast<char>(bits);
    // Bit 0x20 says that the top row comes first; the low four bits give the number of alpha bits,
    // 8 for a 32-bit picture.
    bytes[17] = static_cast<char>((topDown ? 0x20 : 0) | (bits == 32 ? 8 : 0));
    for (int row = 0; row < height; ++row)
    {
        // y is the picture's row, row the file's. Bottom-up with height 2, file row 0 is y = 1, so
        // blue is written first and red last.
        const int y = topDown ? row : height - 1 - row;
        for (int x = 0; x < width; ++x)
        {
            // Pixels are stored blue, green, red. The length 3 is needed because the literals hold
            // zero bytes, at which a plain C string would end.
            bytes += y == 0 ? std::string("\x00\x00\xFF", 3) : std::string("\xFF\x00\x00", 3);
            if (bits == 32)
                bytes += '\xFF';
        }
    }
    return bytes;
}

struct ReadCase
{
    const char* name;
    std::string bytes;
    bool loads;
};

std::vector<ReadCase> ReadCases()
{
    // Each refused variant starts from a file that loads and alters only header bytes, so a
    // refusal can come only from the altered field.
    std::string colourMapped = Tga(24, true);
    colourMapped[1] = 1;
    colourMapped[2] = 1;
    std::string runLength = Tga(24, true);
    // Type 10 is run-length coded true colour. The pixel bytes stay as they were; the type alone
    // must be enough for a refusal.
    runLength[2] = 10;
    std::string mirrored = Tga(32, true);
    // Bit 0x10 marks columns stored from right to left. It is added with |= so that the row order
    // and the alpha count are kept.
    mirrored[17] |= 0x10;
    std::string eightBits = Tga(24, true);
    eightBits[16] = 8;
    std::string noWidth = Tga(24, true);
    noWidth[12] = 0;
    // A 3x2 picture of 24 bits has 18 header and 18 pixel bytes, so TgaOneByteShort keeps 35 of 36
    // and lacks only the last byte of the last pixel.
    return {
        {"Tga24BottomUp", Tga(24, false), true},
        {"Tga24TopDown", Tga(24, true), true},
        {"Tga32BottomUp", Tga(32, false), true},
        {"Tga32TopDown", Tga(32, true), true},
        {"Bmp24", chat::BmpBytes(3, 2, [](int, int y) { return y == 0 ? 0xFF0000u : 0x0000FFu; }), true},
        {"TgaOneByteShort", Tga(24, true).substr(0, 18 + 18 - 1), false},
        {"TgaHeaderOnly", Tga(24, true).substr(0, 18), false},
        {"ShorterThanAHeader", std::string("\x00\x00\x02", 3), false},
        {"ColourMapped", colourMapped, false},
        {"RunLengthCoded", runLength, false},
        {"RightToLeft", mirrored, false},
        {"EightBits", eightBits, false},
        {"NoWidth", noWidth, false},
        {"BmpTruncated", chat::BmpBytes(3, 2, [](int, int) { return 0u; }).substr(0, 60), false},
    };
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ImageRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(ImageRead, GivesThePictureTopRowFirstOrNullWithOneDebugLine)
{
    const ReadCase& c = GetParam();
    test::TempFolder root;
    chat::WriteBinary(root / "Data/Pic/Picture.tga", c.bytes);
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        // Emptied first, so that the debug lines counted below come from these two loads alone.
        PlatformClearJournals();
        IBitmap* picture = CImageLoader::GetInstance()->LoadImageA("Data\\Pic\\Picture.tga");
        // Read once: asking again gives the same answer without reading the file again.
        ASSERT_EQ(CImageLoader::GetInstance()->LoadImageA("data\\pic\\picture.TGA"), picture);
        std::vector<std::string> debug = PlatformDebugOutputJournal();
        if (!c.loads)
        {
            ASSERT_FALSE(picture);
            // Two loads were asked for and only one line may appear: the second refusal must come
            // from the remembered answer.
            ASSERT_EQ(debug.size(), 1);
            ASSERT_NE(debug[0].find("Data\\Pic\\Picture.tga"), std::string::npos);
            return;
        }
        ASSERT_TRUE(picture);
        ASSERT_TRUE(debug.empty());
        ASSERT_EQ(picture->GetWidth(), 3);
        ASSERT_EQ(picture->GetHeight(), 2);
        // The green background is neither of the picture's colours, so a pixel that the drawing
        // leaves out fails the checks below.
        ICanvas* canvas = chat::MakeCanvas(3, 2, [](int, int) { return uint16_t(0x07E0); });
        canvas->DrawBitmap(0, 0, picture);
        PlatformWindowPixels pixels = chat::CanvasPixels(canvas);
        for (int x = 0; x < 3; ++x)
        {
            ASSERT_EQ(PixelAt(pixels, x, 0), kRed);
            ASSERT_EQ(PixelAt(pixels, x, 1), kBlue);
        }
    });
    EXPECT_EQ(failed, 0) << "check " << failed << " for " << c.name;
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, ImageRead, ::testing::ValuesIn(ReadCases()),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(ImageLoader, AMissingFileIsLookedForAgainAndGivesNothingToSay)
{
    test::TempFolder root;
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        PlatformClearJournals();
        ASSERT_FALSE(CImageLoader::GetInstance()->LoadImageA("Data\\Pic\\Later.tga"));
        ASSERT_TRUE(PlatformDebugOutputJournal().empty());
        // Writing the file also makes Data below the root, which changes the root folder; the
        // earlier miss must not outlive that.
        chat::WriteBinary(root / "Data/Pic/Later.tga", Tga(24, true));
        IBitmap* picture = CImageLoader::GetInstance()->LoadImageA("Data\\Pic\\Later.tga");
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->GetWidth(), 3);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

// Sets a folder's change time.
void ChangedAt(const std::string& folder, time_t when)
{
    // utimensat takes the access time first and the modification time second. With the nanoseconds
    // at zero, the same value of when gives exactly the same time again.
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = when;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    utimensat(AT_FDCWD, folder.c_str(), times, 0);
}

// A miss below folders not made yet is kept until the nearest folder that is
// there changes; a picture once read is kept by the absolute path as given.
TEST(ImageLoader, AMissBelowMissingFoldersIsKeptUntilTheFolderAboveChanges)
{
    test::TempFolder root;
    // The body returns the number of the step that failed, or 0 when all five hold.
    test::ChildResult failed = test::RunInChild([&] {
        test::ScopedCwd cwd(root.Path());
        // A minute back, so that both this time and the one 30 seconds later are in the past and
        // differ from the time a fresh write would leave.
        const time_t settled = time(nullptr) - 60;
        ChangedAt(root.Path(), settled);
        CImageLoader* loader = CImageLoader::GetInstance();
        const std::string path = root.Path() + "\\Data\\Pic\\Later.tga";
        if (loader->LoadImageA(path.c_str()))
            return 1;
        // Made behind the loader's back: the folder above keeps its time.
        chat::WriteBinary(root / "Data/Pic/Later.tga", Tga(24, true));
        // Making Data moved the root's time to now. Setting it back hides that, so the next load
        // must still answer with the kept miss although the file is there.
        ChangedAt(root.Path(), settled);
        if (loader->LoadImageA(path.c_str()))
            return 2;
        // Nothing but the root's time differs from the load before, so the picture found now shows
        // that this time is what ends a kept miss.
        ChangedAt(root.Path(), settled + 30);
        IBitmap* picture = loader->LoadImageA(path.c_str());
        if (!picture || picture->GetWidth() != 3)
            return 3;
        // Another spelling of the path finds the same picture; gone from the disk, it stays.
        if (loader->LoadImageA((root.Path() + "\\data\\pic\\later.tga").c_str()) != picture)
            return 4;
        remove((root / "Data/Pic/Later.tga").c_str());
        // The same pointer is expected, not merely a picture: once read, it is answered without
        // the file.
        return loader->LoadImageA(path.c_str()) == picture ? 0 : 5;
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(ImageLoader, PixelsBelowHalfAlphaAreTransparentWhenDrawn)
{
    test::TempFolder root;
    // The colour is packed with red in the top byte and alpha in the lowest. 127 and 128 stand on
    // either side of the limit.
    chat::WriteBinary(root / "Half.tga", chat::TgaBytes(4, 1, [](int x, int) -> uint32_t {
                          const uint32_t alpha[] = {0, 127, 128, 255};
                          return 0xFF000000u | alpha[x];
                      }));
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        IBitmap* picture = CImageLoader::GetInstance()->LoadImageA("Half.tga");
        ASSERT_TRUE(picture);
        ICanvas* canvas = chat::MakeCanvas(6, 3, [](int, int) { return kBlue; });
        // Through the bitmap's own drawing at (1, 1).
        picture->Draw(canvas, 1, 1);
        PlatformWindowPixels pixels = chat::CanvasPixels(canvas);
        // The picture covers x = 1 to 4. Alpha 0 and 127 leave blue at 1 and 2; 128 and 255 give
        // red at 3 and 4. Alpha 128 gives full red, so nothing is blended.
        const uint16_t row[] = {kBlue, kBlue, kBlue, kRed, kRed, kBlue};
        for (int x = 0; x < 6; ++x)
        {
            ASSERT_EQ(PixelAt(pixels, x, 1), row[x]);
            ASSERT_EQ(PixelAt(pixels, x, 0), kBlue);
            ASSERT_EQ(PixelAt(pixels, x, 2), kBlue);
        }
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(Bitmaps, CopiesAndDrawsAreCutToBothBitmaps)
{
    test::ChildResult failed = test::RunChecksInChild([] {
        // A 4x4 source of x + 4y; copied and drawn across every edge.
        ICanvas* source = chat::MakeCanvas(4, 4, [](int x, int y) { return uint16_t(1 + x + 4 * y); });
        ICanvas* target = chat::MakeCanvas(3, 3, [](int, int) { return uint16_t(0); });
        IBitmap* into = target->GetBitmap();
        // Cutting a column and a row off the target's side must move the source's start as well:
        // target (0, 0) gets 1 + 1 + 4 = 6, not 1.
        into->CopyRect(-1, -1, 10, 10, source->GetBitmap(), 0, 0, 0); // source (1, 1) lands on (0, 0)
        PlatformWindowPixels copied = chat::CanvasPixels(target);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                ASSERT_EQ(PixelAt(copied, x, y), 1 + (x + 1) + 4 * (y + 1));
        into->CopyRect(0, 0, 3, 3, source->GetBitmap(), 3, -2, 0); // only source (3, 0), onto (0, 2)
        PlatformWindowPixels edge = chat::CanvasPixels(target);
        ASSERT_EQ(PixelAt(edge, 0, 2), 1 + 3);
        // Pixels without a source pixel keep the first copy: (0, 1) still holds 10 from source (1,
        // 2), and (1, 2) still holds 15 from source (2, 3).
        ASSERT_EQ(PixelAt(edge, 0, 1), 1 + 1 + 4 * 2);
        ASSERT_EQ(PixelAt(edge, 1, 2), 1 + 2 + 4 * 3);
        target->DrawBitmap(2, -3, source->GetBitmap()); // only source (0, 3), onto (2, 0)
        PlatformWindowPixels drawn = chat::CanvasPixels(target);
        ASSERT_EQ(PixelAt(drawn, 2, 0), 1 + 4 * 3);
        // One row below the drawn pixel, the 12 of the first copy must remain.
        ASSERT_EQ(PixelAt(drawn, 2, 1), 1 + 3 + 4 * 2);
        // A null source must be accepted by both calls; getting past them is the whole check.
        into->CopyRect(0, 0, 3, 3, nullptr, 0, 0, 0);
        target->DrawBitmap(0, 0, nullptr);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}

TEST(DesktopCursor, IsTheHandPointingWithItsFingerTip)
{
    test::TempFolder root;
    test::ChildResult failed = test::RunChecksInChild([&] {
        test::ScopedCwd cwd(root.Path());
        XDesktop* desktop = XDesktop::GetInstance();
        // This first miss must not stick: the same desktop has to find the hand once the file is
        // written.
        ASSERT_FALSE(desktop->GetCurrentCursor()); // no hand yet
        chat::WriteBinary(root / "data/pic/cursor/hand.TGA",
                          chat::TgaBytes(12, 10, [](int, int) -> uint32_t { return 0xFF0000FFu; }));
        XCursor* cursor = desktop->GetCurrentCursor();
        ASSERT_TRUE(cursor);
        ASSERT_EQ(desktop->GetCurrentCursor(), cursor);
        ASSERT_TRUE(cursor->GetImage());
        // A quarter of the width from the left, on the top row, relative to the centre (6, 5).
        POINT hot = cursor->GetHotSpot();
        // The hot spot is counted from the centre: 12 / 4 = 3 from the left gives 3 - 6 = -3, and
        // the top row gives 0 - 5 = -5.
        ASSERT_EQ(hot.x, 3 - 6);
        ASSERT_EQ(hot.y, -5);
        cursor->SetPos(10, 20);
        // The rectangle starts at the position itself and ignores the hot spot, unlike the drawing
        // below, which shifts the image left by 3.
        ASSERT_TRUE(chat::Same(cursor->GetRect(), {10, 20, 22, 30}));
        ICanvas* canvas = chat::MakeCanvas(40, 40, [](int, int) { return kBlue; });
        cursor->Draw(canvas);
        PlatformWindowPixels pixels = chat::CanvasPixels(canvas);
        // The image from (7, 20) to (19, 30): its point (3, 0) on the position.
        ASSERT_EQ(PixelAt(pixels, 7, 20), kRed);
        ASSERT_EQ(PixelAt(pixels, 18, 29), kRed);
        // These four points lie one pixel outside the left, right, top and bottom edges, so an
        // image shifted or too large by one pixel fails.
        ASSERT_EQ(PixelAt(pixels, 6, 20), kBlue);
        ASSERT_EQ(PixelAt(pixels, 19, 20), kBlue);
        ASSERT_EQ(PixelAt(pixels, 7, 19), kBlue);
        ASSERT_EQ(PixelAt(pixels, 7, 30), kBlue);
    });
    EXPECT_EQ(failed, 0) << "check " << failed;
}
} // namespace
