/*
 * Moves a club between league tiers and tells whether it has earned the move or won a trophy. The
 * two Check methods compare _leagueRank with the places of the league at the present _tier, so
 * they must be asked before Promote or Relegate overwrites it. Those two then adjust fans,
 * expected rank and staff ratings, and for the user's club also records and reputation. Fan
 * changes go through AdjustFanbase, which damps them for very large clubs and keeps the result
 * within limits.
 */
#include "model/Club.h"

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "host/core/Log.h"
#include "model/Achievement.h"
#include "model/DateManager.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/AchievementManager.h"

#include <algorithm>
#include <array>

namespace {

constexpr int RelegatedExpectedRank = 1;
constexpr int StaffRatingCeiling = 95;
constexpr int StaffRatingFloor = 45;

// The manager, his assistant and the coach move twice as far as the other posts.
int StaffRatingStep(StaffType post)
{
    return post == StaffType::Manager || post == StaffType::AssistantManager || post == StaffType::Coach ? 4 : 2;
}

void CountInRecords(TRVUser& user, int32_t TRVUser::ClubRecord::*count)
{
    if (user._currentClubRecords) ++((*user._currentClubRecords).*count);
    if (user._currentManagerRecords) ++((*user._currentManagerRecords).*count);
}

// Sums the current club's count and those in _playerClubRecords. The manager's record is left out,
// since CountInRecords adds the same promotion there too.
int AllPromotions(const TRVUser& user)
{
    int total = user._currentClubRecords ? user._currentClubRecords->promotions : 0;
    if (user._playerClubRecords)
        for (const TRVUser::ClubRecord& record : *user._playerClubRecords) total += record.promotions;
    return total;
}

// The average fanbase of the clubs of the country's top league; none for an empty table.
std::optional<int64_t> TopLeagueAverageFanbase(Country country)
{
    const League* league = CompetitionManager::GetLeague(country, 1);
    const std::vector<Club*> table = league ? league->GetLeagueTable() : std::vector<Club*>();
    if (table.empty()) return std::nullopt;
    int64_t sum = 0;
    for (const Club* club : table) sum += club->_fanbase;
    return sum / static_cast<int64_t>(table.size());
}

// The user's fans grow with the level the club reaches.
int32_t UsersPromotionFanGain(int32_t fanbase, int newTier, Country country)
{
    // Divided before multiplying, so the shares are whole tenths: 12345 fans give 1234, and five
    // of them 6170.
    const int32_t tenth = fanbase / 10;
    switch (newTier) {
    case 1: {
        const std::optional<int64_t> average = TopLeagueAverageFanbase(country);
        // With 300000 fans against an average of 900000, the gap of 600000 is cut to eight tenths
        // of the fans, 240000. A club already at or above the average gains a twentieth instead.
        if (average && *average > fanbase)
            return static_cast<int32_t>(std::min<int64_t>(*average - fanbase, static_cast<int64_t>(tenth) * 8));
        return fanbase / 20;
    }
    case 2:
        return tenth * 5;
    case 3:
    case 4:
        return tenth * 4;
    case 5:
        return tenth * 3;
    default:
        return 0;
    }
}

// Returns the loss as a positive number; Relegate negates it.
int32_t UsersRelegationFanLoss(int32_t fanbase, int newTier)
{
    const int32_t tenth = fanbase / 10;
    if (newTier == 2) return tenth * 4;
    if (newTier >= 3 && newTier <= 5) return tenth * 3;
    return 0;
}

} // namespace

bool Club::IsUsersClub() const { return World::MyClub() == this; }

bool Club::CheckForPromotion() const
{
    const std::optional<BuiltInCompetitions::LeagueRow> shape = CompetitionManager::GetLeagueRow(_countryID, _tier);
    if (!shape) return false;
    const League* league = CompetitionManager::GetLeague(_countryID, _tier);
    return _leagueRank <= shape->automaticPromotion || (league && league->PromotionPlayoffWinner() == this);
}

bool Club::CheckForRelegation() const
{
    const std::optional<BuiltInCompetitions::LeagueRow> shape = CompetitionManager::GetLeagueRow(_countryID, _tier);
    if (!shape) return false;
    const League* league = CompetitionManager::GetLeague(_countryID, _tier);
    // With 20 teams and 3 going down, ranks 18 to 20 are past 17 and count.
    return _leagueRank > shape->teamCount - shape->automaticRelegation ||
           (league && league->RelegationPlayoffLoser() == this);
}

void Club::Promote(int newTier)
{
    // 50 lies outside the ranks 1 to 8 that GetClubAttractiveness rewards, so a place won in a
    // lower league earns no bonus there.
    _lastSeasonRank = 50;
    if (_tier == 1) {
        host::Log::Error("cannot promote already in top tier");
        return;
    }
    _tier = static_cast<int8_t>(newTier);
    TRVUser* user = World::CurrentUser();
    if (IsUsersClub() && user) {
        // Counted before AllPromotions is asked, so this promotion is included and the third one
        // unlocks the achievement.
        CountInRecords(*user, &TRVUser::ClubRecord::promotions);
        const int year = DateManager::GetDate().Year();
        // Compared before LastPromotionYear is overwritten: a stored 2024 and a promotion in 2025
        // are back to back.
        if (year == user->LastPromotionYear + 1) AchievementManager::UnlockAchievement(Achievement::BackToBackPromotions);
        user->LastPromotionYear = year;
        if (AllPromotions(*user) > 2) AchievementManager::UnlockAchievement(Achievement::Achieve3Promotions);
        user->AdjustReputation(2.0f, true);
        AdjustFanbase(UsersPromotionFanGain(_fanbase, newTier, _countryID));
    } else {
        AdjustFanbase(_fanbase / 10);
    }
    _financeController->SetSupplementaryPayment(0.0f);
    // Looked up with the new _tier. With 20 teams and 3 going down the expected rank is 18, the
    // first relegation place.
    if (const auto league = CompetitionManager::GetLeagueRow(_countryID, _tier))
        _expectedRank = static_cast<int8_t>(league->teamCount - league->automaticRelegation + 1);
    AdjustStaffRatingsAfterPromotion();
    caclulatedJobDifficulty = -1;
}

void Club::Relegate(bool twoLeagueRelegation)
{
    const std::optional<BuiltInCompetitions::LeagueRow> league = CompetitionManager::GetLeagueRow(_countryID, _tier);
    int newTier = _tier + (twoLeagueRelegation ? 2 : 1);
    // A club leaving the bottom league gets the tier after the last one: with four leagues, 5. The
    // row has to be the old league's, so it is fetched before _tier changes.
    if (league && league->bottomLeague) newTier = CompetitionManager::GetLeagueCountForCountry(_countryID) + 1;
    _tier = static_cast<int8_t>(newTier);
    // Only a drop into tier 2 sets this payment; Promote clears it.
    if (newTier == 2)
        _financeController->SetSupplementaryPayment(
            static_cast<float>(Utils::RoundToSignificantFigure(_financeController->_tvMoney * 0.6)));
    _lastSeasonRank = 0;
    TRVUser* user = World::CurrentUser();
    if (IsUsersClub() && user) {
        user->RelegatedLastSeason = true;
        CountInRecords(*user, &TRVUser::ClubRecord::relegations);
        user->AdjustReputation(-2.5f, true);
        AdjustFanbase(-UsersRelegationFanLoss(_fanbase, newTier));
    } else {
        AdjustFanbase(-(_fanbase / 10));
    }
    _expectedRank = RelegatedExpectedRank;
    AdjustStaffRatingsAfterRelegation();
    caclulatedJobDifficulty = -1;
}

void Club::AdjustStaffRatingsAfterPromotion()
{
    // The index in _allStaff is the StaffType value, and a post may be empty.
    for (size_t post = 0; post < _allStaff.size(); ++post) {
        if (Staff* staff = _allStaff[post]) {
            const int rating = staff->_rating + StaffRatingStep(static_cast<StaffType>(post));
            // Stops at 95 without pulling a higher rating down: 93 plus 4 becomes 95, while 97
            // stays 97.
            staff->_rating = static_cast<int8_t>(std::min(rating, std::max<int>(staff->_rating, StaffRatingCeiling)));
        }
    }
}

void Club::AdjustStaffRatingsAfterRelegation()
{
    for (size_t post = 0; post < _allStaff.size(); ++post) {
        if (Staff* staff = _allStaff[post]) {
            const int rating = staff->_rating - StaffRatingStep(static_cast<StaffType>(post));
            // The same idea at the lower end: 47 minus 4 stops at 45, while 40 stays 40.
            staff->_rating = static_cast<int8_t>(std::max(rating, std::min<int>(staff->_rating, StaffRatingFloor)));
        }
    }
}

bool Club::HasWonLeague() const
{
    const League* league = CompetitionManager::GetLeague(_countryID, _tier);
    // Being first is not enough; the league's matches must all have been played.
    return _leagueRank == 1 && league && league->AllPlayed();
}

bool Club::HasWonDomesticCup() const
{
    const int cups = CompetitionManager::GetCupCountForCountry(_countryID);
    for (int cupTier = 1; cupTier <= cups; ++cupTier) {
        if (CompetitionManager::GetCompetitionWinner(CompetitionManager::GetCupID(_countryID, cupTier)) == this) return true;
    }
    return false;
}

bool Club::HasWonInternationalCup() const
{
    static const std::array<const char*, 3> continental = {"UEFA_1", "UEFA_2", "COPA_1"};
    return std::any_of(continental.begin(), continental.end(),
                       [&](const char* id) { return CompetitionManager::GetCompetitionWinner(id) == this; });
}
