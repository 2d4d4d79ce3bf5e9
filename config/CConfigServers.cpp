/*
 * Flattens a tree of providers, areas and servers into one map keyed by server text.
 * OnScriptLoaded walks the four levels below the top node, and each server record repeats the desc
 * of its provider and area, so a lookup needs no tree. Load ignores whether the file could be
 * read.
 */
#include "config/CConfigServers.h"

#include "outside/Novaleaf/IScriptDocument.h"
#include "config/ConfigHub.h"

#include <cstring>

const char* const CConfigServers::FILE_NAME = "Data\\Update\\Servers.scp";

namespace {
// "(" is never the trail byte of a GBK character, so the cut is safe.
void CutAtParenthesis(char* text)
{
    // Edits the text in place: "East(2)" becomes "East", and a text without a parenthesis stays as
    // it is.
    if (char* open = std::strchr(text, '('))
        *open = '\0';
}
} // namespace

BOOL CConfigServers::OnScriptLoaded(IScriptTable*, IScriptDocument* document, const char*)
{
    if (!document)
        return FALSE;
    IScriptNode* top = document->GetNode(0);
    if (!top)
        return FALSE;
    m_Servers.clear();
    const int lists = top->GetChildCount();
    for (int l = 0; l < lists; ++l)
    {
        IScriptNode* list = top->GetChild(l);
        // The comparison is exact, including case; other children of the top node are skipped.
        if (!list || std::strcmp(list->GetName(), "ISPS") != 0)
            continue;
        const int providers = list->GetChildCount();
        for (int p = 0; p < providers; ++p)
        {
            IScriptNode* provider = list->GetChild(p);
            if (!provider)
                continue;
            const int areas = provider->GetChildCount();
            for (int a = 0; a < areas; ++a)
            {
                IScriptNode* area = provider->GetChild(a);
                if (!area)
                    continue;
                const int servers = area->GetChildCount();
                for (int s = 0; s < servers; ++s)
                {
                    IScriptNode* server = area->GetChild(s);
                    if (!server)
                        continue;
                    SSERVER_INFO record;
                    std::memset(&record, 0, sizeof record);
                    CopyText(record.szProvider, sizeof record.szProvider, provider->GetString("desc"));
                    CopyText(record.szArea, sizeof record.szArea, area->GetString("desc"));
                    CopyText(record.szServer, sizeof record.szServer, server->GetString("desc"));
                    // The cuts work on the record's own copies, after copying, so the document's
                    // text is left alone. The provider text is not cut.
                    CutAtParenthesis(record.szArea);
                    CutAtParenthesis(record.szServer);
                    // The key is the server text after copying and cutting, so "East(1)" and
                    // "East(2)" share the key "East" and the later one wins. Callers of GetServer
                    // must pass the same cut form.
                    m_Servers[record.szServer] = record;
                }
            }
        }
    }
    return TRUE;
}

BOOL CConfigServers::OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName)
{
    return OnScriptLoaded(table, document, fileName);
}

BOOL CConfigServers::Load()
{
    if (!ConfigScriptLoader())
        return FALSE;
    // The result is dropped on purpose, because the list is optional; only a missing loader makes
    // Load return FALSE.
    LoadFileQuiet(FILE_NAME);
    return TRUE;
}

SSERVER_INFO* CConfigServers::GetServer(const char* serverName)
{
    // A std::string key must not be built from a null pointer, so null is turned away before find.
    if (!serverName)
        return nullptr;
    auto found = m_Servers.find(serverName);
    return found != m_Servers.end() ? &found->second : nullptr;
}
