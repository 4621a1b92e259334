/*
 * Pins down how a name divides into an initial and a surname, how the two join again, and which
 * names are refused. A refusal comes back as std::nullopt, so it can be told from an accepted
 * empty name.
 */
#include "messages/Renames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Renames, APersonsNameSplitsAtItsFirstPoint)
{
    struct Case {
        const char* name;
        const char* initial;
        const char* surname;
    };
    for (const Case c : {Case{"X.Y", "X", "Y"}, Case{"P.Q.R", "P", "Q.R"}, Case{"Keld", "", "Keld"}}) {
        const Renames::Parts parts = Renames::Split(c.name);
        EXPECT_EQ(parts.initial, c.initial) << c.name;
        EXPECT_EQ(parts.surname, c.surname) << c.name;
    }
    EXPECT_EQ(Renames::Join("X", "Y"), "X.Y");
    // Joining needs both halves, although Split gives an empty initial for "Keld"; such a pair
    // does not join back.
    EXPECT_EQ(Renames::Join("", "Y"), std::nullopt);
    EXPECT_EQ(Renames::Join("X", ""), std::nullopt);
}

TEST(Renames, ANameBeyondWhatASaveHoldsIsRefused)
{
    // 64 bytes is the most; a 65th, or a control character, is refused; empty stays accepted.
    EXPECT_EQ(Renames::Single(std::string(64, 'a')), std::string(64, 'a'));
    EXPECT_EQ(Renames::Single(std::string(65, 'a')), std::nullopt);
    EXPECT_EQ(Renames::Single(std::string(40000, 'a')), std::nullopt);
    EXPECT_EQ(Renames::Single("Ground\x01"), std::nullopt);
    EXPECT_EQ(Renames::Single(""), "");
    EXPECT_EQ(Renames::Single("  "), "");
    // The point counts toward the limit: 32 + 1 + 32 = 65, one byte too many.
    EXPECT_EQ(Renames::Join(std::string(32, 'a'), std::string(32, 'b')), std::nullopt) << "65 bytes joined";
    EXPECT_EQ(Renames::Join("\xff", "Keld"), std::nullopt) << "not UTF-8";
}

} // namespace
