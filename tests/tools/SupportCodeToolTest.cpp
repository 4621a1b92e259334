/*
 * Calls the support code tool directly with an argument list and checks its exit code and output:
 * 0 and the code on its own line for a valid day, 2 and a usage text otherwise.
 */
#include "SupportCodeTool.h"

#include "host/core/Clock.h"
#include "services/SupportCode.h"

#include <gtest/gtest.h>

namespace {

TEST(SupportCodeTool, PrintsTheCodeOfTheGivenDayOrToday)
{
    std::string out;
    EXPECT_EQ(RunSupportCodeTool({"--date", "2020-01-01"}, out), 0);
    EXPECT_EQ(out, "100000\n");
    EXPECT_EQ(RunSupportCodeTool({"--date", "2026-12-28"}, out), 0);
    EXPECT_EQ(out, std::to_string(SupportCode::ForDate(host::Date(2026, 12, 28))) + "\n");
    // Fixes today to a leap day, so the run without arguments has a known answer.
    host::Clock::SetNowSource([] { return host::LocalDateTime{host::Date(2024, 2, 29), 23, 59, 59}; });
    EXPECT_EQ(RunSupportCodeTool({}, out), 0);
    host::Clock::SetNowSource(nullptr);
    EXPECT_EQ(out, std::to_string(SupportCode::ForDate(host::Date(2024, 2, 29))) + "\n");
}

TEST(SupportCodeTool, RefusesWhatIsNoDate)
{
    // In turn: no value, an impossible day, a wrong format, an unknown option, an extra argument.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--date"}, {"--date", "2026-02-30"}, {"--date", "28/12/2026"}, {"--day", "2026-12-28"},
             {"--date", "2026-12-28", "x"}}) {
        std::string out;
        EXPECT_EQ(RunSupportCodeTool(args, out), 2) << args.size();
        EXPECT_NE(out.find("usage"), std::string::npos);
    }
}

} // namespace
