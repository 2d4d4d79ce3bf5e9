// Client messages to the server: an archive over a local buffer receives the
// head and then each payload field; the archive's content goes out in one
// INetLink::Send. A field that does not fit is refused and reported by the
// archive, and what was written before it is sent.
#pragma once

#include "platform/include/windows.h"

struct IArchive;

// SMAIN_ACTION_HEAD with the action id.
BOOL WriteMainActionHead(IArchive& archive, WORD actionId);
// SMAIN_ACTION_HEAD_EX: the head and the client tick.
BOOL WriteMainActionHeadEx(IArchive& archive, WORD actionId);
// Sends the bytes written so far, from the archive's start. FALSE for an
// empty archive or without a network link (there is none before login).
BOOL SendClientMessage(IArchive& archive);
