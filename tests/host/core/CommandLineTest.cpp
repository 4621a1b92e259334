/*
 * Feeds argument lists to CommandLine::Parse and checks the fields of the result. Parse reports a
 * bad line through its error text, so an empty error means the line was accepted.
 */
#include "host/core/CommandLine.h"

#include <gtest/gtest.h>

using host::CommandLine;

TEST(CommandLine, AcceptsEveryOption)
{
    const CommandLine o = CommandLine::Parse(
        {"--headless", "--data-dir", "/tmp/d", "--frames", "120", "--portrait", "--screenshot", "shot.png", "--verbose"});
    EXPECT_TRUE(o.error.empty()) << o.error;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.verbose);
    EXPECT_TRUE(o.portrait);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshot, "shot.png");

    // These options need a line of their own: --script does not go with --screenshot, nor --window
    // with --headless, as the refused lines below show.
    const CommandLine scripted = CommandLine::Parse({"--script", "walk.txt", "--window", "--list-screens", "--no-game-services"});
    EXPECT_TRUE(scripted.error.empty()) << scripted.error;
    EXPECT_TRUE(scripted.noGameServices);
    EXPECT_EQ(scripted.script, "walk.txt");
    EXPECT_TRUE(scripted.window);
    EXPECT_TRUE(scripted.listScreens);

    const CommandLine none = CommandLine::Parse(std::vector<std::string>{});
    EXPECT_TRUE(none.error.empty());
    // -1 means no frame count was given; a negative count on the line is refused, so the two
    // cannot be confused.
    EXPECT_EQ(none.frames, -1);
    EXPECT_FALSE(none.headless);
    EXPECT_FALSE(none.verbose);
    EXPECT_FALSE(none.noGameServices);
}

TEST(CommandLine, RefusesBadLines)
{
    // Covers values that are missing, empty, negative, followed by letters or too large for a
    // 32-bit int, then options that need or exclude one another.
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
        {"--new-career", "0"},
        {"--new-career", "-4"},
        {"--new-career", "12a"},
        {"--script"},
        {"--script", ""},
        {"--script", "s.txt", "--window", "--headless"},
        {"--script", "s.txt", "--new-career"},
        {"--script", "s.txt", "--screenshot", "a.png"},
    };
    for (const auto& args : bad) EXPECT_FALSE(CommandLine::Parse(args).error.empty()) << args[0];
}

// The club id is optional, so the option may stand last or before another option.
TEST(CommandLine, NewCareerTakesAnOptionalClub)
{
    struct Case {
        std::vector<std::string> args;
        // 0 stands for no club named, which is unambiguous because an explicit 0 is refused.
        int club;
        bool headless;
    };
    for (const Case& c : {Case{{"--new-career"}, 0, false}, Case{{"--new-career", "--headless"}, 0, true},
                          Case{{"--new-career", "17", "--headless"}, 17, true}}) {
        const CommandLine o = CommandLine::Parse(c.args);
        // The argument counts are 1, 2 and 3, so the count alone tells which case failed.
        SCOPED_TRACE(c.args.size());
        EXPECT_TRUE(o.error.empty()) << o.error;
        EXPECT_TRUE(o.newCareer);
        EXPECT_EQ(o.newCareerClub, c.club);
        EXPECT_EQ(o.headless, c.headless);
    }
    EXPECT_FALSE(CommandLine::Parse(std::vector<std::string>{"--headless"}).newCareer);
}
