// Another player on the map (class 1, public context), and the base of the
// hero. The player's values live in one 661-byte property block laid out as
// the hero's private context (SACTOR_PROPERTY_PRIVATE); another player fills
// only what the 116-byte public context carries.
#pragma once

#include "things/CCreatureBase.h"
#include "include/things/IActor.h"
#include "include/things/IPositionSink.h"

constexpr int ACTOR_PUBLIC_SIZE = 116;  // sizeof(SACTOR_PROPERTY_PUBLIC)
constexpr int ACTOR_PRIVATE_SIZE = 661; // sizeof(SACTOR_PROPERTY_PRIVATE)
constexpr int ACTOR_PRIVATE_CUT = 581;  // the private context without offsets 581-660
constexpr int ACTOR_NAME_SIZE = 17;     // 16 characters and the terminator

// Local response after which a player shows its light and ride effects.
constexpr WORD THINGMSG_ACTION_SHOW_EFFECTS = 0x4040;

// The map-item view of a player (type 12) is made from this.
struct SACTOR_VIEW_CONTEXT
{
    int nFemale; // 1 when the sex is 2
    IPositionSink* pPositionSink;
};

class CActor : public CCreatureBase<IActor>, public IPositionSink
{
  public:
    CActor();

    // Makes the view, dresses it and puts it on the map; FALSE without an
    // item class factory, a configuration manager or a view, or at position 0.
    virtual BOOL Create();

    void Release() override;
    // Block offset 17.
    void SetLoc(DWORD loc) override;
    // The view's position (0, 0 without a view).
    DWORD* GetLoc(DWORD* loc) override;
    // Another player takes the public context in both.
    BOOL OnSetPrivateContext(const void* context, int length) override;
    BOOL OnSetPublicContext(const void* context, int length) override;
    void FireResponse(WORD message, const void* data, int length) override;
    int Accept(IThingVisitor* visitor) override;
    void SetMapItemView(IMapItemView* view) override;

    const char* GetName() override { return GetPropStr(THINGPROP_NAME); }
    int SetPropNum(int propId, int value) override;
    int GetPropNum(int propId) override;
    const char* SetPropStr(int propId, const char* text) override;
    const char* GetPropStr(int propId) override;
    IBitmap* GetHeadImage() override;
    void SetDead(BOOL dead) override { m_bDead = dead; }
    BOOL IsDead() override { return m_bDead; }
    BOOL IsAdvanced() override { return ReadProp(THINGPROP_ADVANCED) != 0 ? TRUE : FALSE; }
    // The light of the advancement level (property 60) on the view: the old
    // one hidden, the new one shown; unless forced, only when it changed.
    void RefreshSamsaraLight(BOOL force);

    int GetProp1001() override { return GetPropNum(THINGPROP_1001); }
    int GetProp1002() override { return GetPropNum(THINGPROP_1002); }
    int GetProp1065() override { return GetPropNum(THINGPROP_1065); }
    const void* GetPrivateData8() override { return nullptr; }
    const void* GetPrivateData32() override { return nullptr; }
    const void* GetPrivateRecords(int* count) override;
    const void* GetPrivateData104() override { return nullptr; }
    // Two slots after the actor's own that nothing calls.
    virtual int Reserved45(int, int) { return 0; }
    virtual int Reserved46(int, int) { return 0; }

    void OnPosition(int, const short*) override {}

    // The property block as it stands (ACTOR_PRIVATE_SIZE bytes).
    const BYTE* GetBlock() const { return m_Block; }

  protected:
    ~CActor() override = default;

    // Block offset of a numeric property; -1 for an id the block has no place for.
    static int PropOffset(int propId);
    int ReadProp(int propId) const;
    // Stores with the side effects: 40 clamped, 1078 and 1090 refresh the ride.
    void StoreProp(int propId, int value);
    // The stored position, x and y.
    int StoredX() const;
    int StoredY() const;
    DWORD StoredLoc() const;
    // A trace, then 0, for an id the class does not answer.
    int InvalidProp(const char* format, int propId) const;

    // Steps 1-7 of Create: the view made, told its actor, dressed.
    BOOL MakeView();
    // Create's shared start: the view made and put on the map at the stored
    // place, named, coloured, shown and told the ride; direction and bar
    // read before the view hears anything. FALSE without a view.
    BOOL PlaceView(int* direction, int* bar);
    void RefreshLook();
    void RefreshRide();
    void ShowRideEffect(BOOL show);
    // The hero withdraws itself from the hub here; players have nothing to do.
    virtual void OnLeaving() {}
    // The terminator of the name field, whatever the server sent.
    void TerminateName() { m_Block[ACTOR_NAME_SIZE - 1] = 0; }

    BYTE m_Block[ACTOR_PRIVATE_SIZE] = {};
    int m_nHeadKey = 0;
    BOOL m_bDead = FALSE;
    IMapItemView* m_pHeadView = nullptr;
    int m_nLightEffect = 0;

  private:
    void ReleaseHeadView();
};
