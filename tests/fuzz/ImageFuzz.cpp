// Fuzz target over the picture decoders: the input (after a byte that
// chooses) is a BMP given to the canvas library's bitmap, or a TGA or BMP
// given to the window-system library's image loader; what loads is
// blitted to a canvas and copied between bitmaps at places the input gives.
#include "outside/Panelry/PanelryTestHooks.h"
#include "outside/Pictrel/IBitmap.h"
#include "outside/Pictrel/ICanvas.h"
#include "platform/include/PlatformControl.h"
#include "tests/common/TestSupport.h"
#include "tests/fuzz/FuzzInput.h"

#include <unistd.h>

#include <string>

namespace {
typedef BOOL (*PFN_CreateICanvas)(DWORD, ICanvas**, ITrace*);
typedef BOOL (*PFN_CreateIBitmap)(DWORD, IBitmap**, ITrace*);

PFN_CreateIBitmap g_pCreateBitmap = nullptr;
ICanvas* g_pCanvas = nullptr;
IBitmap* g_pTarget = nullptr;
test::TempFolder* g_pFolder = nullptr;
fuzz::QuietTrace g_Trace;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::KeepModulesLoaded();
    g_pFolder = new test::TempFolder;
    if (chdir(g_pFolder->Path().c_str()) != 0)
        abort();
    HMODULE pictrel = LoadLibraryA("Pictrel.dll");
    auto createCanvas =
        pictrel ? reinterpret_cast<PFN_CreateICanvas>(GetProcAddress(pictrel, "CreateICanvas")) : nullptr;
    g_pCreateBitmap =
        pictrel ? reinterpret_cast<PFN_CreateIBitmap>(GetProcAddress(pictrel, "CreateIBitmap")) : nullptr;
    if (!createCanvas || !g_pCreateBitmap || !createCanvas(1, &g_pCanvas, &g_Trace) ||
        !g_pCreateBitmap(1, &g_pTarget, &g_Trace) || !g_pTarget->Create(160, 120))
        abort();
    g_pCanvas->SetBitmap(g_pTarget);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    int way = in.Byte() % 3;
    int places[8];
    for (int& place : places)
        place = static_cast<int>(static_cast<int8_t>(in.Byte())) * 4;
    std::string bytes = in.Rest();
    IBitmap* bitmap = nullptr;
    if (way == 0)
    {
        if (!g_pCreateBitmap(1, &bitmap, &g_Trace) || !bitmap)
            abort();
        if (!bitmap->LoadFromMemory(bytes.data(), static_cast<DWORD>(bytes.size())))
        {
            bitmap->Release();
            return 0;
        }
    }
    else
    {
        // The image loader's decoding; its cache would keep every picture.
        bitmap = PanelryDecodeImage(bytes.data(), bytes.size());
        if (!bitmap)
            return 0;
    }
    fuzz::Check(bitmap->GetWidth() > 0 && bitmap->GetHeight() > 0);
    g_pCanvas->DrawBitmap(places[0], places[1], bitmap);
    bitmap->Draw(g_pCanvas, places[2], places[3]);
    g_pTarget->CopyRect(places[4], places[5], bitmap->GetWidth(), bitmap->GetHeight(), bitmap, places[6],
                        places[7], 0);
    bitmap->CopyRect(places[6], places[7], 64, 64, g_pTarget, places[4], places[5], 1);
    bitmap->Release();
    return 0;
}
