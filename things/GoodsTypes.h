// The goods contexts as the server sends them: packed, little-endian, fields
// back to back. They are filled only by a bounded copy of a buffer whose
// length was checked first.
#pragma once

#include "platform/include/windows.h"

#include <cstddef>

// Interface ids of IGoods::QueryGoodsInterface.
enum GOODS_IFACE : DWORD
{
    GOODS_IFACE_EQUIPMENT = 1,
    GOODS_IFACE_MEDICAMENT = 2,
    GOODS_IFACE_WARRANT = 3,
    GOODS_IFACE_VALUABLES = 4,
    GOODS_IFACE_MEDICAMENT_SUB14 = 5,
};

// Flags of the goods head.
constexpr DWORD GOODS_FLAG_EQUIPPABLE = 0x200;
constexpr BYTE GOODS_METASOUL_FOLLOWS = 0x01; // a metasoul context follows the goods context
constexpr BYTE GOODS_METASOUL_DROP = 0x02;    // the attached metasoul goes

#pragma pack(push, 1)
struct SGOODS_PROPERTY_HEAD
{
    DWORD dwGoodsID;
    DWORD dwNumber;
    DWORD dwFlags;
    DWORD dwParam;
    BYTE byMetasoulFlags;
};

struct SEQUIPMENT_INSCRIPTION
{
    char szText[17];
    BYTE byFlag;
    DWORD dwEffectID;
};

struct SEQUIPMENT_PROPERTY
{
    SGOODS_PROPERTY_HEAD Head;
    DWORD dwCurValue;
    DWORD dwMaxValue;
    WORD wEffectID[10];
    DWORD dwEquipLevel;
    DWORD dwEquipParam;
    SEQUIPMENT_INSCRIPTION Inscription;
    BYTE byZLGrade;
    BYTE byProp10;
    BYTE byCarried[8];
};

struct SMEDICAMENT_PROPERTY
{
    SGOODS_PROPERTY_HEAD Head;
    BYTE byData[20];
    DWORD dwCarried;
};

// The block a subclass-14 medicament appends to its context.
struct SMEDICAMENT_SUB14_BLOCK
{
    WORD a;
    WORD b;
    BYTE c;
    WORD d;
    DWORD e;
    DWORD f[3];
    DWORD g;
    DWORD h;
    DWORD i;
};

struct SWARRANT_PROPERTY
{
    SGOODS_PROPERTY_HEAD Head;
    WORD wEffectID[10];
};

struct SMETASOUL_PROPERTY
{
    DWORD dwID;
    BYTE byProp1To7[7];
    WORD wProp9To20[12];
    DWORD dwProp21;
    WORD wGemEffectID[4];
    WORD wExtraEffectID;
    BYTE byProp8;
    DWORD dwProp22;
};

// Bytes 85-94 of a saint weapon soul's context.
struct SSAINT_SOUL_BLOCK
{
    WORD wBonus[4];
    BYTE byLevelBase;
    BYTE byAttribute6;
};
// The context of a costume, mapped onto the equipment context.
struct SAVATAR_PROPERTY
{
    DWORD dwGoodsID;
    int nServerTime; // seconds, when the server made the record
    int nExpireTime; // 0 or -1: no limit
    DWORD dwParamA;
    DWORD dwParamB;
    DWORD dwFlags;
    DWORD dwParam;
    DWORD dwEquipLevel;
    DWORD dwEquipParam;
    BYTE byEffects[20]; // eight effect ids and 4 bytes, or a pet's 16-byte id
};
#pragma pack(pop)

static_assert(sizeof(SAVATAR_PROPERTY) == 56);
static_assert(offsetof(SAVATAR_PROPERTY, byEffects) == 36);

static_assert(sizeof(SGOODS_PROPERTY_HEAD) == 17);
static_assert(sizeof(SEQUIPMENT_INSCRIPTION) == 22);
static_assert(sizeof(SEQUIPMENT_PROPERTY) == 85);
static_assert(offsetof(SEQUIPMENT_PROPERTY, wEffectID) == 25);
static_assert(offsetof(SEQUIPMENT_PROPERTY, dwEquipLevel) == 45);
static_assert(offsetof(SEQUIPMENT_PROPERTY, Inscription) == 53);
static_assert(offsetof(SEQUIPMENT_PROPERTY, byZLGrade) == 75);
static_assert(sizeof(SMEDICAMENT_PROPERTY) == 41);
static_assert(sizeof(SMEDICAMENT_SUB14_BLOCK) == 35);
static_assert(offsetof(SMEDICAMENT_SUB14_BLOCK, d) == 5);
static_assert(offsetof(SMEDICAMENT_SUB14_BLOCK, f) == 11);
static_assert(sizeof(SWARRANT_PROPERTY) == 37);
static_assert(sizeof(SMETASOUL_PROPERTY) == 54);
static_assert(offsetof(SMETASOUL_PROPERTY, wGemEffectID) == 39);
static_assert(offsetof(SMETASOUL_PROPERTY, byProp8) == 49);
static_assert(sizeof(SSAINT_SOUL_BLOCK) == 10);

constexpr int GOODS_HEAD_SIZE = sizeof(SGOODS_PROPERTY_HEAD);
constexpr int EQUIPMENT_CONTEXT_SIZE = sizeof(SEQUIPMENT_PROPERTY);
constexpr int METASOUL_CONTEXT_SIZE = sizeof(SMETASOUL_PROPERTY);

// Copies size bytes of buf into out through the bounded reader; false when
// buf holds fewer than size bytes (out then unchanged).
bool ReadGoodsBytes(const void* buf, int len, int offset, void* out, int size);
// Copies size bytes of in to buf at offset through the bounded writer.
bool WriteGoodsBytes(void* buf, int len, int offset, const void* in, int size);
