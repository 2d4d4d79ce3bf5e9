// The trace the suites hand to the code under test: it keeps every line with
// its colour and its four fixed arguments, and counts its releases.
#pragma once

#include "outside/Logvane/ITrace.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace test {
struct TraceLine
{
    std::string text;
    int colour = 0;
    bool operator==(const TraceLine&) const = default;
};

inline void PrintTo(const TraceLine& line, std::ostream* os)
{
    *os << "{\"" << line.text << "\", 0x" << std::hex << line.colour << std::dec << "}";
}

class RecordingTrace final : public ITrace
{
  public:
    void Output(const char* text, int colour, int a, int b, int c, int d) override
    {
        lines.push_back({text ? text : "", colour});
        texts.push_back(text ? text : "");
        arguments.push_back({a, b, c, d});
    }
    void Release() override { ++releases; }

    // The texts of lines.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> all;
        for (const TraceLine& line : lines)
            all.push_back(line.text);
        return all;
    }
    // The lines that start with prefix.
    std::vector<TraceLine> Starting(const std::string& prefix) const
    {
        std::vector<TraceLine> found;
        for (const TraceLine& line : lines)
            if (line.text.rfind(prefix, 0) == 0)
                found.push_back(line);
        return found;
    }

    std::vector<TraceLine> lines;
    std::vector<std::string> texts; // the same texts, for suites that compare texts only
    std::vector<std::array<int, 4>> arguments;
    int releases = 0;
};
} // namespace test
