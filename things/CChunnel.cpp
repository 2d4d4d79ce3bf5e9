/*
 * Holds a portal's server context and the map view that shows it. The context must be set before
 * Create, which takes the tile and the view data from it. Private and public contexts share one
 * layout and one check. Release undoes everything and ends the object's life.
 */
#include "things/CChunnel.h"
#include "outside/Groundel/IMapItemView.h"
#include "include/shell/IThingTable.h"
#include "common/TraceFormat.h"
#include "things/CMapItemViewHelper.h"
#include "things/CThingFacade.h"
#include "include/things/IThingVisitor.h"
#include "things/ThingGlobals.h"
#include "things/MapThingView.h"
#include "include/things/ThingMessages.h"

#include <algorithm>
#include <cstring>

namespace {
const int kChunnelView = 32;
const DWORD kFlagShown = 2;
const DWORD kFlagChunnel = 256;
} // namespace

CChunnel::CChunnel() : CMapThing(THINGCLASS_CHUNNEL) {}

BOOL CChunnel::Create()
{
    if (!PlaceMapThingView(m_pView, Self(), kChunnelView, &m_Context.dwViewContext, 4,
                           PackLoc(m_Context.nX, m_Context.nY)))
        return FALSE;
    CMapItemViewHelper view(m_pView);
    view.AddFlag(kFlagShown);
    view.AddFlag(kFlagChunnel);
    view.SetMarkColorRGB(255, 255, 0);
    return TRUE;
}

// The thing leaves the table whenever there is one, even before the first
// map (a freed portal must not stay listed), and its view is always released.
void CChunnel::Release()
{
    // Sent first, while the thing still has its view and its place in the table, so handlers can
    // use both.
    OnMessage(THINGMSG_ACTION_RELEASE, nullptr, 0);
    if (IThingTable* table = g_pThingFacade ? g_pThingFacade->GetThingTable() : nullptr)
        if (!table->RemoveByUID(m_UID.dwLow, m_UID.dwHigh))
            TraceFormat(&g_ThingTrace, "从ThingTable中清除失败！%s", m_Context.szName);
    int xy[2] = {m_Context.nX, m_Context.nY};
    ReleaseMapThingView(m_pView, xy, m_Context.szName);
    // The object frees itself, so it must come from new, and the caller's pointer is dead after
    // this.
    delete this;
}

void CChunnel::SetLoc(DWORD loc)
{
    // x is the low word and y the high one: 0x00140010 gives x 16 and y 20. Only the context
    // changes; the view is not moved.
    m_Context.nX = static_cast<short>(loc & 0xFFFF);
    m_Context.nY = static_cast<short>(loc >> 16);
}

DWORD* CChunnel::GetLoc(DWORD* loc)
{
    // The tile comes from the view and not from the context, so a preceding SetLoc does not show
    // here. Without a view the result is 0, 0.
    int x = 0, y = 0;
    if (m_pView)
        m_pView->GetTile(&x, &y);
    if (loc)
        *loc = PackLoc(static_cast<short>(x), static_cast<short>(y));
    return loc;
}

BOOL CChunnel::SetContext(const void* context, int length)
{
    // The structure is copied whole, so the length must match exactly; a rejected context leaves
    // the old one in place.
    if (!context || length != static_cast<int>(sizeof m_Context))
    {
        TraceFormat(&g_ThingTrace, "CChunnel::OnSetPrivateContext Failed! [buf == NULL]");
        return FALSE;
    }
    std::memcpy(&m_Context, context, sizeof m_Context);
    m_Context.szName[sizeof m_Context.szName - 1] = '\0';
    return TRUE;
}

BOOL CChunnel::OnSetPrivateContext(const void* context, int length)
{
    return SetContext(context, length);
}

BOOL CChunnel::OnSetPublicContext(const void* context, int length)
{
    return SetContext(context, length);
}

// The pointer leads into this object: it dies with Release, and the next context overwrites its
// bytes. A server count of 200 is reported as 120.
const BYTE* CChunnel::GetChunnelData(int* count)
{
    // The server's count, never more than the bytes the context holds.
    if (count)
        *count = static_cast<int>(std::min<DWORD>(m_Context.dwDataCount, sizeof m_Context.data));
    return m_Context.data;
}

int CChunnel::Accept(IThingVisitor* visitor)
{
    return visitor ? visitor->VisitChunnel() : 0;
}
