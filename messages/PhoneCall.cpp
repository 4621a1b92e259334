/*
 * Runs one phone call as a small state machine: the chairman's sacking, a club's loan bid or a
 * sponsor's offer. Start checks the request, fills the caller and the opening terms and claims the
 * shared inPhoneCall flag; Answer then has to come before Agree or Disagree has an effect. These
 * two move the negotiation state, and SetCallText turns that state into the line the caller
 * speaks. Agreeing carries the deal out at once through the squad, finance and mail classes.
 * Closed ends the call, frees the flag and removes the mails and offers that the call has settled.
 */
#include "messages/PhoneCall.h"

#include "messages/MailManager.h"
#include "messages/MessageTexts.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/UserMessageData.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Avatar.h"
#include "simulation/GameController.h"
#include "simulation/SponsorshipManager.h"
#include "simulation/SquadController.h"

#include <algorithm>
#include <cmath>

namespace {

using MT = Mail::MailType;

// Sponsor offers are kept unrounded in m_currentOffer; this is the figure that the user is told
// and that the contract is signed for.
int32_t Rounded(int32_t amount) { return static_cast<int32_t>(Utils::RoundToSignificantFigure(amount)); }
std::string Money(int64_t amount) { return Utils::GetFormattedCurrency(amount); }

Staff* ClubStaff(Club* club, StaffType role) { return club ? club->GetStaffMember(role) : nullptr; }

} // namespace

// Returns false, with the day advance and inPhoneCall untouched, when another call is running, the
// type is unknown or the caller cannot be found.
bool PhoneCall::Start(const ScreenRequest::PhoneCall& request)
{
    if (ShownPopUps::inPhoneCall) return false;
    const auto type = static_cast<Type>(request.callType);
    bool ready = false;
    // Emptied before the start methods fill it, so that a sponsor or badge of the previous call
    // does not show up in this one.
    m_caller = {};
    switch (type) {
    case Type::SackedByBoard: ready = World::MyClub() != nullptr; break;
    case Type::NegotateLoan: ready = StartStaffCall(request); break;
    case Type::NegotiateSponsor: ready = StartSponsorCall(request); break;
    default:
        host::Log::Warning("Phone call of type " + std::to_string(request.callType) + " ignored");
        return false;
    }
    if (!ready) {
        host::Log::Warning("Phone call of type " + std::to_string(request.callType) + " has no caller: dropped");
        return false;
    }
    // Only from here on is the call certain to take place, so the game is halted after the checks
    // and not before them.
    if (GameController::Instance) GameController::Instance->HaltAdvance();
    ShownPopUps::inPhoneCall = true;
    m_dismissAfterText = false;
    m_dismissNow = false;
    m_answered = false;
    m_timesCalledBack = 0;
    m_type = type;
    m_displayText.clear();
    // Only a pending call of this same type is used up; one of another type goes on waiting.
    if (TRVUser* user = World::CurrentUser(); user && user->userMessageData.PendingPhoneCall == request.callType)
        user->userMessageData.PendingPhoneCall = 0;
    // Uses the club without a check, which holds because the switch above made a club the
    // condition for this type.
    if (type == Type::SackedByBoard) StartChairman();
    return true;
}

void PhoneCall::StartChairman()
{
    const Club* club = World::MyClub();
    m_caller.clubName = club->_clubName;
    m_caller.badgeClubID = club->_clubID;
    m_caller.name = MessageTexts::Term("Chairman");
    m_caller.avatarSeed = Avatar::GetSeedForBoard(club);
}

// Needs a staff member who has a club and a player who exists. All three are kept by id and looked
// up again when the user decides.
bool PhoneCall::StartStaffCall(const ScreenRequest::PhoneCall& request)
{
    const Staff* staff = World::StaffByID(request.staffCallerID);
    Club* club = staff ? staff->GetClub() : nullptr;
    if (!club || !World::PlayerByID(request.playerID)) return false;
    m_staffCallerID = staff->_staffID;
    m_callerClubID = club->_clubID;
    m_playerID = request.playerID;
    m_caller.clubName = club->_clubName;
    m_caller.badgeClubID = club->_clubID;
    m_caller.name = staff->_name;
    m_caller.avatarSeed = staff->_avatarID;
    // The term is the calendar month in which the loan ends, by default the month the season ends;
    // LoanIntroText turns it into a number of months.
    m_term = request.arg1 != 0 ? request.arg1 : DateManager::GetEndOfSeasonDate().Month();
    m_negState = LoanState::intro;
    m_weeklyLoanFee = request.arg2;
    m_feeIncrements = request.arg3;
    m_offerNumber = 1;
    m_maxFeeOffer = request.arg4;
    return true;
}

// Fails without a club or without a commercial manager, whose rating sets how far the sponsor will
// go.
bool PhoneCall::StartSponsorCall(const ScreenRequest::PhoneCall& request)
{
    Club* club = World::MyClub();
    const Staff* commercial = ClubStaff(club, StaffType::CommercialManager);
    if (!commercial) return false;
    m_callerArgument = request.callerArg;
    m_sponsorType = request.arg1;
    m_term = request.arg3;
    m_remainingOffers = request.arg4;
    m_caller.clubName = SponsorshipManager::GetSponsorName(m_callerArgument);
    m_caller.sponsor = m_callerArgument;
    m_caller.name = SponsorshipManager::GetSponsorAgentName(m_callerArgument);
    m_caller.avatarSeed = SponsorshipManager::GetSponsorAgentAvatar(m_callerArgument);
    const int32_t base = club->GetFinanceController().GetBaseAmountForNewContract(m_sponsorType);
    // A better commercial manager raises the limit and a higher club rating lowers it, within 0.9
    // to 1.5 times the base. With rating 3 and club rating 60 the factor is 3 + 1 - 3 = 1.0; with
    // rating 4 and club rating 70 it is 4 + 1 - 3.5 = 1.5.
    const double factor = std::clamp(static_cast<double>(commercial->_rating) + 1.0 - 0.05 * club->GetClubRating(), 0.9, 1.5);
    m_bestOffer = static_cast<int32_t>(factor * base);
    m_currentOffer = request.arg2;
    // With room below the limit the call opens on an offer already raised above the requested one;
    // otherwise the requested amount stands and is presented as the best offer. The limit only
    // decides whether a raise follows and does not cap its size.
    if (m_bestOffer > request.arg2) {
        m_currentOffer = GetNewSponsorshipOffer(request.arg2);
        m_sponsorNegState = SponsorState::increasedOffer;
    } else {
        m_sponsorNegState = SponsorState::bestOffer;
    }
    // Offers are weekly amounts, hence 52 times for the year, in 64 bits so that the product
    // cannot overflow.
    host::Log::Info("Sponsor call  remainingOffers = " + std::to_string(m_remainingOffers) +
                    ", maxOffer (annual) = " + std::to_string(52LL * m_bestOffer));
    return true;
}

// Raises an offer by 5 to 15 percent, and by more where rounding would hide the difference. The
// result is unrounded.
int32_t PhoneCall::GetNewSponsorshipOffer(int32_t start)
{
    // Nothing to raise: every multiple of nothing rounds the same, and the search below would never end.
    if (start <= 0) return start;
    float r = host::Random::Range(1.05f, 1.15f);
    int32_t raised = static_cast<int32_t>(r * static_cast<float>(start));
    // The factor grows in steps of 0.1 and is applied to the starting amount each time, so the
    // raises do not compound. From 4 with a factor of 1.1 the cast gives 4, then 4 again at 1.2,
    // and 5 at 1.3.
    while (Rounded(start) == Rounded(raised)) {
        r += 0.1f;
        raised = static_cast<int32_t>(r * static_cast<float>(start));
    }
    return raised;
}

// Rounds before multiplying, so that the annual figure is exactly 52 times the weekly one.
int32_t PhoneCall::GetActualSponsorshipOffer(bool annual) const
{
    const int32_t rounded = Rounded(m_currentOffer);
    return annual ? rounded * 52 : rounded;
}

void PhoneCall::Answer()
{
    // Counts as the first call made, which HangUp and Closed both read.
    m_timesCalledBack = 1;
    m_answered = true;
    SetCallText();
}

std::string PhoneCall::LoanIntroText() const
{
    const int month = DateManager::gameDate.Month();
    // Months left until the end month, passing over the new year when that month comes earlier in
    // the calendar: from November (11) to May (5) it is 5 - 11 + 12 = 6. The same month gives 0.
    const int months = m_term - month + (m_term < month ? 12 : 0);
    return Utils::StringFormat(MessageTexts::Term("Call_LoanOffer2"), Money(m_weeklyLoanFee), months);
}

std::string PhoneCall::ReofferKey() const
{
    static const char* const keys[] = {"Call_Reoffer", "Call_Reoffer1", "Call_Reoffer2"};
    // DisagreeLoan raises the number before the text is made, so the first new bid is number 2 and
    // takes Call_Reoffer1. From the fourth bid on the wording is drawn at random.
    if (m_offerNumber >= 1 && m_offerNumber <= 3) return keys[m_offerNumber - 1];
    return keys[host::Random::Range(0, 300) / 100];
}

// Builds the line from the current state, so it has to be called after the state and the amounts
// have changed, or the caller goes on saying the previous line.
void PhoneCall::SetCallText()
{
    const TRVUser* user = World::CurrentUser();
    const std::string first = user ? user->_firstName : "";
    // Rounded first and then multiplied, so the yearly sum spoken matches the weekly amount that
    // AgreeSponsor signs for.
    const std::string annual = Money(52LL * Rounded(m_currentOffer));
    if (m_type == Type::SackedByBoard) {
        m_displayText = MessageTexts::Term("E_BoardSacksYou");
    } else if (m_type == Type::NegotiateSponsor) {
        switch (m_sponsorNegState) {
        case SponsorState::bestOffer: m_displayText = Utils::StringFormat(MessageTexts::Term("PC_SponsorOfferBest"), first); break;
        case SponsorState::offerAccepted: m_displayText = MessageTexts::Term("PC_SponsorOfferAccepted"); break;
        case SponsorState::increasedOffer: m_displayText = Utils::StringFormat(MessageTexts::Term("PC_SponsorOffer"), first, annual, m_term); break;
        case SponsorState::pullOut: m_displayText = MessageTexts::Term("PC_SponsorNoDeal"); break;
        case SponsorState::ultimatum: m_displayText = Utils::StringFormat(MessageTexts::Term("PC_SponsorUltimatum"), annual, m_term); break;
        case SponsorState::increasedOffer2: m_displayText = Utils::StringFormat(MessageTexts::Term("PC_SponsorNeg2"), first, annual, m_term); break;
        case SponsorState::increasedOffer3: m_displayText = Utils::StringFormat(MessageTexts::Term("PC_SponsorNeg3"), first, annual, m_term); break;
        }
    } else if (m_type == Type::NegotateLoan) {
        switch (m_negState) {
        case LoanState::intro: m_displayText = LoanIntroText(); break;
        case LoanState::loanAgreed: m_displayText = MessageTexts::Term("Call_OfferAgreed"); break;
        case LoanState::reOffer: m_displayText = Utils::StringFormat(MessageTexts::Term(ReofferKey()), Money(m_weeklyLoanFee)); break;
        case LoanState::pullOut: m_displayText = MessageTexts::Term("Call_NoOffer"); break;
        }
    } else {
        m_displayText.clear();
    }
}

void PhoneCall::Agree()
{
    if (!m_answered) return;
    switch (m_type) {
    case Type::SackedByBoard:
        if (TRVUser* user = World::CurrentUser()) user->firedFromJob = true;
        // Takes the user's club away; Closed checks for this to decide whether the scheduler goes
        // on.
        if (GameController::Instance) GameController::Instance->SetClub(nullptr, false, false, false);
        m_dismissNow = true;
        break;
    case Type::NegotiateSponsor: AgreeSponsor(); break;
    case Type::NegotateLoan: AgreeLoan(); break;
    default: break;
    }
}

// Signs the contract at the rounded current offer and sends the confirming mails.
void PhoneCall::AgreeSponsor()
{
    // Ignores a second agreement, which would otherwise sign and send the mails again, and one
    // that comes after the sponsor has pulled out.
    if (m_sponsorNegState == SponsorState::offerAccepted || m_sponsorNegState == SponsorState::pullOut) return;
    Club* club = World::MyClub();
    const Staff* commercial = ClubStaff(club, StaffType::CommercialManager);
    const std::string sender = commercial ? commercial->_name : MessageTexts::Term("Commercial Manager");
    m_sponsorNegState = SponsorState::offerAccepted;
    SetCallText();
    if (club) {
        const int32_t rounded = Rounded(m_currentOffer);
        // The contract ends in the current year plus the term: three years agreed in 2030 run to
        // 2033.
        club->GetFinanceController().UpdateSponsorship(m_sponsorType, m_callerArgument, DateManager::gameDate.Year() + m_term, rounded);
        MailManager::AddMail(MT::SponsorOfferAgreed, sender, 7, 1, -1, nullptr, nullptr, club, m_sponsorType, std::nullopt,
                             m_callerArgument, rounded, m_term, 0);
        // The board writes only when the deal beats its expectation; an equal amount brings no
        // mail.
        if (club->GetFinanceController().GetBoardSponsorshipExpectations(m_sponsorType, false) < rounded)
            MailManager::AddMail(MT::BoardLikesSponsorDeal, MessageTexts::Term("The Board"), 7, 1, -2, nullptr, nullptr, club,
                                 m_sponsorType, std::nullopt, m_callerArgument);
    }
    SetDismissAfterDialog(true);
}

// The caller hears the agreement first, and only then is it checked whether the player may go. A
// refusal therefore reaches the user by mail and not in the call.
void PhoneCall::AgreeLoan()
{
    if (m_negState != LoanState::intro && m_negState != LoanState::reOffer) return;
    m_negState = LoanState::loanAgreed;
    SetCallText();
    Club* mine = World::MyClub();
    Player* player = CallPlayer();
    Club* caller = CallerClub();
    if (mine && player && caller) {
        const TRVUser* user = World::CurrentUser();
        // A user in the manager role decides alone. Otherwise the player must not be a
        // first-string man or already on loan, and the squad must have at least 19 available
        // players before he leaves.
        const bool allowed = (user && user->PlayingInManagerRole) ||
                             (player->_squadStatus != SquadStatus::FirstString &&
                              mine->_squadController->GetAvailablePlayerCount() > 18 && !player->IsOnLoan());
        if (allowed) {
            LoanPlayer(*player, *caller);
        } else if (Staff* manager = ClubStaff(mine, StaffType::Manager)) {
            MailManager::AddMail(MT::LoanEnquiryPlayerBlocked, manager->_name, 7, 0, -1, player, manager);
        }
    }
    SetDismissAfterDialog(true);
}

// Carries the loan out, then removes what it has made pointless: the enquiry mails and loan offers
// for this player, not just those from the calling club.
void PhoneCall::LoanPlayer(Player& player, Club& callerClub)
{
    // The share of his wage the fee covers; a player on no wage shares nothing.
    const int32_t wage = player._wage();
    // A percentage cut to a whole number: a fee of 1000 on a wage of 3000 gives 33.
    const int32_t share = wage > 0 ? static_cast<int32_t>(100.0 * m_weeklyLoanFee / wage) : 0;
    callerClub._squadController->Loan(&player, m_weeklyLoanFee, true, false, m_term);
    MailManager::ClearMailForPlayer(MT::LoanEnquiryPlayer, &player);
    if (TRVUser* user = World::CurrentUser()) user->ClearLoanOffersForPlayer(player);
    MailManager::AddMail(MT::LoanPlayerAgreed, MessageTexts::Term("The Board"), 14, 0, -2, &player, nullptr, &callerClub, share);
}

void PhoneCall::Disagree()
{
    // Once the dialogue is ending, another refusal would use up a further offer and create a
    // second follow-up from the next sponsor.
    if (!m_answered || m_dismissAfterText) return;
    if (m_type == Type::NegotiateSponsor) DisagreeSponsor();
    else if (m_type == Type::NegotateLoan) DisagreeLoan();
}

// Each refusal costs one remaining offer. The longest path goes from increasedOffer to
// increasedOffer2 and increasedOffer3, and the refusal of that one ends the call.
void PhoneCall::DisagreeSponsor()
{
    switch (m_sponsorNegState) {
    case SponsorState::bestOffer:
    case SponsorState::ultimatum:
    case SponsorState::increasedOffer3:
        // Lowered before SetDismissAfterDialog, which reads the count to shape the next sponsor's
        // offer. The text is left alone, so the last line stays up.
        --m_remainingOffers;
        SetDismissAfterDialog(false);
        return;
    case SponsorState::increasedOffer:
        --m_remainingOffers;
        // Below the limit the sponsor raises once more. At or above it he either withdraws or
        // makes this same amount his last word.
        if (m_currentOffer < m_bestOffer) {
            m_currentOffer = GetNewSponsorshipOffer(m_currentOffer);
            m_sponsorNegState = SponsorState::increasedOffer2;
        } else if (host::Random::Range(0, 100) > 50) {
            m_sponsorNegState = SponsorState::pullOut;
            SetDismissAfterDialog(false);
        } else {
            m_sponsorNegState = SponsorState::ultimatum;
        }
        SetCallText();
        return;
    case SponsorState::increasedOffer2:
        // Only the wording changes here; the amount stays that of increasedOffer2.
        m_sponsorNegState = SponsorState::increasedOffer3;
        --m_remainingOffers;
        SetCallText();
        return;
    default: return;
    }
}

// Each refusal adds one increment to the fee until it reaches the maximum.
void PhoneCall::DisagreeLoan()
{
    if (m_negState != LoanState::intro && m_negState != LoanState::reOffer) return;
    ++m_offerNumber;
    m_weeklyLoanFee += m_feeIncrements;
    // The maximum itself is not offered. From 1000 in steps of 200 with a maximum of 1400, the
    // first refusal brings 1200 and the second makes 1400, at which the club withdraws.
    if (m_weeklyLoanFee < m_maxFeeOffer) {
        m_negState = LoanState::reOffer;
    } else {
        m_negState = LoanState::pullOut;
        SetDismissAfterDialog(false);
    }
    SetCallText();
}

// Marks the call to end after the current line. Only a failed sponsor call does more, by creating
// the next sponsor's offer.
void PhoneCall::SetDismissAfterDialog(bool success)
{
    m_dismissAfterText = true;
    if (success || m_type != Type::NegotiateSponsor) return;
    // A sponsor turned down comes back by mail with the next sponsor's offer.
    Club* club = World::MyClub();
    // The offer is created on the club's finances, so without a club there is nothing to follow
    // up.
    if (!club) return;
    const int32_t next = SponsorshipManager::GetNextRandomSponsor(*club, m_callerArgument);
    // The count already includes this refusal. With 3 at the start and a refused best offer it
    // stands at 2, so the next sponsor gets 1; below 2 he gets 0 and the flag is set.
    if (m_remainingOffers < 2) club->GetFinanceController().CreateSponsorOffer(m_sponsorType, next, 0, true, 5);
    else club->GetFinanceController().CreateSponsorOffer(m_sponsorType, next, m_remainingOffers - 1, false, 5);
}

// Hanging up on the chairman, once the call was answered or has rung again, turns the sacking into
// a ticker-tape message.
void PhoneCall::HangUp()
{
    if (m_type == Type::SackedByBoard && m_timesCalledBack > 0)
        TickerTapeList::NewMessage(World::MyClub(), TickerTapePanelType::BoardSacksYou, std::nullopt,
                                   std::string("ButtonOkay"), 1);
}

// Returns true when the caller is to ring again and false when the call is over. With callbacks at
// 1, an unanswered call rings once more, while an answered one ends here.
bool PhoneCall::Closed()
{
    if (m_timesCalledBack < callbacks) {
        ++m_timesCalledBack;
        return true;
    }
    // Start refuses every other call until this flag is cleared.
    ShownPopUps::inPhoneCall = false;
    switch (m_type) {
    case Type::SackedByBoard:
        // The scheduler goes on from here only if the user has lost the club, which is how
        // agreeing to the sacking ends.
        if (!World::MyClub()) TickerTapeList::ShowNextMessage();
        break;
    case Type::NegotiateSponsor:
        // The offer may have come as either kind of mail, so both are cleared for this sponsor and
        // sponsorship type, whatever the outcome of the call.
        MailManager::ClearMailWithArgs(MT::SponsorOfferGood, m_sponsorType, m_callerArgument);
        MailManager::ClearMailWithArgs(MT::SponsorOfferNotGood, m_sponsorType, m_callerArgument);
        break;
    case Type::NegotateLoan: {
        Player* player = CallPlayer();
        Club* caller = CallerClub();
        // Only the calling club's enquiry goes; other clubs' bids for the player remain unless
        // LoanPlayer has removed them.
        MailManager::ClearMailForPlayerFromClub(MT::LoanEnquiryPlayer, player, caller);
        if (TRVUser* user = World::CurrentUser(); user && player) user->RemoveLoanOffer(player, caller);
        // Posted last, so that a screen listing the offers reads them after the removal.
        ScreenRequests::Post(ScreenRequest::RefreshLoanOffers{});
        break;
    }
    default: break;
    }
    return false;
}

// Looked up by id at each use, since the player may be gone by the time the call ends; the users
// of both lookups check for null before they act on the record.
Player* PhoneCall::CallPlayer() const { return World::PlayerByID(m_playerID); }
Club* PhoneCall::CallerClub() const { return World::ClubByID(m_callerClubID); }
