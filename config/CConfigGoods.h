// Every goods id of the five goods files in one store. An id belongs to the
// first row that names it, across all five files; lookups never give null but
// a zeroed default record (goods id 0).
#pragma once

#include "config/CScriptSink.h"
#include "include/config/SEQUIPMENT_CONFIG.h"
#include "include/config/SGOODS_CONFIG.h"
#include "include/config/SMEDICAMENT_CONFIG.h"

#include <memory>
#include <unordered_map>

struct SXIUYAN_DUTIES_CONFIG
{
    SGOODS_CONFIG Goods;
    int nValues[5]; // columns 27-29, the last two stay 0
};

class CConfigGoods : public CScriptSink
{
  public:
    // The file an id came from.
    enum
    {
        KIND_EQUIPMENT = 1,
        KIND_MEDICAMENT = 2,
        KIND_WARRANT = 3,
        KIND_VALUABLES = 4,
        KIND_XIUYAN_DUTIES = 5,
    };
    enum
    {
        EQUIPMENT_LEVELS = 10
    };

    CConfigGoods();

    // The five files in order; stops at the first one refused.
    BOOL Load();

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    // The goods take no reload.
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    // Any kind; an equipment answers with its level 0.
    SGOODS_CONFIG* GetGoods(int goodsId);
    SEQUIPMENT_CONFIG* GetEquipment(int goodsId, int level);
    SMEDICAMENT_CONFIG* GetMedicament(int goodsId);
    SGOODS_CONFIG* GetWarrant(int goodsId);
    SGOODS_CONFIG* GetValuables(int goodsId);

  private:
    struct SENTRY
    {
        int nKind = 0;
        SGOODS_CONFIG* pGoods = nullptr; // the head of the block below
        std::unique_ptr<SEQUIPMENT_CONFIG[]> pEquipment;
        std::unique_ptr<SMEDICAMENT_CONFIG> pMedicament;
        std::unique_ptr<SGOODS_CONFIG> pHead;
        std::unique_ptr<SXIUYAN_DUTIES_CONFIG> pXiuyanDuties;
    };

    BOOL ReadFile(int kind, IScriptTable* table);
    void ReadRow(int kind, const CScriptValue& file, int row, SENTRY& entry);
    const SENTRY* Find(int goodsId, int kind) const;

    std::unordered_map<int, SENTRY> m_Goods;
    SGOODS_CONFIG m_DefaultGoods;
    SEQUIPMENT_CONFIG m_DefaultEquipment;
    SMEDICAMENT_CONFIG m_DefaultMedicament;
    SGOODS_CONFIG m_DefaultWarrant;
    SGOODS_CONFIG m_DefaultValuables;
};
