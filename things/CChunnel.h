// A teleport portal on the map (class 5): it shows itself and hands its
// context to whoever asks.
#pragma once

#include "things/CMapThing.h"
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

class CChunnel final : public CMapThing<IChunnel>
{
  public:
    CChunnel();

    // Makes the view and puts it on the map; FALSE without an item class
    // factory or a view.
    BOOL Create();

    void Release() override;
    void SetLoc(DWORD loc) override;
    DWORD* GetLoc(DWORD* loc) override;
    BOOL OnSetPrivateContext(const void* context, int length) override;
    BOOL OnSetPublicContext(const void* context, int length) override;
    int Accept(IThingVisitor* visitor) override;
    const void* GetContext() override { return &m_Context; }
    DWORD GetChunnelParam() override { return m_Context.dwParam; }
    const BYTE* GetChunnelData(int* count) override;

    virtual int Reserved1(int, int) { return 0; }
    virtual int Reserved2(int, int) { return 0; }

  private:
    ~CChunnel() = default;
    BOOL SetContext(const void* context, int length);

    SCHUNNEL_PROPERTY m_Context{};
};
