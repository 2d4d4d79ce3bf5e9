// Fuzz target over the map files: a map file and an item file (each led by
// its length, a word) made into a view, which is then drawn, scrolled and
// asked for tiles at points the rest of the input gives.
#include "outside/Chartel/IMapScene.h"
#include "outside/Packwold/IPackwoldFile.h"
#include "outside/Panelry/Panelry.h"
#include "outside/Pictrel/IBitmap.h"
#include "outside/Pictrel/ICanvas.h"
#include "platform/include/PlatformControl.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstring>
#include <string>

namespace {
// A file of the packed file system held in memory.
class CMemoryFile final : public IPackwoldFile
{
  public:
    // The name is kept as a pointer and must outlive the object; the bytes are owned.
    CMemoryFile(const char* name, std::string bytes) : m_name(name), m_bytes(std::move(bytes)) {}
    const char* GetName() override { return m_name; }
    DWORD GetLength() override { return static_cast<DWORD>(m_bytes.size()); }
    DWORD Read(DWORD offset, void* buffer, DWORD length) override
    {
        // Rejecting an offset at or past the end also keeps the subtraction below from wrapping.
        // Near the end a read is shortened: offset 8 of a 10-byte file with length 5 gives 2.
        if (!buffer || offset >= m_bytes.size())
            return 0;
        size_t count = std::min<size_t>(length, m_bytes.size() - offset);
        memcpy(buffer, m_bytes.data() + offset, count);
        return static_cast<DWORD>(count);
    }
    // The files are locals of one fuzz run, so releasing them must not delete anything.
    void Release() override {}

  private:
    const char* m_name;
    std::string m_bytes;
};

typedef IMapScene* (*PFN_dllLoadChartel)(DWORD, IPackwoldFile*, IPackwoldFile*, IPackwoldFile*, const char*,
                                         const char*, const RECT*, const RECT*, const char*, int, int,
                                         IItemClassFactory*, ITrace*);
typedef BOOL (*PFN_CreateICanvas)(DWORD, ICanvas**, ITrace*);
typedef BOOL (*PFN_CreateIBitmap)(DWORD, IBitmap**, ITrace*);

PFN_dllLoadChartel g_pLoad = nullptr;
ICanvas* g_pCanvas = nullptr;
ITTFont* g_pFont = nullptr;
fuzz::QuietTrace g_Trace;
} // namespace

// Canvas, target bitmap and font are made once and shared by all inputs. A failed library or
// canvas setup aborts, since no input could be tested.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::KeepModulesLoaded();
    HMODULE chartel = LoadLibraryA("Chartel.dll");
    HMODULE pictrel = LoadLibraryA("Pictrel.dll");
    g_pLoad =
        chartel ? reinterpret_cast<PFN_dllLoadChartel>(GetProcAddress(chartel, "dllLoadChartel")) : nullptr;
    auto createCanvas =
        pictrel ? reinterpret_cast<PFN_CreateICanvas>(GetProcAddress(pictrel, "CreateICanvas")) : nullptr;
    auto createBitmap =
        pictrel ? reinterpret_cast<PFN_CreateIBitmap>(GetProcAddress(pictrel, "CreateIBitmap")) : nullptr;
    IBitmap* bitmap = nullptr;
    if (!g_pLoad || !createCanvas || !createBitmap || !createCanvas(1, &g_pCanvas, &g_Trace) ||
        !createBitmap(1, &bitmap, &g_Trace) || !bitmap->Create(320, 240))
        abort();
    g_pCanvas->SetBitmap(bitmap);
    g_pFont = XFontCreate::GetInstance()->CreateFontA("fuzz", 12, 0, 0, 0, 0, 1024);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    // A length word larger than what is left takes the rest of the input, leaving zeros for all
    // later reads.
    CMemoryFile map("Data\\map\\fuzz.map", in.Bytes(in.Word()));
    CMemoryFile items("Data\\map\\fuzz.mai", in.Bytes(in.Word()));
    // Sides range from 1 to 1021, so the view is never empty. Braces fix the order of the reads:
    // width, then height.
    RECT view = {0, 0, 1 + in.Byte() * 4, 1 + in.Byte() * 4};
    IMapScene* scene = g_pLoad(4, &map, in.Byte() & 1 ? &items : nullptr, nullptr, "Data\\pic", "fuzz", &view,
                               nullptr, "", 0, 0, nullptr, &g_Trace);
    if (!scene)
        return 0;
    // A full round uses 16 bytes: a scroll position and a point. The first round runs even on
    // exhausted input, with zeros.
    for (int i = 0; i < 8; ++i)
    {
        int x = in.Int();
        int y = in.Int();
        scene->ScrollTo(x, y);
        scene->Draw(g_pCanvas, g_pFont);
        POINT point = {in.Int(), in.Int()};
        POINT tile = {};
        scene->ScreenToTile(&point, &tile);
        scene->IsValidTile(&tile);
        const RECT* rect = scene->GetViewRect();
        // Whatever position was asked for, even a negative one, the view's corner must stay at or
        // above zero; otherwise the run aborts and the input is reported.
        fuzz::Check(rect && rect->left >= 0 && rect->top >= 0);
        if (!in.More())
            break;
    }
    // The scene goes before map and items, which are destroyed when the function returns.
    scene->Release();
    return 0;
}
