#include "config/CConfigMSRevertGoodsNum.h"

#include "include/config/IConfigManager.h"
#include "config/ConfigHub.h"

const char* const CConfigMSRevertGoodsNum::FILE_NAME = "Data\\scp\\MSRevertGoodsNum.cse";

// A bad list stops the reading at once: the rows before it stay filled.
BOOL CConfigMSRevertGoodsNum::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    for (auto& list : m_Lists)
        list.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 0; row < rows; ++row)
    {
        const int list = CellInt(file, row, 1);
        if (list < 0 || list >= LISTS)
            return FALSE;
        m_Lists[list][CellInt(file, row, 2)] = CellInt(file, row, 3);
    }
    return TRUE;
}

BOOL CConfigMSRevertGoodsNum::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                               const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigMSRevertGoodsNum::Load()
{
    return LoadFile(FILE_NAME);
}

int CConfigMSRevertGoodsNum::CalcRevertGoodsNum(const WORD* values, int count) const
{
    IConfigManager* manager = ConfigManagerOfHub();
    if (!values || !manager)
        return -1;
    if (count == 0)
        return 0;
    auto base = m_Lists[0].find(count);
    if (base == m_Lists[0].end())
        return -1;
    // Wide sums: the file's numbers may be large, and the total wraps.
    long long result = base->second;
    for (int i = 0; i < count; ++i)
    {
        // A copy: the call fills only a 0 index, but it takes a writable value.
        WORD value = values[i];
        const int group = value / 100;
        WORD index = 0;
        manager->GetMSEffectLevel(group, &value, &index);
        long long percent = 100;
        auto bonus = m_Lists[2].find(index);
        if (bonus != m_Lists[2].end())
            percent += bonus->second;
        auto number = m_Lists[1].find(group);
        if (number != m_Lists[1].end())
            result += static_cast<long long>(number->second) * percent / 100;
    }
    return static_cast<int>(static_cast<unsigned long long>(result));
}
