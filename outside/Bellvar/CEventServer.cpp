/*
 * Fires votes, actions and responses at the sinks kept in one subscription table. A fire call
 * wraps its arguments in a CEvent on its own stack, lets the table call the matching sinks before
 * it returns, and then checks whether the server was released meanwhile. Subscribing and
 * unsubscribing only pass through to the table, tagged with the kind that later tells which
 * interface a stored pointer has.
 */
#include "outside/Bellvar/CEventServer.h"

#include "outside/Bellvar/CEvent.h"

BOOL CEventServer::FireVote(const void* data, int length, WORD message, BYTE srcType, void* source)
{
    CEvent event(message, srcType, source, data, length);
    // Stays TRUE when no listener is found: a vote nobody hears passes.
    BOOL passed = TRUE;
    m_table.Deliver(BELLVAR_VOTE, message, srcType, source, [&](void* sink) {
        // Only the latest answer is kept, so a refusal stands only if no later listener overwrites
        // it; returning false is how Deliver learns of it.
        passed = static_cast<IVoteSink*>(sink)->OnVote(&event) ? TRUE : FALSE;
        return passed != FALSE;
    });
    // This may delete the server. The result is a local, so returning it afterwards touches no
    // member.
    DeleteIfReleased();
    return passed;
}

BOOL CEventServer::FireAction(const void* data, int length, WORD message, BYTE srcType, void* source)
{
    CEvent event(message, srcType, source, data, length);
    m_table.Deliver(BELLVAR_ACTION, message, srcType, source, [&](void* sink) {
        // The cast back from void* is valid only because entries of this kind were added from an
        // IActionSink pointer.
        static_cast<IActionSink*>(sink)->OnAction(&event);
        return true;
    });
    DeleteIfReleased();
    return TRUE;
}

BOOL CEventServer::FireResponse(const void* data, int length, WORD message, BYTE srcType, void* source)
{
    CEvent event(message, srcType, source, data, length);
    m_table.Deliver(BELLVAR_RESPONSE, message, srcType, source, [&](void* sink) {
        static_cast<IResponseSink*>(sink)->OnResponse(&event);
        return true;
    });
    DeleteIfReleased();
    return TRUE;
}

BOOL CEventServer::SubscribeResponse(IResponseSink* sink, WORD message, BYTE srcType, void* source,
                                     const char* description)
{
    return m_table.Add(BELLVAR_RESPONSE, sink, message, srcType, source, description) ? TRUE : FALSE;
}

BOOL CEventServer::SubscribeAction(IActionSink* sink, WORD message, BYTE srcType, void* source,
                                   const char* description)
{
    return m_table.Add(BELLVAR_ACTION, sink, message, srcType, source, description) ? TRUE : FALSE;
}

BOOL CEventServer::SubscribeVote(IVoteSink* sink, WORD message, BYTE srcType, void* source,
                                 const char* description)
{
    return m_table.Add(BELLVAR_VOTE, sink, message, srcType, source, description) ? TRUE : FALSE;
}

void CEventServer::UnsubscribeResponse(IResponseSink* sink, WORD message, BYTE srcType, void* source)
{
    m_table.Remove(BELLVAR_RESPONSE, sink, message, srcType, source);
}

void CEventServer::UnsubscribeAction(IActionSink* sink, WORD message, BYTE srcType, void* source)
{
    m_table.Remove(BELLVAR_ACTION, sink, message, srcType, source);
}

void CEventServer::UnsubscribeVote(IVoteSink* sink, WORD message, BYTE srcType, void* source)
{
    // The description plays no part in finding the entry.
    m_table.Remove(BELLVAR_VOTE, sink, message, srcType, source);
}

void CEventServer::Release()
{
    // Nobody hears anything any more, even the rest of a running delivery.
    m_table.Clear();
    // Must be set before the check below, which otherwise would not delete.
    m_bReleased = true;
    DeleteIfReleased();
}

void CEventServer::DeleteIfReleased()
{
    // If a listener calls Release inside OnAction, a delivery is still running and the object
    // stays; FireAction repeats this check after Deliver returns and deletes it then.
    if (m_bReleased && !m_table.Delivering())
        delete this;
}
