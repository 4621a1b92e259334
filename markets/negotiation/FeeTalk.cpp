/*
 * Runs the haggling over a transfer fee as a small state machine. SetPlayer has to come before
 * Open, which reads the selling club's figures, bounds the offer and picks the first state.
 * OnAccept then judges the rounded offer according to the state, and SetState moves the talk on,
 * writing a demanded price into the offer itself so that the next OnAccept submits it. A new state
 * only marks its speech as due; ComposeSpeech words it later. The talk ends by raising the
 * dismissed flag.
 */
#include "markets/negotiation/FeeTalk.h"

#include "markets/negotiation/BoardWarnings.h"
#include "markets/negotiation/TalkFigures.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/MoneyValue.h"
#include "model/Player.h"
#include "model/SquadStatus.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace TalkFigures;

using State = FeeTalk::TransferOfferState;

constexpr double kLowest = 0.2;
constexpr double kUltimatumBelow = 0.75;
// Open keeps the upper bound of the buttons within the funds, so this margin matters for demanded
// prices, for a start value passed in and for rounding.
constexpr double kBoardAllowance = 1.01;
constexpr float kAgreedPause = 2.0f;


const char* OpeningKey(const Player& player)
{
    switch (player._squadStatus) {
    case SquadStatus::Reserves:
    case SquadStatus::Surplus: return "MakeOfferReserves";
    case SquadStatus::Prospects: return "MakeOfferProspects";
    default: return "MakeOfferFirstString";
    }
}

} // namespace

bool FeeTalk::SetPlayer(Player* newplayer, int32_t startValue)
{
    // Cleared first, so a refused player leaves no earlier one behind for Open or ProcessOffer to
    // act on.
    player = nullptr;
    if (!newplayer || BoardWarnings::RefuseUnavailablePlayer(*newplayer)) return false;
    player = newplayer;
    offer = startValue;
    return true;
}

int32_t FeeTalk::GetAvailableFunds()
{
    const Club* club = World::MyClub();
    return club ? club->GetFinanceController().GetRemainingTransferBudget(true) : 0;
}

// Near the largest sum the allowance would overflow the fee's type: it stops there.
int32_t FeeTalk::GetBoardLimit()
{
    const double limit = GetAvailableFunds() * kBoardAllowance;
    return static_cast<int32_t>(std::min(limit, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// Without a player this returns before any state is set, and currentState keeps its former value.
void FeeTalk::Open()
{
    noticeGiven = false;
    dismissed = false;
    if (!player) return;
    Club* club = player->GetClub();
    const Staff* manager = club ? club->GetStaffMember(StaffType::Manager) : nullptr;
    managerAvatar = manager ? manager->_avatarID : -1;
    managerName = manager ? manager->_name : std::string();
    clubName = club ? club->_clubName : std::string();
    valuation = Round(player->GetGenericPlayerValuation());
    minimumFee = player->GetMinFeeThatTheClubWillAccept();
    starPlayer = player->IsStarPlayer();
    // Funds below 0 bound the fee at 0, so the board blocks whatever is offered.
    const int32_t funds = std::max(GetAvailableFunds(), 0);
    minOffer = std::min(Round(valuation * kLowest), funds);
    // The product is taken in 64 bits because twice a large valuation can pass the int32_t range.
    // A valuation of 1,000,000 with funds of 1,500,000 gives 1,500,000 before rounding.
    maxOffer = static_cast<int32_t>(std::min<int64_t>(2LL * valuation, funds));
    int32_t rounded = Round(maxOffer);
    // Rounding may have gone up past the funds, so the bound drops by one step, but not below 0.
    if (rounded > maxOffer) rounded = std::max(0, rounded - Step(rounded, false));
    maxOffer = rounded;
    // A start value of -1 stands for no earlier offer and begins at the valuation; another start
    // value is kept as it came.
    if (offer == -1) offer = std::min(valuation, maxOffer);
    // For a star player this replaces the offer just chosen with the demanded fee, so it has to
    // follow the line above.
    SetState(starPlayer ? State::ultimatumStarPlayer : State::makeInitialOffer);
    ComposeSpeech();
}

int32_t FeeTalk::GetActualOffer() const { return Round(offer); }
int32_t FeeTalk::GetFinalOfferAmount(int32_t lastOffer) const { return 2 * minimumFee - lastOffer; }
int32_t FeeTalk::GetMinUltimatumFee() const { return Round(minimumFee * 1.25); }
int32_t FeeTalk::GetMinUltimatumStarPlayerFee() const { return Round(minimumFee); }

void FeeTalk::IncreaseOffer() { offer = std::min(maxOffer, offer + Step(offer, true)); }
void FeeTalk::DecreaseOffer() { offer = std::max(minOffer, offer - Step(offer, false)); }

void FeeTalk::OnAccept() { ProcessOffer(); }

void FeeTalk::OnBack()
{
    // Walking away from an ordinary ultimatum also stops the bids for this player; leaving in
    // another state, a star's ultimatum included, only closes the talk.
    if (player && currentState == State::ultimatum) TransferMarket::StopPlayerTransferBidsThisWindow(*player);
    dismissed = true;
}

void FeeTalk::OnClickThrough()
{
    // The words must be in place first: ShowWhole works from the letter count, which is 0 until
    // the speech is worded.
    ComposeSpeech();
    speech.ShowWhole();
    if (currentState == State::feeAgreed) dismissed = true;
}

void FeeTalk::Update(float deltaTime)
{
    // Worded before the clock is read, since ShownFor counts the letters. A text of 100 letters
    // closes an agreed talk after more than 100 * 0.015 + 2 = 3.5 seconds.
    ComposeSpeech();
    speech.Advance(deltaTime);
    if (currentState == State::feeAgreed && speech.ShownFor(kAgreedPause)) dismissed = true;
}

void FeeTalk::ProcessOffer()
{
    if (!player) return;
    // The rounded amount is judged, mailed and recorded, and SpeechText quotes the same one, so
    // the user is held to the figure he was shown.
    const int32_t actual = GetActualOffer();
    const int32_t limit = GetBoardLimit();
    switch (currentState) {
    case State::finalOffer:
    case State::ultimatum:
    case State::ultimatumStarPlayer:
        // The price was set by the club, so only the board can still object. The limit is tested
        // again here because the funds are read afresh with each submission.
        if (actual > limit) return BoardBlock(actual, false);
        return Agree(actual, false, false);
    case State::makeInitialOffer: return ProcessFirstOffer(actual, limit);
    case State::improveOffer: return ProcessImprovedOffer(actual, limit);
    default: return;
    }
}

void FeeTalk::ProcessFirstOffer(int32_t actual, int32_t limit)
{
    // Reported before the verdict, so a bid that the board blocks counts as well.
    TransferMarket::PlayerOrStaffOfferMade();
    // The board comes before the club: a fee over the limit is blocked even if the club would have
    // accepted it.
    if (actual > limit) return BoardBlock(actual, true);
    if (actual >= minimumFee) return Agree(actual, true, true);
    TransferMarket::PlayerTransferBidMade(*player, actual, false, true);
    // With a minimum fee of 1,000,000, a bid of 749,000 is too low, 750,000 earns a chance to
    // improve, and 1,000,000 is agreed.
    if (actual < kUltimatumBelow * minimumFee) return TooLow(limit);
    SetState(State::improveOffer);
}

void FeeTalk::ProcessImprovedOffer(int32_t actual, int32_t limit)
{
    if (actual > limit) return BoardBlock(actual, false);
    if (actual >= minimumFee) return Agree(actual, false, true);
    TransferMarket::PlayerTransferBidMade(*player, actual, false, false);
    if (actual < kUltimatumBelow * minimumFee) return TooLow(limit);
    // The demand lies as far above the minimum as the bid fell short: a minimum of 1,000,000 and
    // an offer of 800,000 give 1,200,000. It is tested before SetState, which works out the same
    // sum from the unchanged offer and then overwrites it. A demand over the limit ends the talk
    // instead.
    SetState(GetFinalOfferAmount(offer) <= limit ? State::finalOffer : State::agentRejected);
}

// The ultimatum asks a quarter over the minimum fee, 1,250,000 for 1,000,000 before rounding. If
// the board would not allow that, the club breaks off.
void FeeTalk::TooLow(int32_t limit) { SetState(GetMinUltimatumFee() <= limit ? State::ultimatum : State::agentRejected); }

void FeeTalk::Agree(int32_t actual, bool firstBid, bool withNotice)
{
    // The player's answer is not used here: the clubs have agreed, so the talk reaches feeAgreed
    // even when he refuses to come.
    SendAcceptableOffer(*player, actual, firstBid);
    noticeGiven = withNotice;
    SetState(State::feeAgreed);
}

void FeeTalk::BoardBlock(int32_t actual, bool newBid)
{
    MailManager::AddMail(MailType::YourTransferBlocked, BoardText(), 3, 0, -2, player, nullptr, nullptr, actual);
    noticeGiven = true;
    // A blocked bid is still recorded, as one that did not succeed. The state stays as it was;
    // only the dismissed flag ends the talk.
    TransferMarket::PlayerTransferBidMade(*player, actual, false, newBid);
    dismissed = true;
}

bool FeeTalk::SendAcceptableOffer(Player& player, int32_t actualOffer, bool firstBid)
{
    Club* club = World::MyClub();
    // Persuasion is tried only if the attraction test fails. Without a club of the user's the
    // answer counts as a refusal.
    const bool willing = club && (player.IsPlayerAttractedToClub(club) || player.CanPlayerBePersuadedToJoinClub(club));
    const std::string agent = Utils::GetAgentName(player._preferredPlaystyle, false);
    if (willing) {
        MailManager::AddMail(MailType::ContractOfferInterested, agent, 3, 0, -1, &player, nullptr, nullptr, actualOffer);
    } else {
        MailManager::AddMail(MailType::NewContractOfferRejected, agent, 7, 0, -2, &player);
        MailManager::AddMail(MailType::YourTransferFailed, BoardText(), 7, 0, -2, &player);
    }
    TransferMarket::PlayerTransferBidMade(player, actualOffer, willing, firstBid);
    return willing;
}

void FeeTalk::SetState(TransferOfferState newState)
{
    // A demand replaces the user's own offer. The final offer is derived from the old value, so
    // entering that state twice in a row would change the price again.
    if (newState == State::finalOffer) offer = GetFinalOfferAmount(offer);
    else if (newState == State::ultimatum) offer = GetMinUltimatumFee();
    else if (newState == State::ultimatumStarPlayer) offer = GetMinUltimatumStarPlayerFee();
    currentState = newState;
    // Defaults for the states with a fixed price: no buttons to change the fee, only to accept it
    // or pull out. The switch overrides them for the other states.
    feeButtonsShown = false;
    backButtonKey = "PullOut";
    acceptButtonKey = "Accept";
    switch (newState) {
    case State::makeInitialOffer:
    case State::improveOffer:
        feeButtonsShown = true;
        backButtonKey = "Back";
        acceptButtonKey = "SUBMIT_OFFER";
        break;
    case State::feeAgreed:
        backButtonKey.clear();
        acceptButtonKey.clear();
        break;
    case State::agentRejected:
        backButtonKey = "ButtonOkay";
        acceptButtonKey.clear();
        break;
    // Returns before StartUnworded, so this state leaves the current speech and its clock alone.
    case State::waitToDismiss: return;
    default: break;
    }
    speech.StartUnworded();
}

std::string FeeTalk::SpeechText() const
{
    // On entering a demand state SetState has already put the demanded price into the offer, so
    // this is the club's figure there.
    const std::string fee = Utils::GetFormattedCurrency(GetActualOffer());
    switch (currentState) {
    case State::makeInitialOffer: return Utils::StringFormat(Term(OpeningKey(*player)), player->_playerName);
    case State::improveOffer: return Term("ImproveOffer");
    case State::finalOffer: return Utils::StringFormat(Term("FinalOffer"), fee);
    case State::ultimatum: return Utils::StringFormat(Term("Ultimatum"), fee);
    case State::ultimatumStarPlayer: return Utils::StringFormat(Term("UltimatumStarPlayer"), player->_playerName, fee);
    case State::feeAgreed: return Term("FeeAgreed");
    case State::agentRejected: return Term("AgentRejected");
    case State::waitToDismiss: break;
    }
    return std::string();
}

void FeeTalk::ComposeSpeech()
{
    // SpeechText reads the player's fields without a check, so the test for a player belongs here.
    // WordsDue keeps the text from being built again on each Update.
    if (player && speech.WordsDue()) speech.SetText(SpeechText());
}
