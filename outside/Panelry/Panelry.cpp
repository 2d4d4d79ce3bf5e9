/*
 * Keeps the desktop's state, paints its windows, and hands out fonts and the pointer. Windows are
 * listed bottom first by plain pointer, so a window must be removed before its owner destroys it.
 * Fonts and the pointer are made on request and then kept. Locks guard the font list and the
 * pointer, not the window list.
 */
#include "outside/Panelry/Panelry.h"
#include "outside/Pictrel/ICanvas.h"

#include <algorithm>
#include <memory>

namespace {
class CFont final : public ITTFont
{
  public:
    CFont(int size, bool bold) : m_size(size), m_bold(bold) {}
    void Release() override {}
    int GetHeight() override { return m_size; }
    bool IsBold() const { return m_bold; }

  private:
    int m_size;
    bool m_bold;
};

// The fonts live as long as the library, like the library's own font cache.
std::mutex g_fontLock;
std::vector<std::unique_ptr<CFont>> g_fonts;

const char kCursorImage[] = "Data\\Pic\\Cursor\\Hand.tga";
// CCanvas::FillRect blends for this mode only; another value would fill solid.
const int kBlend = 3;

void PaintWindow(ICanvas* canvas, XWindow* window)
{
    RECT r;
    window->GetWndRect(&r);
    if (r.right <= r.left || r.bottom <= r.top)
        return;
    const WORD colour = window->GetColour();
    canvas->FillRect(&r, colour, kBlend, window->GetAlpha());
    // A RECT leaves out its right and bottom, so a window from 10 to 20 has its frame on rows and
    // columns 10 and 19.
    const RECT edges[4] = {{r.left, r.top, r.right, r.top + 1},
                           {r.left, r.bottom - 1, r.right, r.bottom},
                           {r.left, r.top, r.left + 1, r.bottom},
                           {r.right - 1, r.top, r.right, r.bottom}};
    for (const RECT& edge : edges)
        canvas->FillRect(&edge, colour, 0, 255);
}
} // namespace

XFontCreate* XFontCreate::GetInstance()
{
    static XFontCreate instance;
    return &instance;
}

ITTFont* XFontCreate::CreateFontA(const char* face, int size, int, int, int, int bold, int)
{
    if (!face || size <= 0)
        return nullptr;
    std::lock_guard<std::mutex> guard(g_fontLock);
    // Each call adds a font, even for a repeated size. The pointer handed out survives growth of
    // the vector, which moves only the owning pointers.
    g_fonts.push_back(std::make_unique<CFont>(size, bold != 0));
    return g_fonts.back().get();
}

XDesktop::XDesktop()
{
    m_ToolTip.SetVisible(FALSE);
}

// Never destroyed: the program's static objects still reach it at exit.
XDesktop* XDesktop::GetInstance()
{
    static XDesktop* instance = new XDesktop;
    return instance;
}

void XDesktop::SetCanvas(ICanvas* canvas)
{
    m_pCanvas = canvas;
}

ICanvas* XDesktop::GetCanvas() const
{
    return m_pCanvas;
}

XCursor* XDesktop::GetCurrentCursor()
{
    std::lock_guard<std::mutex> guard(m_CursorLock);
    if (!m_pCursor)
    {
        IBitmap* image = CImageLoader::GetInstance()->LoadImageA(kCursorImage);
        if (!image)
            return nullptr;
        const int width = image->GetWidth();
        const int height = image->GetHeight();
        // A 32 by 32 image gets (8 - 16, -16) = (-8, -16), from which XCursor::Draw puts the left
        // edge 8 pixels before the position and the top edge on it.
        m_pCursor = new XCursor(image, POINT{width / 4 - width / 2, -(height / 2)});
    }
    return m_pCursor;
}

void XDesktop::AddWindow(XWindow* window)
{
    if (!window)
        return;
    // Keeps a window from being listed, and so painted, twice.
    RemoveWindow(window);
    m_Windows.push_back(window);
}

void XDesktop::RemoveWindow(XWindow* window)
{
    m_Windows.erase(std::remove(m_Windows.begin(), m_Windows.end(), window), m_Windows.end());
}

XWindow* XDesktop::GetWndByID(int id)
{
    for (XWindow* window : m_Windows)
        if (window->GetID() == id)
            return window;
    return nullptr;
}

void XDesktop::Paint(ICanvas* canvas)
{
    if (!canvas)
        return;
    for (XWindow* window : m_Windows)
        if (window->IsVisible())
            PaintWindow(canvas, window);
    if (m_ToolTip.IsVisible())
        PaintWindow(canvas, &m_ToolTip);
}
