/*
 * Packs a club's ground into one number, _stadiumLevel, with five seating steps to each stadium
 * tier, and derives capacity, upgrade prices and rating texts from it. The getters split the
 * number into tier and seating; the setters join the two again and can raise the level but not
 * lower it. Most prices scale with the fanbase, which SetStadiumTier itself raises, so later
 * upgrades are priced on the larger crowd. CanAffordUpgrade sets these prices against the budget
 * from _financeController, which must exist by then.
 */
#include "model/Club.h"

#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "model/ConstructionJob.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// Indexed by level minus 1: level 12 is tier 3 with seating 2, index 11, so 15500 seats. The last
// tier's five steps are equal, so extra seating there would add nothing.
constexpr std::array<int32_t, Club::maxStadiumLevel> Capacities = {
    1000,   2000,   3000,   4000,   5000,                       // stadium tier 1
    6000,   7500,   9000,   10500,  12000,                      // 2
    13000,  15500,  18000,  20500,  23000,                      // 3
    24000,  27500,  31000,  34500,  38000,                      // 4
    39000,  43500,  48000,  52500,  57000,                      // 5
    58000,  68000,  78000,  88000,  98000,                      // 6
    120000, 120000, 120000, 120000, 120000,                     // 7
};

int32_t RoundedCost(double amount) { return static_cast<int32_t>(Utils::RoundToSignificantFigure(amount)); }

std::string RatingText(const char* rating, const char* prefixTerm, bool includePrefix)
{
    if (!includePrefix) return rating;
    return Utils::StringFormat(host::Localisation::Get(prefixTerm), host::Localisation::Get(rating));
}

const char* AdequateWhen(bool adequate) { return adequate ? "Adequate" : "Inadequate"; }

} // namespace

int Club::GetStadiumTier()
{
    LowerStadiumLevel();
    // Levels 1 to 5 give tier 1 and 6 to 10 tier 2; without the subtraction level 5 would already
    // land in tier 2.
    return (_stadiumLevel - 1) / 5 + 1;
}

int Club::GetSeatingTier()
{
    LowerStadiumLevel();
    return (_stadiumLevel - 1) % 5 + 1;
}

int32_t Club::GetCapacity(int level)
{
    if (level < 1 || level > maxStadiumLevel) {
        host::Log::Error("Invalid stadium level");
        return 0;
    }
    return Capacities[static_cast<size_t>(level - 1)];
}

// The cut to four fifths applies only while the current user has a seating job at this club; with
// no user the full figure comes back. For 43500 seats it gives 34800.
int32_t Club::GetCapacity(bool duringSeatingWorks) const
{
    const int32_t capacity = GetCapacity(static_cast<int>(_stadiumLevel));
    if (duringSeatingWorks && ConstructionJobExists(ConstructionType::seating)) return capacity / 5 * 4;
    return capacity;
}

bool Club::ConstructionJobExists(ConstructionType type) const
{
    const TRVUser* user = World::CurrentUser();
    if (!user) return false;
    return std::any_of(user->constructionJobs.begin(), user->constructionJobs.end(), [&](const ConstructionJob& job) {
        return job._clubID == _clubID && job._jobType == type;
    });
}

void Club::SetStadiumTier(int newTier, int seatingLevel)
{
    // Must come before the level is written: the fans grow only if newTier is above the present
    // tier, and afterwards it no longer would be.
    _fanbase = GetFanbaseAfterNewStadium(newTier);
    if (newTier >= GetMaxStadiumTier()) seatingLevel = GetMaxSeatingTier();
    // Tier 3 with seating 2 gives 15 + 2 - 5 = 12. The max below keeps the present level when the
    // new one is lower.
    const int level = std::min(5 * newTier + seatingLevel - 5, static_cast<int>(maxStadiumLevel));
    _stadiumLevel = static_cast<int8_t>(std::max(level, static_cast<int>(_stadiumLevel)));
}

void Club::SetSeatingTier(int seatingLevel)
{
    // Swaps the seating part and keeps the tier: level 12 moved to seating 4 becomes 12 - 2 + 4 =
    // 14. A seatingLevel above 5 would run into the next tier, so callers must stay within 1 to 5.
    const int level = std::min(_stadiumLevel - GetSeatingTier() + seatingLevel, static_cast<int>(maxStadiumLevel));
    _stadiumLevel = static_cast<int8_t>(std::max(level, static_cast<int>(_stadiumLevel)));
}

bool Club::CanUpgradeStadium()
{
    LowerStadiumLevel();
    return _stadiumLevel <= 30;
}

int32_t Club::GetNewStadiumCost(int newLevel)
{
    if (newLevel >= GetMaxStadiumTier()) return 0;
    // Grows with the fourth power of the tier: for tier 3, 6 to the fourth is 1296, and times
    // 20000 that is 25,920,000 before rounding.
    const double base = std::pow(2.0 * newLevel, 4.0) * 20000.0;
    return static_cast<int32_t>(Utils::RoundToIncrement(base, 1000000.0));
}

bool Club::CanUpgradeSeating(int32_t& extraSeats, int32_t& cost)
{
    extraSeats = 0;
    cost = 0;
    if (_stadiumLevel > maxStadiumLevel) {
        _stadiumLevel = maxStadiumLevel;
        return false;
    }
    if (_stadiumLevel > 30 || GetSeatingTier() > 4) return false;
    extraSeats = GetCapacity(_stadiumLevel + 1) - GetCapacity(false);
    cost = RoundedCost(static_cast<double>(_fanbase) * GetStadiumTier());
    return true;
}

void Club::GetSeatingUpgradeDetails(int upgradeToSeatingTier, int32_t& extraSeats, int32_t& cost)
{
    extraSeats = 0;
    cost = 0;
    const int current = GetSeatingTier();
    if (upgradeToSeatingTier == current) return;
    const int stadiumTier = GetStadiumTier();
    extraSeats = GetCapacity(stadiumTier, upgradeToSeatingTier) - GetCapacity(false);
    // Each seating step costs fans times tier, so two steps cost double; abs keeps the price
    // positive for a target below the present seating.
    cost = RoundedCost(static_cast<double>(_fanbase) * stadiumTier * std::abs(upgradeToSeatingTier - current));
}

int32_t Club::GetSeatingUpgradeCost(int upgradeToSeatingTier)
{
    int32_t extraSeats = 0;
    int32_t cost = 0;
    GetSeatingUpgradeDetails(upgradeToSeatingTier, extraSeats, cost);
    return cost;
}

int32_t Club::GetTrainingGroundUpgradeCost() const { return RoundedCost(_trainingLevel * 0.8 * _fanbase); }

int32_t Club::GetAcademyUpgradeCost() const { return RoundedCost(_youthLevel * 0.9 * _fanbase); }

int32_t Club::GetMedicalUpgradeCost() const { return RoundedCost(_medicalLevel * 0.9 * _fanbase); }

int32_t Club::GetFitnessUpgradeCost() const { return RoundedCost(_fitnessLevel * 0.9 * _fanbase); }

int32_t Club::GetFacilitiesUpgradeCost() const
{
    // Priced by seats, not fans: level 3 with 20500 seats costs 3,690,000 before rounding. Seats
    // closed for works still count.
    return RoundedCost(static_cast<double>(_facilitiesLevel) * GetCapacity(false) * 60.0);
}

// True as soon as one upgrade costs strictly less than the budget. The academy may only catch up
// with the training ground, while training, facilities and medical may only catch up with the
// stadium tier. Fitness is not weighed.
bool Club::CanAffordUpgrade()
{
    const int32_t budget = _financeController->GetRemainingTransferBudget(true);
    const int stadiumTier = GetStadiumTier();
    auto below = [&](int32_t cost) { return cost < budget; };
    if (_trainingLevel <= 5 && _trainingLevel < stadiumTier && below(GetTrainingGroundUpgradeCost())) return true;
    if (_youthLevel < _trainingLevel && below(GetAcademyUpgradeCost())) return true;
    if (_facilitiesLevel <= 5 && _facilitiesLevel < stadiumTier && below(GetFacilitiesUpgradeCost())) return true;
    const int seating = GetSeatingTier();
    if (_stadiumLevel < maxStadiumLevel && seating <= 4 && below(GetSeatingUpgradeCost(seating + 1))) return true;
    return _medicalLevel <= 5 && _medicalLevel < stadiumTier && below(GetMedicalUpgradeCost());
}

float Club::GetMatchdayRevenuePerHead(int facilitiesLevel)
{
    // No holder (a club not set up yet) earns nothing rather than failing.
    const Staff* commercial = GetStaffMember(StaffType::CommercialManager);
    if (!commercial) return 0.0f;
    return static_cast<float>(facilitiesLevel) * 2.5f * (static_cast<float>(commercial->_rating) / 100.0f);
}

std::string Club::GetGroundName() const
{
    const std::string sponsored = _financeController ? _financeController->GetNamingRightsGroundName() : std::string();
    return sponsored.empty() ? _ground : sponsored;
}

std::string Club::GetStadiumRatingString(bool includePrefix)
{
    LowerStadiumLevel();
    const double ratio = static_cast<double>(GetTicketDemand()) / GetCapacity(false);
    // With 10000 seats, demand of 20000 or more is Inadequate, below 9000 Adequate, and anything
    // between Excellent.
    const char* rating = ratio >= 2.0 ? "Inadequate" : ratio < 0.9 ? "Adequate" : "Excellent";
    return RatingText(rating, "ClubsStadiumRatedAs", includePrefix);
}

std::string Club::GetStadiumFacilitiesRatingString(bool includePrefix)
{
    return RatingText(AdequateWhen(_facilitiesLevel >= GetStadiumTier()), "FacilitiesAtStadiumRatedAs", includePrefix);
}

std::string Club::GetTrainingGroundRatingString(bool includePrefix)
{
    return RatingText(AdequateWhen(_trainingLevel >= GetStadiumTier()), "ClubsTrainingGroundRatedAs", includePrefix);
}

std::string Club::GetAcademyRatingString(bool includePrefix)
{
    return RatingText(AdequateWhen(_youthLevel >= GetStadiumTier()), "ClubsAcademyFacilitiesRatedAs", includePrefix);
}

// These two have no prefix term of their own: the prefixed form is the bare text.
std::string Club::GetFitnessFacilitiesRatingString(bool /*includePrefix*/) const { return "Adequate"; }

std::string Club::GetMedicalFacilitiesRatingString(bool /*includePrefix*/) const { return "Adequate"; }
