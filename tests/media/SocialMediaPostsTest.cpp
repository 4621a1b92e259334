/*
 * Checks the press, fan and player posts made after a match, the colour markup of their text and
 * the counters that tick on screen. Played adds a finished match between the user's club and a
 * rival, and MakePost turns it into a post that may or may not be shown. The markup and ticking
 * tests need no match.
 */
#include "messages/MessagesWorld.h"

#include "host/core/Random.h"
#include "match/MatchTestSupport.h"
#include "media/SocialMediaPosts.h"

namespace {

using Kind = SocialMediaPosts::Kind;

// The user's "Club 1" with a manager against "Club 2".
class SocialMediaPostsTest : public MessagesWorld {
protected:
    void SetUp() override
    {
        MessagesWorld::SetUp();
        mine = &AddClub();
        other = &AddClub();
        AddStaff(*mine, StaffType::Manager)._morale = 70.0f;
        World::SetMyClub(mine);
    }

    // Scores follow the order of the clubs, so (0, 1) is a defeat for the user's club.
    Fixture& Played(const std::string& comp, int mineScored, int otherScored)
    {
        Fixture& fixture = AddPlayedFixture(comp, *mine, *other, DateManager::gameDate, mineScored, otherScored);
        fixture._played = true;
        return fixture;
    }

    Club* mine = nullptr;
    Club* other = nullptr;
};

TEST_F(SocialMediaPostsTest, AFriendlyHidesAllThreeCards)
{
    // A 2-0 win like the one that gets a press card in E_1 below; here the competition hides it.
    const Fixture& friendly = Played("F", 2, 0);
    for (Kind kind : {Kind::press, Kind::fans, Kind::player})
        EXPECT_FALSE(SocialMediaPosts::MakePost(kind, friendly, *mine).shown) << static_cast<int>(kind);
}

TEST_F(SocialMediaPostsTest, ASmallFanbaseStartsThePressCardNearlyEmpty)
{
    mine->_fanbase = 30000;
    const Fixture& win = Played("E_1", 2, 0);
    const SocialMediaPosts::Post post = SocialMediaPosts::MakePost(Kind::press, win, *mine);
    ASSERT_TRUE(post.shown);
    EXPECT_EQ(post.handle, "@kvarne");
    EXPECT_EQ(post.comments, 0);
    EXPECT_EQ(post.retweets, 0);
    // The draws are not scripted in this test, so either number is accepted.
    EXPECT_TRUE(post.likes == 3 || post.likes == 4) << post.likes;
}

TEST_F(SocialMediaPostsTest, APlayerCardNeedsAnAuthor)
{
    // A loss whose not-picked lines are drawn, with nobody left out of the squad.
    const Fixture& loss = Played("E_1", 0, 1);
    // Has to be in place before MakePost, which then takes the 80 as its draw.
    ScriptedRandom draws;
    draws.Push({80});
    EXPECT_FALSE(SocialMediaPosts::MakePost(Kind::player, loss, *mine).shown);
    // A win without a match squad.
    EXPECT_FALSE(SocialMediaPosts::MakePost(Kind::player, Played("E_1", 1, 0), *mine).shown);
}

TEST_F(SocialMediaPostsTest, HandlesAreColouredUpToTheNextSpace)
{
    // The dot stays inside the handle and the space after it opens the next plain part. A handle
    // that ends the text leaves no empty part behind, as the next check shows.
    EXPECT_EQ(SocialMediaPosts::SetTweeTColours("well done @J.Smith and team", "111111", "222222"),
              "<color=#111111>well done </color><color=#222222>@J.Smith</color><color=#111111> and team</color>");
    EXPECT_EQ(SocialMediaPosts::SetTweeTColours("thanks @fans", "111111", "222222"),
              "<color=#111111>thanks </color><color=#222222>@fans</color>");
    EXPECT_EQ(SocialMediaPosts::SetTweeTColours("", "111111", "222222"), "");
    // Unlike the colouring above, building a handle from a name drops the dot.
    EXPECT_EQ(SocialMediaPosts::HandleOf("J.Smith"), "@JSmith");
    // The handle is written with zero alpha, so it takes up room before the name without being
    // seen.
    EXPECT_EQ(SocialMediaPosts::DisplayName("@ab", "Ann", "333333"),
              "<color=#00000000>@ab </color><color=#333333>Ann</color>");
}

TEST_F(SocialMediaPostsTest, TickingCountersLeaveTheGamesDrawsWhereTheyWere)
{
    // Takes the first draw after seed 7, seeds again and ticks 600 frames. If Tick used the game's
    // generator, the draw afterwards would no longer be that first one.
    host::Random::InitState(7);
    const int expected = host::Random::Range(0, 1000000);
    host::Random::InitState(7);
    SocialMediaPosts::Post post;
    for (int frame = 0; frame < 600; ++frame) SocialMediaPosts::Tick(post);
    EXPECT_EQ(host::Random::Range(0, 1000000), expected);
    EXPECT_GE(post.likes + post.comments + post.retweets, 0);
}

} // namespace
