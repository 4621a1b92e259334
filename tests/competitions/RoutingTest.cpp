/*
 * Checks what happens around a match: fans and television money after a result, which ties are
 * shown, the mails about draws and broadcasts, the venue and the cup details. Tests make clubs
 * with ClubOf and loose fixtures with Match, and put fixtures into the store when the choice
 * depends on the rest of the round. Mails and screen requests are shared state, so they are
 * emptied before each test, and the mail tests then read the posted mails back in order.
 */
#include <gtest/gtest.h>

#include "CompetitionsTestWorld.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "model/FinanceController.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "support/WorldBuilder.h"

namespace {

class Routing : public ::testing::Test {
protected:
    void SetUp() override
    {
        world.AddLeagueClubs();
        CompetitionManager::InitialiseLoadedGame(true);
        ScreenRequests::HardReset();
        // Emptied after the load, so that the mails counted later come from the test itself.
        EmptyMessageQueues();
    }
    void TearDown() override { ScreenRequests::HardReset(); }

    Club& ClubOf(Country country, int rating = 50)
    {
        Club& club = world.AddClub(country, 1);
        club._clubRating = rating;
        // The id makes each ground name unique, so a venue given as text points to one club.
        club._ground = "Ground " + std::to_string(club._clubID);
        return club;
    }
    // Gives a fixture by value that is not in the store. A missing club leaves a null pointer and
    // the id -1, and a replay of -1 means that no earlier match is linked.
    static Fixture Match(FixtureType type, const std::string& id, int round, Club* home, Club* away, int replay = -1)
    {
        Fixture f;
        f._fixtureType = type;
        f._compID = id;
        f._round = static_cast<uint8_t>(round);
        f._replay = replay;
        f._homeTeam = home;
        f._awayTeam = away;
        f._homeTeamID = home ? home->_clubID : -1;
        f._awayTeamID = away ? away->_clubID : -1;
        return f;
    }

    CompetitionsTestWorld world;
};

TEST_F(Routing, SupportersMoveOnlyToAMuchBiggerWinner)
{
    // Against a loser with 100000 fans, 105000 is not enough to win any over and 110001 is. The
    // number moved is still 166 at 1000000, so it does not grow with the winner.
    const struct {
        int winner, loser, moved;
    } cases[] = {{1000000, 100000, 166}, {105000, 100000, 0}, {110001, 100000, 166}};
    for (const auto& c : cases) {
        Club& home = ClubOf(Country::England);
        Club& away = ClubOf(Country::England);
        home._fanbase = c.winner;
        away._fanbase = c.loser;
        Fixture f = Match(FixtureType::WinnersCup, "ES", 1, &home, &away);
        f._homeScore = 2;
        f._played = true;
        CompetitionManager::ReportMatchResult(f);
        // What the winner gains the loser gives up, so the total stays the same.
        EXPECT_EQ(home._fanbase, c.winner + c.moved) << c.winner;
        EXPECT_EQ(away._fanbase, c.loser - c.moved) << c.winner;
    }
}

TEST_F(Routing, AResultIsReportedOnce)
{
    Club& home = ClubOf(Country::England);
    Club& away = ClubOf(Country::England);
    home._fanbase = 1000000;
    away._fanbase = 100000;
    // A play-off of no known league: televised and paid, then logged as unrouted.
    Fixture f = Match(FixtureType::Playoffs, "E_9_P", 1, &home, &away);
    f._homeScore = 1;
    f._played = true;
    CompetitionManager::ReportMatchResult(f);
    // The second report of the same fixture must change nothing; paid twice, the income would be
    // 400000.
    CompetitionManager::ReportMatchResult(f);
    EXPECT_EQ(home._fanbase, 1000166);
    EXPECT_EQ(home.GetFinanceController()._twTVIncome, 200000);
    EXPECT_EQ(away.GetFinanceController()._twTVIncome, 200000);
}

TEST_F(Routing, TelevisionMoneyByCupRoundAndCountry)
{
    Club& english = ClubOf(Country::England);
    Club& dutch = ClubOf(Country::Netherlands);
    // Rounds are counted back from the last one: with 10 rounds in E_1C, three to come is round 7.
    auto rounds = [](const char* id) { return CompetitionManager::GetRoundCount(id); };
    const struct {
        const char* what;
        FixtureType type;
        const char* id;
        int round;
        Club* home;
        // The League Cup case sets this to mark its tie as a second leg; the others keep -1.
        int replay;
        int money;
        bool televised;
    } cases[] = {
        {"FA Cup, three rounds to come", FixtureType::DomCup, "E_1C", rounds("E_1C") - 3, &english, -1, 250000, true},
        {"Dutch cup, three rounds to come", FixtureType::DomCup, "N_1C", rounds("N_1C") - 3, &dutch, -1, 125000, true},
        {"FA Cup first qualifying round", FixtureType::DomCup, "E_1C", 1, &english, -1, 0, false},
        {"League Cup semi-final second leg", FixtureType::DomCup, "E_C2", rounds("E_C2") - 1, &english, 7, 500000, true},
        {"tier-3 cup final", FixtureType::DomCup, "E_C3", rounds("E_C3"), &english, -1, 150000, true},
        {"tier-3 cup semi-final", FixtureType::DomCup, "E_C3", rounds("E_C3") - 1, &english, -1, 0, false},
        {"super cup", FixtureType::WinnersCup, "ES", 1, &english, -1, 0, false},
        {"play-off final", FixtureType::Playoffs, "E_2_P", 2, &english, -1, 1500000, true},
        {"Dutch play-off semi-final", FixtureType::Playoffs, "N_2_P", 1, &dutch, -1, 200000, true},
        {"play-off without a home club", FixtureType::Playoffs, "E_2_P", 1, nullptr, -1, 200000, true},
    };
    // Each alone in its round of the store, so an early round is picked for television.
    for (const auto& c : cases) {
        // Stored because the choice for television weighs a tie against the others of its round.
        // In these cases a tie is shown exactly when it brings money.
        Fixture* f = FixtureManager::AddFixture(std::make_unique<Fixture>(Match(c.type, c.id, c.round, c.home, &english, c.replay)), false);
        EXPECT_EQ(CompetitionManager::GetBroadcastMatchTVMoney(*f), c.money) << c.what;
        EXPECT_EQ(CompetitionManager::WillFixtureBeTelevised(f, nullptr), c.televised) << c.what;
    }
    EXPECT_FALSE(CompetitionManager::WillFixtureBeTelevised(nullptr, &english));
}

TEST_F(Routing, EarlyRoundsPickTheWidestGapsAndTheCommercialManagerMailsTheUser)
{
    const int round = CompetitionManager::GetRoundCount("E_1C") - 3;
    Club& strong = ClubOf(Country::England, 90);
    std::vector<Fixture*> ties;
    // The strong club has 90 throughout, so a gap of 50 makes a weak club of 40. Four of the six
    // ties are picked, those with gaps 50, 40, 30 and 20.
    for (int gap : {10, 50, 0, 40, 30, 20}) {
        Club& weak = ClubOf(Country::England, 90 - gap);
        ties.push_back(FixtureManager::AddFixture(
            std::make_unique<Fixture>(Match(FixtureType::DomCup, "E_1C", round, &strong, &weak)), false));
    }
    const std::vector<bool> picked = {false, true, false, true, true, true};
    for (size_t i = 0; i < ties.size(); ++i)
        EXPECT_EQ(CompetitionManager::WillFixtureBeTelevised(ties[i], nullptr), picked[i]) << "gap tie " << i;

    Staff commercial;
    commercial._name = "Commercial";
    Club& mine = *ties[1]->_awayTeam;
    EXPECT_TRUE(CompetitionManager::WillFixtureBeTelevised(ties[1], &mine)); // no commercial manager: no mail
    EXPECT_TRUE(PostedMails().empty());
    mine._allStaff[static_cast<size_t>(StaffType::CommercialManager)] = &commercial;
    CompetitionManager::WillFixtureBeTelevised(ties[1], &mine);
    // Round 7 + 2 = 9 is the semi-final of 10 rounds. It is not stored, and its mail type, 329,
    // differs from the 328 of a picked early tie.
    Fixture semi = Match(FixtureType::DomCup, "E_1C", round + 2, &strong, &mine);
    CompetitionManager::WillFixtureBeTelevised(&semi, &mine);
    const auto mails = PostedMails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].mailType, 328);
    EXPECT_EQ(mails[0].value1, ties[1]->_gameID);
    EXPECT_EQ(mails[0].sender, "Commercial");
    EXPECT_EQ(mails[1].mailType, 329);
    // The staff member is a local of this test while the club belongs to the world, which lives
    // longer, so the pointer is taken out before the test ends.
    mine._allStaff[static_cast<size_t>(StaffType::CommercialManager)] = nullptr;
}

TEST_F(Routing, CupDrawMailsGoOnlyToTheUsersClub)
{
    Club& mine = ClubOf(Country::England);
    Club& other = ClubOf(Country::England);
    Club& third = ClubOf(Country::England);
    world.SetMyClub(&mine);
    const int final = CompetitionManager::GetRoundCount("E_1C");
    Fixture elsewhere = Match(FixtureType::DomCup, "E_1C", 3, &other, &third);
    Fixture ours = Match(FixtureType::DomCup, "E_1C", 3, &other, &mine);
    Fixture theFinal = Match(FixtureType::DomCup, "E_1C", final, &mine, &third);
    ours._gameID = 77;
    // The first fixture does not involve the user's club, and the second sends a mail and ends the
    // loop, so the final gets its mail only from the single call below.
    CompetitionManager::CheckForClubCupDrawMessages(std::vector<Fixture*>{&elsewhere, &ours, &theFinal});
    EXPECT_TRUE(CompetitionManager::CheckForClubCupDrawMessages(theFinal));
    EXPECT_FALSE(CompetitionManager::CheckForClubCupDrawMessages(elsewhere));
    const auto mails = PostedMails();
    ASSERT_EQ(mails.size(), 2u); // the list form stops after the first mail
    EXPECT_EQ(mails[0].mailType, 257);
    // The mail names the opponent and not the user's club, which plays away here.
    EXPECT_EQ(mails[0].clubID, other._clubID);
    EXPECT_EQ(mails[0].value2, 77);
    EXPECT_EQ(mails[0].fixedText, "E_1C");
    EXPECT_EQ(mails[0].actionFlag, -2);
    EXPECT_EQ(mails[1].mailType, 258);
    world.SetMyClub(nullptr);
}

TEST_F(Routing, VenuesOfFinalsAndNeutralGrounds)
{
    Club& italian = ClubOf(Country::Italy, 90);
    Club& spanish = ClubOf(Country::Spain, 90);
    Club& english = ClubOf(Country::England, 99);
    Club& otherEnglish = ClubOf(Country::England, 98);
    Club& brazilian = ClubOf(Country::Brazil, 99);
    Club& argentine = ClubOf(Country::Argentina, 99);
    Club& uruguayan = ClubOf(Country::Uruguay, 99);
    const int clFinal = CompetitionManager::GetRoundCount("UEFA_1");
    const int copaFinal = CompetitionManager::GetRoundCount("COPA_1");
    // A continental final goes to the ground of the top club from a country that neither finalist
    // comes from: Italy against Spain gives the English club rated 99, and Brazil against
    // Argentina gives Uruguay. An earlier round stays with the home club.
    const struct {
        Fixture fixture;
        std::string venue;
    } cases[] = {
        {Match(FixtureType::Champs, "UEFA_1", clFinal, &italian, &spanish), english._ground},
        {Match(FixtureType::Champs, "UEFA_1", clFinal, &english, &otherEnglish), CompetitionManager::GetTopRatedClubFromCountry(Country::Italy)->_ground},
        {Match(FixtureType::Copa, "COPA_1", copaFinal, &brazilian, &argentine), uruguayan._ground},
        {Match(FixtureType::Champs, "UEFA_1", 4, &italian, &spanish), italian._ground},
        {Match(FixtureType::Playoffs, "E_2_P", 2, &english, &otherEnglish), host::Localisation::Get("NationalStadium")},
        {Match(FixtureType::League, "E_1", 38, &english, &otherEnglish), english._ground},
    };
    host::Log::ResetCounts();
    for (const auto& c : cases) EXPECT_EQ(CompetitionManager::GetFixtureVenue(c.fixture), c.venue) << c.fixture._compID;
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 0) << host::Log::LastMessage(host::Log::Level::Error);
}

TEST_F(Routing, CupFixtureDetails)
{
    const struct {
        FixtureType type;
        const char* id;
        int round;
        bool result;
        int rounds, kind;
    } cases[] = {
        {FixtureType::Champs, "UEFA_1", 3, false, 7, 0}, {FixtureType::Champs, "UEFA_1", 5, true, 7, 1},
        {FixtureType::Champs, "UEFA_1", 7, true, 7, 0},  {FixtureType::Euro, "UEFA_2", 1, false, 6, 0},
        {FixtureType::League, "E_1", 3, false, -1, 0},
    };
    for (const auto& c : cases) {
        // The start value 99 shows that both outputs are written even when the answer is false:
        // round 3 of UEFA_1 gives false but still 7 rounds, and a league gives -1.
        int32_t rounds = 99, kind = 99;
        const Fixture f = Match(c.type, c.id, c.round, nullptr, nullptr);
        EXPECT_EQ(CompetitionManager::GetCupFixtureDetails(f, rounds, kind), c.result) << c.id << " " << c.round;
        EXPECT_EQ(rounds, c.rounds) << c.id << " " << c.round;
        EXPECT_EQ(kind, c.kind) << c.id << " " << c.round;
    }
    int32_t rounds = 0, kind = 0;
    const Fixture cup = Match(FixtureType::DomCup, "E_1C", 1, nullptr, nullptr);
    EXPECT_TRUE(CompetitionManager::GetCupFixtureDetails(cup, rounds, kind));
    EXPECT_EQ(rounds, CompetitionManager::GetRoundCount("E_1C"));
    EXPECT_EQ(kind, 2); // replay on a draw
}

} // namespace
