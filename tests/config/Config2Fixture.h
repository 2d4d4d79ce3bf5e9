// The table suites: the shared fixture, plus rows made of computed numbers.
#pragma once

#include "tests/config/ConfigFixture.h"

#include <string>

namespace config2 {
using configtest::Row;
using configtest::Rows;
using ConfigTableTest = configtest::ConfigTest;

// A row of count cells: cell c is value(c).
std::string NumberRow(int count, int (*value)(int column));
} // namespace config2
