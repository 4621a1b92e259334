/*
 * Tests the weekly under-23 friendly, from the decision whether the week has room, through drawing
 * an opponent and mailing the user, to playing the match and reporting on two players. The steps
 * are linked by the opponent's club id in the user record: -1 means no game, arranging one fills
 * it in, and CheckForU23Result plays against whatever club it names. Tests therefore set that id
 * by hand to enter at a given step. Where chance would decide an asserted result, ScriptedRandom
 * supplies the draw.
 */
#include "simulation/SimulationWorld.h"

#include "match/MatchTestSupport.h"

#include "messages/MessageCounts.h"
#include "model/MailType.h"
#include "model/SquadStatus.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The user's club in England's second tier with an under-23 manager and an assistant, a league
// fixture on Saturday 17 October 2020, and clubs of its country in tiers 1 to 4 and one abroad.
// Today is Monday 12 October.
class U23FriendliesTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        DateManager::SetDate({2020, 10, 12});
        club = &AddClub(Country::England, 2, 60);
        SetMyClub(*club);
        World::SetMyClub(club);
        u23Manager = &AddStaff(*club, StaffType::U23Manager, 50);
        u23Manager->_name = "Youth Boss";
        assistant = &AddStaff(*club, StaffType::AssistantManager, 50);
        assistant->_name = "Number Two";
        // byTier[n] holds the club of tier n + 1, so byTier[1] shares the second tier with the
        // user's club.
        for (int tier = 1; tier <= 4; ++tier) byTier.push_back(&AddClub(Country::England, tier, 60));
        abroad = &AddClub(Country::Spain, 1, 60);
        // Five days after today. The pointer is kept so that tests can move the match to another
        // day.
        next = &AddFixture(*club, *byTier[1], {2020, 10, 17});
        user().U23OpponentClubID = -1;
    }

    // The birthday is 1 January of 2020 less the age, so a 21-year-old is born on 1/1/1999 and has
    // had this year's birthday by October. The defaults of sharpness 60 and fitness 100 make a
    // reserve eligible to be put forward.
    Player& Squad(SquadStatus status, int age, int sharpness = 60, float fitness = 100.0f)
    {
        Player& p = AddPlayer(club);
        p._squadStatus = status;
        p._dateOfBirth = "1/1/" + std::to_string(2020 - age);
        p._matchSharpness = static_cast<int8_t>(sharpness);
        p._fitness = fitness;
        p._overall = 60.0f;
        return p;
    }

    Club* club = nullptr;
    Staff* u23Manager = nullptr;
    Staff* assistant = nullptr;
    std::vector<Club*> byTier;
    Club* abroad = nullptr;
    Fixture* next = nullptr;
};

// Seen from Monday the 12th, a match on Tuesday, Wednesday or Thursday leaves no room. One on
// Friday or Saturday, four or five days off, does.
TEST_F(U23FriendliesTest, AFriendlyIsArrangedOnlyInWeeksWithoutAMidweekMatchOrABreak)
{
    const struct {
        host::Date fixture;
        bool arranged;
    } cases[] = {{{2020, 10, 17}, true}, {{2020, 10, 14}, false}, {{2020, 10, 13}, false}, {{2020, 10, 15}, false},
                 {{2020, 10, 16}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture.ToString());
        EmptyMessageQueues();
        // A leftover opponent from an earlier week: in a week without a game it has to be reset to
        // -1, not just left alone.
        user().U23OpponentClubID = 99;
        next->_matchDate = c.fixture;
        club->CheckForU23Game();
        EXPECT_EQ(user().U23OpponentClubID != -1, c.arranged);
        EXPECT_EQ(MailsOfType(MailType::U23GameThisWeek).size(), c.arranged ? 1u : 0u);
    }

    // May to July and without an under-23 manager there are none.
    next->_matchDate = {2020, 10, 17};
    // With the Saturday match back in place the answer is yes, so each refusal below comes from
    // the one thing changed after it.
    EXPECT_TRUE(club->CanPlayU23GameThisWeek());
    DateManager::SetDate({2021, 5, 3});
    // 3 May 2021 is a Monday too and the match is again five days off, so only the month differs.
    next->_matchDate = {2021, 5, 8};
    EXPECT_FALSE(club->CanPlayU23GameThisWeek());
    // Nor in an international break, whatever the day of the match.
    DateManager::SetDate({2020, 8, 3});
    // Steps from Monday to Monday until a break is found. The limit of 52 ends the search after a
    // year, and the assertion below catches a calendar without a break.
    for (int week = 0; week < 52 && !CompetitionManager::IsInternationalBreak(); ++week)
        DateManager::SetDate(DateManager::gameDate.AddDays(7));
    ASSERT_TRUE(CompetitionManager::IsInternationalBreak());
    next->_matchDate = DateManager::gameDate.AddDays(5);
    EXPECT_FALSE(club->CanPlayU23GameThisWeek());
    // Date and match go back to the allowed week, which leaves the manager's absence as the only
    // reason to refuse.
    DateManager::SetDate({2020, 10, 12});
    next->_matchDate = {2020, 10, 17};
    club->_staffController->SetStaffMember(StaffType::U23Manager, nullptr);
    EXPECT_FALSE(club->CanPlayU23GameThisWeek());
    EXPECT_EQ(club->SelectU23OpponentAndSendMail(), nullptr);
}

// The draw is an index into the eligible clubs. Tier 4, the Spanish club, the user's own club and
// last week's opponent are left out, so draw 0 gives tier 2, draw 1 gives tier 3, and draws 2 and
// 3 lie past the end and give tier 3 again.
TEST_F(U23FriendliesTest, OpponentsComeFromTheTopThreeTiersAtHomeAndNeverTwiceInARow)
{
    std::vector<int32_t> drawn;
    for (double draw : {0.0, 1.0, 2.0, 3.0}) {
        ScriptedRandom draws;
        draws.Push({draw});
        // Set again on each pass, so that the tier 1 club is the one excluded for all four draws.
        user().U23OpponentClubID = byTier[0]->_clubID;
        Club* opponent = club->SelectU23OpponentAndSendMail();
        ASSERT_NE(opponent, nullptr);
        drawn.push_back(opponent->_clubID);
    }
    // Tier 1 was last week's: tiers 2 and 3 are left, in world order; a draw past the end is clamped.
    EXPECT_EQ(drawn, (std::vector<int32_t>{byTier[1]->_clubID, byTier[2]->_clubID, byTier[2]->_clubID, byTier[2]->_clubID}));

    // A country of two leagues: tiers 1 and 2 only.
    for (Club* each : byTier) each->_countryID = Country::Brazil;
    // The user's club has to move as well, since opponents are sought in its country.
    club->_countryID = Country::Brazil;
    user().U23OpponentClubID = -1;
    // The first index and one far past the end: neither may reach the tier 3 or tier 4 club.
    for (double draw : {0.0, 5.0}) {
        ScriptedRandom draws;
        draws.Push({draw});
        const Club* opponent = club->SelectU23OpponentAndSendMail();
        ASSERT_NE(opponent, nullptr);
        EXPECT_LE(opponent->_tier, 2);
    }
}

// Four reserves qualify, aged 21, 23, 26 and 28, and only the three youngest are named. The
// 18-year-old is first string, and the others fail on a sharpness of 70 or a fitness of 90.
TEST_F(U23FriendliesTest, TheArrangingMailNamesTheThreeYoungestReservesShortOfSharpness)
{
    Squad(SquadStatus::Reserves, 25, 70);        // sharp enough
    Squad(SquadStatus::Reserves, 19, 60, 90.0f); // too tired
    // Added out of order of age, so the expected list shows that the result is sorted.
    Player& p26 = Squad(SquadStatus::Reserves, 26);
    Player& p21 = Squad(SquadStatus::Reserves, 21);
    Player& p23 = Squad(SquadStatus::Reserves, 23);
    Squad(SquadStatus::Reserves, 28);
    Squad(SquadStatus::FirstString, 18);
    p26._playerName = "Old";
    p21._playerName = "Young";
    p23._playerName = "Middle";

    const std::vector<Player*> named = club->GetFirstTeamPlayersInU23Match();
    EXPECT_EQ(named, (std::vector<Player*>{&p21, &p23, &p26}));

    // In the manager role the mail has its own type and comes from the assistant instead of the
    // under-23 manager.
    user().PlayingInManagerRole = true;
    const Club* opponent = club->SelectU23OpponentAndSendMail();
    ASSERT_NE(opponent, nullptr);
    const std::vector<PostedMail> mails = PostedMails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].mailType, static_cast<int>(MailType::U23GameThisWeekToManager));
    EXPECT_EQ(mails[0].sender, "Number Two");
    EXPECT_EQ(mails[0].expiry, 7);
    EXPECT_EQ(mails[0].actionFlag, -1);
    EXPECT_EQ(mails[0].clubID, opponent->_clubID);
    EXPECT_EQ(mails[0].fixedText, "Young\nMiddle\nOld");
    EXPECT_TRUE(user().userMessageData.FirstTeamPlayersApprovedForNextU23Match);
}

TEST_F(U23FriendliesTest, TheFridayMatchMovesOnlyTheUnder23PlayersAndMailsTwoOfThem)
{
    Player& starter = Squad(SquadStatus::FirstString, 27, 80, 100.0f);
    club->_squad._lastStartingEleven = {&starter};
    Player& rivalStarter = AddPlayer(byTier[1]);
    rivalStarter._fitness = 100.0f;
    Player& prospect = Squad(SquadStatus::Prospects, 18, 40, 100.0f);
    user().U23OpponentClubID = byTier[1]->_clubID;
    user().userMessageData.FirstTeamPlayersApprovedForNextU23Match = false;
    // The counter is global and may have been raised by other tests, so only its growth is
    // compared.
    const int64_t played = MessageCounts::u23Friendlies;

    // No draw is scripted for this first match, so the checks ask for a rise in sharpness and not
    // for an exact figure.
    club->CheckForU23Result();
    EXPECT_EQ(MessageCounts::u23Friendlies, played + 1);
    EXPECT_GT(prospect._matchSharpness, 40);
    // The first teams did not play: their line-ups, sharpness and fitness are as they were.
    EXPECT_EQ(club->_squad._lastStartingEleven, std::vector<Player*>{&starter});
    EXPECT_EQ(starter._matchSharpness, 80);
    EXPECT_FLOAT_EQ(starter._fitness, 100.0f);
    EXPECT_FLOAT_EQ(rivalStarter._fitness, 100.0f);
    EXPECT_TRUE(byTier[1]->_squad._lastStartingEleven.empty());
    EXPECT_TRUE(AllMail().empty()) << "one prospect is too few to report on";
    EXPECT_EQ(user().U23OpponentClubID, byTier[1]->_clubID) << "May's Fridays play the same club again";

    // The report names two different players, so with a second prospect the same call now sends a
    // mail.
    Player& second = Squad(SquadStatus::Prospects, 17, 40, 100.0f);
    ScriptedRandom draws;
    draws.Push({99.0}); // at home
    club->CheckForU23Result();
    const std::vector<PostedMail> mails = PostedMails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].mailType, static_cast<int>(MailType::U23Game));
    EXPECT_EQ(mails[0].sender, "Youth Boss");
    EXPECT_EQ(mails[0].clubID, byTier[1]->_clubID);
    // The two may come in either order, but one player must not fill both places.
    EXPECT_NE(mails[0].value1, mails[0].value2);
    for (int32_t id : {mails[0].value1, mails[0].value2}) EXPECT_TRUE(id == prospect._pID || id == second._pID);
    // Searching backwards from position 0 tests for a prefix: at home, the user's club is named
    // first.
    EXPECT_EQ(mails[0].fixedText.rfind(club->_clubName + " ", 0), 0u) << mails[0].fixedText;
    EXPECT_NE(mails[0].fixedText.find(" - " + byTier[1]->_clubName + " "), std::string::npos);
}

// With two prospects at hand a report would be possible, so only the unknown club id explains that
// nothing is played or mailed.
TEST_F(U23FriendliesTest, AnOpponentThatIsNoClubPlaysNothing)
{
    Squad(SquadStatus::Prospects, 18);
    Squad(SquadStatus::Prospects, 18);
    user().U23OpponentClubID = 4321;
    const int64_t played = MessageCounts::u23Friendlies;
    club->CheckForU23Result();
    EXPECT_EQ(MessageCounts::u23Friendlies, played);
    EXPECT_TRUE(AllMail().empty());
}

} // namespace
