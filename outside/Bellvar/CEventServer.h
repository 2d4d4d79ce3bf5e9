// The event server: subscriptions in a table, synchronous nested delivery.
#pragma once

#include "outside/Bellvar/CSubscriptionTable.h"
#include "outside/Bellvar/IEventServer.h"

#include <string>
#include <vector>

// Lives on the heap and ends through Release, since it deletes itself; an instance on the stack or
// inside another object would break that.
class CEventServer final : public IEventServer
{
  public:
    // A null name becomes an empty string, because std::string must not be built from a null
    // pointer.
    explicit CEventServer(const char* eventFile) : m_eventFile(eventFile ? eventFile : "") {}

    BOOL FireVote(const void* data, int length, WORD message, BYTE srcType, void* source) override;
    // Returns TRUE whether or not a listener heard it; only FireVote's result carries an answer.
    BOOL FireAction(const void* data, int length, WORD message, BYTE srcType, void* source) override;
    BOOL FireResponse(const void* data, int length, WORD message, BYTE srcType, void* source) override;
    BOOL SubscribeResponse(IResponseSink* sink, WORD message, BYTE srcType, void* source,
                           const char* description) override;
    BOOL SubscribeAction(IActionSink* sink, WORD message, BYTE srcType, void* source,
                         const char* description) override;
    BOOL SubscribeVote(IVoteSink* sink, WORD message, BYTE srcType, void* source,
                       const char* description) override;
    void UnsubscribeResponse(IResponseSink* sink, WORD message, BYTE srcType, void* source) override;
    void UnsubscribeAction(IActionSink* sink, WORD message, BYTE srcType, void* source) override;
    void UnsubscribeVote(IVoteSink* sink, WORD message, BYTE srcType, void* source) override;
    // Drops the subscriptions at once, but the object may outlive the call until a running
    // delivery ends. The caller must not use the pointer afterwards.
    void Release() override;

    std::vector<BellvarSubscription> ListSubscriptions() const { return m_table.List(); }

  private:
    // A Release that came from a listener takes effect once the delivery is over.
    void DeleteIfReleased();

    CSubscriptionTable m_table;
    std::string m_eventFile; // named by the holder; not read
    // Set by Release and never reset; each fire call looks at it after delivering.
    bool m_bReleased = false;
};
