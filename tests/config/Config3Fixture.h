// The riding, lookup and pet suites: the shared fixture, plus small stand-ins
// for the world and the hero that a test sets on the hub.
#pragma once

#include "include/shell/IClientWorld.h"
#include "tests/config/ConfigFixture.h"
#include "tests/common/NullThings.h"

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
class CFakeActor final : public test::NullActor<>
{
  public:
    void SetLoc(DWORD value) override { loc = value; }
    DWORD* GetLoc(DWORD* out) override
    {
        if (out)
            *out = loc;
        return out;
    }
    IThingPart* GetPart(DWORD partID) override
    {
        askedParts.push_back(partID);
        return part;
    }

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
