// The window-system library, imported by the program: desktop, windows, the
// pointer, fonts and image loading. Only what the client calls is here.
#pragma once

#include "platform/include/windows.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#ifdef PANELRY_BUILD
#define PANELRY_API __attribute__((visibility("default")))
#else
#define PANELRY_API
#endif

struct ICanvas;
struct IBitmap;

// A font the client draws text with.
struct ITTFont
{
    virtual void Release() = 0;
    virtual int GetHeight() = 0;
    // The text's width in pixels: the library's fonts give
    // every byte half the font's height.
    virtual int GetTextWidth(const char* text)
    {
        return text ? static_cast<int>(__builtin_strlen(text)) * (GetHeight() / 2) : 0;
    }
};

class PANELRY_API XFontCreate
{
  public:
    static XFontCreate* GetInstance();
    // face, size, then the client's flags; the sixth argument asks for a bold font.
    ITTFont* CreateFontA(const char* face, int size, int a, int b, int c, int bold, int cacheSize);
};

// A window of the user interface: its id, place (in the coordinates of the
// canvas it is painted on), visibility, alpha and trait bits. Its creator owns
// it. The desktop paints it as a one-pixel frame of its colour over its
// background, which is its colour blended at its alpha.
class PANELRY_API XWindow
{
  public:
    explicit XWindow(int id = 0, WORD colour = 0xFFFF);
    XWindow(const XWindow&) = delete;
    XWindow& operator=(const XWindow&) = delete;

    int GetID() const { return m_nID; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL visible) { m_bVisible = visible; }
    // The background's opacity: 0 (none) to 255.
    void SetAlpha(int alpha);
    int GetAlpha() const { return m_nAlpha; }
    // Sets (on) or clears the given trait bits.
    void SetWndTraits(DWORD traits, BOOL on);
    DWORD GetWndTraits() const { return m_dwTraits; }
    WORD GetColour() const { return m_wColour; }

    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Reserved6() {}
    virtual void Reserved7() {}
    virtual void Reserved8() {}
    virtual void SetWndRect(const RECT* rect);
    virtual void GetWndRect(RECT* rect);
    virtual ~XWindow() = default;

  private:
    int m_nID;
    RECT m_rcWnd = {0, 0, 0, 0};
    BOOL m_bVisible = TRUE;
    int m_nAlpha = 255;
    DWORD m_dwTraits = 0;
    WORD m_wColour;
};

// The pointer that the window system shows: an image placed by its hot spot.
class PANELRY_API XCursor
{
  public:
    // The image is not owned (the image loader keeps it).
    XCursor(IBitmap* image, POINT hotSpot);

    void SetPos(int x, int y);
    // (x, y) of the last position to (x + image width, y + image height).
    RECT GetRect() const;
    IBitmap* GetImage() const { return m_pImage; }
    // The pointer's point relative to the image's centre: the image is drawn
    // with its centre (half its width and height, rounded down) at the
    // position minus the hot spot.
    POINT GetHotSpot() const { return m_ptHotSpot; }
    // The image at the last position; its transparent pixels keep the canvas's.
    void Draw(ICanvas* canvas);

  private:
    POINT m_ptPos = {0, 0};
    IBitmap* m_pImage;
    POINT m_ptHotSpot;
};

// The desktop of the window system: the root of the user interface's windows,
// drawn on the canvas it is given.
class PANELRY_API XDesktop
{
  public:
    static XDesktop* GetInstance();
    // The canvas the desktop draws on from now on (not owned).
    void SetCanvas(ICanvas* canvas);
    ICanvas* GetCanvas() const;
    // The hand of Data\Pic\Cursor\Hand.tga (working folder), pointing with its
    // finger tip (a quarter of the image's width from its left, on its top
    // row); null while that image does not load.
    XCursor* GetCurrentCursor();
    // Whether the chat panes are in the program's independent chat window.
    void SetIndependentStyle(bool on) { m_bIndependent = on; }
    bool GetIndependentStyle() const { return m_bIndependent; }
    // Whether the mouse is over the independent chat window.
    void SetInIndependentChat(bool in) { m_bInChat = in; }
    bool IsInIndependentChat() const { return m_bInChat; }
    // The desktop's own tooltip window, hidden until shown.
    XWindow* GetSysToolTip() { return &m_ToolTip; }

    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void Reserved4() {}
    // A window's traits decide where the desktop lists it, so a change of
    // traits goes between taking the window out (slot 6) and putting it back
    // (slot 5, on top). Adding a listed window moves it on top.
    virtual void AddWindow(XWindow* window);
    virtual void RemoveWindow(XWindow* window);
    virtual void Reserved7() {}
    virtual void Reserved8() {}
    virtual void Reserved9() {}
    virtual void Reserved10() {}
    virtual void Reserved11() {}
    virtual void Reserved12() {}
    virtual void Reserved13() {}
    virtual void Reserved14() {}
    virtual void Reserved15() {}
    virtual void Reserved16() {}
    virtual void Reserved17() {}
    virtual void Reserved18() {}
    virtual void Reserved19() {}
    virtual void Reserved20() {}
    virtual void Reserved21() {}
    virtual void Reserved22() {}
    virtual void Reserved23() {}
    virtual void Reserved24() {}
    virtual void Reserved25() {}
    virtual void Reserved26() {}
    virtual void Reserved27() {}
    virtual void Reserved28() {}
    virtual void Reserved29() {}
    virtual void Reserved30() {}
    virtual void Reserved31() {}
    virtual void Reserved32() {}
    virtual void Reserved33() {}
    virtual void Reserved34() {}
    virtual void Reserved35() {}
    virtual void Reserved36() {}
    virtual void Reserved37() {}
    virtual void Reserved38() {}
    virtual void Reserved39() {}
    virtual void Reserved40() {}
    virtual void Reserved41() {}
    virtual void Reserved42() {}
    virtual void Reserved43() {}
    virtual void Reserved44() {}
    virtual void Reserved45() {}
    virtual void Reserved46() {}
    virtual void Reserved47() {}
    virtual void Reserved48() {}
    virtual void Reserved49() {}
    virtual void Reserved50() {}
    virtual void Reserved51() {}
    // The listed window with the id, or null.
    virtual XWindow* GetWndByID(int id);
    // Every visible listed window, bottom first, then the tooltip when visible.
    virtual void Paint(ICanvas* canvas);

  private:
    XDesktop();

    std::atomic<ICanvas*> m_pCanvas{nullptr};
    // The pointer is asked for from more than one thread.
    std::mutex m_CursorLock;
    XCursor* m_pCursor = nullptr;
    std::atomic<bool> m_bIndependent{false};
    std::atomic<bool> m_bInChat{false};
    std::vector<XWindow*> m_Windows;
    XWindow m_ToolTip{0, 0xFFE0};
};

// Pictures from files as bitmaps of the canvas library: BMP files as the
// canvas library reads them, and TGA files (uncompressed true colour of 24 or
// 32 bits, either row order), whose pixels with an alpha below 128 become the
// canvas library's transparent colour.
class PANELRY_API CImageLoader
{
  public:
    static CImageLoader* GetInstance();
    // The picture of the file (a client path), or null when it does not load.
    // A file is read once and its picture kept by the loader for the life of
    // the library: callers never release it.
    IBitmap* LoadImageA(const char* path);

  private:
    CImageLoader() = default;

    // A file that was not there, by the path as given: not looked for again
    // until its folder changes (a file made, removed or renamed there).
    struct Missing
    {
        std::string folder;
        bool folderFound;
        long long seconds;
        long nanoseconds;
    };
    static Missing FolderState(const std::string& folder);
    static bool SameState(const Missing& a, const Missing& b);

    std::mutex m_Lock;                        // the cursor thread loads the pointer's image
    std::map<std::string, IBitmap*> m_Images; // by the resolved path
    // By the absolute path as given: a picture once read is not looked up on disk again.
    std::map<std::string, IBitmap*> m_ByPath;
    std::map<std::string, Missing> m_Missing;
};
