/*
 * Drives a TalkText frame by frame and checks what its text field and queue hold at each point.
 * Say adds to the queue, the running frames spell out the front entry and hold it, and that entry
 * stays in the queue until it is finished. SayImmediate and StopCurrentSpeech cut into this path,
 * and the arrival of the parent panel feeds it as well. The frame counts rest on the fixed step
 * from SetUp, so a change of letter pace or hold time shifts them.
 */
#include "ui/HubWorld.h"

#include "host/core/App.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "screens/messages/TalkText.h"

#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A speaking text on a screen of its own, on a clock of 60 frames a second: a letter every two
// frames (0.03 s), a finished text held for a second.
class TalkTextTest : public HubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        host::App::SetFixedDeltaTime(kFrame);
        MakeScreens();
        host::GameObject* screen = host::RectTransform::CreateObject("Talk Screen", screens->gameObject())->gameObject();
        panel = screen->AddComponent<BasePanel>();
        OpenInOwnGroups(panel);
        panel->Dismiss();
        // Configured before it comes alive, as a screen builds it.
        auto* field = host::RectTransform::CreateObject("Talk Field", screens->gameObject())->gameObject();
        field->SetActive(false);
        text = field->AddComponent<host::Text>();
        talk = field->AddComponent<TalkText>();
        talk->m_textField = text;
        talk->m_parentPanel = panel;
        field->SetActive(true);
        host::App::RunFrames(30);
    }

    void TearDown() override
    {
        host::App::SetFixedDeltaTime(0.0f);
        HubWorld::TearDown();
    }

    // Adding a half rounds to the nearest frame, since a plain cast could lose one when the
    // quotient falls just short: 0.9 s gives 54.5, cut to 54, and 0.2 s gives 12.
    static int Seconds(float seconds) { return static_cast<int>(seconds / kFrame + 0.5f); }

    BasePanel* panel = nullptr;
    host::Text* text = nullptr;
    TalkText* talk = nullptr;
};

TEST_F(TalkTextTest, AnEmptyTextShowsNothingForItsHoldThenGoes)
{
    talk->Say("");
    host::App::RunFrames(2);
    EXPECT_TRUE(talk->IsSpeaking());
    EXPECT_EQ(text->text(), "");
    host::App::RunFrames(Seconds(0.9f));
    EXPECT_TRUE(talk->IsSpeaking());
    // So far 2 + 54 = 56 frames have run, short of the 60 of the hold; 12 more make 68.
    host::App::RunFrames(Seconds(0.2f));
    EXPECT_FALSE(talk->IsSpeaking());
    EXPECT_TRUE(talk->m_speechQueue.empty());
}

TEST_F(TalkTextTest, TwoTextsAreSpokenInTurnEachHeldItsMinimum)
{
    talk->Say("Hello");
    talk->Say("Bye");
    host::App::RunFrames(1);
    EXPECT_EQ(text->text(), "H");
    // Five letters of two frames each, then a second's hold: the first text stays meanwhile.
    host::App::RunFrames(10 + Seconds(0.9f));
    EXPECT_EQ(text->text(), "Hello");
    // "Hello" is whole by about frame 9 and held for 60 more. Frame 65 is still inside that hold,
    // frame 77 is past it.
    host::App::RunFrames(Seconds(0.2f));
    EXPECT_EQ(text->text().substr(0, 1), "B");
    host::App::RunFrames(10);
    EXPECT_EQ(text->text(), "Bye");
    EXPECT_EQ(talk->m_speechQueue.size(), 1u);
}

TEST_F(TalkTextTest, SayingAtOnceDropsTheQueueAndStartsNoSoonerThanTwoFramesOn)
{
    talk->Say("A long first text");
    talk->Say("Waiting");
    host::App::RunFrames(6);
    talk->SayImmediate("Now");
    EXPECT_EQ(text->text(), "");
    EXPECT_FALSE(talk->IsSpeaking());
    host::App::RunFrames(1);
    EXPECT_EQ(text->text(), "") << "not in the next frame";
    host::App::RunFrames(3);
    EXPECT_EQ(text->text().substr(0, 1), "N");
    ASSERT_EQ(talk->m_speechQueue.size(), 1u) << "what was queued before is gone";
    EXPECT_EQ(talk->m_speechQueue.front(), "Now");
}

TEST_F(TalkTextTest, AStopWhileHoldingStartsTheNextText)
{
    talk->Say("Hi");
    talk->Say("Next");
    host::App::RunFrames(6);
    EXPECT_EQ(text->text(), "Hi");
    EXPECT_TRUE(talk->IsSpeaking()) << "holding";
    // The stop comes only a few frames into a hold of 60, so an "N" within the next five frames
    // can come only from the stop.
    talk->StopCurrentSpeech();
    host::App::RunFrames(5);
    EXPECT_EQ(text->text().substr(0, 1), "N") << "the rest of the hold is skipped";
    EXPECT_EQ(talk->m_speechQueue.front(), "Next");
}

TEST_F(TalkTextTest, EachArrivalOfTheScreenQueuesTheOpeningLine)
{
    talk->m_initialText = "Welcome";
    // The speaker is busy, so both openings stay queued behind it.
    talk->Say("Busy");
    talk->m_minTextDisplayTime = 10.0f;
    panel->BringIn();
    host::App::RunFrames(Seconds(0.6f) + 30);
    panel->Dismiss();
    host::App::RunFrames(30);
    panel->BringIn();
    host::App::RunFrames(Seconds(0.6f) + 30);
    // The two arrivals and the dismissal take 66 + 30 + 66 = 162 frames, 2.7 s of the ten-second
    // hold, so "Busy" is still at the front and the openings are entries 1 and 2.
    ASSERT_EQ(talk->m_speechQueue.size(), 3u);
    EXPECT_EQ(talk->m_speechQueue[1], "Welcome");
    EXPECT_EQ(talk->m_speechQueue[2], "Welcome");
}

} // namespace
