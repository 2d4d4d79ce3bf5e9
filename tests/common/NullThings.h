// Things answering nothing, for suites that need a thing, a creature, an actor
// or a monster of their own: each test thing gives what it does beyond that.
// A thing keeps the uid it is given; its class is the uid's.
#pragma once

#include "include/things/IActor.h"
#include "include/things/IMonster.h"
#include "include/things/IThing.h"

namespace test {
template <class Interface = IThing> class NullThing : public Interface
{
  public:
    NullThing() = default;
    explicit NullThing(THING_UID id) : uid(id) {}

    void Release() override {}
    void SetUID(DWORD low, DWORD high) override { uid = {low, high}; }
    THING_UID GetUID() override { return uid; }
    WORD GetThingClassID() override { return uid.GetThingClassID(); }
    void SetLoc(DWORD) override {}
    DWORD* GetLoc(DWORD* loc) override { return loc; }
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

    THING_UID uid = INVALID_THING_UID;
};

// Interface is ICreature or one derived from it.
template <class Interface = ICreature> class NullCreature : public NullThing<Interface>
{
  public:
    using NullThing<Interface>::NullThing;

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
    IThingPart* GetPart(DWORD) override { return nullptr; }
    BOOL ChangeState(int, int, int) override { return FALSE; }
    IHeroState* GetState() override { return nullptr; }
    BOOL SetController(IHeroController*) override { return FALSE; }
    IBitmap* GetHeadImage() override { return nullptr; }
    void SetDead(BOOL) override {}
    BOOL IsDead() override { return FALSE; }
    BOOL IsAdvanced() override { return FALSE; }
};

// Base is a creature of the IActor interface (NullCreature<IActor> or one
// built on it).
template <class Base = NullCreature<IActor>> class NullActor : public Base
{
  public:
    using Base::Base;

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
};

// Base is a creature of the IMonster interface.
template <class Base = NullCreature<IMonster>> class NullMonster : public Base
{
  public:
    using Base::Base;

    int GetMonsterID() override { return 0; }
    const void* GetPrivateRecord() override { return nullptr; }
    int GetMonsterType() override { return 0; }
    const void* GetPetRecord() override { return nullptr; }
};
} // namespace test
