// The process entry: the command line as Windows passes it (the arguments
// after the program name, joined by single spaces), then WinMain.
#include "platform/include/windows.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::string line;
    for (int i = 1; i < argc; ++i)
    {
        if (i > 1)
            line += ' ';
        line += argv[i];
    }
    std::vector<char> buffer(line.begin(), line.end());
    buffer.push_back('\0');
    return WinMain(GetModuleHandleA(nullptr), nullptr, buffer.data(), SW_SHOW);
}
