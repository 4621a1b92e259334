/*
 * Steps a news bar by hand and checks when it hands over from one text slot to the next, the order
 * of its strings, and that it stays still without an exit position. The fixture sets both
 * positions before the test body runs, so a test can still clear one ahead of Startup. The
 * scrolling tests call Startup first; the string test needs only the list.
 */
#include "support/HostFixture.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui/hub/NewsBar.h"

namespace {

// A bar 1000 wide whose strings enter at 1000 and make room for the next at 900.
class NewsBarTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        host::RectTransform* bar = host::RectTransform::CreateObject("Bar");
        host::RectTransform* text = host::RectTransform::CreateObject("Slot", bar->gameObject());
        newsBar = bar->gameObject()->AddComponent<NewsBar>();
        newsBar->defaultText = text->gameObject()->AddComponent<host::Text>();
        newsBar->startPos = 1000.0f;
        newsBar->exitPos = 900.0f;
    }

    static float X(const host::Text* slot) { return slot->gameObject()->GetComponent<host::RectTransform>()->anchoredPosition().x; }

    NewsBar* newsBar = nullptr;
};

TEST_F(NewsBarTest, NoNewsCyclesEmptySlotsAsEachDriftsPastTheExit)
{
    newsBar->Startup();
    ASSERT_EQ(newsBar->lastUsedSlot, 0);
    EXPECT_EQ(newsBar->textFields[0]->text(), "");
    // -200 a second in steps of 0.02: 4 a step, past 900 after 26 steps.
    for (int i = 0; i < 25; ++i) newsBar->Scroll(NewsBar::kFixedStep);
    EXPECT_EQ(newsBar->lastUsedSlot, 0);
    // After 25 steps the slot has moved 100 units and stands at 900, which is not yet past the
    // exit; this step takes it to 896.
    newsBar->Scroll(NewsBar::kFixedStep);
    EXPECT_EQ(newsBar->lastUsedSlot, 1);
    // The new slot still stands exactly at the start, so it is not moved in the step that brings
    // it on.
    EXPECT_FLOAT_EQ(X(newsBar->textFields[1]), 1000.0f);
    // Three more hand-overs of 26 steps each: slot 1 to 2, 2 to 3, then 3 back to 0.
    for (int i = 0; i < 26 * 3; ++i) newsBar->Scroll(NewsBar::kFixedStep);
    EXPECT_EQ(newsBar->lastUsedSlot, 0) << "after the fourth slot comes the first again";
}

TEST_F(NewsBarTest, TheStringsRepeatInOrder)
{
    newsBar->newsText = {"a", "b"};
    EXPECT_EQ(newsBar->GetNextString(), "a");
    EXPECT_EQ(newsBar->GetNextString(), "b");
    EXPECT_EQ(newsBar->GetNextString(), "a");
}

TEST_F(NewsBarTest, ABarWithoutItsPositionsLogsAndStaysStill)
{
    newsBar->exitPos.reset();
    const int warnings = host::Log::Count(host::Log::Level::Warning);
    newsBar->Startup();
    newsBar->Scroll(NewsBar::kFixedStep);
    EXPECT_EQ(newsBar->lastUsedSlot, -1);
    EXPECT_FALSE(newsBar->initialised);
    // One warning for both calls: Startup and the Scroll after it must not each log.
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), warnings + 1);
}

} // namespace
