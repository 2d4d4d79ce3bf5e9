/*
 * Fills the normal state's table; a passed move asks for the normal state again before acting.
 */
#include "things/CHeroStateNormal.h"

#include <algorithm>

CHeroStateBase::HANDLER CHeroStateNormal::s_Handlers[HANDLER_COUNT] = {};

void CHeroStateNormal::InitHandlers()
{
    std::fill_n(s_Handlers, HANDLER_COUNT, nullptr);
    s_Handlers[THINGMSG_REQUEST_MOVE] = MoveWithStateChange;
    s_Handlers[THINGMSG_CSC_DEATH] = Death;
}
