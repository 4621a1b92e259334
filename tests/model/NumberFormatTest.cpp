/*
 * Checks the text made from numbers with two tables, one of reals and one of whole numbers, each
 * compared row by row with the expected text. A format is a letter with an optional digit count or
 * a pattern of 0, # and comma. An empty format gives the plain number.
 */
#include "model/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(NumberFormat, RealsRoundHalfAwayFromZeroOnTheirExactValue)
{
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // Rounding may carry into a new digit, 9.96 to 10.0, and a value that rounds to zero loses its
    // minus sign, -0.01 to 0.0.
    const Case cases[] = {
        {1.25, "F1", "1.3"},      {-1.25, "F1", "-1.3"},   {1.35, "F1", "1.4"},  // 1.35 is 1.3500000000000000888
        {1.005, "F2", "1.00"},                                                    // 1.005 is 1.00499999999999989
        {2.5, "F0", "3"},         {0.0, "F1", "0.0"},      {-0.01, "F1", "0.0"},  {9.96, "F1", "10.0"},
        {1234567.5, "N0", "1,234,568"}, {1234.5, "N", "1,234.50"}, {-999.999, "N2", "-1,000.00"},
        {4.999, "0.00", "5.00"},  {0.5, "0.00", "0.50"},   {1234.5, "#,##0.00", "1,234.50"},
        {1.5, "0.##", "1.5"},     {2.0, "0.##", "2"},      {0.0, "#,#", ""},      {6.5, "", "6.5"},
        {6.5, "G", "6.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(NumberFormat, WholeNumbers)
{
    struct Case {
        int64_t value;
        const char* format;
        const char* text;
    };
    // The sign stands outside the padded width, so -7 as D3 is -007. The magnitude of INT64_MIN
    // does not fit in int64_t.
    const Case cases[] = {
        {25000, "#,#", "25,000"},  {-5000, "#,#", "-5,000"}, {999, "#,#", "999"},  {0, "#,#", ""},
        {7, "00", "07"},           {123, "00", "123"},       {7, "D3", "007"},    {-7, "D3", "-007"},
        {1234, "N0", "1,234"},     {1234, "N2", "1,234.00"}, {1234, "F1", "1234.0"}, {42, "", "42"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
}
