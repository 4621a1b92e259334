/*
 * Feeds marked-up strings to the rich text parser and checks the styled runs, the text left once
 * tags are removed, and the colours read from strings. The parser gives a run for each stretch of
 * text under one style, starting from a base style. Markup it cannot use must stay visible as
 * typed rather than vanish.
 */
#include "host/ui/RichText.h"

#include <gtest/gtest.h>

using host::RichText;
using host::TextRun;

TEST(RichText, TagsSplitRunsAndNest)
{
    // A size of 20 on the base makes the run inside the size tag, at 30, distinguishable from
    // inherited text.
    TextRun base;
    base.size = 20;
    const auto runs = RichText::Parse("Won <color=#00BC00>3 <b>-</b> 1</color> at <size=30><i>home</i></size>", base);
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "Won ");
    EXPECT_EQ(runs[1].text, "3 ");
    EXPECT_EQ(runs[1].color, host::Color::FromBytes(0x00, 0xBC, 0x00));
    EXPECT_EQ(runs[2].text, "-");
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[2].color, runs[1].color);  // inner tag keeps the outer colour
    EXPECT_FALSE(runs[3].bold);
    EXPECT_EQ(runs[3].text, " 1");
    EXPECT_EQ(runs[4].color, host::Color());  // closed colour returns to the base
    EXPECT_EQ(runs[5].size, 30);
    EXPECT_TRUE(runs[5].italic);
}

TEST(RichText, UnknownOrBrokenTagsStayLiteral)
{
    struct Case {
        const char* input;
        const char* shown;
    };
    // In the mismatched case </b> arrives while <i> is innermost, so it is kept as text; </i> then
    // closes the italic and <b> simply lasts to the end.
    const Case cases[] = {
        {"a < b and c > d", "a < b and c > d"},
        {"<color=#12>x</color>", "<color=#12>x</color>"},          // bad hex: whole thing literal
        {"</b>plain", "</b>plain"},                                  // nothing to close
        {"<u>under</u>", "<u>under</u>"},                            // not a tag of ours
        {"<b>open to the end", "open to the end"},
        {"<size=0>zero</size>", "<size=0>zero</size>"},
        {"<color=red>R</color><color=#FF000080>half</color>", "Rhalf"},
        {"<b><i>x</b></i>", "x</b>"},                                // mismatched end tag stays literal
        {"tail <", "tail <"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(RichText::StripTags(c.input), c.shown);
    }
    // With the last argument false the markup is not interpreted, so the tags come back as one
    // plain run.
    const auto plain = RichText::Parse("<b>x</b>", TextRun{}, false);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].text, "<b>x</b>");
}

TEST(RichText, ParseColor)
{
    EXPECT_EQ(RichText::ParseColor("#C61A00"), host::Color::FromBytes(0xC6, 0x1A, 0x00));
    EXPECT_EQ(RichText::ParseColor("#ffffff80"), host::Color::FromBytes(255, 255, 255, 128));
    EXPECT_FALSE(RichText::ParseColor("#GG0000"));
    EXPECT_FALSE(RichText::ParseColor("C61A00"));
    EXPECT_FALSE(RichText::ParseColor("purpleish"));
}
