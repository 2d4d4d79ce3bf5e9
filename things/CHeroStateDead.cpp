/*
 * Fills the dead state's table; its three handlers refuse outright, without asking for a vote.
 */
#include "things/CHeroStateDead.h"

#include <algorithm>

CHeroStateBase::HANDLER CHeroStateDead::s_Handlers[HANDLER_COUNT] = {};

void CHeroStateDead::InitHandlers()
{
    std::fill_n(s_Handlers, HANDLER_COUNT, nullptr);
    s_Handlers[THINGMSG_REQUEST_MOVE] = Refuse;
    s_Handlers[THINGMSG_REQUEST_5006] = Refuse;
    s_Handlers[THINGMSG_CSC_DEATH] = Refuse;
}
