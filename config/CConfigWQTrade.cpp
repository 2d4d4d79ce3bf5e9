/*
 * Reads the sales of the trade file into one map per type and keeps a second index from list key
 * to sale ids. OnScriptLoaded fills both and checks item quantities against the stack limits of
 * the goods table given to the constructor. The getters return pointers into these maps, which a
 * reload makes invalid.
 */
#include "config/CConfigWQTrade.h"

#include "config/CConfigGoods.h"
#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

const char* const CConfigWQTrade::FILE_NAME = "Data\\Scp\\WQTrade.cse";

namespace {
enum
{
    TYPE_LISTED = 2,    // also filed under its list key
    TYPE_GIFT_PACK = 3, // sold one at a time
};
}

CConfigWQTrade::~CConfigWQTrade() = default;

// A failing row stops the reading: the rows before it stay. A type-2 row is
// listed under its key before its checks, so a failing one stays listed.
BOOL CConfigWQTrade::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    // Both are emptied together, so that the lists name no sale of an earlier load.
    m_Types.clear();
    m_Lists.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 0; row < rows; ++row)
    {
        const int saleID = CellInt(file, row, 0);
        SSALE_RECORD record;
        ReadSaleRecord(file, row, false, record);
        const int type = record.nGroup;
        // A gift pack with a purchase count of 2 ends the load here, while a count of 1 passes.
        if (type == TYPE_GIFT_PACK && record.SinglePurchaseCount() > 1)
        {
            TraceFormat(ConfigTrace(), "配置文件 %s 销售ID= %d 礼包单次购买数量出错，数量不能超过1",
                        FILE_NAME, saleID);
            return FALSE;
        }
        if (type == TYPE_LISTED)
            m_Lists[record.ListKey()].push_back(saleID);
        const int count = record.ReadItemCount();
        for (int j = 0; j < count; ++j)
        {
            const SSALE_ITEM& item = record.Items[j];
            // Each item within the count must have an id: with a count of 3 and a third id of 0,
            // the load stops here.
            if (item.nItemID == 0)
            {
                TraceFormat(ConfigTrace(), "配置文件 %s 销售ID= %d 礼包内物品数量出错", FILE_NAME, saleID);
                return FALSE;
            }
            // A quantity equal to the limit passes: with a limit of 20, 20 is accepted and 21 ends
            // the load.
            if (item.nQuantity > m_Goods.GetGoods(item.nItemID)->nStackLimit)
            {
                TraceFormat(ConfigTrace(), "配置文件 %s 销售ID= %d 物品ID= %d超过叠加数量", FILE_NAME, saleID,
                            item.nItemID);
                return FALSE;
            }
        }
        SALE_MAP& sales = m_Types[type];
        // Repeats are looked for within one type only, so a sale id may stand once under type 1
        // and once under type 2.
        if (sales.count(saleID))
        {
            TraceFormat(ConfigTrace(), "配置文件 %s 销售ID= %d重复", FILE_NAME, saleID);
            return FALSE;
        }
        sales[saleID] = record;
    }
    return TRUE;
}

BOOL CConfigWQTrade::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigWQTrade::Load()
{
    return LoadFileQuiet(FILE_NAME);
}

SSALE_RECORD* CConfigWQTrade::GetSale(int saleID)
{
    // The map runs through its types in ascending order, which is what makes the lowest type win.
    for (auto& type : m_Types)
    {
        auto found = type.second.find(saleID);
        if (found != type.second.end())
            return &found->second;
    }
    return nullptr;
}

std::vector<int>* CConfigWQTrade::GetSaleList(int listKey)
{
    auto found = m_Lists.find(listKey);
    return found != m_Lists.end() ? &found->second : nullptr;
}

SALE_MAP* CConfigWQTrade::GetSaleMap(int type)
{
    auto found = m_Types.find(type);
    return found != m_Types.end() ? &found->second : nullptr;
}

int CConfigWQTrade::GetListCount() const
{
    return static_cast<int>(m_Lists.size());
}
