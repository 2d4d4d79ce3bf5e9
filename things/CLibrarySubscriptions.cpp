/*
 * Subscribes sinks at the event server and notes each subscription, so that RemoveAll can undo
 * them together. Every subscribe call goes through Remember, which writes the note before the
 * server is asked. Without an event server nothing is noted and the answer is FALSE.
 */
#include "things/CLibrarySubscriptions.h"
#include "outside/Bellvar/IEventServer.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

#include <algorithm>

std::vector<CLibrarySubscriptions::Entry>& CLibrarySubscriptions::Entries()
{
    // A static inside the function is built on the first call, so the list exists whenever it is
    // first needed.
    static std::vector<Entry> entries;
    return entries;
}

IEventServer* CLibrarySubscriptions::Remember(const Entry& entry)
{
    IEventServer* server = ThingEventServer();
    if (!server)
        return nullptr;
    std::vector<Entry>& entries = Entries();
    // An equal entry is noted once, so RemoveAll ends it once, though the caller still passes the
    // repeated subscription to the server.
    if (std::find(entries.begin(), entries.end(), entry) == entries.end())
        entries.push_back(entry);
    return server;
}

BOOL CLibrarySubscriptions::SubscribeActions(const SActionListener* listeners, int count,
                                             const char* description)
{
    // The result tells whether an event server was there, not how the single subscriptions went.
    // An empty list also gives TRUE.
    if (!ThingEventServer())
        return FALSE;
    for (int i = 0; i < count; ++i)
        SubscribeAction(listeners[i].sink, listeners[i].message, listeners[i].srcType, nullptr, description);
    return TRUE;
}

BOOL CLibrarySubscriptions::SubscribeAction(IActionSink* sink, WORD message, BYTE srcType, void* source,
                                            const char* description)
{
    IEventServer* server = Remember({ACTION, sink, message, srcType, source});
    return server ? server->SubscribeAction(sink, message, srcType, source, description) : FALSE;
}

BOOL CLibrarySubscriptions::SubscribeVote(IVoteSink* sink, WORD message, BYTE srcType, void* source,
                                          const char* description)
{
    IEventServer* server = Remember({VOTE, sink, message, srcType, source});
    return server ? server->SubscribeVote(sink, message, srcType, source, description) : FALSE;
}

BOOL CLibrarySubscriptions::SubscribeResponse(IResponseSink* sink, WORD message, BYTE srcType, void* source,
                                              const char* description)
{
    IEventServer* server = Remember({RESPONSE, sink, message, srcType, source});
    return server ? server->SubscribeResponse(sink, message, srcType, source, description) : FALSE;
}

void CLibrarySubscriptions::RemoveAll()
{
    std::vector<Entry> entries;
    // The swap empties the shared list before the first unsubscribe. A second RemoveAll finds
    // nothing to do, and an entry noted during the loop cannot disturb it. The list is emptied
    // even when the event server is gone.
    entries.swap(Entries());
    IEventServer* server = ThingEventServer();
    if (!server)
        return;
    for (const Entry& e : entries)
    {
        // The kind picks both the unsubscribe call and the interface the sink is cast back to, so
        // it must match the method that noted the entry.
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
