/*
 * Turns a finished match into records, achievements, headlines, press questions and messages for
 * the user's club. Club::CheckForPostMatchMessages gathers the facts into one PostMatch and passes
 * it through the steps in a fixed order; a positive result is a win, a negative one a defeat and
 * zero a draw. Some reactions end the check early, and then the meddling count and the look at the
 * next fixture are skipped. Week stamps in the user's message data space out repeated headlines,
 * and two record books, one for the club and one for the manager, are updated side by side. Lower
 * rank numbers are better throughout.
 */
#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/RatingPrompt.h"
#include "media/MatchDayPrePressConference.h"
#include "messages/MessageCounts.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"
#include "model/Achievement.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/MatchStats.h"
#include "model/NewsPaperHeadline.h"
#include "model/PlayStyle.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "services/RewardsList.h"
#include "services/StoreManager.h"
#include "simulation/MoraleManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"
#include "simulation/StaffRules.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Type = TickerTapePanelType;
using Headline = NewsPaperHeadline;
using ClubRecord = TRVUser::ClubRecord;

constexpr const char* kOkay = "ButtonOkay";
// A loanee goes back when his recovery takes more than this, so 42 days exactly keeps him.
constexpr int kLoanReturnDays = 42;

// What every step of one check reads.
struct PostMatch {
    // Binds the three references only; CheckForPostMatchMessages fills in the rest before the
    // first step runs.
    PostMatch(Club& c, Fixture& f, TRVUser& u) : club(c), fixture(f), user(u) {}
    Club& club;
    Fixture& fixture;
    TRVUser& user;
    // Not null once the steps begin, since the check stops without an opponent. The steps use it
    // untested.
    Club* opponent = nullptr;
    const MatchStats* own = nullptr;
    // May be null, and is looked up again when the board sacks the manager partway through the
    // check.
    Staff* manager = nullptr;
    Staff* physio = nullptr;
    // The last line-up, copied: a loan return below changes the squad's lists.
    std::vector<Player*> eleven;
    std::vector<Player*> bench;
    // The club's played fixtures, newest first.
    std::vector<Fixture*> played;
    // Whether the club has fixtures left this season; several reactions make no sense after the
    // last one.
    bool remaining = false;
    bool managerRole = false;
    bool atHome = false;
    int week = 0;
    int month = 0;
    int year = 0;
    // The league place in a league match, otherwise 100 minus the club's rating. Both ranks are
    // filled in after MatchAchievements, so earlier steps must not read them.
    int ourRank = 0;
    int theirRank = 0;
};

void Headline1(Headline kind, int32_t intparam1) { Newspaper::SetPendingNewspaper(kind, intparam1, std::nullopt, -1, -1, 1); }

void Ask(PreConferenceType question) { MatchDayPrePressConference::SetPendingPreMatchQuestion(question, -1); }

// A stamp of 0 means not posted yet. With a stamp of 10 and a gap of 9 the next is due from week
// 19.
bool Due(int32_t stamp, int weeks) { return stamp == 0 || DateManager::GetWeek() >= stamp + weeks; }

void FromStaff(const Staff* staff, Type type, int32_t delay, int32_t param1 = -1)
{
    // Lets callers pass a vacant post untested: the message is logged and dropped.
    if (!staff) {
        host::Log::Info("Post-match: no staff member to speak for message " + std::to_string(static_cast<int>(type)));
        return;
    }
    TickerTapeList::NewMessage(staff, type, std::nullopt, kOkay, delay, param1);
}

void FromClub(const Club& club, Type type, int32_t param1 = -1)
{
    TickerTapeList::NewMessage(&club, type, std::nullopt, kOkay, 0, param1);
}

// Creates whichever book is missing, then returns pointers into the user's own record, so writes
// through them are kept.
std::vector<ClubRecord*> RecordBooks(TRVUser& user)
{
    if (!user._currentClubRecords) user._currentClubRecords = ClubRecord();
    if (!user._currentManagerRecords) user._currentManagerRecords = ClubRecord();
    return {&*user._currentClubRecords, &*user._currentManagerRecords};
}

int GoalsFor(const Fixture& fixture, const Club& club)
{
    // A club that is not the home side is taken to be the away side, so the caller must pass one
    // of the two.
    return fixture._homeTeam == &club ? fixture._homeScore : fixture._awayScore;
}

// Drops the empty places and keeps the line-up's order, which makes the size usable as a divisor
// and as a draw limit.
std::vector<Player*> Present(const std::vector<Player*>& players)
{
    std::vector<Player*> present;
    for (Player* player : players)
        if (player) present.push_back(player);
    return present;
}

// A player of the line-up by a draw in [0, size); none without one.
Player* AnyOf(const std::vector<Player*>& players)
{
    const std::vector<Player*> present = Present(players);
    if (present.empty()) return nullptr;
    return present[static_cast<size_t>(host::Random::Range(0, static_cast<int>(present.size())))];
}

// True in week 20 whatever the month, then in weeks 26, 32 and so on, provided the month is
// October to March.
bool PraiseOrCriticismWeek(int week, int month)
{
    if (week == 20) return true;
    return week > 20 && (week - 20) % 6 == 0 && (month < 4 || month >= 10);
}

// ---- Step 2: the result's books.

int WinStreak(const PostMatch& m)
{
    // The list starts with the newest fixture, so the count ends at the latest match not won; a
    // draw ends it too.
    int streak = 0;
    for (const Fixture* f : m.played) {
        if (f->GetWinner() != &m.club) break;
        ++streak;
    }
    return streak;
}

void WinStreakNews(int streak)
{
    // Streaks of 4, 6, 8, 10, 12 and so on make a headline. Three wins bring just an achievement,
    // while ten bring both. The tests are for exact lengths, so this relies on being called after
    // each win.
    if (streak == 10) {
        AchievementManager::UnlockAchievement(Achievement::Win10GamesInARow);
        Headline1(Headline::WinStreak, 10);
    } else if (streak == 4) {
        Headline1(Headline::WinStreak, 4);
    } else if (streak == 3) {
        AchievementManager::UnlockAchievement(Achievement::Win3GamesInARow);
    } else if (streak >= 5 && streak % 2 == 0) {
        Headline1(Headline::WinStreak, streak);
    }
}

bool EarnsPraise(const Club& club)
{
    const int rank = club._leagueRank;
    const int expected = club._expectedRank;
    // The bar depends on what was expected: a side expected 18th to avoid relegation needs 7th or
    // better, a mid-table side expected 12th needs 5th or better. Other expectations earn no
    // praise here.
    switch (Club::GetExpectedFinish(expected, club._tier, club._countryID)) {
    case ExpectedFinish::AvoidRelegation: return rank < expected - 10;
    case ExpectedFinish::MidTable: return rank < expected - 6;
    case ExpectedFinish::Playoffs: return rank <= 3;
    case ExpectedFinish::Promotion: return rank <= 2;
    default: return false;
    }
}

void Praise(const PostMatch& m, int streak)
{
    // Unlike PraiseOrCriticismWeek, the later weeks also ask for at least two wins in a row; week
    // 20 does not.
    const bool window = m.week == 20 || (m.week > 20 && (m.week - 20) % 6 == 0 && streak >= 2 && (m.month < 4 || m.month >= 10));
    if (!window || !EarnsPraise(m.club)) return;
    static constexpr Headline kPraise[] = {
        Headline::SuperPerformance, Headline::TeamLookingGood, Headline::SoFarSoGood,
        Headline::PlayersAndManagementDeserveCredit, Headline::AnotherSolidPerformance, Headline::FansHailGoodTeam,
        Headline::FansHopeTeamCanKeepPerforming, Headline::ManagerDoingFineJob, Headline::StillMoreToCome,
        Headline::WeWillKeepImproving, Headline::FansSupportAmazing, Headline::HailsTheManagerAndThePlayers,
        Headline::ManagementAndPlayersFocused,
    };
    // The 13 must match the number of entries in kPraise, as the draw indexes it directly.
    const Headline pick = kPraise[host::Random::Range(0, 13)];
    Headline1(pick, m.opponent->_clubID);
    if (pick == Headline::PlayersAndManagementDeserveCredit) Ask(PreConferenceType::PressConfQ5);
}

// The biggest margin of a win or a defeat, kept as the fixture's score stands.
void KeepMargin(const PostMatch& m, int32_t ClubRecord::*opponent, int32_t ClubRecord::*home, int32_t ClubRecord::*away,
                int32_t ClubRecord::*season)
{
    // The pointers to members let wins and defeats share this code, with the caller naming which
    // four fields of the book to use.
    const int margin = std::abs(m.fixture._homeScore - m.fixture._awayScore);
    for (ClubRecord* book : RecordBooks(m.user)) {
        // Only a bigger margin replaces the entry: 4-1 beats a stored 2-0, while 3-1 leaves it
        // alone. The books are compared separately, since one may hold a larger record than the
        // other.
        if (margin <= std::abs(book->*home - book->*away)) continue;
        book->*opponent = m.opponent->_clubID;
        book->*home = m.fixture._homeScore;
        book->*away = m.fixture._awayScore;
        book->*season = m.year;
    }
}

void AfterWin(const PostMatch& m)
{
    if (m.user.GetWinBonus() > 0) RewardsList::NewReward(RewardType::MatchWin, 0);
    // A smaller tier number is a higher division, so this is a win over a side from above.
    if (m.opponent->GetTier(true) < m.club.GetTier(true)) AchievementManager::UnlockAchievement(Achievement::GiantKiller);
    if (m.fixture._compID.size() == 3) AchievementManager::UnlockAchievement(Achievement::WinLeagueGame);
    const int streak = WinStreak(m);
    WinStreakNews(streak);
    for (ClubRecord* book : RecordBooks(m.user)) {
        // An equalled streak leaves the earlier season in the book.
        if (streak <= book->longestwinningStreak) continue;
        book->longestwinningStreak = streak;
        book->longestwinningStreakSeason = m.year;
    }
    if (m.fixture.WentToPenalties()) AchievementManager::UnlockAchievement(Achievement::WinOnPenalties);
    // Tests the season's count of wins, so the statistics must already include this match for the
    // message to follow the first win.
    if (m.club._seasonStats.won == 1) FromClub(m.club, Type::FirstWin);
    Praise(m, streak);
    KeepMargin(m, &ClubRecord::recordWinOpponent, &ClubRecord::recordWinHomeScore, &ClubRecord::recordWinAwayScore,
               &ClubRecord::recordWinSeason);
    host::RatingPrompt::Current().AddToCustomCounter(1);
}

void ResultBookkeeping(const PostMatch& m, int result)
{
    // The draw bonus is reached by a result of exactly 0; a defeat brings no reward.
    if (result > 0) {
        AfterWin(m);
    } else if (result < 0) {
        KeepMargin(m, &ClubRecord::recordLossOpponent, &ClubRecord::recordLossHomeScore, &ClubRecord::recordLossAwayScore,
                   &ClubRecord::recordLossSeason);
    } else if (m.user.GetDrawBonus() > 0) {
        RewardsList::NewReward(RewardType::MatchDraw, 0);
    }
}

// ---- Step 3.

void SquadRecords(const PostMatch& m)
{
    // Top scorers are filed under the year the season ends in, whereas streaks and margins use the
    // calendar year of the current date.
    const int season = DateManager::GetEndOfSeasonDate().Year();
    // Looks at the whole squad, not just the line-up, so a player's figures count even when he
    // missed this match.
    for (const Player* player : m.club._squad._allPlayers) {
        if (!player) continue;
        for (ClubRecord* book : RecordBooks(m.user)) {
            const int goals = player->_seasonStats._leagueGoals;
            // Level figures leave the present holder in place, and the order of the squad decides
            // between equals in one pass.
            if (goals > book->leadingScorerGoals) {
                book->leadingScorerGoals = goals;
                book->leadingScorerAvatar = player->_avatarID;
                book->leadingScorerName = player->_playerName;
                book->leadingScorerSeason = season;
            }
            if (player->_totalMatchesPlayedForClub > book->mostPlayedGamesAmount) {
                book->mostPlayedGamesAmount = player->_totalMatchesPlayedForClub;
                book->mostPlayedGamesAvatar = player->_avatarID;
                book->mostPlayedGamesName = player->_playerName;
            }
        }
    }
}

// ---- Step 4: the runs of a match not won.

void WinlessRun(const PostMatch& m)
{
    int run = 0;
    // Looks back over at most 20 fixtures.
    const size_t last = std::min<size_t>(m.played.size(), 20);
    for (size_t i = 0; i < last; ++i) {
        const Fixture* f = m.played[i];
        // Draws and defeats both extend the run; a win or a fixture not yet played ends it.
        if (!f->_played || f->GetWinner() == &m.club) break;
        ++run;
    }
    // Headlines come at 5, 8, 11, 14 and so on, so a long run is not reported after each match.
    if (run == 5 || (run >= 6 && (run - 5) % 3 == 0)) Headline1(Headline::WinlessRun, run);
    UserMessageData& data = m.user.userMessageData;
    // The players speak up after ten or more matches without a win, under a manager rated 39 or
    // less, with the club below its expected rank and nine weeks since the last such message.
    if (run <= 9 || !m.remaining || !m.manager || m.manager->_rating > 39 || m.club._leagueRank <= m.club._expectedRank ||
        !Due(data.PlayersAskforChangeMsgShown, 9))
        return;
    Player* speaker = AnyOf(m.eleven);
    // Returns before the stamp is set, so a check without a starter does not use up the nine-week
    // wait.
    if (!speaker) {
        host::Log::Info("Post-match: no starter to ask for a change");
        return;
    }
    TickerTapeList::NewMessage(speaker, Type::PlayersAskforChange, std::nullopt, kOkay, 1);
    data.PlayersAskforChangeMsgShown = m.week;
}

// Called after draws and defeats. A defeat in the newest fixture gives a run of 0, so the news and
// the record come from draws.
void UnbeatenRun(const PostMatch& m)
{
    int run = 0;
    for (const Fixture* f : m.played) {
        if (f->GetLoser() == &m.club) break;
        ++run;
    }
    // At least ten rather than exactly ten, because the tenth match may have been a win, which
    // does not come through here.
    if (run >= 10) AchievementManager::UnlockAchievement(Achievement::TenGamesUnbeaten);
    // Reports runs of 6, 9, 12 and so on.
    if (run >= 6 && (run - 6) % 3 == 0) Headline1(Headline::UnbeatenRun, run);
    for (ClubRecord* book : RecordBooks(m.user)) {
        if (run <= book->longestUnbeatenStreak) continue;
        book->longestUnbeatenStreak = run;
        book->longestUnbeatenStreakSeason = m.year;
    }
}

// ---- Step 5.

void MatchAchievements(const PostMatch& m)
{
    // The stored score includes shoot-out goals, so they are taken off first: 0-0 with a shoot-out
    // lost 4-3 is stored with 4 for the opponent and still counts as a clean sheet.
    const int theirGoals = m.atHome ? m.fixture._awayScore - m.fixture._awayPenalties
                                    : m.fixture._homeScore - m.fixture._homePenalties;
    if (theirGoals == 0) AchievementManager::UnlockAchievement(Achievement::KeepCleanSheet);
    // The team's statistics may be missing; the clean sheet above does not need them.
    if (!m.own) return;
    if (m.own->_successfulPasses >= 500) AchievementManager::UnlockAchievement(Achievement::Make500PassesInMatch);
    if (m.own->_shotsOnTarget >= 20) AchievementManager::UnlockAchievement(Achievement::Have20ShotsOnTargetInAMatch);
}

// ---- Step 6.

int RatingRank(Club& club) { return 100 - club.GetClubRating(); }

bool CompetitionKnown(const Fixture& fixture)
{
    // The lookup can throw for an id it does not know. Catching that here costs just the
    // competition messages, and the later steps still run.
    try {
        if (CompetitionManager::GetCompetition(fixture._compID)) return true;
    } catch (const std::runtime_error& e) {
        host::Log::Warning(std::string("Post-match: ") + e.what());
        return false;
    }
    host::Log::Warning("Post-match: no competition for id: " + fixture._compID);
    return false;
}

// ---- Steps 7 and 9: injuries.

// A loanee out for long goes back to the club that owns him.
void SendLoaneeBack(Player& player)
{
    Club* owner = World::ClubByID(player._lastClubID);
    // The last club need not be the lender, so its squad controller must confirm the loan before
    // the player is retrieved.
    if (!owner || !owner->_squadController || !owner->_squadController->IsLoanedOutFromThisClub(&player)) return;
    owner->_squadController->RetrieveLoan(&player, true);
}

bool LongLoanInjury(const Player& player)
{
    return player.IsOnLoan() && player.GetEstimatedDaysLeftUntilRecovery() > kLoanReturnDays;
}

void RehabRequest(const PostMatch& m, const Player& player, int days)
{
    // Rehab is offered for first-string players out for 31 days or more, at clubs with a medical
    // level of 4 or less.
    if (player._squadStatus != SquadStatus::FirstString || days < 31 || m.club._medicalLevel > 4) return;
    // A user who is the manager is asked by the physio, otherwise by the manager. If that post is
    // vacant, no request is made.
    const Staff* asker = m.managerRole ? m.physio : m.manager;
    if (!asker) return;
    TickerTapeList::NewMessage(asker, Type::ManagerRequestPlayerRehab, std::string("BtnNo"), std::string("BtnYes"), 3,
                               player._pID, StoreManager::GetPlayerRehabPrice(player));
}

void StartersInjuries(const PostMatch& m)
{
    // Walks the copied line-up, so sending a loanee back inside the loop cannot disturb the
    // iteration.
    for (Player* player : m.eleven) {
        if (!player || !player->IsInjured()) continue;
        const int days = player->GetEstimatedDaysLeftUntilRecovery();
        // A knock that heals in under two days is not worth a message.
        if (days < 2) continue;
        FromStaff(m.physio, Type::PlayerInjured1, 1, player->_pID);
        // The physio has already reported him by now; going back to his owner replaces the rehab
        // request.
        if (LongLoanInjury(*player)) {
            SendLoaneeBack(*player);
            continue;
        }
        RehabRequest(m, *player, days);
    }
}

void BenchInjuries(const PostMatch& m)
{
    for (Player* player : m.bench) {
        if (!player) continue;
        // Tested before the physio's report, so a substitute sent back to his owner leaves without
        // a message, unlike a starter.
        if (player->IsInjured() && LongLoanInjury(*player)) {
            SendLoaneeBack(*player);
            continue;
        }
        if (!player->IsInjured()) continue;
        const int days = player->GetEstimatedDaysLeftUntilRecovery();
        if (days < 2) continue;
        FromStaff(m.physio, Type::PlayerInjured1, 1, player->_pID);
        RehabRequest(m, *player, days);
    }
}

void InjuryCrisis(const PostMatch& m)
{
    if (m.managerRole) return;
    const auto& all = m.club._squad._allPlayers;
    // Counts the squad after the starters' loan returns and before those of the bench, so moving
    // this call would change the total.
    const auto injured = std::count_if(all.begin(), all.end(), [](const Player* p) { return p && p->IsInjured(); });
    UserMessageData& data = m.user.userMessageData;
    // Five injured players are needed, and four weeks since the last headline of this kind.
    if (injured < 5 || !Due(data.ManagerBemoansInjuriesHeadline, 4)) return;
    Headline1(Headline::ManagerBemonasInjuries, -1);
    data.ManagerBemoansInjuriesHeadline = m.week;
}

// ---- Step 10: the form review.

// Points 1 or 3 on a draw in [1, 100).
void AskOnForm()
{
    // The draw gives 1 to 99, so Points1 comes from 50 values and Points3 from the other 49.
    Ask(host::Random::Range(1, 100) <= 50 ? PreConferenceType::Points1 : PreConferenceType::Points3);
}

void BoardFormVerdict(const PostMatch& m)
{
    const int played = m.club._seasonStats.played;
    // The review falls after 8, 16, 24 matches and so on. It is skipped for a user new to the job,
    // after the last fixture, or with fewer than six fixtures to judge.
    if (played < 1 || played % 8 != 0 || m.user.GetTimeInCurrentJob() < 8 || !m.remaining || m.played.size() < 6) return;
    int points = 0;
    // Adds 3 for a win and 1 for a draw over the six newest fixtures, for a possible 18.
    for (size_t i = 0; i < 6; ++i) {
        const Club* winner = m.played[i]->GetWinner();
        points += winner == &m.club ? 3 : winner == nullptr ? 1 : 0;
    }
    // Up to 4 points bring concern, a question and fan unrest; 5 bring concern and a question; 6
    // or 7 a question alone; 8 to 11 pass in silence; 12 or more please the board. Two wins and a
    // draw make 7.
    if (points <= 4) {
        FromClub(m.club, Type::BoardConcernedWithForm);
        if (m.managerRole)
            AskOnForm();
        else
            Ask(PreConferenceType::Points2);
        Headline1(Headline::FansUnrest, -1);
    } else if (points == 5) {
        FromClub(m.club, Type::BoardConcernedWithForm);
        AskOnForm();
    } else if (points <= 7) {
        AskOnForm();
    } else if (points >= 12) {
        FromClub(m.club, Type::BoardPleasedWithForm);
    }
}

void BoringFootball(const PostMatch& m)
{
    UserMessageData& data = m.user.userMessageData;
    // Dull play is held against the club only when it is below its expected rank, after at least
    // 11 matches and nine weeks since the last such headline.
    if (m.club._seasonStats.played < 11 || m.club._leagueRank <= m.club._expectedRank ||
        !Due(data.BoringFootballHeadline, 9) || m.played.size() < 10)
        return;
    int goals = 0;
    for (const Fixture* f : m.played) goals += GoalsFor(*f, m.club);
    if (goals > 7) return;
    Headline1(Headline::BoringFootball, -1);
    data.BoringFootballHeadline = m.week;
}

// ---- Step 11: the defeat's reactions; each returns true when the check ends there.

void Criticism(const PostMatch& m)
{
    const int rank = m.club._leagueRank;
    // A side expected 8th is criticised from 17th downwards.
    if (!PraiseOrCriticismWeek(m.week, m.month) || rank <= m.club._expectedRank + 8) return;
    std::vector<Headline> list = {
        Headline::PlayersLackPassion,     Headline::SimplyNotGoodEnough,       Headline::ChangesNeededToImprove,
        Headline::PlayersNotPlayingForTheShirt, Headline::PlayersNotGoodEnough, Headline::FansBlastManagerSelection,
        Headline::PlayersToBlame,         Headline::BlastTeammatesPerformance, Headline::BlameUs,
        Headline::PlayersLettingTheFansDown, Headline::FansDeserveMore,
    };
    // Five points or fewer from six matches, with the club more than 12 places below expectation,
    // adds two harsher headlines to the draw. The others stay possible.
    if (m.club.GetPointsEarnedInLastXGames(6, false) <= 5 && rank > m.club._expectedRank + 12) {
        list.push_back(Headline::ManagerClueless);
        list.push_back(Headline::ChangesNeededFromTopDown);
    }
    // The limit is taken from the list's size, so the two extra entries are covered whenever they
    // were added.
    const Headline pick = list[static_cast<size_t>(host::Random::Range(0, static_cast<int>(list.size())))];
    Headline1(pick, m.opponent->_clubID);
    if (pick == Headline::PlayersLackPassion || pick == Headline::SimplyNotGoodEnough || pick == Headline::PlayersNotGoodEnough) {
        // About half of these headlines lead to a question at the next press conference; the one
        // about teammates further down leads to a question each time.
        if (host::Random::Range(0, 100) >= 50) Ask(PreConferenceType::PressConfQ2);
    } else if (pick == Headline::ManagerClueless || pick == Headline::ChangesNeededFromTopDown) {
        if (host::Random::Range(0, 100) >= 50) Ask(PreConferenceType::PressConfQ3);
    } else if (pick == Headline::BlastTeammatesPerformance) {
        Ask(PreConferenceType::PressConfQ4);
    }
}

void LackOfEffort(const PostMatch& m)
{
    // Weeks divisible by 5, from September to April, and only below the expected rank.
    if (m.week % 5 != 0 || (m.month < 9 && m.month >= 5) || m.club._leagueRank <= m.club._expectedRank) return;
    const std::vector<Player*> eleven = Present(m.eleven);
    if (eleven.empty()) return;
    int poor = 0;
    float workRate = 0.0f;
    for (const Player* player : eleven) {
        if (SquadController::GetPlayerMatchPoints(*player) < 5.5f) ++poor;
        workRate += player->GetWorkRate();
    }
    // At least six of the line-up must have scored below 5.5, and their average work rate must be
    // under 99. The empty test above keeps this division valid.
    if (poor < 6 || workRate / static_cast<float>(eleven.size()) >= 99.0f) return;
    Headline1(Headline::SlamsHisPlayersForLackOfEffort, m.opponent->_clubID);
    if (host::Random::Range(0, 100) >= 50) Ask(PreConferenceType::PressConfQ11);
}

bool PlayerComplains(const PostMatch& m)
{
    // Draws 0 to 19 of 100 go on, and the month must be August to December.
    if (host::Random::Range(0, 100) > 19 || m.month < 8) return false;
    std::vector<Player*> eleven = Present(m.eleven);
    if (eleven.empty()) return false;
    // Sorts a copy from weakest to strongest, leaving the shared line-up in its order. Players of
    // equal rating keep their relative places.
    std::stable_sort(eleven.begin(), eleven.end(), [](const Player* a, const Player* b) { return a->_overall < b->_overall; });
    const int best = std::min(4, static_cast<int>(eleven.size()));
    const int h = host::Random::Range(0, best);
    // Counts back from the strongest: with eleven players h runs from 0 to 3 and picks index 10
    // down to 7. A shorter line-up lowers the limit, so the index stays within range.
    const Player* subject = eleven[eleven.size() - 1 - static_cast<size_t>(h)];
    // Half the draws have the speaker name the weakest of the line-up; the rest complain about the
    // team as a whole.
    if (host::Random::Range(0, 100) < 50)
        TickerTapeList::NewMessage(subject, Type::PlayerMoansAboutPlayer, std::string(kOkay), std::string("Squad"), 0,
                                   eleven.front()->_pID);
    else
        TickerTapeList::NewMessage(subject, Type::PlayerComplainsTeam, std::string(kOkay), std::string("Squad"), 0);
    return true;
}

bool ManagersMood(const PostMatch& m)
{
    // Applies when the user is not the manager and the manager's morale is below 35.
    if (m.managerRole || !m.manager || m.manager->_morale >= 35.0f) return false;
    const Player* speaker = AnyOf(m.eleven);
    // With nobody to speak the check carries on, as nothing has been posted.
    if (!speaker) return false;
    TickerTapeList::NewMessage(speaker, Type::ManagersMoodNotHelping, std::string(kOkay), std::string("ManagerProfile"), 2);
    return true;
}

bool WinterOrSpring(int month) { return month == 12 || month <= 4; }

bool BoardSacksManager(PostMatch& m)
{
    // The opponent's goals minus ours, so a positive number is the size of the defeat; the sacking
    // needs at least 2.
    const int margin = GoalsFor(m.fixture, *m.opponent) - GoalsFor(m.fixture, m.club);
    // The draw stands last, so it is made only when the rest allows a sacking; 30 of its 100
    // values then go through. With an expected lower bound of 10 the club must be 16th or worse.
    if (!WinterOrSpring(m.month) || m.user.userMoraleData.BoardConfidenceInManager() >= 40.0f || m.club._boardStyle != 5 ||
        m.club._leagueRank <= m.club.GetExpectedFinishLowerBound() + 5 || margin < 2 || m.managerRole || !m.manager ||
        host::Random::Range(0, 100) > 29)
        return false;
    // Read before Fire, because the message names the sacked man and m.manager is looked up again
    // afterwards.
    const int32_t sacked = m.manager->_staffID;
    m.club._staffController->Fire(m.manager, true, false, true);
    FromClub(m.club, Type::BoardSacksManagerWithoutTelling, sacked);
    // The caretaker takes the post for the steps that follow.
    m.manager = m.club.GetStaffMember(StaffType::Manager);
    return true;
}

bool ManagerResigns(const PostMatch& m)
{
    const Staff* manager = m.manager;
    // Needs a home match from November to May, a manager who is not a caretaker, and both his
    // morale and the board's confidence in him below 30.
    if (m.managerRole || !m.atHome || !manager || StaffRules::IsCaretaker(manager) || !(m.month >= 11 || m.month <= 5) ||
        manager->_morale >= 30.0f || m.user.userMoraleData.BoardConfidenceInManager() >= 30.0f)
        return false;
    const int rank = m.club._leagueRank;
    if (!m.club._currentLeague) {
        host::Log::Info("Post-match: no league to weigh the manager's resignation");
        return false;
    }
    // Either reason will do: more than five places below expectation, or one of the last three
    // places, 18th to 20th in a league of 20.
    if (rank <= m.club._expectedRank + 5 && rank <= m.club._currentLeague->GetTeamCount() - 3) return false;
    // He leaves only if he is rated above both the club and the user.
    if (m.club.GetClubRating() >= manager->_rating || m.user.GetRating() >= static_cast<float>(manager->_rating)) return false;
    FromStaff(manager, Type::ManagerResignsUnhappy, 0);
    return true;
}

// The branches exclude one another, so one check gives at most one of these headlines, and a clash
// of styles comes before the fans' anger.
void StyleHeadlines(const PostMatch& m)
{
    UserMessageData& data = m.user.userMessageData;
    const int style = m.club._playingStyle;
    const int preferred = m.manager ? m.manager->GetPreferredPlaystyle(false) : 0;
    const bool behind = m.club._leagueRank > m.club._expectedRank + 4;
    // Direct and long-ball play count as one style here, set against possession.
    const auto direct = [](int s) { return s == static_cast<int>(PlayStyle::Direct) || s == static_cast<int>(PlayStyle::LongBall); };
    const int possession = static_cast<int>(PlayStyle::Possession);
    // The club plays possession although its manager prefers direct play, and it stands more than
    // four places below expectation. The next branch is the reverse case.
    if (style == possession && direct(preferred) && behind && Due(data.PoorStyleNotPassingHeadline, 9)) {
        Headline1(Headline::PoorStyleNotPassing, -1);
        data.PoorStyleNotPassingHeadline = m.week;
    } else if (direct(style) && preferred == possession && behind && Due(data.PoorStyleNotLongBallDirectHeadline, 9)) {
        Headline1(Headline::PoorStyleNotLongBallDirect, -1);
        data.PoorStyleNotLongBallDirectHeadline = m.week;
    } else if ((m.month >= 11 || m.month <= 4) && m.user.userMoraleData.FansConfidenceInYou() < 25.0f && m.atHome &&
               Due(data.FansWantYouSackedHeadline, 5)) {
        Headline1(Headline::FansWantYouSacked, -1);
        data.FansWantYouSackedHeadline = m.week;
    }
}

// False when the check ends with the defeat's reactions.
bool AfterDefeat(PostMatch& m)
{
    Criticism(m);
    LackOfEffort(m);
    // The first reaction that posts a message ends the whole check, so a complaining player keeps
    // the mood message from being tried.
    if (PlayerComplains(m) || ManagersMood(m)) return false;
    // A resignation is weighed only if the board has not just sacked the manager, so a caretaker
    // is not asked to resign in the same check.
    const bool managerGone = BoardSacksManager(m) || ManagerResigns(m);
    // A defeat by a clearly weaker side: ranked 5th against 13th qualifies, against 12th does not.
    // It is skipped once the manager has gone, as he would be the speaker.
    if (!managerGone && !m.managerRole && m.ourRank < m.theirRank - 7) {
        FromStaff(m.manager, Type::ManagerNotHappyWithPerformance, 0);
        return false;
    }
    // With the season's fixtures over there are no more headlines, but discipline and meddling
    // still follow.
    if (!m.remaining) return true;
    if (!m.managerRole && m.ourRank < m.theirRank - 17)
        Headline1(Headline::PoorResult1, m.opponent->_clubID);
    else
        StyleHeadlines(m);
    return true;
}

// ---- Step 12.

void Discipline(Club& club, const PostMatch& m)
{
    // The manager imposes the fine, so without one nobody is punished. After a sacking this is
    // whoever now holds the post.
    if (!m.manager) return;
    for (const std::vector<Player*>* list : {&m.eleven, &m.bench}) {
        for (Player* player : *list) {
            // Only a red card with a ban of three or more is considered.
            if (!player || player->_lastMatchStats._redCards < 1 || player->_banDuration < 3) continue;
            // A higher personality number fines more often: 2 fines on 6 of the 14 draws, 4 on 10,
            // and 6 or more on all of them.
            if (host::Random::Range(0, 14) < m.manager->_personality * 2 + 2) club.FinePlayerForBadDiscipline(*player);
        }
    }
}

// ---- Step 13.

void Meddling(const PostMatch& m, int meddlingCost)
{
    if (m.managerRole) return;
    int32_t& total = m.user.TeamMeddlingCostToDate;
    if (meddlingCost < 1) {
        // A match without meddling takes 5 off the running total, which stops at 0.
        total = std::max(0, total - 5);
        return;
    }
    total += meddlingCost;
    if (!m.manager) return;
    const int p = m.manager->_personality;
    const bool warned = m.user.userMessageData.ManagerQuitThreatInterferenceIssued;
    // For a manager with personality 4 the threat comes above 40 and the resignation above 80. The
    // flag decides which limit applies, so he does not quit before a threat has been recorded.
    if (warned && total > (8 - p) * 20)
        FromStaff(m.manager, Type::ManagerQuitsInterference, 0);
    else if (!warned && total > (8 - p) * 10)
        FromStaff(m.manager, Type::ManagerQuitThreatInterference, 0);
}

// ---- Step 14.

bool WantsLuxuryStay(const Fixture& next, bool away)
{
    const int round = next._round;
    switch (next._fixtureType) {
    case FixtureType::Euro:
    case FixtureType::Champs:
    // Continental ties call for a hotel when away, or in the last round wherever it is played.
    case FixtureType::Copa: return away || round == CompetitionManager::GetRoundCount(next._compID);
    case FixtureType::DomCup: {
        const int rounds = CompetitionManager::GetRoundCount(next._compID);
        // In a domestic cup of six rounds the sixth qualifies at either ground, and rounds 4 and 5
        // when away.
        return round == rounds || (away && round >= rounds - 2);
    }
    case FixtureType::Playoffs: return away || round == 2;
    default: return false;
    }
}

} // namespace

void Club::CheckForPostMatchMessages(Fixture* fixture, int result, int /*matchDurationInMins*/, int meddlingCost)
{
    TRVUser* user = World::CurrentUser();
    // The fixture must involve this club, since the home test below treats any other club as the
    // away side.
    if (!fixture || !fixture->InvolvesClub(this) || !user) return;
    ++MessageCounts::postMatchChecks;
    PostMatch m(*this, *fixture, *user);
    m.atHome = fixture->_homeTeam == this;
    m.opponent = m.atHome ? fixture->_awayTeam : fixture->_homeTeam;
    if (!m.opponent) {
        host::Log::Warning("Post-match: the fixture has no opponent");
        return;
    }
    m.own = fixture->GetTeamStats(m.atHome);
    m.manager = GetStaffMember(StaffType::Manager);
    m.physio = GetStaffMember(StaffType::Physiotherapist);
    m.eleven = _squad._lastStartingEleven;
    m.bench = _squad._lastStartingSubs;
    m.remaining = FixtureManager::AnyRemainingSeasonFixturesForClub(_clubID);
    // The streak and form steps walk this one list, so they agree on which matches count.
    m.played = FixtureManager::GetLastXFixturesForClub(_clubID, -1);
    m.managerRole = user->PlayingInManagerRole;
    m.week = DateManager::GetWeek();
    m.month = DateManager::gameDate.Month();
    m.year = DateManager::gameDate.Year();

    ResultBookkeeping(m, result);
    SquadRecords(m);
    // A win handles its own streak in AfterWin; the winless and unbeaten runs are looked at after
    // draws and defeats.
    if (result <= 0) {
        WinlessRun(m);
        UnbeatenRun(m);
    }
    MatchAchievements(m);

    const bool league = fixture->_fixtureType == FixtureType::League;
    // League places mean nothing between divisions, so other fixtures compare ratings turned
    // round: a club rated 80 ranks 20 and one rated 65 ranks 35.
    m.ourRank = league ? _leagueRank : RatingRank(*this);
    m.theirRank = league ? m.opponent->_leagueRank : RatingRank(*m.opponent);
    if (CompetitionKnown(*fixture)) CheckForCompetitionMessages(result, fixture, m.ourRank, m.opponent, m.theirRank);

    StartersInjuries(m);
    InjuryCrisis(m);
    BenchInjuries(m);
    BoardFormVerdict(m);
    BoringFootball(m);

    if (result > 0) {
        // A win over a side more than 17 ranks better. The manager's message below needs more than
        // 10, so one result can bring both.
        if (m.ourRank > m.theirRank + 17) Headline1(Headline::ExceptionalResult, m.opponent->_clubID);
        if (m.ourRank > m.theirRank + 10 && !m.managerRole) {
            FromStaff(m.manager, Type::ManagerLadsPerformedWell, 0);
            // Ends the check, so the meddling total stays as it was and the next fixture is not
            // looked at.
            return;
        }
    } else {
        // A draw skips the defeat's reactions but still goes on to discipline.
        if (result < 0 && !AfterDefeat(m)) return;
        Discipline(*this, m);
    }
    Meddling(m, meddlingCost);
    CheckForNextFixtureMessages();
}

void Club::FinePlayerForBadDiscipline(Player& player)
{
    // Looks the manager up itself, as the method takes only the player and so cannot rely on the
    // caller's PostMatch.
    Staff* manager = GetStaffMember(StaffType::Manager);
    if (!manager) {
        host::Log::Info("Post-match: no manager to fine " + player._playerName);
        return;
    }
    FromStaff(manager, Type::ManagerRedCard, 0, player._pID);
    // The fine costs both men morale, and the club receives twice the player's wage.
    MoraleManager::AdjustStaffMoraleByPercentage(this, StaffType::Manager, -5.0f);
    MoraleManager::AdjustPlayersMorale(&player, -5.0f);
    _financeController->ReceiveFunds(2 * player._wage());
}

void Club::CheckForNextFixtureMessages()
{
    TRVUser* user = World::CurrentUser();
    if (!user) return;
    // Cleared before the early returns, so a choice to rest players does not carry over to a later
    // match.
    user->restPlayersForNextMatch = false;
    Fixture* next = FixtureManager::GetNextFixtureForClub(this);
    if (!next) return;
    const bool away = next->_homeTeam != this;
    const bool managerRole = user->PlayingInManagerRole;
    Staff* manager = GetStaffMember(StaffType::Manager);
    if (WantsLuxuryStay(*next, away)) {
        // A user who is the manager gets the request from the club; otherwise the manager makes
        // it, and a vacant post means no request.
        if (managerRole)
            TickerTapeList::NewMessage(this, Type::ManagerRequestsLuxuryStay, std::string("BtnNo"), std::string(kOkay), 1);
        else if (manager)
            TickerTapeList::NewMessage(manager, Type::ManagerRequestsLuxuryStay, std::string("BtnNo"), std::string(kOkay), 1);
    }
    if (managerRole || !manager) return;
    Club* opponent = away ? next->_homeTeam : next->_awayTeam;
    if (!opponent) return;
    // Goes on only for a much weaker opponent: at least two tiers lower, or rated more than 20
    // below this club. A club in tier 1 rated 70 passes for one in tier 3, or for one rated 49.
    if (opponent->_tier <= _tier + 1 && opponent->GetClubRating() >= GetClubRating() - 20) return;
    const int days = host::Date::DaysBetween(DateManager::gameDate, next->_matchDate);
    // A manager with personality 4 or more announces his own selection, others ask the user
    // whether to rest players. The delay is one day less than the wait, so a match in four days
    // gives 3.
    if (manager->_personality >= 4)
        FromStaff(manager, Type::ManagerSelectionChoice, days - 1);
    else
        TickerTapeList::NewMessage(manager, Type::ManagerSelectionQ, std::string("ManagerSelectionStrongestTeam"),
                                   std::string("ManagerSelectionRestPlayers"), days - 1);
}
