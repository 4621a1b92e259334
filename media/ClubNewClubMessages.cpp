// The user's first days at a club, the board's word at each new season, and a takeover by new
// owners.
#include "competitions/FixtureManager.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "markets/staff/StaffTransferMarket.h"
#include "messages/MailManager.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/ClubMessages.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/NewsPaperHeadline.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/StaffController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using Type = TickerTapePanelType;
using Headline = NewsPaperHeadline;
using Target = TargetsController::TargetType;

constexpr const char* kOkay = "ButtonOkay";
// A user this far below the club's rating is not trusted by the press, the manager or the squad.
constexpr int kPressDoubtsGap = 16;
// A user rated 60 is doubted by a manager rated 75 but not by one rated 74; the press needs a club
// rated 77.
constexpr int kStaffDoubtsGap = 14;
// A new board keeps a director who has held the job for less than this.
constexpr int kSettlingInDays = 120;

void Announce(Headline kind, int32_t param1, int32_t delay)
{
    Newspaper::SetPendingNewspaper(kind, param1, std::nullopt, -1, -1, delay);
}

void FromStaff(const Staff* staff, Type type, const char* advance, int32_t delay, TickerTapeList::Caption back = std::nullopt)
{
    // A vacant post is logged and skipped, so callers can pass the result of GetStaffMember
    // without testing it.
    if (!staff) {
        host::Log::Info("New club: no staff member to speak for message " + std::to_string(static_cast<int>(type)));
        return;
    }
    ClubMessages::FromStaff(*staff, type, advance, delay, {}, std::move(back));
}

// The records may be absent altogether or present but empty; both count as no past clubs, which
// makes back() valid after a true result.
bool HasPastClubs(const TRVUser& user) { return user._playerClubRecords && !user._playerClubRecords->empty(); }

// Whole amounts rounded as the board rounds money, kept within the 32-bit budgets.
int32_t RoundedMoney(double amount)
{
    const double rounded = Utils::RoundToSignificantFigure(amount);
    // Clamping happens before the cast because converting a double outside the 32-bit range is
    // undefined. Negative amounts become 0.
    return static_cast<int32_t>(std::clamp(rounded, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// Loyal and supportive boards turn sour more often than not; harsh boards soften.
int NewBoardStyle(int oldStyle, int a)
{
    // With a from 1 to 100, styles 4 and 5 take 35 values apiece and 1, 2 and 3 take 10 apiece.
    if (oldStyle == 1 || oldStyle == 2) {
        if (a <= 35) return 4;
        if (a <= 70) return 5;
        if (a <= 80) return 1;
        if (a <= 90) return 2;
        return 3;
    }
    if (oldStyle == 4 || oldStyle == 5) return a <= 34 ? 2 : 1;
    // The upper bound is excluded, so a middling board may land on any style from 1 to 5.
    if (oldStyle == 3) return host::Random::Range(1, 6);
    return oldStyle;
}

} // namespace

// Posts the welcome in a set order: press, staff, board, targets, philosophy, and then applicants
// for vacant posts. contractYears is used just for the headlines of a first appointment.
void Club::SetupNewClubMessage(bool hadClubBefore, int contractYears)
{
    TRVUser* found = World::CurrentUser();
    if (!found) {
        host::Log::Warning("New club messages without a user record");
        return;
    }
    TRVUser& user = *found;
    const int userRating = static_cast<int>(user.GetRating());
    const int clubRating = GetClubRating();
    const bool managerRole = user.PlayingInManagerRole;

    if (!hadClubBefore) {
        // A user in the manager's role who is rated well enough gets no headline here.
        if (userRating + kPressDoubtsGap < clubRating)
            Announce(Headline::YouAppointedNeg, contractYears, 0);
        else if (!managerRole)
            Announce(Headline::YouAppointed, contractYears, 0);
    } else {
        if (HasPastClubs(user)) Announce(Headline::LeaveClubToJoinClub, user._playerClubRecords->back()._clubID, 1);
        // The reputation cost of changing clubs applies even when there is no past record to build
        // the headline from.
        user.AdjustReputation(-1.0f, true);
    }

    FromStaff(GetStaffMember(StaffType::CommercialManager), Type::ComManagerIntroduction, "CommercialProfile", 14, kOkay);
    if (!managerRole) {
        Staff* manager = GetStaffMember(StaffType::Manager);
        // An id of -1 counts as a vacant post, the same as a null pointer; the applicants loop
        // below applies the same test.
        if (manager && manager->_staffID != -1) {
            const bool doubts = userRating + kStaffDoubtsGap < manager->_rating;
            FromStaff(manager, doubts ? Type::ManagerQuestionsYourAbility : Type::ManagerIntroduction, "ManagerProfile", 3, kOkay);
        } else {
            ClubMessages::FromClub(*this, Type::NoManagerIntroduction, kOkay, 3);
        }
    }
    // Compares with the club's rating, not the manager's, and is posted in either role.
    if (userRating + kStaffDoubtsGap < clubRating)
        FromStaff(GetStaffMember(StaffType::AssistantManager), Type::AssistantManPlayerConcerns, kOkay, 3);
    ClubMessages::FromClub(*this, IsCustomClub() ? Type::CustomClubIntro : Type::BoardWelcome, kOkay, 0);

    const int month = DateManager::gameDate.Month();
    // From March to May no targets are set, and the budget question and agent offer in
    // ShowNewSeasonMessages are skipped with them.
    if (month >= 3 && month <= 5) {
        ClubMessages::FromClub(*this, Type::BoardTargetsLateInSeason, kOkay, 0);
    } else {
        // Targets must be set first, because ShowNewSeasonMessages reads their slots.
        user.targets.SetupSeasonTargets();
        ShowNewSeasonMessages(0);
    }
    if (IsCustomClub())
        ClubMessages::FromClub(*this, Type::BoardSetPhilosophyForCustom, kOkay, 0);
    else
        ClubMessages::FromClub(*this, Type::BoardSetPhilosophy, kOkay, 0, {_playingStyle});
    ClubMessages::FromClub(*this, Type::BoardWelcome1, kOkay, 0);
    if (!HasPastClubs(user)) ClubMessages::FromClub(*this, Type::BoardIntroductionadvice, kOkay, 4);

    // Walks the enum by number, so the values from Manager to SportsScientist must stay contiguous
    // and be real roles.
    for (int role = static_cast<int>(StaffType::Manager); role <= static_cast<int>(StaffType::SportsScientist); ++role) {
        const Staff* holder = GetStaffMember(static_cast<StaffType>(role));
        if (!holder || holder->_staffID == -1) StaffTransferMarket::SetUpStaffApplicants(static_cast<StaffType>(role));
    }

    // Joining on 6 June or later that month also brings the fixture mails, the TV money and the
    // start of sponsorship.
    if (month == 6 && DateManager::gameDate.Day() >= 6) {
        FixtureManager::SendFixtureEmails();
        // Without a league the TV-money round dismisses the user: the welcome must not.
        if (_currentLeague) SendTVMoneyEmail();
        else host::Log::Warning("A new job at a club without a league: no TV-money mail");
        GetFinanceController().StartSeasonSponsorship();
        Utils::ResetAllAgentsConfidenceInYou();
    }
}

// The same delay goes to each message, so the set arrives together; SetupNewClubMessage passes 0.
void Club::ShowNewSeasonMessages(int delay)
{
    TRVUser* user = World::CurrentUser();
    if (!user) {
        host::Log::Warning("New season messages without a user record");
        return;
    }
    ClubMessages::FromClub(*this, Type::BoardTargetsIntro, kOkay, delay);
    // The slot number is passed on rather than the target, except for the league target, which has
    // a message of its own.
    for (int slot = 0; slot < 2; ++slot) {
        const Target target = user->targets.GetTarget(slot);
        if (target == Target::LeagueTarget)
            ClubMessages::FromClub(*this, Type::BoardTargetSet, kOkay, delay);
        else if (target != Target::None && target != Target::Max)
            // A slot without a target would be worded as an empty pop-up.
            ClubMessages::FromClub(*this, Type::BoardTargetForSlot, kOkay, delay, {slot});
    }
    ClubMessages::FromClub(*this, Type::BoardBudgetsSet, "BtnYes", delay, {}, "BtnNo");
    // A currentAgent of -1 means the user has no agent, so a random one makes an offer.
    if (user->currentAgent == -1)
        TickerTapeList::NewMessage(Utils::GetRandomAgent(), Type::AgentOffer, "NotNow", "ViewAgents", delay);
    const host::Date& today = DateManager::gameDate;
    if (today.Month() == 6 && today.Day() < 30) _staffController->ManagerContractReminder(delay);
}

void Club::SetupNewBoard()
{
    TRVUser* found = World::CurrentUser();
    if (!found) {
        host::Log::Warning("A takeover without a user record");
        return;
    }
    TRVUser& user = *found;
    // The flag is set at the end of this method, so a second takeover for the same record does
    // nothing.
    if (user.userMessageData.BoardTakenOver) return;
    Announce(Headline::NewBoard, -1, 1);

    const int style = NewBoardStyle(_boardStyle, host::Random::Range(1, 101));
    _boardStyle = static_cast<int8_t>(style);
    UserMoraleData& morale = user.userMoraleData;
    // Any one of the three reasons is enough. The confidence needed rises with the new style:
    // above 33 for style 1, above 65 for style 5.
    const bool keepsUser = user.GetRemainingContractYears() > 0 ||
                           morale.BoardConfidenceInYou() > static_cast<float>(style * 8 + 25) ||
                           user.GetTimeInCurrentJob() < kSettlingInDays;
    if (keepsUser) {
        MailManager::AddMail(ClubMessages::FromTheBoard(MailType::NewBoardInstalledAtClub, 14, 0));
        // Overwritten only after the decision above has read the old confidence. Style 1 starts at
        // 70, style 5 at 50.
        morale.BoardConfidenceInYou(static_cast<float>(75 - style * 5));
        // Harsher styles widen the draw towards cuts: style 1 gives 0 to 6, which cannot reach a
        // cut, while style 5 gives 0 to 14, where 7 and above cut.
        NewBoardBudgets(host::Random::Range(0, style * 2 + 5));
    } else {
        ClubMessages::FromClub(*this, Type::NewBoardWantsNewDirector, kOkay, 1);
    }
    user.userMessageData.BoardTakenOver = true;
}

// What the new owners do with the money: invest (b below 5), leave it (5 or 6), or cut.
void Club::NewBoardBudgets(int b)
{
    FinanceController& finance = GetFinanceController();
    if (b < 5) {
        const int64_t quarter = finance._initialTransferBudget / 4;
        int64_t raw = 0;
        // Tier 1 adds half the initial transfer budget, tier 2 three to five quarters of it, and
        // other tiers two to four times the whole. The sums are 64-bit until RoundedMoney limits
        // them.
        switch (GetFinancialTier()) {
        case 1: raw = quarter * 2; break;
        case 2: raw = host::Random::Range(3, 6) * quarter; break;
        default: raw = static_cast<int64_t>(finance._initialTransferBudget) * host::Random::Range(2, 5); break;
        }
        const int32_t transfer = RoundedMoney(static_cast<double>(raw));
        const int32_t weeklyRaw = static_cast<int32_t>(host::Random::Range(0.18f, 0.25f) * static_cast<float>(finance._wageBudget)) / 52;
        // The weekly figure is rounded before it is multiplied, so the yearly amount divides by 52
        // exactly and the message shows the rounded weekly wage. A raw share of 1,040,000 a year
        // is 20,000 a week.
        const int32_t wage = RoundedMoney(weeklyRaw) * 52;
        finance.NewBoardInvestment(transfer, wage);
        _boardType = static_cast<int8_t>(host::Random::Range(3, 6));
        ClubMessages::FromClub(*this, Type::NewBoardInvestment, kOkay, 3, {transfer + wage, wage / 52, transfer});
    } else if (b < 7) {
        ClubMessages::FromClub(*this, Type::NewBoardNoInvestment, kOkay, 3);
        _boardType = static_cast<int8_t>(host::Random::Range(1, 4));
    } else {
        // The reduction is made first, so the message below quotes the budgets that remain after
        // it.
        const int32_t cut = finance.NewBoardInvestmentReduction();
        _boardType = static_cast<int8_t>(host::Random::Range(1, 3));
        ClubMessages::FromClub(*this, Type::NewBoardReducedInvestment, kOkay, 3,
                               {finance.GetTotalWageBudget() / 52, finance.GetRemainingTransferBudget(true), cut});
    }
}
