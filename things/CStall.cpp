/*
 * Shows a stall on the map with a slogan on a banner. The context must be set before Create, which
 * takes the view's type, the slogan, the colour and the tile from it. The banner is drawn once
 * from a shared image, cut into two end caps and a repeated middle, to fit the width of the text.
 * Release tells the stall first, then takes it out of the thing table, gives up view and banner,
 * and deletes the object.
 */
#include "things/CStall.h"
#include "outside/Chartel/IMapScene.h"
#include "outside/Groundel/IItemClassFactory.h"
#include "outside/Groundel/IMapItemView.h"
#include "outside/Panelry/Panelry.h"
#include "outside/Pictrel/IBitmap.h"
#include "common/CColor565.h"
#include "include/shell/IGlobal.h"
#include "include/shell/IThingTable.h"
#include "common/TraceFormat.h"
#include "things/CThingFacade.h"
#include "include/things/IThingVisitor.h"
#include "things/ThingGlobals.h"
#include "things/MapThingView.h"
#include "include/things/ThingMessages.h"

#include <cstring>

namespace {
const int kStallView = 33;
const DWORD kFlagShown = 2;
const DWORD kFlagStall = 0x80;
const int kCap = 4;
const int kTile = 13;

enum : int
{
    PROP_SLOGAN = 1,
    PROP_COLOUR = 3,
    PROP_BANNER = 4,
};

// The image belongs to the image loader; it is kept for the life of the library.
IBitmap* g_pSloganImage = nullptr;
} // namespace

CStall::CStall() : CMapThing(THINGCLASS_STALL) {}

BOOL CStall::Create()
{
    IItemClassFactory* factory = g_pThingFacade ? g_pThingFacade->GetItemClassFactory() : nullptr;
    if (!factory)
        return FALSE;
    m_pView = factory->CreateView(kStallView, &m_Context.dwType, 4);
    if (!m_pView)
    {
        TraceFormat(&g_ThingTrace, "Error! CStall::Create() : Create MapItemView Failed!");
        return FALSE;
    }
    m_pView->SetThing(this);
    // Without a banner the work ends here; the flags and the map entry below belong to stalls that
    // have one.
    if (!HasBanner())
        return TRUE;
    if (!g_pSloganImage)
        g_pSloganImage = CImageLoader::GetInstance()->LoadImageA("StallSlogan.bmp");
    if (!g_pSloganImage)
        return FALSE;
    MakeSloganBanner();
    m_pView->Command(1, PROP_BANNER, &m_pBanner);
    m_pView->Command(1, PROP_SLOGAN, m_Context.szSlogan);
    // Type 7 gets a green slogan, the other types a yellow one.
    CColor565 colour = m_Context.dwType == 7 ? CColor565(0, 255, 0) : CColor565(255, 255, 0);
    m_pView->Command(1, PROP_COLOUR, &colour.m_wColor);
    m_pView->AddFlag(kFlagStall);
    m_pView->AddFlag(kFlagShown);
    // Without a map yet the stall is created all the same, off the map.
    if (IMapScene* scene = g_pThingFacade->GetMapScene())
    {
        int xy[2] = {m_Context.nX, m_Context.nY};
        m_bOnMap = scene->AddItem(xy, m_pView, 0) != FALSE;
    }
    return TRUE;
}

void CStall::MakeSloganBanner()
{
    if (!g_pSloganImage || !g_pGlobal)
        return;
    ITTFont* font = g_pGlobal->m_pFont2;
    int width = (font ? font->GetTextWidth(m_Context.szSlogan) : 0) + 2 * kCap;
    int height = g_pSloganImage->GetHeight();
    IBitmap* banner = nullptr;
    if (!g_pGlobal->m_CanvasHelper.CreateIBitmap(&banner, nullptr) || !banner)
        return;
    // The banner is stored in m_pBanner only after this succeeds; a failed one is released at
    // once.
    if (!banner->Create(width, height))
    {
        banner->Release();
        return;
    }
    m_pBanner = banner;
    banner->CopyRect(0, 0, kCap, height, g_pSloganImage, 0, 0, 0);
    // A text of 100 pixels makes a width of 108. Tiles then start at 4, 17 and so on up to 95, and
    // the last one covers columns 95 to 107, running into the right cap's columns 104 to 107.
    for (int x = kCap; x < width; x += kTile)
        banner->CopyRect(x, 0, kTile, height, g_pSloganImage, kCap, 0, 0);
    // Drawn after the tiles so that the cap covers the end of the last one.
    banner->CopyRect(width - kCap, 0, kCap, height, g_pSloganImage, g_pSloganImage->GetWidth() - kCap, 0, 0);
}

// The thing leaves the table whenever there is one; only a stall that
// reached the map is taken off it. The banner was made by the canvas
// library and goes back to it.
void CStall::Release()
{
    // Sent while the view and the table entry still exist.
    OnMessage(THINGMSG_ACTION_RELEASE, nullptr, 0);
    if (IThingTable* table = g_pThingFacade ? g_pThingFacade->GetThingTable() : nullptr)
        if (!table->RemoveByUID(m_UID.dwLow, m_UID.dwHigh))
            TraceFormat(&g_ThingTrace, "从ThingTable中清除失败！摊位！");
    int xy[2] = {m_Context.nX, m_Context.nY};
    // The view goes before the banner, because Create gave it the address of m_pBanner.
    ReleaseMapThingView(m_pView, xy, "摊位！", m_bOnMap);
    if (m_pBanner)
        m_pBanner->Release();
    m_pBanner = nullptr;
    delete this;
}

void CStall::SetLoc(DWORD loc)
{
    // The low word is x and the high word y: 0x00140064 gives x 100 and y 20. Only the context
    // changes here, while GetLoc asks the view.
    m_Context.nX = static_cast<short>(loc & 0xFFFF);
    m_Context.nY = static_cast<short>(loc >> 16);
}

DWORD* CStall::GetLoc(DWORD* loc)
{
    int x = 0, y = 0;
    // Without a view the tile is reported as 0, 0.
    if (m_pView)
        m_pView->GetTile(&x, &y);
    if (loc)
        *loc = PackLoc(x, y);
    return loc;
}

BOOL CStall::SetContext(const void* context, int length)
{
    // The length must match exactly; a longer block is refused as well as a shorter one.
    if (!context || length != static_cast<int>(sizeof m_Context))
    {
        TraceFormat(&g_ThingTrace, "CStall::OnSetPrivateContext Failed! [buf == NULL]");
        return FALSE;
    }
    std::memcpy(&m_Context, context, sizeof m_Context);
    // The slogan may fill its field without a terminator, and it is later measured and shown as a
    // C string.
    m_Context.szSlogan[sizeof m_Context.szSlogan - 1] = '\0';
    return TRUE;
}

BOOL CStall::OnSetPrivateContext(const void* context, int length)
{
    return SetContext(context, length);
}

BOOL CStall::OnSetPublicContext(const void* context, int length)
{
    return SetContext(context, length);
}

ULONGLONG CStall::GetOwnerUID()
{
    // Widened before the shift, or the high half would be lost: high 1 and low 2 give 0x100000002.
    return static_cast<ULONGLONG>(m_Context.dwOwnerHigh) << 32 | m_Context.dwOwnerLow;
}

int CStall::Accept(IThingVisitor* visitor)
{
    return visitor ? visitor->VisitStall(static_cast<int>(m_Context.dwType)) : 0;
}
