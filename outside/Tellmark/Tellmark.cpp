// Stand-in of the crash-report program: it sends nothing. It writes the command
// line it was started with, then each argument as it received it, one per line,
// into Tellmark.txt in its working folder, and exits.
#include "platform/include/PlatformControl.h"
#include "platform/include/windows.h"

#include <cstdio>

int main(int argc, char** argv)
{
    FILE* file = fopen(PlatformResolvePath("Tellmark.txt").c_str(), "wb");
    if (!file)
        return 1;
    fprintf(file, "%s\n", GetCommandLineA());
    for (int i = 1; i < argc; ++i)
        fprintf(file, "%s\n", argv[i]);
    return fclose(file) == 0 ? 0 : 1;
}
