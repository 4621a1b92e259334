/*
 * Follows a Champions League from the first qualifying round to the final and into the next
 * season, checking who is drawn, who is paid and what a failed draw leaves untouched. The kit
 * plays the rounds; the result that brings the count of open matches to zero settles the round,
 * pays the prizes and draws the next one. Round 3 is the group stage and round 7 the final. The
 * failure tests stop one match short and report the last result by hand. Other tests call the tie
 * and pot rules of ContinentalDraw directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ContinentalKit.h"
#include "host/core/Log.h"
#include "model/Achievement.h"
#include "model/RewardType.h"
#include "model/TickerTapePanelType.h"
#include "support/WorldBuilder.h"

namespace {

// The clubs drawn at one position of the groups: straight after the draw, the clubs of one pot.
std::set<Club*> Pot(ChampionsLeague& league, size_t position)
{
    std::set<Club*> pot;
    // Indexes into each group without a check, so the groups must have been drawn. Once results
    // come in the tables are sorted, and a position no longer tells the pot.
    for (int g = 0; g < ChampionsLeague::GroupCount; ++g) pot.insert(league.GetGroup(g)[position]._club);
    return pot;
}

std::set<Club*> GroupClubs(ChampionsLeague& league)
{
    // A club drawn twice is held once in the set, so a size of 32 proves that the 8 groups of 4
    // have no club in common.
    std::set<Club*> clubs;
    for (int g = 0; g < ChampionsLeague::GroupCount; ++g)
        for (const CupEntry& entry : league.GetGroup(g)) clubs.insert(entry._club);
    return clubs;
}

// Writes the scores of both legs, each from the view of that leg's home club. The grounds swap, so
// 0, 1, 2, 0 means that the first leg's home club lost 0-1 and then 0-2 away, which is 0-3 on
// aggregate. Scores are stored in 8 bits and must stay within 0 to 255.
Fixture& Tie(int home, int away, int homeAgain, int awayAgain, Fixture& first, Fixture& second)
{
    first._homeScore = static_cast<uint8_t>(home);
    first._awayScore = static_cast<uint8_t>(away);
    second._homeScore = static_cast<uint8_t>(homeAgain);
    second._awayScore = static_cast<uint8_t>(awayAgain);
    return second;
}

} // namespace

TEST(ChampionsLeague, QualifyingRound1CountsSecondLegsAndDrawsRound2WithTheLast)
{
    ContinentalKit kit;
    kit.champions().Initialise();
    EXPECT_EQ(kit.champions().GetCurrentRound(), 1);
    EXPECT_EQ(kit.champions().Name(), "Champions League");
    const std::vector<Fixture*> round1 = kit.Round(1);
    std::set<Club*> field;
    // Each club hosts one of the two legs, so the home clubs alone give the whole field: 8
    // fixtures, 8 clubs, 4 ties.
    for (Fixture* f : round1) field.insert(f->_homeTeam);
    EXPECT_EQ(field.size(), 8u);
    EXPECT_EQ(round1[4]->_replay, round1[0]->_gameID);
    EXPECT_EQ(round1[4]->_homeTeam, round1[0]->_awayTeam);

    ContinentalKit::Play(*round1[0], 2, 0);
    // A first leg leaves the count at 4, since a tie is closed by its second leg.
    EXPECT_EQ(kit.champions().GetMatchesRemaining(), 4);
    for (int i = 1; i < 4; ++i) ContinentalKit::Play(*round1[static_cast<size_t>(i)], 0, 1);
    for (int i = 4; i < 7; ++i) ContinentalKit::Play(*round1[static_cast<size_t>(i)], 1, 1);
    // Three of the four second legs are in, so one tie is open, and round 2 must stay without
    // clubs until that one is reported too.
    EXPECT_EQ(kit.champions().GetMatchesRemaining(), 1);
    EXPECT_EQ(kit.Round(2)[0]->_homeTeam, nullptr);
    ContinentalKit::Play(*round1[7], 0, 0);
    EXPECT_EQ(kit.champions().GetCurrentRound(), 2);
    EXPECT_EQ(kit.champions().GetMatchesRemaining(), 6);
    std::set<Club*> round2;
    for (Fixture* f : kit.Round(2)) round2.insert(f->_homeTeam);
    // The 4 winners are joined by 8 clubs that enter here, which makes 12 clubs in 6 ties.
    EXPECT_EQ(round2.size(), 12u);
    // Winners and losers get the same prize for having played the round. Each club is the home
    // club of one fixture, so the loop reaches all 8.
    for (Fixture* f : round1) EXPECT_EQ(ContinentalKit::Money(*f->_homeTeam), ChampionsLeague::QualifyingRound1Prize);
    // 2-0 then 1-1 at the other ground: the first leg's home club through.
    EXPECT_TRUE(round2.count(round1[0]->_homeTeam));
}

TEST(ChampionsLeague, TiesGoOnAggregateThenAwayGoalsThenToTheFirstLegsHomeClub)
{
    struct Case {
        const char* what;
        int home, away, homeAgain, awayAgain;
        bool firstHomeThrough;
        bool extraTime;
    };
    // Scores read first leg, then second leg at the other ground. In "home club's away goals", 0-0
    // and 1-1 give 1-1 on aggregate, but the first leg's home club has the one away goal and goes
    // through. With 1-1 twice both totals and away goals are level, so extra time is due, and the
    // winner named without it is the first leg's home club.
    const Case cases[] = {
        {"aggregate", 2, 0, 1, 0, true, false},
        {"aggregate to the visitors", 0, 1, 2, 0, false, false},
        {"more away goals", 1, 2, 1, 0, false, false},
        {"home club's away goals", 0, 0, 1, 1, true, false},
        {"level away goals", 1, 1, 1, 1, true, true},
        {"goalless", 0, 0, 0, 0, true, true},
    };
    CupKit kit;
    Club* a = &kit.world.AddClub(Country::Wales, 1);
    Club* b = &kit.world.AddClub(Country::Greece, 1);
    const host::Date day(2020, 7, 14);
    for (const Case& c : cases) {
        Fixture& first = CupKit::Store("UEFA_1", FixtureType::Champs, 4, a, b, day);
        // The second leg carries the first one's game id, which is how a decider is told from a
        // first leg.
        Fixture& second = CupKit::Store("UEFA_1", FixtureType::Champs, 4, b, a, day.AddDays(7), first._gameID);
        Tie(c.home, c.away, c.homeAgain, c.awayAgain, first, second);
        const ContinentalDraw::Tie tie = ContinentalDraw::TieWinner(first, second);
        EXPECT_EQ(tie.winner, c.firstHomeThrough ? a : b) << c.what;
        EXPECT_EQ(tie.loser, c.firstHomeThrough ? b : a) << c.what;
        EXPECT_EQ(CompetitionManager::GoToExtraTime(second), c.extraTime) << c.what;
    }
    // All three start goalless and level, yet extra time is due in the final alone: a first leg
    // has its return match to come and a group match may end in a draw.
    Fixture& levelFirstLeg = CupKit::Store("UEFA_1", FixtureType::Champs, 4, a, b, day);
    Fixture& groupMatch = CupKit::Store("UEFA_1", FixtureType::Champs, 3, a, b, day);
    Fixture& final = CupKit::Store("UEFA_1", FixtureType::Champs, 7, a, b, day);
    EXPECT_FALSE(CompetitionManager::GoToExtraTime(levelFirstLeg));
    EXPECT_FALSE(CompetitionManager::GoToExtraTime(groupMatch));
    EXPECT_TRUE(CompetitionManager::GoToExtraTime(final));
    // One goal settles the final, so the same fixture no longer goes to extra time.
    final._homeScore = 1;
    EXPECT_FALSE(CompetitionManager::GoToExtraTime(final));
}

TEST(ChampionsLeague, AMissingScottishChampionBringsOneMoreFiller)
{
    for (bool missing : {false, true}) {
        ContinentalKit kit;
        // Rank 30 leaves Scotland without a club that finished first, so the draw has to fill that
        // place from elsewhere.
        if (missing) kit.Ranked(Country::Scotland, 1)._lastSeasonRank = 30;
        kit.champions().Initialise();
        // Counts clubs of countries without a league. The loop takes first legs only and looks at
        // both sides, so each of the 8 clubs is counted once: 5 fillers as a rule, 6 when the
        // Scottish champion is missing.
        int fillers = 0;
        for (Fixture* f : kit.Round(1))
            if (f->_replay < 0)
                for (Club* club : {f->_homeTeam, f->_awayTeam}) fillers += CompetitionManager::GetLeague(club->_countryID, 1) ? 0 : 1;
        EXPECT_EQ(fillers, missing ? 6 : 5);
    }
    ContinentalKit kit;
    // Fillers are taken from last season's champions of leagueless countries. With all such clubs
    // ranked second there are none, and the draw must fail before it puts a club into a fixture.
    for (const auto& club : World::Clubs())
        if (!CompetitionManager::GetLeague(club->_countryID, 1)) club->_lastSeasonRank = 2;
    ExpectFailure([&] { kit.champions().Initialise(); }, "Not enough valid clubs for Champions League Qualifying Round 1");
    EXPECT_EQ(kit.Round(1)[0]->_homeTeam, nullptr);
}

TEST(ChampionsLeague, PotsTakeTheHoldersAndSpreadEachCountryByLastSeasonsFinish)
{
    ContinentalKit kit;
    using C = Country;
    // Neither holder finished first, so their places in pot 1 come from the titles and not from
    // the league.
    Club& dutch = kit.Ranked(C::Netherlands, 3);
    Club& scot = kit.Ranked(C::Scotland, 2);
    kit.world.user.champsWinner = dutch._clubID;
    kit.world.user.uefaWinner = scot._clubID;
    kit.PlayTo(3);
    ChampionsLeague& league = kit.champions();
    EXPECT_EQ(league.GetCurrentRound(), 3);
    // Four clubs meeting twice play 12 matches, and 8 groups make 8 * 12 = 96.
    EXPECT_EQ(league.GetMatchesRemaining(), 96);

    // Both pots come to 8 clubs: the two holders and six champions in the first, two further
    // champions and the six runners-up in the second.
    std::set<Club*> pot1 = {&dutch, &scot};
    std::set<Club*> pot2 = {&kit.Ranked(C::Turkey, 1), &kit.Ranked(C::Portugal, 1)};
    for (C c : {C::England, C::France, C::Germany, C::Italy, C::Spain, C::Russia}) {
        pot1.insert(&kit.Ranked(c, 1));
        pot2.insert(&kit.Ranked(c, 2));
    }
    EXPECT_EQ(Pot(league, 0), pot1);
    EXPECT_EQ(Pot(league, 1), pot2);
    for (size_t p : {2u, 3u}) {
        const std::set<Club*> pot = Pot(league, p);
        // Pots are indexed from 0 and ranks start at 1, so index 2 must hold the third-placed
        // clubs and index 3 the fourth-placed ones.
        for (C c : {C::England, C::Germany, C::Italy, C::Spain}) EXPECT_TRUE(pot.count(&kit.Ranked(c, static_cast<int>(p + 1))));
        const C leagueless = p == 2 ? C::Belgium : C::Ukraine;
        EXPECT_EQ(std::count_if(pot.begin(), pot.end(), [&](Club* c) { return c->_countryID == leagueless; }), 1);
    }
    EXPECT_EQ(GroupClubs(league).size(), 32u);
    // A lower bound, because a club that came through qualifying has earned earlier prizes as
    // well.
    for (const CupEntry& entry : league.GetGroup(0)) EXPECT_EQ(ContinentalKit::Money(*entry._club) >= ChampionsLeague::GroupStagePrize, true);
    // Matchday 1 of group 0: pot 1 at home to pot 2, pot 3 to pot 4.
    const std::vector<Fixture*> groupFixtures = ContinentalDraw::ByDateThenID(kit.Round(3));
    EXPECT_EQ(groupFixtures[0]->_homeTeam, league.GetGroup(0)[0]._club);
    EXPECT_EQ(groupFixtures[0]->_awayTeam, league.GetGroup(0)[1]._club);
    EXPECT_EQ(groupFixtures[1]->_homeTeam, league.GetGroup(0)[2]._club);
}

TEST(ChampionsLeague, HoldersChangeWhoseClubsGoToWhichPot)
{
    using C = Country;
    {
        SCOPED_TRACE("the holder first in England");
        ContinentalKit kit;
        kit.world.user.champsWinner = kit.Ranked(C::England, 1)._clubID;
        kit.world.user.uefaWinner = kit.Ranked(C::Scotland, 2)._clubID;
        kit.PlayTo(3);
        // The champion already has the holder's place, so England sends its fifth club too. The
        // index (rank - 1) % 4 puts ranks 2, 3 and 4 into pots 2, 3 and 4, and rank 5 wraps round
        // to index 0, which is pot 1.
        for (int rank = 2; rank <= 5; ++rank)
            EXPECT_TRUE(Pot(kit.champions(), static_cast<size_t>(rank - 1) % 4).count(&kit.Ranked(C::England, rank))) << rank;
    }
    {
        SCOPED_TRACE("both holders of one country");
        ContinentalKit kit;
        kit.world.user.champsWinner = kit.Ranked(C::Netherlands, 3)._clubID;
        kit.world.user.uefaWinner = kit.Ranked(C::Netherlands, 4)._clubID;
        kit.PlayTo(3);
        EXPECT_TRUE(Pot(kit.champions(), 1).count(&kit.Ranked(C::Netherlands, 4)));
    }
    {
        SCOPED_TRACE("a Belgian holder");
        ContinentalKit kit;
        Club* belgian = nullptr;
        for (const auto& club : World::Clubs())
            if (club->_countryID == C::Belgium && !belgian) belgian = club.get();
        kit.world.user.champsWinner = belgian->_clubID;
        kit.world.user.uefaWinner = kit.Ranked(C::Scotland, 2)._clubID;
        kit.PlayTo(3);
        const std::set<Club*> clubs = GroupClubs(kit.champions());
        EXPECT_EQ(clubs.size(), 32u);
        // With a Belgian holder the expected field leaves out the Scottish Europa League holder.
        // The second Belgian is the club that country sends anyway, and pot 1 gets one filler from
        // another leagueless country.
        EXPECT_FALSE(clubs.count(&kit.Ranked(C::Scotland, 2)));
        EXPECT_EQ(std::count_if(clubs.begin(), clubs.end(), [](Club* c) { return c->_countryID == C::Belgium; }), 2);
        const std::set<Club*> pot1 = Pot(kit.champions(), 0);
        EXPECT_TRUE(pot1.count(belgian));
        EXPECT_EQ(std::count_if(pot1.begin(), pot1.end(), [](Club* c) { return !CompetitionManager::GetLeague(c->_countryID, 1) && c->_countryID != C::Belgium; }), 1);
    }
}

// Both holders from Belgium or Ukraine, or one club holding both titles: a filler stands in.
TEST(ChampionsLeague, TheGroupStageAlwaysGetsThirtyTwoDifferentClubs)
{
    struct Case {
        const char* what;
        Country champions;
        Country europa;
        bool sameClub;
    };
    const Case cases[] = {
        {"Belgian and Ukrainian holders", Country::Belgium, Country::Ukraine, false},
        {"two Belgian holders", Country::Belgium, Country::Belgium, false},
        {"one club holding both", Country::Netherlands, Country::Netherlands, true},
        {"one Ukrainian club holding both", Country::Ukraine, Country::Ukraine, true},
    };
    for (const Case& c : cases) {
        ContinentalKit kit;
        // Top-tier clubs of the two holders' countries, in world order.
        std::vector<Club*> of[2];
        for (const auto& club : World::Clubs()) {
            if (club->_countryID == c.champions && club->_tier == 1) of[0].push_back(club.get());
            if (club->_countryID == c.europa && club->_tier == 1) of[1].push_back(club.get());
        }
        Club* champions = of[0].back();
        // Taking the last but one keeps the holders apart when both lists are of the same country.
        // It needs at least two top-tier clubs in the list, or the unsigned index would wrap
        // round.
        Club* europa = c.sameClub ? champions : of[1][of[1].size() - 2];
        kit.world.user.champsWinner = champions->_clubID;
        kit.world.user.uefaWinner = europa->_clubID;
        kit.PlayTo(3);
        const std::set<Club*> clubs = GroupClubs(kit.champions());
        EXPECT_EQ(clubs.size(), 32u) << c.what;
        // Only the Champions League holder is required to be in the field; the Europa League
        // holder may have given way to a filler.
        EXPECT_TRUE(clubs.count(champions)) << c.what;
    }
}

TEST(ChampionsLeague, APotWhoseClubsAllClashTakesItsLastClubAndWarnsOnce)
{
    CupKit kit;
    Club& english = kit.world.AddClub(Country::England, 1);
    std::array<std::vector<Club*>, 4> pots;
    pots[0] = {&english};
    pots[1] = {&kit.world.AddClub(Country::England, 1), &kit.world.AddClub(Country::England, 1)};
    pots[2] = {&kit.world.AddClub(Country::Spain, 1)};
    pots[3] = {&kit.world.AddClub(Country::Spain, 1), &kit.world.AddClub(Country::Italy, 1)};
    // Read before the draw, because DrawGroups takes the clubs it places out of the pots.
    Club* lastEnglish = pots[1][1];
    Club* italian = pots[3][1];
    host::Log::ResetCounts();
    // One group is drawn. Both clubs of the second pot clash with the English club, so the last
    // one is taken with a warning. In the fourth pot the Spanish club clashes with the third
    // pot's, but the Italian fits, so no second warning follows.
    const auto groups = ContinentalDraw::DrawGroups(pots, 1, "Two teams from same country in same Champions League group");
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 0);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 1);
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Warning), "Two teams from same country in same Champions League group");
    EXPECT_EQ(groups[0][1]._club, lastEnglish);
    EXPECT_EQ(groups[0][3]._club, italian);
}

// Country protection holds wherever the pots allow it, also where taking each pot's first club
// that fits would leave a later group only clubs of its own country.
TEST(ChampionsLeague, TheDrawAvoidsEveryClashThePotsAllow)
{
    CupKit kit;
    const auto club = [&](Country country) { return &kit.world.AddClub(country, 1); };
    struct Case {
        const char* what;
        std::array<std::vector<Club*>, 4> pots;
        std::vector<std::vector<Club*>> groups; // none: the first club that fits in every pot
    };
    Club* eng = club(Country::England);
    Club* spa = club(Country::Spain);
    Club* ita = club(Country::Italy);
    Club* spa2 = club(Country::Spain);
    Club* ita2 = club(Country::Italy);
    Club* eng2 = club(Country::England);
    Club* ger = club(Country::Germany);
    Club* ger2 = club(Country::Germany);
    // In the second case England's club would take the first Italian that fits and leave Spain's
    // club with another Spanish one. The draw has to look ahead: spa2 goes to group 0, which frees
    // ita for group 1.
    const Case cases[] = {
        {"the plain draw meets no clash", {{{eng, spa}, {ita, ger}, {spa2, eng2}, {}}}, {{eng, ita, spa2}, {spa, ger, eng2}}},
        {"the first fit of group 0 leaves group 1 a clash", {{{eng, spa}, {ita, spa2}, {}, {}}}, {{eng, spa2}, {spa, ita}}},
        {"the clash comes two pots later",
         {{{eng, spa}, {ger, ita}, {ita2, ger2}, {spa2, eng2}}},
         {{eng, ger, ita2, spa2}, {spa, ita, ger2, eng2}}},
    };
    for (const Case& c : cases) {
        // DrawGroups empties the pots it is given, so it works on a copy and the expected case
        // stays as written.
        std::array<std::vector<Club*>, 4> pots = c.pots;
        host::Log::ResetCounts();
        const auto groups = ContinentalDraw::DrawGroups(pots, c.groups.size(), "Two teams from same country in same Champions League group");
        EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 0) << c.what;
        ASSERT_EQ(groups.size(), c.groups.size()) << c.what;
        for (size_t g = 0; g < groups.size(); ++g) {
            std::vector<Club*> drawn;
            for (const CupEntry& entry : groups[g]) drawn.push_back(entry._club);
            EXPECT_EQ(drawn, c.groups[g]) << c.what << ", group " << g;
        }
        for (const auto& pot : pots) EXPECT_TRUE(pot.empty()) << c.what;
    }
}

TEST(ChampionsLeague, GroupMatchesPayAndOrderTheTablesThenTheUserHearsHowHisClubFinished)
{
    ContinentalKit kit;
    kit.PlayTo(3);
    ChampionsLeague& league = kit.champions();
    // The third club of group 0 is at home in the second fixture, so the draw played below is the
    // user's own match.
    Club* mine = league.GetGroup(0)[2]._club;
    kit.world.SetMyClub(mine);
    const std::vector<Fixture*> fixtures = ContinentalDraw::ByDateThenID(kit.Round(3));
    Fixture& awayWin = *fixtures[0];
    Club* home = awayWin._homeTeam;
    Club* away = awayWin._awayTeam;
    const int32_t homeBefore = ContinentalKit::Money(*home);
    const int32_t awayBefore = ContinentalKit::Money(*away);
    ContinentalKit::Play(awayWin, 0, 2);
    // A defeat pays nothing, and the table is sorted again as soon as the result is reported,
    // which lifts the visitors from second place to first.
    EXPECT_EQ(ContinentalKit::Money(*home), homeBefore);
    EXPECT_EQ(ContinentalKit::Money(*away), awayBefore + ChampionsLeague::GroupWinPrize);
    EXPECT_EQ(league.GetGroup(0)[0]._club, away);
    EXPECT_EQ(league.GetGroup(0)[0]._info.points, 3);
    Fixture& draw = *fixtures[1];
    const int32_t drawBefore = ContinentalKit::Money(*draw._homeTeam);
    ContinentalKit::Play(draw, 1, 1);
    EXPECT_EQ(ContinentalKit::Money(*draw._homeTeam), drawBefore + ChampionsLeague::GroupDrawPrize);
    EXPECT_EQ(league.GetMatchesRemaining(), 94);

    // Clears what the first two matches may have queued, so that the single ticker found later
    // comes from the end of the group stage.
    ScreenRequests::HardReset();
    EmptyMessageQueues();
    // The rest: home wins, so every table ends as it stands after the draw.
    kit.PlayRound(3, [&](const Fixture& f) { return f.InvolvesClub(mine) ? std::pair{0, 0} : std::pair{1, 0}; });
    EXPECT_EQ(league.GetCurrentRound(), 4);
    EXPECT_EQ(league.GetMatchesRemaining(), 8);
    const auto tickers = QueuedTickers();
    int position = 0;
    for (int p = 0; p < 4; ++p)
        if (league.GetGroup(0)[static_cast<size_t>(p)]._club == mine) position = p;
    // Indexed by final position: the first two go on to the knock-outs, the third drops into the
    // Europa League and the fourth is out.
    const TickerTapePanelType expected[] = {TickerTapePanelType::ChampLeagueKnockOutQual,
                                            TickerTapePanelType::ChampLeagueKnockOutQual,
                                            TickerTapePanelType::ChampLeagueKnockoutFailUEFAQual,
                                            TickerTapePanelType::ChampLeagueKnockoutFail};
    ASSERT_EQ(tickers.size(), 1u);
    EXPECT_EQ(tickers[0].panelType, static_cast<int32_t>(expected[position]));
    EXPECT_EQ(tickers[0].advanceBtnText, "ButtonOkay");
}

TEST(ChampionsLeague, TheRoundOf16PairsWinnersWithRunnersUpOfAnotherGroupAndCountry)
{
    ContinentalKit kit;
    kit.PlayTo(4);
    ChampionsLeague& league = kit.champions();
    const std::vector<Fixture*> r16 = kit.Round(4);
    ASSERT_EQ(r16.size(), 16u);
    std::set<Club*> runnersUp;
    for (int g = 0; g < 8; ++g) runnersUp.insert(league.GetGroup(g)[1]._club);
    for (size_t j = 0; j < 8; ++j) {
        EXPECT_EQ(r16[j]->_homeTeam, league.GetGroup(static_cast<int>(j))[0]._club);
        // erase returns 1 only for a runner-up not met before, so each of the 8 is proved to be
        // drawn exactly once.
        EXPECT_TRUE(runnersUp.erase(r16[j]->_awayTeam)) << j;
        EXPECT_NE(r16[j]->_awayTeam, league.GetGroup(static_cast<int>(j))[1]._club);
        // Second legs follow in the same order, 8 places on, with the grounds swapped and the
        // first leg's id stored.
        EXPECT_EQ(r16[j + 8]->_homeTeam, r16[j]->_awayTeam);
        EXPECT_EQ(r16[j + 8]->_replay, r16[j]->_gameID);
    }
    // A winner meets a runner-up of its own country only when every runner-up still free is of
    // its own group or country.
    std::set<Club*> free;
    // Replays the draw: `free` holds the runners-up not yet taken when winner j was drawn. A club
    // is removed after its own check, so the loop must run in the order of the ties.
    for (int g = 0; g < 8; ++g) free.insert(league.GetGroup(g)[1]._club);
    for (size_t j = 0; j < 8; ++j) {
        Club* winner = r16[j]->_homeTeam;
        if (winner->_countryID == r16[j]->_awayTeam->_countryID) {
            for (Club* other : free)
                EXPECT_TRUE(other->_countryID == winner->_countryID || other == league.GetGroup(static_cast<int>(j))[1]._club)
                    << j;
        }
        free.erase(r16[j]->_awayTeam);
    }
}

TEST(ChampionsLeague, KnockoutsDrawOpenlyAndPayTheWinners)
{
    ContinentalKit kit;
    kit.PlayTo(4);
    ChampionsLeague& league = kit.champions();
    const Club* winner = kit.Round(4)[0]->_homeTeam;
    const int32_t before = ContinentalKit::Money(*winner);
    // The first leg's home club wins 3-0 at home and 1-0 away, so each tie ends 4-0 and `winner`
    // is sure to go through.
    kit.PlayRound(4, [](const Fixture& f) { return f._replay < 0 ? std::pair{3, 0} : std::pair{0, 1}; });
    EXPECT_EQ(league.GetCurrentRound(), 5);
    EXPECT_EQ(league.GetMatchesRemaining(), 4);
    EXPECT_EQ(ContinentalKit::Money(*winner), before + ChampionsLeague::RoundOf16WinPrize);
    std::set<Club*> quarterFinalists;
    for (Fixture* f : kit.Round(5)) quarterFinalists.insert(f->_homeTeam);
    EXPECT_EQ(quarterFinalists.size(), 8u);
    // The set holds pointers to non-const clubs, so the const has to be cast away for the lookup;
    // the club is not changed.
    EXPECT_TRUE(quarterFinalists.count(const_cast<Club*>(winner)));
    kit.PlayRound(5);
    EXPECT_EQ(league.GetCurrentRound(), 6);
    EXPECT_EQ(league.GetMatchesRemaining(), 2);
    kit.PlayRound(6);
    EXPECT_EQ(league.GetCurrentRound(), 7);
    EXPECT_EQ(league.GetMatchesRemaining(), 1);
    ASSERT_NE(kit.Round(7)[0]->_homeTeam, nullptr);
}

TEST(ChampionsLeague, LegsThatDoNotPairStopTheDrawWithNothingPaidOrDrawn)
{
    ContinentalKit kit;
    kit.PlayTo(4);
    ChampionsLeague& league = kit.champions();
    const std::vector<Fixture*> r16 = kit.Round(4);
    // The last second leg now points to a game id that no first leg has. It is the one reported
    // last, so the fault comes to light when the round is settled.
    r16[15]->_replay = 99999;
    for (size_t i = 0; i < 15; ++i) ContinentalKit::Play(*r16[i], 1, 0);
    const int32_t before = ContinentalKit::Money(*r16[0]->_homeTeam);
    // Marked as played and reported by hand, so that the failure is caught around the report
    // itself.
    r16[15]->_played = true;
    ExpectFailure([&] { league.ReportMatchResult(*r16[15]); }, "Corresponding first leg doesn't exist in Champions League round 4");
    // The count is back at 1 and nobody has been paid, so the same result can be reported again,
    // as the next step does.
    EXPECT_EQ(league.GetCurrentRound(), 4);
    EXPECT_EQ(league.GetMatchesRemaining(), 1);
    EXPECT_EQ(ContinentalKit::Money(*r16[0]->_homeTeam), before);
    for (Fixture* f : kit.Round(5)) EXPECT_EQ(f->_homeTeam, nullptr);
    // Without an id this second leg counts as a first leg, giving 9 against 7. The leg count is
    // tested before the pairing, so this message comes although the last leg still points nowhere.
    r16[14]->_replay = -1;
    ExpectFailure([&] { league.ReportMatchResult(*r16[15]); }, "Leg count does not match up in Champions League round 4");
}

// The Europa League is drawn inside the group stage's entry: a Europa League draw that cannot be
// made leaves the Champions League undrawn and unpaid as well, so both can be made later.
TEST(ChampionsLeague, AEuropaLeagueDrawThatCannotBeMadeLeavesBothDrawsUnmade)
{
    ContinentalKit kit;
    kit.PlayTo(2);
    ChampionsLeague& league = kit.champions();
    for (Fixture* fixture : FixtureManager::GetAllFixturesForCompetition("UEFA_2"))
        if (fixture->_round == 1) {
            // Moving one fixture to another round leaves the Europa League's first round a match
            // short, which makes its draw impossible.
            fixture->_round = 9;
            break;
        }
    const std::vector<Fixture*> round2 = kit.Round(2);
    // Stops before the last fixture, whose report would settle the round.
    for (size_t i = 0; i + 1 < round2.size(); ++i) ContinentalKit::Play(*round2[i], 1, 0);
    Club* loser = round2.back()->_awayTeam;
    const int32_t before = ContinentalKit::Money(*loser);
    round2.back()->_played = true;
    ExpectFailure([&] { league.ReportMatchResult(*round2.back()); }, "Incorrect number of fixtures found for ");
    EXPECT_EQ(league.GetCurrentRound(), 2);
    EXPECT_EQ(league.GetMatchesRemaining(), 1);
    EXPECT_EQ(ContinentalKit::Money(*loser), before);
    EXPECT_TRUE(league.GetGroup(0).empty());
    for (Fixture* f : kit.Round(3)) EXPECT_EQ(f->_homeTeam, nullptr);
    // Covers the whole competition, so a Europa League draw that was partly written would show
    // here too.
    for (Fixture* f : FixtureManager::GetAllFixturesForCompetition("UEFA_2")) EXPECT_EQ(f->_homeTeam, nullptr);
}

TEST(ChampionsLeague, TheFinalCrownsTheHolderAndRewardsTheUsersTreble)
{
    // The final is played once between two other clubs and once with the user's club as winner,
    // since rewards and headlines depend on whose club it is.
    for (bool mineWins : {false, true}) {
        ContinentalKit kit;
        kit.PlayTo(7);
        Fixture& final = *kit.Round(7)[0];
        Club* winner = final._homeTeam;
        Club* loser = final._awayTeam;
        if (mineWins) {
            kit.world.SetMyClub(winner);
            // Champion of England's finished top division and winner of its cup too.
            winner->_leagueRank = 1;
            winner->_countryID = Country::England;
            // The league title counts once no matches are left. This and the won cup final must be
            // in place before the final is played, because the treble is judged when its result
            // comes in.
            CompetitionManager::GetLeague(Country::England, 1)->matchesRemaining = 0;
            AddWonFinal("E_1C", *winner, *loser);
        }
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        const int32_t winnerBefore = ContinentalKit::Money(*winner);
        const int32_t loserBefore = ContinentalKit::Money(*loser);
        const float fansConfidence = kit.world.user.userMoraleData.FansConfidenceInYou();
        ContinentalKit::Play(final, 2, 1);
        EXPECT_EQ(kit.world.user.champsWinner, winner->_clubID);
        EXPECT_EQ(ContinentalKit::Money(*winner), winnerBefore + ChampionsLeague::FinalWinPrize);
        EXPECT_EQ(ContinentalKit::Money(*loser), loserBefore + ChampionsLeague::FinalLosePrize);
        // Another club's win makes a headline; the user's own win adds none to the pending list.
        EXPECT_EQ(PendingHeadlineRecords().size(), mineWins ? 0u : 1u);
        if (mineWins) {
            using A = Achievement;
            EXPECT_EQ(kit.kit.services.UnlockedList(),
                      (std::vector<A>{A::DoTheTreble, A::WinChampionsLeague, A::WinLeagueAndCupDouble}));
            EXPECT_EQ(kit.kit.services.Rewards(),
                      (std::vector<RewardType>{RewardType::WinChampionsLeague, RewardType::Trophy}));
            EXPECT_TRUE(kit.kit.services.RatingPending());
            EXPECT_GT(kit.world.user.userMoraleData.FansConfidenceInYou(), fansConfidence) << "the fans believe in him";
            EXPECT_EQ(kit.world.user.trophiesWon.size(), 1u);
        }
        // There is no round after the final, so the competition stays at 7.
        EXPECT_EQ(kit.champions().GetCurrentRound(), 7);
    }
}

TEST(ChampionsLeague, AGroupStageThatCannotBeFilledLeavesRound2AsItWasWithNothingPaid)
{
    ContinentalKit kit;
    Club* belgian = nullptr;
    for (const auto& club : World::Clubs())
        if (club->_countryID == Country::Belgium && !belgian) belgian = club.get();
    kit.world.user.champsWinner = belgian->_clubID;
    // Round 2 must be reached before the ranks are changed, as the first qualifying round needs
    // those same champions as fillers.
    kit.PlayTo(2);
    // Round 2 is drawn: no champion of a leagueless country is left to stand in for the other holder.
    std::set<Club*> round2;
    for (Fixture* f : kit.Round(2)) round2.insert(f->_homeTeam);
    for (const auto& club : World::Clubs())
        if (!CompetitionManager::GetLeague(club->_countryID, 1) && !round2.count(club.get())) club->_lastSeasonRank = 2;
    const std::vector<Fixture*> fixtures = kit.Round(2);
    for (size_t i = 0; i + 1 < fixtures.size(); ++i) ContinentalKit::Play(*fixtures[i], 1, 0);
    // The loser of a finished tie is watched, so an early payment for the round would show even
    // though the last match is still open.
    const int32_t before = ContinentalKit::Money(*fixtures[0]->_awayTeam);
    fixtures.back()->_played = true;
    ExpectFailure([&] { kit.champions().ReportMatchResult(*fixtures.back()); },
                  "Unable to find dummy for group stage of Champions League");
    EXPECT_EQ(kit.champions().GetCurrentRound(), 2);
    EXPECT_EQ(kit.champions().GetMatchesRemaining(), 1);
    EXPECT_EQ(ContinentalKit::Money(*fixtures[0]->_awayTeam), before);
    EXPECT_TRUE(kit.champions().GetGroup(0).empty());
    for (Fixture* f : kit.Round(3)) EXPECT_EQ(f->_homeTeam, nullptr);
}

TEST(ChampionsLeague, TheFinalsWinnerIsNextSeasonsHolderInPot1)
{
    ContinentalKit kit;
    kit.PlayTo(8);
    Club* holder = World::ClubByID(kit.world.user.champsWinner);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(CompetitionManager::GetCompetitionWinner("UEFA_1"), holder);
    // The new season gets new fixtures for both competitions, because entering the group stage
    // draws the Europa League as well. The holder's id is kept with the user and outlives the
    // reset.
    FixtureManager::HardReset();
    FixtureManager::AddFixtures(FixtureGenerator::Shared().GenerateChampionsLeagueFixtures());
    FixtureManager::AddFixtures(FixtureGenerator::Shared().GenerateEuropaFixtures());
    kit.PlayTo(3);
    EXPECT_TRUE(Pot(kit.champions(), 0).count(holder));
    // The holder goes straight into the groups, so he must not appear in qualifying.
    for (Fixture* f : kit.Round(1)) EXPECT_FALSE(f->InvolvesClub(holder));
}
