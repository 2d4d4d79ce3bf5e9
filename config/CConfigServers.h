// The launcher's server list, Servers.scp: under every "ISPS" node of the top
// node, providers, their areas and the areas' servers, each with a "desc".
// One record per server text. The list is optional: its Load never fails
// while a loader exists.
#pragma once

#include "config/CScriptSink.h"

#include <map>
#include <string>

struct SSERVER_INFO
{
    char szProvider[12]; // the provider's desc
    char szArea[20];     // the area's desc, cut at its first "("
    char szServer[10];   // the server's desc, cut at its first "("
};

class CConfigServers : public CScriptSink
{
  public:
    BOOL OnScriptLoaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;
    BOOL OnScriptReloaded(IScriptTable* table, IScriptDocument* document, const char* fileName) override;

    // 1 whenever a loader exists, file or no file; nothing is traced.
    BOOL Load();
    // Null for an unknown (or null) name.
    SSERVER_INFO* GetServer(const char* serverName);

    static const char* const FILE_NAME;

  private:
    std::map<std::string, SSERVER_INFO> m_Servers;
};
