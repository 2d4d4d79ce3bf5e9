#include "outside/Chartel/CMapScene.h"
#include "outside/Pictrel/ICanvas.h"

namespace
{
const int kTileWidth = 64;
const int kTileHeight = 32;
const int kMapTiles = 256;
const WORD kGround = (5 << 11) | (20 << 5) | 5;
const WORD kGrid = (8 << 11) | (30 << 5) | 8;
} // namespace

std::atomic<int> CMapScene::s_live{0};

CMapScene::CMapScene(const RECT& view) : m_view(view)
{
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
    const int width = m_view.right - m_view.left;
    const int height = m_view.bottom - m_view.top;
    RECT all = {0, 0, width, height};
    canvas->FillRect(&all, kGround, 0, 255);
    for (int x = (kTileWidth - m_view.left % kTileWidth) % kTileWidth; x < width; x += kTileWidth)
    {
        RECT line = {x, 0, x + 1, height};
        canvas->FillRect(&line, kGrid, 0, 255);
    }
    for (int y = (kTileHeight - m_view.top % kTileHeight) % kTileHeight; y < height; y += kTileHeight)
    {
        RECT line = {0, y, width, y + 1};
        canvas->FillRect(&line, kGrid, 0, 255);
    }
}

void CMapScene::ScrollTo(int x, int y)
{
    const int width = m_view.right - m_view.left;
    const int height = m_view.bottom - m_view.top;
    int left = x - width / 2;
    int top = y - height / 2;
    left = left < 0 ? 0 : left;
    top = top < 0 ? 0 : top;
    m_view = {left, top, left + width, top + height};
}

DWORD CMapScene::GetDisplayFlag(DWORD flag)
{
    return m_dwFlags & flag;
}

void CMapScene::SetDisplayFlag(DWORD set, DWORD clear, IBitmap* bitmap)
{
    m_dwFlags = (m_dwFlags | set) & ~clear;
    if (bitmap)
        m_pFlagsBitmap = bitmap;
}

const RECT* CMapScene::GetViewRect()
{
    return &m_view;
}

void CMapScene::ScreenToTile(const POINT* point, POINT* tile)
{
    if (!point || !tile)
        return;
    tile->x = (m_view.left + point->x) / kTileWidth;
    tile->y = (m_view.top + point->y) / kTileHeight;
}

BOOL CMapScene::IsValidTile(const POINT* tile)
{
    return tile && tile->x >= 0 && tile->y >= 0 && tile->x < kMapTiles && tile->y < kMapTiles;
}

void CMapScene::Release()
{
    delete this;
}
