// The trade file WQTrade.cse (no header row), keyed by type and sale id; type-2
// sales are also listed by their list key, in file order. Every check of a
// row fails the whole file.
#pragma once

#include "config/CScriptSink.h"
#include "include/config/IConfigManager.h"
#include "config/SSALE_RECORD.h"

#include <map>
#include <vector>

class CConfigGoods;

class CConfigWQTrade : public CScriptSink
{
  public:
    explicit CConfigWQTrade(CConfigGoods& goods) : m_Goods(goods) {}

    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    virtual ~CConfigWQTrade();

    // The loader's result, without a trace.
    BOOL Load();
    // From the lowest type that holds the sale id.
    SSALE_RECORD* GetSale(int saleID);
    std::vector<int>* GetSaleList(int listKey);
    SALE_MAP* GetSaleMap(int type);
    // List keys, not sale ids.
    int GetListCount() const;

    static const char* const FILE_NAME;

  private:
    CConfigGoods& m_Goods;
    std::map<int, SALE_MAP> m_Types;
    std::map<int, std::vector<int>> m_Lists;
};
