/*
 * Accepts the event and ignores it, so a call has no effect.
 */
#include "shell/CWorldActionSink.h"

void CWorldActionSink::OnAction(IEvent*) {}
