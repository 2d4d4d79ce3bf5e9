#include "outside/Panelry/Panelry.h"

#include <memory>
#include <mutex>
#include <vector>

namespace
{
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
    g_fonts.push_back(std::make_unique<CFont>(size, bold != 0));
    return g_fonts.back().get();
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
