// Screenshots: the canvas's picture comes out of the JPEG file the right
// way up and at its size, whatever its width; failures only answer 0.
#include "outside/ijl15/ijl15.h"
#include "shell/Screenshot.h"
#include "tests/common/TestSupport.h"
#include "tests/shell/ScreenshotTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
struct SizeCase
{
    int width;
    int height;
};

class Screenshot : public ::testing::TestWithParam<SizeCase>
{
};

// For rows of three bytes a pixel aligned to four, a width of 800 needs no padding (2400), 290
// needs two bytes (870 to 872) and 101 one (303 to 304). A wrong step between rows would slant the
// picture and miss the quarters.
TEST_P(Screenshot, ComesOutUprightAtTheCanvasSize)
{
    const SizeCase& c = GetParam();
    test::TempFolder folder;
    ICanvas* canvas = shot::MakeQuarteredCanvas(c.width, c.height);
    ASSERT_NE(canvas, nullptr);
    std::string path = folder / "shot.jpg";
    EXPECT_EQ(SaveScreenshotJpeg(canvas, path.c_str(), 90), 1);
    shot::Picture picture = shot::ReadJpeg(path);
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
    EXPECT_TRUE(shot::ShowsQuarters(picture));
    // The bitmap goes first, as it is reached through the canvas.
    canvas->GetBitmap()->Release();
    canvas->Release();
}

// The two layouts need no row padding; the chat window's width and an odd one do.
INSTANTIATE_TEST_SUITE_P(Sizes, Screenshot,
                         ::testing::Values(SizeCase{800, 600}, SizeCase{1024, 768}, SizeCase{290, 559},
                                           SizeCase{101, 33}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST(Screenshot, PureColoursKeepTheirValues)
{
    test::TempFolder folder;
    ICanvas* canvas = shot::MakeQuarteredCanvas(64, 64);
    ASSERT_NE(canvas, nullptr);
    RECT all = {0, 0, 64, 64};
    std::string path = folder / "white.jpg";
    // One colour all over, so that no edge blurs it and the tolerance can be tight.
    canvas->FillRect(&all, 0xFFFF, 0, 255);
    ASSERT_EQ(SaveScreenshotJpeg(canvas, path.c_str(), 90), 1);
    // Five-bit channels must be stretched to the full range: a mere shift would give 31 << 3 = 248
    // for 255, which is 7 off and outside both 2 and 6.
    EXPECT_TRUE(shot::Near(shot::ReadJpeg(path).At(30, 30), 0xFFFFFF, 2));
    canvas->FillRect(&all, 0xF800, 0, 255);
    ASSERT_EQ(SaveScreenshotJpeg(canvas, path.c_str(), 90), 1);
    EXPECT_TRUE(shot::Near(shot::ReadJpeg(path).At(30, 30), 0xFF0000, 6));
    canvas->GetBitmap()->Release();
    canvas->Release();
}

TEST(Screenshot, FailuresAnswerZeroAndWriteNothing)
{
    test::TempFolder folder;
    EXPECT_EQ(SaveScreenshotJpeg(nullptr, (folder / "a.jpg").c_str(), 90), 0);

    ICanvas* bare = nullptr;
    ASSERT_TRUE(g.m_CanvasHelper.CreateICanvas(&bare, nullptr));
    EXPECT_EQ(SaveScreenshotJpeg(bare, (folder / "b.jpg").c_str(), 90), 0); // no bitmap
    bare->Release();

    ICanvas* canvas = shot::MakeQuarteredCanvas(16, 16);
    ASSERT_NE(canvas, nullptr);
    // The folder is not made on the way: the answer is 0 and the path stays absent.
    std::string missing = folder / "NoSuchFolder/c.jpg";
    EXPECT_EQ(SaveScreenshotJpeg(canvas, missing.c_str(), 90), 0);
    EXPECT_FALSE(test::FileExists(missing));
    EXPECT_EQ(SaveScreenshotJpeg(canvas, nullptr, 90), 0);
    canvas->GetBitmap()->Release();
    canvas->Release();
}

// The JPEG library on its own: its settings record and its answers.
struct LibraryCase
{
    const char* name;
    // Alters a record that is otherwise valid, just before it is written.
    void (*change)(JPEG_CORE_PROPERTIES&);
    IJLERR result;
};

// GoogleTest finds this by argument type and shows the name in its messages instead of the bytes
// of the record.
void PrintTo(const LibraryCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each row but the first changes one field of the valid record, so that the answer can be traced
// to that field. The names become part of the test names.
const LibraryCase kLibraryCases[] = {
    {"Valid", [](JPEG_CORE_PROPERTIES&) {}, IJL_OK},
    {"FourChannels", [](JPEG_CORE_PROPERTIES& p) { p.DIBChannels = 4; }, IJL_INVALID_JPEG_PROPERTIES},
    {"SizesDiffer", [](JPEG_CORE_PROPERTIES& p) { p.JPGWidth = 5; }, IJL_INVALID_JPEG_PROPERTIES},
    {"NoPixels", [](JPEG_CORE_PROPERTIES& p) { p.DIBBytes = nullptr; }, IJL_INVALID_JPEG_PROPERTIES},
    {"QualityZero", [](JPEG_CORE_PROPERTIES& p) { p.jquality = 0; }, IJL_INVALID_JPEG_PROPERTIES},
    {"UnknownSubsampling", [](JPEG_CORE_PROPERTIES& p) { p.JPGSubSampling = 7; },
     IJL_UNSUPPORTED_SUBSAMPLING},
    {"NoFile", [](JPEG_CORE_PROPERTIES& p) { p.JPGFile = nullptr; }, IJL_INVALID_FILENAME},
    {"BottomUpRows", [](JPEG_CORE_PROPERTIES& p) { p.DIBHeight = -p.DIBHeight; }, IJL_OK},
    {"NoSubsampling", [](JPEG_CORE_PROPERTIES& p) { p.JPGSubSampling = IJL_NONE; }, IJL_OK},
};

class JpegLibrary : public ::testing::TestWithParam<LibraryCase>
{
};

TEST_P(JpegLibrary, WritesOnlyAPictureItCanRead)
{
    const LibraryCase& c = GetParam();
    test::TempFolder folder;
    const int width = 8, height = 4, pad = 0;
    // The top half blue, the bottom half red, blue-green-red bytes.
    std::vector<BYTE> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.insert(pixels.end(), y < 2 ? std::initializer_list<BYTE>{255, 0, 0}
                                              : std::initializer_list<BYTE>{0, 0, 255});
    std::string path = folder / "lib.jpg";
    JPEG_CORE_PROPERTIES p;
    memset(&p, 0, sizeof p);
    // Needed before the write: a record that is only zeroed is refused, as the last test shows.
    ASSERT_EQ(ijlInit(&p), IJL_OK);
    p.DIBBytes = pixels.data();
    p.DIBWidth = width;
    p.DIBHeight = height;
    p.DIBPadBytes = pad;
    p.DIBChannels = 3;
    p.DIBColor = IJL_BGR;
    p.JPGFile = path.c_str();
    p.JPGWidth = width;
    p.JPGHeight = height;
    p.JPGChannels = 3;
    p.JPGColor = IJL_YCBCR;
    p.JPGSubSampling = IJL_411;
    p.jquality = 90;
    // Comes last, so that nothing above overwrites the change.
    c.change(p);
    EXPECT_EQ(ijlWrite(&p, IJL_JFILE_WRITEWHOLEIMAGE), c.result);
    // Has to succeed after a refused write as well.
    EXPECT_EQ(ijlFree(&p), IJL_OK);
    EXPECT_EQ(ijlFree(&p), IJL_INVALID_JPEG_PROPERTIES); // freed once only
    if (c.result != IJL_OK)
        return;
    shot::Picture picture = shot::ReadJpeg(path);
    ASSERT_EQ(picture.width, width);
    // A negative height says that the first row in memory is the bottom one, so the blue half,
    // first in memory, ends up below.
    bool bottomUp = p.DIBHeight < 0;
    // Rows 0 and 3 are the farthest from the change of colour between rows 1 and 2. The tolerance
    // is wider than the usual 40, as colour samples may be shared between pixels and blur so small
    // a picture.
    EXPECT_TRUE(shot::Near(picture.At(3, 0), bottomUp ? 0xFF0000 : 0x0000FF, 60));
    EXPECT_TRUE(shot::Near(picture.At(3, 3), bottomUp ? 0x0000FF : 0xFF0000, 60));
}

INSTANTIATE_TEST_SUITE_P(Settings, JpegLibrary, ::testing::ValuesIn(kLibraryCases),
                         [](const ::testing::TestParamInfo<LibraryCase>& info) { return info.param.name; });

TEST(JpegLibrary, RefusesWorkBeforeInitAndOtherKindsOfWork)
{
    JPEG_CORE_PROPERTIES p;
    memset(&p, 0, sizeof p);
    // Zeros alone are no initialised record: both writing and freeing are refused.
    EXPECT_NE(ijlWrite(&p, IJL_JFILE_WRITEWHOLEIMAGE), IJL_OK);
    EXPECT_NE(ijlFree(&p), IJL_OK);
    EXPECT_NE(ijlInit(nullptr), IJL_OK);
    ASSERT_EQ(ijlInit(&p), IJL_OK);
    // A kind of work other than writing the whole image to a file is refused, but the record stays
    // valid and can be freed.
    EXPECT_EQ(ijlWrite(&p, 1), IJL_NOT_IMPLEMENTED);
    EXPECT_EQ(ijlFree(&p), IJL_OK);
}
} // namespace
