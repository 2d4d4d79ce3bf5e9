/*
 * Draws a map as ground, grid lines and small squares for items and shown views, seen through the
 * view rectangle in m_info. ScrollTo moves that rectangle, and Draw and ScreenToTile use its
 * corner to turn map pixels into canvas pixels and back. The items are fixed at construction,
 * while views come and go through AddItem and RemoveItem, which keep the count in m_info in step.
 */
#include "outside/Chartel/CMapScene.h"
#include "outside/Pictrel/ICanvas.h"

#include <climits>

namespace {
const int kTileWidth = 64;
const int kTileHeight = 32;
const int kItemMark = 8;
const WORD kGrid = (8 << 11) | (30 << 5) | 8;
const WORD kItem = (28 << 11) | (56 << 5) | 4;
const WORD kView = (31 << 11) | (20 << 5) | 20;

// Centres the mark in its tile. With the view at (100, 50), tile (2, 3) gives x = 128 + 28 - 100 =
// 56 and y = 96 + 12 - 50 = 58. Marks outside the view are passed to the canvas as well.
void Mark(ICanvas* canvas, const RECT& view, const POINT& tile, WORD colour)
{
    // Tiles are at most 4096 a side: these stay far inside int.
    int x = tile.x * kTileWidth + (kTileWidth - kItemMark) / 2 - view.left;
    int y = tile.y * kTileHeight + (kTileHeight - kItemMark) / 2 - view.top;
    RECT mark = {x, y, x + kItemMark, y + kItemMark};
    canvas->FillRect(&mark, colour, 0, 255);
}
} // namespace

std::atomic<int> CMapScene::s_live{0};

CMapScene::CMapScene(const SChartelSceneInfo& info, std::vector<POINT> items)
    : m_info(info), m_items(std::move(items))
{
    // Counted from m_items, because the parameter has been moved from.
    m_info.items = static_cast<int>(m_items.size());
    ++s_live;
}

CMapScene::~CMapScene()
{
    --s_live;
}

void CMapScene::Draw(ICanvas* canvas, ITTFont*)
{
    if (!canvas)
        return;
    const RECT& view = m_info.view;
    const int width = view.right - view.left;
    const int height = view.bottom - view.top;
    RECT all = {0, 0, width, height};
    canvas->FillRect(&all, m_info.ground, 0, 255);
    // Starts at the first tile edge in view: left = 100 gives 64 - 36 = 28, which is map pixel
    // 128. The outer remainder turns 64 into 0 when the view begins exactly on an edge.
    for (int x = (kTileWidth - view.left % kTileWidth) % kTileWidth; x < width; x += kTileWidth)
    {
        RECT line = {x, 0, x + 1, height};
        canvas->FillRect(&line, kGrid, 0, 255);
    }
    for (int y = (kTileHeight - view.top % kTileHeight) % kTileHeight; y < height; y += kTileHeight)
    {
        RECT line = {0, y, width, y + 1};
        canvas->FillRect(&line, kGrid, 0, 255);
    }
    for (const POINT& item : m_items)
        Mark(canvas, view, item, kItem);
    // Drawn last and of the same size, so a view's mark covers an item's mark on the same tile.
    for (const SShownView& shown : m_views)
        Mark(canvas, view, shown.tile, kView);
}

void CMapScene::ScrollTo(int x, int y)
{
    RECT& view = m_info.view;
    const long long width = view.right - view.left;
    const long long height = view.bottom - view.top;
    // Centres the view on the point and keeps its size. An 800 by 600 view sent to (1000, 200)
    // gets left 600, and top -100 is raised to 0. The upper limit keeps right and bottom within
    // int; the map's own size sets no limit.
    long long left = static_cast<long long>(x) - width / 2;
    long long top = static_cast<long long>(y) - height / 2;
    left = left < 0 ? 0 : (left > INT_MAX - width ? INT_MAX - width : left);
    top = top < 0 ? 0 : (top > INT_MAX - height ? INT_MAX - height : top);
    view = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + width),
            static_cast<int>(top + height)};
}

DWORD CMapScene::GetDisplayFlag(DWORD flag)
{
    return m_dwFlags & flag;
}

void CMapScene::SetDisplayFlag(DWORD set, DWORD clear, IBitmap* bitmap)
{
    // clear is applied last, so a bit given in both ends up off: flags 1, set 6, clear 2 gives 5.
    m_dwFlags = (m_dwFlags | set) & ~clear;
    if (bitmap)
        m_pFlagsBitmap = bitmap;
}

const RECT* CMapScene::GetViewRect()
{
    // Points at the live rectangle, so later scrolling shows through it; it is gone after Release.
    return &m_info.view;
}

void CMapScene::ScreenToTile(const POINT* point, POINT* tile)
{
    if (!point || !tile)
        return;
    // The result may lie outside the map; IsValidTile is the test for that.
    tile->x = static_cast<LONG>((static_cast<long long>(m_info.view.left) + point->x) / kTileWidth);
    tile->y = static_cast<LONG>((static_cast<long long>(m_info.view.top) + point->y) / kTileHeight);
}

BOOL CMapScene::IsValidTile(const POINT* tile)
{
    return tile && tile->x >= 0 && tile->y >= 0 && tile->x < m_info.tilesWide && tile->y < m_info.tilesHigh;
}

BOOL CMapScene::AddItem(const int* xy, IMapItemView* view, int)
{
    if (!xy || !view)
        return FALSE;
    POINT tile = {xy[0], xy[1]};
    // A view is shown at most once, whatever the tile; to move it, remove it and add it again.
    if (!IsValidTile(&tile) || ViewTile(view, nullptr))
        return FALSE;
    m_views.push_back({view, tile});
    m_info.views = static_cast<int>(m_views.size());
    return TRUE;
}

BOOL CMapScene::RemoveItem(const int* xy, IMapItemView* view, int)
{
    if (!xy)
        return FALSE;
    // The view is found by its pointer alone; the tile in xy is not compared.
    for (auto it = m_views.begin(); it != m_views.end(); ++it)
        if (it->view == view)
        {
            m_views.erase(it);
            m_info.views = static_cast<int>(m_views.size());
            return TRUE;
        }
    return FALSE;
}

BOOL CMapScene::ViewTile(IMapItemView* view, POINT* tile) const
{
    for (const SShownView& shown : m_views)
        if (shown.view == view)
        {
            // AddItem passes null here, as it only asks whether the view is shown.
            if (tile)
                *tile = shown.tile;
            return TRUE;
        }
    return FALSE;
}

void CMapScene::Release()
{
    // The scene must have been made with new, and no member may be used after this.
    delete this;
}
