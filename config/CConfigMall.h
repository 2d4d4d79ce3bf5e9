// The six mall files, one table keyed by mall type (1-6), group and sale id.
// Every item is checked against the goods tables, which are loaded first.
#pragma once

#include "config/CScriptSink.h"
#include "include/config/IConfigManager.h"
#include "config/SSALE_RECORD.h"

#include <map>

class CConfigGoods;

class CConfigMall : public CScriptSink
{
  public:
    enum
    {
        MALL_TYPES = 6
    };

    explicit CConfigMall(CConfigGoods& goods) : m_Goods(goods) {}

    // The file name picks the mall type.
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigMall();

    // The six files in mall-type order; 0 at the first one refused, no trace.
    BOOL Load();
    // From the lowest group of the mall type that holds the sale id.
    SSALE_RECORD* GetSale(int saleID, int mallType);
    SALE_MAP* GetGroup(int group, int mallType);

    // Index mallType - 1.
    static const char* const FILES[MALL_TYPES];

  private:
    // A reload of one file empties and refills that mall type only.
    BOOL ParseMallFile(int mallType, IScriptTable* table, const char* fileName);

    CConfigGoods& m_Goods;
    std::map<int, SALE_MAP> m_Malls[MALL_TYPES]; // group -> sale id -> sale
};
