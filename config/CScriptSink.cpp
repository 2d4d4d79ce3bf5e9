/*
 * Carries out the steps the configuration tables share: requesting a file with the table itself as
 * the sink, and reading cells as integers or text. CellText joins CellString and CopyText, so a
 * cell without text ends as an empty string in the field.
 */
#include "config/CScriptSink.h"

#include "outside/Novaleaf/IScriptLoader.h"
#include "config/ConfigHub.h"
#include "common/TraceFormat.h"

#include <cstring>

BOOL CScriptSink::LoadFile(const char* path)
{
    if (!ConfigScriptLoader())
        return FALSE;
    if (ConfigScriptLoader()->LoadScript(path, this))
        return TRUE;
    TraceFormat(ConfigTrace(), "加载%s脚本不成功！", path);
    return FALSE;
}

BOOL CScriptSink::LoadFileQuiet(const char* path)
{
    if (!ConfigScriptLoader())
        return FALSE;
    return ConfigScriptLoader()->LoadScript(path, this) ? TRUE : FALSE;
}

// The cell itself, as GetChild(row).GetChild(column) would wrap it, without
// the two views: nearly every cell of a load comes through here.
int CScriptSink::CellInt(const CScriptValue& file, int row, int column)
{
    SCRIPT_VALUE* line = file.GetChildCell(row);
    // A missing row, or one that is not a table, reads as 0 in each column.
    if (!line || line->nKind != SCRIPT_TABLE || !line->pTable)
        return 0;
    SCRIPT_VALUE* cell = line->pTable->GetAt(column);
    // The conversion changes the cell itself: a text cell read here becomes an integer, and
    // CellString on it then gives "".
    return cell ? CScriptValue::ToInt(cell) : 0;
}

const char* CScriptSink::CellString(const CScriptValue& file, int row, int column)
{
    CScriptValue cell = file.GetChild(row).GetChild(column);
    // The text pointer comes from the cell and not from the local view, so it outlasts this call.
    return cell.ToString();
}

void CScriptSink::CellText(const CScriptValue& file, int row, int column, char* out, size_t size)
{
    CopyText(out, size, CellString(file, row, column));
}

void CScriptSink::CopyText(char* out, size_t size, const char* text)
{
    if (!out || size == 0)
        return;
    if (!text)
        text = "";
    // In a field of 32 bytes, at most 31 are copied and the terminator lands no later than
    // out[31].
    size_t length = strnlen(text, size - 1);
    std::memcpy(out, text, length);
    out[length] = '\0';
}
