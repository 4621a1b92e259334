/*
 * Checks which targets a club's board sets for a season and how each is judged and worded. The
 * fixture builds a world with one user-managed club whose finances, staff and buildings are mostly
 * in order, and each test disturbs a few values before calling SetupSeasonTargets. That call
 * clears the old targets and fills at most five slots in order of priority, so an early target can
 * push a later one out. Other tests put targets in with SetNewTarget and read them back through
 * HasHitTarget, GetTargetInfo or the board's text lines. Leagues, cups and fixtures are shared
 * managers, which the tests fill through helpers.
 */
#include "ClubTestWorld.h"

#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "model/SponsorshipType.h"
#include "model/TargetsController.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using T = TargetsController::TargetType;
using Stage = TargetsController::CupTarget;
using Slots = std::vector<std::pair<T, int32_t>>;

// Money whose wage and threshold figures the test sets.
class TargetsFinance : public FinanceController {
public:
    int32_t GetThreshold() const override { return threshold; }
    int32_t GetWeeklyWageBudget() const override { return weeklyWageBudget; }
    // The flag is ignored, so both kinds of wage bill give the same figure.
    int32_t GetTotalWageBill(bool) const override { return wageBill; }
    int32_t GetAnnualNet() const override { return annualNet; }

    // With these defaults the wage bill equals the budget, well under the 1.3 times that calls for
    // a wage target, and a threshold of 0 makes a negative balance count as too low.
    int32_t threshold = 0;
    int32_t weeklyWageBudget = 1000;
    int32_t wageBill = 1000;
    int32_t annualNet = 0;
};

// A manager and staff rated 60 under a club rated 70 are the two deliberate faults here: they
// bring up RecruitNewManager and ImproveStaffRating. Tests that need those slots for other targets
// raise both ratings first.
class TargetsControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The club takes ownership of the finance object; the raw pointer stays behind so tests
        // can change its figures, and it is valid as long as the club keeps this controller.
        auto owned = std::make_unique<TargetsFinance>();
        finance = owned.get();
        finance->_parentClub = &club;
        club._financeController = std::move(owned);
        // A quiet club: sound money, sponsors signed for years, a full ground, a weak manager and staff.
        finance->_financialHealth = 3;
        finance->_balance = 1000000;
        finance->_lastYearsNet = 50000;
        // Each sponsor slot has to be filled, because a single empty one brings up an
        // AnnualSponsorship target.
        for (int slot = 0; slot <= static_cast<int>(SponsorshipType::Partner3); ++slot)
            finance->UpdateSponsorship(slot, 3, 2030, 1000);
        club._boardType = 1;
        club._expectedRank = 10;
        club._clubRating = 70;
        club._staffRating = 60;
        // At the highest level there is no stadium left to develop, so ground targets stay away
        // until a test lowers it.
        club._stadiumLevel = Club::maxStadiumLevel;
        // Youth level 2 and training level 3 leave room to grow, which gives the targets 3 and 4
        // in the tests below.
        club._youthLevel = 2;
        club._trainingLevel = 3;
        club._facilitiesLevel = 6;
        club._medicalLevel = 6;
        club._fitnessLevel = 6;
        world.Hire(StaffType::Manager, 60);
        world.Hire(StaffType::AcademyManager, 70);
        // Having an under-23 manager is what counts as having an under-23 side.
        world.Hire(StaffType::U23Manager, 50);
        world.ManagedByUser();
    }

    Slots SlotsOf() const
    {
        Slots slots;
        // Empty slots are skipped, so the result shows the order of the targets but not a gap
        // between them.
        for (int slot = 0; slot < TargetsController::maxSlots; ++slot)
            if (targets().GetTarget(slot) != T::None) slots.emplace_back(targets().GetTarget(slot), targets().targetValues[slot]);
        return slots;
    }
    TargetsController& targets() const { return world.user().targets; }
    // The default country matters: an English club rated above the user's pushes it down in the
    // domestic cup forecast, so clubs meant to stay out of that are given another country.
    Club& AddClub(int16_t id, int rating, Country country = Country::England)
    {
        Club& other = AddClubInTier(world.store.world, id, country, 0);
        other._clubRating = rating;
        return other;
    }
    // qualifiers clubs rated 99 down, with the user's club at place.
    std::vector<Club*> QualifiersWithUserAt(int place, int qualifiers)
    {
        std::vector<Club*> list;
        // Clubs before the wanted place are rated 99 and those after it 10, so the user's 70 lands
        // exactly there: for place 5, four clubs are better. They are Spanish, which keeps them
        // out of England's ranking.
        for (int i = 1; i <= qualifiers; ++i)
            list.push_back(i == place ? &club : &AddClub(nextID++, i < place ? 99 : 10, Country::Spain));
        return list;
    }

    // Last season's winners of the five cups whose winners enter the Europa League: the user's
    // club won England's, clubs rated 10 the others.
    void EuropaCupWinners()
    {
        world.user().SetDomCupWinner("E_1C", club._clubID);
        const std::pair<const char*, Country> others[] = {
            {"F_1C", Country::France}, {"G_1C", Country::Germany}, {"I_1C", Country::Italy}, {"S_1C", Country::Spain}};
        // A rating of 10 keeps these winners behind the user's 70 in the forecast by rating.
        for (const auto& [cup, country] : others) world.user().SetDomCupWinner(cup, AddClub(nextID++, 10, country)._clubID);
    }
    // The top flights the European forecasts read, eight clubs rated 99 each with last season's
    // ranks 1 to 8, and Scotland's champion; the user's club (rated 70) finished England's at
    // userRank. The Champions League takes 28 of them, the Europa League 23 of the rest.
    void EuropeanTopFlights(int userRank)
    {
        const Country countries[] = {Country::England, Country::France,   Country::Germany,
                                     Country::Italy,   Country::Spain,    Country::Russia,
                                     Country::Turkey,  Country::Portugal, Country::Netherlands};
        for (Country country : countries) {
            std::vector<Club*> table;
            for (int rank = 1; rank <= 8; ++rank) {
                // The user's club takes the place of one English club instead of being added, so
                // each table keeps eight clubs with ranks 1 to 8 and no rank twice.
                Club& member = country == Country::England && rank == userRank ? club : AddClub(nextID++, 99, country);
                member._lastSeasonRank = static_cast<int8_t>(rank);
                table.push_back(&member);
            }
            AddBuiltInLeague(country, 1, table);
        }
        // Scotland gets no league table here; the tier and last season's rank on the club itself
        // mark it as champion.
        Club& scots = AddClub(nextID++, 99, Country::Scotland);
        scots._tier = 1;
        scots._lastSeasonRank = 1;
    }

    // Generated ids start at 200, clear of the ids 20 to 48 that tests hand out themselves.
    int16_t nextID = 200;
    // Mutable so that const helpers such as targets() can return something to modify. It must be
    // declared before club, which is bound to it during construction.
    mutable ClubWorld world;
    Club& club = *world.club;
    TargetsFinance* finance = nullptr;
};

const int32_t kFinal = static_cast<int32_t>(Stage::Final);

TEST_F(TargetsControllerTest, EachBoardTypeSetsItsOwnTargets)
{
    // The user's club is alone in England (the cup's Final) and won its cup, which puts it first
    // in the Europa League forecast.
    EuropaCupWinners();
    // The league value is the expected rank 10 from the setup. These four targets take slots 0 to
    // 3 for board types 1 to 4, leaving one slot in which the types differ.
    const Slots domestic = {{T::LeagueTarget, 10}, {T::RecruitNewManager, 72}, {T::ImproveStaffRating, 71},
                            {T::CupTarget, kFinal}};
    // Takes the slots by value, so the shared domestic list stays as it is for the other cases.
    auto with = [&](Slots slots, std::pair<T, int32_t> last) {
        slots.push_back(last);
        return slots;
    };
    struct Case {
        int boardType;
        Slots expected;
    };
    // Types 1 and 2 ask for the next youth level (2 + 1), type 3 for the next training level (3 +
    // 1), and type 4 for a Europa League run. Type 5 wants that run too but puts it first, which
    // moves the others down a slot.
    const std::vector<Case> cases = {
        {1, with(domestic, {T::UpgradeYouthFacilities, 3})},
        {2, with(domestic, {T::UpgradeYouthFacilities, 3})},
        {3, with(domestic, {T::DevelopTrainingGround, 4})},
        {4, with(domestic, {T::EuropaLeagueTarget, kFinal})},
        {5, {{T::EuropaLeagueTarget, kFinal}, {T::LeagueTarget, 10}, {T::RecruitNewManager, 72},
             {T::ImproveStaffRating, 71}, {T::CupTarget, kFinal}}},
        // A damaged byte sets nothing: yesterday's targets are cleared all the same.
        {0, {}},
        {9, {}},
    };
    // Both are shared between tests, so messages left from earlier would fail the final check.
    ScreenRequests::HardReset();
    EmptyMessageQueues();
    for (const Case& c : cases) {
        club._boardType = static_cast<int8_t>(c.boardType);
        targets().SetNewTarget(T::Profit, 1);  // yesterday's target is cleared first
        // The count is reset in each pass, so a warning from one board type isn't charged to the
        // next.
        host::Log::ResetCounts();
        targets().SetupSeasonTargets();
        EXPECT_EQ(SlotsOf(), c.expected) << "board type " << c.boardType;
        EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), c.boardType >= 1 && c.boardType <= 5 ? 0 : 1)
            << "a damaged board type is logged";
    }
    EXPECT_TRUE(ScreenRequests::Recorded().empty()) << "the board sets its targets without a message";
}

TEST_F(TargetsControllerTest, PoorHealthComesFirstAndOnlyOnce)
{
    // Lower numbers mean better health, so a club at 5 is asked to reach 4. This comes even before
    // the league target.
    finance->_financialHealth = 5;
    finance->_balance = -10;
    finance->_lastYearsNet = -3000;
    targets().SetupSeasonTargets();
    const Slots slots = SlotsOf();
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_EQ(slots[0], std::make_pair(T::FinancialHealth, 4));
    EXPECT_EQ(slots[1], std::make_pair(T::LeagueTarget, 10));
    EXPECT_EQ(slots[2], std::make_pair(T::TransferFees, 0)) << "the balance below minus the threshold";
    // Half of last year's loss: 3000 gives 1500, and a loss of 2000 gives 1000 in the next test.
    EXPECT_EQ(slots[3], std::make_pair(T::Profit, 1500));
    EXPECT_EQ(slots[4].first, T::TransferProfit);
}

TEST_F(TargetsControllerTest, FinanceTargetsFollowTheBooks)
{
    club._boardType = 3;
    // Ratings of 70 satisfy the board on the manager and staff, which frees slots 2 to 4 for the
    // finance targets.
    club._staffRating = 70;
    club.GetStaffMember(StaffType::Manager)->_rating = 70;
    // One above the limit of 1.3 x 1000 = 1300.
    finance->wageBill = 1301;
    finance->_lastYearsNet = -2000;
    // Overwrites one sponsor from the setup with -1, which leaves that slot open.
    finance->UpdateSponsorship(static_cast<int>(SponsorshipType::Partner2), -1, 0, 0);
    targets().SetupSeasonTargets();
    const Slots slots = SlotsOf();
    ASSERT_EQ(slots.size(), 5u);
    EXPECT_EQ(slots[2], std::make_pair(T::WageBill, 75)) << "a wage bill above 1.3 times the budget";
    EXPECT_EQ(slots[3], std::make_pair(T::Profit, 1000));
    EXPECT_EQ(slots[4].first, T::AnnualSponsorship) << "a slot without a sponsor";
}

TEST_F(TargetsControllerTest, TheBillionaireWithoutAContinentalPlaceStartsWithTheLeague)
{
    // No European tables or cup wins are set up, so the club has no continental place and the list
    // falls back to the league target.
    club._boardType = 5;
    targets().SetupSeasonTargets();
    EXPECT_EQ(targets().GetTarget(0), T::LeagueTarget);
}

TEST_F(TargetsControllerTest, TheEuropaForecastLeavesTheChampionsLeaguesClubsOut)
{
    // England's champion (a Champions League club) also won the cup: its Europa place goes to the
    // league, down to the user's seventh.
    EuropeanTopFlights(7);
    club._boardType = 5;
    const League& england = *CompetitionManager::GetLeague(Country::England, 1);
    // The first club in the table is last season's champion, so one club holds both a Champions
    // League place and the cup.
    world.user().SetDomCupWinner("E_1C", england.GetLeagueTable()[0]->_clubID);
    targets().SetupSeasonTargets();
    EXPECT_EQ(targets().GetTarget(0), T::EuropaLeagueTarget);
    // All the others in the Europa League field are rated 99, so the user's 70 comes last of 23,
    // and that place asks for the last sixteen.
    EXPECT_EQ(targets().targetValues[0], static_cast<int32_t>(Stage::Last16));

    // Another cup winner takes its own place: the league's places stop at the sixth.
    targets().ClearTargets();
    // This winner is outside England's table and uses up the cup's place, so the seventh-placed
    // user no longer qualifies and the league target moves to the front.
    world.user().SetDomCupWinner("E_1C", AddClub(nextID++, 99, Country::Scotland)._clubID);
    targets().SetupSeasonTargets();
    EXPECT_EQ(targets().GetTarget(0), T::LeagueTarget);
}

TEST_F(TargetsControllerTest, BrandTargetsOfTheBillionaire)
{
    club._boardType = 5;
    club._tier = 1;
    club._staffRating = 70;
    // The setup's 60 would bring up RecruitNewManager; 67 is already enough to avoid it for a club
    // rated 70.
    club.GetStaffMember(StaffType::Manager)->_rating = 67;
    world.user().LastSeasonTargetRankDiff = -1;
    world.user()._currentClubRecords = TRVUser::ClubRecord();
    // The record fee itself becomes the value of the RecordSigning target, the figure a new
    // signing has to beat.
    world.user()._currentClubRecords->recordSigningFee = 2500000;
    // A campaign already under way is not asked for again, so the expected list holds the other
    // two and no RunSocialMediaCampaign.
    world.user().campaignController.StartCampaign(FanbaseCampaignController::CampaignType::SocialMedia);
    targets().SetupSeasonTargets();
    const Slots expected = {{T::LeagueTarget, 10}, {T::CupTarget, kFinal}, {T::RunEmergingMarketsCampaign, 1},
                            {T::RunCommunityCampaign, 1}, {T::RecordSigning, 2500000}};
    EXPECT_EQ(SlotsOf(), expected);
}

TEST_F(TargetsControllerTest, TheDomesticCupTargetFollowsThePlaceByRatingInTheCountry)
{
    // Three better English clubs put the user fourth, the last place that still asks for the
    // final. The Spanish club rated 99 must not count, or the user would be fifth.
    AddClub(20, 90);
    AddClub(21, 85);
    AddClub(22, 80);
    AddClub(23, 99, Country::Spain);
    EXPECT_EQ(targets().GetDomesticCupTarget(), Stage::Final) << "fourth";
    AddClub(24, 70);
    EXPECT_EQ(targets().GetDomesticCupTarget(), Stage::Final) << "an equal rating later in the store stays behind";
    AddClub(25, 75);
    EXPECT_EQ(targets().GetDomesticCupTarget(), Stage::SemiFinals) << "fifth";
    // Without a user's club there is no place to work out, and the answer is the lowest stage.
    World::SetMyClub(nullptr);
    EXPECT_EQ(targets().GetDomesticCupTarget(), Stage::FirstRound);
}

TEST_F(TargetsControllerTest, ContinentalStagesByPlace)
{
    struct Case {
        int place;
        const char* cup;
        Stage stage;
    };
    // The first four places ask for the final, fifth for the semi-finals. Place 30 depends on the
    // cup: the last sixteen in UEFA_2, but the first round in UEFA_1 and COPA_1.
    const std::vector<Case> cases = {
        {4, "UEFA_1", Stage::Final},         {5, "UEFA_1", Stage::SemiFinals},    {16, "COPA_1", Stage::QuarterFinals},
        {26, "UEFA_1", Stage::Last16},       {30, "UEFA_2", Stage::Last16},       {30, "UEFA_1", Stage::FirstRound},
        {30, "COPA_1", Stage::FirstRound},   {33, "UEFA_2", Stage::FirstRound},
    };
    for (const Case& c : cases) {
        const std::vector<Club*> list = QualifiersWithUserAt(c.place, 34);
        EXPECT_EQ(targets().GetContinentalCupTarget(list, c.cup), c.stage) << c.place << " " << c.cup;
    }
    // A club missing from the list gets the final, the same answer as a leading club, so the stage
    // alone doesn't tell whether the club qualified.
    EXPECT_EQ(targets().GetContinentalCupTarget({}, "UEFA_1"), Stage::Final) << "not among them";
}

TEST_F(TargetsControllerTest, ThirtiethInTheChampionsLeagueSetsNoContinentalTarget)
{
    club._boardType = 4;
    EuropeanTopFlights(4);  // the last of England's four direct places, 28th by rating
    targets().SetupSeasonTargets();
    // A place this low in the Champions League asks for the first round at most, which the board
    // doesn't set as a target. The Europa League must stay out as well, because the club already
    // has its continental place.
    for (int slot = 0; slot < TargetsController::maxSlots; ++slot) {
        EXPECT_NE(targets().GetTarget(slot), T::ChampsLeagueTarget);
        EXPECT_NE(targets().GetTarget(slot), T::EuropaLeagueTarget) << "a Champions League club is not looked for further";
    }
    // Fifth instead: the Europa League's, 23rd of its 23 by rating.
    CompetitionManager::GetLeague(Country::England, 1)->GetLeagueTable()[4]->_lastSeasonRank = 4;
    // The user and the fifth club swap ranks, so each rank from 1 to 8 still occurs once and the
    // forecast stays well defined.
    club._lastSeasonRank = 5;
    targets().SetupSeasonTargets();
    // Slot 4 because board type 4 sets the league, manager, staff and cup targets first.
    EXPECT_EQ(targets().GetTarget(4), T::EuropaLeagueTarget);
    EXPECT_EQ(targets().targetValues[4], static_cast<int32_t>(Stage::Last16));
}

TEST_F(TargetsControllerTest, ARecordSigningNeedsAFeeAboveTheRecord)
{
    targets().SetNewTarget(T::RecordSigning, 1000);
    // A fee equal to the record doesn't beat it, so 1000 leaves the target open and 1001 meets it.
    targets().OnSignPlayer(1000);
    EXPECT_FALSE(targets().HasHitTarget(0).complete);
    EXPECT_EQ(targets().HasHitTarget(0).current, host::Localisation::Get("SubTaskNotComplete"));
    targets().OnSignPlayer(1001);
    EXPECT_TRUE(targets().HasHitTarget(0).complete);
}

TEST_F(TargetsControllerTest, ThreeCampaignsStartedMeetThreeTargets)
{
    using C = FanbaseCampaignController::CampaignType;
    targets().SetNewTarget(T::RunSocialMediaCampaign, 1);
    targets().SetNewTarget(T::RunCommunityCampaign, 1);
    targets().SetNewTarget(T::RunEmergingMarketsCampaign, 1);
    // Starting a campaign is enough to meet its target; it need not have finished. The three
    // campaign types share one title but are judged separately.
    for (C campaign : {C::SocialMedia, C::Community, C::EmergingMarkets})
        world.user().campaignController.StartCampaign(campaign);
    for (int slot = 0; slot < 3; ++slot) {
        const TargetsController::TargetInfo info = targets().GetTargetInfo(slot);
        EXPECT_TRUE(info.complete) << slot;
        EXPECT_EQ(info.current, host::Localisation::Get("SubTaskComplete"));
        EXPECT_EQ(info.title, host::Localisation::Get("FanbaseImprovements"));
    }
}

TEST_F(TargetsControllerTest, SlotsOutsideTheFiveAndDamagedTypesGiveNothing)
{
    // A slot out of range answers Max, while an empty slot within the five answers None, so
    // callers can tell the two apart.
    EXPECT_EQ(targets().GetTarget(5), T::Max);
    targets().SetNewTarget(T::LeagueTarget, 10);
    const TargetsController::TargetInfo outside = targets().GetTargetInfo(7);
    EXPECT_TRUE(outside.title.empty() && outside.expectation.empty() && outside.current.empty());
    EXPECT_FALSE(outside.complete);
    // Written straight into the arrays to imitate a damaged save. A type without a meaning must
    // give empty texts and an unmet target.
    targets().targets[1] = static_cast<T>(40);
    targets().targetValues[1] = 1;
    EXPECT_TRUE(targets().GetTargetInfo(1).title.empty());
    EXPECT_FALSE(targets().GetTargetInfo(1).complete);
    EXPECT_TRUE(targets().GetBoardTargetString(1).empty());
}

TEST_F(TargetsControllerTest, TargetRowsReadTheClub)
{
    using host::Localisation;
    struct Case {
        T type;
        int32_t value;
        std::string expectation;
        std::string current;
        bool complete;
    };
    // First place is within the target of third, so the league row below counts as met.
    club._leagueRank = 1;
    // The two health rows show the direction: the club stands at 3, which meets a target of 3 but
    // not the better 2. The academy manager at exactly 70 meets 70, staff at 60 misses 61, and the
    // under-23 row ignores its value because it asks whether the side exists.
    const std::vector<Case> cases = {
        {T::FinancialHealth, 3, Utils::StringFormat(Localisation::Get("ImproveHealth"), Localisation::Get("HealthOkay")),
         Localisation::Get("HealthOkay"), true},
        {T::FinancialHealth, 2, Utils::StringFormat(Localisation::Get("ImproveHealth"), Localisation::Get("HealthGood")),
         Localisation::Get("HealthOkay"), false},
        {T::UpgradeYouthFacilities, 3, Utils::StringFormat(Localisation::Get("UpgradeToLevel"), 3), "2", false},
        {T::ImproveAcademyManager, 70, Utils::StringFormat(Localisation::Get("HireManagerTargetText"), 70), "70", true},
        {T::StartU23Team, 0, Localisation::Get("EstablishU23Side"), Localisation::Get("SubTaskComplete"), true},
        {T::ImproveStaffRating, 61, Utils::StringFormat(Localisation::Get("ReachRating"), 61), "60", false},
        {T::LeagueTarget, 3, club.GetExpectedFinishAsString(), club.GetCurrentPositionString(), true},
    };
    for (const Case& c : cases) {
        // Clearing first puts each case into slot 0, the one that is read back.
        targets().ClearTargets();
        targets().SetNewTarget(c.type, c.value);
        const TargetsController::TargetInfo info = targets().HasHitTarget(0);
        EXPECT_EQ(info.expectation, c.expectation) << static_cast<int>(c.type);
        EXPECT_EQ(info.current, c.current) << static_cast<int>(c.type);
        EXPECT_EQ(info.complete, c.complete) << static_cast<int>(c.type);
        EXPECT_FALSE(info.title.empty());
    }
    // A vacant post counts as a rating of 0, so looking up the manager must cope with a missing
    // one.
    club._allStaff[static_cast<size_t>(StaffType::AcademyManager)] = nullptr;
    targets().ClearTargets();
    targets().SetNewTarget(T::ImproveAcademyManager, 70);
    EXPECT_EQ(targets().HasHitTarget(0).current, "0") << "no academy manager";
}

TEST_F(TargetsControllerTest, CupTargetsByTheRoundReached)
{
    // With ten rounds in the FA Cup, the final needs round 10, the semi-finals 9, the
    // quarter-finals 8 (7 misses) and the last sixteen 7. The early stages count from the start:
    // the third round needs 3 and the first round 1. In UEFA_1 the first round needs 3, so 2 still
    // misses.
    struct Case {
        Stage stage;
        const char* cup;
        int32_t round;
        bool hit;
        std::string current;
    };
    // The round reached is the highest of the club's fixtures there, played or not. The FA Cup has
    // ten rounds, the final the tenth; the continental rounds have no names.
    const std::vector<Case> cases = {
        {Stage::Final, "E_1C", 10, true, "Final"},
        {Stage::Final, "E_1C", 9, false, "Semi Final"},
        {Stage::SemiFinals, "E_1C", 9, true, "Semi Final"},
        {Stage::QuarterFinals, "E_1C", 7, false, "Round 5"},
        {Stage::Last16, "E_1C", 7, true, "Round 5"},
        {Stage::ThirdRound, "E_1C", 3, true, "Round 1"},
        {Stage::ThirdRound, "E_1C", 2, false, "Qualifying Round 2"},
        {Stage::FirstRound, "E_1C", 1, true, "Qualifying Round 1"},
        {Stage::FirstRound, "UEFA_1", 2, false, ""},
        {Stage::FirstRound, "UEFA_1", 3, true, ""},
        {Stage::FirstRound, "E_1C", -1, false, ""},
    };
    CompetitionManager::InitialiseCups();
    Club& rival = AddClub(20, 60);
    for (const Case& c : cases) {
        // Fixtures are shared, so those of the previous case would otherwise raise the round
        // reached in this one.
        FixtureManager::HardReset();
        if (c.round >= 0) {
            // A played first-round match and an unplayed one in the round under test: the later
            // one decides, although it has no result yet. A round of -1 adds neither, for a club
            // that hasn't entered the cup.
            AddPlayedFixture(c.cup, club, rival, host::Date(2021, 9, 4), 1, 0, 1);
            AddFixture(c.cup, rival, club, host::Date(2022, 1, 8), c.round);
        }
        const TargetsController::CupTargetResult result = targets().HasHitCupTarget(c.cup, c.stage);
        EXPECT_EQ(result.hit, c.hit) << static_cast<int>(c.stage) << " " << c.cup << " " << c.round;
        EXPECT_EQ(result.current, c.current) << c.cup << " " << c.round;
    }
    AddWonFinal("E_1C", club, rival);
    const TargetsController::CupTargetResult won = targets().HasHitCupTarget("E_1C", Stage::Final);
    EXPECT_TRUE(won.hit);
    // Winning the final replaces the round's name with the text for a cup win.
    EXPECT_EQ(won.current, host::Localisation::Get("RewardCupWin"));
}

TEST_F(TargetsControllerTest, TheDomesticCupTargetIsJudgedOnTheMainCup)
{
    EXPECT_FALSE(targets().HasHitDomesticCupTarget()) << "no cup target";
    // The league target takes slot 0, so the cup target sits in slot 1 and has to be found by its
    // type.
    targets().SetNewTarget(T::LeagueTarget, 10);
    targets().SetNewTarget(T::CupTarget, static_cast<int32_t>(Stage::QuarterFinals));
    CompetitionManager::InitialiseCups();
    // Round 8 of ten is the quarter-final, exactly what the target asks for, and the match need
    // not have been played.
    AddFixture("E_1C", club, AddClub(20, 60), host::Date(2022, 3, 19), 8);
    EXPECT_TRUE(targets().HasHitDomesticCupTarget());
    const TargetsController::TargetInfo info = targets().GetTargetInfo(1);
    EXPECT_EQ(info.title, "FA Cup");
    EXPECT_EQ(info.expectation, TargetsController::GetCompetitionTargetString(2));
    EXPECT_EQ(info.current, "Quarter Final");
    EXPECT_TRUE(info.complete);
}

TEST_F(TargetsControllerTest, BoardTargetLines)
{
    using host::Localisation;
    // The health line names the level to reach, here 2, which reads as good. The training ground
    // line leaves out its level, and the league line takes its wording from the club's expected
    // finish, not from the stored 10.
    targets().SetNewTarget(T::FinancialHealth, 2);
    targets().SetNewTarget(T::DevelopTrainingGround, 4);
    targets().SetNewTarget(T::LeagueTarget, 10);
    targets().SetNewTarget(T::ChampsLeagueTarget, 1);
    EXPECT_EQ(targets().GetBoardTargetString(0),
              Utils::StringFormat(Localisation::Get("IncreaseFH"), Localisation::Get("HealthGood")));
    EXPECT_EQ(targets().GetBoardTargetString(1), Localisation::Get("Developtraininggroung"));
    EXPECT_EQ(targets().GetBoardTargetString(2),
              Utils::StringFormat(Localisation::Get("BoardTargetSet"), club.GetExpectedFinishAsString()));
    EXPECT_EQ(targets().GetBoardTargetString(3),
              Utils::StringFormat(Localisation::Get("ContinentalTarget"), Localisation::Get("ChampionsLeague"),
                                  Localisation::Get("Semifinals")));
    EXPECT_EQ(TargetsController::GetCompetitionTargetString(9), Localisation::Get("FirstRound"));
}

} // namespace

namespace {

TEST_F(TargetsControllerTest, TheSquadTargetComesFromThePlaceByRatingInTheLeague)
{
    // Twelve better-rated clubs put the club thirteenth, below what its board expects.
    std::vector<Club*> table = {&club};
    // Twelve clubs at 80 and seven at 50 around the user's 70 make a league of twenty with the
    // user thirteenth.
    for (int16_t id = 30; id < 42; ++id) table.push_back(&AddClub(id, 80));
    for (int16_t id = 42; id < 49; ++id) table.push_back(&AddClub(id, 50));
    AddBuiltInLeague(Country::England, 2, table);
    // Without these two ratings the manager and staff targets would be candidates for the slot
    // checked below.
    club.GetStaffMember(StaffType::Manager)->_rating = 70;
    club._staffRating = 70;
    targets().SetupSeasonTargets();
    // The test makes sense just if the lowest accepted place is above thirteenth; a change in the
    // board's expectations stops here with a clear failure.
    ASSERT_GT(club.GetExpectedFinishLowerBound(), 0);
    ASSERT_LT(club.GetExpectedFinishLowerBound(), 13);
    EXPECT_EQ(targets().GetTarget(1), T::ImproveSquadRating);
    EXPECT_EQ(targets().targetValues[1], 75);

    // Exactly at the lowest place the board accepts: no squad target.
    for (size_t i = static_cast<size_t>(club.GetExpectedFinishLowerBound()); i < 13; ++i) table[i]->_clubRating = 50;
    // The loop has lowered the clubs from the accepted place onwards to 50. With a lowest accepted
    // place of 12, one club drops, eleven stay better, and the user is exactly twelfth.
    targets().SetupSeasonTargets();
    EXPECT_NE(targets().GetTarget(1), T::ImproveSquadRating);
}

TEST_F(TargetsControllerTest, YouthTargetsWithoutAnUnder23Side)
{
    // Without an under-23 manager there is no such side, which brings up StartU23Team.
    club._allStaff[static_cast<size_t>(StaffType::U23Manager)] = nullptr;
    // At level 3 the board no longer asks for better youth facilities, which it did at the setup's
    // level 2.
    club._youthLevel = 3;
    club.GetStaffMember(StaffType::Manager)->_rating = 70;
    club._staffRating = 70;
    // Below what the board wants for a club rated 70, so a better academy manager is asked for and
    // takes the last slot.
    club.GetStaffMember(StaffType::AcademyManager)->_rating = 66;
    targets().SetupSeasonTargets();
    const Slots expected = {{T::LeagueTarget, 10}, {T::CupTarget, kFinal}, {T::StartU23Team, 0},
                            {T::PromoteYouthPlayers, 6}, {T::ImproveAcademyManager, 72}};
    EXPECT_EQ(SlotsOf(), expected);
}

TEST_F(TargetsControllerTest, AGroundTooSmallForItsFans)
{
    club._boardType = 3;
    club.GetStaffMember(StaffType::Manager)->_rating = 70;
    club._staffRating = 70;
    // The largest fan base pushes ticket demand well past what the ground can hold.
    club._fanbase = Club::maxFanbase;
    // Removes the training ground target that a board of type 3 would set at the setup's level 3.
    club._trainingLevel = 6;
    // The value depends on the target: for a new stadium it is the next tier (2 + 1 = 3), for more
    // seating it is the capacity with the next seating level (3 + 1 = 4), not the level itself.
    struct Case {
        int8_t stadiumLevel;
        T target;
        int32_t value;
    };
    // Level 10 is stadium tier 2 with full seating; level 8 tier 2 with seating 3.
    const std::vector<Case> cases = {{10, T::DevelopNewStadium, 3}, {8, T::Upgradeseating, Club::GetCapacity(2, 4)}};
    for (const Case& c : cases) {
        club._stadiumLevel = c.stadiumLevel;
        // Checks the premise first: demand must exceed 1.3 times the capacity at this level, or
        // the board would see no need for a larger ground.
        ASSERT_LT(1.3 * club.GetCapacity(false), club.GetTicketDemand());
        targets().SetupSeasonTargets();
        EXPECT_EQ(targets().GetTarget(2), c.target) << int(c.stadiumLevel);
        EXPECT_EQ(targets().targetValues[2], c.value) << int(c.stadiumLevel);
    }
}

} // namespace
