// The stand-in's map view: the map's size, ground colour and static items
// come from its files (README.md); the map is drawn as its ground with the
// tile grid (64 x 32 pixels a tile) and a mark on each item's tile, so that
// scrolling shows. The map-item views it is given are kept with their tile
// and drawn as marks of their own; they are never called, so a view the
// client forgot to take off cannot be reached after its end. The other arguments are kept for a look by
// tests.
#pragma once

#include "outside/Chartel/ChartelTestHooks.h"
#include "outside/Chartel/IMapScene.h"

#include <atomic>
#include <vector>

class CMapScene final : public IMapScene
{
  public:
    // info holds every argument and what was read from the files.
    CMapScene(const SChartelSceneInfo& info, std::vector<POINT> items);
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
    BOOL AddItem(const int* xy, IMapItemView* view, int flags) override;
    BOOL RemoveItem(const int* xy, IMapItemView* view, int flags) override;
    // The tile a view is shown on; FALSE when it is not shown.
    BOOL ViewTile(IMapItemView* view, POINT* tile) const;
    void Release() override;

    IBitmap* GetFlagsBitmap() const { return m_pFlagsBitmap; }
    const SChartelSceneInfo& Info() const { return m_info; }

    static int LiveCount() { return s_live; }

  private:
    SChartelSceneInfo m_info;
    std::vector<POINT> m_items;
    struct SShownView
    {
        IMapItemView* view;
        POINT tile;
    };
    std::vector<SShownView> m_views;
    DWORD m_dwFlags = 0;
    IBitmap* m_pFlagsBitmap = nullptr;

    static std::atomic<int> s_live;
};
