/*
 * Checks the numbers a player carries from match to match: his rating and form, season totals,
 * loan records, captaincy and morale. Ratings are whole hundredths, so 650 means 6.5, and the
 * newest sits at index 0 of a three-match array. Match statistics are written into the player's
 * last-match record first and then added to season totals or to the user's loan records by a
 * separate call. Morale is kept between 0 and 100 and feeds both contract refusals and the
 * multiplier used in a match.
 */
#include "PlayerRulesWorld.h"

#include "model/TickerTapePanelType.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

namespace {

class PlayerMatchRatings : public PlayerRulesWorld {};

using Event = Player::MatchRatingEvent;

TEST_F(PlayerMatchRatings, EachEventByTheRoleOfTheSlot)
{
    struct Case {
        Event event;
        std::array<int, 4> amounts; // goalkeeper, defender, midfielder, forward
    };
    const Case cases[] = {
        {Event::SuccessfulPass, {10, 10, 15, 10}}, {Event::FailedPass, {-70, -25, -25, -15}},
        {Event::Assist, {40, 50, 50, 20}},         {Event::Goal, {225, 135, 135, 100}},
        {Event::Conceded, {-140, 0, 0, 0}},        {Event::OnTargetShot, {0, 20, 15, 10}},
        {Event::MissedShot, {0, -10, -10, -20}},   {Event::Tackle, {0, 20, 13, 10}},
        {Event::Save, {40, 0, 0, 0}},              {Event::RedCard, {-300, -300, -300, -300}},
    };
    Player& player = AddPlayer(25);
    for (const Case& c : cases) {
        // Role 4 lies past the four columns and stands for no role. The event must then leave the
        // rating at 650.
        for (int role = 0; role <= 4; ++role) {
            SCOPED_TRACE(static_cast<int>(c.event) * 10 + role);
            player._lastActiveRole = static_cast<PlayerRole>(role);
            // From 650 the results run from 350 to 875, clear of the floor at 300, the cap at 950
            // and the extra climb above 900, so the bare amounts are visible.
            player.ForceSetMatchRating(650);
            player.AdjustMatchRating(c.event);
            EXPECT_EQ(player._matchRating[0], 650 + (role < 4 ? c.amounts[static_cast<size_t>(role)] : 0));
        }
    }
}

TEST_F(PlayerMatchRatings, AboveNineTheRatingClimbsAndStaysWithinItsBounds)
{
    struct Case {
        PlayerRole role;
        Event event;
        int16_t from;
        int16_t to;
    };
    // Above 900 an event brings 5 extra points: a goalkeeper's tackle is worth 0 and still moves
    // 901 to 906, and 910 - 25 + 5 = 890. Exactly 900 gets nothing extra. The result is then held
    // between 300 and 950, so a red card at 320 stops at 300.
    const Case cases[] = {
        {PlayerRole::Forward, Event::Goal, 940, 950},
        {PlayerRole::Defender, Event::RedCard, 320, 300},
        {PlayerRole::GoalKeeper, Event::Tackle, 901, 906},
        {PlayerRole::GoalKeeper, Event::Tackle, 900, 900},
        {PlayerRole::Midfielder, Event::FailedPass, 910, 890},
        {PlayerRole::None, Event::Goal, 950, 950},
    };
    Player& player = AddPlayer(25);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        player._lastActiveRole = c.role;
        player.ForceSetMatchRating(c.from);
        player.AdjustMatchRating(c.event);
        EXPECT_EQ(player._matchRating[0], c.to);
    }
}

TEST_F(PlayerMatchRatings, FormIsTheLastThreeMatches)
{
    Player& player = AddPlayer(25);
    player._matchRating = {700, 651, 400};
    // A new match starts at 650 in front, the older two move back one place and the oldest, 400,
    // drops out.
    player.NewMatchRating();
    EXPECT_EQ(player._matchRating, (std::array<int16_t, 3>{650, 700, 651}));
    // 2001 / 3 = 667, then / 100.
    EXPECT_FLOAT_EQ(player.GetAverageMatchRating(), 6.67f);
    EXPECT_EQ(player.GetAverageMatchRatingString(), "6.67");
    player._matchRating = {650, 650, 650};
    // Trailing zeros are dropped, so this is not written as 6.50.
    EXPECT_EQ(player.GetAverageMatchRatingString(), "6.5");

    struct Case {
        float rating;
        float red;
        float green;
    };
    // Green rises evenly from 0 at 3.0 to 1 at 10.0, so 8.0 gives 5 / 7. Red is 0.25 at 10.0 and
    // gains 0.2 for each point below, which makes 0.65 at 8.0. It is capped at 1, since 3.0 would
    // otherwise reach 1.65.
    const Case cases[] = {{10.0f, 0.25f, 1.0f}, {6.5f, 0.95f, 0.5f}, {3.0f, 1.0f, 0.0f}, {8.0f, 0.65f, 0.5f / 0.7f}};
    for (const Case& c : cases) {
        const host::Color color = Player::GetAverageMatchRatingColor(c.rating);
        EXPECT_NEAR(color.r, c.red, 1e-5f) << c.rating;
        EXPECT_NEAR(color.g, c.green, 1e-5f) << c.rating;
        EXPECT_EQ(color.b, 0.0f);
        EXPECT_EQ(color.a, 1.0f);
    }
    // The overload without an argument uses the player's own average, which the three ratings of
    // 650 above make 6.5.
    EXPECT_EQ(player.GetAverageMatchRatingColor(), Player::GetAverageMatchRatingColor(6.5f));
}

TEST_F(PlayerMatchRatings, TheMatchIsAddedToTheSeason)
{
    Player& player = AddPlayer(25);
    // This is a reference, so the edits between the calls change the record that UpdateSeasonStats
    // reads.
    PlayerMatchStats& match = player._lastMatchStats;
    match = {3, 1, 20, 4, false, 2, 1, 0, 0, -1, 2};
    player.UpdateSeasonStats(true, true, 5400);
    match._startTime = 3600;
    match._goals = 1;
    // A start time after 0 counts as coming on from the bench. The first argument is false here,
    // so the single goal goes to _nlGoals while the two from the first match stay in _leagueGoals.
    player.UpdateSeasonStats(false, false, 5400);
    const PlayerSeasonStats& season = player.GetSeasonStats();
    EXPECT_EQ(season._matchesPlayed, 2);
    EXPECT_EQ(player._totalMatchesPlayedForClub, 2);
    EXPECT_EQ(season._shots, 6);
    EXPECT_EQ(season._assists, 2);
    EXPECT_EQ(season._successfulPasses, 40);
    EXPECT_EQ(season._failedPasses, 8);
    EXPECT_EQ(season._yellowCards, 2);
    EXPECT_EQ(season._fouls, 4);
    EXPECT_EQ(season._leagueGoals, 2);
    EXPECT_EQ(season._nlGoals, 1);
    EXPECT_EQ(season._subbedOn, 1);
    EXPECT_EQ(season._starPlayer, 0) << "the star award is counted on its own";
    player.IncrementStarPlayerStat();
    EXPECT_EQ(season._starPlayer, 1);

    // An unused substitute plays no match; a loanee plays one, but not for his own club.
    player.ClearLastMatchStats();
    EXPECT_EQ(match, PlayerMatchStats());
    player.UpdateSeasonStats(true, false, 5400);
    EXPECT_EQ(season._matchesPlayed, 2);
    player._transferState = 4;
    // The clear above removed the start time, and without one no match is counted. Setting it to 0
    // makes him a starter again.
    match._startTime = 0;
    player.UpdateSeasonStats(true, false, 5400);
    EXPECT_EQ(season._matchesPlayed, 3);
    EXPECT_EQ(player._totalMatchesPlayedForClub, 2);
}

TEST_F(PlayerMatchRatings, OnlyTheFitAndUnsuspendedAreAvailable)
{
    Player& fit = AddPlayer(25);
    Player& banned = AddPlayer(25);
    Player& injured = AddPlayer(25);
    banned._banDuration = 1;
    injured.InjurePlayer(40);
    for (Player* player : {&fit, &banned, &injured}) player->UpdateAvailabilityStat();
    EXPECT_EQ(fit.GetSeasonStats()._matchesAvailableForSelection, 1);
    EXPECT_EQ(banned.GetSeasonStats()._matchesAvailableForSelection, 0);
    EXPECT_EQ(injured.GetSeasonStats()._matchesAvailableForSelection, 0);
}

TEST_F(PlayerMatchRatings, TheUsersLoaneesMatchesGoToHisRecords)
{
    World::SetMyClub(&club);
    struct Case {
        int16_t start;
        int16_t end;
        int32_t minutes;
    };
    // Minutes are whole minutes on the pitch plus one: (5400 - 3600) / 60 + 1 = 31, and the last
    // 10 seconds still count as 1. An end of -1 means he stayed on until the final 5400. A start
    // of -1 means he never came on and gives 0, yet the match is still recorded.
    const Case cases[] = {{3600, -1, 31}, {5390, -1, 1}, {0, 2700, 46}, {-1, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Player& loanee = AddPlayer(21);
        loanee._transferState = 3;
        // A match is recorded only for a player who is on loan and also in this squad's loaned-out
        // list, so both are set up here. The user's own entry is what receives the record.
        club._squad._loanedOut.push_back(&loanee);
        world.user().LoanOutPlayer(loanee);
        loanee._lastMatchStats._startTime = c.start;
        loanee._lastMatchStats._endTime = c.end;
        loanee._lastMatchStats._goals = 1;
        loanee._lastMatchStats._assists = 2;
        loanee.ForceSetMatchRating(725);
        loanee.UpdateLoanPlayerStats(true, 5400);
        const auto& matches = world.user().GetLoanPlayerData().back().matchStats;
        ASSERT_EQ(matches.size(), 1u);
        EXPECT_EQ(matches[0], TRVUser::LoanedPlayerMatchStats(c.minutes, 1, 2, true, 7.25f));
    }

    // Back from his loan, or lent by another club: nothing to record.
    Player& back = AddPlayer(21);
    world.user().LoanOutPlayer(back);
    // Each of the two players lacks one condition: this one is in the list but not on loan, and
    // the next is on loan but not in the list.
    club._squad._loanedOut.push_back(&back);
    back._lastMatchStats._startTime = 0;
    back.UpdateLoanPlayerStats(false, 5400);
    Player& elsewhere = AddPlayer(21);
    elsewhere._transferState = 3;
    world.user().LoanOutPlayer(elsewhere);
    elsewhere._lastMatchStats._startTime = 0;
    elsewhere.UpdateLoanPlayerStats(false, 5400);
    for (const auto& data : world.user().GetLoanPlayerData()) {
        // The loanees of the loop above each have one match recorded, so they are skipped.
        if (data.playerID != back._pID && data.playerID != elsewhere._pID) continue;
        EXPECT_TRUE(data.matchStats.empty());
    }
}

// The squad's captain is its highest rated player; a player of no club captains nobody.
TEST_F(PlayerMatchRatings, TheCaptainIsTheSquadsHighestRated)
{
    Player& captain = AddPlayer(30);
    Player& other = AddPlayer(30);
    Player& unattached = AddPlayer(30, false);
    captain._overall = 70.0f;
    other._overall = 60.0f;
    // His rating is the highest of the three, so only the missing club can keep him from being
    // captain.
    unattached._overall = 90.0f;
    EXPECT_TRUE(captain.IsCaptain());
    EXPECT_FALSE(other.IsCaptain());
    EXPECT_FALSE(unattached.IsCaptain());

    // Captaincy follows the current ratings and is not stored, so raising one player moves it at
    // once.
    other._overall = 75.0f;
    EXPECT_FALSE(captain.IsCaptain());
    EXPECT_TRUE(other.IsCaptain());
}

TEST_F(PlayerMatchRatings, MoraleBetweenMatches)
{
    struct Case {
        float morale;
        float change;
        SquadStatus status;
        bool refusing;
        float expected;
        bool unhappy;
        bool refusesAfter;
    };
    // Ending at 15 or less makes a player unhappy and sets his refusal to renew, but a prospect at
    // 10 is exempt. An existing refusal is lifted at 65 and still stands at 60.
    const Case cases[] = {
        {15.0f, -30.0f, SquadStatus::FirstString, false, 0.0f, true, true},
        {90.0f, 30.0f, SquadStatus::FirstString, false, 100.0f, false, false},
        {40.0f, -30.0f, SquadStatus::Prospects, false, 10.0f, false, false},
        {50.0f, 15.0f, SquadStatus::Reserves, true, 65.0f, false, false},
        {50.0f, 10.0f, SquadStatus::Reserves, true, 60.0f, false, true},
        {30.0f, -15.0f, SquadStatus::None, false, 15.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.morale + c.change);
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        Player& player = AddPlayer(25);
        player._morale = c.morale;
        player._squadStatus = c.status;
        player._wontRenew = c.refusing;
        // Years left on his contract: well before his deadline.
        player._contractEndDate = DateManager::gameDate.AddYears(3);
        player.AdjustMorale(c.change);
        EXPECT_FLOAT_EQ(player._morale, c.expected);
        // The requested change is kept, not the applied one: from 15 the -30 removes only 15
        // points but is stored whole.
        EXPECT_FLOAT_EQ(player._moraleChange, c.change);
        EXPECT_EQ(player._wontRenew, c.refusesAfter);
        const auto tickers = QueuedTickers();
        ASSERT_EQ(tickers.size(), c.unhappy ? 1u : 0u);
        if (!c.unhappy) continue;
        EXPECT_EQ(tickers[0].panelType, static_cast<int32_t>(TickerTapePanelType::PlayerVeryUnhappy));
        EXPECT_EQ(tickers[0].subject, TickerSubject::Player);
        EXPECT_EQ(tickers[0].subjectID, player._pID);
        EXPECT_EQ(tickers[0].backBtnText, "");
        EXPECT_EQ(tickers[0].advanceBtnText, "ButtonOkay");
        EXPECT_EQ(tickers[0].param1, -1);
    }
}

TEST_F(PlayerMatchRatings, MoraleInAMatchMovesTheMultiplier)
{
    Player& player = AddPlayer(25);
    // Full fitness and sharpness contribute a factor of 1, so the multiplier below shows morale
    // alone: 1.025 at 100 and 0.9 at 0.
    player._fitness = 100.0f;
    player._matchSharpness = 100;
    player._morale = 95.0f;
    player.ApplyMoraleChange(10.0f);
    EXPECT_FLOAT_EQ(player._morale, 100.0f);
    EXPECT_FLOAT_EQ(player._moraleChange, 10.0f);
    EXPECT_NEAR(player._statModifier, 1.025f * 1.0f, 1e-6f);
    // The drop starts from the capped 100 and not from 105. It would reach -20 and is held at 0.
    player.ApplyMoraleChange(-120.0f);
    EXPECT_FLOAT_EQ(player._morale, 0.0f);
    EXPECT_NEAR(player._statModifier, 0.9f, 1e-6f);
}

} // namespace
