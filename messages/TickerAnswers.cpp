/*
 * Carries out the user's answer to a ticker message and reports how the panel should end: plainly,
 * by opening a screen, by a scene change, or for lack of coins. Accept tries the screen tables
 * first, then the staff and player switch, then the club and career switch; Decline has one switch
 * of its own. Many answers queue a follow-up message whose own answer continues the conversation,
 * with its context carried in param1 to param3. The button numbers tested here must agree with the
 * order of the texts that ActionLabels returns.
 */
#include "messages/TickerAnswers.h"

#include "competitions/League.h"
#include "host/core/Log.h"
#include "host/core/Mathf.h"
#include "host/core/Platform.h"
#include "host/core/Random.h"
#include "host/core/RatingPrompt.h"
#include "markets/negotiation/ContractTalk.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/MailManager.h"
#include "messages/MessageTexts.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/PrefKeys.h"
#include "model/DateManager.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/CommunityLinks.h"
#include "services/StoreManager.h"
#include "simulation/GameController.h"
#include "simulation/JobManager.h"
#include "simulation/MoraleManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using K = TickerTapePanelType;
using Outcome = TickerAnswers::Outcome;
using Screen = TickerAnswers::Screen;
using Ending = TickerAnswers::Ending;
using Caption = TickerTapeList::Caption;

TRVUser* User() { return World::CurrentUser(); }
Club* MyClub() { return World::MyClub(); }
bool ManagerRole()
{
    const TRVUser* user = User();
    return user && user->PlayingInManagerRole;
}

// The queue only reads its speakers; an answer acts on them.
Staff* MsgStaff(TickerTapeEntry& e) { return const_cast<Staff*>(e.GetMsgStaff()); }
Player* MsgPlayer(TickerTapeEntry& e) { return const_cast<Player*>(e.GetMsgPlayer()); }
Club* MsgClub(TickerTapeEntry& e) { return const_cast<Club*>(e.GetMsgClub()); }
Player* Param1Player(const TickerTapeEntry& e) { return World::PlayerByID(e.param1); }
Staff* Param1Staff(const TickerTapeEntry& e) { return World::StaffByID(e.param1); }

// Whoever holds the post, caretakers left out.
Staff* PostHolder(Club* club, StaffType role)
{
    // A slot can be filled by a record with ID -1, which counts as nobody here. The result is null
    // for no club, an empty slot or such a record.
    if (!club) return nullptr;
    Staff* staff = club->_allStaff[static_cast<size_t>(role)];
    return staff && staff->_staffID != -1 ? staff : nullptr;
}

std::string TheBoard() { return MessageTexts::Term("The Board"); }

void Headline(NewsPaperHeadline headline, int32_t param)
{
    // The headlines of this code differ in kind and one parameter; the remaining arguments are
    // fixed here.
    Newspaper::SetPendingNewspaper(headline, param, std::nullopt, -1, -1, 1);
}

void Fire(Club* club, Staff* staff, bool severance = false, bool retiring = false)
{
    // Either pointer may be null, which makes the call do nothing. Callers can therefore pass the
    // result of PostHolder or MsgStaff without a test of their own.
    if (club && staff) club->_staffController->Fire(staff, severance, retiring, false);
}

Outcome Plain() { return {}; }
Outcome CoinsShort() { return {Ending::CoinsShort, Screen::None, -1, -1}; }
Outcome Open(Screen screen) { return {Ending::OpenScreen, screen, -1, -1}; }

Outcome StaffCard(const Staff* staff)
{
    // Without a staff member there is no card to open, so the answer ends plainly.
    if (!staff) return Plain();
    return {Ending::OpenScreen, Screen::StaffCard, staff->_staffID, -1};
}

Outcome RoleCard(StaffType role)
{
    Club* club = MyClub();
    if (!club) return Plain();
    // The slot is tested before GetStaffMember is called, so an empty post gives a plain ending.
    // This is a looser test than PostHolder, which also rejects ID -1.
    return StaffCard(club->_allStaff[static_cast<size_t>(role)] ? club->GetStaffMember(role) : nullptr);
}

Outcome PlayerCard(const Player* player)
{
    if (!player) return Plain();
    // Club ID -10 marks a youth player here and selects the youth card; any other club ID gives
    // the ordinary player card.
    const Screen card = player->_clubID == -10 ? Screen::YouthPlayerCard : Screen::PlayerCard;
    return {Ending::OpenScreen, card, -1, player->_pID};
}

// False means the purchase did not go through, which the callers report as CoinsShort.
bool Pay(StoreManager::PurchaseID item) { return StoreManager::MakeCurrencyPurchase(StoreManager::GetPurchaseData(item)); }

} // namespace

// A follow-up message: by default no back text, "ButtonOkay", first in line, no parameters.
struct TickerFollowUp {
    K kind;
    Caption back;
    Caption advance = std::string("ButtonOkay");
    int32_t delay = -1;
    int32_t param1 = -1;
    int32_t param2 = -1;
    int32_t param3 = -1;
    bool quit = false;

    template <typename Speaker>
    void From(const Speaker& speaker) const
    {
        // Each queued follow-up passes through this template, so the counter below rises once per
        // message. A null speaker stopped by one of the pointer overloads is not counted.
        TickerTapeList::NewMessage(speaker, kind, back, advance, delay, param1, param2, param3, quit);
        ++TickerAnswers::s_followUps;
    }
    void From(const Staff* staff) const
    {
        // The explicit template argument sends the call to the template above. Without it the
        // plain overload would be preferred for a const Staff* and would call itself without end.
        if (staff) From<const Staff*>(staff);
    }
    void From(const Player* player) const
    {
        if (player) From<const Player*>(player);
    }
    void From(const Club* club) const
    {
        if (club) From<const Club*>(club);
    }
    void FromAgent(int32_t agent) const
    {
        // Agents are numbers rather than records, so -1 takes the place of the null test.
        if (agent != -1) From<int32_t>(agent);
    }
};

namespace {

// A message with a single button: there is no back text, so the user can acknowledge it but is
// offered no refusal.
TickerFollowUp Say(K kind) { return TickerFollowUp{kind, std::nullopt}; }
TickerFollowUp Ask(K kind, const char* back, const char* advance)
{
    // A question with two answers. The back text leads to Decline and the advance text to Accept
    // when the follow-up is answered in turn.
    TickerFollowUp f{kind, std::string(back)};
    f.advance = std::string(advance);
    return f;
}
TickerFollowUp Later(K kind, int32_t delay)
{
    TickerFollowUp f = Say(kind);
    f.delay = delay;
    return f;
}
TickerFollowUp WithParams(TickerFollowUp f, const TickerTapeEntry& e)
{
    // Passes on the figures of the answered message, so a later step of the same talk, such as a
    // contract offer, works from the same numbers.
    f.param1 = e.param1;
    f.param2 = e.param2;
    f.param3 = e.param3;
    return f;
}
TickerFollowUp WithParam1(TickerFollowUp f, int32_t param1)
{
    f.param1 = param1;
    return f;
}
TickerFollowUp Advance(K kind, const char* advance)
{
    TickerFollowUp f = Say(kind);
    f.advance = std::string(advance);
    return f;
}

// ---- Screens and cards ----

struct ScreenRow {
    K kind;
    Screen screen;
};

// Kinds whose acceptance does nothing but open a fixed screen. ScreenAnswer runs before the accept
// switches, so a kind added here never reaches a case for it there.
constexpr ScreenRow kScreens[] = {
    {K::ManagementChangesNeeded, Screen::StaffMain},
    {K::ManagerSquadBelow, Screen::TeamMain},
    {K::SquadMoraleHigh, Screen::TeamMain},
    {K::SquadMoraleLow, Screen::TeamMain},
    {K::PlayerSquadNotStrongEnough, Screen::TeamMain},
    {K::ScoutPotentialReport, Screen::TeamMain},
    {K::PlayerMoansAboutPlayer, Screen::TeamMain},
    {K::PlayerComplainsTeam, Screen::TeamMain},
    {K::ManagersSquadReport, Screen::ManagerRecommendations},
    {K::ScoutRequestInfo, Screen::TransfersPlayerSearch},
    {K::ManagerTargetsToHard, Screen::TheBoardMain},
    {K::OverBudget1, Screen::Finances},
    {K::OverBudgetAvailableFunds, Screen::Finances},
    {K::Setticketpriceing, Screen::CommercialOverview},
    {K::ScoutSearchResults, Screen::TransfersTargets},
    {K::Hints, Screen::HintsAndTips},
    {K::FriendlyGameSelect, Screen::FriendlyBooking},
    {K::YouthIntake, Screen::YouthAcademy},
    {K::AgentOffer, Screen::HireAgentPopUp},
};

struct CardRow {
    K kind;
    StaffType role;
};

// Kinds that open the card of whoever fills a post in the user's club. The card follows the post
// and not the speaker, so a complaint by one person can open another's card.
constexpr CardRow kCards[] = {
    {K::ManagersMoodNotHelping, StaffType::Manager},
    {K::PlayerDislikesManager, StaffType::Manager},
    {K::ManagerIntroduction, StaffType::Manager},
    {K::ManagerContractUp, StaffType::Manager},
    {K::ManagerSameGoodTactics, StaffType::Manager},
    {K::ManagerSameTactics, StaffType::Manager},
    {K::ManagerNewTacticsToImprove, StaffType::Manager},
    {K::PlayerDislikesCoach, StaffType::Coach},
    {K::ComManagerIntroduction, StaffType::CommercialManager},
    {K::ScoutIntroduction, StaffType::Scout},
    {K::ManagerMoanInjuries, StaffType::Physiotherapist},
    {K::SquadRehab, StaffType::Physiotherapist},
    {K::AcademyManagerRemind, StaffType::AcademyManager},
    {K::PromoteAssistantManagerToManager, StaffType::AssistantManager},
};

// Facility messages lead to a change of scene instead of a screen, so they carry no Screen value.
constexpr K kStadium[] = {K::AcademyFacilitiesPoor, K::ManagerTrainingGroundPoor, K::ManagerYouthFacToPoor,
                          K::PlayerDoesntLikeTrainingGround, K::BoardUpgradeAdvice, K::ManagerUpgradeRequest,
                          K::Boardurgesimprovements, K::UpgradeFacReq};

std::optional<Outcome> ScreenAnswer(TickerTapeEntry& e)
{
    // An empty result means that this function does not know the kind and the accept switches
    // should try it. A kind found here ends the search even when its card has nobody to show,
    // because Plain is a result too.
    for (K kind : kStadium)
        if (e.panelType == kind) return Outcome{Ending::SceneChange, Screen::None, -1, -1};
    for (const ScreenRow& row : kScreens)
        if (e.panelType == row.kind) return Open(row.screen);
    for (const CardRow& row : kCards)
        if (e.panelType == row.kind) return RoleCard(row.role);
    switch (e.panelType) {
    // These messages keep the player in param1, since the one speaking is somebody else.
    case K::ManagerDontSellPlayer:
    case K::ManagerDontSellPlayerRes:
    case K::ManagerPlayerNotInPlans: return PlayerCard(Param1Player(e));
    // The youth card is chosen outright here, without the club ID test that PlayerCard makes.
    case K::AcademyManagerRecommend: {
        const Player* player = Param1Player(e);
        if (!player) return Plain();
        return Outcome{Ending::OpenScreen, Screen::YouthPlayerCard, -1, player->_pID};
    }
    // The stricter PostHolder test comes first, so a physiotherapist record with ID -1 opens no
    // card. The rows of kCards do not make that test.
    case K::PhysioPlayerReturn: return PostHolder(MyClub(), StaffType::Physiotherapist) ? RoleCard(StaffType::Physiotherapist) : Plain();
    default: return std::nullopt;
    }
}

// ---- Players ----

void FinePlayer(TickerTapeEntry& e)
{
    Player* player = Param1Player(e);
    if (!player) return;
    // Param2 goes to the morale rules unchanged, on acceptance here and on refusal in DeclineRow.
    MoraleManager::OnAcceptPlayerFine(*player, e.param2);
    Club* club = MsgClub(e);
    // A message sent by the club has no staff member to give thanks, so one is filled in: the
    // assistant when the user plays as manager, otherwise the manager. This must precede the
    // thanks below, which are spoken by the entry's staff member.
    if (!e.GetMsgStaff() && club) {
        const StaffType speaker = ManagerRole() ? StaffType::AssistantManager : StaffType::Manager;
        e.SetMsgStaff(club->GetStaffMember(speaker));
    }
    Say(K::ManagerThanksSupport).From(e.GetMsgStaff());
    // Three of the kinds cost two weeks' wages and the other three one. With a wage of 8000,
    // PlayerBehaviour3 fines 16000 and PlayerBehaviour1 fines 8000.
    const bool twice = e.panelType == K::PlayerBehaviour3 || e.panelType == K::PlayerBehaviour6 ||
                       e.panelType == K::PlayerBehaviour4;
    if (Club* mine = MyClub()) mine->GetFinanceController().FinePlayer(player->_wage() * (twice ? 2 : 1));
    const bool reacts = e.panelType == K::PlayerBehaviour3 || e.panelType == K::PlayerBehaviour1 ||
                        e.panelType == K::PlayerBehaviour5;
    // The random number is drawn only for the three kinds that can react, because the test of
    // reacts comes first. For the others the random sequence does not move.
    if (reacts && host::Random::Range(0, 100) > 50) Say(K::PlayerFineReaction).From(static_cast<const Player*>(player));
}

void TerminatePlayer(TickerTapeEntry& e)
{
    Club* club = MyClub();
    Player* player = Param1Player(e);
    if (!club || !player) return;
    // The severance is worked out before anything changes, since it decides between the two mails
    // below.
    const int32_t severance = SquadController::GetDefaultSeverence(player);
    NewMail mail;
    mail.sender = TheBoard();
    mail.delay = 0;
    mail.playerID = player->_pID;
    // A severance below 1 skips the budget test. Otherwise the budget must cover it: a severance
    // of 50000 against 49999 is refused and the player stays, while exactly 50000 goes through.
    if (severance >= 1 && club->GetFinanceController().GetRemainingTransferBudget(true) < severance) {
        mail.mailType = Mail::MailType::TerminateContractBoardRefusal3;
        mail.expiry = 3;
        mail.actionFlag = -1;
    } else {
        club->_squadController->ReleasePlayer(player, true, nullptr, 0);
        mail.mailType = Mail::MailType::TerminateContractAgreed;
        mail.expiry = 2;
        mail.actionFlag = -2;
    }
    MailManager::AddMail(mail);
}

void TransferList(Player* player)
{
    // A player already listed keeps his present listing; otherwise he is listed at his generic
    // valuation.
    if (player && !player->IsTransferListed()) player->TransferListPlayer(player->GetGenericPlayerValuation());
}

void OfferLoans(const TickerTapeEntry& e)
{
    Player* player = Param1Player(e);
    const TRVUser* user = User();
    if (!player || !user) return;
    // An enquiry mail or an existing loan offer for the player stops a second search, so answering
    // the same suggestion again does not pile up offers.
    if (MailManager::DoesMailForPlayerExist(Mail::MailType::LoanEnquiryPlayer, player)) return;
    if (user->GetNumLoanOffersForPlayer(*player) != 0) return;
    TransferMarket::FindLoanTargetsForPlayer(*player, 1);
}

// ---- Staff ----

void FireUnwanted(const TickerTapeEntry& e)
{
    Staff* target = Param1Staff(e);
    if (!target) return;
    // The dismissal goes through the club that employs the target, found from his own record and
    // not from the user.
    Club* club = target->GetClub();
    if (!club) return;
    club->_staffController->Fire(target, true, false, false);
    // New applicants are set up for the vacant post, except for overseas scouts and U23 managers.
    if (target->_position != StaffType::OverseasScout && target->_position != StaffType::U23Manager)
        StaffTransferMarket::SetUpStaffApplicants(target->_position);
}

void KeepUnwanted(TickerTapeEntry& e)
{
    const Staff* target = Param1Staff(e);
    const Staff* speaker = e.GetMsgStaff();
    // The speaker insists when his personality is above 3 and the target is an assistant manager
    // or a coach. Personality 4 with a coach brings a demand; personality 3, or a target in
    // another post, brings only the rejected reply.
    const bool insists = target && speaker && speaker->_personality > 3 &&
                         (target->_position == StaffType::AssistantManager || target->_position == StaffType::Coach);
    // The target's ID travels in param1, because the answer to the demand finds him again through
    // Param1Staff.
    if (insists) WithParam1(Ask(K::ManagerDemandsStaffTermination, "Refuse", "Accept"), target->_staffID).From(speaker);
    else Say(K::ManagerStaffTerminationRejected).From(speaker);
}

void RefuseTermination(TickerTapeEntry& e)
{
    Staff* speaker = MsgStaff(e);
    // Refusing the threat is the last step of the quarrel. The speaker's waiting messages are
    // removed before his resignation is queued, so the removal cannot take the resignation with
    // it.
    if (e.panelType == K::ManagerThreatensQuitStaffTermination) {
        TickerTapeList::RemoveEntriesFromStaff(speaker);
        Say(K::ManagerResignsStaffTermination).From(speaker);
        return;
    }
    const Staff* target = Param1Staff(e);
    if (!target || !speaker) return;
    Club* club = target->GetClub();
    if (!club) return;
    // The manager threatens to quit when the target is rated more than 4 below him. With a speaker
    // at 70, a target at 65 brings the threat, while one at 66 brings the morale loss and the
    // furious message below.
    if (target->_rating < speaker->_rating - 4) {
        WithParam1(Ask(K::ManagerThreatensQuitStaffTermination, "Refuse", "AGREE"), target->_staffID).From(speaker);
        return;
    }
    MoraleManager::AdjustStaffMoraleByPercentage(club, StaffType::Manager, -30.0f);
    WithParam1(Say(K::ManagerFuriousWithNoStaffTermination), target->_staffID).From(speaker);
}

void ThanksFromManager(Club* club)
{
    if (!club || !ManagerRole()) return;
    Say(K::ManagerThanksSupport).From(PostHolder(club, StaffType::Manager));
}

Outcome FitnessCamp()
{
    // Payment comes before any message is queued, so a failed purchase leaves nothing behind in
    // the queue.
    if (!Pay(StoreManager::PurchaseID::FitnessCamp)) return CoinsShort();
    Club* club = MyClub();
    if (!club) return Plain();
    ThanksFromManager(club);
    Later(K::SquadRecovery, 2).From(PostHolder(club, StaffType::Coach));
    return Plain();
}

Outcome MoraleCamp(TickerTapeEntry& e)
{
    if (!Pay(StoreManager::PurchaseID::MoraleCamp)) return CoinsShort();
    Say(K::ManagerThanksSupport).From(e.GetMsgStaff());
    // The thanks come first and the report of the camp follows with a delay of 2, both from the
    // staff member who asked.
    Later(K::SquadMoraleCamp, 2).From(e.GetMsgStaff());
    return Plain();
}

Outcome AwayTrip()
{
    if (!Pay(StoreManager::PurchaseID::ManagerAwayTrip)) return CoinsShort();
    Later(K::ManagerAwayTrip, 2).From(PostHolder(MyClub(), StaffType::Manager));
    return Plain();
}

Outcome LuxuryStay()
{
    if (!Pay(StoreManager::PurchaseID::LuxuryStay)) return CoinsShort();
    Club* club = MyClub();
    if (!club) return Plain();
    // The cast to const Club* selects the overload that takes a club pointer; a plain Club* would
    // match the general template instead.
    if (ManagerRole()) Say(K::ManagerThanksSupport).From(static_cast<const Club*>(club));
    else Say(K::ManagerThanksSupport).From(PostHolder(club, StaffType::Manager));
    return Plain();
}

// The scout's report on the player, paid in coins: it starts the report and shortlists him.
Outcome ScoutReport(const TickerTapeEntry& e)
{
    Player* player = Param1Player(e);
    if (!player) return Plain();
    // The purchase call does the whole work, so its result alone decides the ending.
    return StoreManager::PurchaseScoutReport(*player) ? Plain() : CoinsShort();
}

Outcome Rehab(const TickerTapeEntry& e)
{
    Player* player = Param1Player(e);
    if (!player) return Plain();
    if (!StoreManager::PurchasePlayerRehab(*player)) return CoinsShort();
    ThanksFromManager(MyClub());
    // The report is queued after the purchase, so its test of the remaining recovery time sees the
    // player as the purchase left him.
    TickerAnswers::QueueRehabReport(*player);
    return Plain();
}

Outcome StaffTraining(TickerTapeEntry& e)
{
    Staff* staff = MsgStaff(e);
    Club* club = MyClub();
    // The message may have waited while the speaker moved on. Training is bought only while he
    // still works for the user's club, and otherwise no coins are asked for.
    if (!staff || !club || staff->GetClub() != club) return Plain();
    if (!StoreManager::PurchaseStaffTraining(*staff)) return CoinsShort();
    Say(K::StaffTrainingConfirm).From(e.GetMsgStaff());
    // Morale is capped at 100: 60 becomes 85, while 90 becomes 100 and not 115.
    staff->_morale = std::min(100.0f, staff->_morale + 25.0f);
    Later(K::StaffTrainingComplete, 60).From(e.GetMsgStaff());
    return Plain();
}

void BonusRequest(int button)
{
    struct Bonus {
        float bonus;
        float adjustment;
        K followUp;
        int32_t delay;
    };
    // The button is the index of the row: 1 stores a bonus of 0.05 and adjusts morale by 0.02,
    // while 0 stores no bonus and lowers morale by 0.15. The order must match the labels
    // "Nothing", "5%" and "10%".
    static constexpr Bonus kBonuses[] = {{0.0f, -0.15f, K::ManagerNotHappyNoBonus, 0},
                                         {0.05f, 0.02f, K::ManagerThanksSupport, -1},
                                         {0.1f, 0.06f, K::ManagerThanksSupport, -1}};
    // The panel allows four buttons but the table has three rows, so button 3 must be turned away
    // before the lookup.
    if (button < 0 || button > 2) return;
    const Bonus& bonus = kBonuses[button];
    if (TRVUser* user = User()) user->hittingTargetBonus = bonus.bonus;
    // A user who plays as manager gets no reply, but his bonus is stored and the morale still
    // changes.
    if (!ManagerRole()) Later(bonus.followUp, bonus.delay).From(PostHolder(MyClub(), StaffType::Manager));
    MoraleManager::UpdateMoraleAfterBonusRequest(bonus.adjustment);
}

void TrainingComplete(TickerTapeEntry& e, int button)
{
    Staff* staff = MsgStaff(e);
    if (!staff) return;
    // The rating rises whichever button is pressed; the button decides only about a new contract,
    // and button 0 gives none.
    staff->IncreaseStaffRatingAfterTraining();
    if (button == 1) ContractTalk::AcceptContractOffer(*staff, staff->_wage(), 1, -1);
    if (button == 2) {
        // The two-year deal raises the wage by a fifth, rounded to the nearest 50. A wage of 1030
        // gives 1236, which is 24.72 fifties and so becomes 1250.
        const int32_t wage = host::Mathf::RoundToInt(staff->_wage() * 1.2 / 50.0) * 50;
        ContractTalk::AcceptContractOffer(*staff, wage, 2, -1);
    }
}

void ManagerResigns(TickerTapeEntry& e)
{
    Staff* staff = MsgStaff(e);
    Club* club = staff ? staff->GetClub() : nullptr;
    // The club comes from the manager's record. If there is no manager or he has no club, neither
    // confidence value falls and no headline is set.
    if (!club) return;
    // The milder outcome beside the resignation never came about: the resignation stands.
    club->_staffController->Fire(staff, false, false, false);
    MoraleManager::UpdateBoardConfidenceInYou(-40.0f);
    MoraleManager::UpdateFansConfidenceInYou(-40.0f);
    Headline(NewsPaperHeadline::ManagerResigns, staff->_staffID);
}

void ImprovedAssistantDeal(Staff* staff)
{
    if (!staff) return;
    staff->ExtendContract(1, -1);
    // The new wage is half as much again as the wage read after the one-year extension, then
    // rounded by Utils.
    staff->_wage(static_cast<int32_t>(Utils::RoundToSignificantFigure(staff->_wage() * 1.5)));
}

void AssistantResigns(TickerTapeEntry& e, int button)
{
    Club* club = MyClub();
    Staff* staff = MsgStaff(e);
    if (!club) return;
    // Whether a manager is in post decides what button 1 means, and ActionLabels makes the same
    // test for the texts. With a manager, button 1 is the improved contract; without one it offers
    // the manager's job and the improved contract moves to button 2.
    const bool hasManager = PostHolder(club, StaffType::Manager) != nullptr;
    const int improved = hasManager ? 1 : 2;
    if (button == improved) ImprovedAssistantDeal(staff);
    else if (!hasManager && button == 1) club->_staffController->AskToMakeAssistantManagerPromotionPermanent(true);
    else if (button == 0) Fire(club, staff);
}

Outcome PromoteInterim(int button)
{
    Club* club = MyClub();
    if (!club) return Plain();
    // Button 0 only starts the question of a permanent promotion, with no screen opened. Button 1
    // promotes the assistant at once.
    if (button == 0) club->_staffController->AskToMakeAssistantManagerPromotionPermanent(false);
    if (button != 1) return Plain();
    club->_staffController->PromoteAssistantManagerToManager();
    // The post is read after the promotion, so the headline names whoever holds it now.
    if (const Staff* manager = PostHolder(club, StaffType::Manager))
        Headline(NewsPaperHeadline::InterimManager, manager->_staffID);
    return Open(Screen::StaffMain);
}

Outcome PromotePermanent()
{
    Club* club = MyClub();
    TRVUser* user = User();
    // The assistant is moved up first unless the flag says that this has already happened. Only
    // then is the promotion made permanent, so both the interim and the direct route end in the
    // same state.
    if (!club) return Plain();
    if (user && !user->userMessageData.PromotedAssistantManagerToManager)
        club->_staffController->PromoteAssistantManagerToManager();
    club->_staffController->MakeAssistantManagerPromotionPermanent();
    return Open(Screen::StaffMain);
}

// ---- Talking to the manager ----

void ForcePlaystyle(TickerTapeEntry& e)
{
    const Staff* manager = e.GetMsgStaff();
    TRVUser* user = User();
    if (!manager || manager->_staffID == -1 || !user) return;
    // The earlier instruction is dropped before the manager is asked again. It returns as 1 only
    // if the user accepts the ManagerAdoptPlaystyle question, so a refusal leaves it off.
    user->ForceManagerToMatchYourPlayStyle = 0;
    if (user->PreferredPlaystyle == manager->_preferredPlaystyle()) Say(K::TalkToManagerMatchPlaystyle).From(manager);
    else if (manager->_personality == 5) Say(K::ManagerWontAdoptPlaystyle).From(manager);
    else Ask(K::ManagerAdoptPlaystyle, "BtnNo", "BtnYes").From(manager);
}

Outcome ForceTactics(const TickerTapeEntry& e)
{
    Outcome outcome = Open(Screen::ForceTactics);
    // The screen opens with the speaking manager's ID; without a speaker the ID stays -1.
    if (const Staff* staff = const_cast<TickerTapeEntry&>(e).GetMsgStaff()) outcome.staffID = staff->_staffID;
    return outcome;
}

Outcome TalkToManager(TickerTapeEntry& e, int button)
{
    // The cases follow the four labels of TalkToManagerIntro. In preseason only the first two have
    // texts, so cases 2 and 3 belong to the rest of the year.
    switch (button) {
    case 0: return ForceTactics(e);
    case 1: ForcePlaystyle(e); break;
    case 2: Say(K::TalkToManagerPerformance).From(e.GetMsgStaff()); break;
    case 3: Say(K::TalkToManagerDiscipline).From(e.GetMsgStaff()); break;
    default: break;
    }
    return Plain();
}

Outcome MonthlyTalk(TickerTapeEntry& e, int button)
{
    switch (button) {
    case 0:
        // Param1 chooses between praise and a demand, and ActionLabels reads it the same way for
        // the text of button 0. The two tests must stay alike, or the button would do the opposite
        // of what it says.
        if (e.param1 != 0) TickerAnswers::DoPraisePerformance(e);
        else TickerAnswers::DoDemandImprovement(e);
        break;
    case 1: Say(K::TalkToManagerDiscipline).From(e.GetMsgStaff()); break;
    case 2: return ForceTactics(e);
    case 3: Say(K::ManagerNothing).From(e.GetMsgStaff()); break;
    default: break;
    }
    return Plain();
}

// The club's 1-based place in its league when ordered by `budget`, highest first; 0 when absent.
template <typename Budget>
int BudgetPlace(const Club& club, Budget budget)
{
    const League* league = club.GetCurrentLeague();
    if (!league) return 0;
    // The sort works on this local vector, so the league's own order is not disturbed. Clubs with
    // equal budgets keep their order in the table: with budgets 9, 7 and 7, the lower placed of
    // the two equal clubs comes third.
    std::vector<Club*> table = league->GetLeagueTable();
    std::stable_sort(table.begin(), table.end(),
                     [&budget](const Club* a, const Club* b) { return budget(*a) > budget(*b); });
    const auto found = std::find(table.begin(), table.end(), &club);
    return found == table.end() ? 0 : static_cast<int>(found - table.begin()) + 1;
}

// ---- Services ----

Outcome FanBoost()
{
    // Nothing to buy is no shortage of coins: the answer ends with nothing bought.
    const Club* club = MyClub();
    // This test comes before the payment, so no coins are taken when the fanbase cannot grow.
    if (!club || !club->CanIncreaseFanbase()) return Plain();
    return Pay(StoreManager::PurchaseID::FanbaseIncrease) ? Plain() : CoinsShort();
}

void RateApp(int button)
{
    // The options screen's own rating call is empty: the store page is where a rating is given.
    if (button == 0) host::RatingPrompt::Current().OpenStorePage();
    // Button 2 records the app as rated although no rating was given, matching the label that asks
    // not to be asked again.
    if (button == 2) PrefKeys::RatedApp.Set(1);
    // Written in the en-US form whatever the language, so a later change of language reads it back.
    if (button == 1) PrefKeys::RateAppReminder.Set(DateManager::GetDate().AddMonths(6).ToString("M/d/yyyy") + " 12:00:00 AM");
}

void JoinCommunity(int button)
{
    // The order must follow the labels of CommunityJoin, since the button is used directly as the
    // index. A fourth button opens nothing.
    static constexpr const char* kPages[] = {CommunityLinks::kSocialPage, CommunityLinks::kShortMessagePage, CommunityLinks::kForum};
    if (button >= 0 && button < 3) host::Platform::Current().OpenLink(kPages[button]);
}

// ---- Board ----

void SetPhilosophy(int button)
{
    Club* club = MyClub();
    TRVUser* user = User();
    if (!user || button < 0 || button >= TickerAnswers::ActionButtons) return;
    // Styles count from 1 and buttons from 0, so the third button, "Long Ball", stores style 3.
    const int style = button + 1;
    user->PreferredPlaystyle = static_cast<uint8_t>(style);
    // Both earlier instructions to follow the user's style are cleared, because they were given
    // for the previous style.
    user->ForceManagerToMatchYourPlayStyle = 0;
    user->ForceCoachToMatchYourPlayStyle = 0;
    if (!club) return;
    // A custom club simply takes the chosen style as its own and sends no reply. Another club
    // keeps its style, and the board's reply depends on whether the choice agrees with it.
    if (club->IsCustomClub()) club->_playingStyle = static_cast<int8_t>(style);
    else Say(style == club->_playingStyle ? K::BoardPhilosopyResponse1 : K::BoardPhilosopyResponse2).From(static_cast<const Club*>(club));
    const Staff* manager = PostHolder(club, StaffType::Manager);
    // The manager is consulted only when he exists, the user is not playing as manager himself,
    // and the styles differ.
    if (!manager || user->PlayingInManagerRole || style == manager->_preferredPlaystyle()) return;
    if (manager->_personality == 5) Later(K::ManagerWontAdoptPlaystyle, 3).From(manager);
    else {
        TickerFollowUp ask = Ask(K::ManagerAdoptPlaystyle, "BtnNo", "BtnYes");
        // The delay of 3 is also used for the refusal above, so the manager speaks after the same
        // wait in either case.
        ask.delay = 3;
        ask.From(manager);
    }
}

void WageIncreaseOffer()
{
    Club* club = MyClub();
    if (!club) return;
    FinanceController& finances = club->GetFinanceController();
    int32_t wageBudget = 0;
    int32_t transferBudget = 0;
    // The call fills in both figures. They are only proposed here: the mail carries them and no
    // budget is changed at this point.
    finances.GetNewBudgetsIfWageIncreaseRequestAccepted(wageBudget, transferBudget);
    NewMail mail;
    mail.mailType = Mail::MailType::WageBudgetIncreaseRequest;
    mail.sender = TheBoard();
    mail.expiry = 7;
    mail.actionFlag = 0;
    mail.clubID = club->_clubID;
    // The mail shows the new wage budget divided by 52, with the fraction dropped: 5200000 becomes
    // 100000. The second value is what the transfer budget would lose by the change.
    mail.value1 = wageBudget / 52;
    mail.value2 = finances._transferBudget - transferBudget;
    MailManager::AddMail(mail);
}

void TargetsAgreed(const Club* speaker) { Advance(K::BoardTargetsAgreed, "Okay").From(speaker); }

void ResignOver(const Club* speaker, K declined)
{
    // The kind the user turned down is stored as a number in param1. The club is not left yet,
    // since this message still has to be accepted.
    WithParam1(Ask(K::BoardTargetsResign, "Back", "Resign"), static_cast<int32_t>(declined)).From(speaker);
}

void NotEnoughBudget(const Club* speaker)
{
    Club* club = MyClub();
    if (!club) return;
    K reply = K::BoardTargetNotHappyBudget1;
    // With a financial health of 4 or more the league comparison is skipped and Budget1 is the
    // reply. Below 4 the club needs a league to be compared in, and without one nothing is sent.
    if (club->GetFinanceController()._financialHealth < 4) {
        if (!club->GetCurrentLeague()) return;
        const int place = BudgetPlace(*club, [](const Club& c) { return c.GetFinanceController().GetTotalWageBudget(); });
        // An expected rank of 6 with the eleventh highest wage budget gives Budget2, since 6 + 4
        // is below 11; tenth place gives Budget4. Board styles 3 and 5 take Budget2 whatever the
        // place. The choice matters because accepting Budget4 brings a budget boost.
        const bool budgetFair = club->_expectedRank + 4 < place || club->_boardStyle == 3 || club->_boardStyle == 5;
        reply = budgetFair ? K::BoardTargetNotHappyBudget2 : K::BoardTargetNotHappyBudget4;
    }
    Ask(reply, "Resign", "AgreeToTargets").From(speaker);
}

void TargetsUnrealistic(const Club* speaker)
{
    const Club* club = MyClub();
    if (!club) return;
    // Board styles above 2, and clubs expected merely to avoid relegation, hold to their targets:
    // the user agrees or moves towards resigning. The other reply opens the choice of new targets,
    // whose three buttons come from ActionLabels.
    if (club->_boardStyle > 2 || club->GetExpectedFinish() == ExpectedFinish::AvoidRelegation)
        Ask(K::BoardTargetNotHappyTargets1, "Resign", "AgreeToTargets").From(speaker);
    else Advance(K::BoardTargetNotHappyTargets2, "AgreeToTargets").From(speaker);
}

void NewTargets(TickerTapeEntry& e, int button)
{
    const Club* speaker = e.GetMsgClub();
    // Button 0 takes the new target together with the lower budgets, button 1 keeps the old target
    // and budgets, and button 2 leads to the resignation question. Only the first changes the
    // finances.
    if (button == 0) {
        if (Club* club = MyClub()) club->GetFinanceController().AcceptAllBudgetDecreaseRequest();
        TargetsAgreed(speaker);
    } else if (button == 1) {
        TargetsAgreed(speaker);
    } else if (button == 2) {
        ResignOver(speaker, K::BoardTargetNotHappyTargets2);
    }
}

void AllBudgetsRequest(Club* club)
{
    // One request may be open at a time: while its mail exists, the board replies that it was
    // already asked and no new request is made.
    if (MailManager::DoesMailExist(Mail::MailType::AllBudgetsIncreaseRequest)) {
        Say(K::TalkToBoardIncreaseFundsAlreadyAsked).From(static_cast<const Club*>(club));
        return;
    }
    Say(K::TalkToBoardIncreaseFundsReply).From(static_cast<const Club*>(club));
    club->GetFinanceController().RequestAllBudgetsIncrease();
}

void SeatingRequest(Club* club)
{
    // Seating has its own mail type, so an open request for the general budgets does not block
    // this one.
    if (MailManager::DoesMailExist(Mail::MailType::FundsIncreaseCapacity)) {
        Say(K::TalkToBoardIncreaseFundsAlreadyAsked).From(static_cast<const Club*>(club));
        return;
    }
    Say(K::TalkToBoardIncreaseFundsReply).From(static_cast<const Club*>(club));
    club->GetFinanceController().RequestBudgetIncreaseForSeating();
}

void TalkToBoard(K kind, int button)
{
    Club* club = MyClub();
    if (!club) return;
    TickerFollowUp withQuit = Say(K::TalkToBoardIncreaseFunds);
    // The flag is passed on with the message and set only for the deeper steps of this talk. The
    // other replies built here leave it off.
    withQuit.quit = true;
    // The talk has three levels, each queued as a new message by the one before. The third button
    // is labelled "Dismiss" at each level and has no branch, so it ends the talk without a
    // follow-up.
    if (kind == K::TalkToBoardIntro) {
        if (button == 0) withQuit.From(static_cast<const Club*>(club));
        if (button == 1) Say(K::TalkToBoardNewContract).From(static_cast<const Club*>(club));
    } else if (kind == K::TalkToBoardIncreaseFunds) {
        // The prepared message is reused for the next level by changing its kind, which keeps the
        // quit flag.
        withQuit.kind = K::TalkToBoardAvailableFundsQ1;
        if (button == 0) AllBudgetsRequest(club);
        if (button == 1) withQuit.From(static_cast<const Club*>(club));
    } else {
        if (button == 0) AllBudgetsRequest(club);
        if (button == 1) SeatingRequest(club);
    }
}

// ---- The user's contract ----

bool HasAgent()
{
    const TRVUser* user = User();
    return user && user->currentAgent != -1;
}

void Extend(int years, bool leaveAnyClub)
{
    if (TRVUser* user = User()) user->ExtendContract(years, leaveAnyClub);
}

void Raise(float factor)
{
    if (TRVUser* user = User()) user->IncreaseSalaryWithNewContract(factor);
}

void ContractGone(NewsPaperHeadline headline)
{
    const Club* club = MyClub();
    // The headline needs the club's ID and so has to be set before LeaveClub removes the club. A
    // user who plays as manager gets no headline.
    if (club && !ManagerRole()) Headline(headline, club->_clubID);
    TickerAnswers::LeaveClub(true);
}

void Dismissed(const TickerTapeEntry& e)
{
    const Club* club = MyClub();
    TRVUser* user = User();
    if (club) {
        if (!ManagerRole()) Headline(NewsPaperHeadline::ContactDismissed, club->_clubID);
        // Param1 is the compensation in coins; zero or less pays nothing. It is paid before the
        // user leaves the club.
        if (user && e.param1 >= 1) user->AddCoins(e.param1, true);
    }
    JobManager::UpdateJobs();
    TickerAnswers::LeaveClub(true);
}

void OfferedContract(const TickerTapeEntry& e, bool finalOffer, bool followUp)
{
    Club* club = MyClub();
    TRVUser* user = User();
    if (!club || !user) return;
    // The three amounts come from the same two parameters, so the deal signed matches the offer
    // that carried them. The finalOffer flag is set only for the deal improved by the agent.
    const int32_t wage = club->GetNewContractMonthlyWageCalc(e.param1, e.param2, finalOffer);
    const int32_t win = club->GetNewContractWinBonusCalc(e.param1, e.param2, finalOffer);
    const int32_t target = club->GetNewContractHitTargetBonusCalc(e.param1, e.param2, finalOffer);
    // Param3 is the length of the contract in years.
    user->ExtendContract(e.param3, wage, win, target);
    if (followUp) Advance(K::ContractOfferAcceptance, "Okay").From(const_cast<TickerTapeEntry&>(e).GetMsgClub());
}

void FinalDecline(TickerTapeEntry& e)
{
    const TRVUser* user = User();
    // With no years left the reply is the NoContract message, whose acceptance ends the job
    // through ContractGone. With years remaining the reply changes nothing when accepted, and the
    // old contract runs on.
    const bool underContract = user && user->GetRemainingContractYears() != 0;
    Advance(underContract ? K::ContractOfferDeclineUnderContract : K::ContractOfferDeclineNoContract, "Okay")
        .From(e.GetMsgClub());
}

void BenefitDeal()
{
    TRVUser* user = User();
    if (!MyClub() || !user) return;
    // Each amount drops by a quarter and loses its fraction: 1001 gives 750.75 and is stored as
    // 750.
    auto cut = [](int32_t amount) { return static_cast<int32_t>(static_cast<double>(amount) * 0.75); };
    user->ExtendContract(1, cut(user->monthlyWage), cut(user->winBonus), cut(user->hitTargetBonus));
    Headline(NewsPaperHeadline::ContractNewDealYou, 1);
}

// ---- The agent ----

int32_t CurrentAgent()
{
    const TRVUser* user = User();
    return user ? user->currentAgent : -1;
}

// A message naming no agent of the table is answered plainly: no coins go to an agent who is not there.
bool KnownAgent(const TickerTapeEntry& e)
{
    // The table runs from 0 to AgentCount - 1, so the value -1 for no agent fails as well.
    if (e.agent >= 0 && e.agent < Utils::AgentCount) return true;
    host::Log::Warning("Ticker answer: no agent " + std::to_string(e.agent) + " for kind " +
                       std::to_string(static_cast<int>(e.panelType)));
    return false;
}

Outcome HireThenSearch(const TickerTapeEntry& e, K followUp)
{
    if (!KnownAgent(e)) return Plain();
    if (!StoreManager::HireAgent(e.agent)) return CoinsShort();
    // The speaker is read from the user after the hire, not from the message that was answered.
    Say(followUp).FromAgent(CurrentAgent());
    return Plain();
}

Outcome Bribe(const TickerTapeEntry& e)
{
    if (!KnownAgent(e)) return Plain();
    if (!StoreManager::BribeAgent(e.agent)) return CoinsShort();
    // The target of the paid approach is recorded only once the bribe is paid: param1 is his ID,
    // and param2 is 1 for staff and another value for a player.
    if (TRVUser* user = User()) {
        user->paidToApproachPlayerStaff = e.param1;
        user->paidToApproachIsStaff = e.param2 == 1;
        user->SetupPaidForBid = true;
    }
    Utils::BoostAgentConfidenceOnBribe(e.agent);
    return Plain();
}

// Without a club the agent's search runs on the jobs screen.
Outcome CountryRequest(const TickerTapeEntry& e, int button)
{
    if (button != 0 && button != 1) return Plain();
    const bool preferred = button == 0;
    // Param1 is 1 when the user asked for higher rated jobs, set by the answer to
    // AgentJobSearchIntro. Both choices go to the jobs screen here, or into the mail below when
    // the user has a club.
    if (!MyClub()) {
        Outcome out{Ending::OpenScreen, Screen::JobsAgentMode, -1, -1};
        out.higherRated = e.param1 == 1;
        out.preferredCountry = preferred;
        return out;
    }
    NewMail mail;
    mail.mailType = Mail::MailType::AgentJobFind;
    mail.sender = Utils::GetAgentName(CurrentAgent());
    mail.expiry = 14;
    // The result of the search arrives as a mail with a delay of 1, while the agent's confirmation
    // is queued straight away.
    mail.delay = 1;
    mail.actionFlag = -1;
    mail.value1 = e.param1;
    mail.value2 = preferred ? 1 : 0;
    MailManager::AddMail(mail);
    WithParam1(Say(K::AgentConfirm), 0).FromAgent(CurrentAgent());
    return Plain();
}

// ---- The accept table ----

std::optional<Outcome> StaffAndPlayerAccept(TickerTapeEntry& e, int button)
{
    Club* club = MyClub();
    TRVUser* user = User();
    // Returning no value passes the kind on to ClubAndCareerAccept. A kind with a case here must
    // return an outcome even when there was nothing to do, or the search would go on.
    switch (e.panelType) {
    case K::PlayerBehaviour7:
        if (Player* player = Param1Player(e)) MoraleManager::OnPlayerManagerBustUp(*player, e.param2);
        return Plain();
    case K::ManagerPlayerTerminateRequest: TerminatePlayer(e); return Plain();
    case K::PlayerBehaviour2:
    case K::PlayerBehaviour3:
    case K::PlayerBehaviour6:
    case K::PlayerBehaviour1:
    case K::PlayerBehaviour4:
    case K::PlayerBehaviour5: FinePlayer(e); return Plain();
    case K::PlayerTransferRequest:
    // The player speaks for himself in these two messages, so he is the speaker and not param1.
    case K::PlayerUnhappy: TransferList(MsgPlayer(e)); return Plain();
    case K::U23Loanplayers: OfferLoans(e); return Plain();
    case K::ManagerMoraleLow: return AwayTrip();
    case K::ManagerStaffNotWanted:
    case K::ManagerStaffNotWanted2:
    // Giving in to the demand or to the threat has the same effect as agreeing at the first
    // request.
    case K::ManagerDemandsStaffTermination:
    case K::ManagerThreatensQuitStaffTermination: FireUnwanted(e); return Plain();
    case K::ManagerRequestFitnessCamp: return FitnessCamp();
    case K::ManagerRequestMoraleCamp: return MoraleCamp(e);
    case K::ManagerRequestsBonus: BonusRequest(button); return Plain();
    case K::ManagerRequestPlayerRehab: return Rehab(e);
    case K::ScoutPlayer: return ScoutReport(e);
    case K::SportsScientistPlayerFitnessboostrequest:
        return StoreManager::PurchasePlayerFitnessProgram(Param1Player(e)) ? Plain() : CoinsShort();
    case K::StaffWantsTraining: return StaffTraining(e);
    case K::ScoutSearchStart:
    case K::ScoutSearchTooBusy:
        // Param1 selects the search to be hurried. DeclineRow reads the same field as a playing
        // position when the search is cancelled.
        if (!StoreManager::PurchaseExpeditedScoutSearch(e.param1)) return CoinsShort();
        Say(K::ScoutSearchExternal).From(e.GetMsgStaff());
        return Plain();
    case K::ManagerAdoptPlaystyle:
        if (user) user->ForceManagerToMatchYourPlayStyle = 1;
        Say(K::ManagerAdoptPlaystyleYes).From(e.GetMsgStaff());
        return Plain();
    case K::CoachAdoptPlaystyle:
        if (user) user->ForceCoachToMatchYourPlayStyle = 1;
        // The coach's morale is adjusted when he is made to follow the style; the manager's case
        // above has no such step.
        if (Staff* coach = MsgStaff(e)) MoraleManager::AdjustMoraleAfterForcingPlayStyle(*coach);
        Say(K::CoachAdoptPlaystyleYes).From(e.GetMsgStaff());
        return Plain();
    case K::StaffTrainingComplete: TrainingComplete(e, button); return Plain();
    case K::ManagerRequestsSupport: MoraleManager::UpdateBoardConfidenceInManager(5.0f); return Plain();
    case K::ManagerWantsImprovedDeal:
        // Param1 holds the wage the manager asked for. Refusing him instead leads to
        // ManagerResigns.
        if (Staff* staff = MsgStaff(e)) staff->_wage(e.param1);
        return Plain();
    case K::ManagerQuitThreatInterference:
        // Records that the warning was given; nobody leaves at this step.
        if (user) user->userMessageData.ManagerQuitThreatInterferenceIssued = true;
        return Plain();
    case K::ManagerQuitsInterference:
    case K::ManagerQuitsNoInvestmentAndBehindTarget:
    case K::CoachResigns: Fire(club, MsgStaff(e)); return Plain();
    case K::ManagerRequestsLuxuryStay: return LuxuryStay();
    // The holder of the post is dismissed, not the speaker, so the result does not depend on who
    // brought the message.
    case K::ManagerResignsUnhappy: Fire(club, PostHolder(club, StaffType::Manager)); return Plain();
    case K::ManagerSelectionChoice:
    case K::ManagerSelectionQ:
        if (user) user->restPlayersForNextMatch = true;
        return Plain();
    case K::MakeAssistantManagerPromotionPermenant:
        if (club) club->_staffController->AskToMakeAssistantManagerPromotionPermanent(false);
        return Plain();
    case K::PromoteAssistantManagerToManagerAllSeason: return PromoteInterim(button);
    case K::AssistantManPromoteNo:
        // Param1 of 1 marks the case in which the assistant leaves after being passed over;
        // otherwise he stays.
        if (e.param1 == 1) Fire(club, MsgStaff(e));
        return Plain();
    case K::AssistantManPromoteOfferYes: return PromotePermanent();
    case K::AssistantResigns: AssistantResigns(e, button); return Plain();
    case K::ManagerResignsStaffTermination:
        if (club && e.GetMsgStaff()) {
            // The ID is copied before the dismissal, so the headline reads nothing from the staff
            // record afterwards.
            const int32_t id = e.GetMsgStaff()->_staffID;
            Fire(club, MsgStaff(e));
            Headline(NewsPaperHeadline::ManagerResigns, id);
        }
        return Plain();
    case K::ManagerContractExpireWontRenew:
        // The roll decides whether the departure counts as a retirement. It is made only when
        // there is a manager to leave.
        if (Staff* manager = PostHolder(club, StaffType::Manager)) Fire(club, manager, false, manager->RetirementRoll());
        return Plain();
    case K::TalkToManagerIntro: return TalkToManager(e, button);
    case K::TalkToManagerPerformance:
        if (!club) return Plain();
        if (button == 0) TickerAnswers::DoPraisePerformance(e);
        if (button == 1) TickerAnswers::DoDemandImprovement(e);
        return Plain();
    case K::TalkToManagerMonthly: return MonthlyTalk(e, button);
    default: return std::nullopt;
    }
}

std::optional<Outcome> ClubAndCareerAccept(TickerTapeEntry& e, int button)
{
    Club* club = MyClub();
    TRVUser* user = User();
    const Club* speaker = e.GetMsgClub();
    switch (e.panelType) {
    case K::FanBoostRequest: return FanBoost();
    case K::LowerPricesRequest:
        // Param1 is the price that was suggested, and accepting makes it the gate price as it
        // stands.
        if (user) user->gatePrice = e.param1;
        return Plain();
    case K::RateApp: RateApp(button); return Plain();
    case K::CommunityJoin: JoinCommunity(button); return Plain();
    case K::ManagerFocusTraining:
        // The button number itself is stored, 0 for "Defending" up to 3 for "Finishing", so the
        // order of the labels fixes the meaning of the saved value.
        if (user && button >= 0 && button < TickerAnswers::ActionButtons) user->TrainingFocus = button;
        return Plain();
    case K::CampaignConf:
        if (user) user->campaignController.StartCampaign(static_cast<FanbaseCampaignController::CampaignType>(e.param1));
        return Plain();
    case K::EMCampaignConf: return Pay(StoreManager::PurchaseID::EmergingMarketsCampaign) ? Plain() : CoinsShort();
    case K::BoardSetPhilosophy:
    case K::BoardSetPhilosophyForCustom: SetPhilosophy(button); return Plain();
    case K::BoardWageIncreaseOffer: WageIncreaseOffer(); return Plain();
    case K::BoardBudgetsSet: TargetsAgreed(speaker); return Plain();
    case K::BoardTargetNotHappy:
        // The board splits the complaint: button 0 disputes the budget and button 1 the targets.
        if (button == 0) NotEnoughBudget(speaker);
        if (button == 1) TargetsUnrealistic(speaker);
        return Plain();
    case K::BoardTargetNotHappyBudget4:
        // The boost belongs to Budget4 alone; the similar replies below agree to the targets
        // without extra money.
        if (club) club->GetFinanceController().GiveAllBudgetBoost();
        TargetsAgreed(speaker);
        return Plain();
    case K::BoardTargetNotHappyBudget1:
    case K::BoardTargetNotHappyBudget2:
    case K::BoardTargetNotHappyBudget3:
    case K::BoardTargetNotHappyTargets1: TargetsAgreed(speaker); return Plain();
    case K::BoardTargetNotHappyTargets2: NewTargets(e, button); return Plain();
    // False records a resignation, while the sackings around it pass true.
    case K::BoardTargetsResign: TickerAnswers::LeaveClub(false); return Plain();
    case K::BoardSacksYou: TickerAnswers::LeaveClub(true); return Plain();
    case K::NewBoardWantsNewDirector:
        // The fixed 15000 coins are added before the club is left.
        if (user) user->AddCoins(15000, true);
        TickerAnswers::LeaveClub(true);
        return Plain();
    case K::TalkToBoardIntro:
    case K::TalkToBoardIncreaseFunds:
    case K::TalkToBoardAvailableFundsQ1: TalkToBoard(e.panelType, button); return Plain();
    case K::EndSeasonContractNewDeal:
        Extend(1, false);
        Headline(NewsPaperHeadline::ContractNewDealYou, 1);
        return Plain();
    case K::EndSeasonContractNewDeal2Year:
    case K::EndSeasonExpireNewDeal2Year: {
        const bool expiring = e.panelType == K::EndSeasonExpireNewDeal2Year;
        Extend(2, true);
        // An agent wins a larger raise: 1.25 against 1.1 when the contract is expiring, and 1.3
        // against 1.15 otherwise. The factor is applied after the two-year extension.
        Raise(HasAgent() ? (expiring ? 1.25f : 1.3f) : (expiring ? 1.1f : 1.15f));
        Headline(NewsPaperHeadline::ContractTwoYearDeal, -1);
        return Plain();
    }
    case K::EndSeasonContractNoDeal:
    case K::EndOfSeasonBoardBenefit:
        if (e.param1 == 1) Headline(NewsPaperHeadline::ContractNoDealFinalYear, -1);
        return Plain();
    case K::EndSeasonContractDismiss:
        // When compensation is due, the user stays in the job until he answers the follow-up, and
        // Dismissed then pays him and removes the club. With none due the departure happens here.
        if (e.param1 > 0) {
            WithParam1(Say(K::ContractDismissCompensation), e.param1).From(speaker);
            return Plain();
        }
        if (club && !ManagerRole()) Headline(NewsPaperHeadline::ContactDismissed, club->_clubID);
        JobManager::UpdateJobs();
        TickerAnswers::LeaveClub(true);
        return Plain();
    case K::EndSeasonExpireNewDeal1Year:
        Extend(1, true);
        // On the one-year deal only an agent brings a raise; without one the salary is left alone.
        if (HasAgent()) Raise(1.15f);
        Headline(NewsPaperHeadline::ContractNewDealYou, 1);
        return Plain();
    case K::EndSeasonExpireDismiss:
    case K::ContractOfferDeclineNoContract: ContractGone(NewsPaperHeadline::ContractExpired); return Plain();
    case K::ContractDismissCompensation: Dismissed(e); return Plain();
    case K::EndOfSeasonBoardBenefit1YearDeal: BenefitDeal(); return Plain();
    case K::ContractNew2YearOffer:
    case K::ContractExpireNewDealOffer:
        // Accepting here signs nothing yet. It brings up the detailed offer with the same
        // parameters, and whether the user has an agent decides if a refusal leads to an improved
        // offer or to the club's best one.
        WithParams(Ask(HasAgent() ? K::ContractOfferWithAgent : K::ContractOfferWithoutAgent, "Decline", "Accept"), e)
            .From(speaker);
        return Plain();
    case K::ContractOfferWithAgent:
    case K::ContractOfferWithoutAgent:
    case K::ContractOfferBest: OfferedContract(e, false, true); return Plain();
    case K::ContractOfferAgentImprove: OfferedContract(e, true, true); return Plain();
    // This offer is signed like the others but sends no acceptance message.
    case K::ChooseAnyClubSalary: OfferedContract(e, false, false); return Plain();
    case K::BoardOfferChooseAnyClub:
    case K::BoardOfferChooseAnyClubLowOffer: {
        TickerFollowUp offer = WithParams(Say(K::ContractNew2YearOffer), e);
        // The contract length is fixed at two years, replacing whatever param3 the message
        // carried.
        offer.param3 = 2;
        offer.From(speaker);
        return Plain();
    }
    case K::AgentRenewal: return HireThenSearch(e, K::AgentYes);
    case K::AgentBribe: return Bribe(e);
    case K::AgentAdviceClubToGoodWithAgent:
    case K::AgentAdviceSackingWithAgent:
    case K::AgentAdviceResignWithAgent: Say(K::AgentJobSearchIntro).FromAgent(CurrentAgent()); return Plain();
    case K::AgentAdviceClubToGoodNoAgent:
    case K::AgentAdviceSackingWithoutAgent:
    case K::AgentAdviceResignWithoutAgent: return HireThenSearch(e, K::AgentJobSearchIntro);
    case K::AgentJobSearchIntro:
        // Button 0 asks for higher rated jobs and is stored as 1, button 1 as 0. CountryRequest
        // reads the value back from param1.
        if (button == 0 || button == 1) WithParam1(Say(K::AgentCountryRequest), button == 0 ? 1 : 0).FromAgent(CurrentAgent());
        return Plain();
    case K::AgentCountryRequest: return CountryRequest(e, button);
    default: return std::nullopt;
    }
}

Outcome DeclineRow(TickerTapeEntry& e)
{
    Club* club = MyClub();
    const Club* speaker = e.GetMsgClub();
    // The screen tables are not consulted for a refusal, so AgentOffer, which opens a screen when
    // accepted, is answered by a case here. A kind without a case is turned down with no effect.
    switch (e.panelType) {
    case K::PlayerBehaviour2:
    case K::PlayerBehaviour3:
    case K::PlayerBehaviour6:
    case K::PlayerBehaviour1:
    case K::PlayerBehaviour4:
    case K::PlayerBehaviour5:
        if (Player* player = Param1Player(e)) MoraleManager::OnRejectPlayerFine(*player, e.param2);
        break;
    case K::PlayerUnhappy: MoraleManager::AdjustPlayersMorale(MsgPlayer(e), -10.0f); break;
    case K::ManagerStaffNotWanted:
    case K::ManagerStaffNotWanted2: KeepUnwanted(e); break;
    case K::ScoutSearchTooBusy: TransferMarket::CancelScoutSearch(static_cast<PlayingPosition>(e.param1)); break;
    case K::ManagerAdoptPlaystyle:
        if (e.GetMsgStaff() && e.GetMsgStaff()->_staffID != -1) Say(K::ManagerAdoptPlaystyleNo).From(e.GetMsgStaff());
        break;
    case K::CoachAdoptPlaystyle: Say(K::CoachAdoptPlaystyleNo).From(e.GetMsgStaff()); break;
    case K::ManagerWantsImprovedDeal: ManagerResigns(e); break;
    case K::MakeAssistantManagerPromotionPermenant:
        if (club) club->_staffController->RestoreManagerToAssistantManager();
        break;
    case K::AssistantManPromoteOfferYes:
        // Param3 of 1 means that the assistant leaves if the offer is not made good.
        if (e.param3 == 1) Fire(club, MsgStaff(e));
        break;
    case K::ManagerDemandsStaffTermination:
    case K::ManagerThreatensQuitStaffTermination: RefuseTermination(e); break;
    // ActionLabels replaces this button text with the two complaints, the budget and the targets.
    case K::BoardBudgetsSet: Advance(K::BoardTargetNotHappy, "TargetsUnrealistic").From(speaker); break;
    case K::BoardTargetNotHappyBudget1:
    case K::BoardTargetNotHappyBudget2:
    case K::BoardTargetNotHappyBudget3:
    case K::BoardTargetNotHappyBudget4:
    // Refusing the board's reply is not yet a resignation: it asks first, and the user leaves only
    // by accepting that question.
    case K::BoardTargetNotHappyTargets1: ResignOver(speaker, e.panelType); break;
    // Backing out of the resignation returns to the original budgets message, so the talk can go
    // round again from its start.
    case K::BoardTargetsResign: Ask(K::BoardBudgetsSet, "BtnNo", "BtnYes").From(speaker); break;
    case K::EndSeasonExpireNewDeal2Year:
    // Turning down a renewal of an expiring contract ends the job at once and counts as a firing.
    case K::EndSeasonExpireNewDeal1Year: TickerAnswers::LeaveClub(true); break;
    case K::EndOfSeasonBoardBenefit1YearDeal: ContractGone(NewsPaperHeadline::ContractExpired); break;
    // A refusal with an agent brings one more round, with a single button and an improved
    // calculation. Without an agent the next offer is calculated as before, and refusing it ends
    // the talks.
    case K::ContractOfferWithAgent: WithParams(Advance(K::ContractOfferAgentImprove, "Okay"), e).From(speaker); break;
    case K::ContractOfferWithoutAgent: WithParams(Ask(K::ContractOfferBest, "Decline", "Accept"), e).From(speaker); break;
    // The club's best offer declined ends the talks, as the agent's improved one does.
    case K::ContractOfferBest:
    case K::ContractOfferAgentImprove:
    case K::BoardOfferChooseAnyClub:
    case K::BoardOfferChooseAnyClubLowOffer: FinalDecline(e); break;
    // The speaker is the agent named in the message, since he was never hired and is not the
    // user's current one.
    case K::AgentOffer: Say(K::AgentNo).FromAgent(e.agent); break;
    case K::AgentRenewal:
        // Refusing the renewal leaves the user without an agent, stored as -1.
        if (TRVUser* user = User()) user->SetAgent(-1);
        break;
    default: break;
    }
    return Plain();
}

// A kind no message can have (a damaged queue file) is answered with nothing.
bool KnownKind(const TickerTapeEntry& e)
{
    const auto kind = static_cast<int32_t>(e.panelType);
    // Both ends are included, so kLastKind has to be the highest value of the enumeration for its
    // messages to be answered.
    if (kind >= 0 && kind <= TickerTapeEntry::kLastKind) return true;
    host::Log::Warning("Ticker answer to kind " + std::to_string(kind) + ", which no message has: ignored");
    return false;
}

} // namespace

TickerAnswers::Labels TickerAnswers::ActionLabels(const TickerTapeEntry& entry, const host::Date& today)
{
    using Row = std::array<const char*, ActionButtons>;
    auto labels = [](Row row) {
        Labels out;
        // A null entry leaves its slot without a value, which tells a missing button from one with
        // an empty text.
        for (size_t i = 0; i < row.size(); ++i)
            if (row[i]) out[i] = std::string(row[i]);
        return out;
    };
    switch (entry.panelType) {
    case K::BoardSetPhilosophy:
    // The position of each text is the style less one, as SetPhilosophy stores the button plus 1.
    case K::BoardSetPhilosophyForCustom: return labels({"Passing", "Direct", "Long Ball", "Counter Attack"});
    case K::ManagerRequestsBonus: return labels({"Nothing", "5%", "10%", nullptr});
    case K::StaffTrainingComplete: return labels({"NotNow", "1Year", "2Year", nullptr});
    case K::RateApp: return labels({"RateButton", "RateRemind", "RateDontAskAgain", nullptr});
    case K::TalkToBoardIntro: return labels({"IncreaseFunds", "NewContract", "Dismiss", nullptr});
    case K::TalkToBoardIncreaseFunds: return labels({"WageAndAvailableFunds", "Available Funds", "Dismiss", nullptr});
    case K::TalkToBoardAvailableFundsQ1: return labels({"SquadDevelopment", "IncreaseCapcity", "Dismiss", nullptr});
    case K::TalkToManagerIntro: {
        // Preseason runs from 1 June to 15 August inclusive, so 16 August already offers all four
        // subjects. Performance and discipline are left out before then.
        const bool preseason = today.Month() == 6 || today.Month() == 7 || (today.Month() == 8 && today.Day() <= 15);
        if (preseason) return labels({"Suggest Tactics", "TM_ForcePlaystyle", nullptr, nullptr});
        return labels({"Suggest Tactics", "TM_ForcePlaystyle", "TM_Performance", "TM_PoorDiscipline"});
    }
    case K::TalkToManagerPerformance: return labels({"TM_PraisePerformance", "TM_DemandImprovements", nullptr, nullptr});
    case K::BoardTargetNotHappy: return labels({"NotEnoughBudget", "TargetsUnrealistic", nullptr, nullptr});
    case K::BoardTargetNotHappyTargets2: return labels({"AgreeToNewTarget", "AgreeToOldTarget", "Resign", nullptr});
    case K::AgentCountryRequest: return labels({"Preferredcountry", "Anycountry", nullptr, nullptr});
    case K::AgentJobSearchIntro: return labels({"HigherRatedJobs", "LowerRatedJobs", nullptr, nullptr});
    case K::PromoteAssistantManagerToManagerAllSeason: return labels({"PermanentManager", "InterimManager", nullptr, nullptr});
    case K::AssistantResigns:
        // Without a club the default layout stands, rather than the last message's buttons.
        if (Club* club = MyClub()) {
            // These two layouts must stay in step with AssistantResigns, which makes the same test
            // when the answer arrives.
            if (PostHolder(club, StaffType::Manager)) return labels({"Acceptresignation", "OfferImprovedContract", nullptr, nullptr});
            return labels({"Acceptresignation", "OfferManager", "OfferImprovedContract", nullptr});
        }
        break;
    case K::CommunityJoin: return labels({"Facebook", "Twitter", "Forums", nullptr});
    case K::TalkToManagerMonthly:
        if (entry.param1 != 0) return labels({"TM_PraisePerformance", "TM_PoorDiscipline", "Suggest Tactics", "Nothing"});
        return labels({"TM_DemandImprovements", "TM_PoorDiscipline", "Suggest Tactics", "Nothing"});
    case K::ManagerFocusTraining: return labels({"Defending", "Possession", "Attacking", "Finishing"});
    default: break;
    }
    Labels out;
    // A kind without a row of its own has one button showing the entry's advance text, so its
    // answer arrives as button 0.
    out[0] = entry.advanceBtnText;
    return out;
}

TickerAnswers::Outcome TickerAnswers::Accept(TickerTapeEntry& entry, int button)
{
    // The range is checked before anything else, and a rejected button or kind does not count as
    // an answer.
    if (button < 0 || button >= ActionButtons) {
        host::Log::Warning("Ticker answer button " + std::to_string(button) + " is outside 0-3: ignored");
        return Plain();
    }
    if (!KnownKind(entry)) return Plain();
    ++s_answers;
    // The order matters: the first of the three that knows the kind gives the outcome and the rest
    // are not tried. A kind unknown to them all ends plainly.
    if (std::optional<Outcome> screen = ScreenAnswer(entry)) return *screen;
    if (std::optional<Outcome> outcome = StaffAndPlayerAccept(entry, button)) return *outcome;
    if (std::optional<Outcome> outcome = ClubAndCareerAccept(entry, button)) return *outcome;
    return Plain();
}

TickerAnswers::Outcome TickerAnswers::Decline(TickerTapeEntry& entry)
{
    if (!KnownKind(entry)) return Plain();
    ++s_answers;
    return DeclineRow(entry);
}

void TickerAnswers::DoPraisePerformance(TickerTapeEntry& entry)
{
    Club* club = MyClub();
    TRVUser* user = User();
    if (!club) return;
    // A higher rank number is a worse place. With a lower bound of 8, rank 10 is below expectation
    // and lifts morale by 10 percent, while rank 8 counts as met and lifts it by 5.
    const bool below = club->GetExpectedFinishLowerBound() < club->_leagueRank;
    Say(below ? K::TalkToManagerPraisePerformanceBelow : K::TalkToManagerPraisePerformanceAbove).From(entry.GetMsgStaff());
    // The manager replies each time, but his morale moves only once while the flag stands. Without
    // it, repeated praise would raise morale again and again.
    if (!user || user->userMessageData.ManagerPerfomancePraised) return;
    MoraleManager::AdjustStaffMoraleByPercentage(club, StaffType::Manager, below ? 10.0f : 5.0f);
    user->userMessageData.ManagerPerfomancePraised = true;
}

void TickerAnswers::DoDemandImprovement(TickerTapeEntry& entry)
{
    Club* club = MyClub();
    TRVUser* user = User();
    if (!club) return;
    K reply = K::TalkToManagerPraiseDemandImprovementsAbove;
    float percentage = -5.0f;
    // A team within expectation takes the demand badly and loses 5 percent. A team below it is
    // judged by its wage budget.
    if (club->_leagueRank > club->GetExpectedFinishLowerBound()) {
        const int place = BudgetPlace(*club, [](const Club& c) { return c.GetFinanceController()._wageBudget; });
        // With an expected rank of 6, the ninth highest wage budget excuses the manager and costs
        // 10 percent of morale. The fifth highest does not, and the demand raises morale by 10
        // percent.
        const bool lowerWages = place > club->_expectedRank;
        reply = lowerWages ? K::TalkToManagerPraiseDemandImprovementsBelowWageLower
                           : K::TalkToManagerPraiseDemandImprovementsBelowWageHigher;
        percentage = lowerWages ? -10.0f : 10.0f;
    }
    Say(reply).From(entry.GetMsgStaff());
    // Praise and demand have separate flags, so one of each can take effect.
    if (!user || user->userMessageData.ManagerImprovementDemanded) return;
    MoraleManager::AdjustStaffMoraleByPercentage(club, StaffType::Manager, percentage);
    user->userMessageData.ManagerImprovementDemanded = true;
}

void TickerAnswers::QueueRehabReport(const Player& player)
{
    const Staff* physio = PostHolder(MyClub(), StaffType::Physiotherapist);
    // No report is queued when 2 days or fewer are left, as the report itself waits for a delay of
    // 2: 3 days left brings one, 2 days none.
    if (physio && player.GetEstimatedDaysLeftUntilRecovery() > 2)
        WithParam1(Later(K::PlayerReturnsRehab, 2), player._pID).From(physio);
}

void TickerAnswers::LeaveClub(bool fired)
{
    // The reason for leaving is stored before the club is removed, so it is already in place when
    // SetClub runs. Without a game controller only this flag changes.
    if (TRVUser* user = User()) user->firedFromJob = fired;
    if (GameController::Instance) GameController::Instance->SetClub(nullptr, false, false, false);
}

bool TickerAnswers::CanSamePanelBeUsed(const TickerTapeEntry* current, TickerTapeEntry* next)
{
    if (!current || !next) return false;
    // The speaker getters cannot be called on a const entry, so the constness is cast away for the
    // comparison.
    auto& shown = const_cast<TickerTapeEntry&>(*current);
    const Staff* staffA = shown.GetMsgStaff();
    const Staff* staffB = next->GetMsgStaff();
    // Speakers are compared by ID within the same type, so a player and a staff member with equal
    // numbers do not match. One matching type is enough, even if the entries differ in another.
    if (staffA && staffB && staffA->_staffID == staffB->_staffID) return true;
    const Player* playerA = shown.GetMsgPlayer();
    const Player* playerB = next->GetMsgPlayer();
    if (playerA && playerB && playerA->_pID == playerB->_pID) return true;
    const Club* clubA = shown.GetMsgClub();
    const Club* clubB = next->GetMsgClub();
    if (clubA && clubB && clubA->_clubID == clubB->_clubID) return true;
    // The -1 test keeps two messages without an agent from counting as the same speaker.
    return next->agent != -1 && next->agent == current->agent;
}

const char* TickerAnswers::ScreenName(Screen screen)
{
    switch (screen) {
    case Screen::StaffMain: return "Staff Main";
    case Screen::TeamMain: return "Team Main";
    case Screen::ManagerRecommendations: return "Manager Recommendations";
    case Screen::TransfersPlayerSearch: return "Transfers Player Search";
    case Screen::TransfersTargets: return "Transfers Targets";
    case Screen::TheBoardMain: return "The Board - Main";
    case Screen::Finances: return "Finances";
    case Screen::CommercialOverview: return "Commercial Overview";
    case Screen::HireAgentPopUp: return "Hire Agent Pop Up";
    case Screen::FriendlyBooking: return "Friendly Team Select";
    // The remaining values, such as the cards, have no name here and give an empty string rather
    // than null.
    default: return "";
    }
}

void TickerAnswers::HardReset()
{
    // Only the two counters are cleared; messages already queued are not touched.
    s_answers = 0;
    s_followUps = 0;
}
