// A player's market stall on the map (class 7). Stalls of type 7 and 13
// show their slogan on a banner stretched to the slogan's width from
// "StallSlogan.bmp"; other types get a view that never reaches the map.
#pragma once

#include "things/CMapThing.h"
#include "include/things/IStall.h"

struct IBitmap;

#pragma pack(push, 1)
struct SSTALL_PROPERTY
{
    char szSlogan[64]; // the server's text; kept zero-terminated at byte 63
    short nX;
    short nY;
    DWORD dwType; // 7 and 13 have a banner; handed to the view factory
    DWORD dwOwnerLow;
    DWORD dwOwnerHigh;
};
#pragma pack(pop)
static_assert(sizeof(SSTALL_PROPERTY) == 80);

class CStall final : public CMapThing<IStall>
{
  public:
    CStall();

    BOOL Create();
    // The banner of width slogan + 8 and the slogan image's height: left cap
    // (4 pixels), 13-pixel middle tiles from x = 4 while x < width, right cap
    // last. Tiles are clipped to the banner and to the image.
    void MakeSloganBanner();
    IBitmap* GetBanner() const { return m_pBanner; }

    void Release() override;
    void SetLoc(DWORD loc) override;
    DWORD* GetLoc(DWORD* loc) override;
    BOOL OnSetPrivateContext(const void* context, int length) override;
    BOOL OnSetPublicContext(const void* context, int length) override;
    int Accept(IThingVisitor* visitor) override;
    ULONGLONG GetOwnerUID() override;

    virtual int Reserved1(int, int) { return 0; }
    virtual int Reserved2(int, int) { return 0; }

  private:
    virtual ~CStall() = default;
    BOOL SetContext(const void* context, int length);
    bool HasBanner() const { return m_Context.dwType == 7 || m_Context.dwType == 13; }

    SSTALL_PROPERTY m_Context{};
    IBitmap* m_pBanner = nullptr;
    bool m_bOnMap = false;
};
