#include "things/CLibrarySubscriptions.h"
#include "outside/Bellvar/IEventServer.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

#include <algorithm>

namespace {
IEventServer* EventServer()
{
    return g_pThingFacade ? g_pThingFacade->GetEventServer() : nullptr;
}
} // namespace

std::vector<CLibrarySubscriptions::Entry>& CLibrarySubscriptions::Entries()
{
    static std::vector<Entry> entries;
    return entries;
}

void CLibrarySubscriptions::Remember(const Entry& entry)
{
    std::vector<Entry>& entries = Entries();
    if (std::find(entries.begin(), entries.end(), entry) == entries.end())
        entries.push_back(entry);
}

BOOL CLibrarySubscriptions::SubscribeAction(IActionSink* sink, WORD message, BYTE srcType, void* source,
                                            const char* description)
{
    IEventServer* server = EventServer();
    if (!server)
        return FALSE;
    Remember({ACTION, sink, message, srcType, source});
    return server->SubscribeAction(sink, message, srcType, source, description);
}

BOOL CLibrarySubscriptions::SubscribeVote(IVoteSink* sink, WORD message, BYTE srcType, void* source,
                                          const char* description)
{
    IEventServer* server = EventServer();
    if (!server)
        return FALSE;
    Remember({VOTE, sink, message, srcType, source});
    return server->SubscribeVote(sink, message, srcType, source, description);
}

BOOL CLibrarySubscriptions::SubscribeResponse(IResponseSink* sink, WORD message, BYTE srcType, void* source,
                                              const char* description)
{
    IEventServer* server = EventServer();
    if (!server)
        return FALSE;
    Remember({RESPONSE, sink, message, srcType, source});
    return server->SubscribeResponse(sink, message, srcType, source, description);
}

void CLibrarySubscriptions::RemoveAll()
{
    std::vector<Entry> entries;
    entries.swap(Entries());
    IEventServer* server = EventServer();
    if (!server)
        return;
    for (const Entry& e : entries)
    {
        switch (e.kind)
        {
        case ACTION:
            server->UnsubscribeAction(static_cast<IActionSink*>(e.sink), e.message, e.srcType, e.source);
            break;
        case VOTE:
            server->UnsubscribeVote(static_cast<IVoteSink*>(e.sink), e.message, e.srcType, e.source);
            break;
        case RESPONSE:
            server->UnsubscribeResponse(static_cast<IResponseSink*>(e.sink), e.message, e.srcType, e.source);
            break;
        }
    }
}
