#include "host/ui/RichText.h"
#include "ui/framework/Typewriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const host::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// One letter per step of the speed; the text's characters are never split and the untyped rest
// stays in the markup, transparent.
TEST(TypewriterTest, TypesWholeCharactersAndHidesTheRest)
{
    Typewriter typing(0.5f);
    typing.Start("Café!");
    ASSERT_EQ(typing.Length(), 5u);
    struct Step {
        float seconds;
        size_t typed;
        const char* markup;
    };
    const Step steps[] = {
        {0.0f, 0, "<color=#FFFFFF></color><color=#00000000>Café!</color>"},
        {0.49f, 0, "<color=#FFFFFF></color><color=#00000000>Café!</color>"},
        {0.01f, 1, "<color=#FFFFFF>C</color><color=#00000000>afé!</color>"},
        {1.0f, 3, "<color=#FFFFFF>Caf</color><color=#00000000>é!</color>"},
        {0.5f, 4, "<color=#FFFFFF>Café</color><color=#00000000>!</color>"},
        {9.0f, 5, "<color=#FFFFFF>Café!</color><color=#00000000></color>"},
    };
    for (const Step& step : steps) {
        typing.Advance(step.seconds);
        EXPECT_EQ(typing.Typed(), step.typed);
        EXPECT_EQ(typing.Markup(kWhite), step.markup);
        // The screens' markup reads it back as the whole text.
        EXPECT_EQ(host::RichText::StripTags(typing.Markup(kWhite)), "Café!");
    }
}

// The speaker stops only once the time runs past the last letter; a tap gets there at once, and a
// new line starts again from nothing.
TEST(TypewriterTest, ATapCompletesTheLineAndStopsTheSpeaker)
{
    Typewriter typing;
    typing.Start("Hello");
    typing.Advance(Typewriter::DefaultSecondsPerLetter * 5);
    EXPECT_EQ(typing.Typed(), 5u);
    EXPECT_TRUE(typing.Speaking()) << "all letters shown, not yet past them";
    typing.Advance(Typewriter::DefaultSecondsPerLetter);
    EXPECT_FALSE(typing.Speaking());

    typing.Start("Again");
    EXPECT_EQ(typing.Typed(), 0u);
    EXPECT_TRUE(typing.Speaking());
    typing.Complete();
    EXPECT_EQ(typing.Typed(), 5u);
    EXPECT_FALSE(typing.Speaking());

    typing.Start("");
    EXPECT_EQ(typing.Markup(kWhite), "<color=#FFFFFF></color><color=#00000000></color>");
}

} // namespace
