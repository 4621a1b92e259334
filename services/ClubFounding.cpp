/*
 * Turns an existing bottom-league club into the user's new club. Create first runs Refusal, finds
 * the club through GetCustomClubID, writes the chosen names, kit and colours, and then passes the
 * club through three helpers for levels and money, ground and squad, and staff. The helper that
 * resets the levels must run before the one that sets the ground, because the second overwrites
 * some of what the first has set. Neither the club nor the user is touched until Refusal has come
 * back empty.
 */
#include "services/ClubFounding.h"

#include "competitions/League.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/EnteredText.h"
#include "model/FinanceController.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <algorithm>
#include <array>

namespace {

// CountryAt looks countries up by position, so this order has to match the selector's; inserting
// an entry shifts every later choice.
constexpr std::array<Country, 14> kSelectorCountries = {
    Country::England, Country::France,   Country::Germany, Country::Italy,    Country::Spain,
    Country::Portugal, Country::Netherlands, Country::Turkey, Country::Russia, Country::Scotland,
    Country::Brazil,  Country::Argentina, Country::Mexico,  Country::US};

int32_t FoundingFanbase(Country country)
{
    switch (country) {
    case Country::US: return 400000;
    case Country::Argentina:
    case Country::Netherlands: return 200000;
    case Country::Russia:
    case Country::Turkey:
    case Country::France:
    case Country::Germany:
    case Country::Italy:
    case Country::Spain: return 150000;
    case Country::Portugal: return 75000;
    case Country::England:
    case Country::Scotland: return 60000;
    // Brazil and Mexico are in the selector but have no case of their own, so they land here.
    default: return 100000;
    }
}

// The ground, facilities and squad a founded club of the country starts with.
struct Start {
    // The first two go to SetStadiumTier together; the ratings are the bounds handed to
    // RandomizeRoster.
    int stadiumTier, seating, facilities, training, minRating, maxRating;
};

Start FoundingStart(Country country)
{
    switch (country) {
    case Country::England: return {1, 2, 1, 1, 51, 56};
    case Country::France: return {2, 1, 2, 1, 52, 60};
    case Country::Germany:
    case Country::Italy:
    case Country::Spain: return {1, 3, 1, 1, 52, 60};
    case Country::Scotland: return {1, 1, 1, 1, 60, 65};
    case Country::Russia: return {1, 1, 1, 1, 60, 66};
    // Portugal, the Netherlands, Turkey, Brazil, Argentina, Mexico and the US all start from this
    // row.
    default: return {1, 1, 1, 1, 64, 69};
    }
}

void RebuildAtLowestLevels(Club& club, Country country)
{
    // The ground is rebuilt, not raised: setting the tier never lowers a stadium.
    club._stadiumLevel = 1;
    club.SetStadiumTier(1, 1);
    club._facilitiesLevel = 1;
    club._trainingLevel = 1;
    club._youthLevel = 1;
    club._fitnessLevel = 1;
    club._medicalLevel = 1;
    club._fanbase = FoundingFanbase(country);
    club.GetFinanceController().SetCreateAClubBalance();
    club.GetFinanceController().CalculateBudgets();
}

void NewGroundAndSquad(Club& club, Country country)
{
    const Start start = FoundingStart(country);
    // Applied on top of the base levels: France, for example, goes from tier 1 to tier 2 with
    // seating 1, and its facilities from 1 to 2.
    club.SetStadiumTier(start.stadiumTier, start.seating);
    club._facilitiesLevel = static_cast<int8_t>(start.facilities);
    club._trainingLevel = static_cast<int8_t>(start.training);
    club._youthLevel = 1;
    club._squadController->RandomizeRoster(start.minRating, start.maxRating);
}

void NewStaff(Club& club)
{
    // A role that nobody holds is skipped; the holders leave before the first staff are hired.
    for (StaffType role : {StaffType::Manager, StaffType::AssistantManager, StaffType::Coach})
        if (Staff* staff = club.GetStaffMember(role)) club._staffController->Fire(staff, false, false, false);
    club._staffController->HireFirstStaffForAnyClubMode();
    club.GetFinanceController().ResetTransferCosts();
}

} // namespace

int32_t ClubFounding::GetCustomClubID(Country country)
{
    const DataManager* store = DataManager::Instance;
    if (!store) return -1;
    Club* weakest = nullptr;
    for (const auto& owned : store->Clubs) {
        Club& club = *owned;
        const League* league = club.GetCurrentLeague();
        if (club._countryID != country || !league || !league->IsBottomLeague()) continue;
        // The strict comparison keeps the earlier club on a tie: ratings 55, 52, 52 give the
        // second club.
        if (!weakest || club.GetClubRating() < weakest->GetClubRating()) weakest = &club;
    }
    return weakest ? weakest->_clubID : -1;
}

int32_t ClubFounding::GetCustomClubID(const Club& club) { return GetCustomClubID(club._countryID); }

Country ClubFounding::CountryAt(int32_t index, Country current)
{
    // Position 1 gives England and 14 the US; 0 and 15 both return the current country.
    if (index < 1 || index > static_cast<int32_t>(kSelectorCountries.size())) return current;
    return kSelectorCountries[static_cast<size_t>(index - 1)];
}

int8_t ClubFounding::StoredKitStyle(int32_t choice)
{
    // Choice 3 is stored as 2; choice 0 would give -1 and is raised to 0, and too high a choice
    // stops at MaxKitStyle.
    return static_cast<int8_t>(std::clamp(choice - 1, 0, static_cast<int32_t>(DataManager::MaxKitStyle)));
}

std::string ClubFounding::Refusal(const ClubCreationData& data)
{
    if (!EnteredText::Accept(data.clubName)) return "the club's name must hold 1 to 64 bytes of text";
    if (!EnteredText::Accept(data.groundName)) return "the ground's name must hold 1 to 64 bytes of text";
    // Tested before the club search, which also answers -1 when there is no store and would lead
    // to the wrong message.
    if (!DataManager::Instance || !World::CurrentUser()) return "no career is being made";
    if (GetCustomClubID(data.country) < 0)
        return "no club of " + Utils::GetCountryString(data.country) + "'s bottom league can make way for a new club";
    return {};
}

Club* ClubFounding::Create(const ClubCreationData& data)
{
    const std::string refusal = Refusal(data);
    if (!refusal.empty()) {
        host::Log::Warning("Club not founded: " + refusal);
        return nullptr;
    }
    // Refusal has already established that the store, the user, both names and a replaceable club
    // exist, which is why the results here and below are dereferenced without a test.
    Club& club = *DataManager::Instance->FindClub(GetCustomClubID(data.country));
    club._clubName = *EnteredText::Accept(data.clubName);
    club._ground = *EnteredText::Accept(data.groundName);
    club._kitStyle = StoredKitStyle(data.kitStyle);
    club._color1 = Utils::ColorToHex(data.kitColor1);
    club._color2 = Utils::ColorToHex(data.kitColor2);
    RebuildAtLowestLevels(club, data.country);
    NewGroundAndSquad(club, data.country);
    NewStaff(club);
    World::CurrentUser()->_clubBadge = data.badge;
    host::Log::Info("Club founded: " + club._clubName);
    return &club;
}
