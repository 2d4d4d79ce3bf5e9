/*
 * Fills the dismounted state's table: a move that passes its vote keeps the state, while death
 * replaces it.
 */
#include "things/CHeroStateDismount.h"

#include <algorithm>

CHeroStateBase::HANDLER CHeroStateDismount::s_Handlers[HANDLER_COUNT] = {};

void CHeroStateDismount::InitHandlers()
{
    std::fill_n(s_Handlers, HANDLER_COUNT, nullptr);
    s_Handlers[THINGMSG_REQUEST_MOVE] = MoveWithoutStateChange;
    s_Handlers[THINGMSG_CSC_DEATH] = Death;
}
