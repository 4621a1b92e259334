/*
 * Plays the Europa League of a test world and checks its entry, draws, prizes, extra time and
 * reloading. Some tests bring the Champions League to the point where its clubs cross over and
 * then play on round by round; others call Initialise directly with chosen entrants and
 * participants. The competition and its fixtures are global state, read through the helpers below,
 * so each test builds a kit first. Playing one round out draws the next, so rounds must be played
 * in order: 1 is the groups, 2 to 5 are two-legged ties and 6 is the single final.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ContinentalKit.h"
#include "ContinentalReload.h"
#include "host/core/Log.h"

namespace {

// Reads the global pointer anew at each call, so a test that builds a second kit or resets the
// competitions works on the current object and not on a stale reference.
EuropaLeague& Europa()
{
    return *CompetitionManager::EuroLeague;
}

std::vector<Fixture*> EuropaRound(int round)
{
    // The tests rely on the order of this list: in a two-legged round the first legs come first,
    // and the return of tie k stands half the list further on, such as 0 and 16 in round 2 or 0
    // and 8 in round 3.
    return ContinentalDraw::RoundFixtures("UEFA_2", round);
}

void PlayEuropaRound(int round, const std::function<std::pair<int, int>(const Fixture&)>& score = reload::Varied)
{
    for (Fixture* fixture : EuropaRound(round)) {
        // Passing over played fixtures lets a test play some matches by hand and have the rest of
        // the round completed here, without reporting a result twice.
        if (fixture->_played) continue;
        const auto [home, away] = score(*fixture);
        ContinentalKit::Play(*fixture, home, away);
    }
}

std::vector<Club*> GroupClubs()
{
    // Duplicates are kept on purpose: callers compare the size of this list with the size of a set
    // made from it to prove that no club was drawn twice.
    std::vector<Club*> clubs;
    for (int g = 0; g < EuropaLeague::GroupCount; ++g)
        for (const CupEntry& entry : Europa().GetGroup(g)) clubs.push_back(entry._club);
    return clubs;
}

int CountOf(const std::vector<Club*>& clubs, Country country, int tier = 1)
{
    // The tier has to match as well as the country, so with the default only top-flight clubs are
    // counted.
    return static_cast<int>(std::count_if(clubs.begin(), clubs.end(), [&](const Club* c) {
        return c->_countryID == country && c->_tier == tier;
    }));
}

// Each of the five cups won by the club that finished eighth in its country.
void StoreCupWinners(ContinentalKit& kit)
{
    // The list is emptied first so that its order is that of EuropaLeagueCups. The case that
    // overwrites entry 0 depends on this, as it expects England to be the country affected.
    kit.world.user.domCupWinners.clear();
    for (const auto& cup : ContinentalLists::EuropaLeagueCups)
        kit.world.user.domCupWinners.emplace_back(std::string(cup.cupID), kit.Ranked(cup.country, 8)._clubID);
}

} // namespace

TEST(EuropaLeague, TheChampionsLeaguesQualifyingSetsUpFortyEightClubsInTwelveGroups)
{
    ContinentalKit kit;
    StoreCupWinners(kit);
    kit.PlayTo(3);
    EXPECT_EQ(Europa().GetCurrentRound(), 1);
    // Twelve groups of four, each pair meeting home and away, make 12 matches a group and 12 x 12
    // = 144 in all.
    EXPECT_EQ(Europa().GetMatchesRemaining(), 144);
    EXPECT_EQ(Europa().Name(), "Europa League");
    const std::vector<Club*> clubs = GroupClubs();
    ASSERT_EQ(clubs.size(), 48u);
    // The list has 48 entries and the set must have 48 too, so no club can stand in two groups.
    EXPECT_EQ(std::set<Club*>(clubs.begin(), clubs.end()).size(), 48u);
    for (const Club* club : clubs) EXPECT_GE(ContinentalKit::Money(*club), 2920000) << club->_clubName;
    for (const Fixture* fixture : EuropaRound(1)) EXPECT_TRUE(fixture->_homeTeam && fixture->_awayTeam);
    // Every club that lost in qualifying plays on here, and no Champions League group club does.
    std::set<Club*> championsGroups;
    for (int g = 0; g < ChampionsLeague::GroupCount; ++g)
        for (const CupEntry& e : kit.champions().GetGroup(g)) championsGroups.insert(e._club);
    // The two conditions must differ, so each club from qualifying rounds 1 and 2 has to be in
    // exactly one of the two competitions. A club found in both, or in neither, fails.
    for (int round : {1, 2})
        for (const Fixture* f : kit.Round(round))
            for (Club* club : {f->_homeTeam, f->_awayTeam})
                EXPECT_NE(championsGroups.count(club) == 1, std::count(clubs.begin(), clubs.end(), club) == 1)
                    << club->_clubName;
}

// Calls Initialise directly, without playing any qualifying. The entrants list goes in with the
// clubs already sure of a place and comes out with the full field of 48, while participants names
// clubs that may not be picked again.
TEST(EuropaLeague, CupWinnersTakeTheirPlaceOrHandItToTheirLeague)
{
    struct Case {
        const char* what;
        std::function<void(ContinentalKit&, std::vector<Club*>&, std::vector<Club*>&)> arrange;
        Country country;
        int clubsOfCountry;
    };
    const std::vector<Case> cases = {
        {"a French cup winner already in gives France three league places",
         [](ContinentalKit& kit, std::vector<Club*>&, std::vector<Club*>& participants) {
             // The cup winner is only among the participants, so it does not join the field
             // itself. The three French clubs expected are therefore all league places: the usual
             // two and the one the cup winner leaves free.
             participants.push_back(&kit.Ranked(Country::France, 8));
         },
         Country::France, 3},
        {"a cup winner naming no club counts as none and its league takes the place",
         [](ContinentalKit& kit, std::vector<Club*>&, std::vector<Club*>&) {
             // The id is meant to match no club. England then has its two league places and the
             // unclaimed cup place, three clubs in total.
             kit.world.user.domCupWinners[0].second = 30000;
         },
         Country::England, 3},
        {"a qualifying loser is an entrant and never takes a league place as well",
         [](ContinentalKit& kit, std::vector<Club*>& entrants, std::vector<Club*>& participants) {
             // The club is put in both lists: as an entrant it holds a place, as a participant it
             // is barred from a second one. Spain's four are this club, the cup winner and two
             // league places.
             entrants.push_back(&kit.Ranked(Country::Spain, 1));
             participants.push_back(&kit.Ranked(Country::Spain, 1));
         },
         Country::Spain, 4},
    };
    for (const Case& c : cases) {
        // A new kit for each case keeps the winners and draws of one case out of the next.
        ContinentalKit kit;
        StoreCupWinners(kit);
        std::vector<Club*> entrants;
        std::vector<Club*> participants;
        c.arrange(kit, entrants, participants);
        Europa().Initialise(entrants, participants);
        ASSERT_EQ(entrants.size(), 48u) << c.what;
        EXPECT_EQ(std::set<Club*>(entrants.begin(), entrants.end()).size(), 48u) << c.what;
        EXPECT_EQ(std::count(entrants.begin(), entrants.end(), nullptr), 0) << c.what;
        EXPECT_EQ(CountOf(entrants, c.country), c.clubsOfCountry) << c.what;
        EXPECT_EQ(GroupClubs().size(), 48u) << c.what;
    }
}

TEST(EuropaLeague, FillersOfAnyRankCompleteTheFieldAndTooFewFailBeforeAnythingIsDrawn)
{
    ContinentalKit kit;
    StoreCupWinners(kit);
    // Clubs from countries without a league of their own are the pool for fillers. Giving them all
    // rank 7 shows that a filler need not have finished near the top.
    for (const auto& club : World::Clubs())
        if (club->_tier == 1 && !CompetitionManager::GetLeague(club->_countryID, 1)) club->_lastSeasonRank = 7;
    std::vector<Club*> entrants;
    std::vector<Club*> participants;
    Europa().Initialise(entrants, participants);
    // Five cup winners and eighteen league places; the other 25 are fillers, none a champion.
    int fillers = 0;
    // A country without a top league marks a filler, so the sum is 48 - 5 - 18 = 25.
    for (const Club* club : entrants) fillers += CompetitionManager::GetLeague(club->_countryID, 1) ? 0 : 1;
    EXPECT_EQ(fillers, 25);

    ContinentalKit small;
    StoreCupWinners(small);
    std::vector<Club*> taken;
    // Naming all the possible fillers as participants bars them, which leaves just the 5 cup
    // winners and 18 league places, 23 clubs for 48 places.
    for (const auto& club : World::Clubs())
        if (!CompetitionManager::GetLeague(club->_countryID, 1)) taken.push_back(club.get());
    std::vector<Club*> none;
    try {
        Europa().Initialise(none, taken);
        FAIL() << "a field of 23 was drawn";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not enough clubs to fill Europa League, Only 23 entrants and 0 dummies");
    }
    // The caller's list, the round and the fixtures must be as they were, which shows that the
    // size of the field is checked before any of them is changed.
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(Europa().GetCurrentRound(), 0);
    for (const Fixture* fixture : EuropaRound(1)) EXPECT_EQ(fixture->_homeTeam, nullptr);
}

TEST(EuropaLeague, BestRatedClubsOfOneCountrySpreadOverThePotsAndAFifthSharesPotOne)
{
    ContinentalKit kit;
    // Five English clubs rated above everyone and the only English clubs of the field.
    std::vector<Club*> participants;
    // Barring the whole English top flight stops the cup and league places from adding further
    // English clubs, so the five entrants below stay the only ones.
    for (const auto& club : World::Clubs())
        if (club->_countryID == Country::England && club->_tier == 1) participants.push_back(club.get());
    std::vector<Club*> english;
    for (int rank = 1; rank <= 5; ++rank) {
        Club& club = kit.Ranked(Country::England, rank);
        // Ratings run from 99 down to 95, so the order of the list is also the order of rating,
        // which the pot check at the end relies on.
        club._clubRating = 100 - rank;
        english.push_back(&club);
    }
    std::vector<Club*> entrants = english;
    host::Log::ResetCounts();
    Europa().Initialise(entrants, participants);
    ASSERT_EQ(CountOf(entrants, Country::England), 5);
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Warning), "Putting multiples from same country in same pot");
    // The draw takes position p of every group from pot p + 1.
    std::map<const Club*, size_t> potOf;
    // No match has been played yet, so a club's index in its group still tells its pot. Once
    // results are in, the same index is read as the final standing.
    for (int g = 0; g < EuropaLeague::GroupCount; ++g) {
        const auto& group = Europa().GetGroup(g);
        for (size_t p = 0; p < group.size(); ++p) potOf[group[p]._club] = p;
    }
    // The remainder by 4 gives pots 0, 1, 2, 3 and again 0: the fifth club finds each pot already
    // holding an English club, which is what the warning reports.
    for (size_t i = 0; i < english.size(); ++i) EXPECT_EQ(potOf.at(english[i]), i % 4) << "rated " << i + 1;
}

TEST(EuropaLeague, TheGroupStageLeadsToAFixedRoundOf32ThenOpenDrawsAndANeutralFinal)
{
    ContinentalKit kit;
    StoreCupWinners(kit);
    kit.PlayTo(3);
    // The Champions League groups must be finished before the Europa League's, because their eight
    // third-placed clubs complete the round of 32 drawn when the last group match here is
    // reported.
    kit.PlayRound(3, reload::Varied);
    kit.world.SetMyClub(Europa().GetGroup(0)[0]._club);
    PlayEuropaRound(1);
    ASSERT_EQ(Europa().GetCurrentRound(), 2);
    // Remaining matches count ties and not legs: 32 fixtures, but 16 to decide.
    EXPECT_EQ(Europa().GetMatchesRemaining(), 16);
    EXPECT_TRUE(CupKit::TickerKinds().empty()) << "no ticker for the user's group finish here";

    const std::vector<Fixture*> r32 = EuropaRound(2);
    ASSERT_EQ(r32.size(), 32u);
    std::vector<Club*> seeded;
    // The order of this list matters, as club k is compared with tie k: the twelve group winners
    // at 0 to 11, then the thirds of Champions League groups 0 to 3 at 12 to 15. Group 2's third
    // is thus at 12 + 2 = 14.
    for (int g = 0; g < EuropaLeague::GroupCount; ++g) seeded.push_back(Europa().GetGroup(g)[0]._club);
    for (int g = 0; g < 4; ++g) seeded.push_back(kit.champions().GetGroup(g)[2]._club);
    // A set is enough for the other side, since which opponent each seeded club gets can depend on
    // the countries.
    std::set<Club*> unseeded;
    for (int g = 0; g < EuropaLeague::GroupCount; ++g) unseeded.insert(Europa().GetGroup(g)[1]._club);
    for (int g = 4; g < 8; ++g) unseeded.insert(kit.champions().GetGroup(g)[2]._club);
    for (size_t k = 0; k < 16; ++k) {
        // Seeded club k at home in the first leg, the return leg sixteen fixtures on.
        EXPECT_EQ(r32[k]->_homeTeam, seeded[k]) << k;
        EXPECT_EQ(unseeded.count(r32[k]->_awayTeam), 1u) << k;
        EXPECT_EQ(r32[k + 16]->_replay, r32[k]->_gameID);
        EXPECT_EQ(r32[k + 16]->_homeTeam, r32[k]->_awayTeam);
        EXPECT_GE(ContinentalKit::Money(*r32[k]->_awayTeam), 500000);
    }
    // Group 0's winner meets group 1's runner-up unless they share a country.
    Club* runnerUp1 = Europa().GetGroup(1)[1]._club;
    if (runnerUp1->_countryID != seeded[0]->_countryID)
        EXPECT_EQ(r32[0]->_awayTeam, runnerUp1);
    else
        EXPECT_NE(r32[0]->_awayTeam->_countryID, seeded[0]->_countryID);
    // The third of Champions League group 2 is seeded, that of group 6 is not.
    EXPECT_EQ(r32[14]->_homeTeam, kit.champions().GetGroup(2)[2]._club);
    Club* sixth = kit.champions().GetGroup(6)[2]._club;
    EXPECT_TRUE(std::any_of(r32.begin(), r32.begin() + 16, [&](const Fixture* f) { return f->_awayTeam == sixth; }));

    for (int round = 2; round <= 5; ++round) {
        PlayEuropaRound(round);
        EXPECT_EQ(Europa().GetCurrentRound(), round + 1) << "after the draw of round " << round + 1;
    }
    EXPECT_EQ(Europa().GetMatchesRemaining(), 1);
    Fixture& final = *EuropaRound(6).front();
    EXPECT_EQ(Europa().GetRevenueType(final), 2);
    EXPECT_EQ(Europa().GetRevenueType(*r32.front()), 0);
    auto& history = kit.world.user.competitionHistoryManager;
    history.InitialiseCupWinners(history.GetNumManageableCups());
    // The away side is chosen to win so that the result cannot pass by simply taking the home
    // club. Its money is read after the semi-finals, which leaves the final's prize as the only
    // difference.
    Club* winner = final._awayTeam;
    const int32_t before = ContinentalKit::Money(*winner);
    kit.world.SetMyClub(winner);
    ContinentalKit::Play(final, 0, 2);
    EXPECT_EQ(kit.world.user.uefaWinner, winner->_clubID);
    ASSERT_NE(history.GetCupWinners("UEFA_2"), nullptr);
    EXPECT_EQ(history.GetCupWinners("UEFA_2")->back(), winner->_clubID);
    EXPECT_EQ(ContinentalKit::Money(*winner) - before, 8500000);
    // The whole list is compared, so the earlier rounds must have granted no reward and the final
    // exactly these two, in this order.
    EXPECT_EQ(kit.kit.services.Rewards(), (std::vector<RewardType>{RewardType::WinMajorCup, RewardType::Trophy}));
    EXPECT_TRUE(kit.kit.services.Unlocked(Achievement::WinEurpaLeague));
}

TEST(EuropaLeague, PrizesAtEveryStage)
{
    ContinentalKit kit;
    StoreCupWinners(kit);
    kit.PlayTo(3);
    kit.PlayRound(3, reload::Varied);
    const std::vector<Fixture*> groupMatches = ContinentalDraw::ByDateThenID(EuropaRound(1));
    const Fixture& won = *groupMatches[0];
    const Fixture& drawn = *groupMatches[1];
    EXPECT_EQ(CupKit::PrizesPaidBy([&] { ContinentalKit::Play(*groupMatches[0], 1, 2); }),
              (std::map<const Club*, int32_t>{{won._awayTeam, 570000}}));
    EXPECT_EQ(CupKit::PrizesPaidBy([&] { ContinentalKit::Play(*groupMatches[1], 1, 1); }),
              (std::map<const Club*, int32_t>{{drawn._homeTeam, 190000}, {drawn._awayTeam, 190000}}));
    // The bound i + 1 < size holds back the last match, whose result ends the group stage and is
    // measured on its own.
    for (size_t i = 2; i + 1 < groupMatches.size(); ++i) ContinentalKit::Play(*groupMatches[i], 1, 0);

    // The group stage's end: winners and runners-up paid, then all 32 of the round of 32.
    Fixture& lastGroupMatch = *groupMatches.back();
    std::map<const Club*, int32_t> paid = CupKit::PrizesPaidBy([&] { ContinentalKit::Play(lastGroupMatch, 0, 0); });
    // The two clubs of the last match also earn money for their draw, which would mix with the
    // stage prizes, so they are taken out of both maps.
    paid.erase(lastGroupMatch._homeTeam);
    paid.erase(lastGroupMatch._awayTeam);
    std::map<const Club*, int32_t> expected;
    for (int g = 0; g < EuropaLeague::GroupCount; ++g) {
        expected[Europa().GetGroup(g)[0]._club] = 1000000 + 500000;
        expected[Europa().GetGroup(g)[1]._club] = 500000 + 500000;
    }
    // A third-placed club from the Champions League gets only the 500,000 for reaching the round
    // of 32. With 12 winners and 12 runners-up, these 8 make up the 32 clubs paid.
    for (int g = 0; g < ChampionsLeague::GroupCount; ++g) expected[kit.champions().GetGroup(g)[2]._club] = 500000;
    expected.erase(lastGroupMatch._homeTeam);
    expected.erase(lastGroupMatch._awayTeam);
    EXPECT_EQ(paid, expected);

    // Every winner of a tie after the round of 32, 16 and the quarter-finals; none after the semi-finals.
    const std::map<int, int32_t> winnerPrize = {{2, 1100000}, {3, 1500000}, {4, 2400000}, {5, 0}};
    for (const auto& [round, prize] : winnerPrize) {
        const int played = round;  // a structured binding cannot be captured by clang 14
        paid = CupKit::PrizesPaidBy([&] { PlayEuropaRound(played); });
        expected.clear();
        if (prize > 0)
            for (const Fixture* f : EuropaRound(round + 1)) expected[f->_homeTeam] = prize;
        EXPECT_EQ(paid, expected) << "round " << round;
    }
    Fixture& final = *EuropaRound(EuropaLeague::FinalRound).front();
    paid = CupKit::PrizesPaidBy([&] { ContinentalKit::Play(final, 1, 0); });
    EXPECT_EQ(paid, (std::map<const Club*, int32_t>{{final._homeTeam, 8500000}, {final._awayTeam, 4500000}}));
}

TEST(EuropaLeague, ExtraTimeOnlyForALevelFinalOrALevelTie)
{
    ContinentalKit kit;
    kit.PlayTo(3);
    Fixture group;
    group._compID = "UEFA_2";
    group._round = 1;
    EXPECT_FALSE(Europa().GoToExtraTime(group)) << "a level group match";
    Fixture final = group;
    final._round = 6;
    EXPECT_TRUE(Europa().GoToExtraTime(final)) << "a level final";
    final._homeScore = 1;
    EXPECT_FALSE(Europa().GoToExtraTime(final)) << "a final won in normal time";
    Fixture& first = *EuropaRound(3)[0];
    Fixture& second = *EuropaRound(3)[8];
    first._homeScore = 2;
    first._awayScore = 1;
    // Round 3 is not drawn yet, so the legs are linked by hand; the aggregate needs the first
    // leg's score. With 2-1 and then 1-0 it is 2-2, but the visitors of leg one have one away goal
    // to none. With 2-1 twice it is 3-3 with one away goal each.
    second._replay = first._gameID;
    second._homeScore = 1;
    second._awayScore = 0;
    EXPECT_FALSE(Europa().GoToExtraTime(second)) << "level on aggregate, more away goals for the visitors of leg one";
    second._homeScore = 2;
    second._awayScore = 1;
    EXPECT_TRUE(Europa().GoToExtraTime(second)) << "level on aggregate and away goals";
}

TEST(EuropaLeague, KnockOutLegsThatDoNotPairFailNamingTheRoundAndNothingMoves)
{
    struct Case {
        const char* what;
        // Spoils the round's legs; returns the leg whose report completes the round.
        std::function<size_t(std::vector<Fixture*>&)> spoil;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a second leg naming no first leg",
         [](std::vector<Fixture*>& legs) {
             // Legs 8 to 15 carry a first leg's id and count towards the eight ties, so leg 15 is
             // the eighth of them and its report triggers the pairing that fails.
             legs[15]->_replay = 99999;
             return size_t{15};
         },
         "Corresponding first leg doesn't exist in Europa League round 3"},
        {"a first leg saved as a second leg",
         [](std::vector<Fixture*>& legs) {
             // Leg 7 now counts as a second leg too, so legs 7 to 14 are already eight and the
             // round completes at leg 14, one report early.
             legs[7]->_replay = legs[0]->_gameID;
             return size_t{14};
         },
         "Leg count does not match up in Europa League round 3"},
    };
    for (const Case& c : cases) {
        ContinentalKit kit;
        kit.PlayTo(3);
        kit.PlayRound(3, reload::Varied);
        PlayEuropaRound(1);
        PlayEuropaRound(2);
        ASSERT_EQ(Europa().GetCurrentRound(), 3);
        std::vector<Fixture*> legs = EuropaRound(3);
        const size_t completing = c.spoil(legs);
        for (size_t i = 0; i < completing; ++i) ContinentalKit::Play(*legs[i], 1, 0);
        const std::vector<Fixture*> quarters = EuropaRound(4);
        const std::map<const Club*, int32_t> paid = CupKit::PrizesPaidBy([&] {
            // The exception is caught inside the action so that PrizesPaidBy can still compare the
            // money afterwards and show that nobody was paid before the failure.
            try {
                ContinentalKit::Play(*legs[completing], 1, 0);
                ADD_FAILURE() << c.what << ": the round was completed";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), c.message) << c.what;
            }
        });
        EXPECT_EQ(Europa().GetCurrentRound(), 3) << c.what;
        // One match is still open although the completing leg was reported: a failed round must
        // not count as finished.
        EXPECT_EQ(Europa().GetMatchesRemaining(), 1) << c.what;
        EXPECT_TRUE(paid.empty()) << c.what;
        for (const Fixture* f : quarters) EXPECT_EQ(f->_homeTeam, nullptr) << c.what;
    }
}

TEST(EuropaLeagueReload, EveryStageReloadsItsRoundTablesAndOpenMatchesAfterAnyOtherSave)
{
    ContinentalKit kit;
    reload::Saves saves(Europa());
    kit.champions().Initialise();
    saves.Keep("summer");
    kit.PlayTo(3);
    kit.PlayRound(3, reload::Varied);
    // Three of the six matchdays.
    const std::vector<Fixture*> groupMatches = ContinentalDraw::ByDateThenID(EuropaRound(1));
    // Half of the 144 group matches, so that the save holds a stage with 72 played and 72 open.
    for (size_t i = 0; i < 72; ++i) ContinentalKit::Play(*groupMatches[i], reload::Varied(*groupMatches[i]).first, 1);
    saves.Keep("groups");
    PlayEuropaRound(1);
    PlayEuropaRound(2);
    ContinentalKit::Play(*EuropaRound(3)[0], 2, 0);
    // With one tie of eight decided, 7 remain. The loop further down then plays only the legs
    // still open in this round.
    ContinentalKit::Play(*EuropaRound(3)[8], 0, 1);
    saves.Keep("knock-outs");
    for (int round = 3; round <= 6; ++round) PlayEuropaRound(round, [](const Fixture&) { return std::pair{2, 1}; });
    saves.Keep("finished");
    // Round 0, nothing remaining and twelve empty group tables: the state before the draw, and the
    // one a hard reset has to return to.
    const reload::State cleared{0, 0, std::vector<std::vector<reload::Row>>(12)};
    EXPECT_EQ(saves["summer"], cleared);
    EXPECT_EQ(saves["groups"].remaining, 72);
    EXPECT_EQ(saves["knock-outs"].round, 3);
    EXPECT_EQ(saves["knock-outs"].remaining, 7);
    EXPECT_EQ(saves["finished"].round, 6);
    EXPECT_EQ(saves["finished"].remaining, 0);
    saves.ExpectEachReloadsAfterAnyOther("Europa League");
    CompetitionManager::HardReset();
    EXPECT_EQ(reload::Snapshot(Europa()), saves["summer"]) << "a new game starts from nothing";
    EXPECT_TRUE(Europa().Name().empty());
}

TEST(EuropaLeagueReload, AClubMetTwiceInTheGroupsIsRepairedAsTheOtherCompetitionsDo)
{
    ContinentalKit kit;
    kit.PlayTo(3);
    Fixture& clash = *ContinentalDraw::ByDateThenID(EuropaRound(1))[2];
    Club* twice = EuropaRound(1).front()->_homeTeam;
    // Puts a club that already has its own group matches in the home place of another match, so
    // the saved fixtures no longer describe twelve proper groups.
    ContinentalDraw::SetClubs(clash, twice, clash._awayTeam, -1);
    const std::vector<uint8_t> file = reload::Save();
    host::Log::ResetCounts();
    ASSERT_NO_THROW(reload::Load(file));
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // message begins with the text.
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Info).rfind("... with ", 0), 0u);
    std::set<const Club*> distinct;
    for (int g = 0; g < EuropaLeague::GroupCount; ++g)
        for (const CupEntry& e : Europa().GetGroup(g)) distinct.insert(e._club);
    // Twelve tables of four must again hold 48 different clubs after loading, with none lost or
    // doubled by the repair.
    EXPECT_EQ(distinct.size(), 48u);
}
