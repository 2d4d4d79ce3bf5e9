// What the goods tests stand on: the things hub with the library built in,
// the real effect stand-in loaded by file name, a configuration manager that
// answers goods records, and a world whose thing table the test can fill.
#pragma once

#include "outside/Glimmar/IEffectFactory.h"
#include "tests/things/ContextBytes.h"
#include "tests/things/GoodsTestConfig.h"
#include "tests/things/ThingsTestHub.h"
#include "things/GoodsTypes.h"
#include "include/things/ICreature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct IGoods;

namespace things_test {
// A player or monster target whose properties the test sets, hearing its tips.
class TestTarget final : public StubCreature<ICreature>
{
  public:
    explicit TestTarget(DWORD classId);

    void SetUID(DWORD, DWORD) override {}
    THING_UID GetUID() override { return {1, classId << 16}; }
    WORD GetThingClassID() override { return static_cast<WORD>(classId); }
    BOOL OnSetPrivateContext(const void*, int) override { return FALSE; }
    BOOL OnSetPublicContext(const void*, int) override { return FALSE; }
    BOOL OnMessage(WORD message, const void* data, int length) override;
    const char* GetName() override { return "target"; }
    int SetPropNum(int id, int value) override { return props[id] = value; }
    int GetPropNum(int id) override { return props.count(id) ? props[id] : 0; }
    BOOL IsAdvanced() override { return advanced; }

    DWORD classId;
    std::map<int, int> props;
    BOOL advanced = FALSE;
    std::vector<std::string> tips; // the texts of the 0x403E messages
    std::vector<int> tipLengths;
};

class GoodsWorld
{
  public:
    explicit GoodsWorld(bool withEffects = true);
    ~GoodsWorld();
    GoodsWorld(const GoodsWorld&) = delete;
    GoodsWorld& operator=(const GoodsWorld&) = delete;

    // Through the factory, as the program creates goods.
    IGoods* Create(bool privateContext, const std::vector<unsigned char>& context, DWORD uidLow = 0x100,
                   DWORD uidHigh = 0x40000);
    // Effect ids the stand-in was asked for since the last call.
    std::vector<int> TakeAskedEffects();
    int LiveEffects() const { return m_live ? m_live() : -1; }
    void FailEffects(std::vector<int> ids);
    // Subscriptions at the event server naming that source.
    int SubscriptionsNaming(const void* source) const { return hub.SubscriptionsNaming(source); }
    std::vector<std::string> Traces() const { return hub.trace.Texts(); }

    TestHub hub;
    GoodsConfig config;
    HubWorld world;
    std::unique_ptr<InProcessLibrary> library;

  private:
    HMODULE m_glimmar = nullptr;
    IEffectFactory* m_effects = nullptr;
    PFN_GlimmarLiveEffects m_live = nullptr;
    PFN_GlimmarAskedIds m_asked = nullptr;
    PFN_GlimmarSetFailingIds m_failing = nullptr;
    int m_askedSeen = 0;
};

// The context a thing writes, its private or its public one: refused in a
// buffer one byte short of length, written whole in one of room bytes; the
// bytes written.
inline std::vector<unsigned char> WrittenContext(IThing* thing, bool privateContext, int length, int room)
{
    auto get = [&](void* buffer, int* size) {
        return privateContext ? thing->OnGetPrivateContext(buffer, size)
                              : thing->OnGetPublicContext(buffer, size);
    };
    std::vector<unsigned char> buffer(static_cast<size_t>(room));
    int size = length - 1;
    EXPECT_FALSE(get(buffer.data(), &size)) << "in " << size << " bytes";
    size = room;
    EXPECT_TRUE(get(buffer.data(), &size));
    EXPECT_EQ(size, length);
    buffer.resize(static_cast<size_t>(std::clamp(size, 0, room)));
    return buffer;
}
} // namespace things_test
