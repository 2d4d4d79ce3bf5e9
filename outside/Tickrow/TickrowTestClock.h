// Test-only export of Tickrow: freezes an axis' clock at a value, so tests make
// time jump without sleeping. The clock stays there until set again.
#pragma once

#include "platform/include/windows.h"

struct ITimerAxis;

typedef void (*PFN_TickrowSetTestClock)(ITimerAxis* axis, DWORD now);
