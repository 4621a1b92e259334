/*
 * Runs the month's round of messages for the current user's club, from player behaviour to the
 * board's budget review. Club::CheckForMonthlyMessages reads the user and the month once, then
 * calls the steps in a fixed order; without a user none of them runs. A step that fails its own
 * tests returns early and leaves the later ones unaffected. Ranks count downwards, so a larger
 * number is a worse place. The lost dressing room step also keeps a week stamp in the user's
 * record, which spaces out its headline.
 */
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/Random.h"
#include "media/ClubMessageRules.h"
#include "media/MatchDayPrePressConference.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/ClubMessages.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/NewsPaperHeadline.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <vector>

namespace {

using namespace ClubMessageRules;
using Type = TickerTapePanelType;

// Sender and CoachOrManager name different staff depending on whether the user holds the manager's
// post; Speaker resolves them.
enum class From { Sender, CoachOrManager, Manager };
enum class List { All, FirstString, SurplusAndReserves, FirstStringOffStyle };

// One roll of the month's player-behaviour message.
struct Behaviour {
    List list;
    // The chosen player also loses fitness, unless he is injured.
    bool dropsFitness;
    Type kind;
    From from;
    int32_t param2;
};

// The roll in PlayerBehaviour indexes this table directly, so a row added here stays unreachable
// until the limit of 6 there is raised too.
constexpr Behaviour kBehaviours[] = {
    {List::All, false, Type::PlayerBehaviour1, From::Sender, -30},
    {List::All, false, Type::PlayerBehaviour2, From::Sender, -40},
    {List::FirstString, false, Type::PlayerBehaviour3, From::Sender, -40},
    {List::SurplusAndReserves, true, Type::PlayerBehaviour4, From::Sender, -30},
    {List::FirstString, false, Type::PlayerBehaviour5, From::CoachOrManager, -30},
    {List::SurplusAndReserves, true, Type::PlayerBehaviour6, From::Sender, -30},
    {List::FirstStringOffStyle, false, Type::PlayerBehaviour7, From::Manager, -40},
};

std::vector<Player*> Candidates(Club& club, List list)
{
    SquadController& squad = *club._squadController;
    switch (list) {
    case List::All: return club._squad._allPlayers;
    case List::FirstString: return squad.GetFirstStringPlayers();
    case List::SurplusAndReserves: return squad.GetSurplusAndReservePlayers();
    case List::FirstStringOffStyle: break;
    }
    // Reached only for FirstStringOffStyle. Without a manager there is no preferred style to
    // compare with, so the list comes back empty.
    std::vector<Player*> offStyle;
    const Staff* manager = club.GetStaffMember(StaffType::Manager);
    if (!manager) return offStyle;
    const int8_t style = manager->GetPreferredPlaystyle(false);
    for (Player* p : squad.GetFirstStringPlayers())
        if (p->_preferredPlaystyle != style) offStyle.push_back(p);
    return offStyle;
}

// A user in the manager's post is addressed by the assistant or the coach instead of by himself.
// The result may be null, which Post logs and drops.
Staff* Speaker(Club& club, From from, bool managerRole)
{
    switch (from) {
    case From::Sender: return club.GetStaffMember(managerRole ? StaffType::AssistantManager : StaffType::Manager);
    case From::CoachOrManager: return club.GetStaffMember(managerRole ? StaffType::Coach : StaffType::Manager);
    case From::Manager: break;
    }
    return club.GetStaffMember(StaffType::Manager);
}

void PlayerBehaviour(Club& club, bool managerRole)
{
    const int r = host::Random::Range(0, 25);
    // The draw gives 0 to 24 and 0 to 6 pick a row, so 7 values of 25 lead to a message.
    if (r > 6) return;
    const Behaviour& row = kBehaviours[r];
    // The manager complains of his own style only when the user is not the manager.
    if (row.list == List::FirstStringOffStyle && managerRole) return;
    Player* player = Club::GetRandomPoorlyBehavedPlayer(Candidates(club, row.list));
    if (!player) return;
    // The fitness loss comes before the speaker is looked up, so it stands even when nobody is
    // there to post the message.
    if (row.dropsFitness && !player->IsInjured()) player->DropFitnessAfterBadBehaviour();
    Staff* from = Speaker(club, row.from, managerRole);
    if (row.kind == Type::PlayerBehaviour7)
        Post(from, row.kind, std::nullopt, kOkay, player->_pID, row.param2);
    else
        Post(from, row.kind, "Decline", "AGREE", player->_pID, row.param2);
}

// The range wraps over the new year, November to April, hence "or" rather than "and".
bool WinterMonths(int month) { return month >= 11 || month <= 4; }

void FansTurnOnPlayer(Club& club, const TRVUser& user, int month)
{
    // With an expected rank of 10 the club must be 16th or worse to go on.
    if (!WinterMonths(month) || club.GetCurrentRank() < club._expectedRank + 6) return;
    const std::vector<Fixture*> two = FixtureManager::GetLastXFixturesForClub(club._clubID, 2);
    // Lost needs a winner, so a draw in either match ends the step.
    if (two.size() < 2 || !Lost(*two[0], club) || !Lost(*two[1], club)) return;
    const std::vector<Player*>& eleven = club._squad._lastStartingEleven;
    if (user.userMoraleData.FansConfidenceInYou() >= 45.0f || eleven.empty()) return;
    Player* worst = nullptr;
    float worstRating = 0.0f;
    for (Player* p : eleven) {
        if (!p) continue;
        const float average = p->GetAverageMatchRating();
        // Both figures must be below 4.5 for a player to be blamed.
        if (average >= 4.5f || SquadController::GetPlayerMatchPoints(*p) >= 4.5f) continue;
        // The lowest average is kept, and on a tie the player earlier in the line-up stays.
        if (!worst || average < worstRating) {
            worst = p;
            worstRating = average;
        }
    }
    if (!worst) return;
    Headline(NewsPaperHeadline::FansTurnOn, worst->_pID);
    MatchDayPrePressConference::SetPendingPreMatchQuestion(PreConferenceType::PressConfQ6, worst->_pID);
}

void LostDressingRoom(Club& club, TRVUser& user, int month, int week)
{
    if (!(month == 12 || month <= 4)) return;
    int32_t& stamp = user.userMessageData.ManagerLostDressingRoomHeadline;
    // The test is strict: a stamp of 10 allows the next headline from week 19, one week later than
    // StampOk would with a gap of 8.
    if (!(stamp == 0 || week > stamp + 8)) return;
    const League* league = club.GetCurrentLeague();
    const int rank = club.GetCurrentRank();
    // Either test is enough. In a league of 20 the second one passes for ranks 19 and 20.
    if (!league || !(rank >= club._expectedRank + 8 || rank > league->GetTeamCount() - 2)) return;
    const SquadController& squad = *club._squadController;
    if (!(user.userMoraleData.BoardConfidenceInManager() < 35.0f && squad.GetSquadMorale() < 50.0f &&
          squad.GetDressingRoomRating() < 30.0f))
        return;
    const std::vector<Fixture*> six = FixtureManager::GetLastXFixturesForClub(club._clubID, 6);
    // Five points from six matches, such as one win and two draws, still passes; six do not.
    if (six.size() < 6 || Points(six, club) > 5) return;
    Headline(NewsPaperHeadline::HasManagerLostDressingRoom);
    if (host::Random::Range(0, 100) >= 50)
        MatchDayPrePressConference::SetPendingPreMatchQuestion(PreConferenceType::PressConfQ8, -1);
    // Stamped only once the headline is out, so a month that fails a test does not restart the
    // wait.
    stamp = week;
}

bool PraiseWorthy(Club& club)
{
    using enum ExpectedFinish;
    const ExpectedFinish finish = club.GetExpectedFinish();
    const int rank = club.GetCurrentRank();
    const int expected = club._expectedRank;
    const Staff* manager = club.GetStaffMember(StaffType::Manager);
    // The manager must be rated more than two above the club: for a club of 70, 73 passes and 72
    // does not.
    if (finish == Playoffs && manager && club.GetClubRating() + 2 < manager->_rating && rank < expected) return true;
    if (finish == Promotion && rank <= expected) return true;
    if (finish == Win && rank == 1) return true;
    const bool middling = finish == MidTable || finish == LowerMid || finish == AvoidRelegation || finish == UpperMid;
    // With an expected rank of 15 this needs 6th place or better.
    return middling && rank < expected - 8;
}

void PraiseAndCulture(Club& club, int month)
{
    if (month >= 5 && month <= 8) return;
    const std::vector<Fixture*> six = FixtureManager::GetLastXFixturesForClub(club._clubID, 6);
    if (six.size() < 6) return;
    const int points = Points(six, club);
    // Counts back from the newest fixture and stops at the first one not won.
    int leadingWins = 0;
    while (leadingWins < 6 && Won(*six[static_cast<size_t>(leadingWins)], club)) ++leadingWins;
    if (PraiseWorthy(club) && points > 13 && leadingWins > 1) {
        const Fixture& last = *six.front();
        const Club* opponent = last._homeTeam == &club ? last._awayTeam : last._homeTeam;
        Headline(NewsPaperHeadline::PlayersPraiseManager, opponent ? opponent->_clubID : -1);
    }
    const float room = club._squadController->GetDressingRoomRating();
    // The praise above needs 14 points or more and this part 9 or fewer, so one call cannot
    // produce both.
    if (!(club.GetCurrentRank() > club._expectedRank && points <= 9 && room < 60.0f)) return;
    // A worse dressing room makes the message likelier: a rating of 40 lets draws 0 to 59 of 120
    // through, a rating of 10 lets 0 to 89 through.
    if (host::Random::Range(0, 120) >= 100 - static_cast<int>(room)) return;
    Player* personality = club._squadController->GetBiggestPersonality();
    if (!personality) return;
    const Type kind = host::Random::Range(0, 100) < 50 ? Type::PlayerCultureChange1 : Type::PlayerCultureChange;
    Post(personality, kind);
}

void QuarterlyBudgetReview(Club& club, int month)
{
    if (month != 9 && month != 12 && month != 3) return;
    FinanceController& finance = club.GetFinanceController();
    const int32_t remaining = finance.GetRemainingTransferBudget(true);
    const int64_t spent = static_cast<int64_t>(finance._transferBudget) - remaining;
    const int64_t projected = finance.GetProjectedAnnualWage();
    // What would be left at the year's end: a wage budget of 50, 20 left for transfers, projected
    // wages of 60 and a bonus of 5 give 5. Below zero the club is overcommitted.
    const int64_t outlook = static_cast<int64_t>(finance.GetTotalWageBudget()) + remaining - projected -
                            finance.GetEndOfSeasoRewardBonus();
    // September can bring a review but no cut; the other tests must all hold together.
    const bool cut = month != 9 && outlook < 0 && finance._financialHealth > 2 && club._boardStyle > 3 &&
                     club._boardType < 3 && club.GetCurrentRank() - club.GetExpectedFinishLowerBound() > 8;
    NewMail mail = ClubMessages::FromTheBoard(MailType::QtrBudgetReview, 7, 0);
    mail.clubID = club._clubID;
    mail.value1 = finance.GetTotalWageBudget() + finance._transferBudget;
    mail.value2 = static_cast<int32_t>(projected);
    mail.value3 = static_cast<int32_t>(spent);
    mail.value4 = static_cast<int32_t>(outlook);
    mail.value5 = cut ? 1 : 0;
    MailManager::AddMail(mail);
    if (!cut) return;
    PostFromClub(club, Type::BudgetReviewNewChanges, std::nullopt, kOkay, -1, -1, 1);
    // Clamping comes after the mail has been filled, so the mail reports the budgets as they stood
    // before the cut.
    finance.ClampBudgetsToCurrentSpending();
}

} // namespace

void Club::CheckForMonthlyMessages()
{
    TRVUser* user = World::CurrentUser();
    if (!user) return;
    const int month = DateManager::gameDate.Month();
    PlayerBehaviour(*this, user->PlayingInManagerRole);
    FansTurnOnPlayer(*this, *user, month);
    LostDressingRoom(*this, *user, month, DateManager::GetWeek());
    PraiseAndCulture(*this, month);
    QuarterlyBudgetReview(*this, month);
}
