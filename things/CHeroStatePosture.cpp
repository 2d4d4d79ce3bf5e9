/*
 * Fills the posture state's table; messages other than move and death have empty slots and pass.
 */
#include "things/CHeroStatePosture.h"

#include <algorithm>

CHeroStateBase::HANDLER CHeroStatePosture::s_Handlers[HANDLER_COUNT] = {};

void CHeroStatePosture::InitHandlers()
{
    std::fill_n(s_Handlers, HANDLER_COUNT, nullptr);
    s_Handlers[THINGMSG_REQUEST_MOVE] = MoveWithStateChange;
    s_Handlers[THINGMSG_CSC_DEATH] = Death;
}
