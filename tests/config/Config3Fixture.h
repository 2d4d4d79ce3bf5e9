// The riding, lookup and pet suites: the shared fixture, plus small stand-ins
// for the world and the hero that a test sets on the hub.
#pragma once

#include "include/shell/IClientWorld.h"
#include "tests/config/ConfigFixture.h"
#include "include/things/IActor.h"

#include <string>
#include <vector>

namespace config3 {
using configtest::Row;
using configtest::Rows;

// The world as the tables see it: only the id of the map it holds.
class CFakeWorld final : public IClientWorld
{
  public:
    void Clear() override {}
    void Reserved1(DWORD, DWORD, DWORD) override {}
    IThingTable* GetThingTable() override { return nullptr; }
    DWORD GetControllerExtra() override { return mapID; }

    DWORD mapID = 0;
};

// A player thing that answers only where it stands and which part it holds.
class CFakeActor final : public IActor
{
  public:
    void Release() override {}
    void SetUID(DWORD, DWORD) override {}
    THING_UID GetUID() override { return INVALID_THING_UID; }
    WORD GetThingClassID() override { return 0; }
    void SetLoc(DWORD value) override { loc = value; }
    DWORD* GetLoc(DWORD* out) override
    {
        if (out)
            *out = loc;
        return out;
    }
    IThingClass* GetThingClassInfo() override { return nullptr; }
    BOOL OnSetPrivateContext(const void*, int) override { return FALSE; }
    BOOL OnGetPrivateContext(void*, int*) override { return FALSE; }
    BOOL OnSetPublicContext(const void*, int) override { return FALSE; }
    BOOL OnGetPublicContext(void*, int*) override { return FALSE; }
    BOOL Command(int, intptr_t, intptr_t) override { return FALSE; }
    BOOL OnMessage(WORD, const void*, int) override { return FALSE; }
    void FireResponse(WORD, const void*, int) override {}
    BOOL SubscribeResponse(WORD, IResponseSink*, const char*) override { return FALSE; }
    BOOL SubscribeAction(WORD, IActionSink*, const char*) override { return FALSE; }
    BOOL SubscribeVote(WORD, IVoteSink*, const char*) override { return FALSE; }
    BOOL UnsubscribeResponse(WORD, IResponseSink*) override { return FALSE; }
    BOOL UnsubscribeAction(WORD, IActionSink*) override { return FALSE; }
    BOOL UnsubscribeVote(WORD, IVoteSink*) override { return FALSE; }
    int Accept(IThingVisitor*) override { return 0; }
    IMapItemView* GetMapItemView() override { return nullptr; }
    void SetMapItemView(IMapItemView*) override {}
    const char* GetName() override { return ""; }
    int SetPropNum(int, int) override { return 0; }
    int GetPropNum(int) override { return 0; }
    const char* SetPropStr(int, const char*) override { return ""; }
    const char* GetPropStr(int) override { return ""; }
    BOOL AddPart(IThingPart*) override { return FALSE; }
    BOOL RemovePart(DWORD) override { return FALSE; }
    IThingPart* GetPart(DWORD partID) override
    {
        askedParts.push_back(partID);
        return part;
    }
    BOOL ChangeState(int, int, int) override { return FALSE; }
    IHeroState* GetState() override { return nullptr; }
    BOOL SetController(IHeroController*) override { return FALSE; }
    IBitmap* GetHeadImage() override { return nullptr; }
    void SetDead(BOOL) override {}
    BOOL IsDead() override { return FALSE; }
    BOOL IsAdvanced() override { return FALSE; }
    int GetProp1001() override { return 0; }
    int GetProp1002() override { return 0; }
    int GetProp1065() override { return 0; }
    const void* GetPrivateData8() override { return nullptr; }
    const void* GetPrivateData32() override { return nullptr; }
    const void* GetPrivateRecords(int* count) override
    {
        if (count)
            *count = 0;
        return nullptr;
    }
    const void* GetPrivateData104() override { return nullptr; }

    DWORD loc = 0;
    IThingPart* part = nullptr;
    std::vector<DWORD> askedParts;
};

// x in the low 16 bits, y in the high 16 bits.
inline DWORD Loc(int x, int y)
{
    return (static_cast<DWORD>(static_cast<WORD>(y)) << 16) | static_cast<WORD>(x);
}

// A document of the given body behind the declaration.
std::string Xml(const std::string& body);

// Puts the hub's world, hero and client type back after each test.
class ConfigTableTest : public configtest::ConfigTest
{
  protected:
    void SetUp() override;
    void TearDown() override;

    CFakeWorld m_World;

  private:
    IClientWorld* m_pSavedWorld = nullptr;
    IActor* m_pSavedHero = nullptr;
    int m_nSavedClientType = 1;
};
} // namespace config3
