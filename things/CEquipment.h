// Plain equipment and the base of the other equipment classes: the 85-byte
// context, ten effects and an inscription effect made from a public context,
// an attached metasoul, the equip rule and the inscription.
//
// Decisions:
// - A public context announcing a metasoul but shorter than 85 + 54 bytes
//   is taken without its metasoul part.
// - OnGetPublicContext with a metasoul attached needs room for 139 bytes;
//   a smaller buffer is refused (FALSE, nothing written).
// - The inscription text is handed out from a terminated copy, so a server
//   text that fills its field is cut to 16 characters; the context keeps
//   the bytes as sent.
// - A saint weapon soul puts its metasoul after its own block
//   (MetasoulOffset).
#pragma once

#include "things/CEffectGoods.h"
#include "things/GoodsTypes.h"
#include "include/things/IEquipment.h"

struct ICreature;
struct SEQUIPMENT_CONFIG;

class CEquipment : public CEffectGoods<IEquipment, SEQUIPMENT_PROPERTY>
{
  public:
    CEquipment();

    void Release() override;
    BOOL OnSetPrivateContext(const void* context, int length) override;
    BOOL OnSetPublicContext(const void* context, int length) override;
    BOOL OnGetPublicContext(void* buffer, int* length) override;

    int GetPropNum(DWORD id) override;
    const char* GetStrProp(DWORD id) override;
    void* QueryGoodsInterface(DWORD interfaceId) override;

    void GetCurMaxValue(int* cur, int* max) override;
    BOOL CanEquip(IThing* target, int place) override;
    int GetEquipLevel() override { return static_cast<int>(m_Context.dwEquipLevel); }
    int GetEquipParam() override { return static_cast<int>(m_Context.dwEquipParam); }
    IWeaponSoul* GetWeaponSoul() override { return nullptr; }
    IAvatar* GetAvatar() override { return nullptr; }
    BOOL SetEquipParamHigh(int) override { return FALSE; }
    int GetEquipParamHigh() override { return 0; }
    BOOL IsGradedEquipment() override { return FALSE; }
    const char* GetInscriptionText() override { return m_szInscription; }
    BOOL SetInscriptionText(const char* text) override;
    BOOL SetInscription(const void* block) override;
    BYTE GetInscriptionFlag() override { return m_Context.Inscription.byFlag; }
    BOOL SetInscriptionFlag(BYTE value) override;
    int GetInscriptionEffectID() override { return static_cast<int>(m_Context.Inscription.dwEffectID); }
    BOOL SetInscriptionEffectID(int id) override;
    BOOL EquipReserved(int) override { return TRUE; }
    IEffect* GetInscriptionEffect() override { return m_pInscriptionEffect; }
    const void* GetEudemonSkillData() override { return nullptr; }

    virtual BOOL Reserved1(int, int) { return TRUE; }
    virtual BOOL Reserved2(int, int) { return TRUE; }
    virtual void ReleaseEffects();
    virtual ~CEquipment();

    // The creation step: name and subclass from the goods record.
    BOOL CreateFromRecord();
    // The metasoul context appended to a public context (54 bytes).
    BOOL SetMetasoulContext(const void* context, int length);
    int GetSubClass() const { return m_nSubClass; }

  protected:
    // Where the metasoul context lies in a public context.
    virtual int MetasoulOffset() { return EQUIPMENT_CONTEXT_SIZE; }
    void KeepInscriptionText();
    // The equipment record of the goods id at the equipment level; null when
    // there is none (a record of goods id 0 counts as none).
    SEQUIPMENT_CONFIG* EquipmentRecord();
    // Formats the refusal with the record's name, sends it to the target as
    // its tip, FALSE.
    static BOOL Refuse(IThing* target, const char* format, const char* name, const char* grade = nullptr);
    // The target (not null) as a player of thing class 1 that answers
    // properties; null for any other thing.
    static ICreature* PlayerOf(IThing* target);
    // Goods that never wear (costumes, weapon souls): a count of 1, 10 of 10
    // durability, 0 for properties 7-10; any other id is traced as the
    // class's invalid property.
    static int UnwornPropNum(DWORD id, const char* className);
    static void UnwornCurMaxValue(int* cur, int* max);

    int m_nSubClass = 0;
    IEffect* m_pInscriptionEffect = nullptr;
    char m_szInscription[17] = {};
};
