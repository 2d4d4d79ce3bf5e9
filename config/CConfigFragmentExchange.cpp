/*
 * Turns the exchange table into a map from sale id to a block of eight ints. OnScriptLoaded
 * rebuilds the map from the table it is given, a reload goes the same way, and GetFragmentExchange
 * reads it. The pointers it hands out point into the map, so the next rebuild ends them.
 */
#include "config/CConfigFragmentExchange.h"

#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

#include <cstring>

const char* const CConfigFragmentExchange::FILE_NAME = "Data\\Scp\\FragmentExchange.cse";

CConfigFragmentExchange::~CConfigFragmentExchange() = default;

// Row types 1 and 2 are exchanges; a repeated sale id replaces the earlier row.
BOOL CConfigFragmentExchange::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    // Tested before the clear, so a null table leaves the earlier exchanges in place.
    if (!table)
        return FALSE;
    m_Exchanges.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 2; row < rows; ++row)
    {
        const int type = CellInt(file, row, 0);
        SFRAGMENT_EXCHANGE record;
        std::memset(&record, 0, sizeof record);
        // Value i comes from column 2 + i, so the sale id in value 0 is column 2; column 1 is not
        // read.
        for (int i = 0; i < 8; ++i)
            record.nValues[i] = CellInt(file, row, 2 + i);
        if (type != 1 && type != 2)
        {
            TraceFormat(ConfigTrace(), "配置文件 %s 第%d行数据出错！", FILE_NAME, row);
            continue;
        }
        const int saleID = record.nValues[0];
        // Looked up before the assignment below, which would itself create the id.
        if (m_Exchanges.count(saleID))
            TraceFormat(ConfigTrace(), "配置文件 %s 销售ID= %d重复", FILE_NAME, saleID);
        m_Exchanges[saleID] = record;
    }
    return TRUE;
}

BOOL CConfigFragmentExchange::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                               const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigFragmentExchange::Load()
{
    return LoadFileQuiet(FILE_NAME);
}

SFRAGMENT_EXCHANGE* CConfigFragmentExchange::GetFragmentExchange(int saleID)
{
    auto found = m_Exchanges.find(saleID);
    return found != m_Exchanges.end() ? &found->second : nullptr;
}
