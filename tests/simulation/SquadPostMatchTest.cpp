/*
 * Checks what a club's squad controller does once a match is over, and the squad-wide figures and
 * boosts it offers besides. A test puts players into the last line-up with start and end times,
 * runs the post-match update and reads sharpness, cards, bans and season totals from the players.
 * The line-up lists decide who counts as having taken part, while the times in a player's
 * statistics say for how long, so both must be set before the update. The later tests call the
 * fitness, morale and dressing room methods directly and need no match.
 */
#include "simulation/SimulationWorld.h"

#include "model/MailType.h"

#include <gtest/gtest.h>

namespace {

// Match times are in seconds: 90 minutes of 60.
constexpr int kFullMatch = 5400;

class SquadPostMatchTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        club = &AddClub();
        AddStaff(*club, StaffType::Manager, 60);
    }

    SquadController& squad() { return *club->_squadController; }

    // Sharpness starts at 50 so that gains and losses both show without meeting a limit.
    Player& AddMatchPlayer(float overall = 60.0f)
    {
        Player& player = AddPlayer(club);
        player._overall = overall;
        player._matchSharpness = 50;
        player._fitness = 80.0f;
        return player;
    }
    // A starter of the last line-up, from kick-off unless told.
    Player& Starter(int16_t start = 0, int16_t end = -1)
    {
        // A start of 0 is kick-off, and an end of -1 means he was not taken off. The times alone
        // are not enough: being in the eleven is what makes them count.
        Player& player = AddMatchPlayer();
        player._lastMatchStats._startTime = start;
        player._lastMatchStats._endTime = end;
        club->_squad._lastStartingEleven.push_back(&player);
        return player;
    }
    // A start of -1 means he stayed on the bench, and a start above 0 is the second he came on.
    Player& Substitute(int16_t start = -1)
    {
        Player& player = AddMatchPlayer();
        player._lastMatchStats._startTime = start;
        club->_squad._lastStartingSubs.push_back(&player);
        return player;
    }
    // Runs the update as a competitive match: the first two flags, for a friendly and for an
    // under-23 match, are both off.
    void League(int duration = kFullMatch, Player* star = nullptr)
    {
        squad().PostMatchUpdate(false, false, true, duration, star);
    }

    Club* club = nullptr;
};

TEST_F(SquadPostMatchTest, SharpnessFollowsTheMinutesPlayed)
{
    struct Case {
        const char* what;
        int16_t start, end;
        bool inLineUp;
        int duration;
        bool friendly;
        int change;
    };
    // A played match gives one point for every full ten minutes, up to ten. 3300 seconds are 55
    // minutes and give 5; 7200 are 120 minutes and would give 12, but stop at 10. With an end of
    // 2000 before the start of 3000 the end is ignored, so 5400 - 3000 = 2400 seconds, or 40
    // minutes, give 4. Anyone who did not play loses 4, whatever kind of match it was.
    const std::vector<Case> cases = {
        {"substituted at 55 minutes", 0, 3300, true, kFullMatch, false, 5},
        {"full 90 minutes", 0, -1, true, kFullMatch, false, 9},
        {"120 minutes", 0, -1, true, 7200, false, 10},
        {"sent off after 30 minutes", 0, 1800, true, kFullMatch, false, 3},
        {"end not after the start counts to the end", 3000, 2000, true, kFullMatch, false, 4},
        {"came on at 70 minutes", 4200, -1, true, kFullMatch, false, 2},
        {"on the bench, never on", -1, -1, true, kFullMatch, false, -4},
        {"left out", -1, -1, false, kFullMatch, false, -4},
        {"left out of a friendly", -1, -1, false, kFullMatch, true, -4},
        {"full friendly", 0, -1, true, kFullMatch, true, 9},
        // Statistics from an earlier match must not count as this one.
        {"left out after starting the match before", 0, -1, false, kFullMatch, false, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Players of earlier cases leave the squad and both line-up lists, so each case updates
        // one player.
        club->_squad._allPlayers.clear();
        club->_squad._lastStartingEleven.clear();
        club->_squad._lastStartingSubs.clear();
        Player& player = AddMatchPlayer();
        player._lastMatchStats._startTime = c.start;
        player._lastMatchStats._endTime = c.end;
        // Cases outside the line-up keep their times but are in neither list, which is how old
        // statistics are told from new ones.
        if (c.inLineUp) club->_squad._lastStartingEleven.push_back(&player);
        squad().PostMatchUpdate(c.friendly, false, !c.friendly, c.duration, nullptr);
        EXPECT_EQ(player._matchSharpness, 50 + c.change);
    }
}

TEST_F(SquadPostMatchTest, YellowCardTotalsOfFiveTenAndFifteenBan)
{
    struct Case {
        int before, booked, ban;
    };
    // The new total must land exactly on a step: 4 + 1 = 5 bans for one match, but 4 + 2 = 6 jumps
    // over five and brings nothing. Twenty is no longer a step. The last row already stands at
    // five without a new card, and must not be banned a second time for it.
    const std::vector<Case> cases = {{4, 1, 1}, {4, 2, 0}, {9, 1, 2}, {14, 1, 3}, {19, 1, 0}, {5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + "+" + std::to_string(c.booked));
        // Earlier players stay in the squad but leave the eleven, so their cards are not added
        // again.
        club->_squad._lastStartingEleven.clear();
        Player& player = Starter();
        player._seasonStats._yellowCards = static_cast<uint16_t>(c.before);
        player._lastMatchStats._yellowCards = static_cast<uint8_t>(c.booked);
        League();
        EXPECT_EQ(player._seasonStats._yellowCards, c.before + c.booked);
        // A new ban is still at its full length after the update that gave it: the match in which
        // the card was shown does not count as served.
        EXPECT_EQ(player._banDuration, c.ban);
    }
}

TEST_F(SquadPostMatchTest, TheBoardWritesAboutAYellowCardBanAtTheUsersClubOnly)
{
    const std::string suspended = MailName(static_cast<int32_t>(MailType::PlayerSuspendedManyYellows));
    for (bool users : {false, true}) {
        SCOPED_TRACE(users);
        // With a null pointer no club is the user's, and the same ban must then pass without a
        // message.
        World::SetMyClub(users ? club : nullptr);
        log.Clear();
        club->_squad._lastStartingEleven.clear();
        Player& player = Starter();
        player._seasonStats._yellowCards = 4;
        player._lastMatchStats._yellowCards = 1;
        League();
        EXPECT_EQ(log.Count(suspended), users ? 1 : 0);
        // The whole log is as long as the count of this one mail, so nothing else was sent in
        // either pass.
        EXPECT_EQ(static_cast<int>(log.sequence.size()), log.Count(suspended));
    }
    // The user's club is global state that would otherwise carry on pointing at this test's club.
    World::SetMyClub(nullptr);
}

TEST_F(SquadPostMatchTest, BansAreServedAfterCompetitiveMatchesOnly)
{
    struct Case {
        const char* what;
        bool friendly, u23;
        int ban;
    };
    // The third flag of the update is off in all three cases, so it's the friendly and under-23
    // flags that stop a ban from running down.
    for (const Case& c : std::vector<Case>{{"league", false, false, 1}, {"friendly", true, false, 2}, {"under-23", false, true, 2}}) {
        SCOPED_TRACE(c.what);
        club->_squad._allPlayers.clear();
        // Not in the squad for the match, and still his ban runs down.
        Player& banned = AddMatchPlayer();
        banned._banDuration = 2;
        Player& available = AddMatchPlayer();
        squad().PostMatchUpdate(c.friendly, c.u23, false, kFullMatch, nullptr);
        EXPECT_EQ(banned._banDuration, c.ban);
        // A match that serves a ban is also one the other player was available for. The banned
        // player gets no such credit, even while his ban runs down.
        const int counted = c.ban == 1 ? 1 : 0;
        EXPECT_EQ(available._seasonStats._matchesAvailableForSelection, counted);
        EXPECT_EQ(banned._seasonStats._matchesAvailableForSelection, 0);
    }
}

TEST_F(SquadPostMatchTest, SeasonStatisticsCountThoseWhoPlayedInCompetitiveMatches)
{
    Player& starter = Starter();
    // He came on after 50 minutes, which counts as a match played just like a start. The unused
    // substitute gets none.
    Player& cameOn = Substitute(3000);
    Player& unused = Substitute();
    League(kFullMatch, &starter);
    EXPECT_EQ(starter._seasonStats._matchesPlayed, 1);
    EXPECT_EQ(starter._seasonStats._starPlayer, 1);
    EXPECT_EQ(cameOn._seasonStats._matchesPlayed, 1);
    EXPECT_EQ(unused._seasonStats._matchesPlayed, 0);

    // The same line-up and star go through a friendly, and the totals must stay where the league
    // match left them.
    squad().PostMatchUpdate(true, false, false, kFullMatch, &starter);
    EXPECT_EQ(starter._seasonStats._matchesPlayed, 1);
    EXPECT_EQ(starter._seasonStats._starPlayer, 1);
}

TEST_F(SquadPostMatchTest, TheStarOfTheOtherSideCountsNothingHere)
{
    Player& starter = Starter();
    Club& other = AddClub();
    // The star of a match can belong to the other side. This club's update must neither credit him
    // nor pass the award to one of its own players.
    Player& visitor = AddPlayer(&other);
    League(kFullMatch, &visitor);
    EXPECT_EQ(visitor._seasonStats._starPlayer, 0);
    EXPECT_EQ(starter._seasonStats._starPlayer, 0);
}

TEST_F(SquadPostMatchTest, StarAndWorstPlayerOfTheLastMatch)
{
    // Without a line-up both queries answer with a rating of -1 and no player.
    EXPECT_EQ(squad().GetLastMatchStarPlayer(), std::make_pair(-1.0f, static_cast<Player*>(nullptr)));
    EXPECT_EQ(squad().GetLastMatchWorstPlayer(), std::make_pair(-1.0f, static_cast<Player*>(nullptr)));

    Player& first = Starter();
    Player& second = Starter();
    Player& third = Starter();
    Player& sub = Substitute(3000);
    Player& unusedSub = Substitute();
    // Ratings are stored in hundredths: 700 is returned as 7.0.
    for (Player* p : {&first, &second, &third, &sub}) p->_matchRating[0] = 700;
    // The best rating of all, on a player who never came on, so both queries must ignore it.
    unusedSub._matchRating[0] = 900;
    third._matchRating[0] = 600;

    // Equal ratings and goals and assists: the earlier slot keeps it.
    EXPECT_EQ(squad().GetLastMatchStarPlayer().second, &first);
    // A goal weighs twice an assist: one goal ties two assists, and the earlier slot keeps it.
    first._lastMatchStats._goals = 1;
    // Two assists weigh 2, as much as the first player's single goal.
    second._lastMatchStats._assists = 2;
    EXPECT_EQ(squad().GetLastMatchStarPlayer().second, &first);
    // A substitute who came on competes with his own goals and assists.
    sub._lastMatchStats._goals = 1;
    // One goal and one assist weigh 2 + 1 = 3, which beats the 2 of both starters at the same
    // rating.
    sub._lastMatchStats._assists = 1;
    EXPECT_EQ(squad().GetLastMatchStarPlayer(), std::make_pair(7.0f, &sub));

    EXPECT_EQ(squad().GetLastMatchWorstPlayer(), std::make_pair(6.0f, &third));
    // Now all ratings are equal and the first slot is the worst, although this player has no goal
    // and the first has one. Goals and assists play no part in this query.
    third._matchRating[0] = 700;
    EXPECT_EQ(squad().GetLastMatchWorstPlayer().second, &first);
}

TEST_F(SquadPostMatchTest, FitnessAndMoraleBoosts)
{
    Player& fit = AddMatchPlayer();
    Player& injured = AddMatchPlayer();
    // The injury keeps this player out of the fitness boosts but not out of the morale boosts.
    injured._injuryIndex = 2;
    injured._fitness = 30.0f;
    fit._fitness = 50.0f;
    fit._morale = 90.0f;
    injured._morale = 10.0f;

    // The camp adds 40: 50 becomes 90, and the second visit would reach 130 but stops at 100.
    squad().SendPlayersToFitnessCamp();
    EXPECT_FLOAT_EQ(fit._fitness, 90.0f);
    squad().SendPlayersToFitnessCamp();
    EXPECT_FLOAT_EQ(fit._fitness, 100.0f);
    fit._fitness = 95.0f;
    squad().BoostSquadFitnessByAmount(10.0f);
    EXPECT_FLOAT_EQ(fit._fitness, 100.0f);
    fit._fitness = 20.0f;
    squad().BoostSquadFitness();
    EXPECT_FLOAT_EQ(fit._fitness, 100.0f);
    // Checked after all four fitness calls, none of which may have touched him.
    EXPECT_FLOAT_EQ(injured._fitness, 30.0f);

    squad().BoostSquadMoraleByAmount(20.0f);
    EXPECT_FLOAT_EQ(fit._morale, 100.0f);
    EXPECT_FLOAT_EQ(injured._morale, 30.0f);
    squad().MaxSquadMorale();
    EXPECT_FLOAT_EQ(injured._morale, 100.0f);
}

TEST_F(SquadPostMatchTest, AnyClubMoraleFollowsTheUsersRatingAgainstTheClubs)
{
    Player& player = AddMatchPlayer();
    club->_clubRating = 75;
    // Against a club rating of 75, a rating of 40 is 35 below but costs just 15 morale, so the
    // fall is limited. The 15 and 25 above it are added in full.
    for (auto [rating, expected] : {std::pair{40, 45.0f}, std::pair{90, 75.0f}, std::pair{100, 85.0f}}) {
        user().reputation = static_cast<float>(rating);
        user().managerialRating = rating;
        // Set back in each pass, because the adjustment is added to the present morale.
        player._morale = 60.0f;
        squad().AdjustSquadMoraleForAnyClubMode();
        EXPECT_FLOAT_EQ(player._morale, expected) << rating;
    }
}

// With no players the formula gives 4 x 100 / 8 = 50, and the lowest morale factor of 0.65 brings
// that to 32.5.
TEST_F(SquadPostMatchTest, DressingRoomRating)
{
    // No players: four times a personality of 100 over eight, at the lowest morale factor.
    EXPECT_FLOAT_EQ(squad().GetDressingRoomRating(), 32.5f);

    Player& best = AddMatchPlayer(80.0f);
    Player& weak = AddMatchPlayer(60.0f);
    // The personalities add up to 120, and the 30 and the 90 each count four times more. That
    // makes 120 + 120 + 360 = 600 over 2 + 8 weights, or 60, and an average morale of 50 lowers it
    // to 54.
    best._personality = 90.0f;
    weak._personality = 30.0f;
    best._morale = weak._morale = 50.0f;
    // (4 x 30 + 120 + 4 x 90) / 10 x (0.65 + 0.25)
    EXPECT_FLOAT_EQ(squad().GetDressingRoomRating(), 54.0f);
    EXPECT_EQ(squad().GetDressingRoomRatingString(), Utils::GetDressingRoomString(54.0f));
}

TEST_F(SquadPostMatchTest, TheDressingRoomMovesBehaviourWeekly)
{
    Player& player = AddMatchPlayer();
    struct Case {
        // With a morale of 70 the factor is 0.65 + 0.35 = 1, so the rating equals the personality.
        // Above 50 behaviour rises, here by 0.4 x 0.8 = 0.32, and below 50 it falls by the same
        // method.
        float personality, morale, behaviour;
    };
    // One player: rating = personality x (0.65 + 0.005 x morale).
    const std::vector<Case> cases = {
        {50.0f, 70.0f, 40.0f},            // exactly 50: no change
        {80.0f, 70.0f, 40.0f + 0.4f * 0.8f}, // 80: strength 0.4 times the personality
        {20.0f, 70.0f, 40.0f - 0.4f * 0.8f}, // 20: strength 0.4 times what the personality lacks
        {80.0f, 70.0f, 100.0f},           // capped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.personality);
        player._personality = c.personality;
        player._morale = c.morale;
        // The case for the upper limit starts at 100, where a rise must change nothing. The others
        // start at 40.
        player._behaviour = c.behaviour == 100.0f ? 100.0f : 40.0f;
        // No change is expected at exactly 50 alone, so a rounding error in the rating has to show
        // up here and not as a puzzling drift in behaviour.
        if (c.personality == 50.0f) {
            ASSERT_EQ(squad().GetDressingRoomRating(), 50.0f);
        }
        squad().UpdateDressingRoom();
        EXPECT_NEAR(player._behaviour, c.behaviour, 1e-4f);
    }
}

} // namespace
