// Base of every configuration table: the loader's callback interface plus the
// load and cell-reading steps that all tables share.
#pragma once

#include "config/CScriptValue.h"
#include "outside/Novaleaf/IScriptSink.h"
#include "platform/include/windows.h"

#include <cstddef>

class CScriptSink : public IScriptSink
{
  protected:
    CScriptSink() = default;
    ~CScriptSink() = default;
    CScriptSink(const CScriptSink&) = delete;
    CScriptSink& operator=(const CScriptSink&) = delete;

    // Hands path to the hub's script loader with this table as its sink.
    // 0 without a message when there is no loader yet; a refused file is
    // traced as "加载%s脚本不成功！" and gives 0.
    BOOL LoadFile(const char* path);
    // The same without a message of its own: the loader's result, 0 without
    // a loader.
    BOOL LoadFileQuiet(const char* path);

  public:
    // Cell (row, column) of a loaded .cse file, converted in place.
    static int CellInt(const CScriptValue& file, int row, int column);
    // Never null; "" for a cell that holds no text.
    static const char* CellString(const CScriptValue& file, int row, int column);
    // Copies the cell's text into an n-byte field: at most n - 1 bytes and a
    // terminating zero.
    static void CellText(const CScriptValue& file, int row, int column, char* out, size_t size);
    // Bounded copy that always terminates (a null source gives "").
    static void CopyText(char* out, size_t size, const char* text);
};
