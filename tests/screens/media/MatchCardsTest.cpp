// The message cards of the break and the result: they grow in one after another, the staff cards come from the role's holder, the posts show a handle and counters, and friendlies get no posts.
#include "match/MatchTestSupport.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "screens/media/HalfTimeMsg.h"
#include "screens/media/SocialMedisTweets.h"

#include <gtest/gtest.h>

#include <array>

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

// Grows three cards of one kind, frame by frame, handing over as the result screen does; the
// frames each card took to grow in.
template <typename Card>
std::array<int, 3> GrowInFrames(const std::array<Card*, 3>& cards, float frameSeconds)
{
    std::array<int, 3> frames{};
    int32_t handedOver = 0;
    cards[0]->StartLerp();
    for (int frame = 1; frame <= 200 && !cards[2]->CanAdvance(); ++frame) {
        for (Card* card : cards) card->Step(frameSeconds);
        for (size_t k = 0; k < 3; ++k)
            if (cards[k]->CanAdvance() && frames[k] == 0) frames[k] = frame;
        GrowInCard::HandOver(handedOver, cards[0], cards[1], cards[2]);
    }
    return frames;
}

// The staff's cards and the posts grow in a fifth of a second each (the twelfth frame's sum falls
// just short of it), one after another.
TEST_F(MatchCardsTest, CardsGrowInOneAfterAnother)
{
    const std::array<HalfTimeMsg*, 3> talks = {MakeCard<HalfTimeMsg>("A"), MakeCard<HalfTimeMsg>("B"), MakeCard<HalfTimeMsg>("C")};
    EXPECT_EQ(GrowInFrames(talks, FrameSeconds), (std::array<int, 3>{13, 26, 39}));
    EXPECT_EQ(talks[0]->gameObject()->GetComponent<host::RectTransform>()->localScale(), host::Vector2(1, 1));
    const std::array<SocialMedisTweets*, 3> posts = {MakeCard<SocialMedisTweets>("D"), MakeCard<SocialMedisTweets>("E"),
                                                     MakeCard<SocialMedisTweets>("F")};
    EXPECT_EQ(GrowInFrames(posts, FrameSeconds), (std::array<int, 3>{13, 26, 39}));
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

// A post shows the handle, the display name pushed right of the invisible handle, the message
// with handles in the handle colour and the counters, which tick up once the card has grown in.
// Friendlies get no posts.
TEST_F(MatchCardsTest, PostsShowAHandleAndCountersAndFriendliesGetNone)
{
    fixture._homeScore = 3;
    home.club._fanbase = 400000;
    for (const char* compID : {"E_1", "F"}) {
        SCOPED_TRACE(compID);
        fixture._compID = compID;
        auto* press = MakeCard<SocialMedisTweets>("Press");
        press->fromAddress = host::RectTransform::CreateObject("Press Handle")->gameObject()->AddComponent<host::Text>();
        press->fromAddress->SetColor(host::Color(0, 0, 1, 1));
        press->fromName->SetColor(host::Color(0, 0, 0, 1));
        press->tweet->SetColor(host::Color(0, 0, 0, 1));
        press->numLikes = host::RectTransform::CreateObject("Press Likes")->gameObject()->AddComponent<host::Text>();
        auto* player = MakeCard<SocialMedisTweets>("Player");
        player->tweetType = SocialMedisTweets::TweetType::player;
        press->SetTweet(fixture, home.club);
        player->SetTweet(fixture, home.club);
        const bool shown = std::string(compID) != "F";
        EXPECT_EQ(press->gameObject()->activeSelf(), shown);
        EXPECT_EQ(player->gameObject()->activeSelf(), shown);
        if (!shown) continue;
        EXPECT_EQ(player->fromAddress, nullptr) << "a card without the widget still fills";
        EXPECT_EQ(player->fromName->text().rfind("<color=#00000000>@", 0), 0u) << player->fromName->text();
        EXPECT_EQ(press->fromAddress->text(), "@kvarne");
        EXPECT_EQ(press->fromName->text(), SocialMediaPosts::DisplayName("@kvarne", host::Localisation::Get("SportsPress"), "000000"));
        EXPECT_EQ(press->tweet->text().rfind("<color=#000000>", 0), 0u) << press->tweet->text();
        // 20 followers a step of 20,000 fans: 3 or 4 likes a step.
        EXPECT_GE(press->likes, 60);
        EXPECT_LE(press->likes, 80);
        EXPECT_EQ(press->numLikes->text(), std::to_string(press->likes));

        const int32_t before = press->likes + press->comments + press->retweets;
        press->StartLerp();
        for (int frame = 0; frame < 3000; ++frame) {
            press->Step(FrameSeconds);
            press->Tick();
        }
        EXPECT_GT(press->likes + press->comments + press->retweets, before) << "the counters tick up";
        EXPECT_EQ(press->numLikes->text(), std::to_string(press->likes));
    }
}

} // namespace
