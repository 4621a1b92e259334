/*
 * Takes a squad through the contract year: renewals in February, the season start and the final
 * releases in June, the warnings before a deal runs out, retirement and severance. A test sets the
 * date, builds a club, signs players with chosen values and calls the squad controller, then reads
 * the result from the contracts, the squad list and the posted mails. The date must be set before
 * signing, because a player's birth year and contract start are derived from it. Computer clubs
 * act on their own and send no mail, while the user's club turns many of the same decisions into
 * mails. Loops over cases share one world, so those that count mails empty the queues on each
 * pass.
 */
#include "SimulationWorld.h"

#include "host/core/Random.h"
#include "model/MailType.h"
#include "support/WorldBuilder.h"

#include <string>
#include <vector>

namespace {

// Squads built in code: one club of rating 70, players with chosen ratings, ages and contract ends.
class SquadContractsTest : public SimulationWorld {
protected:
    // The club's rating is the yardstick for renewals: the February limits used below lie at 70 or
    // a few points under it.
    static constexpr int kRating = 70;

    void SetUp() override
    {
        SimulationWorld::SetUp();
        // The default day leaves four months on a deal that ends in 2022. Tests that need another
        // day set it themselves before signing anyone.
        DateManager::SetDate(host::Date(2022, 2, 28));
    }

    // A computer club whose posts are not set up: no manager (not even a caretaker) reassigns the
    // statuses set in code by his formation.
    Club& MakeClub(int32_t wageBudget = 100000000)
    {
        Club& club = MakeClubWithStaff(wageBudget);
        club._staffController = std::make_shared<StaffController>(club);
        return club;
    }

    // The wage budget steers the estimated wage. With a budget of 0 the estimate drops to its
    // least, 200, which is below the 1,000 that Sign pays, and tests use that to rule out a
    // renewal.
    Club& MakeClubWithStaff(int32_t wageBudget = 100000000)
    {
        Club& club = AddClub(Country::England, 1, kRating);
        club.GetFinanceController()._financialHealth = 3;
        club.GetFinanceController()._wageBudget = wageBudget;
        // Equal tiers mean neither promotion nor relegation, so the season start leaves the wages
        // alone unless a test changes one of the two.
        club._lastTier = club._tier;
        return club;
    }

    Club& MakeMyClub(int managerRating = 80)
    {
        Club& club = MakeClubWithStaff();
        SetMyClub(club);
        // The user's club is kept both as an id on the user and as a pointer in World, and the two
        // must name the same club. A later call in the same test moves both to the new club.
        World::SetMyClub(&club);
        Staff& manager = AddStaff(club, StaffType::Manager, managerRating);
        // Mails from the manager carry this name as their sender, which the tests compare.
        manager._name = "The Gaffer";
        return club;
    }

    Player& Sign(Club& club, float overall, int age, int endYear, SquadStatus status = SquadStatus::Surplus)
    {
        Player& player = AddPlayer(&club);
        player._playerName = "P" + std::to_string(player._pID);
        player._overall = overall;
        player._potential = overall;
        const host::Date today = DateManager::gameDate;
        // Born on 1 January, a player has had his birthday on whatever day the test runs, so the
        // year less the age gives exactly that age: 25 in 2022 means 1/1/1997.
        player._dateOfBirth = "1/1/" + std::to_string(today.Year() - age);
        // A start 400 days back makes him an established player; a wage rise after promotion, for
        // one, needs more than 60 days at the club.
        player.SetContract(today.AddDays(-400), host::Date(endYear, 6, 30));
        player._squadStatus = status;
        player._morale = 60.0f;
        player._wage(1000);
        return player;
    }

    // Fills the squad up to the given size with players whose deals run for years.
    void FillTo(Club& club, size_t size)
    {
        while (club._squad._allPlayers.size() < size) Sign(club, 60.0f, 26, 2026);
    }

    // Returns copies in the order of PostedMails(), so that a result stays valid after the queues
    // are emptied.
    std::vector<PostedMail> Mails(MailType type) const
    {
        std::vector<PostedMail> found;
        for (const PostedMail& request : PostedMails())
            if (const auto* mail = &request; mail && mail->mailType == static_cast<int32_t>(type))
                found.push_back(*mail);
        return found;
    }

    // Counts mails of every type, so that a zero shows that the user was told nothing at all.
    static int MailCount() { return static_cast<int>(PostedMails().size()); }

    static bool InSquad(const Club& club, const Player& player)
    {
        // Looks for the player's address in the squad list and ignores his own club field, so a
        // release counts only once the list has dropped him.
        const auto& players = club._squad._allPlayers;
        return std::find(players.begin(), players.end(), &player) != players.end();
    }
};

// ---- February renewals.

TEST_F(SquadContractsTest, AThinSquadRenewsEveryExpiringDealForTwoYearsAndAFullOneByStatus)
{
    // The last two columns are the years in which the deals end afterwards: 2024 is the two-year
    // renewal and 2022 means left alone. In the full squad the limits are exclusive, so the
    // reserve at exactly 67 and the surplus player at 71 fall on different sides of theirs. The
    // first-stringer of 22 is renewed although his potential of 66 is under the limit for the
    // younger one.
    struct Expiring {
        SquadStatus status;
        float overall;
        float potential;
        int age;
        int endWithEighteen;
        int endWithTwentyFive;
    };
    // Rating 70: young first string on potential above 68, reserves above 67 overall, surplus above 70.
    const std::vector<Expiring> expiring = {
        {SquadStatus::FirstString, 60.0f, 69.0f, 21, 2024, 2025},
        {SquadStatus::FirstString, 66.0f, 66.0f, 22, 2024, 2024},
        {SquadStatus::Reserves, 67.0f, 67.0f, 25, 2024, 2022},
        {SquadStatus::Prospects, 50.0f, 68.0f, 19, 2024, 2022},
        {SquadStatus::Surplus, 71.0f, 71.0f, 28, 2024, 2023},
    };
    for (const size_t size : {size_t{18}, size_t{25}}) {
        SCOPED_TRACE(size);
        Club& club = MakeClub();
        std::vector<Player*> players;
        for (const Expiring& e : expiring) {
            Player& player = Sign(club, e.overall, e.age, 2022, e.status);
            // Sign sets the potential equal to the overall rating, so it has to be replaced
            // afterwards.
            player._potential = e.potential;
            players.push_back(&player);
        }
        // The five expiring players count towards the size, so 13 or 20 others join them. Their
        // deals run to 2026 and play no part in the renewals.
        FillTo(club, size);
        club._squadController->RenegotiateContracts();
        for (size_t i = 0; i < expiring.size(); ++i)
            EXPECT_EQ(players[i]->GetContractExpiryYear(), size == 18 ? expiring[i].endWithEighteen : expiring[i].endWithTwentyFive)
                << "player " << i;
        EXPECT_EQ(club._squad._allPlayers.size(), size) << "February lets nobody go";
    }
}

TEST_F(SquadContractsTest, NoRenewalWhenTheMinimumWageIsAboveTheEstimate)
{
    Club& club = MakeClub(0);
    Player& player = Sign(club, 60.0f, 25, 2022);
    // In a squad of 18 every expiring deal would otherwise be renewed for two years, so only the
    // wage can be what stops this one.
    FillTo(club, 18);
    club._squadController->RenegotiateContracts();
    EXPECT_EQ(player.GetContractExpiryYear(), 2022);
    EXPECT_EQ(player._wage(), 1000);
}

// February judges a 21-year-old first-stringer on potential and gives a strong surplus player one
// year; the season start judges the first-stringer on overall and gives the surplus player two.
TEST_F(SquadContractsTest, FebruaryAndTheSeasonStartJudgeYoungAndSurplusPlayersDifferently)
{
    struct Case {
        const char* name;
        SquadStatus status;
        float overall;
        float potential;
        int februaryEnd;
        int seasonStartEnd;
    };
    const Case cases[] = {
        {"young first string", SquadStatus::FirstString, 60.0f, 69.0f, 2025, 2022},
        {"strong surplus", SquadStatus::Surplus, 71.0f, 71.0f, 2023, 2024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool february : {true, false}) {
            // The date comes before the signing, which reads it. Each half also gets its own club
            // and player, since a deal renewed in February would no longer be expiring in June.
            DateManager::SetDate(february ? host::Date(2022, 2, 28) : host::Date(2022, 6, 7));
            Club& club = MakeClub();
            Player& player = Sign(club, c.overall, 21, 2022, c.status);
            player._potential = c.potential;
            FillTo(club, 25);
            if (february)
                club._squadController->RenegotiateContracts();
            else
                club._squadController->ResolveContracts();
            // The store owns the player even if the season start drops him from the squad, so his
            // contract can still be read.
            EXPECT_EQ(player.GetContractExpiryYear(), february ? c.februaryEnd : c.seasonStartEnd) << february;
        }
    }
}

// ---- Season start: the wages after a change of tier.

TEST_F(SquadContractsTest, ATierChangeMovesTheWagesOfPlayersWhoseDealsRunOn)
{
    // Going up into tier 1 pays one and a half times the wage and into tier 2 one and a fifth;
    // going down leaves half in tier 2 and four fifths in tier 3. A rise needs more than 60 days
    // at the club, hence the pair 60 and 61. A wage of 100 would rise to 150 but is lifted to the
    // estimate of 200.
    struct Case {
        int tier;
        int lastTier;
        int daysAtClub;
        int32_t wage;
        int32_t expected;
    };
    // No wage budget: the estimate is the least wage, 200.
    const Case cases[] = {
        {1, 2, 61, 10000, 15000}, // into tier 1
        {1, 2, 60, 10000, 10000}, // too new for a rise
        {2, 3, 61, 10000, 12000},
        {2, 1, 10, 10000, 5000}, // relegation does not wait
        {3, 2, 61, 10000, 8000},
        {1, 2, 61, 100, 200}, // never below the estimate
        {1, 1, 61, 10000, 10000},
    };
    // June 2021 and not 2020, because in the first season wages do not follow the tier.
    DateManager::SetDate(host::Date(2021, 6, 7));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lastTier << " -> " << c.tier << " after " << c.daysAtClub << " days");
        Club& club = MakeClub(0);
        club._tier = static_cast<int8_t>(c.tier);
        club._lastTier = static_cast<int8_t>(c.lastTier);
        Player& player = Sign(club, 60.0f, 25, 2024);
        // Replaces the start 400 days ago that Sign gave him, as the time at the club is counted
        // from the contract's start.
        player.SetContract(DateManager::gameDate.AddDays(-c.daysAtClub), host::Date(2024, 6, 30));
        player._wage(c.wage);
        club._squadController->ResolveContracts();
        EXPECT_EQ(player._wage(), c.expected);
    }
}

TEST_F(SquadContractsTest, TheFirstSeasonKeepsTheWagesWhateverTheTiers)
{
    DateManager::SetDate(host::Date(2020, 6, 7));
    Club& club = MakeClub(0);
    // A move from tier 2 to tier 1 after 400 days would take the wage of 1,000 to 1,500 in any
    // later season.
    club._lastTier = 2;
    Player& player = Sign(club, 60.0f, 25, 2024);
    club._squadController->ResolveContracts();
    EXPECT_EQ(player._wage(), 1000);
}

// ---- The best players' deals, and the user's young regulars.

TEST_F(SquadContractsTest, AComputerClubExtendsItsKeyPlayersButTheUsersManagerAsksForADeal)
{
    DateManager::SetDate(host::Date(2022, 6, 14));
    for (const bool mine : {false, true}) {
        SCOPED_TRACE(mine);
        ui.served.clear();
        EmptyMessageQueues();
        Club& club = mine ? MakeMyClub(70) : MakeClub();
        FillTo(club, 15);
        // The three rated 80 stand out from the fillers at 60. They differ in age and contract
        // end: at 25 the deal to 2023 gains two years, at 31 only one, and a deal to 2024 is still
        // long enough to be left alone.
        Player& young = Sign(club, 80.0f, 25, 2023, SquadStatus::FirstString);
        Player& old = Sign(club, 80.0f, 31, 2023, SquadStatus::FirstString);
        Player& later = Sign(club, 80.0f, 25, 2024, SquadStatus::FirstString);
        club._squadController->ExtendTopPlayerDeals();
        // At the user's club the contracts stay untouched and a request goes out for each deal
        // that a computer club would have extended: two, with the younger player's first.
        if (mine) {
            EXPECT_EQ(young.GetContractExpiryYear(), 2023);
            const auto mails = Mails(MailType::ManagerKeyPlayerDealRequest);
            ASSERT_EQ(mails.size(), 2u);
            EXPECT_EQ(mails[0].sender, "The Gaffer");
            EXPECT_EQ(mails[0].playerID, young._pID);
            continue;
        }
        EXPECT_EQ(young.GetContractExpiryYear(), 2025);
        EXPECT_EQ(old.GetContractExpiryYear(), 2024);
        EXPECT_EQ(later.GetContractExpiryYear(), 2024);
        EXPECT_EQ(later._wage(), 1000);
        // The size of the rise varies: a fifth, two fifths or a half on top of 1,000.
        for (const Player* extended : {&young, &old})
            EXPECT_TRUE(extended->_wage() == 1200 || extended->_wage() == 1400 || extended->_wage() == 1500) << extended->_wage();
        EXPECT_EQ(MailCount(), 0);
    }
}

TEST_F(SquadContractsTest, YoungRegularsBelowTheMeanWageAskForMoreInTheMonthOfTheirBirthMonthsKind)
{
    // The first row meets every condition. The second, fourth and fifth each change one value and
    // so show one limit: an odd birth month asks in March, 17 matches are enough where 16 are not,
    // and 24 is too old.
    struct Case {
        int month;
        int birthMonth;
        int matches;
        int age;
        bool asks;
    };
    const Case cases[] = {
        {3, 5, 17, 21, true},
        {3, 4, 17, 21, false}, // even birth months ask in April
        {4, 4, 17, 21, true},
        {3, 5, 16, 21, false},
        {3, 5, 17, 24, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "month " << c.month << ", born in " << c.birthMonth << ", " << c.matches
                                        << " matches, aged " << c.age);
        ui.served.clear();
        EmptyMessageQueues();
        DateManager::SetDate(host::Date(2022, c.month, 28));
        Club& club = MakeMyClub();
        // Five wages of 50,000 lift the mean to about 41,800, far above the 1,000 of the player
        // under test.
        for (int i = 0; i < 5; ++i) Sign(club, 75.0f, 28, 2026)._wage(50000);
        Player& player = Sign(club, 65.0f, c.age, 2025, SquadStatus::Reserves);
        // The month comes first in the text. In March a birthday in April or May is still ahead,
        // so the year is counted from 2021: someone born on 5/15/2000 is 21 on 28 March 2022.
        player._dateOfBirth = std::to_string(c.birthMonth) + "/15/" + std::to_string(2021 - c.age);
        player.GetSeasonStats()._matchesPlayed = static_cast<uint8_t>(c.matches);
        club._squadController->CheckOnYouthContracts(c.month);
        const auto mails = Mails(MailType::PlayerWantsImprovedContract);
        ASSERT_EQ(mails.size(), c.asks ? 1u : 0u);
        if (!c.asks) continue;
        EXPECT_EQ(mails[0].playerID, player._pID);
        EXPECT_EQ(mails[0].clubID, club._clubID);
        EXPECT_EQ(mails[0].actionFlag, 0);
        EXPECT_GE(mails[0].value1, 1200) << "at least a fifth more than his wage";
        EXPECT_EQ(mails[0].value2, 1);
    }
}

TEST_F(SquadContractsTest, TheBoardListsTheUsersExpiringContractsOnSeventhJune)
{
    DateManager::SetDate(host::Date(2022, 6, 7));
    Club& club = MakeMyClub();
    Player& first = Sign(club, 60.0f, 25, 2022);
    Sign(club, 60.0f, 25, 2023);
    Player& last = Sign(club, 60.0f, 25, 2021);
    club._squadController->FinalPlayerContractsExpiringReminder();
    const auto mails = Mails(MailType::BoardContractsExpiring);
    ASSERT_EQ(mails.size(), 1u);
    // A deal that ended in 2021 is listed along with the one ending this month, while the one to
    // 2023 is not. The names stand in the reverse of the signing order.
    EXPECT_EQ(mails[0].fixedText, last._playerName + ", " + first._playerName);
}

// ---- The user's warnings.

TEST_F(SquadContractsTest, TheWarningsFireOnTheirExactDaysBeforeTheDeadline)
{
    // Counted from the deadline at 120 days, the manager asks 35 days ahead (155), the player
    // himself 30 days ahead (150), and he complains one day after it (119). The empty rows prove
    // that the days between, and the deadline itself, stay quiet.
    struct Case {
        int daysLeft;
        std::vector<MailType> mails;
    };
    // Rated 80 at 25: the deadline is 80 + 15 + 25 = 120 days before the end.
    const Case cases[] = {
        {155, {MailType::ManagerNewPlayerDealRequest}},
        {154, {}},
        {150, {MailType::PlayerWantsDeal}},
        {121, {}},
        {120, {}},
        {119, {MailType::PlayerUnhappyNoDeal}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daysLeft);
        ui.served.clear();
        EmptyMessageQueues();
        DateManager::SetDate(host::Date(2023, 6, 30).AddDays(-c.daysLeft));
        Club& club = MakeMyClub();
        Player& player = Sign(club, 80.0f, 25, 2023, SquadStatus::FirstString);
        // Checks the set-up and not the warnings: the days in the table hold only for a deadline
        // of 120.
        ASSERT_EQ(player.GetDaysToContractDeadline(), 120);
        // Rated modestly at his spot, he is drawn to a new deal.
        player._activeRating = 40.0f;
        ASSERT_TRUE(player.IsPlayerAttractedToNewContract());
        club._squadController->CheckForAndWarnAboutEndingContracts();
        // Mails of every type are collected, so an additional warning on the same day fails the
        // case as surely as a missing one.
        std::vector<MailType> sent;
        for (const PostedMail& request : PostedMails())
            if (const auto* mail = &request) {
                sent.push_back(static_cast<MailType>(mail->mailType));
                EXPECT_EQ(mail->playerID, player._pID);
            }
        EXPECT_EQ(sent, c.mails);
    }
}

TEST_F(SquadContractsTest, TheManagerAsksOnlyAboutPlayersWorthADeal)
{
    // On this day the manager would ask about a first-stringer of the same rating, age and
    // contract, so the silence can only come from the surplus status and the coming retirement.
    DateManager::SetDate(host::Date(2023, 6, 30).AddDays(-155));
    Club& club = MakeMyClub();
    Sign(club, 80.0f, 25, 2023, SquadStatus::Surplus);
    Player& retiring = Sign(club, 80.0f, 25, 2023, SquadStatus::FirstString);
    retiring._retiring = true;
    club._squadController->CheckForAndWarnAboutEndingContracts();
    EXPECT_TRUE(Mails(MailType::ManagerNewPlayerDealRequest).empty());
}

// ---- Season start and 30 June at the user's club.

TEST_F(SquadContractsTest, AWeakerPlayerWhoHasNotRefusedStaysUntilThirtiethJune)
{
    DateManager::SetDate(host::Date(2022, 6, 7));
    Club& club = MakeMyClub();
    FillTo(club, 20);
    // Raised before the other three sign, so that only the fillers change: the players at 60 are
    // then weaker than the squad and the one at 75 is stronger.
    for (Player* player : club._squadController->GetPlayers()) player->_overall = 70.0f;
    Player& weak = Sign(club, 60.0f, 25, 2022);
    Player& refused = Sign(club, 60.0f, 25, 2022);
    refused.SetWontRenewContract();
    Player& strong = Sign(club, 75.0f, 25, 2022);
    club._squadController->ResolveContracts();
    EXPECT_TRUE(InSquad(club, weak));
    EXPECT_FALSE(InSquad(club, refused));
    EXPECT_FALSE(InSquad(club, strong));
    ASSERT_EQ(Mails(MailType::ContractExpired).size(), 1u);
    // One mail names everyone who left, in the reverse of the signing order.
    EXPECT_EQ(Mails(MailType::ContractExpired)[0].fixedText, strong._playerName + ", " + refused._playerName);

    ui.served.clear();
    // Without this the mail from the season start would be counted again with the one of 30 June.
    EmptyMessageQueues();
    DateManager::SetDate(host::Date(2022, 6, 30));
    club._squadController->ResolveRemainingContracts();
    EXPECT_FALSE(InSquad(club, weak));
    ASSERT_EQ(Mails(MailType::ContractExpired).size(), 1u);
    EXPECT_EQ(Mails(MailType::ContractExpired)[0].fixedText, weak._playerName);
}

// Releases change the list as it is walked: every player is looked at once, none is skipped.
TEST_F(SquadContractsTest, ReleasingWalksLetEveryExpiredPlayerGo)
{
    // A deal that ends on 30 June already counts as expired on that same day.
    DateManager::SetDate(host::Date(2022, 6, 30));
    Club& club = MakeClub(0);
    Player& keeps = Sign(club, 60.0f, 25, 2024);
    std::vector<Player*> expired;
    for (int i = 0; i < 4; ++i) expired.push_back(&Sign(club, 60.0f, 25, 2022));
    Player& alsoKeeps = Sign(club, 60.0f, 25, 2024);
    Player& outOfWorld = Sign(club, 60.0f, 25, 2025);
    // The other ids here are counted up from 1. This one has the player removed although his deal
    // runs to 2025.
    outOfWorld._pID = 28001;
    club._squadController->ResolveRemainingContracts();
    for (const Player* player : expired) EXPECT_FALSE(InSquad(club, *player)) << player->_pID;
    EXPECT_FALSE(InSquad(club, outOfWorld));
    // Comparing the whole list also proves that the survivors keep their order and that nobody is
    // listed twice.
    EXPECT_EQ(club._squad._allPlayers, (std::vector<Player*>{&keeps, &alsoKeeps}));
}

TEST_F(SquadContractsTest, TheSeasonStartLetsAComputerClubsUnwantedPlayersGoAndTellsNobody)
{
    DateManager::SetDate(host::Date(2022, 6, 7));
    // With no wage budget the estimate stays under the players' wage of 1,000, so the expiring
    // deals are not renewed even in so small a squad.
    Club& club = MakeClub(0);
    std::vector<Player*> expired;
    for (int i = 0; i < 3; ++i) expired.push_back(&Sign(club, 50.0f, 30, 2022));
    Player& veteran = Sign(club, 60.0f, 38, 2024);
    club._squadController->RetirePlayers();
    club._squadController->ResolveContracts();
    // Comes last, so the veteran it marks has already passed this season's RetirePlayers and stays
    // with the club for now.
    club._squadController->DetermineRetirees();
    for (const Player* player : expired) EXPECT_FALSE(InSquad(club, *player));
    EXPECT_TRUE(veteran._retiring) << "an outfielder of 38 always retires";
    EXPECT_EQ(MailCount(), 0);
}

// ---- Retirement.

TEST_F(SquadContractsTest, VeteransRetireWithTheOddsOfTheirAgeAndPosition)
{
    // Goalkeepers carry on longer than outfielders: at 35 the odds are 0.30 against 0.54. The
    // forward of 32 marks an age at which nobody stops yet.
    struct Case {
        PlayingPosition position;
        int age;
        double expected;
    };
    const Case cases[] = {
        {PlayingPosition::GK, 35, 0.30},
        {PlayingPosition::CB, 35, 0.54},
        {PlayingPosition::GK, 33, 0.10},
        {PlayingPosition::CF, 32, 0.0},
    };
    host::Random::InitState(20221);
    DateManager::SetDate(host::Date(2022, 6, 7));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.age << " at " << static_cast<int>(c.position));
        Club& club = MakeClub();
        Player& player = Sign(club, 60.0f, c.age, 2024);
        player._position = c.position;
        int retired = 0;
        constexpr int kSamples = 10000;
        for (int i = 0; i < kSamples; ++i) {
            // The mark stays on a player once set, so it is cleared before each draw; otherwise
            // every sample after the first retirement would count.
            player._retiring = false;
            club._squadController->DetermineRetirees();
            retired += player._retiring;
        }
        // Over 10,000 samples the share has a standard deviation of at most 0.005, so 0.02 leaves
        // four deviations, and the fixed seed makes the run repeatable.
        EXPECT_NEAR(static_cast<double>(retired) / kSamples, c.expected, 0.02);
    }
}

TEST_F(SquadContractsTest, AReleasedVeteranEndsHisCareerWithTheOddsOfHisAgeButNeverWhenHeMoves)
{
    struct Case {
        PlayingPosition position;
        bool moving;
        double expected;
    };
    const Case cases[] = {
        {PlayingPosition::CM, false, 0.30},
        {PlayingPosition::GK, false, 0.16},
        {PlayingPosition::CM, true, 0.0},
    };
    host::Random::InitState(20222);
    DateManager::SetDate(host::Date(2022, 6, 30));
    Club& club = MakeClub();
    Club& buyer = MakeClub();
    int retired = 0;
    // A released player's retirement is counted through the event, since a release can end a
    // career at once instead of marking it for later.
    const auto token = Player::Retired.Subscribe([&retired](const Player&) { ++retired; });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.position) << (c.moving ? " moving" : " released"));
        Player& player = Sign(club, 60.0f, 33, 2022);
        player._position = c.position;
        retired = 0;
        constexpr int kSamples = 10000;
        for (int i = 0; i < kSamples; ++i) {
            // A release takes him out of the club, so before the next sample he is put back on
            // both sides, in his own club field and in the squad list.
            if (player.GetClub() != &club) {
                player.SetClub(&club);
                club._squad._allPlayers.push_back(&player);
            }
            // A buyer turns the release into a transfer, and a player on the move must not end his
            // career.
            club._squadController->ReleasePlayer(&player, false, c.moving ? &buyer : nullptr, 0);
        }
        EXPECT_NEAR(static_cast<double>(retired) / kSamples, c.expected, 0.02);
    }
    // The event is static and outlives the test, while the handler refers to a local counter; left
    // subscribed, it would write to a variable that no longer exists.
    Player::Retired.Unsubscribe(token);
}

TEST_F(SquadContractsTest, TheUsersRetiringPlayersInTheirLastYearAnnounceIt)
{
    DateManager::SetDate(host::Date(2022, 6, 7));
    Club& club = MakeMyClub();
    // At 40 retirement is certain, so no seed is needed. The deal to 30 June 2023 still counts as
    // the last year, although it has 23 days more than a year to run.
    Player& lastYear = Sign(club, 60.0f, 40, 2023);
    Sign(club, 60.0f, 40, 2025);                    // more than 12 months left
    Player& ending = Sign(club, 60.0f, 40, 2022);   // 23 days left
    Sign(club, 60.0f, 25, 2023);
    club._squadController->DetermineRetirees();
    // He is marked as retiring like the others, but with his deal ending this month no
    // announcement is sent for him.
    EXPECT_TRUE(ending._retiring);
    const auto mails = Mails(MailType::PersonRetiring);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].playerID, lastYear._pID);
    EXPECT_EQ(mails[0].sender, Utils::GetAgentName(lastYear._preferredPlaystyle, false));
}

// ---- Severance and the contract's end date.

TEST_F(SquadContractsTest, SeveranceIsAShareOfHalfTheWageForTheWeeksLeft)
{
    // The share follows the morale, 0.8 at 80, but does not sink with it all the way: at 10 it is
    // still a quarter. Without a wage there is nothing to pay.
    struct Case {
        float morale;
        int32_t wage;
        int32_t expected;
    };
    // 52 weeks left; the wage is stored rounded (1,001 as 1,000) and halved by integer division.
    const Case cases[] = {
        {10.0f, 1001, 6500},  // 0.25 x 52 x 500
        {80.0f, 1000, 21000}, // 0.8 x 52 x 500 = 20,800, rounded
        {25.0f, 0, 0},
    };
    // 366 days make 52 full weeks and two days, and only the full weeks count.
    DateManager::SetDate(host::Date(2022, 6, 30).AddDays(-366));
    Club& club = MakeClub();
    for (const Case& c : cases) {
        Player& player = Sign(club, 60.0f, 25, 2022);
        player._morale = c.morale;
        player._wage(c.wage);
        ASSERT_EQ(player.GetRemainingContractWeeks(), 52);
        EXPECT_EQ(SquadController::GetDefaultSeverence(&player), c.expected) << c.morale;
    }
}

TEST_F(SquadContractsTest, ARenewedContractEndsOnThirtiethJuneAsItReadsBackAfterALoad)
{
    DateManager::SetDate(host::Date(2022, 2, 28));
    Club& club = MakeClub();
    Player& player = Sign(club, 60.0f, 25, 2022);
    // A deal stored as ending on 1 July, as signings once were.
    player.SetContract(host::Date(2020, 7, 1), host::Date(2022, 7, 1));
    // Two years from 1 July 2022 would be 1 July 2024; the extension also moves the day back to 30
    // June.
    player.ExtendContract(2, 0);
    const host::Date inMemory = player.GetContractExpiry();
    EXPECT_EQ(inMemory, host::Date(2024, 6, 30));
    // Sets the contract up again from what the player stores, as after a load. If the stored form
    // and the date in memory disagreed, the deal's end would shift between saving and loading.
    player.InitialiseContract();
    EXPECT_EQ(player.GetContractExpiry(), inMemory);
}

} // namespace
