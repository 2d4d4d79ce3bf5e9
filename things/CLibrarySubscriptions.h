// The subscriptions of the library's static listeners (the action managers
// and the other objects that live as long as the library). They are kept
// here so that IThingFactory::Release can withdraw them all: the event server
// outlives the library, and a listener left behind would point into
// unmapped code once the program frees the library.
#pragma once

#include "platform/include/windows.h"

#include <vector>

struct IActionSink;
struct IVoteSink;
struct IResponseSink;
struct IEventServer;

class CLibrarySubscriptions
{
  public:
    // Subscribe at the facade's event server; FALSE without one.
    static BOOL SubscribeAction(IActionSink* sink, WORD message, BYTE srcType, void* source,
                                const char* description);
    static BOOL SubscribeVote(IVoteSink* sink, WORD message, BYTE srcType, void* source,
                              const char* description);
    static BOOL SubscribeResponse(IResponseSink* sink, WORD message, BYTE srcType, void* source,
                                  const char* description);
    // A listener of a manager's table, heard from every source.
    struct SActionListener
    {
        IActionSink* sink;
        WORD message;
        BYTE srcType;
    };
    // FALSE without an event server; else every listener of the table is
    // subscribed, whatever each subscription answers.
    static BOOL SubscribeActions(const SActionListener* listeners, int count, const char* description);
    // Unsubscribes every one of them at the facade's event server and forgets them.
    static void RemoveAll();

  private:
    enum Kind
    {
        ACTION,
        VOTE,
        RESPONSE,
    };
    struct Entry
    {
        Kind kind;
        void* sink;
        WORD message;
        BYTE srcType;
        void* source;
        bool operator==(const Entry&) const = default;
    };
    // The facade's event server, null without one; the entry is kept once
    // when there is a server.
    static IEventServer* Remember(const Entry& entry);
    static std::vector<Entry>& Entries();
};
