#include "host/core/Log.h"

#include <gtest/gtest.h>

#include <string>

using host::Log;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::ResetCounts(); }
    void TearDown() override { Log::SetMinimumLevel(Log::Level::Error); }

    // What one line of each level writes to stderr at the given minimum level.
    static std::string Written(Log::Level minimum)
    {
        Log::SetMinimumLevel(minimum);
        testing::internal::CaptureStderr();
        Log::Debug("figures");
        Log::Info("progress");
        Log::Warning("odd");
        Log::Error("broken");
        return testing::internal::GetCapturedStderr();
    }
};

// A player's run shows warnings and errors; a verbose one every line, the debug lines included.
TEST_F(LogTest, EachLevelIsShownFromItsMinimumUp)
{
    EXPECT_EQ(Written(Log::Level::Warning), "Warning: odd\nError: broken\n");
    EXPECT_EQ(Written(Log::Level::Info), "progress\nWarning: odd\nError: broken\n");
    EXPECT_EQ(Written(Log::Level::Debug), "figures\nprogress\nWarning: odd\nError: broken\n");
    // Dropped lines are still counted, for the tests that look for them.
    EXPECT_EQ(Log::Count(Log::Level::Debug), 3);
    EXPECT_EQ(Log::LastMessage(Log::Level::Debug), "figures");
}
