/*
 * Checks the support code that belongs to a date and the reading of a typed entry, which gives a
 * number or nothing.
 */
#include "services/SupportCode.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(SupportCode, ChangesEveryDayWithinSixDigits)
{
    struct Case {
        host::Date date;
        int32_t code;
    };
    // The code is 100000 + (days since 1 January 2020 * 7919) % 900000. Day 114 gives 902766,
    // which wraps to 2766 and so 102766. The day before the start wraps upwards, to 992081,
    // instead of falling below six digits.
    const Case cases[] = {
        {host::Date(2020, 1, 1), 100000},  {host::Date(2020, 1, 2), 107919},  {host::Date(2020, 4, 24), 102766},
        {host::Date(2019, 12, 31), 992081}, {host::Date(2026, 12, 28), 100000 + (2553 * 7919) % 900000},
    };
    for (const Case& c : cases) EXPECT_EQ(SupportCode::ForDate(c.date), c.code) << c.date.ToString();
    for (host::Date d(2025, 1, 1); d < host::Date(2027, 1, 1); d = d.AddDays(1)) {
        const int32_t code = SupportCode::ForDate(d);
        EXPECT_GE(code, 100000);
        EXPECT_LE(code, 999999);
        EXPECT_NE(code, SupportCode::ForDate(d.AddDays(1))) << d.ToString();
    }
}

TEST(SupportCode, ReadsOnlyWholeNumbers)
{
    struct Case {
        const char* typed;
        std::optional<int32_t> read;
    };
    // Spaces around the number and a minus sign are accepted; a plus sign, a fraction, trailing
    // letters or a value too large for 32 bits give nothing.
    const Case cases[] = {
        {"123456", 123456}, {" 42 ", 42},        {"-5", -5},           {"", std::nullopt},
        {"   ", std::nullopt}, {"12a", std::nullopt}, {"abc", std::nullopt}, {"1.5", std::nullopt},
        {"99999999999", std::nullopt}, {"+7", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SupportCode::ReadEntry(c.typed), c.read) << '"' << c.typed << '"';
}

} // namespace
