// The message cards of the break and the result: they grow in one after another, the staff cards come from the role's holder, and friendlies get no posts.
#include "match/MatchTestSupport.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "screens/media/HalfTimeMsg.h"
#include "screens/media/SocialMedisTweets.h"

#include <gtest/gtest.h>

namespace {

// Builds message cards by hand on the match fixture, without a screen around them. A test
// therefore drives the cards itself, through Step or by setting their message.
class MatchCardsTest : public MatchFixture {
protected:
    // Works for either card type, as both have fromName and tweet. The two texts get objects of
    // their own and must be set before a message is written into them.
    template <typename Card>
    Card* MakeCard(const std::string& name)
    {
        host::GameObject* object = host::RectTransform::CreateObject(name)->gameObject();
        auto* card = object->AddComponent<Card>();
        card->fromName = host::RectTransform::CreateObject(name + " From")->gameObject()->AddComponent<host::Text>();
        card->tweet = host::RectTransform::CreateObject(name + " Line")->gameObject()->AddComponent<host::Text>();
        return card;
    }
};

// Checks the timing from both sides: 29 frames are too few for the first card, while 90 in all
// finish the second and start the third.
TEST_F(MatchCardsTest, CardsGrowInHalfASecondOneAfterAnother)
{
    std::array<SocialMedisTweets*, 3> cards = {MakeCard<SocialMedisTweets>("A"), MakeCard<SocialMedisTweets>("B"),
                                               MakeCard<SocialMedisTweets>("C")};
    // HandOver takes this counter by reference and raises it as cards pass the turn on, so the
    // same variable must be kept from frame to frame.
    int32_t handedOver = 0;
    // Only the first card is started by hand; the others wait for HandOver.
    cards[0]->StartLerp();
    for (int frame = 0; frame < 29; ++frame) {
        // Every card is stepped before the hand-over, started or not, so HandOver sees the growth
        // of the current frame.
        for (SocialMedisTweets* card : cards) card->Step(FrameSeconds);
        GrowInCard::HandOver(handedOver, cards[0], cards[1], cards[2]);
    }
    EXPECT_FALSE(cards[0]->CanAdvance());
    EXPECT_EQ(handedOver, 0);
    EXPECT_FALSE(cards[1]->lerpStarted);
    for (int frame = 0; frame < 61; ++frame) {
        for (SocialMedisTweets* card : cards) card->Step(FrameSeconds);
        GrowInCard::HandOver(handedOver, cards[0], cards[1], cards[2]);
    }
    EXPECT_EQ(handedOver, 2);
    EXPECT_TRUE(cards[1]->CanAdvance());
    EXPECT_TRUE(cards[2]->lerpStarted);
    // The scale is compared exactly, so growth has to end on 1 and not slightly past it.
    EXPECT_EQ(cards[0]->gameObject()->GetComponent<host::RectTransform>()->localScale(), host::Vector2(1, 1));
}

TEST_F(MatchCardsTest, TheStaffCardNamesItsSenderAndSpeaksToTheScore)
{
    Attach();
    engine->GetTeamStats(true)._goals = 2;
    engine->GetTeamStats(false)._goals = 1;
    home.manager._name = "Ada Boss";
    home.manager._position = StaffType::Manager;
    // The staff list is indexed by role, and the card finds its sender in that slot. The name
    // alone would not be enough.
    home.club._allStaff[static_cast<size_t>(StaffType::Manager)] = &home.manager;
    auto* manager = MakeCard<HalfTimeMsg>("Manager");
    // The message type is left at its default here, which speaks for the manager.
    manager->SetMessage(fixture, *engine, home.club);
    EXPECT_TRUE(manager->gameObject()->activeSelf());
    EXPECT_EQ(manager->fromName->text(), "Ada Boss");
    // Ahead with even shots: one of the two texts of that column.
    const std::string said = manager->tweet->text();
    // Either text is accepted because the choice between the two is not fixed by the test.
    EXPECT_TRUE(said == host::Localisation::Get("HalfTimeWin7") || said == host::Localisation::Get("HalfTimeWin8")) << said;
    EXPECT_FALSE(manager->CanAdvance()) << "it waits at nothing to be started";

    home.assistant._name = "Bo Second";
    home.club._allStaff[static_cast<size_t>(StaffType::AssistantManager)] = &home.assistant;
    auto* assistant = MakeCard<HalfTimeMsg>("Assistant");
    // Both staff members are in their slots by now, so getting the assistant's name shows that the
    // type picks the sender.
    assistant->msgType = HalfTimeMsg::MsgType::assistant;
    assistant->SetMessage(fixture, *engine, home.club);
    EXPECT_EQ(assistant->fromName->text(), "Bo Second");
}

TEST_F(MatchCardsTest, FriendliesGetNoPosts)
{
    fixture._homeScore = 3;
    // With a single player in the last eleven, the player's post can only come from him.
    home.club._squad._lastStartingEleven = {home.slot(0)};
    home.slot(0)->_playerName = "Sam Keeper";
    // The league id runs first as a control: the same score and squad produce posts there, so
    // hidden cards under F are due to the competition alone.
    for (const char* compID : {"E_1", "F"}) {
        SCOPED_TRACE(compID);
        fixture._compID = compID;
        // New cards are made on each pass, so the active state of the previous pass cannot carry
        // over.
        auto* press = MakeCard<SocialMedisTweets>("Press");
        auto* player = MakeCard<SocialMedisTweets>("Player");
        player->tweetType = SocialMedisTweets::TweetType::player;
        press->SetTweet(fixture, home.club);
        player->SetTweet(fixture, home.club);
        // Converted to a string because comparing the bare pointers would compare addresses, not
        // text.
        const bool shown = std::string(compID) != "F";
        EXPECT_EQ(press->gameObject()->activeSelf(), shown);
        EXPECT_EQ(player->gameObject()->activeSelf(), shown);
        if (shown) {
            EXPECT_EQ(player->fromName->text(), "Sam Keeper");
            EXPECT_EQ(press->tweet->text(), "Club 1 3-0 Club 2");
        }
    }
}

} // namespace
