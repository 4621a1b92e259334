/*
 * Derives a club's ratings from its staff, buildings, fans and results, and decides whether a
 * league's foreign-player rule lets it sign someone. The size and facilities figures feed the
 * attractiveness value, while fan desire multiplied by the fanbase gives ticket demand. The staff
 * rating is cached in the club; the other figures are worked out afresh on each call. The signing
 * overloads gather facts about the player and counts from the squad, then end in the one overload
 * that applies the rule.
 */
#include "model/Club.h"

#include "host/core/Mathf.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/StaffDataCardTrainingIntensity.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <algorithm>
#include <cmath>

namespace {

// The five countries whose top clubs carry last season's rank further.
bool IsMajorFootballCountry(Country country)
{
    return country == Country::England || country == Country::France || country == Country::Germany ||
           country == Country::Italy || country == Country::Spain;
}

} // namespace

int32_t Club::GetStaffRating()
{
    // A negative value marks the rating as not worked out yet.
    if (_staffRating < 0) UpdateStaffRating();
    return _staffRating;
}

// The mean over filled posts only, cut to a whole number: ratings 70 and 75 give 72. With no staff
// the result is 0 rather than a negative, so the getter does not count again on every call.
void Club::UpdateStaffRating()
{
    int sum = 0;
    int posts = 0;
    for (const Staff* staff : _allStaff) {
        if (!staff) continue;
        sum += staff->_rating;
        ++posts;
    }
    _staffRating = posts == 0 ? 0 : static_cast<int32_t>(static_cast<float>(sum) / static_cast<float>(posts));
    caclulatedJobDifficulty = -1;
}

float Club::GetClubSizeRating()
{
    const float rating = static_cast<float>(GetClubRating());
    // With 1,000,000 fans and a tier of 1 this is 7.5 * 2 + 45 = 60. A club rated 70 then gets 68,
    // because the result is held between 2 below and 14 above the club rating.
    const float size = static_cast<float>(_fanbase) * 0.0000075f * static_cast<float>(GetTier(true) + 1) + 45.0f;
    return std::clamp(size, rating - 2.0f, rating + 14.0f);
}

float Club::GetFacilitiesReputation()
{
    // The stadium tier weighs most, then training, then youth. With every level and the stadium
    // tier at 3 the sum is 39; a _tier of 5 then gives 2 - 2.5 + 6.5 = 6.
    const float levels = 5.0f * static_cast<float>(GetStadiumTier()) + _facilitiesLevel + 2.0f * _youthLevel +
                         3.0f * _trainingLevel + _medicalLevel + _fitnessLevel;
    float reputation = static_cast<float>(_tier) / 2.5f - 2.5f + levels / 6.0f;
    if (IsCustomClub()) reputation += 2.0f;
    return reputation;
}

float Club::GetClubAttractiveness()
{
    const TRVUser* user = World::CurrentUser();
    const float userRating = user ? user->GetRating() : 0.0f;
    const float clubRating = static_cast<float>(GetClubRating());
    const float size = GetClubSizeRating();
    float value = 0.0f;
    // The weights add up to 7 in both branches: without a manager, his share passes to the club
    // rating and the size. With no user, the user's share counts as 0 and still divides.
    if (const Staff* manager = GetStaffMember(StaffType::Manager))
        value = (userRating + 2.0f * clubRating + 2.0f * manager->_rating + 2.0f * size) / 7.0f;
    else
        value = (userRating + 3.0f * clubRating + 3.0f * size) / 7.0f;
    value += 0.5f * GetFacilitiesReputation();
    // The leaders draw players in the second half of the season; a rank below 1 is not a position.
    if (DateManager::GetDate().Month() <= 5 && _leagueRank >= 1) value += 2.0f / static_cast<float>(_leagueRank) - 1.0f;
    // A champion from a major country gains 3.5, falling to 0 at rank 8; elsewhere a champion
    // gains 2, falling to 0 at rank 4.
    if (GetTier(true) == 1 && _lastSeasonRank >= 1 && _lastSeasonRank <= 8) {
        const float last = _lastSeasonRank;
        value += IsMajorFootballCountry(_countryID) ? std::max((8.0f - last) * 0.5f, 0.0f)
                                                    : std::max((4.0f - last) / 1.5f, 0.0f);
    }
    return std::clamp(value, 0.0f, 97.0f);
}

int32_t Club::GetAcademyRating()
{
    const Staff* academyManager = GetStaffMember(StaffType::AcademyManager);
    // A missing manager counts as one rated 50, since 2 * 50 + 52 = 152. With _youthLevel 3, a
    // manager rated 70 gives 72 and an empty post gives 58.
    const float rating = academyManager ? (2.0f * academyManager->_rating + 8.0f * _youthLevel + 52.0f) / 3.0f
                                        : (8.0f * _youthLevel + 152.0f) / 3.0f;
    return static_cast<int32_t>(rating);
}

float Club::GetHealingModifier()
{
    const Staff* physio = GetStaffMember(StaffType::Physiotherapist);
    // A physio rated 80 gives 1.1, and an empty post equals a rating of 0. A _medicalLevel of 3
    // then multiplies by 1.02.
    float modifier = physio ? 1.0f + (static_cast<float>(physio->_rating) - 60.0f) / 200.0f : 0.7f;
    modifier *= 0.9f + 0.04f * _medicalLevel;
    // Training intensity matters only for the user's own club, and is a flat shift applied after
    // the multiplications.
    if (const TRVUser* user = World::CurrentUser(); user && IsUsersClub()) {
        if (user->trainingIntensity == StaffDataCardTrainingIntensity::VeryIntense) modifier += 0.05f;
        else if (user->trainingIntensity == StaffDataCardTrainingIntensity::Relaxed) modifier -= 0.05f;
    }
    return modifier;
}

float Club::FanDesire()
{
    // The user's club answers to gate price and confidence, the others to season results: 10 wins,
    // 5 draws and 4 defeats give a form of 1.025.
    if (TRVUser* user = World::CurrentUser(); user && IsUsersClub()) return GetFanDesireForPlayerClub(user->GatePrice());
    const float form = 1.0f + 0.004f * _seasonStats.won + 0.001f * _seasonStats.drawn - 0.005f * _seasonStats.lost;
    return 0.0225f * std::clamp(form, 0.85f, 1.05f);
}

float Club::GetFanDesireForPlayerClub(int32_t withGatePrice) const
{
    // This base also serves a price of 100 and any price not listed below.
    float base = 0.0225f;
    switch (withGatePrice) {
    case 80: base = 0.028f; break;
    case 90: base = 0.025f; break;
    case 110: base = 0.020f; break;
    case 120: base = 0.017f; break;
    default: break;
    }
    const TRVUser* user = World::CurrentUser();
    const float confidence = user ? user->userMoraleData.FansConfidenceInManager() : 0.0f;
    // Confidence of 40 leaves the base unchanged; 0, also used when there is no user, cuts it to
    // 0.8 of its value.
    return base * (0.8f + 0.005f * confidence);
}

int32_t Club::GetTicketDemand() { return static_cast<int32_t>(FanDesire() * static_cast<float>(_fanbase)); }

int32_t Club::GetTicketDemand(int32_t withGatePrice) const
{
    return static_cast<int32_t>(GetFanDesireForPlayerClub(withGatePrice) * static_cast<float>(_fanbase));
}

int32_t Club::GetOptimalTicketPrice() const
{
    int32_t best = 80;
    int32_t bestDemand = 0;
    for (int32_t price : {80, 90, 100, 110, 120}) {
        const int32_t demand = GetTicketDemand(price);
        if (demand > bestDemand) {
            best = price;
            bestDemand = demand;
        }
    }
    return best;
}

int Club::GetNumForeignPlayers() const
{
    return static_cast<int>(std::count_if(_squad._allPlayers.begin(), _squad._allPlayers.end(),
                                          [&](const Player* p) { return p->_countryID != _countryID; }));
}

int Club::GetNumNationalPlayers() const
{
    // Taken as the remainder, so national and foreign players together always make up the whole
    // squad.
    return static_cast<int>(_squad._allPlayers.size()) - GetNumForeignPlayers();
}

int Club::GetNumNonEUPlayers() const
{
    // In France players from Africa do not count against the limit.
    const bool france = _countryID == Country::France;
    return static_cast<int>(std::count_if(_squad._allPlayers.begin(), _squad._allPlayers.end(), [&](const Player* p) {
        return !Utils::IsEUPlayer(*p) && !(france && Utils::IsAfricanPlayer(*p));
    }));
}

// Only the count the league's rule weighs.
Club::ForeignCounts Club::GetForeignCounts() const
{
    using Policy = Utils::ForeignPlayerPolicy;
    ForeignCounts counts;
    // The counts fit this club's league rule only; those it does not weigh keep their defaults.
    switch (Utils::GetLeagueForeignPolicy(_countryID, _tier)) {
    case Policy::Min12NationalPlayers: counts.national = GetNumNationalPlayers(); break;
    case Policy::Max6NonEU:
    case Policy::Max8NonEU: counts.nonEU = GetNumNonEUPlayers(); break;
    case Policy::Max6Foreign:
    case Policy::Max8Foreign:
    case Policy::Max10Foreign:
    case Policy::Max14Foreign: counts.foreign = GetNumForeignPlayers(); break;
    default: break;
    }
    return counts;
}

Utils::ForeignPlayerPolicy Club::CanClubSignPlayer(Player& player) const
{
    // Walks the squad on each call; the overload taking counts lets a caller reuse them for
    // several players.
    return CanClubSignPlayer(player, GetForeignCounts());
}

Utils::ForeignPlayerPolicy Club::CanClubSignPlayer(Player& player, const ForeignCounts& counts) const
{
    SigningFacts facts{player._countryID, Utils::IsEUPlayer(player), false};
    // The permit is worked out only where the league asks for one.
    if (!facts.eu && Utils::GetLeagueForeignPolicy(_countryID, _tier) == Utils::ForeignPlayerPolicy::WorkPermit)
        facts.workPermit = Utils::WillPlayerBeGrantedWorkPermit(player);
    return CanClubSignPlayer(facts, counts);
}

// Works out the permit for every non-EU player whatever the league, so the facts can be tested
// against any club.
Club::SigningFacts Club::GetSigningFacts(Player& player)
{
    const bool eu = Utils::IsEUPlayer(player);
    return {player._countryID, eu, !eu && Utils::WillPlayerBeGrantedWorkPermit(player)};
}

// Returns NoRestriction when the signing is allowed, otherwise the rule that blocks it.
Utils::ForeignPlayerPolicy Club::CanClubSignPlayer(const SigningFacts& player, const ForeignCounts& counts) const
{
    using Policy = Utils::ForeignPlayerPolicy;
    const Policy policy = Utils::GetLeagueForeignPolicy(_countryID, _tier);
    const bool national = player.countryID == _countryID;
    bool allowed = true;
    switch (policy) {
    case Policy::WorkPermit:
        allowed = player.eu || player.workPermit;
        break;
    case Policy::Min12NationalPlayers:
        // A foreign player needs 12 nationals already in the squad; with 11 he is refused.
        allowed = national || counts.national >= 12;
        break;
    case Policy::Max6NonEU:
    case Policy::Max8NonEU:
        // The counts leave out the newcomer, hence the strict comparison: under Max6NonEU a squad
        // with 5 may add a sixth, one with 6 may not.
        allowed = player.eu || counts.nonEU < (policy == Policy::Max6NonEU ? 6 : 8);
        break;
    case Policy::Max6Foreign:
    case Policy::Max8Foreign:
    case Policy::Max10Foreign:
    case Policy::Max14Foreign: {
        static constexpr int limits[] = {6, 8, 10, 14};
        // Relies on the four Max…Foreign enumerators being consecutive and in the order of the
        // table: Max10Foreign has offset 2 and so gets 10. Reordering them would pick a wrong
        // limit or read outside the array.
        const int limit = limits[static_cast<int>(policy) - static_cast<int>(Policy::Max6Foreign)];
        allowed = national || counts.foreign < limit;
        break;
    }
    default:
        break;
    }
    return allowed ? Policy::NoRestriction : policy;
}
