/*
 * Runs the club's feedback round on chosen dates and checks which tickers it queues, who sends
 * them and which week stamps it leaves. Round sets the game date and then calls
 * CheckForBiWeeklyFeedbackMessages on the club that the base fixture built. Scripted draws must be
 * pushed before the round, since it takes them in order. A stamp in the user's message data holds
 * the season week in which a message was shown, so the tests write stamps by hand to silence the
 * kinds they don't want. The last test is separate and checks how a badly behaved player is picked
 * by weight.
 */
#include "ClubMessagesWorld.h"

#include "model/PlayStyle.h"

namespace {

class ClubFeedbackMessagesTest : public ClubMessagesWorld {
protected:
    void SetUp() override
    {
        // The base must run first, because it creates the manager and coach that are changed next.
        ClubMessagesWorld::SetUp();
        manager->_preferredPlaystyle(static_cast<int8_t>(PlayStyle::Possession));
        coach->_preferredPlaystyle(static_cast<int8_t>(PlayStyle::Possession));
    }
    // A Monday of an odd season week (17) in October.
    void Round(const host::Date& date = {2021, 10, 4}, bool inWindow = false)
    {
        // The date goes in before the check, as the week number that is tested and stamped follows
        // from it.
        DateManager::SetDate(date);
        club->CheckForBiWeeklyFeedbackMessages(inWindow);
    }
    Player& OfStyle(PlayStyle style)
    {
        Player& p = Squad();
        p._preferredPlaystyle = static_cast<int8_t>(style);
        return p;
    }
};

TEST_F(ClubFeedbackMessagesTest, EvenWeeksAndJuneAreSilent)
{
    // October 11 is a week after week 17, so it falls in week 18, an even one. The June date
    // stands for the month rule.
    for (const host::Date date : {host::Date(2021, 10, 11), host::Date(2022, 6, 13)}) {
        SCOPED_TRACE(date.ToString());
        Round(date);
        EXPECT_TRUE(Kinds().empty());
        EXPECT_EQ(flags().ScoutReportMessageShown, 0);
    }
}

TEST_F(ClubFeedbackMessagesTest, TheScoutsReportComesFirstAndAloneThenTheRoundGoesOn)
{
    Round({2022, 3, 21});
    ASSERT_EQ(Kinds(), std::vector<int32_t>{static_cast<int32_t>(Type::ScoutPotentialReport)});
    EXPECT_EQ(QueuedTickers()[0].subjectID, manager->_staffID);
    // March 21 is 24 weeks after October 4, which makes it week 41. The stamp outlives Clear, so
    // the round of April 4 skips the scout and reaches the other messages.
    EXPECT_EQ(flags().ScoutReportMessageShown, 41);
    Clear();
    Round({2022, 4, 4});
    EXPECT_FALSE(Kinds().empty());
    EXPECT_TRUE(Of(Type::ScoutPotentialReport).empty());
}

TEST_F(ClubFeedbackMessagesTest, TwoPlayersInFivePreferringAnotherStyleAskForIt)
{
    struct Case {
        const char* name;
        int squad;
        int ofStyle;
        PlayStyle style;
        int expected;  // the style asked for, 0 for none
    };
    // The share is what counts: 10 of 25 is 40 per cent and asks, 9 of 25 is 36 per cent and
    // doesn't. The empty squad covers a share taken of zero players.
    const Case cases[] = {
        {"ten of twenty-five", 25, 10, PlayStyle::LongBall, 3},
        {"nine of twenty-five", 25, 9, PlayStyle::LongBall, 0},
        {"the manager's own style", 25, 25, PlayStyle::Possession, 0},
        {"no style set", 25, 25, static_cast<PlayStyle>(0), 0},
        {"no squad", 0, 0, PlayStyle::Direct, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        club->_squad._allPlayers.clear();
        for (int i = 0; i < c.squad; ++i) OfStyle(i < c.ofStyle ? c.style : PlayStyle::Possession);
        club->_seasonStats.played = 16;
        // A stamped scout report keeps it from coming alone in place of the style request. The
        // style stamp goes back to 0 because the first case leaves 17 there.
        flags().ScoutReportMessageShown = 1;
        flags().PlayerStyleMessageShown = 0;
        Clear();
        draws.Clear();
        draws.Push({0, 50});  // the academy's draw, then the style check's
        Round();
        const auto asked = Of(Type::PlayersWantStyleChange);
        ASSERT_EQ(asked.size(), c.expected ? 1u : 0u);
        if (c.expected) {
            EXPECT_EQ(asked[0].param1, c.expected);
            EXPECT_EQ(asked[0].subjectID, assistant->_staffID);
            EXPECT_EQ(flags().PlayerStyleMessageShown, 17);
        }
    }
}

TEST_F(ClubFeedbackMessagesTest, AFacilityTestCapsTheStoredStadiumLevel)
{
    flags().ScoutReportMessageShown = 1;
    club->_stadiumLevel = 40;
    Round();
    // The cap is written back to the club: a level of 40 is 35 after the round, even though the
    // test asks for no message.
    EXPECT_EQ(club->_stadiumLevel, 35);
}

TEST_F(ClubFeedbackMessagesTest, OnlyPlayersLeftOutOfHalfTheirChancesAskToPlayMore)
{
    flags().ScoutReportMessageShown = 1;
    // This player has no chances on record, so he has missed none and must not ask. The other has
    // played 2 of 4, exactly half, which is still enough to stay quiet.
    Player& neverAvailable = Squad(SquadStatus::Reserves);
    Player& half = Squad();
    half._seasonStats._matchesAvailableForSelection = 4;
    half._seasonStats._matchesPlayed = 2;
    Round({2021, 11, 29});
    EXPECT_TRUE(Of(Type::PlayerINeedToPlayMore).empty());
    (void)neverAvailable;

    Clear();
    Player& benched = Squad();
    benched._seasonStats._matchesAvailableForSelection = 4;
    // One of four is below half. The round moves on to December 13 because a round needs an odd
    // week, here 27.
    benched._seasonStats._matchesPlayed = 1;
    Round({2021, 12, 13});
    ASSERT_EQ(Of(Type::PlayerINeedToPlayMore).size(), 1u);
    EXPECT_EQ(Of(Type::PlayerINeedToPlayMore)[0].subjectID, benched._pID);
}

TEST_F(ClubFeedbackMessagesTest, FourStandingRequestsCanComeInOneRound)
{
    const int week = 37;
    AddStaff(*club, StaffType::U23Manager, 50);
    for (int i = 0; i < 8; ++i) {
        Player& p = Squad(SquadStatus::FirstString, 50.0f);
        if (i < 5) p._injuryIndex = 0;
    }
    club->_medicalLevel = club->_fitnessLevel = 1;
    club->SetCurrentRank(10);
    manager->_morale = 30.0f;
    user().userMoraleData.BoardConfidenceInManager(30.0f);
    UserMessageData& f = flags();
    f.ScoutReportMessageShown = 1;
    // Stamping these seven kinds with the current week silences them, so that the count of exactly
    // four tickers below holds.
    for (int32_t* stamp : {&f.PlayerLikesManagerMessageShown, &f.PlayerDoesntLikeCoachMessageShown,
                           &f.PlayerLikesCoachMessageShown, &f.ManagerFacilitiesMessageShown, &f.FanbaseBoostRequestShown,
                           &f.PlayerSquadNotGoodEnoughMessageShown, &f.ScoutReqHireMsgShown})
        *stamp = week;
    draws.Push({0, 99, 99});
    Round({2022, 2, 21}, true);
    for (Type t : {Type::U23Needplayers, Type::Physiorequestupgrade, Type::SportsSrequestsUpgrade, Type::ManagerUnhappyAtYou})
        EXPECT_EQ(Of(t).size(), 1u) << static_cast<int>(t);
    EXPECT_EQ(Kinds().size(), 4u);
    EXPECT_EQ(f.U23NeedplayersMsgShown, week);
    // The unhappy manager's ticker is posted without a stamp, unlike the U23 request, which is
    // stamped with week 37.
    EXPECT_EQ(f.ManagerUnhappyAtYouMsgShown, 0);
}

TEST_F(ClubFeedbackMessagesTest, AFanBoostNeedsAGroundThatSeatsSomeone)
{
    flags().ScoutReportMessageShown = 1;
    flags().ManagerFacilitiesMessageShown = 17;
    club->_fanbase = 1000;
    Round();
    ASSERT_EQ(Of(Type::FanBoostRequest).size(), 1u);
    EXPECT_EQ(Of(Type::FanBoostRequest)[0].advanceBtnText, "BtnYes");

    Clear();
    // Without this reset the second round could be silent because of the stamp and would prove
    // nothing about the stadium level of 0.
    flags().FanbaseBoostRequestShown = 0;
    club->_stadiumLevel = 0;
    Round({2021, 10, 18});
    EXPECT_TRUE(Of(Type::FanBoostRequest).empty());
}

TEST(PoorlyBehavedPlayerTest, TheWorstBehavedWeighMostByCubes)
{
    Player calm, rough, roughest, hothead;
    calm._behaviour = 10.0f;
    rough._behaviour = 50.0f;
    roughest._behaviour = 90.0f;
    hothead._behaviour = 50.0f;
    hothead._aggression = 80.0f;
    // Ranked by behaviour, the three weigh 3, 2 and 1 cubed. Draws 0 to 26 fall to the roughest,
    // 27 to 34 to the next and 35 to the calm one.
    const std::vector<Player*> three{&calm, &rough, &roughest};
    struct Case {
        int draw;
        const Player* expected;
    };
    // Weights 27, 8 and 1 out of 36.
    for (const Case c : {Case{0, &roughest}, Case{26, &roughest}, Case{27, &rough}, Case{34, &rough}, Case{35, &calm}}) {
        SCOPED_TRACE(c.draw);
        ScriptedRandom draws;
        draws.Push({static_cast<double>(c.draw)});
        EXPECT_EQ(Club::GetRandomPoorlyBehavedPlayer(three), c.expected);
    }
    ScriptedRandom draws;
    draws.Push({0});
    // Behaviour is equal at 50, so the aggression of 80 puts the hothead at the front, although he
    // is listed second.
    EXPECT_EQ(Club::GetRandomPoorlyBehavedPlayer({&rough, &hothead}), &hothead);
    EXPECT_EQ(Club::GetRandomPoorlyBehavedPlayer({}), nullptr);
}

} // namespace
