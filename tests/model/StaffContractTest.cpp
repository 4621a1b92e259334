// A staff member's contract, wages, demands, severance, qualifications and attraction.
#include "ClubTestWorld.h"

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Utils.h"

#include <gtest/gtest.h>

namespace {

// Records the payments of a contract extension.
class PayingFinance : public FinanceController {
public:
    // Each payment becomes a line such as "agent 2000x2", wage before term, and the lines stand in
    // the order of the calls.
    void PayAgentFee(int32_t wage, int32_t term) override { paid.push_back("agent " + std::to_string(wage) + "x" + std::to_string(term)); }
    void PaySigningOnFee(int32_t wage, int32_t term, bool fromAnother) override
    {
        paid.push_back("signing " + std::to_string(wage) + "x" + std::to_string(term) + (fromAnother ? " away" : ""));
    }
    // Writes no term, so a line like "signing 15000" shows that the fee was given as a fixed
    // amount.
    void PaySigningOnFee(int32_t amount) override { paid.push_back("signing " + std::to_string(amount)); }
    std::vector<std::string> paid;
};

// Gives each test a world with one hired manager of rating 70, aged 45 and tied to the world's
// club. Tests change this one member step by step, so later expectations often rest on the role,
// morale or dates set earlier in the same test.
class StaffContractTest : public ::testing::Test {
protected:
    StaffContractTest() : staff(world.Hire(StaffType::Manager, 70))
    {
        staff._currentClub = world.club;
        staff._name = "S";
        SetAge(45);
    }

    void SetAge(int age)
    {
        // The extra ten days put the birthday safely in the past, so the age is exactly the given
        // number of years.
        staff._dateOfBirth = DateManager::gameDate.AddYears(-age).AddDays(-10).ToString();
    }
    // Three days beyond the full weeks keep the count off the boundary: 20 weeks are 143 days,
    // which still divide to 20.
    void WeeksLeft(int weeks) { staff._contractEndDate = DateManager::gameDate.AddDays(weeks * 7 + 3); }

    // Must stay declared before staff, which is bound to a member hired from this world during
    // construction.
    ClubWorld world;
    Staff& staff;
};

// InitialiseContract turns the stored start text and end year into dates, the end being 30 June of
// that year. An empty start or a year of 0 is accepted silently, with MinValue and the year 2001
// as results. An unreadable start and the year 60000 get the same replacements but log one error
// each, which makes the 2 of the last case.
TEST_F(StaffContractTest, LoadedContractDates)
{
    struct Case {
        const char* start;
        uint16_t endYear;
        host::Date startDate, endDate;
        int errors;
    } cases[] = {
        {"7/7/2024", 2027, {2024, 7, 7}, {2027, 6, 30}, 0},
        {"7/7/2024", 0, {2024, 7, 7}, {2001, 6, 30}, 0},
        {"", 2027, host::Date::MinValue(), {2027, 6, 30}, 0},
        {"Tuesday", 60000, host::Date::MinValue(), {2001, 6, 30}, 2},
    };
    for (const Case& c : cases) {
        staff._contractStart = c.start;
        staff._contractEnd = c.endYear;
        // The counts add up across calls, so each case starts from zero.
        host::Log::ResetCounts();
        staff.InitialiseContract();
        EXPECT_EQ(staff.ContractStartDate(), c.startDate) << c.start;
        EXPECT_EQ(staff.GetContractExpiry(), c.endDate) << c.endYear;
        EXPECT_EQ(host::Log::Count(host::Log::Level::Error), c.errors) << c.start;
    }
    staff._contractEnd = 0;
    staff.InitialiseContract();
    // The replaced end date lies in the past, and the remaining days stop at 0 instead of going
    // negative.
    EXPECT_EQ(staff.GetRemainingContractDays(), 0) << "an end year of 0 has long passed";
}

TEST_F(StaffContractTest, SetAndExtendContract)
{
    auto finance = std::make_unique<PayingFinance>();
    // Taken before the pointer is moved into the club. The object itself stays where it is, so the
    // reference remains good.
    PayingFinance& paid = *finance;
    world.club->_financeController = std::move(finance);
    staff._wage(2000);
    // Set first so that SetContract can be seen to clear it.
    staff.SetWontRenewContract();
    staff.SetContract(host::Date(2024, 7, 7), host::Date(2027, 6, 30));
    EXPECT_EQ(staff._contractStart, "7/7/2024");
    EXPECT_EQ(staff._contractEnd, 2027);
    EXPECT_FALSE(staff.GetWontRenewContract());
    EXPECT_EQ(staff.GetContractExpiryYearString(), "2027");
    EXPECT_EQ(staff.GetContractExpiryDateString(), "6/30/2027");
    EXPECT_EQ(staff.GetContractExpiryMonthYearString(), "June 2027");
    EXPECT_EQ(staff.GetContractStartDateString(), "7/7/2024");

    // A fee of 0 leaves the signing fee to be worked out from wage and term, while 15000 is paid
    // as it stands; the agent is paid both times. The years add up: 2027 + 2 + 1 = 2030.
    staff.ExtendContract(2, 0);
    staff.ExtendContract(1, 15000);
    EXPECT_EQ(staff._contractEnd, 2030);
    EXPECT_EQ(staff.GetContractExpiry(), host::Date(2030, 6, 30));
    EXPECT_EQ(paid.paid, (std::vector<std::string>{"agent 2000x2", "signing 2000x2", "agent 2000x1", "signing 15000"}));

    // Asking for the text of an unset start date also stores the replacement in the member, so
    // this getter changes state.
    staff._contractStartDate = host::Date::MinValue();
    EXPECT_EQ(staff.GetContractStartDateString(), "6/7/2017");
    EXPECT_EQ(staff.ContractStartDate(), host::Date(2017, 6, 7)) << "the replacement is kept";

    // Without a club the dates are still there, but all four texts become a dash.
    staff._currentClub = nullptr;
    for (const std::string& text : {staff.GetContractExpiryYearString(), staff.GetContractExpiryDateString(),
                                    staff.GetContractExpiryMonthYearString(), staff.GetContractStartDateString()})
        EXPECT_EQ(text, "-");
}

TEST_F(StaffContractTest, ContractStatus)
{
    // Deadline: rating 70 + age 45 - 20 = 95 days.
    struct Case {
        // The order of the rows is the order of precedence. Retiring beats refusing to renew, and
        // the refusal flag beats the days left. Without flags, 94 days fall below the deadline of
        // 95 and count as a refusal, 95 to 359 as expiring, and 360 or more as under contract. The
        // status texts are compared letter by letter, so their odd spelling matters.
        const char* status;
        bool retiring, wontRenew;
        int daysLeft;
    } cases[] = {
        {"Retiring", true, true, 900}, {"Won tRenew", false, true, 900}, {"Won tRenew", false, false, 94},
        {"ContractExp", false, false, 95}, {"ContractExp", false, false, 359}, {"Undercontract", false, false, 360},
    };
    for (const Case& c : cases) {
        staff._retiring = c.retiring;
        staff._wontRenew = c.wontRenew;
        staff._contractEndDate = DateManager::gameDate.AddDays(c.daysLeft);
        EXPECT_EQ(staff.GetContractStatusString(), c.status) << c.daysLeft;
    }
    staff._currentClub = nullptr;
    // The 360 days left from the last case no longer count once the club is gone.
    EXPECT_EQ(staff.GetContractStatusString(), "FreeAgent");
}

// At 59 the roll must never succeed and at 69 it must never fail, whatever is drawn. The fixed
// seed makes the 200 rounds repeatable.
TEST_F(StaffContractTest, RetirementRollByAge)
{
    host::Random::InitState(5);
    for (int i = 0; i < 200; ++i) {
        SetAge(59);
        EXPECT_FALSE(staff.RetirementRoll());
        SetAge(69);
        EXPECT_TRUE(staff.RetirementRoll());
    }
}

TEST(StaffWages, MinimumWageDropsAt82)
{
    struct Case {
        int rating;
        // The wage climbs to 29,913.8 at 81 and falls back to 20,050 at 82 before it rises again.
        // A rating of 127 is the most the signed byte can hold.
        double wage;
    } cases[] = {{40, 152.3}, {60, 382.5}, {70, 2493.8}, {80, 23773.5}, {81, 29913.8},
                 {82, 20050}, {83, 24176}, {90, 36900.2}, {10, 150}, {127, 40049.4}};
    Staff manager;
    for (const Case& c : cases) {
        manager._rating = static_cast<int8_t>(c.rating);
        EXPECT_NEAR(manager.GetMinimumWage(), c.wage, 0.5) << c.rating;
    }
    Staff physio;
    physio._position = StaffType::Physiotherapist;
    physio._rating = 82;
    // Three tenths of the 20,050 in the table for the same rating.
    EXPECT_NEAR(physio.GetMinimumWage(), 6015, 0.01);
    EXPECT_EQ(Staff::RoundWage(125, 7), 100);
    EXPECT_EQ(Staff::RoundWage(175, 7), 200);
}

TEST_F(StaffContractTest, DemandsOfAPoolCoach)
{
    // Club rating 70 and a budget of 5,200,000: the board advises 0.06 * 100,000 * 0.5 = 3,000.
    world.club->_clubRating = 70;
    // 52 times the 100,000 used in the sum above.
    world.club->GetFinanceController()._wageBudget = 5200000;
    Staff coach;
    coach._position = StaffType::Coach;
    coach._rating = 70;
    // The coach is left without a club reference, so the club is passed to the calls explicitly.
    coach._clubID = Club::FREE_AGENT;
    EXPECT_EQ(FinanceController::GetBoardRecommendWageForStaffFromClub(coach, *world.club), 3000);
    // Base 1,246.875 * 1.5; offer (base + (3,000 - base) / 1.6) * 1.125 = 2,898.4; agent 3,912 -> 3,900.
    int32_t agent = 0, minWage = 0;
    // Both results come back through the reference arguments, agent first. The offer of 2,898.4
    // becomes 2,900, rounded to two significant figures like the agent's demand.
    coach.GetNewMinimumAndAgentDemands(world.club, agent, minWage);
    EXPECT_EQ(agent, 3900);
    EXPECT_EQ(minWage, 2900);

    staff._wage(5000);
    staff.GetNewMinimumAndAgentDemands(world.club, agent, minWage);
    // The call leaves the modifier it used on the member, so it reflects the club asked last: 1.15
    // for his own, 1.2 for another.
    EXPECT_FLOAT_EQ(staff.baseRatingModifier, 1.15f) << "renewal at his own club";
    EXPECT_GT(minWage, 0);
    Club other;
    other._clubRating = 70;
    staff.GetNewMinimumAndAgentDemands(&other, agent, minWage);
    EXPECT_FLOAT_EQ(staff.baseRatingModifier, 1.2f);
}

TEST_F(StaffContractTest, CompensationAndSeverance)
{
    staff._wage(1000);
    staff._morale = 10.0f;
    WeeksLeft(20);
    // 20 weeks at 1,000 make 20,000, paid in full to a manager with low morale.
    EXPECT_EQ(staff.GetDefaultSeverence(), static_cast<int32_t>(Utils::RoundSeverence(20000)));
    staff._position = StaffType::Scout;
    EXPECT_EQ(staff.GetDefaultSeverence(), static_cast<int32_t>(Utils::RoundSeverence(5000))) << "a quarter";
    staff._morale = 60.0f;
    // Still a scout, but with morale 60 he is owed six tenths of the 20,000 instead of a quarter.
    EXPECT_EQ(staff.GetDefaultSeverence(), static_cast<int32_t>(Utils::RoundSeverence(12000)));

    staff._retiring = true;  // the season ends on 7 June, 8 days away
    EXPECT_EQ(staff.GetDefaultSeverence(), 0);
    staff._retiring = false;
    // An end 30 days away is near enough for nothing to be owed, even without retirement.
    staff._contractEndDate = DateManager::gameDate.AddDays(30);
    EXPECT_EQ(staff.GetDefaultSeverence(), 0);

    Club bidder;
    bidder._clubRating = 60;
    // Restores the 20 weeks. He is still a scout with morale 60 from the steps above, so moving
    // this part changes its inputs.
    WeeksLeft(20);
    // 20 * 1,000 * 0.75 * (1 + 0.02 * 10) = 18,000.
    EXPECT_EQ(staff.GetCompensationValue(&bidder), 18000);
}

TEST(StaffQualifications, LevelsAndTerms)
{
    struct Case {
        int rating;
        int level;
        const char* coaching;
        const char* nextPhysio;
    } cases[] = {
        {0, 0, "CoachingQualification1", "PhysioQualifications2"},
        {45, 0, "CoachingQualification1", "PhysioQualifications2"},
        {46, 1, "CoachingQualification2", "PhysioQualifications3"},
        {75, 3, "CoachingQualification4", "PhysioQualifications5"},
        {85, 4, "CoachingQualification5", "PhysioQualifications6"},
        {86, 5, "CoachingQualification6", "PhysioQualifications6"},
        {100, 5, "CoachingQualification6", "PhysioQualifications6"},
    };
    // The level runs from 0 to 5. The name of the current qualification carries level + 1 and the
    // next one level + 2, held at 6. A rating of 46 is level 1, so it has qualification 2 and aims
    // for 3; 86 is level 5 and stays at 6.
    for (const Case& c : cases) {
        EXPECT_EQ(Staff::GetCoachingLevelFromRating(c.rating), c.level) << c.rating;
        EXPECT_EQ(Staff::GetCoachingQualification(c.rating), c.coaching) << c.rating;
        EXPECT_EQ(Staff::GetNextPhysioQualification(c.rating), c.nextPhysio) << c.rating;
    }
    EXPECT_EQ(Staff::GetPhysioQualification(56), "PhysioQualifications3");
    EXPECT_EQ(Staff::GetNextCoachingQualification(66), "CoachingQualification5");
    // This function counts from 1 to 6, unlike the level from a rating, which starts at 0. Numbers
    // outside that range give an empty text.
    EXPECT_EQ(Staff::GetCoachingStringForLevel(1), "CoachingQualification1");
    EXPECT_EQ(Staff::GetCoachingStringForLevel(6), "CoachingQualification6");
    EXPECT_EQ(Staff::GetCoachingStringForLevel(0), "");
    EXPECT_EQ(Staff::GetCoachingStringForLevel(7), "");

    Staff member;
    member._rating = 60;
    member._position = StaffType::SportsScientist;
    // The role picks the series: a sports scientist follows the physio names, a scout the coaching
    // names. Rating 60 is level 2 in both, hence 4.
    EXPECT_EQ(Staff::GetNextQualification(member), "PhysioQualifications4");
    member._position = StaffType::Scout;
    EXPECT_EQ(Staff::GetNextQualification(member), "CoachingQualification4");
    member._position = static_cast<StaffType>(12);
    EXPECT_EQ(Staff::GetNextQualification(member), "");
}

TEST_F(StaffContractTest, TrainingRaisesTheRatingToAtMost95)
{
    // Training adds 10 and stops at 95, so 88 gains only 7 and 95 nothing.
    for (auto [from, to] : {std::pair{60, 70}, {88, 95}, {90, 95}, {95, 95}}) {
        staff._rating = static_cast<int8_t>(from);
        staff.IncreaseStaffRatingAfterTraining();
        EXPECT_EQ(staff._rating, to) << from;
    }

    // The board of the user's club hears of its manager's course, of no one else's.
    world.ManagedByUser();
    // A reference to the live data, so each reading below sees what the call before it changed.
    const UserMoraleData& morale = world.user().userMoraleData;
    const float before = morale.BoardConfidenceInManager();
    staff.IncreaseStaffRatingAfterTraining();
    const float afterManager = morale.BoardConfidenceInManager();
    // The loop left the rating at its ceiling, so confidence rises for the course itself, not for
    // a gain in rating.
    EXPECT_GT(afterManager, before);
    staff._position = StaffType::Coach;
    staff.IncreaseStaffRatingAfterTraining();
    EXPECT_EQ(morale.BoardConfidenceInManager(), afterManager);
}

TEST_F(StaffContractTest, FacilitiesGoodEnough)
{
    // A physiotherapist looks only at the medical level and a sports scientist only at fitness; a
    // coach is content with neither. The need grows with the rating: a physiotherapist of 50 needs
    // nothing, 51 needs level 2, 80 needs 5 and 90 needs 6.
    struct Case {
        StaffType role;
        int rating;
        int medical, fitness;
        bool satisfied;
    } cases[] = {
        {StaffType::Physiotherapist, 80, 5, 0, true},   {StaffType::Physiotherapist, 80, 4, 9, false},
        {StaffType::Physiotherapist, 90, 5, 0, false},  {StaffType::Physiotherapist, 90, 6, 0, true},
        {StaffType::Physiotherapist, 50, 0, 0, true},   {StaffType::Physiotherapist, 51, 1, 0, false},
        {StaffType::Physiotherapist, 51, 2, 0, true},   {StaffType::SportsScientist, 60, 9, 2, false},
        {StaffType::SportsScientist, 60, 0, 3, true},   {StaffType::Coach, 90, 0, 0, true},
    };
    for (const Case& c : cases) {
        staff._position = c.role;
        staff._rating = static_cast<int8_t>(c.rating);
        world.club->_medicalLevel = static_cast<int8_t>(c.medical);
        world.club->_fitnessLevel = static_cast<int8_t>(c.fitness);
        EXPECT_EQ(staff.AreFacilitiesGoodEnoughForStaff(world.club), c.satisfied)
            << static_cast<int>(c.role) << " " << c.rating << " " << c.medical;
    }
    // No club means no facilities, so the answer is no and not a crash.
    EXPECT_FALSE(staff.AreFacilitiesGoodEnoughForStaff(nullptr));
}

TEST_F(StaffContractTest, AttractionNeedsAManagerAndAnotherClub)
{
    Club other;
    other._clubID = 8;
    other._clubRating = 70;
    // A rating this low keeps his own standing from being the obstacle, so the answers depend on
    // the manager and the last club.
    staff._rating = 1;
    EXPECT_FALSE(staff.IsStaffMemberAtractedToClub(&other)) << "no manager at the club";
    Staff otherManager;
    // The array is indexed by role, and an empty manager place is what refused him above.
    other._allStaff[static_cast<size_t>(StaffType::Manager)] = &otherManager;
    EXPECT_TRUE(staff.IsStaffMemberAtractedToClub(&other));
    EXPECT_TRUE(staff.CanPlayerBePersuadedToJoinClub(&other));
    // Matches the id of the other club, which alone turns both answers round.
    staff._lastClub = 8;
    EXPECT_FALSE(staff.IsStaffMemberAtractedToClub(&other)) << "he does not go back";
    EXPECT_FALSE(staff.CanPlayerBePersuadedToJoinClub(&other));

    world.ManagedByUser();
    staff._morale = 60.0f;
    EXPECT_TRUE(staff.IsStaffMemberAtractedToNewContract());
    EXPECT_GT(staff.GetAtrractivenessWithMorale(), 0.0f);
    staff._morale = 19.0f;
    EXPECT_FALSE(staff.IsStaffMemberAtractedToNewContract());
    EXPECT_EQ(staff.GetAtrractivenessWithMorale(), 0.0f);
    // Morale goes back to the value that was accepted, so only the rating can cause the refusal.
    staff._morale = 60.0f;
    staff._rating = 120;
    EXPECT_FALSE(staff.IsStaffMemberAtractedToNewContract()) << "not drawn enough for his rating";
}

} // namespace
