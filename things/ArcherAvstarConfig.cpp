#include "things/ArcherAvstarConfig.h"
#include "include/shell/IGlobal.h"
#include "outside/Novaleaf/IScriptLoader.h"
#include "common/TraceFormat.h"
#include "things/ThingGlobals.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

ArcherAvstarConfig g_ArcherAvstarConfig;

const char* const ArcherAvstarConfig::FILE_NAME = "Data\\Scp\\ArcherAvstarConfig.cse";

namespace {
// A cell as an integer, the way every table reads one: text by its leading
// number ("12abc" is 12, a word 0), reals cut toward zero; out of range
// values are clamped.
int CellInt(const SCRIPT_VALUE* cell)
{
    if (!cell)
        return 0;
    switch (cell->nKind)
    {
    case SCRIPT_INT:
        return cell->nInt;
    case SCRIPT_REAL:
        if (std::isnan(cell->dReal))
            return 0;
        if (cell->dReal >= 2147483647.0)
            return INT_MAX;
        if (cell->dReal <= -2147483648.0)
            return INT_MIN;
        return static_cast<int>(cell->dReal);
    case SCRIPT_TEXT: {
        if (!cell->pszText)
            return 0;
        long value = std::strtol(cell->pszText, nullptr, 10);
        if (value > INT_MAX)
            return INT_MAX;
        if (value < INT_MIN)
            return INT_MIN;
        return static_cast<int>(value);
    }
    default:
        return 0;
    }
}
} // namespace

BOOL ArcherAvstarConfig::Load()
{
    IScriptLoader* loader = g_pGlobal ? g_pGlobal->m_pScriptManager : nullptr;
    if (!loader)
        return FALSE;
    if (loader->LoadScript(FILE_NAME, this))
        return TRUE;
    TraceFormat(&g_ThingTrace, "加载%s脚本不成功！", FILE_NAME);
    return FALSE;
}

BOOL ArcherAvstarConfig::OnScriptLoaded(IScriptTable* table, IScriptDocument*, const char*)
{
    if (!table)
        return FALSE;
    m_Ids.clear();
    int rows = table->GetCount();
    for (int row = 0; row < rows; ++row)
    {
        SCRIPT_VALUE* cell = table->GetAt(row);
        IScriptTable* cells = cell && cell->nKind == SCRIPT_TABLE ? cell->pTable : nullptr;
        // A row without cells reads as 0, as a missing cell does.
        m_Ids.insert(cells ? CellInt(cells->GetAt(0)) : 0);
    }
    return TRUE;
}

BOOL ArcherAvstarConfig::OnScriptReloaded(IScriptTable* table, IScriptDocument* document,
                                          const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}
