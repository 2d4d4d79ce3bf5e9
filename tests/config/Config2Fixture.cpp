/*
 * Builds one tab-separated table row from a function that computes each column's number.
 */
#include "tests/config/Config2Fixture.h"

namespace config2 {
std::string NumberRow(int count, int (*value)(int column))
{
    std::string row;
    for (int c = 0; c < count; ++c)
        row += (c ? "\t" : "") + std::to_string(value(c));
    return row;
}
} // namespace config2
