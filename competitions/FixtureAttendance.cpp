// The crowd of a fixture, and on completion the user's ticket complaints, crowd records and
// attendance achievements.
#include "competitions/Fixture.h"

#include "competitions/CompetitionManager.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"
#include "model/Achievement.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/NewsPaperHeadline.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"
#include "services/AchievementManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kNeutralCrowdCap = 100000;
constexpr int32_t kNeutralPlayoffExtra = 15000;
constexpr int kComplaintAfterMatches = 4;
constexpr int kWeeksBetweenComplaints = 17;

// Both clubs' desires are summed and applied to their joint fanbase; no stadium capacity enters.
// With desires of 0.5 each and 40000 plus 20000 fans, 1.0 * 60000 * 0.75 gives 45000, or 60000 in
// a play-off. The extra is added before the cap, so a play-off cannot pass 100000 either.
int32_t NeutralCrowd(Club& home, Club& away, bool playoff)
{
    const float desire = home.FanDesire() + away.FanDesire();
    const float fans = static_cast<float>(home._fanbase) + static_cast<float>(away._fanbase);
    int32_t crowd = static_cast<int32_t>(desire * fans * 0.75f);
    if (playoff) crowd += kNeutralPlayoffExtra;
    return std::min(crowd, kNeutralCrowdCap);
}

// Equal fanbases leave the home desire as it is, and visitors without fans cut it to 85%. With
// desire 0.5, 20000 home and 10000 away fans in the same tier, 0.5 * 0.925 * 20000 gives about
// 9250. Each tier the home side's number lies above the visitors' adds 0.15% of the home fans,
// here 30.
int32_t HomeDemand(Club& home, Club& away)
{
    const float homeFans = static_cast<float>(home._fanbase);
    // Without this test a home club with no fans would divide by zero, and the product that
    // follows could not be converted to an integer.
    const float awayShare = homeFans > 0.0f ? static_cast<float>(away._fanbase) / homeFans : 0.0f;
    const float tierGap = static_cast<float>(home.GetTier(true) - away.GetTier(true));
    return static_cast<int32_t>(std::ceil((home.FanDesire() * (awayShare * 0.15f + 0.85f) + tierGap * 0.0015f) * homeFans));
}

bool CanBuildMoreSeats(Club& club)
{
    // CanUpgradeSeating takes these two as arguments; their values are not used, as the yes or no
    // is enough here.
    int32_t extraSeats = 0;
    int32_t cost = 0;
    return club.CanUpgradeStadium() || club.CanUpgradeSeating(extraSeats, cost);
}

// A home match whose demand met the capacity with no works under way counts towards the fans'
// complaint; any other home match lets it fade.
void CountTicketDemand(Club& home, TRVUser& user, bool demandMet)
{
    UserMessageData& data = user.userMessageData;
    const bool works = home.ConstructionJobExists(ConstructionType::stadium) || home.ConstructionJobExists(ConstructionType::seating);
    if (demandMet || works) {
        // One match takes back one count and the floor is zero, so a run of easy matches builds up
        // no credit against later sell-outs.
        if (data.GamesTicketWhereDamandExceededAvailability > 0) --data.GamesTicketWhereDamandExceededAvailability;
        return;
    }
    // The increment stands first in the condition, so the match counts even when no seats can be
    // built. The count is not cleared by a complaint; the week gap below is what spaces complaints
    // out.
    if (++data.GamesTicketWhereDamandExceededAvailability < kComplaintAfterMatches || !CanBuildMoreSeats(home)) return;
    const int32_t week = DateManager::GetWeek();
    // Zero stands for no complaint shown yet. After one in week 10 the next can come in week 27 at
    // the earliest.
    const int32_t shown = data.FansUnhappyWithTicketAvailabilityShown;
    if (shown != 0 && week < shown + kWeeksBetweenComplaints) return;
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::FansUnhappyWithTicketAvailability, -1, std::nullopt, -1, -1, 1);
    user.userMoraleData.AdjustFansConfidenceInYou(-10.0f);
    TickerTapeList::NewMessage(&home, TickerTapePanelType::TicketAvailability, std::nullopt, "ButtonOkay", 1);
    data.FansUnhappyWithTicketAvailabilityShown = week;
}

// An empty record is left empty rather than created, and an equal crowd keeps the older season and
// opponent.
void KeepCrowdRecord(std::optional<TRVUser::ClubRecord>& record, int32_t attendance, int32_t opponent)
{
    if (!record || attendance <= record->highestAttendanceAmount) return;
    record->highestAttendanceAmount = attendance;
    record->highestAttendanceSeason = DateManager::gameDate.Year();
    record->highestAttendanceOpponent = opponent;
}

// The steps are exclusive: a crowd of exactly 10000 unlocks nothing, while 45000 unlocks the first
// three.
void UnlockHomeCrowdAchievements(int32_t attendance)
{
    const std::pair<int32_t, Achievement> steps[] = {{10000, Achievement::HomeAttendance10000},
                                                     {20000, Achievement::HomeAttendance20000},
                                                     {40000, Achievement::HomeAttendance40000},
                                                     {80000, Achievement::HomeAttendance80000}};
    for (const auto& [crowd, achievement] : steps)
        if (attendance > crowd) AchievementManager::UnlockAchievement(achievement);
}

} // namespace

int32_t Fixture::GetAttendance(bool onMatchCompletion)
{
    if (!_homeTeam || !_awayTeam) return 0;
    Club& home = *_homeTeam;
    const int32_t revenueType = CompetitionManager::GetRevenueType(*this);
    // Returning here keeps a neutral match out of the complaints, records and achievements below,
    // even on completion.
    if (revenueType == 2) return NeutralCrowd(home, *_awayTeam, _fixtureType == FixtureType::Playoffs);
    if (revenueType != 0 && revenueType != 1) return 0;

    int32_t demand = HomeDemand(home, *_awayTeam);
    // The increase is added to the demand, so the result is 2.75 times the original: 8000 becomes
    // 22000 before the capacity limit.
    if (_fixtureType == FixtureType::Playoffs && _round == 1) demand += static_cast<int32_t>(static_cast<float>(demand) * 1.75f);
    const int32_t capacity = home.GetCapacity(true);
    const int32_t attendance = std::min(demand, capacity);
    // Queries stop here and change nothing. Completion should be reported once per match, because
    // each such call moves the complaint counter.
    if (!onMatchCompletion) return attendance;

    Club* myClub = World::MyClub();
    TRVUser* user = World::CurrentUser();
    if (myClub == &home && user) {
        // Demand equal to the capacity counts as not met, in line with the sell-out test further
        // down.
        CountTicketDemand(home, *user, demand < capacity);
        KeepCrowdRecord(user->_currentClubRecords, attendance, _awayTeamID);
        KeepCrowdRecord(user->_currentManagerRecords, attendance, _awayTeamID);
    }
    if (myClub == &home) UnlockHomeCrowdAchievements(attendance);
    // Only a match of the user's club counts: a sell-out between two other clubs is not his.
    if (attendance >= capacity && InvolvesClub(myClub)) AchievementManager::UnlockAchievement(Achievement::StadiumSellOut);
    return attendance;
}
