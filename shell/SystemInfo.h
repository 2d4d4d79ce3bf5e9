// The system-information block of the trace, written once at start-up.
#pragma once

// So far only the block's frame: its lines about the machine are to come.
void TraceSystemInfo();
