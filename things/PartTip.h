// A refusal a part tells its master: the text, at most 255 characters, in a
// 256-byte buffer, as the master's 0x403E message (the tip the user sees).
#pragma once

#include "platform/include/windows.h"

struct IThing;

// Always FALSE, so that a vote can return it; a null master hears nothing.
BOOL RefuseWithTip(IThing* master, const char* format, ...) __attribute__((format(printf, 2, 3)));
