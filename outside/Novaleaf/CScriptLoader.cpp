#include "outside/Novaleaf/CScriptLoader.h"
#include "outside/Novaleaf/CCseTable.h"
#include "outside/Novaleaf/CResDocument.h"
#include "platform/include/PlatformControl.h"

#include <algorithm>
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
    if (kind == ScriptKind::Table)
        return LoadTable(path, sink);
    std::vector<char> bytes;
    if (!ReadFile(path, bytes, MAX_FILE_BYTES, nullptr))
        return FALSE;
    bytes.pop_back(); // the document needs no terminator of ours
    return LoadDocument(path, std::move(bytes), sink);
}

namespace {
// Up to size bytes into buffer; -1 on a read error. A regular file that
// gives fewer bytes than asked is at its end: no further read is made.
long long ReadUpTo(int fd, char* buffer, size_t size)
{
    for (;;)
    {
        ssize_t n = read(fd, buffer, size);
        if (n < 0 && errno == EINTR)
            continue;
        return n;
    }
}

// Closes the file however the read ends: a parser fed from it may throw.
struct FileCloser
{
    int fd;
    ~FileCloser() { close(fd); }
};

// A table is parsed block by block while each block is still in the cache.
const size_t TABLE_BLOCK_BYTES = 256 * 1024;
} // namespace

bool CScriptLoader::ReadFile(const char* path, std::vector<char>& bytes, size_t block,
                             const std::function<void(size_t)>& took)
{
    bool notRegular = false;
    long long size = 0;
    int fd = PlatformOpenDataFile(path, &size, &notRegular);
    if (fd < 0)
    {
        Fail(path, notRegular ? "not a file" : "can not open the file");
        return false;
    }
    FileCloser closer{fd};
    if (static_cast<unsigned long long>(size) > MAX_FILE_BYTES)
    {
        Fail(path, "larger than " + std::to_string(MAX_FILE_BYTES) + " bytes");
        return false;
    }
    // Read what is there, not what the size said: the file may change under us.
    const size_t expected = static_cast<size_t>(size);
    bytes.resize(expected + 1);
    size_t got = 0;
    long long more = 0; // bytes past the size, or -1 after a read error
    for (bool ended = false; !ended && more == 0;)
    {
        // The last block asks for one byte more, in the pool's terminator:
        // a file that gives it grew after its size was taken.
        const size_t want = std::min(block, expected - got);
        const bool last = want == expected - got;
        long long n = ReadUpTo(fd, bytes.data() + got, want + (last ? 1 : 0));
        if (n < 0)
        {
            more = -1;
            break;
        }
        const size_t taken = std::min(static_cast<size_t>(n), want);
        got += taken;
        if (taken > 0 && took)
            took(got);
        if (static_cast<size_t>(n) > want)
            more = 1;
        ended = last || taken < want; // a short read: the file ended before its size
    }
    bytes.resize(got + 1);
    bytes[got] = '\0';
    if (more != 0)
    {
        Fail(path, more < 0 ? "can not read the file" : "the file grew while it was read");
        return false;
    }
    return true;
}

BOOL CScriptLoader::LoadTable(const char* path, IScriptSink* sink)
{
    std::unique_ptr<CCseTable> own;
    if (m_bTableInUse)
        own = std::make_unique<CCseTable>();
    CCseTable& table = own ? *own : m_Table;
    std::string error;
    try
    {
        if (!ReadFile(path, table.Begin(), TABLE_BLOCK_BYTES, [&table](size_t read) { table.Take(read); }))
            return FALSE;
        if (!table.End(error))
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
