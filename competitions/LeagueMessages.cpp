// What a league tells the user at the end of its season and after its play-off, and its
// manager awards.
#include <array>
#include <functional>

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "messages/Newspaper.h"
#include "model/Achievement.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/NewsPaperHeadline.h"
#include "model/RewardType.h"
#include "model/ScreenRequests.h"
#include "model/StaffType.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "services/RateAppManager.h"
#include "services/RewardsList.h"
#include "simulation/MoraleManager.h"

namespace {

// A club of -1 means the headline names no club, as in PromotionMessages and in DefeatHeadline
// without an opponent.
void Headline(NewsPaperHeadline kind, int32_t club, const std::string& text)
{
    Newspaper::SetPendingNewspaper(kind, club, text, -1, -1, 1);
}

void PromotionMessages(const Fixture& fixture)
{
    Headline(NewsPaperHeadline::TeamPromoted, -1, fixture._compID);
    RewardsList::NewReward(RewardType::Promotion, 0);
    MoraleManager::UpdateConfidenceImmediatlyAfterPromotion();
}

void DefeatHeadline(const Fixture& fixture, const Club* opponent)
{
    Headline(NewsPaperHeadline::CupFinalLoss, opponent ? opponent->_clubID : -1, fixture._compID);
}

// One country's title achievements, indexed by tier minus 1. The numbers are cast straight to
// Achievement, so they must stay in step with that enum.
struct TitleAchievements {
    Country country;
    std::array<int, 5> byTier; // -1: none
};

constexpr std::array<TitleAchievements, 14> TitleTable = {{
    {Country::England, {8, 9, 10, 11, 12}},
    {Country::France, {13, 14, -1, -1, -1}},
    {Country::Germany, {15, 16, -1, -1, -1}},
    {Country::Italy, {17, 18, -1, -1, -1}},
    {Country::Spain, {19, 20, -1, -1, -1}},
    {Country::Scotland, {21, 22, -1, -1, -1}},
    {Country::Portugal, {23, -1, -1, -1, -1}},
    {Country::Netherlands, {24, -1, -1, -1, -1}},
    {Country::Turkey, {25, -1, -1, -1, -1}},
    {Country::Russia, {26, -1, -1, -1, -1}},
    {Country::US, {27, -1, -1, -1, -1}},
    {Country::Argentina, {28, -1, -1, -1, -1}},
    {Country::Brazil, {29, -1, -1, -1, -1}},
    {Country::Mexico, {30, -1, -1, -1, -1}},
}};

// England at tier 2 reads byTier[1], which is 9. A country without a row, or a tier holding -1,
// unlocks nothing.
void UnlockTitle(Country country, int tier)
{
    // byTier has five entries, so any other tier would index outside it.
    if (tier < 1 || tier > 5) return;
    for (const TitleAchievements& row : TitleTable)
        if (row.country == country && row.byTier[static_cast<size_t>(tier - 1)] >= 0)
            AchievementManager::UnlockAchievement(static_cast<Achievement>(row.byTier[static_cast<size_t>(tier - 1)]));
}

// Points per match possible, over the fixtures that count; none without points.
double Score(const std::vector<Fixture*>& fixtures, const Club* club)
{
    int points = 0;
    int matches = 0;
    for (const Fixture* f : fixtures) {
        if (!f->_played) continue;
        ++matches;
        const Club* winner = f->GetWinner();
        // A played match without a winner counts as a draw. Two wins, a draw and a defeat give 7
        // points.
        points += winner == club ? 3 : winner == nullptr ? 1 : 0;
    }
    // Dividing by the possible points makes clubs with different numbers of matches comparable: 7
    // points from 4 matches score 7 / 12, about 0.58. The zero case avoids a division by zero.
    return matches > 0 ? points / (3.0 * matches) : 0.0;
}

// Scores each club that has a manager over the fixtures the callback picks for it. The result is
// null when nobody has a score above zero.
Staff* BestManager(const std::vector<Club*>& table, const std::function<std::vector<Fixture*>(Club*)>& fixturesOf)
{
    Staff* best = nullptr;
    double bestScore = 0.0;
    for (Club* club : table) {
        Staff* manager = club->GetStaffMember(StaffType::Manager);
        if (!manager) continue;
        const double score = Score(fixturesOf(club), club);
        // The comparison is strict, so on equal scores the manager of the club earlier in the
        // table stays ahead, and a score of 0 never wins.
        if (score > bestScore) {
            bestScore = score;
            best = manager;
        }
    }
    return best;
}

} // namespace

// Sorts the call by the fixture's competition: this league's own play-off first, then its regular
// season.
void League::CheckForCompetitionMessages(int32_t /*result*/, Fixture& fixture, int32_t /*ourStanding*/, Club* opponent,
                                         int32_t /*opponentStanding*/)
{
    Club* mine = World::MyClub();
    if (!mine) return;
    if (!_playoffID.empty() && fixture._compID == _playoffID) {
        PlayoffMessages(fixture, *mine, opponent);
        return;
    }
    // Season-end messages need the final table, so the match must already be taken off
    // matchesRemaining, and the table sorted and ranked, before this call.
    if (fixture._compID == _compID && matchesRemaining == 0) SeasonEndMessages(fixture, *mine);
}

void League::PlayoffMessages(const Fixture& fixture, Club& mine, const Club* opponent) const
{
    if (_playoffs == PlayoffType::Standard) {
        // Round 2 is the final. The semi-final legs bring no message.
        if (fixture._round != 2) return;
        if (fixture.GetWinner() == &mine) PromotionMessages(fixture);
        else if (fixture.GetLoser() == &mine) DefeatHeadline(fixture, opponent);
        return;
    }
    if (!HasRelegationPlayoff()) return;
    const std::vector<Fixture*> legs = FixtureManager::GetAllFixturesForCompetition(_playoffID);
    // The aggregate means something only once both legs are played, so the first leg stays silent.
    if (legs.size() < 2 || !legs[0]->_played || !legs[1]->_played) return;
    const TieOutcome tie = TwoLegOutcome(*legs[0], *legs[1]);
    Club* winner = tie.winner;
    Club* loser = tie.loser;
    // Only an upset is news. A tier 4 challenger beating a tier 3 club passes, as 4 > 3; when the
    // tier 3 club wins, nobody changes division and neither side gets a message.
    if (!winner || !loser || winner->GetTier(true) <= loser->GetTier(true)) return;
    if (loser == &mine) DefeatHeadline(fixture, opponent);
    else if (winner == &mine && winner->GetTier(false) > loser->GetTier(false)) PromotionMessages(fixture);
}

// Picks one of three outcomes: champion, automatic promotion or survival. The unbeaten and season
// target checks stand apart from that choice and can come on top of it.
void League::SeasonEndMessages(const Fixture& fixture, Club& mine) const
{
    if (mine._leagueInfo.lost == 0) AchievementManager::UnlockAchievement(Achievement::SeasonUnbeaten);
    // The champion is found by table order and is tested first, because rank 1 would also satisfy
    // the promotion test below.
    if (!_teams.empty() && _teams.front() == &mine) {
        TitleMessages(fixture, mine);
    } else if (_automaticPromotion >= 1 && mine._leagueRank <= _automaticPromotion) {
        PromotionMessages(fixture);
        RateAppManager::RateOurApp();
    } else {
        const TRVUser* user = CompetitionManager::CurrentUser();
        // With 20 clubs and 3 automatic relegation places, rank 17 or better counts as survival.
        // The headline also needs the user to have admitted relegation fears earlier.
        if (user && user->userMessageData.RelegationFearsAdmitted && mine._leagueRank <= _teamCount - _automaticRelegation)
            Headline(NewsPaperHeadline::AvoidRelegation, -1, std::string());
    }
    // A difference of zero or less counts as the target met. The reward popup also needs a bonus
    // above zero, while the achievement and the payment call do not.
    if (mine.GetRankDifference() <= 0) {
        const TRVUser* user = CompetitionManager::CurrentUser();
        if (user && user->GetHitTargetBonus() > 0) RewardsList::NewReward(RewardType::HitSeasonTarget, 0);
        AchievementManager::UnlockAchievement(Achievement::MeetTarget);
        mine.GetFinanceController().PayEndOfSeasonRewardBonus();
    }
}

void League::TitleMessages(const Fixture& fixture, Club& mine) const
{
    const int tier = mine.GetTier(false);
    MoraleManager::UpdateConfidenceImmediatlyAfterWinningCompetition(true, tier, fixture._compID);
    Headline(NewsPaperHeadline::TeamwinsLeague, mine._clubID, fixture._compID);
    RewardsList::NewReward(RewardType::WinLeague, 0);
    // Tier 1 has no division above it, so only a title lower down also brings the promotion
    // reward.
    if (tier > 1) RewardsList::NewReward(RewardType::Promotion, 0);
    RateAppManager::RateOurApp();
    UnlockTitle(mine.GetCountry(), tier);
    const bool domestic = mine.HasWonDomesticCup();
    const bool international = mine.HasWonInternationalCup();
    // Either kind of cup makes the double with the league title; holding both unlocks the treble
    // as well.
    if (domestic) AchievementManager::UnlockAchievement(Achievement::WinLeagueAndCupDouble);
    if (international) AchievementManager::UnlockAchievement(Achievement::WinLeagueAndCupDouble);
    if (domestic && international) AchievementManager::UnlockAchievement(Achievement::DoTheTreble);
}

Staff* League::GetManagerOfTheMonth() const
{
    const host::Date today = DateManager::GetDate();
    // The window opens on the first day of the current month, so on the 1st it reaches back no
    // further than that day.
    const host::Date monthStart(today.Year(), today.Month(), 1);
    return BestManager(_teams, [&](Club* club) { return FixtureManager::GetFixturesForClubFromDate(club, monthStart, true); });
}

Staff* League::GetManagerOfTheSeason() const
{
    // Half the number of clubs is the least number of fixtures a club must have: 10 in a league of
    // 20.
    const size_t needed = _teams.size() / 2;
    return BestManager(_teams, [&](Club* club) {
        std::vector<Fixture*> fixtures = FixtureManager::GetAllFixturesForClub(club);
        // An emptied list scores 0, which BestManager never picks, so this rules the club out. The
        // test is on the length of the list, while Score counts only the played matches in it.
        if (fixtures.size() < needed) fixtures.clear();
        return fixtures;
    });
}
