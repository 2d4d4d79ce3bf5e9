/*
 * Does two separate jobs. The instance part keeps rows in a map under a key packed from three
 * columns, with MakeKey used for both storing and finding. The static GetEquipmentZLLevel does not
 * touch that map: it takes a base from the equipment configuration and adds a bonus by grade.
 */
#include "config/CConfigEquipmentZL.h"

#include "include/config/IConfigManager.h"
#include "include/config/SEQUIPMENT_CONFIG.h"
#include "config/ConfigHub.h"

const char* const CConfigEquipmentZL::FILE_NAME = "data\\scp\\EquipmentZL.cse";

unsigned CConfigEquipmentZL::MakeKey(int key0, int key1, int key2)
{
    // Each key fills one byte: 1, 2 and 3 give 0x030201. Masking before the shift keeps a large or
    // negative key out of its neighbours' bytes, and makes 257 the same key as 1.
    return (static_cast<unsigned>(key0) & 0xFF) | (static_cast<unsigned>(key1) & 0xFF) << 8 |
           (static_cast<unsigned>(key2) & 0xFF) << 16;
}

BOOL CConfigEquipmentZL::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Grades.clear();
    CScriptValue file(table);
    const int rows = file.GetChildCount();
    for (int row = 0; row < rows; ++row)
    {
        const unsigned key = MakeKey(CellInt(file, row, 0), CellInt(file, row, 1), CellInt(file, row, 2));
        SEQUIPMENT_ZL record;
        for (int i = 0; i < 6; ++i)
            record.lValue[i] = CellInt(file, row, 3 + i);
        // Rows whose keys agree in their low bytes share one entry, and the last of them stands.
        m_Grades[key] = record;
    }
    return TRUE;
}

BOOL CConfigEquipmentZL::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                          const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigEquipmentZL::Load()
{
    return LoadFile(FILE_NAME);
}

SEQUIPMENT_ZL* CConfigEquipmentZL::GetEquipmentZL(int key0, int key1, int key2)
{
    auto found = m_Grades.find(MakeKey(key0, key1, key2));
    return found != m_Grades.end() ? &found->second : nullptr;
}

int CConfigEquipmentZL::GetEquipmentZLLevel(int grade, int goodsID)
{
    IConfigManager* manager = ConfigManagerOfHub();
    if (!manager)
        return 0;
    const SEQUIPMENT_CONFIG* equipment = manager->GetEquipmentConfig(goodsID, 0);
    // A record with goods id 0 counts as not configured.
    if (!equipment || equipment->Goods.nGoodsID == 0)
        return 0;
    const int base = equipment->nZLBase;
    // With a base of 40, grades 1, 2 and 3 give 40, 50 and 55. Grade 258 acts as 2, and other
    // grades get the plain base.
    switch (grade & 0xFF)
    {
    case 1:
        return base;
    case 2:
        return base + 10;
    case 3:
        return base + 15;
    default:
        return base;
    }
}
