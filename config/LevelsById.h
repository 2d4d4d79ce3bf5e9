// A table read per id (column 1) and level (column 0, 1 to Levels), one row
// an entry of level, id and values (columns 2 on). Rows of one id accumulate;
// a level no row gave stays an all-zero entry.
#pragma once

#include "common/TraceFormat.h"
#include "config/CScriptSink.h"
#include "config/ConfigHub.h"

#include <cstring>
#include <map>
#include <memory>

template <class Entry, int Levels> class CLevelsById
{
  public:
    // The rows after the header row. A row of another level is passed over,
    // traced with outOfRange when that is given.
    void Read(const CScriptValue& file, const char* outOfRange)
    {
        m_Ids.clear();
        const int rows = file.GetChildCount();
        for (int row = 1; row < rows; ++row)
        {
            const int level = CScriptSink::CellInt(file, row, 0);
            const int id = CScriptSink::CellInt(file, row, 1);
            if (level < 1 || level > Levels)
            {
                if (outOfRange)
                    TraceFormat(ConfigTrace(), "%s", outOfRange);
                continue;
            }
            std::unique_ptr<Block>& levels = m_Ids[id];
            if (!levels)
            {
                levels = std::make_unique<Block>();
                std::memset(levels.get(), 0, sizeof *levels);
            }
            Entry& entry = levels->entries[level - 1];
            entry.nLevel = level;
            entry.nID = id;
            for (size_t i = 0; i < sizeof entry.lValue / sizeof entry.lValue[0]; ++i)
                entry.lValue[i] = CScriptSink::CellInt(file, row, 2 + static_cast<int>(i));
        }
    }

    // Null for an unknown id or a level outside 1 to Levels.
    Entry* Find(int level, int id)
    {
        if (level < 1 || level > Levels)
            return nullptr;
        auto found = m_Ids.find(id);
        return found != m_Ids.end() ? &found->second->entries[level - 1] : nullptr;
    }

  private:
    struct Block
    {
        Entry entries[Levels];
    };
    std::map<int, std::unique_ptr<Block>> m_Ids;
};
