/*
 * Runs the user's contract talk about one person, a staff member or a player, from the agent's
 * intro to a signed deal, a placed bid or a refusal. A setter picks the person, Open works out the
 * demands and the opening figures, and the buttons then move wage, signing-on fee and term within
 * limits fixed at that moment. OnAccept sends the figures down the renewal path or the
 * new-contract path, and the verdict goes to SetState, which may rewrite the figures before it
 * stores the new state. The setters must run before Open, and whatever they choose leaves at most
 * one of staff and player set; the rest of the code tests staff first.
 */
#include "markets/negotiation/ContractTalk.h"

#include "host/core/Log.h"
#include "markets/negotiation/AgentTerms.h"
#include "markets/negotiation/TalkFigures.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/MailManager.h"
#include "messages/Newspaper.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/MoneyValue.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "services/Avatar.h"
#include "simulation/MoraleManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace TalkFigures;

using State = ContractTalk::WageOfferState;
using Response = ContractTalk::FreeAgentBidResponse;

constexpr double kWeeks = 52.0;
// The signing-on fee and the agent's demanded fee are both this share of the pay over the whole
// term: 1000 a week for 3 years is 156000 in pay, so the fee is 15600.
constexpr double kFeeShare = 0.1;
constexpr double kAwful = 0.75;
constexpr double kFailed = 0.9;
// How long the plain intro must have been shown before Update lets the user make an offer.
constexpr float kIntroPause = 2.0f;
constexpr int kMaxTerm = 5;
// A renewal makes the papers when the person is rated more than this above his club and signs for
// two years or more: at a club rated 70, 75 qualifies and 74 does not.
constexpr int kHeadlineMargin = 4;

std::string Money(int64_t amount) { return Utils::GetFormattedCurrency(amount); }

// The signing-on fee an agent asks for with a wage over a term.
int32_t FeeFor(double weeklyWage, int years) { return Round(weeklyWage * years * kWeeks * kFeeShare); }

// Such an assistant is held to one-year deals twice over: SetUpValues caps the term the user can
// offer, and SetDesiredStaffTerms the term the agent wants. Without a current user the answer is
// false.
bool AssistantPromoted(const Staff& staff)
{
    const TRVUser* user = World::CurrentUser();
    return staff._position == StaffType::AssistantManager && user &&
           user->userMessageData.PromotedAssistantManagerToManager;
}

// In these states the figures on the table are those set on entering the state, and the adjust
// buttons are hidden. Accepting therefore skips the checks of term and quality, though the wage
// limit is still tested first.
bool FinalState(State state)
{
    return state == State::finalOffer || state == State::ultimatum || state == State::ultimatumThreshold;
}

// Tests the weekly bill with addedWage on top against a share of the weekly budget. With a budget
// of 100000 and a share of 1.25, a total of 125000 still passes and 125001 is refused. A renewal
// passes only the rise in wage, a new contract the whole wage.
bool OverWageLimit(const Club& club, int64_t addedWage, double share)
{
    const FinanceController& finance = club.GetFinanceController();
    return static_cast<double>(addedWage + finance.GetTotalWageBill(true)) > share * finance.GetWeeklyWageBudget();
}

// The two values are passed on in order and mean what the mail type makes of them: renewals give
// the years and then the wage, a completed transfer gives the fee as the first.
void BoardMail(MailType type, int32_t expiry, int32_t delay, Player* player, Staff* staff, Club* club = nullptr,
               int32_t value1 = 0, int32_t value2 = 0)
{
    MailManager::AddMail(type, BoardText(), expiry, delay, -2, player, staff, club, value1, std::nullopt, value2);
}

} // namespace

// ---- Setting the person

void ContractTalk::SetStaffType(StaffType newStaffType)
{
    // Talks with whoever holds the post at the user's own club. Without a club there is no person,
    // and Open then takes its empty path.
    Club* club = World::MyClub();
    staff = club ? club->GetStaffMember(newStaffType) : nullptr;
    player = nullptr;
}

// Accepts a free agent, a member of the user's club, or a member of another club whose
// compensation is agreed. Null clears the talk; a refusal returns before anything is assigned, so
// the person chosen earlier stays. The second argument is ignored.
bool ContractTalk::SetStaffMember(Staff* newStaffMember, int32_t)
{
    if (!newStaffMember) {
        staff = nullptr;
        player = nullptr;
        return false;
    }
    const Club* club = newStaffMember->GetClub();
    const Club* myClub = World::MyClub();
    if (club && club != myClub && !StaffTransferMarket::HasHadBidAccepted(*newStaffMember)) {
        host::Log::Warning("Contract talks with " + newStaffMember->_name + " refused: no compensation agreed with " +
                           club->_clubName);
        ScreenRequests::Post(ScreenRequest::Warning{"The_Board", "NoFeeAgreedYet", Avatar::GetSeedForBoard(myClub), false,
                                                    false, -1, newStaffMember->_staffID});
        return false;
    }
    staff = newStaffMember;
    player = nullptr;
    // The last bid is remembered here because HireStaff hands it to the staff controller as the
    // transfer fee.
    fee = StaffTransferMarket::GetLastPlayerBidAmount(*newStaffMember);
    return true;
}

// Follows the same rules as SetStaffMember, with one more case: a player the club has loaned out
// counts as its own.
bool ContractTalk::SetPlayer(Player* newplayer, int32_t)
{
    if (!newplayer) {
        staff = nullptr;
        player = nullptr;
        return false;
    }
    Club* myClub = World::MyClub();
    const Club* club = newplayer->GetClub();
    // A player out on loan reports the borrowing club, so comparing clubs alone would demand an
    // accepted bid for the user's own player.
    const bool ours = club == myClub || (myClub && myClub->_squadController->IsLoanedOutFromThisClub(newplayer));
    if (club && !ours && !TransferMarket::HasHadBidAccepted(*newplayer)) {
        host::Log::Warning("Contract talks with " + newplayer->_playerName + " refused: no fee agreed with " +
                           club->_clubName);
        ScreenRequests::Post(ScreenRequest::Warning{"The_Board", "NoFeeAgreedYet", Avatar::GetSeedForBoard(myClub), false,
                                                    false, newplayer->_pID});
        return false;
    }
    player = newplayer;
    staff = nullptr;
    fee = TransferMarket::GetLastPlayerBidAmount(*newplayer);
    return true;
}

// ---- Opening

void ContractTalk::Open()
{
    // Everything the previous talk left behind is cleared before the first early return, so a
    // reopened pop-up does not show an old notice or close at once. otherBids matters most here,
    // as a renewal never sets it.
    notice = {};
    lastVerdict = Response::None;
    dismissed = false;
    homeScreenRequested = false;
    otherBids = false;
    Club* club = World::MyClub();
    // With nobody to talk to, a state and a speech are still set, so the pop-up has something to
    // show; OnAccept then ends in the board's notice.
    if ((!staff && !player) || !club) {
        staff = nullptr;
        player = nullptr;
        SetState(State::agentIntro);
        ComposeSpeech();
        return;
    }
    SetDesiredTerms(*club);
    if (staff) OpenForStaff(*club);
    else OpenForPlayer(*club);
    // The order matters: SetUpValues builds on the starting wage, the starting term and the
    // demands filled in just before, and the choice of intro needs otherBids, which the same step
    // sets.
    SetUpValues();
    SetState(otherBids ? State::otherBidsIntro : State::agentIntro);
    ComposeSpeech();
}

// Fills in the agent, his demands and the texts. The renewal branch returns early, so rival bids
// are looked up only for a new contract.
void ContractTalk::OpenForStaff(Club& club)
{
    startingTerm = AgentTerms::GetRandomAgentTerm(*staff);
    agentAvatar = Utils::GetAgentAvatar(*staff, false);
    agentName = Utils::GetAgentName(*staff, false);
    // Fills both figures: agentDemands is what the agent says aloud and falls back on in an
    // ultimatum, while agentMinimumWage is what GetPackage measures offers against.
    staff->GetNewMinimumAndAgentDemands(&club, agentDemands, agentMinimumWage);
    if (IsRenewal()) {
        startingWage = staff->_wage();
        const int32_t board = Round(FinanceController::GetBoardRecommendWageForStaffFromClub(*staff, club));
        agentDemandsText = Utils::StringFormat(Term("ToAgreeNewDeal"), Money(agentDemands), startingTerm);
        // The board's advice never exceeds the demand when that lies below the present wage: at a
        // wage of 2000, a demand of 1800 is recommended as it stands, while a demand of 2500 shows
        // the board's own estimate.
        boardRecommendation = Utils::StringFormat(Term("BoardRecommendedOffer"),
                                                  Money(agentDemands < startingWage ? Round(agentDemands) : board));
        titleKey = "ContractExtensionOffer";
        return;
    }
    startingWage = Round(FinanceController::GetBoardRecommendWageForStaffFromClub(*staff, club));
    agentDemandsText = Utils::StringFormat(Term("AgentWageDemand"), Money(agentDemands), startingTerm);
    // For a newcomer the advice is the lower of the demand and the board's estimate, so the user
    // is not told to offer more than the agent asks.
    boardRecommendation =
        Utils::StringFormat(Term("BoardRecommendedOffer"), Money(Round(std::min(agentDemands, startingWage))));
    otherBids = StaffTransferMarket::HasOfferBeenMadeForStaffMember(*staff);
    titleKey = "Contract_Offer";
}

// The player's counterpart of OpenForStaff; the club's wage estimate is the opening wage for a
// newcomer and only advice for a renewal.
void ContractTalk::OpenForPlayer(Club& club)
{
    startingTerm = AgentTerms::GetRandomAgentTerm(*player);
    agentAvatar = Utils::GetAgentAvatar(*player, false);
    agentName = Utils::GetAgentName(*player, false);
    const int32_t estimate = Round(player->GetWageEstimateForClub(&club));
    player->GetNewMinimumAndAgentDemands(&club, agentDemands, agentMinimumWage);
    if (IsRenewal()) {
        startingWage = CurrentWage();
        agentDemandsText = Utils::StringFormat(Term("ToAgreeNewDeal"), Money(agentDemands), startingTerm);
        boardRecommendation = Utils::StringFormat(Term("BoardRecommendedOffer"),
                                                  Money(agentDemands < startingWage ? Round(agentDemands) : estimate));
        titleKey = "ContractExtensionOffer";
        return;
    }
    startingWage = estimate;
    agentDemandsText = Utils::StringFormat(Term("AgentWageDemand"), Money(agentDemands), startingTerm);
    boardRecommendation =
        Utils::StringFormat(Term("BoardRecommendedOffer"), Money(Round(std::min(agentDemands, startingWage))));
    otherBids = TransferMarket::HasOfferBeenMadeForPlayer(player);
    titleKey = "Contract_Offer";
}

// Sets the limits for the buttons. A starting wage of 1000 against a demand of 1500 can move
// between 500 and 6000, four times the larger of the two, so the demand itself is within reach.
void ContractTalk::SetUpValues()
{
    wage = startingWage;
    minWage = staff ? Round(startingWage / 2) : startingWage / 2;
    maxWage = Round(std::max(4.0 * startingWage, 4.0 * agentDemands));
    minTerm = 1;
    maxTerm = staff && AssistantPromoted(*staff) ? 1 : kMaxTerm;
    // The agent's drawn term may exceed the cap, as when a promoted assistant may only sign for
    // one year.
    term = std::clamp(startingTerm, minTerm, maxTerm);
    // startingSigningOnFee stays fixed for the rest of the talk, as the limits of the fee derive
    // from it: an opening fee of 15600 may move between 7800 and 31200, whatever wage and term are
    // chosen later.
    startingSigningOnFee = signingOnFeeAmount = FeeFor(wage, term);
    ForceSigningOnFeeToMinimum();
}

// The years the agent accepts, from the person's standing against the club's rating.
void ContractTalk::SetDesiredTerms(Club& club)
{
    minDesiredTerm = 1;
    maxDesiredTerm = kMaxTerm;
    const int rating = club.GetClubRating();
    if (staff) SetDesiredStaffTerms(*staff, rating);
    else SetDesiredPlayerTerms(*player, club, rating);
}

// The first rule that fits decides, starting from a range of 1 to 5 years. At a club rated 70, a
// member rated 78 or more wants at most 4; one rated 75 to 77 wants at least 3 with a personality
// of 3 or less, otherwise at most 3; one rated 67 to 69 wants at least 2. The others keep 1 to 5.
void ContractTalk::SetDesiredStaffTerms(const Staff& member, int clubRating)
{
    const int rating = member._rating;
    if (AssistantPromoted(member)) maxDesiredTerm = 1;
    else if (rating > clubRating + 7) maxDesiredTerm = 4;
    else if (rating > clubRating + 4) (member._personality <= 3 ? minDesiredTerm : maxDesiredTerm) = 3;
    else if (rating > clubRating - 4 && rating < clubRating) minDesiredTerm = 2;
}

// The lower and the upper end are set independently. At a club rated 70, a player of 32 or more
// rated above 70, or one at another club, wants at least 2 years. The user's youth take at most 2;
// players up to 20 with a potential above 74, and those of 22 or more rated below 70, at most 3.
// The lower end never passes the upper, which the clamp in MoveToUltimatum relies on.
void ContractTalk::SetDesiredPlayerTerms(Player& person, const Club& club, int clubRating)
{
    const int age = person.GetAge();
    const int rating = person.GetRoundedOverallRating();
    const Club* current = person.GetClub();
    if ((age >= 32 && rating > clubRating) || (current && current != &club)) minDesiredTerm = 2;
    if (person.IsUserYouth()) maxDesiredTerm = 2;
    else if ((age <= 20 && person._potential > clubRating + 4) || (age >= 22 && rating < clubRating)) maxDesiredTerm = 3;
}

// ---- Figures

int32_t ContractTalk::GetActualWageOffer() const { return AgentTerms::RoundWage(static_cast<float>(wage)); }
// Half the opening fee, not half of what the current wage and term would call for.
int32_t ContractTalk::GetMinSigningOnFee() const { return Round(0.5 * startingSigningOnFee); }
int32_t ContractTalk::GetMaxSigningOnFee() const { return Round(2.0 * startingSigningOnFee); }

// Puts both sides on one scale, pay over the term plus signing-on fee. The demanded wage grows
// with the term, from 0.85 of the minimum for one year to 1.25 for five. With a minimum of 1000
// and 3 years it is 1050, making 163800 in pay, 16380 in fee and 180180 in all; an offer of 1000 a
// week with a fee of 15600 comes to 171600.
ContractTalk::Package ContractTalk::GetPackage() const
{
    Package package;
    package.demandedWage =
        AgentTerms::RoundWage(static_cast<float>(Round((0.75 + 0.1 * term) * agentMinimumWage)));
    package.demandedPay = static_cast<int64_t>(package.demandedWage) * term * 52;
    package.demandedFee = Round(static_cast<double>(package.demandedPay) * kFeeShare);
    package.demanded = package.demandedPay + package.demandedFee;
    package.offered = static_cast<int64_t>(wage) * term * 52 + signingOnFeeAmount;
    return package;
}

// Against a demand of 100000, an offer below 75000 is Awful, one below 90000 Failed, one below
// 100000 Close, and anything from there on Full. Only the total counts, so a high fee can make up
// for a low wage.
ContractTalk::OfferQuality ContractTalk::GetOfferQuality() const
{
    const Package package = GetPackage();
    const double demanded = static_cast<double>(package.demanded);
    const double offered = static_cast<double>(package.offered);
    if (kAwful * demanded > offered) return OfferQuality::Awful;
    if (kFailed * demanded > offered) return OfferQuality::Failed;
    return package.offered < package.demanded ? OfferQuality::Close : OfferQuality::Full;
}

// Decides which of the two paths OnAccept takes. A player the club has loaned out is a renewal
// too, although his current club is the borrower.
bool ContractTalk::IsRenewal() const
{
    const Club* club = World::MyClub();
    if (!club) return false;
    if (staff) return staff->GetClub() == club;
    if (player) return player->GetClub() == club || club->_squadController->IsLoanedOutFromThisClub(player);
    return false;
}

// Both fees are paid once, only the wage repeats. At 1000 a week for 3 years, with a signing-on
// fee of 15600 and an agent's fee of 2000, the first year costs 69600 and the whole contract
// 173600.
ContractTalk::Costs ContractTalk::GetCosts() const
{
    Costs costs;
    const int32_t weekly = GetActualWageOffer();
    costs.annualWage = static_cast<int64_t>(weekly) * 52;
    costs.agentsFee = FinanceController::GetAgentFee(weekly, term);
    costs.signingFee = signingOnFeeAmount;
    costs.year1Cost = costs.signingFee + costs.agentsFee + costs.annualWage;
    costs.totalContractCost = costs.signingFee + costs.agentsFee + costs.annualWage * term;
    return costs;
}

host::Date ContractTalk::GetExpiryDate() const
{
    // Once agreed the contract is already signed: adding the term again would show it twice.
    if (currentState == State::feeAgreed && (staff || player)) return staff ? staff->GetContractExpiry() : player->GetContractExpiry();
    // A renewal is added to the end of the running contract, so the years still left on it are not
    // lost.
    if (IsRenewal()) {
        const host::Date& end = staff ? staff->GetContractExpiry() : player->GetContractExpiry();
        return end.AddYears(term);
    }
    // A new contract runs to 1 July, counted from the game year: two years agreed at any time in
    // 2025 end on 1 July 2027.
    return host::Date(DateManager::gameDate.Year() + term, 7, 1);
}

// The agent's confidence in the user, 50 when there is nobody to ask about.
float ContractTalk::Confidence() const
{
    if (staff) return Utils::GetAgentConfidenceInYou(*staff);
    if (player) return Utils::GetAgentConfidenceInYou(*player);
    return 50.0f;
}

void ContractTalk::AdjustConfidence(float change)
{
    if (staff) Utils::AdjustAgentConfidenceInYou(*staff, change);
    else if (player) Utils::AdjustAgentConfidenceInYou(*player, change);
}

// The agent's confidence read on the morale scale, not the morale of the person himself.
int ContractTalk::GetMoraleIndex() const
{
    if (!staff && !player) return static_cast<int>(Utils::MoraleState::Okay);
    return static_cast<int>(Utils::GetMoraleState(Confidence()));
}

int32_t ContractTalk::CurrentWage() const
{
    if (staff) return staff->_wage();
    return player ? player->GetCurrentWage() : 0;
}

bool ContractTalk::PersonOfAnotherClub() const
{
    // Our own player out on loan is at another club, but his contract is ours to renew.
    const Club* club = staff ? staff->GetClub() : player ? player->GetClub() : nullptr;
    // Someone without a club gives false as well, so the mails about a free agent are the ones
    // used when no other club is involved.
    return club && club != World::MyClub() && !IsRenewal();
}

// ---- Buttons

void ContractTalk::ForceSigningOnFeeToMinimum()
{
    // Keeps the fee at half the opening fee or more. Each button that changes a figure ends with
    // this call, so the floor holds after any of them.
    signingOnFeeAmount = std::max(signingOnFeeAmount, GetMinSigningOnFee());
}

void ContractTalk::IncreaseWage()
{
    // The step depends on the present wage and on the direction, and the last one is cut short at
    // the limit.
    wage = std::min(maxWage, wage + Step(wage, true));
    ForceSigningOnFeeToMinimum();
}

void ContractTalk::DecreaseWage()
{
    wage = std::max(minWage, wage - Step(wage, false));
    ForceSigningOnFeeToMinimum();
}

// Unlike the wage, the fee is not cut to its ceiling: a step that would pass it is dropped. With a
// ceiling of 31200, a fee of 31000 and a step of 500, the fee stays at 31000.
void ContractTalk::IncreaseSigningFee()
{
    const int32_t raised = signingOnFeeAmount + Step(signingOnFeeAmount, true);
    if (raised <= GetMaxSigningOnFee()) signingOnFeeAmount = raised;
    ForceSigningOnFeeToMinimum();
}

void ContractTalk::DecreaseSigningFee()
{
    signingOnFeeAmount -= Step(signingOnFeeAmount, false);
    ForceSigningOnFeeToMinimum();
}

void ContractTalk::IncreaseTerm()
{
    term = std::min(maxTerm, term + 1);
    ForceSigningOnFeeToMinimum();
}

void ContractTalk::DecreaseTerm()
{
    term = std::max(minTerm, term - 1);
    ForceSigningOnFeeToMinimum();
}

void ContractTalk::OnDecline()
{
    // Walking away from a final offer costs as much confidence as an awful bid. Leaving an
    // ultimatum costs nothing more, as the bid that led to it has already been charged.
    if (currentState == State::finalOffer) AdjustConfidence(Utils::agentConfidenceDropOnAwfulBid);
    dismissed = true;
}

void ContractTalk::OnAccept()
{
    // The deal or the bid is already made in these states, so the button only closes the talk;
    // going on would process the offer a second time.
    if (currentState == State::consideringBids || currentState == State::feeAgreed) {
        homeScreenRequested = true;
        dismissed = true;
        return;
    }
    Club* club = World::MyClub();
    if ((!staff && !player) || !club) {
        HandleBoardBlockOffer();
        return;
    }
    if (IsRenewal()) ProcessContractOffer(*club);
    else ProcessOffer(*club);
}

// Runs each frame. Only the plain intro moves on by itself; with rival bids the talk opens in
// otherBidsIntro, whose buttons work from the start.
void ContractTalk::Update(float deltaTime)
{
    ComposeSpeech();
    speech.Advance(deltaTime);
    if (currentState == State::agentIntro && speech.ShownFor(kIntroPause)) SetState(State::makeInitialOffer);
}

// ---- The renewal

void ContractTalk::ProcessContractOffer(Club& club)
{
    // Judges a renewal in a fixed order: the wage limit, then an agreement, then the term, then
    // the quality. The limit comes first so that even an offer the agent has proposed cannot pass
    // the board.
    const int32_t offer = GetActualWageOffer();
    const Package package = GetPackage();
    host::Log::Info("wageOffer for " + (staff ? staff->_name : player->_playerName) + " = " + std::to_string(offer) +
                    ", agentDemands = " + std::to_string(agentDemands) + ", minWage = " +
                    std::to_string(package.demandedWage) + ", toalPackageOffer = " + std::to_string(package.offered) +
                    ", toalPackageWanted = " + std::to_string(package.demanded));
    // Only the rise counts, since the present wage is taken to be in the bill already: going from
    // 2000 to 2500 adds 500. A cut gives a negative figure and eases the test.
    if (OverWageLimit(club, static_cast<int64_t>(offer) - CurrentWage(), 1.0 + club.GetBudgetMargin())) {
        HandleBoardBlockOffer();
        return;
    }
    const OfferQuality quality = GetOfferQuality();
    if (FinalState(currentState) || (quality == OfferQuality::Full && term >= minDesiredTerm && term <= maxDesiredTerm)) {
        if (staff) AcceptContractOffer(*staff, offer, term, signingOnFeeAmount);
        else AcceptContractOffer(*player, offer, term, signingOnFeeAmount);
        SetState(State::feeAgreed);
        return;
    }
    // The term is settled before the money, so an offer with the wrong number of years costs no
    // confidence, however low it is.
    if (term < minDesiredTerm) return SetState(State::increaseTerm);
    if (term > maxDesiredTerm) return SetState(State::decreaseTerm);
    if (quality == OfferQuality::Awful) {
        AdjustConfidence(Utils::agentConfidenceDropOnAwfulBid);
        return SetState(State::ultimatum);
    }
    if (quality == OfferQuality::Failed) {
        AdjustConfidence(Utils::agentConfidenceDropOnFailedBid);
        // Confidence is read after the drop, so the bid just made can itself push the agent over
        // the threshold.
        if (Confidence() < Utils::agentLostConfidence) return SetState(State::ultimatumThreshold);
        const Package now = GetPackage();
        // Points the user at the part that falls further short. With 1050 and 16380 demanded, a
        // wage of 850 reaches 0.81 and a fee of 15000 reaches 0.92, so the wage is named; a tie
        // names the fee. The floor of 1 avoids dividing by zero.
        const bool wageWeaker = static_cast<double>(wage) / std::max(now.demandedWage, 1) <
                                static_cast<double>(signingOnFeeAmount) / std::max(now.demandedFee, 1);
        return SetState(wageWeaker ? State::improveWageOffer : State::improveSignOnFeeOffer);
    }
    // Only a Close offer with an acceptable term gets this far.
    SetState(State::finalOffer);
}

// Signs a staff renewal: the board's mail, the new wage, the longer contract, the morale, and a
// headline for a member who stands out at his club.
void ContractTalk::AcceptContractOffer(Staff& staffMember, int32_t wageOffer, int32_t term, int32_t withAlternateSigningOnFee)
{
    BoardMail(MailType::ContractRenewalAccepted, 7, 1, nullptr, &staffMember, nullptr, term, wageOffer);
    staffMember._wage(wageOffer);
    staffMember.ExtendContract(term, withAlternateSigningOnFee);
    MoraleManager::UpdateStaffMoraleAfterGettingNewContract(staffMember);
    Club* club = staffMember.GetClub();
    if (term >= 2 && club && staffMember._rating > club->GetClubRating() + kHeadlineMargin)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::MajorRenewalStaff, staffMember._staffID, std::nullopt, term, -1, 1);
}

// The player's counterpart; the headline compares him with the club he is at now, and a player
// without a club gets none.
void ContractTalk::AcceptContractOffer(Player& player, int32_t wageOffer, int32_t term, int32_t withAlternateSigningOnFee)
{
    BoardMail(MailType::ContractRenewalAccepted, 14, 1, &player, nullptr, nullptr, term, wageOffer);
    if (player.IsOnLoan()) player._listedValue = wageOffer;
    else player._wage(wageOffer);
    player.ExtendContract(term, withAlternateSigningOnFee);
    MoraleManager::UpdatePlayerMoraleAfterGettingNewContract(player);
    Club* club = player.GetClub();
    if (term >= 2 && club && player.GetRoundedOverallRating() > club->GetClubRating() + kHeadlineMargin)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::MajorRenewalPlayer, player._pID, std::nullopt, term, -1, 1);
}

// ---- The new contract

// Steps 5 to 9 of the verdict, shared by staff and players: `closeIsConsidered` places a close
// offer among the other bids (a player) instead of rejecting it for them (a staff member).
ContractTalk::FreeAgentBidResponse ContractTalk::JudgeQuality(bool withOtherBids, bool closeIsConsidered)
{
    // Reached only after the board's checks in the two callers. An offer the agent set himself is
    // accepted even if rivals are bidding.
    if (FinalState(currentState)) return Response::AcceptOffer;
    if (term < minDesiredTerm) return Response::TermTooShort;
    if (term > maxDesiredTerm) return Response::TermTooLong;
    switch (GetOfferQuality()) {
    case OfferQuality::Awful:
        AdjustConfidence(Utils::agentConfidenceDropOnAwfulBid);
        return withOtherBids ? Response::RejectOfferForOtherBids : Response::RejectOffer;
    case OfferQuality::Failed: {
        AdjustConfidence(Utils::agentConfidenceDropOnFailedBid);
        // With rivals the user gets no hint and no second try: the bid is placed among theirs. The
        // confidence for it is lost all the same.
        if (withOtherBids) return Response::RejectOfferForOtherBids;
        if (Confidence() < Utils::agentLostConfidence) return Response::RejectOfferThreshold;
        const Package package = GetPackage();
        const bool wageWeaker = static_cast<double>(wage) / std::max(package.demandedWage, 1) <
                                static_cast<double>(signingOnFeeAmount) / std::max(package.demandedFee, 1);
        return wageWeaker ? Response::ImproveWageOffer : Response::ImproveSignOnFeeOffer;
    }
    case OfferQuality::Close:
        if (!withOtherBids) return Response::FinalOffer;
        // ProcessOffer places the bid for both answers, so the difference shows only in
        // lastVerdict.
        return closeIsConsidered ? Response::ConsideringOffer : Response::RejectOfferForOtherBids;
    case OfferQuality::Full: return withOtherBids ? Response::ConsideringOffer : Response::AcceptOffer;
    }
    return Response::None;
}

ContractTalk::FreeAgentBidResponse ContractTalk::WillStaffAcceptOffer(Staff& member, Club& club, int32_t wageOffer)
{
    // The limit is wider in June: with a weekly budget of 100000 the bill may reach 150000 instead
    // of 125000.
    const double share = DateManager::gameDate.Month() == 6 ? 1.5 : 1.25;
    if (OverWageLimit(club, wageOffer, share)) return Response::BoardBlockOffer;
    const Staff* holder = club.GetStaffMember(member._position);
    // The post must be vacant. The candidate himself does not block it, nor does a holder whose id
    // is -1.
    if (holder && holder != &member && holder->_staffID != -1) return Response::StaffPositionFilled;
    return JudgeQuality(StaffTransferMarket::HasOfferBeenMadeForStaffMember(member), false);
}

ContractTalk::FreeAgentBidResponse ContractTalk::WillPlayerAcceptOffer(Player& person, Club& club, int32_t wageOffer)
{
    // Players are held to the club's own budget margin instead of the fixed shares used for staff:
    // a margin of 0.1 allows 110000 on a budget of 100000.
    if (OverWageLimit(club, wageOffer, 1.0 + club.GetBudgetMargin())) return Response::BoardBlockOffer;
    return JudgeQuality(TransferMarket::HasOfferBeenMadeForPlayer(&person), true);
}

// Gets the verdict, reports a first offer to the markets and then acts on the verdict. Hiring
// comes before feeAgreed is set, because GetExpiryDate reads the signed contract in that state.
void ContractTalk::ProcessOffer(Club& club)
{
    const int32_t offer = GetActualWageOffer();
    const Response verdict = staff ? WillStaffAcceptOffer(*staff, club, offer) : WillPlayerAcceptOffer(*player, club, offer);
    lastVerdict = verdict;
    // Only the opening offer is reported; the answers that continue the talk leave this state, so
    // improved offers are not reported again. An offer the board blocks is not passed on as a wage
    // proposal.
    if (currentState == State::makeInitialOffer) {
        if (verdict != Response::BoardBlockOffer) {
            if (staff) StaffTransferMarket::PlayerWagesProposed(*staff, false);
            else TransferMarket::PlayerWagesProposed(*player, false);
        }
        // A filled post leaves the talk in its opening state, so the offer is counted only once
        // the user tries again with the post vacant.
        if (verdict != Response::StaffPositionFilled) TransferMarket::PlayerOrStaffOfferMade();
    }
    switch (verdict) {
    case Response::RejectOffer: return SetState(State::ultimatum);
    case Response::RejectOfferForOtherBids:
    case Response::ConsideringOffer: return PlaceOffer(club, offer);
    case Response::RejectOfferThreshold: return SetState(State::ultimatumThreshold);
    case Response::ImproveWageOffer: return SetState(State::improveWageOffer);
    case Response::ImproveSignOnFeeOffer: return SetState(State::improveSignOnFeeOffer);
    case Response::TermTooShort: return SetState(State::increaseTerm);
    case Response::TermTooLong: return SetState(State::decreaseTerm);
    case Response::FinalOffer: return SetState(State::finalOffer);
    case Response::AcceptOffer:
        if (staff) HireStaff(*staff, club, offer);
        else HirePlayer(*player, club, offer);
        return SetState(State::feeAgreed);
    case Response::StaffPositionFilled: return WarnRoleFilled(club);
    case Response::None:
    case Response::BoardBlockOffer: return HandleBoardBlockOffer();
    }
}

// Nothing is signed here: the bid joins the others and the talk ends in consideringBids, where
// OnAccept only closes the pop-up.
void ContractTalk::PlaceOffer(Club& club, int32_t wageOffer)
{
    if (staff) {
        auto offer = std::make_shared<StaffTransferOffer>();
        offer->_linkedRequestID = -1;
        offer->_club = &club;
        offer->_clubID = club._clubID;
        offer->_wageAmount = wageOffer;
        offer->_feeAmount = 0;
        StaffTransferMarket::MakeOffer(*staff, offer);
    } else {
        PlayerTransferOffer offer;
        offer._linkedRequestID = -1;
        offer._club = &club;
        offer._clubID = club._clubID;
        offer._wageAmount = wageOffer;
        TransferMarket::MakeOffer(*player, offer);
    }
    SetState(State::consideringBids);
}

void ContractTalk::HireStaff(Staff& member, Club& club, int32_t wageOffer)
{
    // The mail depends on the club the member belongs to at this point, so it has to be chosen
    // before Hire.
    const MailType type = PersonOfAnotherClub() ? MailType::StaffTransferComplete : MailType::NewContractOfferConfirmed;
    BoardMail(type, 14, 1, nullptr, &member);
    club._staffController->Hire(&member, wageOffer, fee, term, signingOnFeeAmount);
    StaffTransferMarket::ClearPlayerBid(member);
    MailManager::ClearMailForStaff(MailType::ContractOfferInterested, &member);
}

void ContractTalk::HirePlayer(Player& person, Club& club, int32_t wageOffer)
{
    if (PersonOfAnotherClub()) BoardMail(MailType::YourTransferCompleted, 14, 1, &person, nullptr, &club, fee);
    else BoardMail(MailType::NewContractOfferConfirmed, 14, 1, &person, nullptr);
    // Asked before Hire, while he still has the standing he came with. The achievement needs no
    // current user, the youth target does.
    if (person.IsUserYouth()) {
        AchievementManager::UnlockAchievement(Achievement::PromoteYouthPlayer);
        if (TRVUser* user = World::CurrentUser()) user->targets.OnHireYouthPlayer();
    }
    club._squadController->Hire(&person, wageOffer, fee, term, signingOnFeeAmount);
    MailManager::ClearMailForPlayer(MailType::ContractOfferInterested, &person);
    TransferMarket::ClearPlayerBid(person);
}

// Leaves the state and the figures alone, so the user can return to the same talk. Only the staff
// check gives this verdict, so staff is set here.
void ContractTalk::WarnRoleFilled(const Club& club)
{
    const std::string role = StaffController::GetStaffRoleString(static_cast<int>(staff->_position));
    ScreenRequests::Post(ScreenRequest::Warning{"The_Board", Utils::StringFormat(Term("FireBeforeHire"), role),
                                                Avatar::GetSeedForBoard(&club)});
}

// Ends the talk for a broken wage limit and also when there is no person or no club. The mail
// needs a person; the notice and the closing do not.
void ContractTalk::HandleBoardBlockOffer()
{
    if (staff || player) {
        const MailType type = PersonOfAnotherClub() ? MailType::YourTransferBlocked : MailType::BoardBlocksContractBudget;
        MailManager::AddMail(type, BoardText(), 14, 0, -2, player, staff);
    }
    notice = {true, "The_Board", "Offerreceived"};
    dismissed = true;
}

// ---- The dialogue's states

std::string ContractTalk::StaffIntroSpeech() const
{
    // Quotes the agent's own demand and the fee that goes with it, not the figures the user has
    // set. Players get the same wording.
    return Utils::StringFormat(Term("StaffContractIntro"), Money(agentDemands), startingTerm,
                               Money(FeeFor(agentDemands, startingTerm)));
}

// The buttons of each state; the speech's words come apart from the verdict (ComposeSpeech).
void ContractTalk::StateButtons(WageOfferState newState)
{
    // Starts from the buttons of an open negotiation; the states that differ override them below.
    adjustButtonsShown = true;
    backButtonKey = "No_Thanks";
    acceptButtonKey = "SubmitOffer";
    switch (newState) {
    case State::agentIntro:
        adjustButtonsShown = false;
        backButtonKey.clear();
        acceptButtonKey.clear();
        break;
    case State::consideringBids:
    case State::feeAgreed:
        adjustButtonsShown = false;
        backButtonKey.clear();
        acceptButtonKey = "ButtonOkay";
        break;
    case State::finalOffer:
    case State::ultimatum:
    case State::ultimatumThreshold:
        // Hiding the adjust buttons keeps the figures as the agent set them, which matters because
        // FinalState has them accepted unjudged.
        adjustButtonsShown = false;
        backButtonKey = "PullOut";
        acceptButtonKey = "Accept";
        break;
    default: break;
    }
}

std::string ContractTalk::SpeechText() const
{
    const std::string name = staff ? staff->_name : player ? player->_playerName : std::string();
    switch (currentState) {
    case State::agentIntro: {
        const float confidence = Confidence();
        // Confidence from 61 up gives the warm intro, from 41 up to 61 the neutral one, and
        // anything lower the cold one, which also serves when there is nobody to talk about.
        const char* key = !staff && !player ? "StaffContractIntroConfLow"
                          : confidence >= 61 ? "StaffContractIntroConfHigh"
                          : confidence >= 41 ? "StaffContractIntroConfMed"
                                             : "StaffContractIntroConfLow";
        return Utils::StringFormat(Term(key), name);
    }
    case State::otherBidsIntro:
        return Term("AgentOtherBidsIntro") + " " + StaffIntroSpeech() + " " +
               Utils::StringFormat(Term("RecivedOtherBids"), name);
    case State::makeInitialOffer: return StaffIntroSpeech();
    case State::consideringBids: return Term("ThanksForOfferReview");
    case State::improveWageOffer: return Term("ThanksOfferRejected");
    case State::improveSignOnFeeOffer: return Term("ThanksSignOnFeeOfferRejected");
    case State::increaseTerm: return Utils::StringFormat(Term("StaffContractTermTooShort"), term);
    case State::decreaseTerm: return Term("StaffContractTermTooLong");
    case State::finalOffer: return Term("AgentFinalOffer");
    case State::ultimatum: return Term("AgentUltimatum");
    case State::ultimatumThreshold: return Term("AgentUltimatumThreshold");
    case State::feeAgreed: return Term("GreatOfferAgreed");
    }
    return std::string();
}

void ContractTalk::ComposeSpeech()
{
    // SetState only starts the speech without words; they are composed here once due, from the
    // state and the figures of that moment.
    if (speech.WordsDue()) speech.SetText(SpeechText());
}

void ContractTalk::SetState(WageOfferState newState)
{
    // Entering a state has effects: the final ones replace the user's figures, and feeAgreed
    // raises the agent's confidence, so each call must stand for a real step of the talk.
    if (newState == State::finalOffer) MoveToFinalOffer();
    else if (newState == State::ultimatum || newState == State::ultimatumThreshold) MoveToUltimatum();
    else if (newState == State::feeAgreed) AdjustConfidence(Utils::boostOnSuccesfulAgentDeal);
    currentState = newState;
    StateButtons(newState);
    speech.StartUnworded();
}

// The agent meets the user: a year toward his range, as far above his demand as the user was
// below it, and whatever the package still lacks spread over the weeks.
void ContractTalk::MoveToFinalOffer()
{
    if (term < minDesiredTerm) ++term;
    else if (term > maxDesiredTerm) --term;
    // Taken after the change of term, as the demanded wage depends on the years.
    const int32_t demanded = GetPackage().demandedWage;
    // Mirrors the user's wage about the demand: 1000 against 1050 becomes 1100. A wage already
    // above the demand is only rounded.
    wage = AgentTerms::RoundWage(static_cast<float>(std::max(wage, 2 * demanded - wage)));
    // Measured again with the new wage. With 1050 a week for 3 years and a fee of 7800 the package
    // is 171600 against 180180; the missing 8580 over 156 weeks adds 55, giving 1105.
    const Package package = GetPackage();
    if (package.offered >= package.demanded) return;
    const double shortfall = static_cast<double>(package.demanded - package.offered) / (term * kWeeks);
    const int32_t raised = Round(wage + shortfall);
    // A shortfall too small to change the rounded wage still lifts it by one step.
    wage = raised == wage ? raised + Step(raised + shortfall, true) : raised;
}

// Drops the user's figures for the agent's demand. A demand of 1480 becomes 1500 a week, and over
// 2 years the fee is 15600. The wage and the term must be set first, as the fee is worked out from
// both; the fee's usual limits are not applied.
void ContractTalk::MoveToUltimatum()
{
    wage = AgentTerms::RoundWage(static_cast<float>(Round(agentDemands)));
    term = std::clamp(term, minDesiredTerm, maxDesiredTerm);
    signingOnFeeAmount = FeeFor(wage, term);
}
