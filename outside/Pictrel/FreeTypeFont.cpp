#include "outside/Pictrel/FreeTypeFont.h"
#include "outside/Logvane/ITrace.h"
#include "platform/include/ByteOrder.h"
#include "platform/include/windows.h"

#include <iconv.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>

#ifdef PICTREL_FREETYPE
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace FreeTypeFont {
const char kDefaultFile[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
} // namespace FreeTypeFont

namespace {
using FreeTypeFont::Glyph;
using FreeTypeFont::Glyphs;
using FreeTypeFont::kCell;

// The glyphs of a CJK face at 12 pixels rise 10 above the baseline and reach 2 below.
const int kBaseline = 10;
// Far more texts than a screen shows; the list starts again when full.
const size_t kMaxTexts = 4096;
const int kTraceColour = 0xFF0000;
const iconv_t kNoConversion = reinterpret_cast<iconv_t>(-1);

struct Font
{
    std::once_flag loaded;
    bool ready = false;
    std::mutex lock; // the caches and the conversion below
    iconv_t toUnicode = kNoConversion;
#ifdef PICTREL_FREETYPE
    FT_Library library = nullptr;
    FT_Face face = nullptr;
#endif
    // Null for a character the face has no glyph for. Never emptied, so the
    // glyphs a text keeps stay valid.
    std::unordered_map<char32_t, std::unique_ptr<Glyph>> glyphs;
    std::unordered_map<std::string, std::shared_ptr<const Glyphs>> texts;

    ~Font()
    {
        if (toUnicode != kNoConversion)
            iconv_close(toUnicode);
#ifdef PICTREL_FREETYPE
        if (library)
            FT_Done_FreeType(library); // the face with it
#endif
    }
};

Font* g_font = nullptr;

// Made on first use and kept past every static destructor, since static
// objects may still draw during exit.
Font& TheFont()
{
    static Font* font = g_font = new Font;
    return *font;
}

// Freed when the library is unloaded or the process ends, after the static
// destructors: an unloaded library leaves nothing behind.
__attribute__((destructor)) void FreeFont()
{
    delete g_font;
    g_font = nullptr;
}

void Report(ITrace* trace, const std::string& line)
{
    if (trace)
        trace->Output(line.c_str(), kTraceColour, 9, 0, 1, 1);
    else
        OutputDebugStringA(line.c_str());
}

// Empty when the font is ready, else why not.
std::string Open(Font& font, const std::string& file)
{
#ifndef PICTREL_FREETYPE
    (void)font;
    (void)file;
    return "the library was built without FreeType";
#else
    if (FT_Init_FreeType(&font.library) != 0)
    {
        font.library = nullptr;
        return "FreeType did not start";
    }
    std::string why;
    if (FT_Error error = FT_New_Face(font.library, file.c_str(), 0, &font.face))
        why = "FreeType can not open it (error " + std::to_string(error) + ")";
    else if (FT_Select_Charmap(font.face, FT_ENCODING_UNICODE) != 0)
        why = "it has no Unicode character map";
    else if (FT_Set_Pixel_Sizes(font.face, 0, kCell) != 0)
        why = "it has no 12-pixel size";
    else if ((font.toUnicode = iconv_open("UTF-32LE", "GBK")) == kNoConversion)
        why = "the C library can not convert GBK";
    if (why.empty())
        return why;
    FT_Done_FreeType(font.library); // the face with it
    font.library = nullptr;
    font.face = nullptr;
    return why;
#endif
}

// The character of the two bytes, 0 when they are no GBK character.
char32_t ToUnicode(iconv_t conversion, const unsigned char* bytes)
{
    char in[2] = {static_cast<char>(bytes[0]), static_cast<char>(bytes[1])};
    char out[8];
    char* from = in;
    char* to = out;
    size_t inLeft = sizeof in;
    size_t outLeft = sizeof out;
    iconv(conversion, nullptr, nullptr, nullptr, nullptr); // a failed call leaves no state behind
    if (iconv(conversion, &from, &inLeft, &to, &outLeft) == static_cast<size_t>(-1) || inLeft != 0 ||
        sizeof out - outLeft != 4)
        return 0;
    return ReadLE32(out);
}

#ifdef PICTREL_FREETYPE
// The glyph's ink placed on the cell's baseline, cut to the cell so that the
// text stays within the width it is measured at.
std::unique_ptr<Glyph> Render(FT_Face face, char32_t code)
{
    FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        return nullptr;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.pitch < 0)
        return nullptr;
    auto glyph = std::make_unique<Glyph>();
    const int top = kBaseline - slot->bitmap_top;
    for (int row = 0; row < static_cast<int>(bitmap.rows); ++row)
        for (int column = 0; column < static_cast<int>(bitmap.width); ++column)
        {
            const int y = top + row;
            const int x = slot->bitmap_left + column;
            const unsigned char bits = bitmap.buffer[static_cast<size_t>(row) * bitmap.pitch + column / 8];
            if (x >= 0 && y >= 0 && x < kCell && y < kCell)
                glyph->ink[y][x] = (bits >> (7 - column % 8)) & 1;
        }
    return glyph;
}
#endif

const Glyph* GlyphOf(Font& font, char32_t code)
{
    if (code == 0)
        return nullptr;
    auto known = font.glyphs.find(code);
    if (known != font.glyphs.end())
        return known->second.get();
#ifdef PICTREL_FREETYPE
    std::unique_ptr<Glyph> glyph = Render(font.face, code);
#else
    std::unique_ptr<Glyph> glyph;
#endif
    return font.glyphs.emplace(code, std::move(glyph)).first->second.get();
}
} // namespace

namespace FreeTypeFont {
void Load(ITrace* trace)
{
    Font& font = TheFont();
    std::call_once(font.loaded, [&] {
        const char* given = getenv("PICTREL_FONT_FILE");
        const std::string file = given && *given ? given : kDefaultFile;
        const std::string why = Open(font, file);
        font.ready = why.empty();
        if (!font.ready)
            Report(trace,
                   "Pictrel: font file " + file + " not used, " + why + "; the built-in font draws the text");
    });
}

std::shared_ptr<const Glyphs> GlyphsOf(const char* text)
{
    if (!text)
        return nullptr;
    Load(nullptr);
    Font& font = TheFont();
    if (!font.ready)
        return nullptr;
    std::lock_guard<std::mutex> guard(font.lock);
    auto known = font.texts.find(text);
    if (known != font.texts.end())
        return known->second;
    auto glyphs = std::make_shared<Glyphs>();
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if (OpensWideCell(p))
        {
            glyphs->push_back(GlyphOf(font, ToUnicode(font.toUnicode, p)));
            ++p; // the trail byte
        }
    if (font.texts.size() >= kMaxTexts)
        font.texts.clear();
    font.texts.emplace(text, glyphs);
    return glyphs;
}
} // namespace FreeTypeFont
