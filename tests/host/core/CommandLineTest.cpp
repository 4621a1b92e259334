#include "host/core/CommandLine.h"

#include <gtest/gtest.h>

using host::CommandLine;

TEST(CommandLine, AcceptsEveryOption)
{
    const CommandLine o = CommandLine::Parse(
        {"--headless", "--data-dir", "/tmp/d", "--frames", "120", "--portrait", "--screenshot", "shot.png"});
    EXPECT_TRUE(o.error.empty()) << o.error;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.portrait);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshot, "shot.png");

    const CommandLine none = CommandLine::Parse(std::vector<std::string>{});
    EXPECT_TRUE(none.error.empty());
    EXPECT_EQ(none.frames, -1);
    EXPECT_FALSE(none.headless);
}

TEST(CommandLine, RefusesBadLines)
{
    const std::vector<std::vector<std::string>> bad = {
        {"--window"},
        {"--frames"},
        {"--frames", "-3"},
        {"--frames", "12x"},
        {"--frames", "99999999999"},
        {"--data-dir"},
        {"--data-dir", ""},
        {"--screenshot"},
        {"headless"},
    };
    for (const auto& args : bad) EXPECT_FALSE(CommandLine::Parse(args).error.empty()) << args[0];
}
