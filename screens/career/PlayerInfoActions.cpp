/*
 * Answers the buttons of a player's panel: approach, contract, loan, shortlist, scouting, reports
 * and training. A handler checks its guards in a fixed order, and the first that fails either
 * returns silently or shows one warning and stops. What passes ends in a change to the squad or
 * market, or in a pop-up that is given the player before it is brought in. The handlers share
 * _player and m_shownCategory, and the helpers they call dereference _player without a test, so
 * the guards must run first.
 */
#include "screens/career/PlayerInfo_Panel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/UserMessageData.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/career/PlayerRetraining_Popup.h"
#include "screens/career/PotentialReportPopUp.h"
#include "screens/markets/LoanAgreement_Popup.h"
#include "screens/markets/StaffRenewContractPopUp.h"
#include "screens/markets/StaffTerminateContractPopUp.h"
#include "screens/markets/TransferListPlayerPopUp.h"
#include "screens/markets/TransfersMakeOfferPopUp.h"
#include "services/Avatar.h"
#include "simulation/SquadController.h"
#include "ui/framework/PanelGroup.h"
#include "ui/framework/PanelManager.h"

#include <string>

namespace {

using Category = PlayerInfo_Panel::Category;
using Policy = Utils::ForeignPlayerPolicy;

// Past this many bids for a player neither his club nor his agent talks again.
constexpr int32_t kMostBids = 3;
// The lowest morale at which a player still agrees to retrain: exactly 40 passes, 39.9 does not.
constexpr float kRetrainingMorale = 40.0f;

// The pop-up alone in its group, as the screens register it.
template <typename PopUp>
PopUp* FindPopUp()
{
    // Null comes back when the manager or group is missing, the group is empty, or its first panel
    // is of another type, so callers test the result. The empty test must precede front(), which
    // is undefined on an empty vector.
    PanelManager* manager = PanelManager::Instance.Get();
    PanelGroup* group = manager ? manager->GetPanelGroup(PopUp::GroupID) : nullptr;
    return group && !group->m_panels.empty() ? dynamic_cast<PopUp*>(group->m_panels.front()) : nullptr;
}

std::string Term(const std::string& key) { return Utils::StringFormat(host::Localisation::Get(key)); }

void Warn(const std::string& title, const std::string& message, int32_t avatar, bool isPlayer, Player* bribeFor = nullptr)
{
    PanelManager* manager = PanelManager::Instance.Get();
    if (!manager) return;
    // A player in bribeFor selects the longer ShowWarning call; null leaves a plain warning.
    if (bribeFor) manager->ShowWarning(title, message, avatar, isPlayer, false, bribeFor);
    else manager->ShowWarning(title, message, avatar, isPlayer, false);
}

Club* MyClub() { return World::MyClub(); }

bool OverBudget()
{
    const UserMessageData* data = DataManager::Instance ? DataManager::Instance->UserMsgData() : nullptr;
    // Either overrun alone is enough. Without user data the answer is false, so nothing is blocked
    // on that ground.
    return data && (data->DaysOverBudget > 0 || data->DaysOverTransferBudget > 0);
}

bool SquadFull(const Club& club)
{
    const SquadController& squad = *club._squadController;
    // Loaned players are added to the player count, and reaching the target already counts as
    // full: 22 plus 3 against a target of 25 is full, 21 plus 3 is not.
    return squad.GetPlayerCount() + squad.GetNumLoanedPlayers() >= squad.GetTargetSquadSize();
}

// The limit a foreign-player rule sets, and whether it counts non-EU players or all foreigners.
struct PolicyLimit {
    int limit = 0;
    bool nonEU = false;
};

// RefusedByLeague handles NoRestriction, WorkPermit and Min12NationalPlayers itself before it asks
// here, as those carry no maximum to quote.
PolicyLimit LimitOf(Policy policy)
{
    switch (policy) {
    case Policy::Max6NonEU: return {6, true};
    case Policy::Max8NonEU: return {8, true};
    case Policy::Max6Foreign: return {6, false};
    case Policy::Max8Foreign: return {8, false};
    case Policy::Max10Foreign: return {10, false};
    case Policy::Max14Foreign: return {14, false};
    default: return {};
    }
}

} // namespace

// ---- Senders

void PlayerInfo_Panel::BoardWarning(const std::string& message, const std::string& arg0, const std::string& arg1)
{
    // An empty arg0 means the message takes no values, and arg1 is then ignored; a caller with
    // values must fill arg0.
    const std::string text = arg0.empty() ? Term(message) : Utils::StringFormat(host::Localisation::Get(message), arg0, arg1);
    Warn(Term("The Board"), text, Avatar::GetSeedForBoard(MyClub()), false);
}

void PlayerInfo_Panel::AgentWarning(const std::string& message, bool isPlayer, bool withBribe)
{
    // Needs a player, since both the agent's name and avatar are taken from him. The player goes
    // along as bribeFor only when withBribe is set.
    Warn(Utils::GetAgentName(*_player, false), Term(message), Utils::GetAgentAvatar(*_player, false), isPlayer,
         withBribe ? _player : nullptr);
}

void PlayerInfo_Panel::ShowTooManyBidsWarningPlayer() { AgentWarning("NotAcceptingOffersForPlayerNow", false, false); }

void PlayerInfo_Panel::ShowTooManyBidsWarningClub()
{
    Club* club = _player ? _player->GetClub() : nullptr;
    const Staff* commercial = club ? club->GetStaffMember(StaffType::CommercialManager) : nullptr;
    // The commercial manager lends the warning his avatar, so a player without a club, or a club
    // without that manager, produces no message.
    if (!commercial) return;
    Warn(club->_clubName, Term("NotAcceptingOffersForPlayerNow"), commercial->_avatarID, false);
}

void PlayerInfo_Panel::ShowWaitingForResponseWarning() { BoardWarning("OfferForPlayerPending"); }

// ---- The shared rules

bool PlayerInfo_Panel::RefusedByBoard()
{
    // True means the warning is already on screen and the caller only has to stop. Budget comes
    // before squad size, so a user who fails both sees just the budget message.
    const Club* club = MyClub();
    if (OverBudget()) {
        BoardWarning("BoardBlocksOffers");
        return true;
    }
    if (club && SquadFull(*club)) {
        BoardWarning("BoardBlocksApprochSquadTooBig");
        return true;
    }
    return false;
}

// Like RefusedByBoard, it shows the reason itself before returning true. It reads _player once
// there is a club, so callers make sure of him first.
bool PlayerInfo_Panel::RefusedByLeague()
{
    const Club* club = MyClub();
    if (!club) return false;
    const Policy policy = club->CanClubSignPlayer(*_player);
    if (policy == Policy::NoRestriction) return false;
    if (policy == Policy::WorkPermit) BoardWarning("LeagueRulesWorkPermit");
    else if (policy == Policy::Min12NationalPlayers) BoardWarning("LocalPlayerRules");
    else {
        const PolicyLimit limit = LimitOf(policy);
        // The count quoted must be of the same kind as the limit. Under Max8NonEU with 8 non-EU
        // players the message gets "8" and "8", whatever the number of other foreigners.
        const int count = limit.nonEU ? club->GetNumNonEUPlayers() : club->GetNumForeignPlayers();
        BoardWarning(limit.nonEU ? "LeagueRulesNonEu" : "LeagueRulesNoForeign", std::to_string(count), std::to_string(limit.limit));
    }
    return true;
}

// ---- Approach

void PlayerInfo_Panel::OnClickMakeApproach()
{
    // The refusals run from general to particular: board, league, the day's offers, then the
    // player and his agent. Reordering them changes which message a user sees when several apply.
    Club* club = MyClub();
    if (!club || !StillAsShown() || m_shownCategory == Category::Retired) return;
    Player& p = *_player;
    const TRVUser* user = World::CurrentUser();
    const bool attracted = p.IsPlayerAttractedToClub(club);
    // One id field serves players and staff alike, so the staff flag must be off before a match
    // with _pID means this player.
    const bool paid = user && !user->paidToApproachIsStaff && user->paidToApproachPlayerStaff == p._pID;
    const bool persuadable = p.CanPlayerBePersuadedToJoinClub(club);
    if (RefusedByBoard() || RefusedByLeague()) return;
    if (TransferMarket::HasReachedMaxDailyOffers()) return BoardWarning("NoMoreOffersToday");
    if (!CanSignPlayer(p)) return AgentWarning("ThanksWontBeRejoiningClub", false, false);
    if (TransferMarket::HasPlayerJoinedAClubRecently(p) || p.IsOnLoan()) return ShowTooManyBidsWarningPlayer();
    // A payment for this player overrides the agent's lost confidence, and just below it also
    // stands in for the player's own attraction to the club.
    if (Utils::HasAgentLostConfidenceInYou(p) && !paid) return AgentWarning("AgentBusy", false, false);
    const bool keen = attracted || paid;
    if (p.GetClub()) ApproachClubPlayer(keen, persuadable);
    else ApproachFreeAgent(keen);
}

void PlayerInfo_Panel::ApproachClubPlayer(bool keen, bool persuadable)
{
    Player& p = *_player;
    PlayerBidState state = PlayerBidState::none;
    // The call fills state for an open bid. Proposed wages mean waiting, an accepted fee leads on
    // to contract talks, and any other state ends here without a message.
    if (TransferMarket::IsPlayerBidOpen(p, state)) {
        if (state == PlayerBidState::wagesProposed) return ShowWaitingForResponseWarning();
        if (state != PlayerBidState::feeAccepted) return;
        // Once the fee is accepted, being persuadable is no longer enough: he must be keen, and
        // persuadable only decides whether the warning carries the bribe.
        if (!keen) return AgentWarning("NoInterestInJoiningClubOfYourSize", false, persuadable);
        // Two earlier bids still open the talks; three do not.
        if (TransferMarket::GetNumPlayerBids(p) < kMostBids) return OpenContractTalks();
        return ShowTooManyBidsWarningPlayer();
    }
    if (TransferMarket::GetNumPlayerBids(p) >= kMostBids) return ShowTooManyBidsWarningClub();
    // Kept as the board reckons it: three times what is left must cover his value.
    const int64_t funds = MyClub()->_financeController->GetRemainingTransferBudget(true);
    // With 5,000,000 left, a player valued at 15,000,000 passes and one at 15,000,001 is refused.
    // The sum is done in 64 bits, so tripling a large budget does not overflow 32.
    if (3 * funds < static_cast<int64_t>(p.GetGenericPlayerValuation())) return BoardWarning("ClubDoesNotHaveFunds");
    // An offer to the club may start while he is merely persuadable, because his keenness is
    // tested again after the fee is accepted.
    if (persuadable || keen) return OnClickMakeOffer();
    AgentWarning("NoInterestInJoiningClubOfYourSize", true, false);
}

void PlayerInfo_Panel::ApproachFreeAgent(bool keen)
{
    Player& p = *_player;
    // The bribe goes with the refusal only if he can be persuaded, so one who cannot gets a plain
    // warning.
    if (!keen) return AgentWarning("NoInterestInJoiningClubOfYourSize", false, p.CanPlayerBePersuadedToJoinClub(MyClub()));
    if (TransferMarket::GetNumPlayerBids(p) < kMostBids) return OpenContractTalks();
    ShowTooManyBidsWarningPlayer();
}

void PlayerInfo_Panel::BringInTalk(BasePanel& popUp)
{
    // The pop-up is recorded and its seen flag cleared before BringIn, so code run by BringIn
    // already finds the new talk in place.
    m_talkShown = &popUp;
    m_talkSeen = false;
    popUp.BringIn();
}

void PlayerInfo_Panel::OnClickMakeOffer()
{
    if (!_player) return;
    // A false from SetPlayer keeps the pop-up closed, and the talk recorded earlier stays as it
    // was.
    if (auto* popUp = FindPopUp<TransfersMakeOfferPopUp>(); popUp && popUp->SetPlayer(_player, -1)) BringInTalk(*popUp);
}

// ---- Contracts

void PlayerInfo_Panel::OnClickRenewContract()
{
    if (!StillAsShown()) return;
    OpenContractTalks();
}

// Reached from the renew button and from both approach paths. It does not check _player itself, so
// each caller has to.
void PlayerInfo_Panel::OpenContractTalks()
{
    Player& p = *_player;
    if (DateManager::IsOutOfSeason()) return BoardWarning("NoTransactions");
    // Scholars are exempt from the budget block; every other category is held to it.
    if (m_shownCategory != Category::Scholar && OverBudget()) return BoardWarning("BoardBlocksOffers");
    // The renewal tests concern only the user's own players, including those loaned out. A player
    // being approached goes straight to the pop-up.
    if (m_shownCategory == Category::Own || m_shownCategory == Category::LoanedOut) {
        if (!p.IsPlayerAttractedToNewContract()) return AgentWarning("ThanksForInterestClientNotInterested", false, false);
        if (p.GetWontRenewContract() || p.GetRemainingContractDays() < p.GetDaysToContractDeadline())
            return AgentWarning("ThanksForInterestClientLeaveEndOfDeal", false, false);
        // Eighteen months left still allows talks; nineteen is too early.
        if (p.GetRemainingContractMonths() > 18) return AgentWarning("ThanksForInterestFewYearsLeft", false, false);
    }
    if (auto* popUp = FindPopUp<StaffRenewContractPopUp>(); popUp && popUp->SetPlayer(_player, 0)) BringInTalk(*popUp);
}

void PlayerInfo_Panel::OnClickTerminateContract()
{
    if (!StillAsShown()) return;
    if (DateManager::IsOutOfSeason()) return BoardWarning("NoTransactions");
    // Opened directly rather than through BringInTalk, so m_talkShown and m_talkSeen are left
    // alone.
    if (auto* popUp = FindPopUp<StaffTerminateContractPopUp>()) {
        popUp->SetPlayer(_player);
        popUp->BringIn();
    }
}

void PlayerInfo_Panel::OnClickTransferListPlayer()
{
    if (!StillAsShown()) return;
    Player& p = *_player;
    // The button works as a toggle: a listed player is taken off at once and a mail records it,
    // while an unlisted one goes through the pop-up.
    if (p.IsTransferListed()) {
        p.ResetPlayerTransferState();
        NewMail mail;
        mail.mailType = Mail::MailType::TransferListRemoval;
        mail.sender = Term("The Board");
        mail.expiry = 14;
        mail.delay = 0;
        mail.actionFlag = -1;
        mail.playerID = p._pID;
        MailManager::AddMail(mail);
    } else if (auto* popUp = FindPopUp<TransferListPlayerPopUp>(); popUp && popUp->SetPlayer(&p, -1)) {
        BringInTalk(*popUp);
    }
    // Runs as soon as the pop-up has been brought in, not when the user has finished with it.
    RefreshPanelInfo();
}

// ---- Loans

void PlayerInfo_Panel::OnClickLoanPlayer()
{
    Club* club = MyClub();
    if (!club || !StillAsShown()) return;
    if (RefusedByBoard() || RefusedByLeague()) return;
    if (_player->IsOnLoan()) return ShowTooManyBidsWarningPlayer();
    // Room for another loan is tested last, after board, league and the player's own loan status.
    // Without room, the warning uses the avatar of his club's manager, or -1 if there is none.
    if (club->_squadController->CanLoan()) {
        if (auto* popUp = FindPopUp<LoanAgreement_Popup>(); popUp && popUp->SetPlayer(_player)) BringInTalk(*popUp);
        return;
    }
    Club* theirs = _player->GetClub();
    const Staff* manager = theirs ? theirs->GetStaffMember(StaffType::Manager) : nullptr;
    Warn(Term("UnableToLoan"), Term("MaxThreeLoanPlayers"), manager ? manager->_avatarID : -1, false);
}

void PlayerInfo_Panel::OnClickLoanOutPlayer()
{
    Club* club = MyClub();
    if (!club || !StillAsShown()) return;
    Player& p = *_player;
    if (m_shownCategory == Category::LoanedOut) {
        club->_squadController->RetrieveLoan(&p, false);
        // The category is worked out again after the recall and before UpdateButtons, which would
        // otherwise work from LoanedOut.
        m_shownCategory = CategoryOf(p);
        UpdateButtons();
        return BoardWarning("E_LoanRecalled");
    }
    if (p.IsOnLoan() || m_shownCategory != Category::Own) return;
    const TRVUser* user = World::CurrentUser();
    // A waiting enquiry mail or a single loan offer counts as already asked, so a repeated click
    // starts no second search for clubs.
    const bool asked = MailManager::DoesMailForPlayerExist(Mail::MailType::LoanEnquiryPlayer, &p) ||
                       (user && user->GetNumLoanOffersForPlayer(p) > 0);
    if (asked) return BoardWarning("E_LoanAcceptedRepeat");
    BoardWarning("E_LoanAccepted");
    TransferMarket::FindLoanTargetsForPlayer(p, 1);
}

// ---- Shortlist and scouting

void PlayerInfo_Panel::OnShortlist()
{
    if (!StillAsShown() || m_shownCategory == Category::Retired) return;
    if (TransferMarket::IsShortlisted(*_player)) TransferMarket::RemoveShortlistedPlayer(*_player);
    else TransferMarket::AddShortlistedPlayer(*_player, StaffType::Max);
    RefreshPanelInfo();
}

void PlayerInfo_Panel::OnScoutPlayer()
{
    Club* club = MyClub();
    if (!club || !StillAsShown()) return;
    const int32_t id = _player->_pID;
    // A finished or running report makes the click do nothing, which prevents duplicate requests.
    if (TransferMarket::IsScoutReportAvailable(id) || TransferMarket::IsScoutReportInProgress(id)) return;
    Staff* scout = TransferMarket::IsOverseasPlayer(_player) ? club->GetStaffMember(StaffType::OverseasScout) : nullptr;
    // The ordinary scout steps in for an overseas player when the club has no overseas scout; with
    // neither, nothing is shown.
    if (!scout) scout = club->GetStaffMember(StaffType::Scout);
    PanelManager* manager = PanelManager::Instance.Get();
    if (!scout || !manager) return;
    manager->ShowTickerTapeMessage(scout, static_cast<int32_t>(TickerTapePanelType::ScoutPlayer), "DECLINE", "PROCEED", -1, id, -1, -1,
                                   false);
}

// ---- Reports and training

void PlayerInfo_Panel::OnPotentialReport()
{
    if (!_player) return;
    if (_player->CanSeePotential()) {
        ShowPotentialReport(*_player);
        // The report is now on display, so the box is hidden if it exists and is active.
        if (youthReportBox && youthReportBox->activeSelf()) youthReportBox->SetActive(false);
        return;
    }
    // A pop-up assigned to the panel takes precedence over the registered one.
    PotentialReportPopUp* popUp = potentialReportPopUp ? potentialReportPopUp : FindPopUp<PotentialReportPopUp>();
    if (!popUp) return;
    popUp->SetPlayer(_player, this);
    popUp->BringIn();
}

// The specialist training pop-up is the staff screens'; until one is registered nothing opens.
void PlayerInfo_Panel::OnSpecialistTraining()
{
    PanelManager* manager = PanelManager::Instance.Get();
    PanelGroup* group = manager ? manager->GetPanelGroup(SpecialistTrainingGroupID) : nullptr;
    BasePanel* popUp = group && !group->m_panels.empty() ? group->m_panels.front() : nullptr;
    // The cast goes sideways from the panel to the interface that has SetPlayer. Both pointers
    // refer to one object: training receives the player, popUp brings it in. A null popUp gives a
    // null training.
    auto* training = dynamic_cast<ui::PlayerInfoScreen*>(popUp);
    if (!_player || !training) {
        host::Log::Info("No specialist training pop-up to open");
        return;
    }
    training->SetPlayer(_player);
    popUp->BringIn();
}

void PlayerInfo_Panel::OnSpecialistTrainingOrPotentialReport()
{
    if (!_player) return;
    // A player of 22 gets the potential report, one of 23 the specialist training.
    if (_player->GetAge() > 22) OnSpecialistTraining();
    else OnPotentialReport();
}

void PlayerInfo_Panel::GetPotentialPositions_Pressed()
{
    PlayerRetraining_Popup* popUp = _retrainingPopup ? _retrainingPopup : FindPopUp<PlayerRetraining_Popup>();
    if (!popUp || !StillAsShown()) return;
    Player& p = *_player;
    // All four must hold: enough contract left to reach the deadline, no refusal to renew,
    // sufficient morale and no injury. One failure brings the same warning, in the player's own
    // name.
    const bool willing = p.GetRemainingContractDays() >= p.GetDaysToContractDeadline() && !p.GetWontRenewContract() &&
                         p._morale >= kRetrainingMorale && !p.IsInjured();
    if (!willing) {
        const Club* club = MyClub();
        Warn(p._playerName, Term("NotInterestedInSpecialistTraining"), p._avatarID, club != nullptr);
        return;
    }
    popUp->GetPotentialPositions(&p);
    popUp->BringIn();
}
