// A cup's final decided, and what the board and the papers say after a cup match of the user's club.
#include <array>
#include <stdexcept>

#include "competitions/CompetitionManager.h"
#include "competitions/CupData.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"
#include "model/Achievement.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/NewsPaperHeadline.h"
#include "model/RewardType.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "services/RateAppManager.h"
#include "services/RewardsList.h"
#include "simulation/MoraleManager.h"

namespace {

// The board sees a gap of more than this in the clubs' ratings as a giant-killing or an upset.
constexpr int32_t kBoardRatingGap = 7;
// This wider gap serves only the newspaper line for losing to a low-ranked club. With ourRank 5
// the headline needs an opponentRank of 16 or more, since 5 < 16 - 10 holds and 5 < 15 - 10 does
// not.
constexpr int32_t kLowRankedDefeatGap = 10;

// The country achievement of a cup win: every country's main cup, and each of England's cups.
struct CupAchievement {
    Country country;
    int32_t cupTier;
    Achievement achievement;
};

// The array size is fixed at 17, so an added row needs the size raised too. Shrinking the table
// without lowering the size would leave a zero-filled row that the lookup still compares.
constexpr std::array<CupAchievement, 17> CupAchievements = {{
    {Country::Argentina, 1, Achievement::WinAC1}, {Country::Brazil, 1, Achievement::WinBC1},
    {Country::Mexico, 1, Achievement::WinMC1},    {Country::Netherlands, 1, Achievement::WinNC1},
    {Country::Portugal, 1, Achievement::WinPC1},  {Country::Russia, 1, Achievement::WinRC1},
    {Country::Scotland, 1, Achievement::WinScoC1}, {Country::Turkey, 1, Achievement::WinTC1},
    {Country::US, 1, Achievement::WinUSC1},       {Country::France, 1, Achievement::WinFC1},
    {Country::Germany, 1, Achievement::WinGC1},   {Country::Italy, 1, Achievement::WinIC1},
    {Country::Spain, 1, Achievement::WinSC1},     {Country::England, 1, Achievement::WinEC1},
    {Country::England, 2, Achievement::WinEC2},   {Country::England, 3, Achievement::WinEC3},
    {Country::England, 4, Achievement::WinEC4},
}};

// A country and tier without a row unlock nothing, for example a tier-2 cup outside England.
void UnlockCupAchievement(Country country, int32_t cupTier)
{
    for (const CupAchievement& row : CupAchievements)
        if (row.country == country && row.cupTier == cupTier) AchievementManager::UnlockAchievement(row.achievement);
}

// The param is a club id in some kinds and -1 where the headline names no club.
void Headline(NewsPaperHeadline kind, int32_t param, const std::string& compID)
{
    Newspaper::SetPendingNewspaper(kind, param, compID, -1, -1, 1);
}

void BoardTicker(const Club& club, TickerTapePanelType kind)
{
    TickerTapeList::NewMessage(&club, kind, std::nullopt, "ButtonOkay", 0);
}

// The club a defeat of the user's club puts out: on aggregate with the linked first leg or drawn
// match, then the shoot-out and away goals; none when nothing separates them.
const Club* ClubOut(const Fixture& fixture, const Fixture* linked, const Club& mine)
{
    // Callers come here only after a defeat, so a tie of one match puts the user's club out.
    if (!linked) return &mine;
    // The linked match had the sides swapped, so this home club's earlier goals are the linked
    // away score. After a first leg won 3-0 at home, a 0-1 defeat away gives home 1 + 0 = 1 and
    // away 0 + 3 = 3, and the home club is out. A drawn match adds the same goals to both sides,
    // so its replay alone decides.
    const int home = fixture._homeScore + linked->_awayScore;
    const int away = fixture._awayScore + linked->_homeScore;
    if (home != away) return home < away ? fixture._homeTeam : fixture._awayTeam;
    if (fixture.WentToPenalties()) return &mine;
    const int homeAway = linked->_awayScore;
    const int awayAway = fixture._awayScore;
    if (homeAway == awayAway) return nullptr;
    return homeAway < awayAway ? fixture._homeTeam : fixture._awayTeam;
}

} // namespace

// Finds the final as the first stored fixture of this cup in the last round of _rounds, then hands
// out rewards, history and headline in that order. Both failure checks come before the first
// reward, so a throw changes nothing.
void CupData::CupFinalDecided()
{
    const int32_t finalRound = _rounds.empty() ? -1 : _rounds.back()->_roundIndex;
    const Fixture* final = nullptr;
    for (const auto& fixture : FixtureManager::AllFixtures) {
        if (fixture->_compID == _compID && fixture->_round == finalRound) {
            final = fixture.get();
            break;
        }
    }
    if (!final || !final->_played) throw std::runtime_error("Cup finished but unable to find final: " + _compID);
    Club* winner = final->GetWinner();
    if (!winner) throw std::runtime_error("Cup has no winner: " + _compID);

    TRVUser* user = CompetitionManager::CurrentUser();
    const Club* mine = World::MyClub();
    // The winner is known to be non-null here, so a user without a club never matches.
    if (user && mine == winner) {
        MoraleManager::UpdateConfidenceImmediatlyAfterWinningCompetition(false, _tier, _compID);
        user->IncreaseCupWins(_compID, DateManager::GetDate().Year());
        // Only tier 1 counts as major: 100000 fans and 1.0 reputation, against 30000 and 0.5 for
        // every other tier.
        const bool major = _tier == 1;
        winner->AdjustFanbase(major ? 100000 : 30000);
        user->AdjustReputation(major ? 1.0f : 0.5f, true);
        RewardsList::NewReward(major ? RewardType::WinMajorCup : RewardType::WinMinorCup, 0);
        // The treble is tested inside the double, so an international cup without the league
        // unlocks neither.
        if (winner->HasWonLeague()) {
            AchievementManager::UnlockAchievement(Achievement::WinLeagueAndCupDouble);
            if (winner->HasWonInternationalCup()) AchievementManager::UnlockAchievement(Achievement::DoTheTreble);
        }
        RateAppManager::RateOurApp();
        UnlockCupAchievement(winner->GetCountry(), _tier);
    }
    // The history takes every winner, not just the user's club, as long as there is a user.
    if (user) user->competitionHistoryManager.AddCupWinner(_compID, winner->_clubID, true);
    // A final of the user's club gets its headline from CheckForCompetitionMessages, so a second
    // one here would double the news.
    if (mine && final->InvolvesClub(mine)) return;
    if (user && _country == user->_prefCountry && _tier <= 2)
        Headline(NewsPaperHeadline::TeamWinsCups, winner->_clubID, _compID);
}

// A result of 1 is a win and 0 a draw; anything else runs on as a defeat. The opponent may be null
// on the draw and defeat paths, which test it before use.
void CupData::CheckForCompetitionMessages(int32_t result, Fixture& fixture, int32_t ourRank, Club* opponent,
                                          int32_t opponentRank)
{
    const Club* mine = World::MyClub();
    if (!mine) return;
    // The number of matches in the round tells its stage: 1 is read as the final and 2 as a
    // semi-final.
    const int32_t ties = CompetitionManager::GetMatchCount(fixture._compID, fixture._round);
    if (result == 1) {
        // An opponentRank of 5 against an ourRank of 13 delights the board, as 12 < 13; an ourRank
        // of 12 does not.
        if (opponentRank + kBoardRatingGap < ourRank) BoardTicker(*mine, TickerTapePanelType::BoardDelightedCupWin);
        if (ties == 1) Headline(NewsPaperHeadline::TeamWinsCups, mine->_clubID, fixture._compID);
        return;
    }
    if (result == 0) {
        // A lower tier number is the higher division, so a tier-2 club held by a tier-1 club makes
        // the news.
        if (opponent && opponent->GetTier(true) < mine->GetTier(true))
            Headline(NewsPaperHeadline::GoodCupResult, opponent->_clubID, fixture._compID);
        return;
    }

    const Round* round = GetRound(fixture._round);
    const bool twoLeg = round && round->_roundType == RoundType::TwoLeg;
    // A first leg leaves the tie open: the second leg's result decides the exit.
    if (twoLeg && fixture._replay < 0) return;
    // _replay holds the game id of the earlier match, for a replay and a second leg alike. A match
    // from another competition is dropped below, and ClubOut then sees a single match.
    const Fixture* linked = fixture._replay >= 0 ? FixtureManager::GetFixture(fixture._replay) : nullptr;
    if (linked && linked->_compID != fixture._compID) linked = nullptr;
    // A lost second leg can still win the tie on aggregate, and then there is no exit to report.
    if (ClubOut(fixture, linked, *mine) != mine) return;

    if (ourRank < opponentRank - kBoardRatingGap) BoardTicker(*mine, TickerTapePanelType::BoardDisapointedCupExit);
    if (ties == 1) {
        Headline(NewsPaperHeadline::CupFinalLoss, opponent ? opponent->_clubID : -1, fixture._compID);
    } else if (ties == 2) {
        // A semi-final never falls through to the low-ranked headline below, whatever the gap
        // between the clubs.
        if (!twoLeg || linked) Headline(NewsPaperHeadline::TeamLosesInSemiFinalOfAnyCup, -1, fixture._compID);
    } else if (ourRank < opponentRank - kLowRankedDefeatGap) {
        Headline(NewsPaperHeadline::TeamLosesCupGameToLowRankedTeam, -1, fixture._compID);
    }
}
