// Fuzz target over the script loader: the input is a .cse table or a .res /
// .scp document (its first byte chooses), read from a real file. A table is
// walked through the configuration's cell view with every conversion; a
// document with every node call, keys taken from the input.
#include "config/CScriptValue.h"
#include "outside/Novaleaf/IScriptDocument.h"
#include "outside/Novaleaf/IScriptLoader.h"
#include "outside/Novaleaf/IScriptNode.h"
#include "platform/include/PlatformControl.h"
#include "tests/common/TestSupport.h"
#include "tests/fuzz/FuzzInput.h"

#include <unistd.h>

#include <cstring>
#include <string>

namespace {
// Writes each fuzz input to a real file, loads it by name and walks whatever the loader hands
// back. Initialization must come first, since it loads the library and creates the one loader that
// all inputs share. The first input byte picks the file name, the second gives the length of the
// key words, and what follows them becomes the file. LoadScript passes the table or document to
// CWalkingSink, whose walks also ask for positions just outside the valid range.
const char* const kNames[] = {"fuzz.cse", "fuzz.res", "fuzz.scp"};

void Touch(const char* text)
{
    fuzz::Check(text != nullptr);
    // The volatile keeps the compiler from dropping strlen, whose read up to the terminator is the
    // point.
    volatile size_t length = strlen(text);
    (void)length;
}

void WalkTable(IScriptTable* table)
{
    CScriptValue file(table);
    // Runs one past each end: a table of 3 rows is asked for rows -1 to 3, and the cells of the
    // outer two must still give text.
    for (int row = -1; row <= file.GetChildCount(); ++row)
    {
        CScriptValue line = file.GetChild(row);
        for (int column = -1; column <= line.GetChildCount(); ++column)
        {
            CScriptValue cell = line.GetChild(column);
            int kind = (row * 7 + column) % 5;
            // The remainder keeps the sign of the dividend: row -1, column -1 gives -8 % 5 = -3,
            // turned into kind 3.
            if (kind < 0)
                kind = -kind;
            Touch(cell.ToString());
            cell.ConvertTo(kind);
            cell.ToInt();
            Touch(cell.ToString());
            cell.ConvertTo(SCRIPT_REAL);
            cell.ConvertTo(SCRIPT_TEXT);
            Touch(cell.ToString());
        }
    }
}

void WalkDocument(IScriptDocument* document, const std::string& keys)
{
    Touch(document->GetRoot() ? document->GetRoot()->GetName() : "");
    // Index -1 may give null and is passed over; from 0 on, the first null ends the walk.
    for (int i = -1;; ++i)
    {
        IScriptNode* node = document->GetNode(i);
        if (!node && i >= 0)
            break;
        if (!node)
            continue;
        Touch(node->GetName());
        Touch(node->GetTypeName());
        int children = node->GetChildCount();
        // The child count is itself an invalid index, so both neighbours of the valid range must
        // give null.
        fuzz::Check(node->GetChild(children) == nullptr && node->GetChild(-1) == nullptr);
        for (int c = 0; c < children; ++c)
            fuzz::Check(node->GetChild(c) != nullptr);
        // Keys: the input's own words, then names the tables use.
        size_t at = 0;
        for (int k = 0; k < 8 && at < keys.size(); ++k)
        {
            size_t end = keys.find(' ', at);
            std::string key = keys.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? keys.size() : end + 1;
            const char* text = node->GetString(key.c_str());
            if (text)
                Touch(text);
            int value = 0;
            node->GetInt(key.c_str(), &value, 7);
            int values[6] = {};
            // Gives 0 to 6, so the count stays within the six values; a key of 9 bytes asks for 2.
            int count = static_cast<int>(key.size() % 7);
            node->GetIntArray(key.c_str(), values, count);
        }
        for (const char* key : {"mapid", "id", "name", "mapsizetile", ""})
        {
            const char* text = node->GetString(key);
            if (text)
                Touch(text);
            int values[4] = {};
            node->GetIntArray(key, values, 4);
        }
    }
}

// Set keys before LoadScript, because the document walk reads them. A load may bring a table, a
// document or neither.
class CWalkingSink final : public IScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char*) override
    {
        if (table)
            WalkTable(table);
        if (document)
            WalkDocument(document, keys);
        return TRUE;
    }
    BOOL OnScriptReloaded(IScriptTable*, IScriptDocument*, const char*) override { return FALSE; }
    std::string keys;
};

test::TempFolder* g_pFolder = nullptr;
IScriptLoader* g_pLoader = nullptr;
fuzz::QuietTrace g_Trace;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::KeepModulesLoaded();
    g_pFolder = new test::TempFolder;
    if (chdir(g_pFolder->Path().c_str()) != 0)
        abort();
    HMODULE module = LoadLibraryA("Novaleaf.dll");
    auto create =
        module ? reinterpret_cast<PFN_CreateNovaleafManager>(GetProcAddress(module, "CreateNovaleafManager"))
               : nullptr;
    // Without the library, its export or a loader no input could be tested, so the run stops here.
    if (!create || !create(&g_pLoader, nullptr, &g_Trace) || !g_pLoader)
        abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input in(data, size);
    const char* name = kNames[in.Byte() % 3];
    CWalkingSink sink;
    // A single length byte limits the key words to 255 bytes and leaves the rest for the file.
    sink.keys = in.Bytes(in.Byte());
    test::WriteFile(*g_pFolder / name, in.Rest());
    g_pLoader->LoadScript(name, &sink);
    return 0;
}
