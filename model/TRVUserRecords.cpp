/*
 * Keeps the user's career history: running counts for the present club and the present manager, an
 * archive of former clubs, the trophies won, and lists of cup winners and monthly awards. A result
 * or trophy goes into both running records, which are created on first use. Clearing the club
 * record dates it, copies it to the archive and only then resets it. Career totals, achievements
 * and questions about earlier jobs are answered from the running club record plus that archive.
 */
#include "model/TRVUser.h"

#include "model/Achievement.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/MoneyValue.h"
#include "model/RewardType.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "services/RewardsList.h"

namespace {

using ClubRecord = TRVUser::ClubRecord;

// The initial winners of the domestic main cups.
const std::pair<const char*, int32_t> kInitialDomCupWinners[] = {
    {"E_1C", 26}, {"F_1C", 3}, {"I_1C", 163}, {"G_1C", 39}, {"S_1C", 149},
    {"B_1C", 480}, {"A_1C", 119}, {"M_1C", 402}, {"U_1C", 342},
};

// Compared with a strict less-than: a job that ended 364 days ago is recent, one that ended 365
// days ago is not.
constexpr int kRecentDays = 365;
constexpr int32_t kTrophyRewardValue = 5;

std::string GameDateText() { return DateManager::GetDate().ToString(); }

// A record date that does not parse counts as no date.
std::optional<int> DaysSince(const std::string& text)
{
    const std::optional<host::Date> date = host::Date::Parse(text);
    if (!date) return std::nullopt;
    return host::Date::DaysBetween(*date, DateManager::GetDate());
}

// Reset gives a new record its start date and club, so code that needs a record should come
// through here rather than fill the optional itself.
ClubRecord& Made(std::optional<ClubRecord>& record)
{
    if (!record) {
        record = ClubRecord{};
        record->Reset();
    }
    return *record;
}

bool InAnotherCountry(int32_t clubID, Country country)
{
    const Club* club = World::ClubByID(clubID);
    return club && club->GetCountry() != country;
}

void UnlockAchievement(Achievement achievement)
{
    AchievementManager::UnlockAchievement(achievement);
}

// The field over the current club record and every former one.
int32_t CareerTotal(const TRVUser& user, int32_t ClubRecord::*field)
{
    // The manager record is left out because AddTrophy counts the same trophy there too. One title
    // now plus two and one at former clubs gives 4.
    int32_t total = user._currentClubRecords ? (*user._currentClubRecords).*field : 0;
    if (user._playerClubRecords)
        for (const ClubRecord& r : *user._playerClubRecords) total += r.*field;
    return total;
}

// Both current records count the trophy; a career without record books gets them first.
void AddTrophy(TRVUser& user, int32_t ClubRecord::*field, const std::string& competitionID, int32_t year)
{
    if (!user._playerClubRecords) user._playerClubRecords.emplace();
    ++(Made(user._currentClubRecords).*field);
    ++(Made(user._currentManagerRecords).*field);
    user.trophiesWon.emplace_back(competitionID, year);
}

void QueueTrophyReward(const std::string& competitionID)
{
    RewardsList::NewReward(RewardType::Trophy, kTrophyRewardValue,
                                               competitionID, 0);
}

} // namespace

// ---- ClubRecord ----

void TRVUser::ClubRecord::AddResult(int result, bool leagueGame, int goalsFor, int goalsAgainst)
{
    ++_played;
    _goalsFor += goalsFor;
    _goalsAgainst += goalsAgainst;
    if (leagueGame) ++_leaguePlayed;
    // A result of 1 is a win, 0 a draw and any other value a defeat. Only league games bring
    // points: a 2-1 cup win adds a win and its goals but leaves _points alone.
    if (result == 1) {
        ++_won;
        if (leagueGame) _points += 3;
    } else if (result == 0) {
        ++_drawn;
        if (leagueGame) _points += 1;
    } else {
        ++_lost;
    }
}

void TRVUser::ClubRecord::SetFromRecord(const ClubRecord& oldRecord)
{
    // The assignment overwrites the whole object, so the end date is put aside first. A caller can
    // therefore set it before the call, as ClearCurrentClubRecords does.
    const std::string endDate = _endDate;
    *this = oldRecord;
    _endDate = endDate;
}

// Only the totals are summed. Club, dates and record holders stay those of this record.
void TRVUser::ClubRecord::AddToRecord(const ClubRecord& o)
{
    _played += o._played;
    _won += o._won;
    _drawn += o._drawn;
    _lost += o._lost;
    _goalsFor += o._goalsFor;
    _goalsAgainst += o._goalsAgainst;
    _leaguePlayed += o._leaguePlayed;
    _points += o._points;
    leagueTitles += o.leagueTitles;
    cupWins += o.cupWins;
    promotions += o.promotions;
    relegations += o.relegations;
    AddToMoneyTotal(transfersInValue, o.transfersInValue, "transfersInValue");
    AddToMoneyTotal(transfersOutValue, o.transfersOutValue, "transfersOutValue");
}

void TRVUser::ClubRecord::Reset()
{
    // The club comes from World's current user, so that user's _club must already name the new
    // club. With no user or an unknown club the ID becomes -1, and such a record is not archived
    // later.
    const TRVUser* user = World::CurrentUser();
    const Club* club = user ? World::ClubByID(user->_club) : nullptr;
    // A new spell: every count and record field starts again; the "none" fields hold -1.
    *this = ClubRecord();
    _startDate = GameDateText();
    _clubID = club ? club->_clubID : -1;
    for (int32_t* none : {&highestAttendanceSeason, &highestAttendanceOpponent, &recordWinOpponent, &recordWinSeason,
                          &recordLossOpponent, &recordLossSeason, &leadingScorerAvatar, &leadingScorerSeason,
                          &mostGoalsScoredSeason, &leastGoalsConceededSeason, &mostPlayedGamesAvatar,
                          &longestManagerAvatar, &recordSigningAvatar, &recordSaleAvatar, &longestwinningStreakSeason,
                          &longestUnbeatenStreakSeason, &mostSuccessfulManagerAvatar})
        *none = -1;
}

// ---- Cup winners and monthly awards ----

void TRVUser::SetDomCupWinner(const std::string& comp, int32_t clubID)
{
    for (auto& [cup, club] : domCupWinners) {
        if (cup != comp) continue;
        club = clubID;
        return;
    }
    domCupWinners.emplace_back(comp, clubID);
}

int32_t TRVUser::GetDomCupWinner(const std::string& cupID)
{
    // The initial winners are filled in on the first question if the list is still empty. A cup
    // that is not in it gives -1.
    if (domCupWinners.empty()) SetInitialDomCupWinners();
    for (const auto& [cup, club] : domCupWinners)
        if (cup == cupID) return club;
    return -1;
}

void TRVUser::SetInitialDomCupWinners()
{
    // Going through SetDomCupWinner means a repeated call puts these cups back to their initial
    // winners without duplicates.
    for (const auto& [cup, club] : kInitialDomCupWinners) SetDomCupWinner(cup, club);
}

void TRVUser::AddMonthlyAward(const std::string& compID, int32_t managerID, std::vector<TopScorerInfo> topScorers)
{
    monthlyLeagueAwards.emplace_back(compID, managerID, std::move(topScorers));
}

// ---- Records ----

void TRVUser::AddResultToRecords(int result, bool leagueGame, int goalsFor, int goalsAgainst)
{
    ClubRecord& manager = Made(_currentManagerRecords);
    ClubRecord& club = Made(_currentClubRecords);
    manager.AddResult(result, leagueGame, goalsFor, goalsAgainst);
    club.AddResult(result, leagueGame, goalsFor, goalsAgainst);
    Club* myClub = World::ClubByID(_club);
    const Staff* hired = myClub ? myClub->GetStaffMember(StaffType::Manager) : nullptr;
    // The spell must beat the record, not equal it: against a record of 40 games the 41st takes it
    // over. The present match is already counted, since the result was added above.
    if (!hired || manager._played <= club.longestManagerGames) return;
    club.longestManagerGames = manager._played;
    club.longestManagerAvatar = hired->_avatarID;
    club.longestManagerName = hired->_name;
}

void TRVUser::CheckManagersCareerForRecords(const Staff* manager)
{
    // One match says nothing, and a caretaker (staff id -1) is no manager of the club's own.
    if (!manager || !_currentManagerRecords || !_currentClubRecords || _currentManagerRecords->_played <= 1 ||
        manager->_staffID == -1)
        return;
    // The casts keep the fraction: 45 points from 20 matches give 2.25, not 2. The check above
    // also rules out a zero divisor.
    const float pointsPerGame =
        static_cast<float>(_currentManagerRecords->_points) / static_cast<float>(_currentManagerRecords->_played);
    ClubRecord& club = *_currentClubRecords;
    if (pointsPerGame <= club.mostSuccessfulManagerPtsPerGame) return;
    club.mostSuccessfulManagerPtsPerGame = pointsPerGame;
    club.mostSuccessfulManagerAvatar = manager->_avatarID;
    club.mostSuccessfulManagerName = manager->_name;
}

void TRVUser::ClearCurrentManagerRecords() { Made(_currentManagerRecords).Reset(); }

void TRVUser::ClearCurrentClubRecords()
{
    if (!_playerClubRecords) _playerClubRecords.emplace();
    // A record without a club (-1) is dropped, not archived. The copy has to be made before the
    // Reset below wipes the counts.
    if (_currentClubRecords && _currentClubRecords->_clubID != -1) {
        ClubRecord archived;
        archived._endDate = GameDateText();
        archived.SetFromRecord(*_currentClubRecords);
        _playerClubRecords->push_back(std::move(archived));
    }
    Made(_currentClubRecords).Reset();
}

// Gives 0 without a club record, and also when its start date does not parse.
int TRVUser::GetTimeInCurrentJob() const
{
    if (!_currentClubRecords) return 0;
    return DaysSince(_currentClubRecords->_startDate).value_or(0);
}

bool TRVUser::HasManagedInAnotherCountry(Country country) const
{
    // The present club is asked first, then the former ones from the newest back. The ID tests
    // leave out spells without a club.
    if (_currentClubRecords && _currentClubRecords->_clubID != -1 &&
        InAnotherCountry(_currentClubRecords->_clubID, country))
        return true;
    if (!_playerClubRecords) return false;
    return std::any_of(_playerClubRecords->rbegin(), _playerClubRecords->rend(), [country](const ClubRecord& r) {
        return r._clubID >= 0 && InAnotherCountry(r._clubID, country);
    });
}

bool TRVUser::HasManangedClubInTheLastYear(const Club& club) const
{
    if (club._clubID == _club) return true;
    if (!_playerClubRecords || _playerClubRecords->empty()) return false;
    // The club he left last stays closed to him, however long ago that was.
    if (_playerClubRecords->back()._clubID == club._clubID) return true;
    // A club can be in the archive more than once, so its other spells are tried too. A spell
    // whose end date does not parse is not recent.
    return std::any_of(_playerClubRecords->begin(), _playerClubRecords->end(), [&club](const ClubRecord& r) {
        if (r._clubID != club._clubID) return false;
        const std::optional<int> days = DaysSince(r._endDate);
        return days && *days < kRecentDays;
    });
}

void TRVUser::IncreaseCupWins(const std::string& cupID, int32_t year)
{
    AddTrophy(*this, &ClubRecord::cupWins, cupID, year);
    if (CareerTotal(*this, &ClubRecord::cupWins) > 2) UnlockAchievement(Achievement::Achieve3CupWins);
    QueueTrophyReward(cupID);
}

void TRVUser::IncreaseLeagueTitles(const std::string& leagueID, int32_t year)
{
    AddTrophy(*this, &ClubRecord::leagueTitles, leagueID, year);
    const int32_t titles = CareerTotal(*this, &ClubRecord::leagueTitles);
    // Separate tests, not a chain, since a tenth title passes all three. The new title is already
    // in the total, so the third is the first to pass.
    if (titles > 2) UnlockAchievement(Achievement::Win3LeagueTitles);
    if (titles > 4) UnlockAchievement(Achievement::Win5LeagueTitles);
    if (titles > 9) UnlockAchievement(Achievement::Win10LeagueTitles);
    QueueTrophyReward(leagueID);
}
