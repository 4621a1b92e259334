/*
 * Decides which messages the people at a club send to the user in one feedback round, and
 * separately draws a badly behaved player by weighted chance. The entry point gathers the date,
 * rank, ratings and key staff into one Round, which is then handed by reference from check to
 * check. A check typically tests the calendar, a dice roll and the week its message was last sent,
 * then posts and writes the current week back into the user's data. Order is priority: most checks
 * end the round once they speak, so moving one changes which messages get heard.
 */
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/Random.h"
#include "media/ClubMessageRules.h"
#include "media/MatchDayPrePressConference.h"
#include "model/Club.h"
#include "model/ConstructionType.h"
#include "model/DateManager.h"
#include "model/PlayStyle.h"
#include "model/Player.h"
#include "model/SquadStatus.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"
#include "services/StoreManager.h"
#include "simulation/ConstructionController.h"
#include "simulation/SquadController.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using namespace ClubMessageRules;
using Type = TickerTapePanelType;
using Build = ConstructionType;

// What the steps of one round read.
struct Round {
    // The three references come first because the round is built by listing club, user and flags
    // in this order; the remaining fields have defaults and are filled in afterwards.
    Club& club;
    TRVUser& user;
    // Refers to the user's own message data, so a week stamped during the round is still there
    // when a later round reads it.
    UserMessageData& flags;
    bool inWindow = false;
    int week = 0;
    int month = 0;
    int day = 0;
    int rank = 0;
    int clubRating = 0;
    bool director = false;
    Staff* manager = nullptr;
    Staff* assistant = nullptr;
    Staff* coach = nullptr;
    // May be empty, so checks that need a speaker from the first string test for that before
    // picking one.
    std::vector<Player*> first{};

    const std::vector<Player*>& Squad() const { return club._squad._allPlayers; }
    bool Works(Build type) const { return ConstructionController::JobExists(club._clubID, type); }
    // The ground's tier counted from 0; reading it caps the stored stadium level.
    int StadiumTier() const { return club.GetStadiumTier() - 1; }
    // A facility at level `level` lags the ground.
    bool Lags(int level) const { return level <= 5 && StadiumTier() >= level; }
    bool Stamp(int32_t stamp, int gap) const { return StampOk(stamp, week, gap); }
};

// A missing staff member yields style 0, the unset style. Two vacant posts therefore compare as
// equal, and a vacant manager's post rules out no real style.
int8_t StyleOf(const Staff* staff) { return staff ? staff->GetPreferredPlaystyle(false) : int8_t{0}; }

// A vacant post rates 0, which lets callers compare ratings without a null check of their own.
int RatingOf(const Staff* staff) { return staff ? staff->_rating : 0; }

// The league's top scorer (first in league order on ties) plays for the club.
void TopScorer(Round& r)
{
    // Runs from 18 December to the end of the month. No stamp is kept, so a later round in that
    // span sets the question again if the club still has the top scorer.
    if (!(r.month == 12 && r.day >= 18)) return;
    const League* league = r.club.GetCurrentLeague();
    if (!league) return;
    const Player* best = nullptr;
    for (const Player* p : league->GetLeaguePlayers()) {
        if (p->_seasonStats._leagueGoals == 0 || !p->GetClub()) continue;
        if (!best || p->_seasonStats._leagueGoals > best->_seasonStats._leagueGoals) best = p;
    }
    if (best && best->GetClub() == &r.club)
        MatchDayPrePressConference::SetPendingPreMatchQuestion(PreConferenceType::PressConfCanYouKeepStriker, best->_pID);
}

// Early July, in the director role: the first string's view of the manager. True when it spoke.
bool ViewOfManager(Round& r)
{
    // No stamp is needed beyond the date window. The manager and first string are tested here
    // because the lines below read the one and pick from the other.
    if (!(r.month == 7 && r.day <= 14 && r.director) || !r.manager || r.first.empty()) return false;
    // The manager must differ from the club by more than 4 points. With a club rating of 70, a
    // manager on 75 or more impresses, one on 65 or less prompts the call for changes, and 66 to
    // 74 passes in silence.
    if (r.manager->_rating > r.clubRating + 4) {
        Post(RandomPick(r.first), Type::ImpressedWithManager, std::nullopt, kOkay, r.manager->_staffID);
        return true;
    }
    if (r.manager->_rating < r.clubRating - 4) {
        Post(RandomPick(r.first), Type::ManagementChangesNeeded, kOkay, "Staff", r.manager->_staffID);
        return true;
    }
    return false;
}

bool ScoutReport(Round& r)
{
    if (r.month == 5 || r.flags.ScoutReportMessageShown != 0) return false;
    Post(r.director ? r.manager : r.coach, Type::ScoutPotentialReport, kOkay, "Squad");
    // Zero means the report has not been shown, so the stored week is held at 1 or more; otherwise
    // a report sent in week 0 would count as unsent and go out again.
    r.flags.ScoutReportMessageShown = std::max(r.week, 1);
    return true;
}

// Returns nothing because it does not end the round: a benched player's complaint can arrive
// together with a message from a later check.
void NeedToPlayMore(Round& r)
{
    const bool season = (r.month == 11 && r.day >= 16) || r.month == 12 || r.month <= 5;
    if (!season || !r.Stamp(r.flags.NeedToPlayMoreMessageShown, 3)) return;
    std::vector<Player*> benched;
    for (Player* p : r.Squad()) {
        if (p->_squadStatus != SquadStatus::FirstString && p->_squadStatus != SquadStatus::Reserves) continue;
        const PlayerSeasonStats& stats = p->_seasonStats;
        // Skipping players with no available matches also keeps the division below from dividing
        // by zero.
        if (p->IsInjured() || stats._matchesAvailableForSelection == 0) continue;
        // Playing 4 of 10 available matches gives 0.4 and counts as benched; 5 of 10 gives exactly
        // 0.5 and does not.
        if (static_cast<double>(stats._matchesPlayed) / stats._matchesAvailableForSelection < 0.5) benched.push_back(p);
    }
    if (Player* p = RandomPick(benched)) {
        Post(p, Type::PlayerINeedToPlayMore);
        r.flags.NeedToPlayMoreMessageShown = r.week;
    }
}

bool PoorAcademy(Round& r)
{
    if (r.inWindow) return false;
    // Drawn before the other conditions are tested, so outside the transfer window the roll is
    // used up whether or not the academy qualifies. Moving it would shift the random numbers later
    // checks receive.
    const int u = host::Random::Range(0, 100);
    // Lags compares the facility level with the stadium tier counted from 0. A stadium tier of 4
    // becomes 3, so an academy at level 3 lags while one at level 4 does not; above level 5
    // nothing lags.
    if (r.Works(Build::academy) || !r.Lags(r.club._youthLevel) || u < 50 || !r.Stamp(r.flags.FacilitiesMessageShown, 13))
        return false;
    Post(r.club.GetStaffMember(StaffType::AcademyManager), Type::AcademyFacilitiesPoor, kOkay, "Academy Facilities");
    r.flags.FacilitiesMessageShown = r.week;
    return true;
}

// A style other than the manager's that two players in five prefer. Styles run from 1: a squad
// can never ask for the unset style, and an empty squad asks for none.
bool StyleChange(Round& r, int u)
{
    if (r.month == 7 || r.club.GetGamesPlayed() <= 15 || u < 50 || !r.Stamp(r.flags.PlayerStyleMessageShown, 13))
        return false;
    const std::vector<Player*>& squad = r.Squad();
    if (squad.empty()) return false;
    int counts[static_cast<int>(PlayStyle::max)] = {};
    for (const Player* p : squad)
        if (p->_preferredPlaystyle > 0 && p->_preferredPlaystyle < static_cast<int>(PlayStyle::max))
            ++counts[p->_preferredPlaystyle];
    // The bar is inclusive: a squad of 25 gives 10.0, so 10 players are enough, while 24 gives 9.6
    // and also needs 10.
    const double line = static_cast<double>(squad.size()) / 2.5;
    // Styles are tried in ascending order and the first to reach the bar is used, so when two
    // qualify the lower number wins.
    for (int s = static_cast<int>(PlayStyle::Possession); s < static_cast<int>(PlayStyle::max); ++s) {
        if (s == StyleOf(r.manager) || counts[s] < line) continue;
        Post(r.assistant, Type::PlayersWantStyleChange, std::nullopt, kOkay, s);
        r.flags.PlayerStyleMessageShown = r.week;
        return true;
    }
    return false;
}

bool CoachClash(Round& r)
{
    if (r.inWindow || r.rank <= 4) return false;
    const int v = host::Random::Range(0, 100);
    int32_t& stamp = r.flags.CoachDoesntSuitManagerMessageShown;
    // A first message needs no luck. After that the roll must be 50 or more and at least 9 weeks
    // must have passed: a stamp of 10 keeps this quiet until week 19.
    if (!(stamp == 0 || (v >= 50 && r.week >= stamp + 9)) || StyleOf(r.manager) == StyleOf(r.coach)) return false;
    Post(r.assistant, Type::CoachDoesntSuitManager);
    stamp = r.week;
    return true;
}

bool PlayersAndManager(Round& r)
{
    // Liking and disliking the manager share this one stamp, so either message holds back the
    // other as well.
    int32_t& stamp = r.flags.PlayerLikesManagerMessageShown;
    if (!r.Stamp(stamp, 7) || !r.manager) return false;
    // This cannot overlap with the praise further down: here the manager rates at least 2 below
    // the club, there he must rate above it. That is why an empty first string can simply end the
    // check.
    if (r.rank > 4 && r.manager->_rating <= r.clubRating - 2 && r.manager->_personality == 5) {
        if (r.first.empty()) return false;
        Post(r.assistant, Type::PlayerDislikesManager, kOkay, "ManagerProfile", RandomPick(r.first)->_pID);
        stamp = r.week;
        return true;
    }
    if (r.manager->_rating > r.clubRating &&
        static_cast<int>(r.club._squadController->GetSquadsPrefferedPlayStyle()) == StyleOf(r.manager)) {
        Post(r.assistant, Type::PlayerLikesManager);
        stamp = r.week;
        return true;
    }
    return false;
}

// Keeps the players whose preferred style equals the given one when sharing is true, and those
// whose style differs when it is false. The original order is preserved.
std::vector<Player*> ByStyle(const std::vector<Player*>& players, int8_t style, bool sharing)
{
    std::vector<Player*> found;
    for (Player* p : players)
        if ((p->_preferredPlaystyle == style) == sharing) found.push_back(p);
    return found;
}

bool PlayersAndCoach(Round& r)
{
    if (!r.coach) return false;
    int32_t& dislike = r.flags.PlayerDoesntLikeCoachMessageShown;
    // Rank matters only for an unset stamp in the early weeks. With the stamp at 0, week 5 needs a
    // rank below fourth place, but from week 7 the second half holds whatever the rank. If no
    // player differs from the coach in style, control falls through to the praise below, which has
    // its own stamp.
    if ((r.rank > 4 && dislike == 0) || r.week >= dislike + 7) {
        if (Player* p = RandomPick(ByStyle(r.Squad(), StyleOf(r.coach), false))) {
            Post(r.assistant, Type::PlayerDislikesCoach, kOkay, "CoachesProfile", p->_pID, r.coach->_staffID);
            dislike = r.week;
            return true;
        }
    }
    int32_t& like = r.flags.PlayerLikesCoachMessageShown;
    if (r.Stamp(like, 7) && r.coach->_rating >= r.clubRating) {
        if (Player* p = RandomPick(ByStyle(r.Squad(), StyleOf(r.coach), true))) {
            Post(p, Type::PlayerLikesCoach);
            like = r.week;
            return true;
        }
    }
    return false;
}

bool PoorTrainingGround(Round& r)
{
    if (r.month == 7 || r.inWindow || r.Works(Build::trainingGround)) return false;
    // Rolled ahead of the level, stamp and first-string tests, so the draw is spent even when one
    // of those then stops the message.
    const int v = host::Random::Range(0, 100);
    int32_t& stamp = r.flags.PlayerDoesntLikeTrainingGroundMessageShown;
    if (!r.Lags(r.club._trainingLevel) || v < 50 || !r.Stamp(stamp, 4) || r.first.empty()) return false;
    Post(RandomPick(r.first), Type::PlayerDoesntLikeTrainingGround, kOkay, "Training Ground");
    stamp = r.week;
    return true;
}

bool ManagersStyle(Round& r)
{
    int32_t& stamp = r.flags.PlayerLikesManagerStyleMessageShown;
    if (r.inWindow || !r.Stamp(stamp, 9) || r.first.empty() || r.Squad().empty() || !r.manager) return false;
    const int8_t style = StyleOf(r.manager);
    const std::vector<Player*> firstSharing = ByStyle(r.first, style, true);
    const size_t sharing = static_cast<size_t>(
        std::count_if(r.Squad().begin(), r.Squad().end(), [&](const Player* p) { return p->_preferredPlaystyle == style; }));
    // The share is measured over the whole squad, but the speaker must come from the first string.
    // The bar is exclusive, unlike the one for a style change: 10 of 25 is 0.4 and stays silent,
    // 11 of 25 speaks.
    if (firstSharing.empty() || static_cast<double>(sharing) / static_cast<double>(r.Squad().size()) <= 0.4) return false;
    Post(RandomPick(firstSharing), Type::PlayerLikesManagerStyle, std::nullopt, kOkay,
         r.director ? r.manager->_staffID : -1);
    stamp = r.week;
    return true;
}

// Tries three requests in turn and stops at the first that applies. Each has its own stamp with a
// gap of 13, so one that was sent recently leaves room for the next.
bool FacilityRequests(Round& r)
{
    const int month = r.month;
    if (r.director && !ConstructionController::AnyJobExists(r.club._clubID) && month != 5 && month != 6 && month != 7 &&
        r.Stamp(r.flags.ManagerFacilitiesMessageShown, 13) && r.club.GetFacilitiesReputation() < 3.0f) {
        Post(r.manager, Type::ManagerUpgradeRequest, kOkay, "Training Ground");
        r.flags.ManagerFacilitiesMessageShown = r.week;
        return true;
    }
    Staff* commercial = r.club.GetStaffMember(StaffType::CommercialManager);
    if (r.club._fanbase <= 4499999 && (month < 6 || month > 9) && r.Stamp(r.flags.FanbaseBoostRequestShown, 13)) {
        const int32_t capacity = r.club.GetCapacity(false);
        // A ground that seats no one gives no ratio to judge.
        const auto demand = static_cast<int64_t>(r.club.FanDesire() * static_cast<float>(r.club._fanbase));
        // Demand is the fan base scaled by fan desire and cut to a whole number. Demand of 25,000
        // for 40,000 seats gives 0.625 and triggers the request; 28,000 gives 0.7 and does not.
        if (capacity > 0 && static_cast<double>(demand) / capacity < 0.7) {
            Post(commercial, Type::FanBoostRequest, "NotNow", "BtnYes",
                 StoreManager::GetBasePrice(StoreManager::PurchaseID::FanbaseIncrease));
            r.flags.FanbaseBoostRequestShown = r.week;
            return true;
        }
    }
    if (!r.Works(Build::facilities) && r.Lags(r.club._facilitiesLevel) && (month > 8 || month < 5) &&
        r.Stamp(r.flags.UpgradeStadiumFacilitiesRequestShown, 13)) {
        Post(commercial, Type::UpgradeFacReq, "NotNow", "ViewFacilities");
        r.flags.UpgradeStadiumFacilitiesRequestShown = r.week;
        return true;
    }
    return false;
}

bool ManagersComplaints(Round& r)
{
    const int m = host::Random::Range(0, 100);
    // The week test and the roll stand in for a stamp here. Rounds run only in odd weeks, so this
    // turn falls in weeks 3, 9 and 15, while the academy complaint below gets weeks 5, 11 and 17;
    // the two never compete in the same week.
    if (r.director && r.month != 7 && !r.Works(Build::trainingGround) && r.StadiumTier() >= r.club._trainingLevel &&
        m <= 9 && r.week % 3 == 0 && r.club._trainingLevel <= 5) {
        Post(r.manager, Type::ManagerTrainingGroundPoor);
        return true;
    }
    const int f = host::Random::Range(0, 100);
    if (r.director && !r.Works(Build::academy) && r.Lags(r.club._youthLevel) && (r.week + 1) % 3 == 0 && f <= 9) {
        Post(r.manager, Type::ManagerYouthFacToPoor, kOkay, "Training Ground");
        return true;
    }
    // Has neither a roll nor a stamp, so while the manager stays at least 4 points above the club,
    // each round that gets this far ends here and the later checks do not run.
    if (r.director && RatingOf(r.manager) > r.clubRating + 3) {
        Post(r.manager, Type::ManagerSquadBelow, kOkay, "Squad");
        return true;
    }
    return false;
}

bool SquadNotStrongEnough(Round& r)
{
    int32_t& stamp = r.flags.PlayerSquadNotGoodEnoughMessageShown;
    if (!r.Stamp(stamp, 9)) return false;
    std::vector<Player*> better;
    // Only players at least 6 points above the club qualify: with a club rating of 70, that means
    // a rounded rating of 76 or more.
    for (Player* p : r.Squad())
        if (p->GetRoundedOverallRating() > r.clubRating + 5) better.push_back(p);
    Player* p = RandomPick(better);
    if (!p) return false;
    Post(p, Type::PlayerSquadNotStrongEnough, kOkay, "Squad");
    stamp = r.week;
    return true;
}

bool StaffTraining(Round& r)
{
    if (!(r.month == 9 || r.month == 12 || r.month == 3)) return false;
    std::vector<Staff*> keen;
    // Walks the enum by number, so a role inserted between these two values automatically joins
    // the candidates, and moving either end changes who can ask.
    for (int role = static_cast<int>(StaffType::AssistantManager); role <= static_cast<int>(StaffType::U23Manager); ++role) {
        Staff* s = r.club.GetStaffMember(static_cast<StaffType>(role));
        // The candidate must rate more than 5 below the manager, so under a manager on 80 only
        // staff on 74 or less qualify. With no manager the bar drops to -5.
        if (s && s->_rating < RatingOf(r.manager) - 5 && s->GetRemainingContractDays() >= s->GetDaysToContractDeadline())
            keen.push_back(s);
    }
    if (keen.empty()) return false;
    // Relies on Range leaving out its upper bound; an index equal to the size would read past the
    // end.
    Staff* s = keen[static_cast<size_t>(host::Random::Range(0, static_cast<int>(keen.size())))];
    Post(s, Type::StaffWantsTraining, "BtnNo", "BtnYes", StoreManager::GetStaffTrainingPrice(s));
    return true;
}

bool OverseasScout(Round& r)
{
    if (r.club.GetTier(true) > 4 || !r.Stamp(r.flags.ScoutReqHireMsgShown, 9) ||
        r.club.GetStaffMember(StaffType::OverseasScout))
        return false;
    Post(r.club.GetStaffMember(StaffType::Scout), Type::ScoutReqHire);
    r.flags.ScoutReqHireMsgShown = r.week;
    return true;
}

// The requests that may all come in one round.
void StandingRequests(Round& r)
{
    SquadController& squad = *r.club._squadController;
    if (Staff* u23Manager = r.club.GetStaffMember(StaffType::U23Manager)) {
        const std::vector<Player*> u23 = squad.GetU23Squad();
        // Up to 11 players prompts a plea for more and 15 or more an offer to loan one out; 12 to
        // 14 needs neither. The upper branch can read the picked player's id directly because its
        // list is known not to be empty.
        if (u23.size() <= 11 && r.Stamp(r.flags.U23NeedplayersMsgShown, 4)) {
            Post(u23Manager, Type::U23Needplayers);
            r.flags.U23NeedplayersMsgShown = r.week;
        } else if (u23.size() > 14 && r.Stamp(r.flags.U23Loanplayers, 4)) {
            Post(u23Manager, Type::U23Loanplayers, "Decline", kOkay, RandomPick(u23)->_pID);
            r.flags.U23Loanplayers = r.week;
        }
    }
    if (squad.GetNumInjuredPlayers() > 4 && r.month != 7 && !r.Works(Build::medical) && r.Lags(r.club._medicalLevel) &&
        r.Stamp(r.flags.PhysioRequestUpgradeMsgShown, 11)) {
        Post(r.club.GetStaffMember(StaffType::Physiotherapist), Type::Physiorequestupgrade);
        r.flags.PhysioRequestUpgradeMsgShown = r.week;
    }
    if (squad.GetSquadFitness() < 60.0f && r.month != 7 && !r.Works(Build::fitness) && r.Lags(r.club._fitnessLevel) &&
        r.Stamp(r.flags.SportsSrequestsUpgradeMsgShown, 11)) {
        Post(r.club.GetStaffMember(StaffType::SportsScientist), Type::SportsSrequestsUpgrade);
        r.flags.SportsSrequestsUpgradeMsgShown = r.week;
    }
    if (r.month <= 4 && r.director && r.manager && r.user.userMoraleData.BoardConfidenceInManager() < 40.0f &&
        r.rank > r.club.GetExpectedFinishLowerBound() + 4 && r.manager->_morale < 50.0f &&
        r.week >= r.flags.ManagerUnhappyAtYouMsgShown + 4)
        Post(r.manager, Type::ManagerUnhappyAtYou);
}

bool SeasonOver(const Round& r)
{
    // Outside these dates the season counts as over only when no fixture remains and none was
    // played in the last 7 days, so feedback continues for a while after the final match.
    if (r.month == 6 || (r.month == 7 && r.day <= 7)) return true;
    return !FixtureManager::AnyRemainingSeasonFixturesForClub(r.club._clubID) &&
           !FixtureManager::MatchPlayedInLastXDaysForClub(7, r.club._clubID);
}

// The feedback round proper, in order of priority; most checks end it when they speak.
void FeedbackRound(Round& r)
{
    if (SeasonOver(r)) return;
    NeedToPlayMore(r);
    if (PoorAcademy(r)) return;
    // Rolled here, not inside StyleChange, so it is consumed even if that check rejects the round
    // on its first condition.
    const int u = host::Random::Range(0, 100);
    // The chain stops at the first check that returns true. Later ones then neither post, stamp
    // nor draw random numbers.
    if (StyleChange(r, u) || CoachClash(r) || PlayersAndManager(r) || PlayersAndCoach(r) || PoorTrainingGround(r) ||
        ManagersStyle(r) || FacilityRequests(r) || ManagersComplaints(r) || SquadNotStrongEnough(r) ||
        StaffTraining(r) || OverseasScout(r))
        return;
    StandingRequests(r);
}

} // namespace

void Club::CheckForBiWeeklyFeedbackMessages(bool inTransferWindow)
{
    TRVUser* user = World::CurrentUser();
    if (!user) return;
    Round r{*this, *user, user->userMessageData};
    r.week = DateManager::GetWeek();
    r.month = DateManager::gameDate.Month();
    r.day = DateManager::gameDate.Day();
    // Even weeks are skipped, which makes the round fortnightly, and June is left out entirely.
    // Checks further down can therefore count on an odd week number.
    if (r.week % 2 == 0 || r.month == 6) return;
    r.inWindow = inTransferWindow;
    r.rank = GetCurrentRank();
    r.clubRating = GetClubRating();
    r.director = !user->PlayingInManagerRole;
    r.manager = GetStaffMember(StaffType::Manager);
    r.assistant = GetStaffMember(StaffType::AssistantManager);
    r.coach = GetStaffMember(StaffType::Coach);
    r.first = _squadController->GetFirstStringPlayers();

    // Only sets a press conference question, so it runs first and does not use up the round.
    TopScorer(r);
    if (ViewOfManager(r) || ScoutReport(r)) return;
    FeedbackRound(r);
}

Player* Club::GetRandomPoorlyBehavedPlayer(const std::vector<Player*>& players)
{
    if (players.empty()) return nullptr;
    std::vector<Player*> sorted = players;
    // Higher _behaviour comes first and so gets the greater weight below, with higher _aggression
    // breaking ties. The sort works on a copy, leaving the caller's list untouched, and full ties
    // keep their order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Player* a, const Player* b) {
        if (a->_behaviour != b->_behaviour) return a->_behaviour > b->_behaviour;
        return a->_aggression > b->_aggression;
    });
    const int64_t n = static_cast<int64_t>(sorted.size());
    int64_t total = 0;
    // Weights are cubes of the rank counted from the bottom. Three players weigh 27, 8 and 1, a
    // total of 36, so the first is drawn about 75% of the time.
    for (int64_t i = 0; i < n; ++i) total += (n - i) * (n - i) * (n - i);
    // The draw takes an int, so the total is capped. The cap first bites at 304 players; beyond it
    // the tail of the list can no longer be fully reached.
    int64_t left = host::Random::Range(0, static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
    for (int64_t i = 0; i < n; ++i) {
        const int64_t weight = (n - i) * (n - i) * (n - i);
        // Walks the weights until the draw falls inside one. With weights 27, 8 and 1, a draw of
        // 30 passes the first, leaves 3, and lands on the second player.
        if (weight > left) return sorted[static_cast<size_t>(i)];
        left -= weight;
    }
    return sorted.front();
}
