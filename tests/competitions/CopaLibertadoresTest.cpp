/*
 * Runs the Copa Libertadores from qualification and the pot draw through groups, two-legged ties
 * and the final, and checks the clubs, prize money, tickers and headlines on the way. CopaKit
 * prepares the world but leaves the groups undrawn, so a test can change holders, cup winners or
 * ranks before it calls Initialise. Results then go through Play, which reports them to
 * CompetitionManager; the last result of a round makes the competition draw the next one. The
 * reload tests save the fixtures alone and expect the competition's state to be rebuilt from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "ContinentalReload.h"
#include "CupTestKit.h"
#include "competitions/ContinentalDraw.h"
#include "competitions/FixtureGenerator.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/FinanceController.h"
#include "support/WorldBuilder.h"

namespace {

// The order matters: the kit fills domCupWinners in this order, and tests change entry 0 for
// Brazil's cup winner and entry 1 for Argentina's.
constexpr std::array<std::pair<const char*, Country>, 4> CopaCups = {{
    {"B_1C", Country::Brazil}, {"A_1C", Country::Argentina}, {"M_1C", Country::Mexico}, {"U_1C", Country::US}}};

// Every built-in league ranked last season in table order, the league-less countries' clubs, the
// Copa's placeholders, each cup won by its country's sixth and the Brazilian champion as holder.
class CopaKit {
public:
    // The steps depend on each other: the clubs must exist before the leagues load, the tables
    // before ranks can be given, and the ranks before Ranked can find the holder and the cup
    // winners.
    CopaKit()
    {
        // A fixed seed makes the random draws come out the same on each run.
        host::Random::InitState(11);
        world.AddLeagueClubs();
        world.AddContinentalClubs();
        CompetitionManager::InitialiseLoadedGame(true);
        for (const auto& league : CompetitionManager::Leagues) {
            int rank = 0;
            for (Club* club : league->GetLeagueTable()) club->_lastSeasonRank = static_cast<int8_t>(++rank);
        }
        world.user.copaWinner = Ranked(Country::Brazil, 1)._clubID;
        // Emptied first so that positions in the list match CopaCups.
        world.user.domCupWinners.clear();
        for (const auto& [cup, country] : CopaCups)
            world.user.domCupWinners.emplace_back(cup, Ranked(country, 6)._clubID);
        // Added after the load above, because a load that finds undrawn Copa fixtures draws the
        // groups and pays the entry money itself. Here the draw has to wait for the test's own
        // Initialise.
        FixtureManager::AddFixtures(FixtureGenerator::Shared().GenerateCopaLiberatoresFixtures());
        auto& history = world.user.competitionHistoryManager;
        // The history needs its winner lists set up before a final is played; one test reads the
        // new winner from the end of the Copa's list.
        history.InitialiseCupWinners(history.GetNumManageableCups());
    }

    // Looks at the ranks as they are now, so a test that changes a club's rank must fetch its
    // reference beforehand. It throws when no top-league club has the rank, rather than handing
    // back a null club.
    Club& Ranked(Country country, int rank)
    {
        for (const auto& club : World::Clubs())
            if (club->_countryID == country && club->_tier == 1 && club->_lastSeasonRank == rank) return *club;
        throw std::runtime_error("no such club in the kit");
    }

    CopaLibertadores& copa() { return *CompetitionManager::Copa; }
    static std::vector<Fixture*> Round(int round) { return ContinentalDraw::RoundFixtures("COPA_1", round); }

    // The scores and the played flag must be in place before the report, since the competition
    // works from the fixture it is given.
    static void Play(Fixture& fixture, int home, int away)
    {
        fixture._homeScore = static_cast<uint8_t>(home);
        fixture._awayScore = static_cast<uint8_t>(away);
        fixture._played = true;
        CompetitionManager::ReportMatchResult(fixture);
    }
    // Fixtures already played are skipped, so a test can play some by hand and let this finish the
    // round. The score function is called twice for each fixture, once per side, and so must give
    // the same answer both times.
    static void PlayRound(int round, const std::function<std::pair<int, int>(const Fixture&)>& score = reload::Varied)
    {
        for (Fixture* fixture : Round(round))
            if (!fixture->_played) Play(*fixture, score(*fixture).first, score(*fixture).second);
    }
    // Lists the clubs group by group and slot by slot; the result is empty until the groups are
    // drawn.
    std::vector<Club*> GroupClubs()
    {
        std::vector<Club*> clubs;
        for (int g = 0; g < CopaLibertadores::GroupCount; ++g)
            for (const CupEntry& e : copa().GetGroup(g)) clubs.push_back(e._club);
        return clubs;
    }
    static int32_t Money(const Club& club) { return club.GetFinanceController()._twCompetitionIncome; }

    CupKit kit;
    CompetitionsTestWorld& world = kit.world;
};

int CountOf(const std::vector<Club*>& clubs, Country country)
{
    return static_cast<int>(
        std::count_if(clubs.begin(), clubs.end(), [&](const Club* c) { return c->_countryID == country; }));
}

} // namespace

TEST(CopaLibertadores, TheDrawQualifiesThirtyTwoClubsIntoEightGroupsAndPaysThem)
{
    struct Case {
        const char* what;
        std::function<void(CopaKit&)> arrange;
        int brazilians;
    };
    // Brazil ends with eight clubs each time by different routes: holder, cup winner and six more
    // in the first case, one club in both roles and seven more in the second, and a cup winner and
    // seven more when there is no holder.
    const std::vector<Case> cases = {
        {"a holder and four other cup winners", [](CopaKit&) {}, 8},
        {"the Brazilian cup winner is the holder: Brazil has 7 league places",
         [](CopaKit& kit) { kit.world.user.domCupWinners[0].second = kit.world.user.copaWinner; }, 8},
        {"a cup winner naming no club counts as none: its league takes the place",
         [](CopaKit& kit) { kit.world.user.domCupWinners[1].second = 30000; }, 8},
        {"no holder: Brazil's league takes its place", [](CopaKit& kit) { kit.world.user.copaWinner = -1; }, 8},
    };
    for (const Case& c : cases) {
        CopaKit kit;
        c.arrange(kit);
        kit.copa().Initialise();
        const std::vector<Club*> clubs = kit.GroupClubs();
        ASSERT_EQ(clubs.size(), 32u) << c.what;
        // A set drops repeats, so 32 here means that no club was drawn twice.
        EXPECT_EQ(std::set<Club*>(clubs.begin(), clubs.end()).size(), 32u) << c.what;
        EXPECT_EQ(std::count(clubs.begin(), clubs.end(), nullptr), 0) << c.what;
        EXPECT_EQ(CountOf(clubs, Country::Brazil), c.brazilians) << c.what;
        EXPECT_EQ(CountOf(clubs, Country::Argentina), 7) << c.what;
        EXPECT_EQ(CountOf(clubs, Country::Colombia), 2) << c.what;
        for (const Club* club : clubs) EXPECT_EQ(CopaKit::Money(*club), 3000000) << c.what;
        for (const Fixture* f : CopaKit::Round(1)) EXPECT_TRUE(f->_homeTeam && f->_awayTeam) << c.what;
        EXPECT_EQ(kit.copa().GetCurrentRound(), 1);
        // Eight groups of four, each pair meeting home and away: 6 pairs x 2 legs x 8 groups = 96.
        EXPECT_EQ(kit.copa().GetMatchesRemaining(), 96);
        EXPECT_EQ(kit.copa().Name(), "Copa Libertadores");
    }
}

TEST(CopaLibertadores, EachCountryIsDealtOverThePotsFromPotOne)
{
    using Pots = std::array<std::multiset<Country>, 4>;
    // Pots are compared as multisets of countries, because the order in which clubs leave a pot
    // for the groups is random while the pot's make-up is not.
    const Country BR = Country::Brazil, AR = Country::Argentina, MX = Country::Mexico, US = Country::US,
                  CO = Country::Colombia, BO = Country::Bolivia, EC = Country::Ecuador, PY = Country::Paraguay,
                  PE = Country::Peru, UY = Country::Uruguay, VE = Country::Venezuela, CL = Country::Chile;
    struct Case {
        const char* what;
        std::function<void(CopaKit&)> arrange;
        Pots pots;
    };
    // Pot 1 is completed by the US's first league club, pot 2 by Colombia's first, pot 3 by
    // Paraguay's, pot 4 by Chile's; with the holder as Brazil's cup winner Colombia completes 1 and 2.
    const std::vector<Case> cases = {
        {"a holder and four other cup winners", [](CopaKit&) {},
         {{{BR, BR, BR, BR, AR, AR, MX, US},
           {AR, AR, AR, BR, BR, MX, US, CO},
           {MX, MX, BR, AR, CO, BO, EC, PY},
           {US, BR, AR, MX, PE, UY, VE, CL}}}},
        {"the Brazilian cup winner is the holder",
         [](CopaKit& kit) { kit.world.user.domCupWinners[0].second = kit.world.user.copaWinner; },
         {{{BR, BR, BR, AR, AR, MX, US, CO},
           {AR, AR, AR, BR, BR, MX, US, CO},
           {MX, MX, BR, BR, AR, BO, EC, PY},
           {US, BR, AR, MX, PE, UY, VE, CL}}}},
    };
    for (const Case& c : cases) {
        CopaKit kit;
        c.arrange(kit);
        kit.copa().Initialise();
        // Before any result, slot p of every group was drawn from pot p + 1.
        Pots pots;
        std::array<std::vector<const Club*>, 4> clubs;
        for (int g = 0; g < CopaLibertadores::GroupCount; ++g) {
            const auto& group = kit.copa().GetGroup(g);
            ASSERT_EQ(group.size(), 4u) << c.what;
            for (size_t p = 0; p < 4; ++p) {
                pots[p].insert(group[p]._club->_countryID);
                clubs[p].push_back(group[p]._club);
            }
        }
        for (size_t p = 0; p < 4; ++p) EXPECT_EQ(pots[p], c.pots[p]) << c.what << ", pot " << p + 1;
        const auto inPot = [&](const Club& club, size_t p) {
            return std::count(clubs[p].begin(), clubs[p].end(), &club) == 1;
        };
        // The multisets only compare countries, so these two checks pin down the actual clubs: the
        // best-ranked US club and the title holder both belong in pot 1.
        EXPECT_TRUE(inPot(kit.Ranked(US, 1), 0)) << c.what;
        EXPECT_TRUE(inPot(*World::ClubByID(kit.world.user.copaWinner), 0)) << c.what;
    }
}

TEST(CopaLibertadores, PromotedClubsComeLastAndShortListsFailBeforeAnythingIsDrawn)
{
    {
        CopaKit kit;
        // The US top league's champion came up last season: it is taken after every club that stayed.
        Club& promoted = kit.Ranked(Country::US, 1);
        // A rank of 50 marks the club as one that was not in this league last season. The US
        // places then go to others, starting with the club ranked second.
        promoted._lastSeasonRank = 50;
        kit.copa().Initialise();
        const std::vector<Club*> clubs = kit.GroupClubs();
        EXPECT_EQ(std::count(clubs.begin(), clubs.end(), &promoted), 0);
        EXPECT_EQ(std::count(clubs.begin(), clubs.end(), &kit.Ranked(Country::US, 2)), 1);
    }
    struct Case {
        const char* what;
        std::function<void(CopaKit&)> arrange;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a country without its places",
         [](CopaKit&) {
             // Moving each Chilean club to Wales leaves the world the same size but Chile with
             // none for its one place.
             for (const auto& club : World::Clubs())
                 if (club->_countryID == Country::Chile) club->_countryID = Country::Wales;
         },
         "Not enough clubs for the Copa Libertadores from Chile: 1 places, 0 clubs"},
        {"fewer than 96 group fixtures",
         [](CopaKit&) {
             // Only the first Copa fixture is removed, so the count drops from 96 to 95.
             auto& all = FixtureManager::AllFixtures;
             all.erase(std::find_if(all.begin(), all.end(), [](const auto& f) { return f->_compID == "COPA_1"; }));
         },
         "Incorrect number of fixtures found for Copa Libertadores round 1: 95"},
    };
    for (const Case& c : cases) {
        CopaKit kit;
        c.arrange(kit);
        try {
            kit.copa().Initialise();
            ADD_FAILURE() << c.what << ": drawn";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
        // A failed draw must leave no trace: the round is still 0, the groups and fixtures have no
        // clubs, and nobody has been paid.
        EXPECT_EQ(kit.copa().GetCurrentRound(), 0) << c.what;
        EXPECT_TRUE(kit.GroupClubs().empty()) << c.what;
        for (const Fixture* f : CopaKit::Round(1)) EXPECT_EQ(f->_homeTeam, nullptr) << c.what;
        for (const auto& club : World::Clubs()) EXPECT_EQ(CopaKit::Money(*club), 0) << c.what;
    }
}

// The forecast shares out the places differently from the draw: two each for Uruguay and Chile and
// one for Colombia, where the draw gives one, one and two. It opens with Brazil's cup winner, the
// club ranked sixth.
TEST(CopaLibertadores, TheForecastTakesItsOwnPlaces)
{
    CopaKit kit;
    const std::vector<Club*> forecast = CopaLibertadores::GetThisSeasonsCopaLibertadoresQualifiersFromMajorLeagues();
    EXPECT_EQ(forecast.size(), 32u);
    EXPECT_EQ(CountOf(forecast, Country::Uruguay), 2);
    EXPECT_EQ(CountOf(forecast, Country::Chile), 2);
    EXPECT_EQ(CountOf(forecast, Country::Colombia), 1);
    EXPECT_EQ(forecast.front(), &kit.Ranked(Country::Brazil, 6));
    EXPECT_TRUE(kit.GroupClubs().empty()) << "the forecast draws nothing";
}

TEST(CopaLibertadores, GroupsLeadToTheLastSixteenThenOpenDrawsAndTheFinal)
{
    CopaKit kit;
    kit.copa().Initialise();
    // A losing home club is paid all the same.
    Fixture& opener = *ContinentalDraw::ByDateThenID(CopaKit::Round(1)).front();
    CopaKit::Play(opener, 0, 3);
    // The entry money of 3,000,000 plus 1,000,000 for the home match; the away club gets nothing
    // for the match even though it won.
    EXPECT_EQ(CopaKit::Money(*opener._homeTeam), 3000000 + 1000000);
    EXPECT_EQ(CopaKit::Money(*opener._awayTeam), 3000000);
    // Set before the remaining group matches, because the ticker about the user's finish is queued
    // as the groups end.
    kit.world.SetMyClub(kit.copa().GetGroup(0)[0]._club);
    CopaKit::PlayRound(1);
    EXPECT_EQ(CupKit::TickerKinds().size(), 1u) << "the user's group finish";
    ASSERT_EQ(kit.copa().GetCurrentRound(), 2);
    // Knock-out rounds count ties and not legs: 16 fixtures make 8 ties.
    EXPECT_EQ(kit.copa().GetMatchesRemaining(), 8);
    // The first eight fixtures are the first legs and the next eight their return legs in the same
    // order, so tie i is made of entries i and i + 8.
    const std::vector<Fixture*> last16 = CopaKit::Round(2);
    std::map<const Club*, int> groupOf;
    for (int g = 0; g < CopaLibertadores::GroupCount; ++g)
        for (const CupEntry& e : kit.copa().GetGroup(g)) groupOf[e._club] = g;
    for (size_t i = 0; i < 8; ++i) {
        const Fixture& first = *last16[i];
        // The winner of group i hosts the first leg of tie i, against a club from a different
        // group.
        EXPECT_EQ(first._homeTeam, kit.copa().GetGroup(static_cast<int>(i))[0]._club);
        EXPECT_NE(groupOf[first._awayTeam], static_cast<int>(i));
        // The return leg carries the first leg's game id in _replay, which is how the two are
        // linked.
        EXPECT_EQ(last16[i + 8]->_replay, first._gameID);
        EXPECT_EQ(last16[i + 8]->_homeTeam, first._awayTeam);
    }
    CopaKit::PlayRound(2);
    CopaKit::PlayRound(3);
    EXPECT_EQ(kit.copa().GetCurrentRound(), 4);
    const std::vector<Fixture*> semis = CopaKit::Round(4);
    std::map<const Club*, int32_t> before;
    // Over two legs each semi-finalist is at home once, so the home clubs of the four fixtures
    // cover all four.
    for (const Fixture* f : semis) before[f->_homeTeam] = CopaKit::Money(*f->_homeTeam);
    // Each home club wins 1-0, so both ties stand at 1-1 with no away goals, and the round must
    // still produce two finalists.
    CopaKit::PlayRound(4, [](const Fixture&) { return std::pair{1, 0}; });
    ASSERT_EQ(kit.copa().GetCurrentRound(), 5);
    Fixture& final = *CopaKit::Round(5).front();
    for (Club* finalist : {final._homeTeam, final._awayTeam})
        EXPECT_EQ(CopaKit::Money(*finalist) - before[finalist], 1200000) << "a semi-final winner";
    // Asked before the final is played, while its score is still level.
    EXPECT_TRUE(kit.copa().GoToExtraTime(final)) << "a level final";
    Club* winner = final._homeTeam;
    // The rewards and the achievement depend on the user's club being the winner, so it is chosen
    // before the final is played.
    kit.world.SetMyClub(winner);
    CopaKit::Play(final, 2, 1);
    EXPECT_EQ(kit.world.user.copaWinner, winner->_clubID);
    EXPECT_EQ(kit.world.user.competitionHistoryManager.GetCupWinners("COPA_1")->back(), winner->_clubID);
    EXPECT_TRUE(kit.world.user.competitionHistoryManager.CupWonThisSeason("COPA_1"));
    EXPECT_EQ(kit.kit.services.Rewards(),
              (std::vector<RewardType>{RewardType::WinChampionsLeague, RewardType::Trophy}));
    EXPECT_TRUE(kit.kit.services.Unlocked(Achievement::WinChampionsLeague));
}

TEST(CopaLibertadores, PrizesOfTheLastSixteenTheSemiFinalsAndTheFinal)
{
    CopaKit kit;
    kit.copa().Initialise();
    const std::vector<Fixture*> groupMatches = ContinentalDraw::ByDateThenID(CopaKit::Round(1));
    // Stops one short: the last match is held back so that the payments made when the groups end
    // can be measured on their own.
    for (size_t i = 0; i + 1 < groupMatches.size(); ++i) CopaKit::Play(*groupMatches[i], 1, 1);
    Fixture& last = *groupMatches.back();
    std::map<const Club*, int32_t> paid = CupKit::PrizesPaidBy([&] { CopaKit::Play(last, 0, 1); });
    std::map<const Club*, int32_t> expected;
    // Round 2 holds both legs, so its home clubs are all 16 that qualified, and each is due
    // 1,050,000.
    for (const Fixture* f : CopaKit::Round(2)) expected[f->_homeTeam] = 1050000;
    // The last match also pays its home club. If that club qualified it gets 1,050,000 + 1,000,000
    // = 2,050,000; if not, this line creates its entry with 1,000,000.
    expected[last._homeTeam] += 1000000;
    EXPECT_EQ(paid, expected) << "the last sixteen drawn";

    // Nothing for the winners of the last sixteen and the quarter-finals.
    for (int round : {2, 3}) EXPECT_TRUE(CupKit::PrizesPaidBy([&] { CopaKit::PlayRound(round); }).empty()) << round;
    paid = CupKit::PrizesPaidBy([&] { CopaKit::PlayRound(4); });
    Fixture& final = *CopaKit::Round(CopaLibertadores::FinalRound).front();
    EXPECT_EQ(paid, (std::map<const Club*, int32_t>{{final._homeTeam, 1200000}, {final._awayTeam, 1200000}}));
    paid = CupKit::PrizesPaidBy([&] { CopaKit::Play(final, 0, 1); });
    // The away club wins 1-0 and takes 12,000,000; the losing finalist gets 6,000,000.
    EXPECT_EQ(paid, (std::map<const Club*, int32_t>{{final._awayTeam, 12000000}, {final._homeTeam, 6000000}}));
}

TEST(CopaLibertadores, TheUsersGroupFinishNamesItsTickerAndAFinalItLosesHasNoHeadline)
{
    // The groups end in draw order: the lower slot wins every meeting 3-0.
    const auto inDrawOrder = [](CopaKit& kit) {
        // The slots are noted before any match, as the group tables are sorted anew when results
        // come in. The returned function keeps its own copy of the map, so later changes to the
        // tables cannot alter the scores.
        std::map<const Club*, size_t> slot;
        for (int g = 0; g < CopaLibertadores::GroupCount; ++g)
            for (size_t p = 0; p < 4; ++p) slot[kit.copa().GetGroup(g)[p]._club] = p;
        return [slot](const Fixture& f) {
            return slot.at(f._homeTeam) < slot.at(f._awayTeam) ? std::pair{3, 0} : std::pair{0, 3};
        };
    };
    // Indexed by finishing position: first and second share kind 70, third gives 72 and fourth 71.
    const std::array<int32_t, 4> kinds = {70, 70, 72, 71};
    for (size_t position = 0; position < kinds.size(); ++position) {
        CopaKit kit;
        kit.copa().Initialise();
        const auto score = inDrawOrder(kit);
        kit.world.SetMyClub(kit.copa().GetGroup(3)[position]._club);
        CopaKit::PlayRound(1, score);
        // Slot 0 wins all six of its matches, slot 1 four, slot 2 two and slot 3 none, so the
        // final table must match the draw; otherwise the expected ticker would belong to another
        // position.
        ASSERT_EQ(kit.copa().GetGroup(3)[position]._club, World::MyClub()) << "finished as drawn";
        EXPECT_EQ(CupKit::TickerKinds(), std::vector<int32_t>{kinds[position]}) << "finished " << position + 1;
        ASSERT_EQ(QueuedTickers().size(), 1u);
        const QueuedTicker ticker = QueuedTickers().front();
        EXPECT_EQ(ticker.backBtnText, "");
        EXPECT_EQ(ticker.advanceBtnText, "ButtonOkay");
        EXPECT_EQ(ticker.delay, 0);
        EXPECT_EQ(std::tie(ticker.param1, ticker.param2, ticker.param3), std::make_tuple(-1, -1, -1));
        EXPECT_FALSE(ticker.showInstQuit);
    }

    struct Case {
        const char* what;
        bool userLoses;
        std::vector<int32_t> headlines;
    };
    // The headline about the winner appears for a user without a club but not for one whose club
    // has just lost the final.
    const std::vector<Case> cases = {{"the user's club loses the final", true, {}},
                                     {"an unemployed user", false, {16}}};
    for (const Case& c : cases) {
        CopaKit kit;
        kit.copa().Initialise();
        for (int round = 1; round < CopaLibertadores::FinalRound; ++round) CopaKit::PlayRound(round);
        Fixture& final = *CopaKit::Round(CopaLibertadores::FinalRound).front();
        // A null club stands for an unemployed user. The home side wins 2-0 below, so the away
        // club is the loser.
        kit.world.SetMyClub(c.userLoses ? final._awayTeam : nullptr);
        CopaKit::Play(final, 2, 0);
        EXPECT_EQ(kit.world.user.copaWinner, final._homeTeam->_clubID) << c.what;
        EXPECT_EQ(CupKit::HeadlineKinds(), c.headlines) << c.what;
        EXPECT_TRUE(kit.kit.services.Rewards().empty()) << c.what;
        // With no headline expected in the first case, this loop has something to check only for
        // the unemployed user.
        for (const auto& h : PendingHeadlineRecords())
            EXPECT_EQ(std::tie(h.intparam1, h.stringParam, h.intparam2, h.intparam3, h.delay),
                      std::make_tuple(final._homeTeam->_clubID, std::string("COPA_1"), -1, -1, 1));
    }
}

TEST(CopaLibertadores, TiesGoOnAggregateThenAwayGoals)
{
    CopaKit kit;
    Fixture first;
    first._compID = "COPA_1";
    first._round = 2;
    first._gameID = 900001;
    // Copying keeps the competition and the round the same; the return leg then gets its own id
    // and points back to the first leg.
    Fixture second = first;
    second._gameID = 900002;
    second._replay = first._gameID;
    struct Case {
        int firstHome, firstAway, secondHome, secondAway;
        bool extraTime;
        bool firstLegHomeThrough;
    };
    // Aggregate 2-2 with one away goal each; B through on away goals; a win on aggregate.
    const std::vector<Case> cases = {{1, 1, 1, 1, true, true}, {1, 2, 1, 0, false, false}, {2, 0, 1, 1, false, true}};
    Club& a = kit.Ranked(Country::Brazil, 2);
    Club& b = kit.Ranked(Country::Mexico, 2);
    ContinentalDraw::SetClubs(first, &a, &b, -1);
    ContinentalDraw::SetClubs(second, &b, &a, first._gameID);
    // GoToExtraTime is given the return leg alone and has to find the first leg through _replay,
    // so a copy must be among the stored fixtures. The scores of each case are therefore set on
    // that copy and not on the local one.
    auto stored = std::make_unique<Fixture>(first);
    FixtureManager::AllFixtures.push_back(std::move(stored));
    for (const Case& c : cases) {
        Fixture& f = *FixtureManager::AllFixtures.back();
        f._homeScore = static_cast<uint8_t>(c.firstHome);
        f._awayScore = static_cast<uint8_t>(c.firstAway);
        second._homeScore = static_cast<uint8_t>(c.secondHome);
        second._awayScore = static_cast<uint8_t>(c.secondAway);
        EXPECT_EQ(kit.copa().GoToExtraTime(second), c.extraTime) << c.firstHome << c.firstAway << c.secondHome;
        EXPECT_EQ(ContinentalDraw::TieWinner(f, second).winner == &a, c.firstLegHomeThrough);
    }
    // A group match may end level, so the same fixture moved to round 1 must not go to extra time.
    Fixture group = first;
    group._round = 1;
    EXPECT_FALSE(kit.copa().GoToExtraTime(group));
}

TEST(CopaLibertadoresReload, EveryStageReloadsAfterAnyOtherSaveAndEmptyGroupsAreDrawn)
{
    CopaKit kit;
    // Saves keeps a reference to this competition and reads it after each load, so loading has to
    // refill the same object.
    reload::Saves saves(kit.copa());
    kit.copa().Initialise();
    const std::vector<Fixture*> groupMatches = ContinentalDraw::ByDateThenID(CopaKit::Round(1));
    // Half of the 96 group matches in date order, which leaves the 48 checked below.
    for (size_t i = 0; i < 48; ++i) CopaKit::Play(*groupMatches[i], reload::Varied(*groupMatches[i]).first, 1);
    saves.Keep("groups");
    CopaKit::PlayRound(1);
    CopaKit::PlayRound(2);
    CopaKit::Play(*CopaKit::Round(3)[0], 1, 0);
    // Entry 4 is the return leg of entry 0, as the round has four ties. 1-0 and then 0-0 settles
    // that tie, so three of the four remain in the save.
    CopaKit::Play(*CopaKit::Round(3)[4], 0, 0);
    saves.Keep("knock-outs");
    // Finishes the half-played quarter-finals first, since fixtures already played are skipped,
    // then the semi-finals and the final.
    for (int round = 3; round <= 5; ++round) CopaKit::PlayRound(round, [](const Fixture&) { return std::pair{2, 1}; });
    saves.Keep("finished");
    EXPECT_EQ(saves["groups"].remaining, 48);
    EXPECT_EQ(saves["knock-outs"].round, 3);
    EXPECT_EQ(saves["knock-outs"].remaining, 3);
    EXPECT_EQ(saves["finished"].round, 5);
    EXPECT_EQ(saves["finished"].remaining, 0);
    saves.ExpectEachReloadsAfterAnyOther("Copa Libertadores");

    // A save made before the draw: the load draws the groups and pays the entry money.
    for (const auto& f : FixtureManager::AllFixtures) {
        // Taking the clubs and the played flags away turns the finished fixtures back into
        // placeholders.
        ContinentalDraw::SetClubs(*f, nullptr, nullptr, -1);
        f->_played = false;
    }
    const std::vector<uint8_t> undrawn = reload::Save();
    // A save with drawn groups is loaded first, so any clubs or round left over from it would show
    // up after the undrawn save is loaded.
    reload::Load(saves.First());
    reload::Load(undrawn);
    EXPECT_EQ(kit.copa().GetCurrentRound(), 1);
    EXPECT_EQ(kit.copa().GetMatchesRemaining(), 96);
    EXPECT_EQ(kit.GroupClubs().size(), 32u);
    for (const Fixture* f : CopaKit::Round(1)) EXPECT_TRUE(f->_homeTeam) << "drawn on load";
    // The reset on its own must also empty the competition, without a load to follow.
    CompetitionManager::HardReset();
    EXPECT_EQ(kit.copa().GetCurrentRound(), 0);
    EXPECT_TRUE(kit.GroupClubs().empty());
}

TEST(CopaLibertadoresReload, AClubMetTwiceTakesAStandInThatPlaysNoFixture)
{
    CopaKit kit;
    kit.copa().Initialise();
    Fixture& clash = *ContinentalDraw::ByDateThenID(CopaKit::Round(1))[2];
    Club* twice = CopaKit::Round(1).front()->_homeTeam;
    // Puts a club that already has group fixtures in place of another fixture's home club, so that
    // the load comes across it where it does not belong.
    ContinentalDraw::SetClubs(clash, twice, clash._awayTeam, -1);
    reload::Load(reload::Save());
    const std::vector<Club*> clubs = kit.GroupClubs();
    EXPECT_EQ(std::set<Club*>(clubs.begin(), clubs.end()).size(), 32u);
    // rfind with position 0 tests only whether the message starts with this text.
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Info).rfind("... with ", 0), 0u);

    // No free club in the top league: the next of the country, else of the world.
    const std::vector<Fixture*> all = FixtureManager::GetAllFixturesForCompetition("COPA_1");
    std::vector<Fixture*> every = all;
    // Owns the added fixtures, while the list above holds plain pointers to them, so it has to
    // live until the last check on that list.
    std::vector<std::unique_ptr<Fixture>> extra;
    for (const auto& club : World::Clubs())
        if (club->_countryID == Country::Colombia) {
            extra.push_back(std::make_unique<Fixture>());
            // One fixture for each Colombian club is enough to make the whole country count as
            // taken.
            ContinentalDraw::SetClubs(*extra.back(), club.get(), club.get(), -1);
            every.push_back(extra.back().get());
        }
    Club& colombian = *std::find_if(World::Clubs().begin(), World::Clubs().end(), [](const auto& c) {
        return c->_countryID == Country::Colombia;
    })->get();
    const Club* stand = kit.copa().ReplaceDuplicateClub(every, colombian);
    ASSERT_NE(stand, nullptr);
    EXPECT_NE(stand->_countryID, Country::Colombia) << "the world's next free club";
    for (const Fixture* f : every) EXPECT_FALSE(f->InvolvesClub(stand->_clubID));
    // Without the added fixtures Brazil still has clubs outside the competition, so the
    // replacement comes from the same country.
    const Club* brazilian = kit.copa().ReplaceDuplicateClub(all, kit.Ranked(Country::Brazil, 1));
    ASSERT_NE(brazilian, nullptr);
    EXPECT_EQ(brazilian->_countryID, Country::Brazil);
}
