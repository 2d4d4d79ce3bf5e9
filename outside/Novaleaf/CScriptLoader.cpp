#include "outside/Novaleaf/CScriptLoader.h"
#include "outside/Novaleaf/CCseTable.h"
#include "outside/Novaleaf/CResDocument.h"
#include "platform/include/PlatformControl.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <strings.h>
#include <unistd.h>

namespace {
enum class ScriptKind
{
    Unknown,
    Table,
    Document,
};

ScriptKind KindOf(const char* path)
{
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '\\' || *p == '/')
            name = p + 1;
    const char* dot = strrchr(name, '.');
    if (!dot)
        return ScriptKind::Unknown;
    if (strcasecmp(dot, ".cse") == 0)
        return ScriptKind::Table;
    if (strcasecmp(dot, ".res") == 0 || strcasecmp(dot, ".scp") == 0)
        return ScriptKind::Document;
    return ScriptKind::Unknown;
}
} // namespace

BOOL CScriptLoader::LoadScript(const char* path, IScriptSink* sink)
{
    if (!path || !*path)
    {
        Fail("", "no file name");
        return FALSE;
    }
    if (!sink)
    {
        Fail(path, "no sink to hand it to");
        return FALSE;
    }
    ScriptKind kind = KindOf(path);
    if (kind == ScriptKind::Unknown)
    {
        Fail(path, "neither a .cse table nor a .res or .scp document");
        return FALSE;
    }
    std::vector<char> bytes;
    if (kind == ScriptKind::Table && !m_bTableInUse)
        bytes = m_Table.TakePool();
    if (!ReadWholeFile(path, bytes))
        return FALSE;
    return kind == ScriptKind::Table ? LoadTable(path, std::move(bytes), sink)
                                     : LoadDocument(path, std::move(bytes), sink);
}

namespace {
// Up to size bytes into buffer, across short reads; -1 on a read error.
long long ReadFully(int fd, char* buffer, size_t size)
{
    size_t got = 0;
    while (got < size)
    {
        ssize_t n = read(fd, buffer + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    return static_cast<long long>(got);
}
} // namespace

bool CScriptLoader::ReadWholeFile(const char* path, std::vector<char>& bytes)
{
    bool notRegular = false;
    long long size = 0;
    int fd = PlatformOpenDataFile(path, &size, &notRegular);
    if (fd < 0)
    {
        Fail(path, notRegular ? "not a file" : "can not open the file");
        return false;
    }
    bool ok = true;
    if (static_cast<unsigned long long>(size) > MAX_FILE_BYTES)
    {
        Fail(path, "larger than " + std::to_string(MAX_FILE_BYTES) + " bytes");
        ok = false;
    }
    else
    {
        // Read what is there, not what the size said: the file may change under us.
        bytes.resize(static_cast<size_t>(size));
        long long got = ReadFully(fd, bytes.data(), bytes.size());
        char extra;
        long long more = got < 0 ? -1 : ReadFully(fd, &extra, 1);
        bytes.resize(got < 0 ? 0 : static_cast<size_t>(got));
        if (more != 0)
        {
            Fail(path, more < 0 ? "can not read the file" : "the file grew while it was read");
            ok = false;
        }
    }
    close(fd);
    return ok;
}

BOOL CScriptLoader::LoadTable(const char* path, std::vector<char>&& bytes, IScriptSink* sink)
{
    std::unique_ptr<CCseTable> own;
    if (m_bTableInUse)
        own = std::make_unique<CCseTable>();
    CCseTable& table = own ? *own : m_Table;
    std::string error;
    try
    {
        if (!table.Parse(std::move(bytes), error))
        {
            Fail(path, error);
            return FALSE;
        }
    }
    catch (const std::bad_alloc&)
    {
        Fail(path, "out of memory");
        return FALSE;
    }
    bool outer = !own;
    if (outer)
        m_bTableInUse = true;
    BOOL loaded = sink->OnScriptLoaded(table.GetFile(), nullptr, path) ? TRUE : FALSE;
    if (outer)
        m_bTableInUse = false;
    return loaded;
}

BOOL CScriptLoader::LoadDocument(const char* path, std::vector<char>&& bytes, IScriptSink* sink)
{
    CResDocument document;
    std::string error;
    try
    {
        if (!document.Parse(std::move(bytes), error))
        {
            Fail(path, error);
            return FALSE;
        }
    }
    catch (const std::bad_alloc&)
    {
        Fail(path, "out of memory");
        return FALSE;
    }
    return sink->OnScriptLoaded(nullptr, &document, path) ? TRUE : FALSE;
}

void CScriptLoader::Fail(const char* path, const std::string& reason)
{
    char line[2048];
    snprintf(line, sizeof(line), "Error : CScriptLoader::LoadScript() : %s : %s!", path, reason.c_str());
    if (m_pTrace)
    {
        m_pTrace->Output(line, 0xFF0000, 9, 0, 1, 1);
        return;
    }
    std::string text = std::string(line) + "\r\n";
    OutputDebugStringA(text.c_str());
}
