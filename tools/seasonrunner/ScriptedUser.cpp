/*
 * Makes the career decisions of a headless run's manager. The constructor subscribes AnswerBoard
 * to the club's contract event; it extends the contract at once, but only marks a departure.
 * BetweenDays, called from outside the event, then carries the departure out and looks for a new
 * job in the mail and among the vacancies.
 */
#include "ScriptedUser.h"

#include "messages/MailManager.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/MailType.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"
#include "simulation/GameController.h"
#include "simulation/Job.h"
#include "simulation/JobManager.h"

namespace {

using Kind = TickerTapePanelType;

// The newest queued board message of that kind: its parameters are the offer's terms.
const TickerTapeEntry* QueuedMessage(Kind kind)
{
    // The result points into the queue, which keeps ownership, so it must be used before the
    // message is removed. Null means that no such message is queued, and callers have to test for
    // it.
    const TickerTapeList::EntryList& entries = TickerTapeList::Messages();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if ((*entry)->panelType == kind) return entry->get();
    return nullptr;
}

// The accepted contract offer: its length in years, the terms the club works out from the review.
void AcceptOffer(TRVUser& user, Club& club, const TickerTapeEntry& offer)
{
    const int score = offer.param1;
    const int tierChange = offer.param2;
    user.ExtendContract(offer.param3, club.GetNewContractMonthlyWageCalc(score, tierChange, false),
                        club.GetNewContractWinBonusCalc(score, tierChange, false),
                        club.GetNewContractHitTargetBonusCalc(score, tierChange, false));
}

bool IsJobOffer(MailType type)
{
    // The range test takes in every value from JobEmail1 to JobEmail5, so it depends on their
    // order in the enum.
    return type == MailType::AgentJobOffer || (type >= MailType::JobEmail1 && type <= MailType::JobEmail5);
}

} // namespace

// The handler captures this. The destructor must therefore unsubscribe, and the object can't be
// copied, or the event would call into a dead object.
ScriptedUser::ScriptedUser(bool staysUnemployed)
    : m_staysUnemployed(staysUnemployed),
      m_decided(Club::ContractDecided.Subscribe([this](int32_t kind) { AnswerBoard(kind); }))
{
}

ScriptedUser::~ScriptedUser() { Club::ContractDecided.Unsubscribe(m_decided); }

// The season review's decision on his contract, answered as the message's buttons would; he
// leaves after the review has run.
void ScriptedUser::AnswerBoard(int32_t kind)
{
    TRVUser* user = World::CurrentUser();
    Club* club = World::MyClub();
    if (!user || !club) return;
    switch (static_cast<Kind>(kind)) {
    case Kind::EndSeasonContractNewDeal: user->ExtendContract(1, false); break;
    case Kind::ContractNew2YearOffer:
    case Kind::ContractExpireNewDealOffer:
    case Kind::ChooseAnyClubSalary:
        if (const TickerTapeEntry* offer = QueuedMessage(static_cast<Kind>(kind))) AcceptOffer(*user, *club, *offer);
        break;
    case Kind::EndSeasonContractDismiss:
        // A dismissal with compensation pays it before he goes.
        if (const TickerTapeEntry* dismissal = QueuedMessage(Kind::EndSeasonContractDismiss); dismissal && dismissal->param1 > 0)
            user->AddCoins(dismissal->param1, true);
        // Only a mark: the club stays in place while the event's remaining work runs, and
        // BetweenDays takes him out of it.
        m_leaving = true;
        break;
    case Kind::EndSeasonExpireDismiss: m_leaving = true; break;
    default: break;
    }
}

void ScriptedUser::BetweenDays()
{
    if (m_leaving && World::MyClub() && World::CurrentUser() && GameController::Instance) {
        World::CurrentUser()->SetFiredFromJob(true);
        GameController::Instance->SetClub(nullptr, false, false, false);
    }
    // Cleared even when there was no club to leave, so that an old mark can't cost him a job he
    // takes later.
    m_leaving = false;
    if (m_staysUnemployed || World::MyClub() || !GameController::Instance || !World::CurrentUser()) return;
    TakeFirstJob();
}

void ScriptedUser::TakeFirstJob()
{
    Club* club = nullptr;
    // The club is assigned inside the condition: a job mail that names no club leaves it null and
    // the search goes on. If no mail gives one, the vacancies are tried, and there CanApplyForJob
    // decides.
    for (Mail* mail : MailManager::GetMail(false))
        if (IsJobOffer(mail->_mailType) && (club = mail->GetClub())) break;
    TRVUser& user = *World::CurrentUser();
    if (!club)
        for (const auto& job : JobManager::GetJobs())
            if (job && job->_club && user.CanApplyForJob(job->_club)) {
                club = job->_club;
                break;
            }
    if (!club) return;
    GameController::Instance->SetClub(club, false, false, false);
    ++m_jobsTaken;
}
