/*
 * Checks what follows when a cup final is decided and how the board and the papers react to the
 * cup matches of the user's club. Most tests use Final, a cup with a single round, so that playing
 * its one match decides the cup. The user's club, records and league have to be set up before that
 * match is played, because the consequences are applied while it is being played. They are then
 * read from the user, the kit's services and the queued headlines. The last test instead uses the
 * built-in cups and calls CheckForCompetitionMessages directly.
 */
#include <gtest/gtest.h>

#include "CupTestKit.h"
#include "model/Player.h"
#include "support/ReputationAtPar.h"
#include "support/WorldBuilder.h"
#include "model/Achievement.h"
#include "model/NewsPaperHeadline.h"
#include "model/RewardType.h"
#include "model/TickerTapePanelType.h"
#include "support/WorldBuilder.h"

namespace {

using RoundType = CupData::RoundType;

// Queued tickers and headlines hold their kind as int32_t, so enum values are converted here
// before they are compared.
template <typename E>
int32_t V(E e)
{
    return static_cast<int32_t>(e);
}

// A cup of one round, its final between the two clubs given, home club winning.
struct Final {
    // The tier is the cup's own and does not affect the clubs, which are both placed in tier 2.
    // The kit must outlive this object, which only points to clubs and a fixture held elsewhere.
    explicit Final(CupKit& kit, const std::string& id, int tier, Country country = Country::England)
    {
        kit.MakeCup({{RoundType::OneLeg, 1}}, tier, country, id);
        winner = &kit.world.AddClub(country, 2);
        loser = &kit.world.AddClub(country, 2);
        fixture = &kit.Add(1, winner, loser, CupKit::Tuesday(30));
        // The winners' lists are set up for all manageable cups before the final is played, so
        // that its winner has a list to enter.
        kit.world.user.competitionHistoryManager.InitialiseCupWinners(
            kit.world.user.competitionHistoryManager.GetNumManageableCups());
    }
    void Play(CupKit& kit) { kit.Play(*fixture, 2, 1); }
    Club* winner;
    Club* loser;
    Fixture* fixture;
};

TEST(CupFinal, TheUsersCupWinIsRewardedByTierWithItsCountrysAchievement)
{
    struct Case {
        const char* id;
        int tier;
        Country country;
        RewardType reward;
        float reputation;
        int32_t achievement; // -1: none
    };
    // The reward follows the tier passed in and not the id: F_1C is given tier 2 here and brings
    // the minor reward with half a point of reputation.
    const Case cases[] = {
        {"E_1C", 1, Country::England, RewardType::WinMajorCup, 1.0f, V(Achievement::WinEC1)},
        {"E_C2", 2, Country::England, RewardType::WinMinorCup, 0.5f, V(Achievement::WinEC2)},
        {"E_C4", 4, Country::England, RewardType::WinMinorCup, 0.5f, V(Achievement::WinEC4)},
        {"T_1C", 1, Country::Turkey, RewardType::WinMajorCup, 1.0f, V(Achievement::WinTC1)},
        {"F_1C", 2, Country::France, RewardType::WinMinorCup, 0.5f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CupKit kit;
        Final final(kit, c.id, c.tier, c.country);
        kit.world.SetMyClub(final.winner);
        // The win is counted in the records of the current club, which must exist before the
        // match.
        kit.world.user._currentClubRecords = TRVUser::ClubRecord();
        // One player rates the winner as the user, so the cup's reputation arrives unweighed.
        Player par;
        par._overall = 60.0f;
        final.winner->_squad._allPlayers.push_back(&par);
        ReputationAtPar(kit.world.user, *final.winner, 60.0f);
        // Fans and their confidence are noted before the match, as the test only asks that they
        // rise and not by how much.
        const int32_t fans = final.winner->_fanbase;
        const float fansConfidence = kit.world.user.userMoraleData.FansConfidenceInYou();
        // The date must be set before the match, because the trophy is recorded with the year 2021
        // taken from it.
        DateManager::SetDate(host::Date(2021, 3, 2));
        final.Play(kit);

        // The cup's coins first, then the trophy that the user's records queued before them.
        EXPECT_EQ(kit.services.Rewards(), (std::vector<RewardType>{c.reward, RewardType::Trophy}));
        EXPECT_FLOAT_EQ(kit.world.user.reputation, 60.0f + c.reputation);
        EXPECT_GT(final.winner->_fanbase, fans);
        EXPECT_EQ(kit.world.user._currentClubRecords->cupWins, 1);
        ASSERT_EQ(kit.world.user.trophiesWon.size(), 1u);
        EXPECT_EQ(kit.world.user.trophiesWon[0], TrophiesWon(c.id, 2021));
        EXPECT_GT(kit.world.user.userMoraleData.FansConfidenceInYou(), fansConfidence) << "the fans believe in him";
        EXPECT_TRUE(kit.services.RatingPending());
        // Each code in the range is checked, so a wrong achievement unlocked beside the right one
        // fails too. With -1 no code matches and none may be unlocked.
        for (int32_t code = 31; code <= 47; ++code)
            EXPECT_EQ(kit.services.Unlocked(static_cast<Achievement>(code)), code == c.achievement) << code;
        // The user's own win is announced by the post-match messages, not here.
        EXPECT_TRUE(CupKit::HeadlineKinds().empty());
    }
}

TEST(CupFinal, EveryFinalEntersTheHistoryAndAnotherClubsWinIsHeadlinedInTheUsersCountrysTopCups)
{
    struct Case {
        const char* what;
        const char* id;
        int tier;
        Country country;
        int userClub; // 0 the winner, 1 the loser, 2 a club not in the final, -1 none
        bool headline;
    };
    const Case cases[] = {
        {"another club wins the main cup", "E_1C", 1, Country::England, 2, true},
        {"another club wins the second cup, the user unemployed", "E_C2", 2, Country::England, -1, true},
        {"a third cup is not headlined", "E_C3", 3, Country::England, 2, false},
        {"nor another country's cup", "F_1C", 1, Country::France, 2, false},
        {"nor a final the user's club lost", "E_1C", 1, Country::England, 1, false},
        {"nor one it won", "E_1C", 1, Country::England, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CupKit kit;
        Final final(kit, c.id, c.tier, c.country);
        Club& bystander = kit.world.AddClub(Country::England, 2);
        // The order matches the numbers in userClub, which is used as the index; -1 skips the
        // lookup and leaves the user without a club.
        Club* userClubs[] = {final.winner, final.loser, &bystander};
        if (c.userClub >= 0) kit.world.SetMyClub(userClubs[c.userClub]);
        // Set in each case, so the French cup is a foreign one and the unemployed user has a
        // country as well.
        kit.world.user._prefCountry = Country::England;
        final.Play(kit);

        const auto* history = kit.world.user.competitionHistoryManager.GetCupWinners(c.id);
        // These two checks stop the test early, because the next line would otherwise read through
        // a null pointer or from an empty list.
        ASSERT_NE(history, nullptr);
        ASSERT_FALSE(history->empty());
        EXPECT_EQ(history->back(), final.winner->_clubID);
        EXPECT_TRUE(kit.world.user.competitionHistoryManager.CupWonThisSeason(c.id));
        const auto headlines = PendingHeadlineRecords();
        ASSERT_EQ(headlines.size(), c.headline ? 1u : 0u);
        if (c.headline) {
            EXPECT_EQ(headlines[0].headline, V(NewsPaperHeadline::TeamWinsCups));
            EXPECT_EQ(headlines[0].intparam1, final.winner->_clubID);
            EXPECT_EQ(headlines[0].stringParam, c.id);
        }
        // Only the user's own win, userClub 0, brings rewards; a lost final or another club's win
        // brings none.
        EXPECT_EQ(kit.services.Rewards().empty(), c.userClub != 0);
    }
}

TEST(CupFinal, ACupWonWithTheLeagueIsADoubleAndWithAContinentalCupTooATreble)
{
    struct Case {
        bool league;
        bool continental;
        bool isDouble;
        bool treble;
    };
    // The last case shows that a continental cup does not stand in for the league: without the
    // league title there is neither a double nor a treble.
    const Case cases[] = {{false, false, false, false}, {true, false, true, false}, {true, true, true, true},
                          {false, true, false, false}};
    for (const Case& c : cases) {
        CupKit kit;
        Final final(kit, "E_1C", 1);
        kit.world.SetMyClub(final.winner);
        // The winner tops its league of the two finalists, its last match played or still to come.
        League& league = AddBuiltInLeague(Country::England, 2, {final.winner, final.loser});
        // The winner leads the table in all cases. The title counts only when no league match
        // remains, so 1 leaves the league open and 0 closes it.
        final.winner->_leagueRank = 1;
        league.matchesRemaining = c.league ? 0 : 1;
        // The continental final must already be won when the cup final is played, because that is
        // when the treble is judged.
        if (c.continental) AddWonFinal("UEFA_1", *final.winner, *final.loser);
        final.Play(kit);
        EXPECT_EQ(kit.services.Unlocked(Achievement::WinLeagueAndCupDouble), c.isDouble);
        EXPECT_EQ(kit.services.Unlocked(Achievement::DoTheTreble), c.treble);
    }
}

TEST(CupFinal, AFinalThatCannotBeFoundOrHasNoWinnerIsAnError)
{
    CupKit kit;
    Final final(kit, "E_C3", 3);
    // The final is stored but not yet played, which counts as not found.
    ExpectFailure([&] { kit.cup->CupFinalDecided(); }, "Cup finished but unable to find final: E_C3");
    // At 1-1 the final is found but names no winner, so the second error is reached.
    CupKit::Score(*final.fixture, 1, 1);
    ExpectFailure([&] { kit.cup->CupFinalDecided(); }, "Cup has no winner: E_C3");
    // Neither failure may leave an entry in the cup's history.
    EXPECT_TRUE(kit.world.user.competitionHistoryManager.GetCupWinners("E_C3")->empty());
}

// The board's and the papers' reaction to a cup match of the user's club (tier 3), by the
// ratings-based ranks the caller passes (a lower rank is a stronger club).
TEST(CupFinal, TheBoardAndThePapersReactToTheUsersCupMatches)
{
    constexpr int kNone = -1;
    const int32_t delighted = V(TickerTapePanelType::BoardDelightedCupWin);
    const int32_t disappointed = V(TickerTapePanelType::BoardDisapointedCupExit);
    const int32_t wins = V(NewsPaperHeadline::TeamWinsCups);
    const int32_t good = V(NewsPaperHeadline::GoodCupResult);
    const int32_t finalLoss = V(NewsPaperHeadline::CupFinalLoss);
    const int32_t semiLoss = V(NewsPaperHeadline::TeamLosesInSemiFinalOfAnyCup);
    const int32_t upset = V(NewsPaperHeadline::TeamLosesCupGameToLowRankedTeam);
    struct Case {
        const char* what;
        const char* cup; // "E_1C": one match a round, replays; "E_C2": a two-legged semi-final
        int round;
        // From the view of the user's club: 1 a win, 0 a draw, -1 a defeat.
        int result;
        int ourRank;
        int opponentRank;
        int opponentTier;
        int linkedHome, linkedAway; // the user's club at home in the linked match; kNone: no link
        int home, away;             // this match; the opponent at home when linked
        std::vector<int32_t> tickers;
        std::vector<int32_t> headlines;
    };
    // The board reacts to a rank gap above 7: 50 against 42 is 8 and delights it, 50 against 43 is
    // 7 and does not. A defeat by a club 11 below, 37 against 48, makes a headline as well. In
    // linked matches the tie decides, not the match: 0-1 and then 0-1 away is out 0-2, while 3-0
    // and then 0-1 away goes through 3-1, so nobody reacts.
    const Case cases[] = {
        {"a win over a club rated more than 7 above", "E_1C", 3, 1, 50, 42, 3, kNone, kNone, 2, 1, {delighted}, {}},
        {"a win over one 7 above", "E_1C", 3, 1, 50, 43, 3, kNone, kNone, 2, 1, {}, {}},
        {"the final won", "E_1C", 10, 1, 50, 50, 3, kNone, kNone, 2, 1, {}, {wins}},
        {"a draw with a higher league's club", "E_1C", 3, 0, 50, 40, 1, kNone, kNone, 1, 1, {}, {good}},
        {"a draw with a club of the same league", "E_1C", 3, 0, 50, 40, 3, kNone, kNone, 1, 1, {}, {}},
        {"out to a club rated more than 7 below", "E_1C", 3, -1, 40, 48, 3, kNone, kNone, 0, 1, {disappointed}, {}},
        {"out to one 7 below", "E_1C", 3, -1, 41, 48, 3, kNone, kNone, 0, 1, {}, {}},
        {"out to one more than 10 below", "E_1C", 3, -1, 37, 48, 3, kNone, kNone, 0, 1, {disappointed}, {upset}},
        {"the final lost", "E_1C", 10, -1, 50, 50, 3, kNone, kNone, 0, 1, {}, {finalLoss}},
        {"a single semi-final lost", "E_1C", 9, -1, 50, 50, 3, kNone, kNone, 0, 1, {}, {semiLoss}},
        {"out in a replay", "E_1C", 3, -1, 30, 48, 3, 1, 1, 2, 0, {disappointed}, {upset}},
        {"a first leg lost leaves the tie open", "E_C2", 6, -1, 30, 48, 3, kNone, kNone, 0, 1, {}, {}},
        {"out on aggregate in the second leg", "E_C2", 6, -1, 30, 48, 3, 0, 1, 1, 0, {disappointed}, {semiLoss}},
        {"a second leg lost but the tie won", "E_C2", 6, -1, 30, 48, 3, 3, 0, 1, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CupKit kit;
        // The built-in cups supply the rounds the cases count on: round 9 of E_1C is a single
        // semi-final, and round 6 of E_C2 has two legs.
        CompetitionManager::InitialiseCups();
        Club& mine = kit.world.AddClub(Country::England, 3);
        Club& opponent = kit.world.AddClub(Country::England, c.opponentTier);
        kit.world.SetMyClub(&mine);
        auto fixture = [&](Club& home, Club& away, int homeGoals, int awayGoals, int replay) -> Fixture& {
            Fixture& f = CupKit::Store(c.cup, FixtureType::DomCup, c.round, &home, &away, CupKit::Tuesday(10), replay);
            CupKit::Score(f, homeGoals, awayGoals);
            return f;
        };
        Fixture* match = nullptr;
        // With a link, the user's club is at home in the linked match and away in the one under
        // test, so home and away goals change sides. The linked match is stored first because its
        // id is needed for the link.
        if (c.linkedHome == kNone) {
            match = &fixture(mine, opponent, c.home, c.away, -1);
        } else {
            const Fixture& linked = fixture(mine, opponent, c.linkedHome, c.linkedAway, -1);
            match = &fixture(opponent, mine, c.home, c.away, linked._gameID);
        }
        // The ranks are passed in directly, so the squads of the two clubs need no players to give
        // them a strength.
        CompetitionManager::CheckForCompetitionMessages(c.result, *match, c.ourRank, &opponent, c.opponentRank);
        EXPECT_EQ(CupKit::TickerKinds(), c.tickers);
        EXPECT_EQ(CupKit::HeadlineKinds(), c.headlines);
        for (const auto& t : QueuedTickers()) {
            EXPECT_EQ(t.subjectID, mine._clubID);
            EXPECT_EQ(t.advanceBtnText, "ButtonOkay");
        }
        for (const auto& h : PendingHeadlineRecords()) {
            // A cup win names the user's club, a good result or a lost final names the opponent,
            // and the semi-final and upset headlines carry -1.
            const bool namesOpponent = h.headline == good || h.headline == finalLoss;
            const int32_t param = h.headline == wins ? mine._clubID : namesOpponent ? opponent._clubID : -1;
            EXPECT_EQ(h.intparam1, param);
            EXPECT_EQ(h.stringParam, c.cup);
        }
    }
}

} // namespace
