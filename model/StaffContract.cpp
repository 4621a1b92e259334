// A staff member's contract, wages and demands, qualifications and which clubs attract him.
#include "model/Staff.h"

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/MoneyValue.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/MoraleManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The year a contract end of 0 (never set) stands for.
constexpr int kUnsetEndYear = 2001;

// The save keeps only the year of a contract's end, so day and month are fixed here at 30 June.
host::Date EndOfContract(int year) { return host::Date(year, 6, 30); }

} // namespace

// Rebuilds the two working dates from the saved fields. An empty start text silently becomes the
// earliest date, while a text that cannot be parsed is logged first and then treated the same way.
void Staff::InitialiseContract()
{
    std::optional<host::Date> start = host::Date::Parse(_contractStart);
    if (!start && !_contractStart.empty())
        host::Log::Error("Staff " + _name + " has invalid contract start of: " + _contractStart);
    _contractStartDate = start.value_or(host::Date::MinValue());
    int endYear = _contractEnd == 0 ? kUnsetEndYear : _contractEnd;
    // _contractEnd is a 16-bit number and can exceed the last year a Date holds, so the year is
    // checked before EndOfContract builds a date from it.
    if (endYear > host::Date::MaxValue().Year()) {
        host::Log::Error("Staff " + _name + " has invalid contract end of: " + std::to_string(endYear));
        endYear = kUnsetEndYear;
    }
    _contractEndDate = EndOfContract(endYear);
}

// Keeps the working dates and their saved forms in step. Day and month of endDate live only in
// _contractEndDate: after InitialiseContract the contract ends on 30 June of the same year. A new
// contract also withdraws an earlier refusal to renew.
void Staff::SetContract(const host::Date& startDate, const host::Date& endDate)
{
    _contractStartDate = startDate;
    _contractEndDate = endDate;
    _contractStart = startDate.ToString();
    _contractEnd = static_cast<uint16_t>(endDate.Year());
    _wontRenew = false;
}

// The years are added to the current end date, not to today: a contract ending 30 June 2025
// extended by 2 ends 30 June 2027. The club then pays the agent and the signing-on fee; a positive
// withAlternateSigningOnFee replaces the fee worked out from wage and years.
void Staff::ExtendContract(int years, int32_t withAlternateSigningOnFee)
{
    _contractEndDate = _contractEndDate.AddYears(years);
    _contractEnd = static_cast<uint16_t>(_contractEndDate.Year());
    _wontRenew = false;
    // Without a club the contract is still extended, but nobody pays.
    if (_currentClub == nullptr) return;
    FinanceController& finance = _currentClub->GetFinanceController();
    finance.PayAgentFee(wage, years);
    if (withAlternateSigningOnFee > 0)
        finance.PaySigningOnFee(withAlternateSigningOnFee);
    else
        finance.PaySigningOnFee(wage, years, false);
}

// Days since the contract start, or -1 for a member of the pool, so callers must tell that mark
// from a real count.
int Staff::GetTimeInJob() const
{
    if (_clubID == Club::FREE_AGENT) return -1;
    return host::Date::DaysBetween(_contractStartDate, DateManager::gameDate);
}

int Staff::GetRemainingContractMonths() const { return GetRemainingContractDays() / 30; }

int Staff::GetRemainingContractDays() const
{
    if (_clubID == Club::FREE_AGENT) return 0;
    // An expired contract counts as 0 days, never as a negative number, so the wage and severance
    // sums built on it cannot turn negative through the date.
    return std::max(host::Date::DaysBetween(DateManager::gameDate, _contractEndDate), 0);
}

bool Staff::RetirementRoll()
{
    const int age = GetAge();
    if (age < 60) return false;
    // The threshold is 10 at age 60, 20 at 61 and reaches 100 at 69.
    return host::Random::Range(0, 100) < 10 * age - 590;
}

// ---- Texts.

std::string Staff::GetContractExpiryYearString() const
{
    if (GetClub() == nullptr || GetContractExpiryYear() < 2) return "-";
    return std::to_string(GetContractExpiryYear());
}

std::string Staff::GetContractExpiryDateString() const
{
    return GetClub() == nullptr ? "-" : _contractEndDate.ToString();
}

std::string Staff::GetContractExpiryMonthYearString() const
{
    if (GetClub() == nullptr) return "-";
    return std::string(host::Date::MonthName(_contractEndDate.Month())) + " " + std::to_string(_contractEndDate.Year());
}

std::string Staff::GetContractStartDateString()
{
    if (GetClub() == nullptr) return "-";
    // A start date in year 1 means none was loaded. The replacement is stored, not just shown, so
    // GetTimeInJob counts from it afterwards; the text in _contractStart stays as it was.
    if (_contractStartDate.Year() == 1) _contractStartDate = host::Date(2017, 6, 7);
    return _contractStartDate.ToString();
}

// The order decides which state wins: retiring hides a refusal to renew, and a refusal hides the
// time left. The deadline grows with rating and age: at rating 70 and age 50 it is 70 + 50 - 20 =
// 100 days, so with 99 days left he no longer renews.
std::string Staff::GetContractStatusString()
{
    if (GetClub() == nullptr) return "FreeAgent";
    if (_retiring) return "Retiring";
    if (_wontRenew || GetRemainingContractDays() < GetDaysToContractDeadline()) return "Won tRenew";
    // Months are 30 days long, so 360 days left still read as under contract and 359 as expiring.
    return GetRemainingContractMonths() > 11 ? "Undercontract" : "ContractExp";
}

// ---- Wages, demands and payments.

float Staff::GetWageModifier(StaffType position)
{
    switch (position) {
    case StaffType::Manager: return 1.0f;
    case StaffType::AssistantManager:
    case StaffType::Coach:
    case StaffType::CommercialManager: return 0.5f;
    case StaffType::Physiotherapist: return 0.3f;
    default: return 0.35f;
    }
}

// The curve turns at 82: just below it the wage nears 37,650, at 82 it starts again from 20,050.
namespace {

// Weekly wage before the post's modifier. Rating 70 gives t = 1 and 37500 * 2^-4 + 150 = 2493.75;
// rating 100 gives t = 2 and about 39,737.
double MinimumWageCurve(int rating)
{
    const double t = (rating - 40) / 30.0;
    const double w = t < 1.4 ? 37500 * std::pow(2.0, 10 * (t - 1.4)) + 150
                             : 20000 * (2 - std::pow(2.0, -10 * (t - 1.4))) + 50;
    return std::clamp(w, 150.0, 275000.0);
}

// The curve at every rating a staff member can hold: the market reads it for every applicant.
const std::array<double, 256>& MinimumWageTable()
{
    // Built once, on the first call. The offset of 128 maps the whole int8_t range of _rating to
    // indexes 0 to 255, so a lookup needs no range check.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int rating = -128; rating < 128; ++rating) values[static_cast<size_t>(rating + 128)] = MinimumWageCurve(rating);
        return values;
    }();
    return table;
}

} // namespace

double Staff::GetMinimumWage() const
{
    return MinimumWageTable()[static_cast<size_t>(_rating + 128)] * GetWageModifier(_position);
}

// Both results are set to 0 first, which is also the answer without a bidding club. An employed
// man bargains from his present wage; a free one from his minimum wage times a factor that falls
// as rating rises: 2.1 at 40, 1.5 at 70, 1.1 at 90.
void Staff::GetNewMinimumAndAgentDemands(Club* biddingClub, int32_t& agentDemands, int32_t& minWage)
{
    agentDemands = minWage = 0;
    if (biddingClub == nullptr) return;
    const bool employed = _currentClub != nullptr && _clubID != Club::FREE_AGENT;
    const bool renewing = employed && _currentClub == biddingClub;
    double base = wage;
    if (renewing)
        baseRatingModifier = 1.15f;
    else if (employed)
        baseRatingModifier = 1.2f;
    else
        base = GetMinimumWage() * ((_rating - 40) / -50.0 + 2.1);
    AskDemands(*this, biddingClub, _rating - biddingClub->GetClubRating(), {0.35f, 0.08f}, renewing, base, agentDemands,
               minWage);
}

void Staff::SetPlayerMinWageFromModifier(Club* biddingClub, float r, float minWageMod, bool renewing, double base,
                                         int32_t& agentDemands, int32_t& minWage)
{
    const double recommended = biddingClub != nullptr
                                   ? FinanceController::GetBoardRecommendWageForStaffFromClub(*this, *biddingClub)
                                   : base;
    // Moves the base 1/1.6 of the way towards the board's recommendation. With base 1000,
    // recommendation 1800 and r = 1.28, d is 500 and the offer 1500 * 1.1 = 1650.
    double d = (recommended - base) / 1.6;
    // When renewing, a recommendation below the present wage must not pull the demand down.
    if (renewing && d < 0) d = 0;
    const double offer = (base + d) * ((r - 1) / 2.8 + 1);
    const double minimum = GetMinimumWage();
    // The agent asks for the offer times r, but at least 1.3 times the minimum wage; in the
    // example above 2112 becomes 2100.
    const int32_t agent = RoundWage(std::max(static_cast<double>(ToMoney(offer * r)), ToMoney(minimum) * 1.3));
    SettleDemands(offer, agent, minimum, minWageMod, renewing, _morale, agentDemands, minWage);
}

int32_t Staff::RoundWage(double wage, int /*roundBy*/) { return RoundToFifty(wage); }

// Three quarters of the wages still due, moved 2% for each point he is rated above or below the
// bidding club. With 52 weeks at 1000 and a gap of 5 that is 39,000 * 1.1 = 42,900 before
// rounding. A pool member has no weeks left and costs nothing.
int32_t Staff::GetCompensationValue(Club* biddingClub) const
{
    if (biddingClub == nullptr) return 0;
    const double ratingGap = _rating - biddingClub->GetClubRating();
    const double amount = static_cast<double>(GetRemainingContract()) * wage * 0.75 * (1 + 0.02 * ratingGap);
    return ToMoney(Utils::RoundToSignificantFigure(amount));
}

int32_t Staff::GetDefaultSeverence() const
{
    if (GetRemainingContractDays() <= 30) return 0;
    if (_retiring && DateManager::GetDaysUntilEndOfSeason() <= 30) return 0;
    const double full = static_cast<double>(GetRemainingContract()) * wage;
    // A manager gets all wages still due; others get a share equal to their morale, but at least a
    // quarter: morale 60 pays 60%, morale 10 pays 25%.
    const double share = _position == StaffType::Manager ? 1.0 : std::max(_morale / 100.0, 0.25);
    return ToMoney(Utils::RoundSeverence(share * full));
}

// ---- Qualifications and training.

int Staff::GetCoachingLevelFromRating(int rating)
{
    // Counts the limits the rating has reached: 70 passes 46, 56 and 66, giving level 3. The loop
    // stops at the top level, so the last limit, 100, is never compared.
    int level = 0;
    while (level < CoachingLevels - 1 && rating >= coachingLevelLimits[static_cast<size_t>(level)]) ++level;
    return level;
}

namespace {

// Levels count from 0 but term keys from 1, so level 3 gives a key ending in 4.
std::string QualificationTerm(const char* prefix, int level) { return prefix + std::to_string(level + 1); }

// The level after the rating's own; the top level stays.
int NextLevel(int rating) { return std::min(Staff::GetCoachingLevelFromRating(rating) + 1, Staff::CoachingLevels - 1); }

} // namespace

std::string Staff::GetCoachingQualification(int rating)
{
    return QualificationTerm("CoachingQualification", GetCoachingLevelFromRating(rating));
}

std::string Staff::GetPhysioQualification(int rating)
{
    return QualificationTerm("PhysioQualifications", GetCoachingLevelFromRating(rating));
}

std::string Staff::GetCoachingStringForLevel(int level)
{
    // The level here counts from 1, so one is taken off before QualificationTerm adds it back.
    return level >= 1 && level <= CoachingLevels ? QualificationTerm("CoachingQualification", level - 1) : "";
}

std::string Staff::GetNextCoachingQualification(int rating)
{
    return QualificationTerm("CoachingQualification", NextLevel(rating));
}

std::string Staff::GetNextPhysioQualification(int rating)
{
    return QualificationTerm("PhysioQualifications", NextLevel(rating));
}

std::string Staff::GetNextQualification(const Staff& staff)
{
    switch (staff._position) {
    case StaffType::Physiotherapist:
    case StaffType::CommercialManager:
    case StaffType::SportsScientist: return GetNextPhysioQualification(staff._rating);
    default:
        if (staff._position < StaffType::Manager || staff._position >= StaffType::Max) return "";
        return GetNextCoachingQualification(staff._rating);
    }
}

void Staff::IncreaseStaffRatingAfterTraining()
{
    // The cap of 95 also keeps the sum within int8_t. The morale update follows the rise, so it
    // sees the new rating.
    _rating = static_cast<int8_t>(std::min(_rating + 10, 95));
    MoraleManager::UpdateStaffMoraleAfterTrainingComplete(*this);
}

// ---- Attraction.

namespace {

float UserRating()
{
    const TRVUser* user = World::CurrentUser();
    return user != nullptr ? user->GetRating() : 0.0f;
}

bool HasManager(Club& club) { return club.GetStaffMember(StaffType::Manager) != nullptr; }

} // namespace

float Staff::GetAtrractivenessWithMorale()
{
    Club* mine = World::MyClub();
    if (World::CurrentUser() == nullptr || mine == nullptr || _clubID != mine->_clubID || _wontRenew ||
        !HasManager(*mine) || _morale < 20)
        return 0.0f;
    // Weighted mean of user, club and club size ratings (1:2:3), plus facilities and morale. With
    // 60, 66 and 72 the mean is 68; facilities reputation 4 adds 5 and morale 70 adds 4, making
    // 77. A man rated 75 gets 77 back, one rated 80 gets 0.
    const float v = (UserRating() + 2.0f * mine->GetClubRating() + 3.0f * mine->GetClubSizeRating()) / 6.0f +
                    (mine->GetFacilitiesReputation() + 1.0f) + (_morale - 50.0f) * 0.2f;
    return v >= _rating ? v : 0.0f;
}

bool Staff::IsStaffMemberAtractedToNewContract()
{
    // Zero when a condition fails; a rating of 0 would still be met by it.
    const float attraction = GetAtrractivenessWithMorale();
    return attraction > 0.0f && attraction >= _rating;
}

namespace {

// How strongly a club draws a staff member, against his rating; none when he cannot be drawn.
std::optional<float> ClubPull(const Staff& staff, Club* club)
{
    // He does not go back to the club he last left, however strong its pull.
    if (club == nullptr || World::CurrentUser() == nullptr || club->_clubID == staff._lastClub || !HasManager(*club))
        return std::nullopt;
    // With user, club and size ratings of 60, 66 and 72 the mean is about 68.1; facilities
    // reputation 6 adds 4, so the pull is about 72.1.
    return club->GetFacilitiesReputation() / 1.5f +
           (UserRating() + 2.5f * club->GetClubRating() + 3.5f * club->GetClubSizeRating()) / 7.0f;
}

} // namespace

bool Staff::IsStaffMemberAtractedToClub(Club* interestedClub) const
{
    const std::optional<float> pull = ClubPull(*this, interestedClub);
    return pull && *pull >= _rating;
}

bool Staff::CanPlayerBePersuadedToJoinClub(Club* interestedClub) const
{
    const std::optional<float> pull = ClubPull(*this, interestedClub);
    // Persuasion bridges a gap of up to 1.5 points: a pull of 72.1 attracts a man rated 72 by
    // itself, while one rated 73 has to be persuaded.
    return pull && *pull + 1.5f >= _rating;
}

// Only sports scientists and physiotherapists judge the facilities, each by the level of his own
// department. A rating of 70 needs level 4; up to 50 any level will do.
bool Staff::AreFacilitiesGoodEnoughForStaff(const Club* interestedClub) const
{
    if (interestedClub == nullptr) return false;
    int level;
    if (_position == StaffType::SportsScientist)
        level = interestedClub->_fitnessLevel;
    else if (_position == StaffType::Physiotherapist)
        level = interestedClub->_medicalLevel;
    else
        return true;
    if (_rating <= 50) return true;
    const int needed = _rating <= 55 ? 2 : _rating <= 65 ? 3 : _rating <= 75 ? 4 : _rating <= 85 ? 5 : 6;
    return level >= needed;
}
