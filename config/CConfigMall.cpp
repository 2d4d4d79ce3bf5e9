/*
 * Reads six sale files into one table per mall type and finds sales by id or by group. Load goes
 * through FILES in order; OnScriptLoaded turns the file name back into a mall type, and
 * ParseMallFile refills that type. The goods tables must be filled first, because item quantities
 * are compared with their stack limits. Lookups return pointers into the maps, which stay valid
 * until that mall type is read again.
 */
#include "config/CConfigMall.h"

#include "config/CConfigGoods.h"
#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

#include <strings.h>

const char* const CConfigMall::FILES[MALL_TYPES] = {
    "Data\\Scp\\AnnualMall.cse", "Data\\Scp\\CrossSvrMall.cse",    "Data\\Scp\\DuihuanMall.cse",
    "Data\\Scp\\XmasMall.cse",   "Data\\Scp\\honourtradeitem.cse", "Data\\Scp\\DDGB_Mall.cse",
};

CConfigMall::~CConfigMall() = default;

BOOL CConfigMall::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char* fileName)
{
    if (!fileName)
        return FALSE;
    // The position in FILES decides the type, so index 2 gives mall type 3. The whole path must
    // match, ignoring case.
    for (int i = 0; i < MALL_TYPES; ++i)
        if (strcasecmp(fileName, FILES[i]) == 0)
            return ParseMallFile(i + 1, table, fileName);
    return FALSE;
}

BOOL CConfigMall::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigMall::Load()
{
    for (const char* file : FILES)
        if (!LoadFileQuiet(file))
            return FALSE;
    return TRUE;
}

// A failing row stops the reading: the rows before it stay in the mall.
BOOL CConfigMall::ParseMallFile(int mallType, IScriptTable* table, const char* fileName)
{
    if (!table || mallType < 1 || mallType > MALL_TYPES)
        return FALSE;
    std::map<int, SALE_MAP>& groups = m_Malls[mallType - 1];
    groups.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 0; row < rows; ++row)
    {
        const int saleID = CellInt(file, row, 0);
        SSALE_RECORD record;
        ReadSaleRecord(file, row, true, record);
        const int count = record.ReadItemCount();
        // A zero item id refuses the rest of the file, but a quantity above the stack limit is
        // only traced and the sale is still stored.
        for (int j = 0; j < count; ++j)
        {
            const SSALE_ITEM& item = record.Items[j];
            if (item.nItemID == 0)
            {
                TraceFormat(ConfigTrace(), "配置文件 %s 销售ID= %d 用于兑换材料ID配置为0", fileName, saleID);
                return FALSE;
            }
            // An unknown id answers with the zeroed record: its limit is 0.
            if (item.nQuantity > m_Goods.GetGoods(item.nItemID)->nStackLimit)
                TraceFormat(ConfigTrace(), "配置文件 %s 销售ID= %d 物品ID= %d超过叠加数量,或物品配置有误",
                            fileName, saleID, item.nItemID);
        }
        SALE_MAP& sales = groups[record.nGroup];
        // Sale ids must be unique within a group only; the same id may stand in two groups.
        if (sales.count(saleID))
        {
            TraceFormat(ConfigTrace(), "配置文件 %s 销售ID= %d重复", fileName, saleID);
            return FALSE;
        }
        sales[saleID] = record;
    }
    return TRUE;
}

SSALE_RECORD* CConfigMall::GetSale(int saleID, int mallType)
{
    if (mallType < 1 || mallType > MALL_TYPES)
        return nullptr;
    // The map is walked in ascending group order, so with sale 5 in groups 2 and 7 the one from
    // group 2 is returned.
    for (auto& group : m_Malls[mallType - 1])
    {
        auto found = group.second.find(saleID);
        if (found != group.second.end())
            return &found->second;
    }
    return nullptr;
}

SALE_MAP* CConfigMall::GetGroup(int group, int mallType)
{
    if (mallType < 1 || mallType > MALL_TYPES)
        return nullptr;
    auto found = m_Malls[mallType - 1].find(group);
    return found != m_Malls[mallType - 1].end() ? &found->second : nullptr;
}
