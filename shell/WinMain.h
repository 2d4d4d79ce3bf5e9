// The program's entry and main routine.
#pragma once

#include "platform/include/windows.h"

int RunClient(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
// Releases everything start-up bound, in the shutdown order; RunClient calls
// it before it returns.
void ShutDownClient();
// Running processes whose image name equals name ignoring letter case, or -1.
int CountProcessesByName(const char* imageName);
// The image name of this program as the process list shows it.
const char* GetOwnImageName();
