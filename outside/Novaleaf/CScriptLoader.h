// The script loader: reads a .cse table or a .res/.scp document anew on every
// LoadScript and hands it to the sink while the call lasts.
#pragma once

#include "outside/Logvane/ITrace.h"
#include "outside/Novaleaf/CCseTable.h"
#include "outside/Novaleaf/IScriptLoader.h"

#include <functional>
#include <string>
#include <vector>

class CScriptLoader final : public IScriptLoader
{
  public:
    static const size_t MAX_FILE_BYTES = 32 * 1024 * 1024;

    explicit CScriptLoader(ITrace* trace) : m_pTrace(trace) {}

    BOOL LoadScript(const char* path, IScriptSink* sink) override;
    void Release() override { delete this; }

  private:
    // Reads the file into bytes followed by a zero byte, block bytes at a
    // time, calling took(bytes read so far) after every read.
    bool ReadFile(const char* path, std::vector<char>& bytes, size_t block,
                  const std::function<void(size_t)>& took);
    BOOL LoadTable(const char* path, IScriptSink* sink);
    BOOL LoadDocument(const char* path, std::vector<char>&& bytes, IScriptSink* sink);
    // One trace line naming the file.
    void Fail(const char* path, const std::string& reason);

    ITrace* m_pTrace;
    // Kept from table to table so that its storage is reused; a sink that
    // loads another table while it reads this one gets a table of its own.
    CCseTable m_Table;
    bool m_bTableInUse = false;
};
