// A monster or non-player character on the map (class 2), made from the
// server's public context with the fixed values of its monster-table row.
// Type 16 is a pet shown on the map (its look and titles come with its
// contexts); type 17 wears a player's look the server sends (0x1088).
#pragma once

#include "outside/Bellvar/IActionSink.h"
#include "include/things/IMonster.h"
#include "include/things/IPositionSink.h"
#include "things/CCreatureBase.h"

#pragma pack(push, 1)
// The private context; also the layout of the monster's data block.
struct SMONSTER_PROPERTY_PRIVATE
{
    char szName[32]; // kept zero-terminated at byte 31
    short nX;
    short nY;
    int nCurrent; // property 7
    int nProp9;
    int nMonsterID; // property 2001, the monster table's key
    int nPosture;   // property 39
    int nDirection; // property 40, 0..8
    int nState;
    int nProp59;
    int nProp2005;
};
// What a type-16 private context carries after the block.
struct SMONSTER_PRIVATE_PET
{
    int nLevel;
    int nMaximum;
    int nLookID;
    int nTitles; // three 8-bit pet-title ids, bits 16-23, 8-15, 0-7
    int nProp2006;
    int nProp60;
    int nPetDirection;
    WORD wPetValue[5];
    int lHalved[6]; // into words 6-11 of the shared pet record, halved
    int nHalved12;
    int nWord13;
    int nWord14;
};
struct SMONSTER_PROPERTY_PUBLIC
{
    char szName[32];
    short nX;
    short nY;
    int nCurrent;
    int nProp9;
    int nMonsterID;
    int nProp2005;
    BYTE byPosture;
    BYTE byDirection; // above 8 becomes 8
    BYTE byState;     // 5 dead, 3 special posture
    BYTE byProp59;
    int nProp60;       // type 16 only
    int nPetDirection; // type 16 only
};
// What a type-16 public context carries after the common part.
struct SMONSTER_PUBLIC_PET
{
    int nLevel;
    int nMaximum;
    int nLookID;
    int nTitles;
    int nProp2006;
};
#pragma pack(pop)
static_assert(sizeof(SMONSTER_PROPERTY_PRIVATE) == 68);
static_assert(sizeof(SMONSTER_PROPERTY_PRIVATE) + sizeof(SMONSTER_PRIVATE_PET) == 142);
static_assert(sizeof(SMONSTER_PROPERTY_PUBLIC) == 64);
static_assert(sizeof(SMONSTER_PROPERTY_PUBLIC) + sizeof(SMONSTER_PUBLIC_PET) == 84);

enum MONSTER_TYPE : int
{
    MONSTER_TYPE_PET = 16,
    MONSTER_TYPE_DRESSED = 17,
    MONSTER_TYPE_VIEW24 = 18,
    MONSTER_TYPE_VIEW23 = 19,
};

// The server's look of a type-17 monster.
constexpr WORD THINGMSG_CSC_MONSTER_LOOK = 0x1088;
// The response after that look: the u64 summon uid of its summon part.
constexpr WORD THINGMSG_ACTION_MONSTER_SUMMON = 0x4088;

class CMonster final : public CCreatureBase<IMonster>, public IPositionSink, public IActionSink
{
  public:
    CMonster();

    // After the public context: the table's values and the view on the map.
    BOOL Create();
    // The view of a type-16 monster from its look id; 1 when made whole.
    int UpdateView(int lookId);
    // The owner's pet record follows the current value (property 7).
    void UpdatePetRecord(int id, int value);

    void Release() override;
    void SetLoc(DWORD loc) override;
    DWORD* GetLoc(DWORD* loc) override;
    BOOL OnSetPrivateContext(const void* context, int length) override;
    BOOL OnSetPublicContext(const void* context, int length) override;
    int Accept(IThingVisitor* visitor) override;

    const char* GetName() override { return GetPropStr(1); }
    int SetPropNum(int propId, int value) override;
    int GetPropNum(int propId) override;
    const char* SetPropStr(int propId, const char* text) override;
    const char* GetPropStr(int propId) override;
    IBitmap* GetHeadImage() override;
    void SetDead(BOOL dead) override { m_bDead = dead; }
    BOOL IsDead() override { return m_bDead; }
    BOOL IsAdvanced() override { return m_nProp60 != 0; }

    int GetMonsterID() override { return m_Data.nMonsterID; }
    const void* GetPrivateRecord() override;
    int GetMonsterType() override { return m_nMonsterType; }
    const void* GetPetRecord() override;
    // Own slots 42 and 43.
    virtual int Reserved42(int, int) { return 0; }
    virtual int Reserved43(int, int) { return 0; }

    void OnPosition(int, const short*) override {}
    void OnAction(IEvent* event) override;

  private:
    ~CMonster() override = default;
    // Steps after the block: the table row, then the type-16 part.
    BOOL CheckRecord();
    void ApplyPetPrivate(const SMONSTER_PRIVATE_PET& pet);
    void ApplyPetPublic(const SMONSTER_PROPERTY_PUBLIC& common, const SMONSTER_PUBLIC_PET& pet);
    void ShowPetView();
    void TraceFailure(const char* format);
    IMapItemView* MakeView(int type, int lookId);
    void ShowTitle();
    void ShowLook(const void* data);

    SMONSTER_PROPERTY_PRIVATE m_Data{};
    BOOL m_bDead = FALSE;
    int m_nLevel = 0;
    int m_nMaximum = 0;
    int m_nProp10 = 0;
    int m_nLookID = 0;
    int m_nTitles = 0;
    int m_nMonsterType = 0;
    int m_nOverlay = 0;
    int m_nProp2006 = 0;
    WORD m_wPetValue[5] = {};
    int m_nProp60 = 0;
    int m_nPetDirection = 0;
    IMapItemView* m_pHeadView = nullptr;
    bool m_bLookSubscribed = false;
};
