/*
 * Fills the riding state's table with the dismounted state's two handlers, in an array of its own.
 */
#include "things/CHeroStateRide.h"

#include <algorithm>

CHeroStateBase::HANDLER CHeroStateRide::s_Handlers[HANDLER_COUNT] = {};

void CHeroStateRide::InitHandlers()
{
    std::fill_n(s_Handlers, HANDLER_COUNT, nullptr);
    s_Handlers[THINGMSG_REQUEST_MOVE] = MoveWithoutStateChange;
    s_Handlers[THINGMSG_CSC_DEATH] = Death;
}
