/*
 * Plays out a loan offer in three states: an introduction, the terms, and the agreement. Update
 * moves the talk on by the speech clock, except while the terms are shown, when it waits for the
 * user. SetState gives each state its words and offers or withdraws the options, and Accept hands
 * the chosen terms to the user's squad controller. SetPlayer has to come before Open, and a raised
 * dismissed flag ends the talk.
 */
#include "markets/negotiation/LoanTalk.h"

#include "markets/negotiation/AgentTerms.h"
#include "markets/negotiation/BoardWarnings.h"
#include "markets/negotiation/TalkFigures.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/MoneyValue.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadController.h"

namespace {

using namespace TalkFigures;

using State = LoanTalk::LoanNegState;
using Type = LoanTalk::PlayerLoanType;

// A contract with fewer days left than this makes the player unwanted.
constexpr int kUnwantedDays = 366;
// Seconds a speech stays up after its last letter, both before the terms appear and before an
// agreed talk closes.
constexpr float kPause = 2.0f;


} // namespace

bool LoanTalk::SetPlayer(Player* newPlayer)
{
    player = nullptr;
    if (!newPlayer || BoardWarnings::RefuseUnavailablePlayer(*newPlayer)) return false;
    player = newPlayer;
    return true;
}

LoanTalk::PlayerLoanType LoanTalk::GetLoanType() const
{
    // With 365 days left the player is unwanted, with 366 a prospect. No player also gives
    // prospect, so the call needs no check beforehand.
    return player && player->GetRemainingContractDays() < kUnwantedDays ? Type::unwanted : Type::prospect;
}

void LoanTalk::Open()
{
    dismissed = false;
    const Club* myClub = World::MyClub();
    budgetRemaining = myClub ? myClub->GetFinanceController().GetRemainingWageBudget(true) : 0;
    Club* club = player ? player->GetClub() : nullptr;
    const Staff* speaker = nullptr;
    if (club) {
        // A vacant post answers with a caretaker (id -1), who does not speak for the club.
        speaker = club->GetStaffMember(StaffType::Manager);
        if (!speaker || speaker->_staffID == -1) speaker = club->GetStaffMember(StaffType::AssistantManager);
    }
    managersName = speaker ? speaker->_name : std::string();
    managersAvatar = speaker ? speaker->_avatarID : -1;
    SetState(State::intro);
}

void LoanTalk::SetState(LoanNegState state)
{
    negState = state;
    std::string text;
    switch (state) {
    case State::intro:
        // Only the flags are cleared, which is enough for Accept to turn the options down; the
        // other terms keep their old values.
        option1.offered = option2.offered = false;
        text = Utils::StringFormat(
            Term(GetLoanType() == Type::unwanted ? "LoanIntroUnwanted" : "LoanIntroProspect"),
            player ? player->_playerName : std::string());
        break;
    case State::showOffers:
        SetupTerms();
        text = Term("LoanOffer");
        break;
    case State::loanAgreed:
        option1.offered = option2.offered = false;
        text = Term("LoanConfirmed");
        break;
    }
    // Start sets the clock back to 0, so each state waits out its own text.
    speech.Start(std::move(text));
}

// The user pays a share of the gap between the player's wage and what he would earn with the
// user: a third of it for an unwanted player, a sixth for a prospect.
void LoanTalk::SetupTerms()
{
    // Both are reset first, so an option that the branches below do not fill stays unoffered.
    option1 = {};
    option2 = {};
    if (!player) return;
    const Type type = GetLoanType();
    const double estimate = player->GetWageEstimateForClub(World::MyClub());
    // For a wage of 10,000 and an estimate of 4,000 the gap is 6,000: an unwanted player costs
    // 4,000 + 2,000 = 6,000, a prospect 4,000 + 1,000 = 5,000. A wage below the estimate makes the
    // gap negative and the base lower than the estimate.
    const double base = (player->_wage() - estimate) / (type == Type::unwanted ? 3.0 : 6.0) + estimate;
    const bool january = DateManager::gameDate.Month() == 1;
    const host::Date endOfSeason = DateManager::GetEndOfSeasonDate();
    if (type == Type::unwanted) {
        option1 = {true, Round(base), true, true, endOfSeason};
        // A stay to the end of the calendar year costs a quarter more, 7,500 on a base of 6,000
        // before rounding. In January the first option stands alone.
        if (!january) option2 = {true, Round(base * 1.25), true, true, host::Date(DateManager::gameDate.Year(), 12, 31)};
        return;
    }
    option1 = {true, Round(base), false, false, AgentTerms::GetLoanEndDate(1)};
    // For a prospect the dearer option buys the right of recall, and neither option lets the user
    // buy him. On a base of 5,000 it costs 7,000 in January and 6,250 otherwise, before rounding.
    if (january) option2 = {true, Round(base * 1.4), true, false, endOfSeason};
    else option2 = {true, Round(base * 1.25), true, false, AgentTerms::GetLoanEndDate(3)};
}

void LoanTalk::Update(float deltaTime)
{
    speech.Advance(deltaTime);
    if (!speech.ShownFor(kPause)) return;
    // One call makes at most one move, so a long frame cannot skip the terms.
    if (negState == State::intro) SetState(State::showOffers);
    else if (negState == State::loanAgreed) dismissed = true;
}

void LoanTalk::Accept(const Option& option)
{
    Club* club = World::MyClub();
    // Once a loan is agreed the state test turns away a second press, so the player is not
    // borrowed twice.
    if (negState != State::showOffers || !option.offered || !player || !club) return;
    // Only the month of the end date is passed on; the day and year serve the option itself.
    club->_squadController->Loan(player, option.wage, option.canRecall, option.canBuy, option.expiry.Month());
    // The state changes before the event, so listeners find the loan agreed and both options
    // withdrawn. The event is shared by all loan talks and carries no arguments.
    SetState(State::loanAgreed);
    OnLoanAgreed.Invoke();
}

void LoanTalk::OnAcceptOption1() { Accept(option1); }
void LoanTalk::OnAcceptOption2() { Accept(option2); }
void LoanTalk::OnRejectOptions() { dismissed = true; }
