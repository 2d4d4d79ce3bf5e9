// A teleport portal on the map (class 5): it shows itself and hands its
// context to whoever asks.
#pragma once

#include "things/CThingClassInfo.h"
#include "include/things/IChunnel.h"

#pragma pack(push, 1)
struct SCHUNNEL_PROPERTY
{
    char szName[32]; // the server's text; kept zero-terminated at byte 31
    short nX;
    short nY;
    DWORD dwViewContext; // handed to the view factory with view type 32
    DWORD dwParam;
    DWORD dwDataCount;
    BYTE data[120];
};
#pragma pack(pop)
static_assert(sizeof(SCHUNNEL_PROPERTY) == 168);

class CChunnel final : public IChunnel
{
  public:
    CChunnel();

    // Makes the view and puts it on the map; FALSE without an item class
    // factory or a view.
    BOOL Create();

    void Release() override;
    void SetUID(DWORD uidLow, DWORD uidHigh) override;
    THING_UID GetUID() override { return {m_dwUIDLow, m_dwUIDHigh}; }
    WORD GetThingClassID() override { return GetUID().GetThingClassID(); }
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
    const void* GetContext() override { return &m_Context; }
    DWORD GetChunnelParam() override { return m_Context.dwParam; }
    const BYTE* GetChunnelData(int* count) override;

    virtual int Reserved1(int, int) { return 0; }
    virtual int Reserved2(int, int) { return 0; }

  private:
    ~CChunnel() = default;
    BOOL SetContext(const void* context, int length);

    DWORD m_dwUIDLow = 0xFFFFFFFFu;
    DWORD m_dwUIDHigh = 0xFFFFFFFFu;
    SCHUNNEL_PROPERTY m_Context{};
    IMapItemView* m_pView = nullptr;
    CThingClassInfo m_ClassInfo;
};
