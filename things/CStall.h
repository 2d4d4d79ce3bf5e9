// A player's market stall on the map (class 7). Stalls of type 7 and 13
// show their slogan on a banner stretched to the slogan's width from
// "StallSlogan.bmp"; other types get a view that never reaches the map.
#pragma once

#include "things/CThingClassInfo.h"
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

class CStall final : public IStall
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
    void SetUID(DWORD uidLow, DWORD uidHigh) override { m_UID = {uidLow, uidHigh}; }
    THING_UID GetUID() override { return m_UID; }
    WORD GetThingClassID() override { return m_UID.GetThingClassID(); }
    void SetLoc(DWORD loc) override;
    DWORD* GetLoc(DWORD* loc) override;
    IThingClass* GetThingClassInfo() override { return &m_ClassInfo; }
    BOOL OnSetPrivateContext(const void* context, int length) override;
    BOOL OnGetPrivateContext(void*, int*) override { return FALSE; }
    BOOL OnSetPublicContext(const void* context, int length) override;
    BOOL OnGetPublicContext(void*, int*) override { return FALSE; }
    BOOL Command(int, intptr_t, intptr_t) override { return FALSE; }
    BOOL OnMessage(WORD message, const void* data, int length) override;
    void FireResponse(WORD message, const void* data, int length) override;
    BOOL SubscribeResponse(WORD message, IResponseSink* sink, const char* description) override;
    BOOL SubscribeAction(WORD message, IActionSink* sink, const char* description) override;
    BOOL SubscribeVote(WORD message, IVoteSink* sink, const char* description) override;
    BOOL UnsubscribeResponse(WORD message, IResponseSink* sink) override;
    BOOL UnsubscribeAction(WORD message, IActionSink* sink) override;
    BOOL UnsubscribeVote(WORD message, IVoteSink* sink) override;
    int Accept(IThingVisitor* visitor) override;
    IMapItemView* GetMapItemView() override { return m_pView; }
    void SetMapItemView(IMapItemView* view) override { m_pView = view; }
    ULONGLONG GetOwnerUID() override;

    virtual int Reserved1(int, int) { return 0; }
    virtual int Reserved2(int, int) { return 0; }

  private:
    virtual ~CStall() = default;
    BOOL SetContext(const void* context, int length);
    bool HasBanner() const { return m_Context.dwType == 7 || m_Context.dwType == 13; }

    THING_UID m_UID = INVALID_THING_UID;
    SSTALL_PROPERTY m_Context{};
    IMapItemView* m_pView = nullptr;
    CThingClassInfo m_ClassInfo;
    IBitmap* m_pBanner = nullptr;
    bool m_bOnMap = false;
};
