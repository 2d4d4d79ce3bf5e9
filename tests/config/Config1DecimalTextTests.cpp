// The cell number readers against the library conversions they replace, on
// the inputs where those differ from a plain digit run: blanks, signs, text
// after the number, no number, and values past an int or a long.
#include "config/DecimalText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
// The hex escape is split from the "5" because it would otherwise swallow that digit. The last
// entry has more digits than a long can hold, yet is worth only 12, so counting digits alone is
// not enough to detect overflow.
const char* const kNumbers[] = {
    "",
    " ",
    "0",
    "7",
    "-7",
    "+7",
    "007",
    "  42",
    "\t\n\v\f\r 42",
    "42abc",
    "42 ",
    "1.5",
    "1e3",
    "0x1F",
    "abc",
    "-",
    "+",
    "--5",
    "+-5",
    "- 5",
    " -5",
    "\x80"
    "5",
    "123456789",
    "-123456789",
    "1234567890",
    "-1234567890",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "4294967295",
    "4294967296",
    "4294967297",
    "9223372036854775807",
    "9223372036854775808",
    "-9223372036854775809",
    "99999999999999999999",
    "-99999999999999999999",
    "0000000000000000000012",
};

TEST(DecimalText, ScanDecimalReadsAsPercentD)
{
    for (const char* text : kNumbers)
    {
        // The start value is not in the list, so a number left unwritten shows up. %n adds nothing
        // to the match count and includes leading blanks: "  42" consumes 4, "42abc" consumes 2.
        int expected = -12345, consumed = 0;
        const int matched = std::sscanf(text, "%d%n", &expected, &consumed);
        int value = -12345;
        const char* end = ScanDecimal(text, value);
        // sscanf returns 0 for "abc" and EOF for "", and both must come back as a null end.
        if (matched < 1)
        {
            EXPECT_EQ(end, nullptr) << '"' << text << '"';
            continue;
        }
        ASSERT_NE(end, nullptr) << '"' << text << '"';
        EXPECT_EQ(value, expected) << '"' << text << '"';
        EXPECT_EQ(end - text, consumed) << '"' << text << '"';
    }
}

// The short form is the strtol result wherever it claims the text.
TEST(DecimalText, ReadShortNumberOnlyWhereItMatchesStrtol)
{
    for (const char* text : kNumbers)
    {
        int value = 0;
        const char* end = nullptr;
        // A refusal is no failure here, since the reader may decline texts that strtol accepts,
        // such as " 1".
        if (!ReadShortNumber(text, value, &end))
            continue;
        char* after = nullptr;
        EXPECT_EQ(value, std::strtol(text, &after, 10)) << '"' << text << '"';
        EXPECT_EQ(end, after) << '"' << text << '"';
    }
    int value = 0;
    // Nine digits and a sign are taken, and the text after them does not matter; ten digits are
    // refused below.
    EXPECT_TRUE(ReadShortNumber("-999999999x", value));
    EXPECT_EQ(value, -999999999);
    for (const char* refused : {"", " 1", "1234567890", "-", "+x", "x1"})
        EXPECT_FALSE(ReadShortNumber(refused, value)) << '"' << refused << '"';
}

TEST(DecimalText, ScanDecimalsReadsAsPercentDSplitBySeparators)
{
    const char* const cells[] = {
        "1|2|3|4",
        "1|2|3",
        "1|2|3|4|5",
        "1|2|3|4abc",
        "-1|+2|-3|+4",
        " 1| 2|\t3|  4",
        "1 |2|3|4",
        "1|2|3|x",
        "|1|2|3|4",
        "1||2|3|4",
        "1,2,3,4",
        "",
        "   ",
        "x",
        "1|2|3| ",
        "1|2|3|-",
        "1|2|3|",
        "2147483648|1|1|1",
        "99999999999|-99999999999|0|0",
        "0000000001|2|3|4",
    };
    for (const char* cell : cells)
    {
        // Only the first matched entries are compared. "1 |2|3|4" matches one number, because the
        // blank before the separator stops the scan, while blanks after a separator are skipped by
        // %d.
        int expected[4] = {-1, -1, -1, -1};
        int matched =
            std::sscanf(cell, "%d|%d|%d|%d", &expected[0], &expected[1], &expected[2], &expected[3]);
        if (matched < 0)
            matched = 0; // nothing but the end of the input
        int values[4] = {-1, -1, -1, -1};
        // Stops on a wrong count, so the numbers below are compared only when both readers agree
        // on how many there are.
        ASSERT_EQ(ScanDecimals(cell, '|', values, 4), matched) << '"' << cell << '"';
        for (int i = 0; i < matched; ++i)
            EXPECT_EQ(values[i], expected[i]) << '"' << cell << "\" number " << i;
    }
}
} // namespace
