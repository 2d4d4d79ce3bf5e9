// The stand-in's map view: no map files are read. The map is 256 x 256 tiles
// of 64 x 32 pixels, drawn as a plain ground with the tile grid, so that
// scrolling shows.
#pragma once

#include "outside/Chartel/IMapScene.h"

#include <atomic>

class CMapScene final : public IMapScene
{
public:
    explicit CMapScene(const RECT& view);
    ~CMapScene();
    CMapScene(const CMapScene&) = delete;
    CMapScene& operator=(const CMapScene&) = delete;

    void Draw(ICanvas* canvas, ITTFont* font) override;
    void ScrollTo(int x, int y) override;
    DWORD GetDisplayFlag(DWORD flag) override;
    void SetDisplayFlag(DWORD set, DWORD clear, IBitmap* bitmap) override;
    const RECT* GetViewRect() override;
    void ScreenToTile(const POINT* point, POINT* tile) override;
    BOOL IsValidTile(const POINT* tile) override;
    void Release() override;

    IBitmap* GetFlagsBitmap() const { return m_pFlagsBitmap; }

    static int LiveCount() { return s_live; }

private:
    RECT m_view;
    DWORD m_dwFlags = 0;
    IBitmap* m_pFlagsBitmap = nullptr;

    static std::atomic<int> s_live;
};
