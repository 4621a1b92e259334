// What each mail type's two buttons do.
#include "messages/MailDecisions.h"

#include "messages/MailManager.h"
#include "messages/MessageTexts.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "markets/negotiation/AgentTerms.h"
#include "markets/negotiation/ContractTalk.h"
#include "markets/negotiation/FeeTalk.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/SponsorshipType.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/UserMessageData.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/StoreManager.h"
#include "simulation/GameController.h"
#include "simulation/MoraleManager.h"
#include "simulation/SponsorshipManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Ending = MailDecisions::Ending;
using MailScreen = MailDecisions::MailScreen;
using Outcome = MailDecisions::Outcome;
using MT = Mail::MailType;
using Panel = TickerTapeEntry::TickerTapePanelType;

// Turns a pressed mail button into its effects on players, staff, clubs, money and news. Press
// marks the mail answered, copies it and passes the copy to LeftOf or Right, which sort by mail
// type number into handlers for transfers, contracts, club business and careers. A handler changes
// the world, may post follow-ups through Send, Ticker or Headline, and returns an Outcome saying
// how the display leaves and what it opens. Press then looks the mail up again by id and removes
// it if the ending asks for that. The handlers share this counter of posted follow-ups, which
// HardReset clears.
int g_followUps = 0;

bool OneOf(int type, std::initializer_list<int> types) { return std::find(types.begin(), types.end(), type) != types.end(); }

std::string Board() { return MessageTexts::Term("The Board"); }

// A follow-up mail; what is not named is none or 0.
struct Letter {
    MT type = MT::PlayerInjured1;
    std::string sender;
    int32_t expiry = 0;
    int32_t delay = 0;
    // Several accept and refuse reactions depend on this value being set deliberately: letters
    // here use -2 when unnamed, -1 or 0 when named, and Press writes -2 into a mail's own waiting
    // mark once it is answered.
    int32_t flag = -2;
    Player* player = nullptr;
    Staff* staff = nullptr;
    Club* club = nullptr;
    // The meaning of v1 to v5 belongs to the mail type. A letter that carries an offer on must
    // fill the same places its answer later reads: v5 of the agreed-payment letter, for instance,
    // is the fee AgreePayment charges.
    int32_t v1 = 0;
    int32_t v2 = 0;
    int32_t v3 = 0;
    int32_t v4 = 0;
    int32_t v5 = 0;
};

void Send(const Letter& l)
{
    // AddMail takes an optional between v1 and v2 that no letter here sets, so v2 to v5 follow the
    // gap. Mixing up that position would shift the values the later answers read.
    MailManager::AddMail(l.type, l.sender, l.expiry, l.delay, l.flag, l.player, l.staff, l.club, l.v1, std::nullopt, l.v2,
                         l.v3, l.v4, l.v5);
    ++g_followUps;
}

void Ticker(const Staff* staff, Panel kind, int32_t delay, int32_t p1, int32_t p2)
{
    TickerTapeList::NewMessage(staff, kind, std::nullopt, "ButtonOkay", delay, p1, p2, -1);
    ++g_followUps;
}

void Headline(NewsPaperHeadline headline, int32_t first, int32_t second)
{
    Newspaper::SetPendingNewspaper(headline, first, std::nullopt, second, -1, 1);
    ++g_followUps;
}

Outcome End(Ending ending) { return Outcome{ending}; }

// Starts from Stay, so opening a screen leaves the mail in the box. A reaction whose mail should
// go once the pop-up is in sets removeWhenOpened on the result itself.
Outcome Opening(MailScreen screen, Player* player = nullptr, Staff* staff = nullptr, Club* club = nullptr)
{
    Outcome out{Ending::Stay, screen};
    out.player = player;
    out.staff = staff;
    out.club = club;
    return out;
}

// A reaction whose record has gone takes the mail away rather than act on nothing.
Outcome RecordGone(Mail& m, const char* what)
{
    host::Log::Warning("Mail " + std::to_string(static_cast<int>(m._mailType)) + " answered without its " + what + "; removed");
    return End(Ending::RemoveAndBackToInbox);
}

// Worked out from the age and the months left on the present contract. Where it is an argument of
// Hire it is evaluated before Hire runs, so it still sees the old contract.
int Term(Player& p) { return AgentTerms::GetRandomAgentTerm(p.GetAge(), p.GetRemainingContractMonths()); }
int Term(Staff& s) { return AgentTerms::GetRandomAgentTerm(s.GetAge(), s.GetRemainingContractMonths()); }

void MoraleDownTo20(Player& p)
{
    // A cap and not a fixed drop: morale 65 is adjusted by -45 to reach 20, while 20 or less stays
    // as it is.
    if (p._morale > 20) p.AdjustMorale(-(p._morale - 20));
}

int32_t OfferFee(const Mail& m)
{
    // Type 302 carries the whole fee in _value1. The others derive it from _value1 and _value3,
    // and type 158 comes back unrounded, so AcceptOffer rounds again before the sale.
    const int type = static_cast<int>(m._mailType);
    if (type == 302) return AgentTerms::RoundTransferFee(m._value1);
    const int32_t fee = TransferMarket::GetTransferNegotiationPayement(type, m._value1, m._value3);
    return type == 158 ? fee : AgentTerms::RoundTransferFee(fee);
}

// The player of a transfer or loan mail, still at the user's club, and the other club.
struct Sale {
    Player* player = nullptr;
    Club* bidder = nullptr;
    Club* mine = nullptr;
};

std::optional<Sale> SaleOf(Mail& m)
{
    // Checks that the three records exist, not that the player is still at the user's club.
    // AcceptOffer and AgreePayment test that themselves before they sell him.
    Sale sale{m.GetPlayer(), m.GetClub(), World::MyClub()};
    if (!sale.player || !sale.bidder || !sale.mine) return std::nullopt;
    return sale;
}

// ---- Offers for the user's players.

void ManagerUnhappy(const Sale& s, int32_t fee)
{
    // With the user in the manager role there is no complaint to post. Having no current user does
    // not stop the message.
    const TRVUser* user = World::CurrentUser();
    if (user && user->PlayingInManagerRole) return;
    Player& p = *s.player;
    Staff* manager = s.mine->GetStaffMember(StaffType::Manager);
    const int64_t valuation = p.GetGenericPlayerValuation();
    // Which complaint is posted depends on status and price. At a valuation of 1,000,000, a
    // first-string sale draws one for a fee up to 3,500,000; a reserve draws one up to 2,500,000,
    // and then only if he rates above the club's rating less 4, so at least 67 at a club of 70. A
    // higher fee silences both.
    std::optional<Panel> kind;
    if (valuation * 3.5 >= fee && p._squadStatus == SquadStatus::FirstString) kind = Panel::ManagerUnhappyWithSale;
    else if (p._squadStatus == SquadStatus::Reserves && valuation * 2.5 >= fee &&
             p.GetRoundedOverallRating() > s.mine->GetClubRating() - 4)
        kind = Panel::ManagerUnhappyWithSaleRes;
    if (kind) Ticker(manager, *kind, 1, p._pID, s.bidder->_clubID);
}

// The checks run in a fixed order: records present, player still here, squad large enough, wage
// acceptable. The sale itself comes last, and each earlier exit sells nothing but still takes the
// mail away.
Outcome AcceptOffer(Mail& m)
{
    const std::optional<Sale> sale = SaleOf(m);
    if (!sale) return RecordGone(m, "player or club");
    Player& p = *sale->player;
    // The bid lives for days: the player may have left since.
    if (p.GetClub() != sale->mine) {
        host::Log::Warning("An accepted bid for " + p._playerName + ", who is no longer at the club, sells nothing");
        return End(Ending::RemoveAndGoBack);
    }
    // The least wage he will move for. A wage of 1,000 at morale 60 gives 1,000 * 0.4 * 75 / 100 =
    // 300; with a minimum wage of 400 the floor of 320 wins. Lower morale makes him cheaper to
    // persuade.
    const double wageDemand = std::max(p._wage() * 0.4 * (p._morale + 15) / 100.0, p.GetMinimumWage() * 0.8);
    const int32_t fee = OfferFee(m);
    // Counted before he leaves: a squad of 18 blocks the sale, one of 19 allows it and drops to
    // 18. A player on loan is blocked whatever the squad size.
    if (sale->mine->_squadController->GetPlayerCount() < 19 || p.IsOnLoan()) {
        Send({.type = MT::TransferBlocked, .sender = Board(), .expiry = 14, .flag = -1, .player = &p, .club = sale->mine});
        return End(Ending::RemoveAndGoBack);
    }
    // The offered wage in _value2 falls short, so the sale waits on a second mail. It repeats the
    // bid's values and adds the fee as v5, which AgreePayment uses without working it out again. A
    // demand equal to the offer goes straight through.
    if (wageDemand > m._value2) {
        Send({.type = MT::TransferAgreePayement, .sender = Utils::GetAgentName(p, false), .expiry = 7, .flag = 0, .player = &p,
              .club = sale->bidder, .v1 = m._value1, .v2 = m._value2, .v3 = m._value3, .v4 = m._value4, .v5 = fee});
        return End(Ending::RemoveAndGoBack);
    }
    const int term = Term(p);
    // Runs before Hire, so the complaint judges his status, rating and valuation as they stand at
    // the selling club. It also gets the fee before the last rounding.
    ManagerUnhappy(*sale, fee);
    const int32_t rounded = AgentTerms::RoundTransferFee(fee);
    sale->bidder->_squadController->Hire(&p, m._value2, rounded, term, -1);
    Send({.type = MT::TransferCompleted, .sender = Board(), .expiry = 7, .player = &p, .club = sale->bidder, .v1 = rounded});
    return End(Ending::RemoveAndGoBack);
}

// A refused move makes him ask for a new deal when the bidder's rating is more than 10 above his
// own: for a player rated 60, a club of 71 does it and one of 70 does not. The wage asked for is
// measured against that bidder.
void Disgruntled(const Sale& s, int32_t delay)
{
    Player& p = *s.player;
    if (s.bidder->GetClubRating() <= p.GetRoundedOverallRating() + 10) return;
    Send({.type = MT::PlayerInDemandWantsNewDeal, .sender = Utils::GetAgentName(p._preferredPlaystyle, false), .expiry = 14,
          .delay = delay, .player = &p, .v1 = p.GetDisgruntledWageDemand(s.bidder), .v2 = Term(p)});
}

void Withdrawn(Mail& m, const Sale& s, int32_t expiry, int32_t flag)
{
    // A draw of 50 or less posts nothing, so the withdrawal mail follows in slightly under half of
    // the refusals that reach this point.
    if (host::Random::Range(0, 100) <= 50) return;
    Send({.type = MT::TransferOfferWithdrawn, .sender = Mail::GetManagerAtClubAddressLine(s.bidder), .expiry = expiry,
          .delay = 1, .flag = flag, .player = s.player, .club = s.bidder, .v1 = m._value1, .v2 = m._value2, .v3 = m._value3});
}

// The end of the bidding. In an open window the board may sell against the user's answer, and then
// its mail is the single follow-up; otherwise the bid may be withdrawn and the player may ask for
// a new deal. A closed window skips the board question, since the test stops at its first half.
Outcome RejectFinalOffer(Mail& m, const Sale& s)
{
    Player& p = *s.player;
    if (GameController::IsTransferWindowOpen() && TransferMarket::AreBoardSellingPlayer(*s.bidder, p, m._value1, m._value2, Term(p))) {
        Send({.type = MT::TransferCompletedBoard, .sender = Board(), .expiry = 14, .flag = -1, .player = &p, .club = s.bidder,
              .v1 = m._value1, .v2 = m._value2, .v3 = m._value3});
        return End(Ending::RemoveAndBackToInbox);
    }
    Withdrawn(m, s, 14, -2);
    Disgruntled(s, 0);
    return End(Ending::RemoveAndBackToInbox);
}

// Refusals form a chain: a first refusal can bring TransferOfferReceived2, refusing that can bring
// TransferOfferReceived3, and refusing that one is final. _value3 and the transfer window decide
// whether the chain goes on; _value4 carries the player's wish to leave from one mail to the next.
Outcome RejectOffer(Mail& m)
{
    const std::optional<Sale> sale = SaleOf(m);
    if (!sale) return RecordGone(m, "player or club");
    Player& p = *sale->player;
    const bool windowOpen = GameController::IsTransferWindowOpen();
    if (m._mailType == MT::TransferOfferReceived3) return RejectFinalOffer(m, *sale);
    if (m._mailType == MT::TransferOfferReceived2) {
        // The 1 was stored by the first refusal when the player wanted the move. His morale falls
        // here, at the second refusal, and not while a better bid was still to come.
        if (m._value4 == 1) MoraleDownTo20(p);
        // A _value3 of 1 makes this the last bid, and a closed window ends the bidding as well.
        // Both finish through RejectFinalOffer although the third mail was never sent.
        if (m._value3 == 1 || !windowOpen) return RejectFinalOffer(m, *sale);
        Send({.type = MT::TransferOfferReceived3, .sender = Mail::GetManagerAtClubAddressLine(sale->bidder), .expiry = 14,
              .delay = 1, .flag = 0, .player = &p, .club = sale->bidder, .v1 = m._value1, .v2 = m._value2, .v3 = m._value3,
              .v4 = m._value4});
        return End(Ending::RemoveAndBackToInbox);
    }
    bool urge = false;
    // He pushes for the move when the bidder's rating is more than 8 above the user's club, so 79
    // against 70 but not 78. Morale below 50 is enough by itself; otherwise the draw gives a
    // first-string player roughly 40 per cent and a reserve roughly 70.
    if (sale->bidder->GetClubRating() > sale->mine->GetClubRating() + 8) {
        const int r = host::Random::Range(0, 1000);
        urge = p._morale < 50 || (r <= 400 && p._squadStatus == SquadStatus::FirstString) ||
               (r <= 700 && p._squadStatus == SquadStatus::Reserves);
    }
    // A nonzero _value3 in an open window means another bid follows a day on. The player's urging
    // is posted at once, but its cost in morale is put off through v4.
    if (m._value3 != 0 && windowOpen) {
        if (urge) {
            TickerTapeList::NewMessage(&p, Panel::PlayerUrgesClubToAcceptOffer, std::nullopt, "ButtonOkay", 0, sale->bidder->_clubID);
            ++g_followUps;
        }
        Send({.type = MT::TransferOfferReceived2, .sender = Mail::GetManagerAtClubAddressLine(sale->bidder), .expiry = 14,
              .delay = 1, .flag = 0, .player = &p, .club = sale->bidder, .v1 = m._value1, .v2 = m._value2, .v3 = m._value3,
              .v4 = urge ? 1 : 0});
        return End(Ending::RemoveAndBackToInbox);
    }
    // No further bid will come, so the morale drop that the next mail would have carried happens
    // now.
    if (urge) MoraleDownTo20(p);
    Withdrawn(m, *sale, 7, -1);
    Disgruntled(*sale, 1);
    return End(Ending::RemoveAndBackToInbox);
}

Outcome AgreePayment(Mail& m)
{
    const std::optional<Sale> sale = SaleOf(m);
    if (!sale) return RecordGone(m, "player or club");
    Player& p = *sale->player;
    if (p.GetClub() != sale->mine) {
        host::Log::Warning("An agreed payment for " + p._playerName + ", who is no longer at the club, sells nothing");
        return End(Ending::RemoveAndGoBack);
    }
    // Takes the wage from _value2 and the fee AcceptOffer stored in _value5, with no new rounding,
    // so the completed mail reports the sum that changed hands.
    sale->bidder->_squadController->Hire(&p, m._value2, m._value5, Term(p), -1);
    // The price of getting him to agree: the selling club pays a fifth of the fee, cut to a whole
    // number. A fee of 1,000,000 costs it 200,000.
    sale->mine->GetFinanceController().PayTransferFee(nullptr, static_cast<int32_t>(m._value5 * 0.2), false);
    Send({.type = MT::TransferCompleted, .sender = Board(), .expiry = 7, .player = &p, .club = sale->bidder, .v1 = m._value5});
    return End(Ending::RemoveAndGoBack);
}

// ---- Shared reactions.

Outcome ViewProfile(Mail& m)
{
    // An id of -1 means no such record, and the player wins if both ids are set. With neither
    // there is nothing to open and the display stays.
    if (m._playerID != -1) return Opening(MailScreen::PlayerCard, m.GetPlayer());
    if (m._staffID != -1) return Opening(MailScreen::StaffCard, nullptr, m.GetStaff());
    return End(Ending::Stay);
}

void ClearBid(int32_t playerID, int32_t staffID)
{
    // A player id shuts out the staff branch even when that player can no longer be found; in that
    // case no bid is cleared and nothing is reported.
    if (playerID != -1) {
        if (Player* p = World::PlayerByID(playerID)) TransferMarket::ClearPlayerBid(*p);
    } else if (staffID != -1) {
        if (Staff* s = World::StaffByID(staffID)) StaffTransferMarket::ClearPlayerBid(*s);
    }
}

Outcome Withdraw(Mail& m)
{
    ClearBid(m._playerID, m._staffID);
    return End(Ending::RemoveAndBackToInbox);
}

// The offer pop-up on the mail's player; the screen removes the mail once the pop-up is in.
Outcome NewOffer(Mail& m, int32_t opening)
{
    // No player id leaves the mail alone, while an id whose player is gone removes it through
    // RecordGone.
    if (m._playerID == -1) return End(Ending::Stay);
    Player* p = World::PlayerByID(m._playerID);
    if (!p) return RecordGone(m, "player");
    Outcome out = Opening(MailScreen::OfferPopUp, p);
    out.value = opening;
    out.removeWhenOpened = true;
    return out;
}

// ---- Loans.

Outcome DiscussLoan(Mail& m)
{
    Player* p = m.GetPlayer();
    Club* club = m.GetClub();
    Staff* manager = club ? club->GetStaffMember(StaffType::Manager) : nullptr;
    // The call needs a manager at the other club to speak to. Without one, or without the player,
    // the mail is kept and the display falls back to the inbox.
    if (!p || !manager) return End(Ending::InboxOnly);
    // Both are filled in by GetLoanFeeBaseOffer along with the opening fee, so that call has to
    // come before the request is posted.
    int32_t step = 0;
    int32_t most = 0;
    const int32_t opening = TransferMarket::GetLoanFeeBaseOffer(*p, *club, step, most);
    // The loan call: caller, player, end month 0, opening fee, step, highest fee.
    ScreenRequests::Post(ScreenRequest::PhoneCall{1, manager->_staffID, p->_pID, -1, 0, opening, step, most});
    return End(Ending::Stay);
}

// Lending out has its own limits: no first-string player, nobody already on loan, and at least 19
// available players before he goes. Blocked or agreed, the enquiries about him are cleared at the
// end, so one answer settles them together.
Outcome AcceptLoanEnquiry(Mail& m)
{
    Player* p = m.GetPlayer();
    Club* club = m.GetClub();
    if (!p || !club) return RecordGone(m, "player or club");
    if (Club* mine = World::MyClub()) {
        const bool blocked = p->_squadStatus == SquadStatus::FirstString || mine->_squadController->GetAvailablePlayerCount() < 19 ||
                             p->IsOnLoan();
        if (blocked) {
            if (Staff* manager = mine->GetStaffMember(StaffType::Manager))
                Send({.type = MT::LoanEnquiryPlayerBlocked, .sender = manager->_name, .expiry = 7, .flag = -1, .player = p,
                      .staff = manager});
        } else {
            // The share of his wage the other club pays, in whole per cent: of his wage before the
            // loan, which sets his wage to that portion.
            const int32_t share = p->_wage() == 0 ? 0 : static_cast<int32_t>(static_cast<double>(m._value2) / p->_wage() * 100.0);
            // Called on the borrowing club's squad, because he joins it. The share reported in the
            // letter was fixed before this: a wage of 2,000 with 500 offered gives 25, and a wage
            // of 0 gives 0 instead of dividing by zero.
            club->_squadController->Loan(p, m._value2, true, false, 0);
            Send({.type = MT::LoanPlayerAgreed, .sender = Board(), .expiry = 14, .player = p, .club = club, .v1 = share});
        }
    }
    // This can destroy the very mail being answered. It does no harm here because m is the copy
    // Press made, and the ending is GoBack because the clearing happens in this step.
    MailManager::ClearMailForPlayer(MT::LoanEnquiryPlayer, p);
    if (TRVUser* user = World::CurrentUser()) user->ClearLoanOffersForPlayer(*p);
    return End(Ending::GoBack);
}

Outcome AcceptLoanOffer(Mail& m)
{
    Player* p = m.GetPlayer();
    Club* mine = World::MyClub();
    // A loan in, so it is called on the user's own squad. If the player is gone or already on loan
    // nothing happens, and the mail is still removed.
    if (p && mine && !p->IsOnLoan()) mine->_squadController->Loan(p, m._value1, true, false, 0);
    return End(Ending::RemoveAndGoBack);
}

Outcome LoanToBuy(Mail& m)
{
    Player* p = m.GetPlayer();
    if (!p) return RecordGone(m, "player");
    // The offer is built from the least the selling club accepts, rounded and then cut to a whole
    // number, so it need not match that minimum exactly.
    const auto fee = static_cast<int32_t>(Utils::RoundToSignificantFigure(p->GetMinFeeThatTheClubWillAccept()));
    FeeTalk::SendAcceptableOffer(*p, fee, true);
    return End(Ending::RemoveAndGoBack);
}

Outcome AcceptImprovedBid(Mail& m)
{
    // The improved bid uses the sum in _value2. A missing player sends nothing and gives no
    // warning, and the ending does not ask for removal.
    if (Player* p = m.GetPlayer()) FeeTalk::SendAcceptableOffer(*p, m._value2, false);
    return End(Ending::GoBack);
}

Outcome DeclineSigning(Mail& m)
{
    if (Player* p = m.GetPlayer()) TransferMarket::RemoveShortlistedPlayer(*p);
    return End(Ending::RemoveAndBackToInbox);
}

// Receives the types no earlier group in Left has claimed. An unknown type ends in InboxOnly,
// which keeps the mail.
Outcome TransferLeft(Mail& m)
{
    const int t = static_cast<int>(m._mailType);
    if (t == 156 || t == 157 || t == 158 || t == 302) return RejectOffer(m);
    if (t == 275) {
        Send({.type = MT::TransferCancelled, .sender = Board(), .expiry = 14, .player = m.GetPlayer(), .club = m.GetClub()});
        return End(Ending::RemoveAndBackToInbox);
    }
    if (OneOf(t, {39, 40, 41, 42, 287, 289})) return DeclineSigning(m);
    if (t == 166) return DiscussLoan(m);
    return End(Ending::InboxOnly);
}

Outcome TransferRight(Mail& m)
{
    const int t = static_cast<int>(m._mailType);
    // The same four types as the refusal in TransferLeft. A type added to one list belongs in the
    // other too, or one of its buttons would do nothing to the bid.
    if (t == 156 || t == 157 || t == 158 || t == 302) return AcceptOffer(m);
    if (t == 275) return AgreePayment(m);
    if (OneOf(t, {39, 40, 41, 42, 287, 289})) return m._playerID == -1 ? End(Ending::Stay) : Opening(MailScreen::PlayerCard, World::PlayerByID(m._playerID));
    if (OneOf(t, {47, 50, 51, 54, 184})) return NewOffer(m, m._value1);
    if (t == 185) return AcceptImprovedBid(m);
    if (t == 166) return AcceptLoanEnquiry(m);
    if (t == 177) return AcceptLoanOffer(m);
    if (t == 316) return LoanToBuy(m);
    if (t == 339) return Opening(MailScreen::LoanOffers);
    if (OneOf(t, {315, 335, 336, 337})) return Opening(MailScreen::SquadList, nullptr, nullptr, m.GetClub());
    return End(Ending::Stay);
}

// ---- Contracts.

Outcome RejectDemand(Mail& m)
{
    Player* p = m.GetPlayer();
    const Club* mine = World::MyClub();
    if (!p) return RecordGone(m, "player");
    // Zero games, or no club, skips the share of matches below and so avoids a division by zero.
    const int games = mine ? mine->GetGamesPlayed() : 0;
    // Low morale alone is not enough; he must also have played less than half the games. After 20
    // games, 9 played is 0.45 and he refuses to renew and asks to leave, while 10 is exactly half
    // and he does not.
    if (p->_morale < 50 && games > 0 && static_cast<double>(p->GetSeasonStats()._matchesPlayed) / games < 0.5) {
        p->SetWontRenewContract();
        TickerTapeList::NewMessage(p, Panel::PlayerTransferRequest, "Decline", "Accept", 1);
        ++g_followUps;
    }
    return End(Ending::RemoveAndBackToInbox);
}

// A set player id decides that the mail is about a player; the staff id counts only when it is -1.
// If the record is gone, neither answer has an effect beyond removing the mail.
Outcome ProposedRenewal(Mail& m, bool accept)
{
    Player* p = m._playerID != -1 ? World::PlayerByID(m._playerID) : nullptr;
    Staff* s = m._playerID == -1 ? World::StaffByID(m._staffID) : nullptr;
    if (accept) {
        if (p) ContractTalk::AcceptContractOffer(*p, m._value1, m._value2, -1);
        if (s) ContractTalk::AcceptContractOffer(*s, m._value1, m._value2, -1);
        return End(Ending::RemoveAndGoBack);
    }
    if (p || s) {
        const std::string agent = p ? Utils::GetAgentName(p->_preferredPlaystyle, false) : Utils::GetAgentName(s->_preferredPlaystyle(), false);
        Send({.type = MT::ContractRenewalRejected, .sender = agent, .expiry = 14, .delay = 1, .player = p, .staff = s});
    }
    return End(Ending::RemoveAndBackToInbox);
}

Outcome PullOut(Mail& m)
{
    // Clears the bid as Withdraw does, but with an ending that does not itself remove the mail.
    ClearBid(m._playerID, m._staffID);
    return End(Ending::BackToInbox);
}

Outcome BetterContractOffer(Mail& m)
{
    Outcome out = Opening(MailScreen::ContractPopUp);
    out.value = m._value1;
    out.removeWhenOpened = true;
    if (m._playerID != -1) out.player = World::PlayerByID(m._playerID);
    else if (m._staffID != -1) out.staff = World::StaffByID(m._staffID);
    // Tested after both lookups, so it covers missing ids and lost records alike. Returning
    // RecordGone drops the prepared pop-up together with its removeWhenOpened mark.
    if (!out.player && !out.staff) return RecordGone(m, "player or staff member");
    return out;
}

Outcome EndCareerHere(Mail& m)
{
    Player* p = m.GetPlayer();
    if (!p) return RecordGone(m, "player");
    int32_t agentDemand = 0;
    int32_t minWage = 0;
    p->GetNewMinimumAndAgentDemands(p->GetClub(), agentDemand, minWage);
    // Takes the better of a 25 per cent rise and the agent's demand plus 10 per cent. A wage of
    // 1,000 gives 1,250 and a demand of 1,200 gives 1,320, so 1,320 goes on to the rounding below.
    const int64_t wage = std::max(static_cast<int64_t>(p->_wage() * 1.25), static_cast<int64_t>(agentDemand * 1.1));
    p->_wage(static_cast<int32_t>(Utils::RoundToSignificantFigure(static_cast<double>(wage))));
    p->ExtendContract(5, -1);
    return End(Ending::RemoveAndGoBack);
}

Outcome AgreeStaffDeal(Mail& m)
{
    Staff* s = m.GetStaff();
    if (!s) return RecordGone(m, "staff member");
    // Wage in _value3 and term in _value4, the places RefusePermission fills in its
    // StaffWantsBetterDeal letter.
    s->_wage(m._value3);
    s->ExtendContract(m._value4, -1);
    MoraleManager::AdjustSTaffMorale(s, 30);
    return End(Ending::RemoveAndGoBack);
}

void StaffJoins(Mail& m, Staff& s, Club& club)
{
    // Hire takes _value2 before _value1, the reverse of the order in the letters. _value2 is the
    // wage that GrantPermission compares with the demand.
    club._staffController->Hire(&s, m._value2, m._value1, Term(s), -1);
}

void StaffResigns(Mail& m, Staff& s, Club& club)
{
    // The delays of 1 and 2 put the resignation ahead of the news of the new club. Both letters
    // are posted before the move itself takes place.
    Send({.type = MT::StaffApproachStaffResigns, .sender = Board(), .expiry = 7, .delay = 1, .flag = -1, .staff = &s});
    Send({.type = MT::StaffResignsJoinsClub, .sender = Board(), .expiry = 7, .delay = 2, .flag = -1, .staff = &s, .club = &club,
          .v1 = m._value1, .v2 = m._value2});
    StaffJoins(m, s, club);
}

Outcome DeclineStaffDeal(Mail& m)
{
    Staff* s = m.GetStaff();
    Club* wanting = m.GetClub();
    Club* his = s ? s->GetClub() : nullptr;
    if (!s || !wanting || !his) return End(Ending::RemoveAndBackToInbox);
    const float morale = s->_morale;
    const int32_t r = wanting->GetClubRating();
    const int32_t own = his->GetClubRating();
    // With his own club at 70, a suitor of 65 or more takes him at once if his morale is below 50.
    // A suitor of 64 or less, or morale above 50, means he stays for now but will not renew. At
    // exactly 50 with a suitor of 65 or more, the refusal passes without reaction.
    if (morale < 50 && r >= own - 5) {
        StaffResigns(m, *s, *wanting);
    } else if (morale > 50 || r < own - 5) {
        Send({.type = MT::StaffApproachStaffWillLeave, .sender = s->_name, .expiry = 14, .delay = 1, .staff = s, .club = wanting,
              .v1 = m._value1, .v2 = m._value2});
        MoraleManager::UpdateStaffMoraleAfterRefusedTransferOrContract(*s);
        s->SetWontRenewContract();
    }
    return End(Ending::RemoveAndBackToInbox);
}

Outcome AcceptImprovedContract(Mail& m)
{
    // Wage from _value1 and term from _value2, and the headline repeats the term. With the player
    // gone, no contract and no headline follow.
    if (Player* p = m.GetPlayer()) {
        p->_wage(m._value1);
        p->ExtendContract(m._value2, -1);
        Headline(NewsPaperHeadline::MajorRenewalPlayer, p->_pID, m._value2);
    }
    return End(Ending::RemoveAndGoBack);
}

Outcome RejectImprovedContract(Mail& m)
{
    if (Club* club = m.GetClub()) MoraleManager::AdjustStaffMoraleByPercentage(club, StaffType::Manager, 30);
    if (Player* p = m.GetPlayer(); p && p->_morale > 40) {
        // The change must be taken before morale is overwritten: from 70 it records -40, then sets
        // 30. Morale of 40 or less is left alone.
        p->_moraleChange = 30 - p->_morale;
        p->_morale = 30;
    }
    return End(Ending::RemoveAndBackToInbox);
}

// Contract types without a left reaction end in InboxOnly, which keeps the mail; type 291 is one.
Outcome ContractLeft(Mail& m)
{
    switch (static_cast<int>(m._mailType)) {
    case 163: return RejectDemand(m);
    case 204: return ProposedRenewal(m, false);
    case 209: return PullOut(m);
    case 297: return DeclineStaffDeal(m);
    case 341: return RejectImprovedContract(m);
    default: return End(Ending::InboxOnly);
    }
}

Outcome ContractRight(Mail& m)
{
    switch (static_cast<int>(m._mailType)) {
    case 163: {
        Player* p = m.GetPlayer();
        if (!p) return RecordGone(m, "player");
        ContractTalk::AcceptContractOffer(*p, m._value1, m._value2, -1);
        return End(Ending::RemoveAndGoBack);
    }
    case 204: return ProposedRenewal(m, true);
    case 209: return BetterContractOffer(m);
    case 291: return EndCareerHere(m);
    case 297: return AgreeStaffDeal(m);
    case 341: return AcceptImprovedContract(m);
    default: return End(Ending::Stay);
    }
}

// ---- Staff.

Outcome GrantPermission(Mail& m)
{
    Staff* s = m.GetStaff();
    Club* club = m.GetClub();
    if (!s || !club) return RecordGone(m, "staff member or club");
    // The wage he wants to move for: 1,000 at morale 50 gives 1,000 * 0.7 * 80 / 100 = 560, or his
    // minimum wage if that is higher. An offer equal to it is accepted, since the test below is
    // strict.
    const double demand = std::max(s->_wage() * 0.7 * (s->_morale + 30) / 100.0, s->GetMinimumWage());
    if (demand > m._value2) {
        Send({.type = MT::StaffApproachFailed, .sender = s->_name, .expiry = 14, .delay = 1, .flag = -1, .staff = s, .club = club,
              .v1 = m._value1, .v2 = m._value2});
    } else {
        Send({.type = MT::StaffApproachSuccess, .sender = Board(), .expiry = 14, .delay = 1, .flag = -1, .staff = s, .club = club,
              .v1 = m._value1, .v2 = m._value2});
        StaffJoins(m, *s, *club);
    }
    return End(Ending::RemoveAndGoBack);
}

Outcome RefusePermission(Mail& m)
{
    Staff* s = m.GetStaff();
    Club* club = m.GetClub();
    if (!s || !club) return RecordGone(m, "staff member or club");
    if (m._mailType == MT::StaffApproachRequest) {
        // A first refusal is met with his own request only if the suitor is clearly above him: at
        // an attractiveness of 60 it must rate 67 or more. Otherwise the matter ends with the
        // mail.
        if (s->GetAtrractivenessWithMorale() + 6 < club->GetClubRating())
            Send({.type = MT::StaffApproachStaffRequest, .sender = s->_name, .expiry = 14, .delay = 1, .flag = 0, .staff = s,
                  .club = club, .v1 = m._value1, .v2 = m._value2});
    } else if (s->_morale < 30) {
        StaffResigns(m, *s, *club);
    } else {
        // Between 20 and 60 per cent more: the draw is a whole 2 to 6, the rise real.
        const int r = host::Random::Range(2, 7);
        // Dividing by 10.0 keeps the fraction that whole division would lose. A draw of 4 on a
        // wage of 1,000 asks for 1,400 before rounding. The result travels as v3 and a term of 1
        // as v4.
        const double wage = Utils::RoundToSignificantFigure((r / 10.0 + 1) * s->_wage());
        Send({.type = MT::StaffWantsBetterDeal, .sender = s->_name, .expiry = 7, .delay = 1, .flag = 0, .staff = s, .club = club,
              .v1 = m._value1, .v2 = m._value2, .v3 = static_cast<int32_t>(wage), .v4 = 1});
    }
    return End(Ending::RemoveAndBackToInbox);
}

// ---- Club, finance and sponsors.

FinanceController* Finances(Mail& m)
{
    // May give null, which is why ClubRight can fetch it before its switch and have the cases that
    // use it test it.
    Club* club = m.GetClub();
    return club ? &club->GetFinanceController() : nullptr;
}

std::string SigningSender(Club& club)
{
    const Staff* commercial = club.GetStaffMember(StaffType::CommercialManager);
    return commercial ? commercial->_name : MessageTexts::Term("Commercial Manager");
}

Outcome AcceptSponsor(Mail& m)
{
    Club* club = m.GetClub();
    if (!club) return RecordGone(m, "club");
    FinanceController& fc = club->GetFinanceController();
    const int year = DateManager::gameDate.Year();
    // The two kinds of mail lay out their values differently. A renewal holds type, revenue and
    // years and keeps the sponsor already on file; a new deal holds type, sponsor, revenue and
    // years. Reading one as the other would store a sponsor id as money.
    const bool renewal = m._mailType == MT::SponsorRenewal;
    const int32_t sponsor = renewal ? fc.GetSponsor(m._value1) : m._value2;
    const int32_t revenue = renewal ? m._value2 : m._value3;
    // The years are added to the current game year, so a term of 3 agreed in 2030 is stored as
    // 2033.
    fc.UpdateSponsorship(m._value1, sponsor, year + (renewal ? m._value3 : m._value4), revenue);
    if (renewal)
        Send({.type = MT::SponsorshipRenewalAgreed, .sender = SigningSender(*club), .expiry = 7, .delay = 1, .flag = -1, .club = club,
              .v1 = m._value1, .v2 = m._value2, .v3 = m._value3});
    else
        Send({.type = MT::SponsorshipDealAgreed, .sender = SigningSender(*club), .expiry = 7, .delay = 1, .flag = -1, .club = club,
              .v1 = m._value1, .v2 = m._value2, .v3 = m._value3, .v4 = m._value4});
    // The board's praise needs revenue strictly above its expectation for this sponsorship type;
    // merely meeting it posts nothing.
    if (revenue > fc.GetBoardSponsorshipExpectations(m._value1, false))
        Send({.type = MT::BoardLikesSponsorDeal, .sender = Board(), .expiry = 7, .delay = 1, .club = club, .v1 = m._value1, .v2 = sponsor});
    return End(Ending::RemoveAndGoBack);
}

Outcome RejectSponsor(Mail& m)
{
    Club* club = m.GetClub();
    if (!club) return RecordGone(m, "club");
    const int32_t next = SponsorshipManager::GetNextRandomSponsor(*club, m._value2);
    // _value5 counts the offers still to come. At 3 the next offer is made with 2 left; at 1 or
    // less it is made with 0 left and marked final.
    const bool final = m._value5 <= 1;
    club->GetFinanceController().CreateSponsorOffer(m._value1, next, final ? 0 : m._value5 - 1, final, 5);
    return End(Ending::RemoveAndBackToInbox);
}

Outcome NegotiateSponsor(Mail& m)
{
    // The sponsor call: sponsor, type, offer, term, offers to come.
    ScreenRequests::Post(ScreenRequest::PhoneCall{2, -1, -1, m._value2, m._value1, m._value3, m._value4, m._value5});
    return End(Ending::Stay);
}

void OfferAdvertisingSpace(Mail& m, Club& club)
{
    const FinanceController& fc = club.GetFinanceController();
    // The paid push is offered when the free offers have run out and a slot is still open. Both
    // tests are needed: with no slot there would be nothing to sell.
    if (fc.GetRemaingAdvertisingOffers() != 0 || !fc.IsStadiumAdvertisingSlotAvailable()) return;
    Staff* s = m.GetStaff();
    Send({.type = MT::AdvertisingSpaceAvailable, .sender = s ? s->_name : "", .expiry = 7, .delay = 2, .flag = -1, .staff = s,
          .club = &club, .v1 = StoreManager::GetBasePrice(StoreManager::PurchaseID::StadiumAdvertisingPush)});
}

Outcome AdvertisingOffer(Mail& m, bool accept)
{
    Club* club = m.GetClub();
    if (!club) return RecordGone(m, "club");
    FinanceController& fc = club->GetFinanceController();
    if (accept) {
        // The slot is filled before OfferAdvertisingSpace asks whether one is left, so the answer
        // counts the advertiser just accepted.
        fc.UpdateStadiumAdvertiser(m._value1, m._value2);
        OfferAdvertisingSpace(m, *club);
        return End(Ending::RemoveAndGoBack);
    }
    Staff* s = m.GetStaff();
    const std::string sender = s ? s->_name : "";
    const int64_t base = fc.GetBaseSponsorshipAmount(static_cast<int>(SponsorshipType::max), false);
    // An offer below 5 per cent of the base amount is worth haggling over: with a base of
    // 1,000,000 the line is 50,000, so 40,000 comes back as 42,000. At or above the line the
    // advertiser loses interest.
    if (base * 0.05 > m._value2) {
        Send({.type = MT::AdvertisingOfferIncrease, .sender = sender, .expiry = 7, .delay = 1, .flag = 0, .staff = s, .club = club,
              .v1 = m._value1, .v2 = static_cast<int32_t>(m._value2 * 1.05)});
        fc.UseAdvertisingOffer();
    } else {
        Send({.type = MT::AdvertisingOfferNotInterested, .sender = sender, .expiry = 7, .delay = 1, .flag = -1, .staff = s,
              .club = club, .v1 = m._value1});
        OfferAdvertisingSpace(m, *club);
    }
    return End(Ending::RemoveAndBackToInbox);
}

Outcome BuyAdvertisingPush(Mail& m)
{
    // A failed purchase opens the coin panel instead. The mail goes in both cases, so the offer
    // cannot be answered a second time from it.
    if (StoreManager::PurchaseAdvertisingPush()) {
        if (Club* club = m.GetClub()) {
            club->GetFinanceController().RecalculateRemainingAdvertisingOffers(true);
            if (Staff* s = m.GetStaff())
                Send({.type = MT::AdvertisingEmailGreat, .sender = s->_name, .expiry = 14, .flag = -1, .staff = s});
        }
    } else {
        ScreenRequests::Post(ScreenRequest::ShowPanel{ScreenRequest::Panel::BuyCoins, true});
    }
    return End(Ending::RemoveAndGoBack);
}

Outcome ClubRight(Mail& m)
{
    // Fetched once for all cases. Null matters only where a case tests it, as AcceptSponsor,
    // AdvertisingOffer and the push look up the club themselves.
    FinanceController* fc = Finances(m);
    switch (static_cast<int>(m._mailType)) {
    case 237:
    case 239:
    case 240:
    case 241: return AcceptSponsor(m);
    case 249:
    case 251:
        if (!fc) return RecordGone(m, "club");
        if (m._mailType == MT::AllBudgetsIncreaseRequest) fc->AcceptAllBudgetIncreaseRequest();
        else if (m._value3 != 0) fc->AcceptEmergencyWageBudgetIncreaseRequest(static_cast<float>(m._value2));
        else fc->AcceptWageBudgetIncreaseRequest();
        return End(Ending::RemoveAndGoBack);
    case 279:
    case 280: return AdvertisingOffer(m, true);
    case 281: return BuyAdvertisingPush(m);
    case 284:
        if (!fc) return RecordGone(m, "club");
        fc->UpdatePremiumStadiumAdvertiser(m._value3, m._value1, m._value2);
        return End(Ending::RemoveAndGoBack);
    case 286:
        if (!fc) return RecordGone(m, "club");
        // _value3 goes in unchanged here, without the current year that AcceptSponsor adds.
        fc->UpdateSponsorship(static_cast<int>(SponsorshipType::NamingRights), m._value1, m._value3, m._value2);
        // A third of the yearly figure passed above, in whole numbers, is paid on top at signing:
        // 1,000,000 brings 333,333.
        fc->RecieveSponshordhipBonus(m._value2 / 3);
        return End(Ending::RemoveAndGoBack);
    case 290: return Opening(MailScreen::FinancialBreakdown);
    default: return End(Ending::Stay);
    }
}

// Club types missing here, such as 237 or 249, have their left button settled in Left before this
// is reached.
Outcome ClubLeft(Mail& m)
{
    switch (static_cast<int>(m._mailType)) {
    case 239:
    case 240: return NegotiateSponsor(m);
    case 241: return RejectSponsor(m);
    case 279:
    case 280: return AdvertisingOffer(m, false);
    default: return End(Ending::InboxOnly);
    }
}

// ---- Career, jobs and competitions.

int InterviewType(const Mail& m)
{
    // Type 261 splits on _value1: 1 gives kind 3 and anything else kind 4. Type 288, also a job
    // offer, has no case and takes the default 4.
    switch (static_cast<int>(m._mailType)) {
    case 259: return 1;
    case 260: return 2;
    case 261: return m._value1 == 1 ? 3 : 4;
    case 262: return 5;
    case 263: return 6;
    default: return 4;
    }
}

Outcome FindOutMore(Mail& m)
{
    Club* club = m.GetClub();
    if (!club) return RecordGone(m, "club");
    // Opens with Stay, so the offer remains in the box while the interview is held and can still
    // be declined.
    Outcome out = Opening(MailScreen::Interview, nullptr, nullptr, club);
    out.interviewType = InterviewType(m);
    out.term = m._value2;
    return out;
}

Outcome DeclineJob(Mail& m)
{
    Headline(NewsPaperHeadline::YouJobReject, m._clubID, -1);
    return End(Ending::RemoveAndBackToInbox);
}

void ApproveFirstTeam(bool approved)
{
    // Without a data manager or its user data the answer is not recorded, yet the mail is still
    // removed by the caller.
    if (DataManager::Instance)
        if (UserMessageData* flags = DataManager::Instance->UserMsgData()) flags->FirstTeamPlayersApprovedForNextU23Match = approved;
}

// Used both to route a mail to the career handlers and to choose inside them, so a type added here
// gets the interview on the right button and the rejection headline on the left.
bool IsJobOffer(int t) { return (t >= 259 && t <= 263) || t == 288; }

Outcome CareerRight(Mail& m)
{
    const int t = static_cast<int>(m._mailType);
    if (IsJobOffer(t)) return FindOutMore(m);
    if (t == 272) return Opening(MailScreen::Fixtures);
    if (t == 294) {
        Outcome out = Opening(MailScreen::JobsAgentMode);
        // Each flag is true for exactly 1; any other value leaves it false.
        out.higherRated = m._value1 == 1;
        out.preferredCountry = m._value2 == 1;
        return out;
    }
    if (t == 313) {
        ApproveFirstTeam(true);
        return End(Ending::RemoveAndGoBack);
    }
    if (t == 340) return Opening(MailScreen::MonthlyAwards);
    return End(Ending::Stay);
}

Outcome CareerLeft(Mail& m)
{
    const int t = static_cast<int>(m._mailType);
    if (IsJobOffer(t)) return DeclineJob(m);
    if (t == 313) {
        ApproveFirstTeam(false);
        return End(Ending::RemoveAndBackToInbox);
    }
    return End(Ending::InboxOnly);
}

// ---- The two handlers.

bool IsViewProfile(int t) { return OneOf(t, {27, 28, 52, 53, 171, 179, 180, 189, 195, 202, 207, 220, 227, 228, 266}); }
// These groups are tested by Left alone, so a type may also be in a view or area group that serves
// its right button: 249 goes back to the inbox on the left and raises budgets on the right.
bool IsReturn(int t) { return OneOf(t, {27, 48, 52, 53, 179, 180, 189, 195, 202, 220, 249, 251, 315, 335, 336, 337}); }
bool IsDismiss(int t) { return OneOf(t, {177, 227, 228, 237, 272, 281, 284, 286}); }
bool IsWithdraw(int t) { return OneOf(t, {50, 51, 54, 185, 207}); }

// The three area groups share no type, and whatever is in none of them goes to the transfer
// handlers. A new contract, club or career type left out here would end up there unnoticed.
bool IsContract(int t) { return OneOf(t, {163, 204, 209, 291, 297, 341}); }
bool IsClub(int t) { return OneOf(t, {237, 239, 240, 241, 249, 251, 279, 280, 281, 284, 286, 290}); }
bool IsCareer(int t) { return IsJobOffer(t) || OneOf(t, {272, 294, 313, 340}); }

// The plain endings must come before the areas. Type 237 is also a club type and would get
// InboxOnly from ClubLeft, leaving in the box a mail that dismissing should remove.
Outcome Left(Mail& m)
{
    const int t = static_cast<int>(m._mailType);
    if (IsReturn(t)) return End(Ending::BackToInbox);
    if (IsDismiss(t)) return End(Ending::RemoveAndBackToInbox);
    if (IsWithdraw(t)) return Withdraw(m);
    if (IsContract(t)) return ContractLeft(m);
    if (IsClub(t)) return ClubLeft(m);
    if (IsCareer(t)) return CareerLeft(m);
    return TransferLeft(m);
}

Outcome Right(Mail& m)
{
    const int t = static_cast<int>(m._mailType);
    if (IsViewProfile(t)) return ViewProfile(m);
    if (t == 6) return Opening(MailScreen::StaffCard, nullptr, m.GetStaff());
    // Here a missing staff id keeps the display where it is, while type 6 above opens the card
    // with whatever GetStaff gives.
    if (t == 48) return m._staffID == -1 ? End(Ending::Stay) : Opening(MailScreen::StaffCard, nullptr, m.GetStaff());
    if (OneOf(t, {214, 215})) return GrantPermission(m);
    if (IsContract(t)) return ContractRight(m);
    if (IsClub(t)) return ClubRight(m);
    if (IsCareer(t)) return CareerRight(m);
    return TransferRight(m);
}

Outcome LeftOf(Mail& m)
{
    const int t = static_cast<int>(m._mailType);
    // Caught ahead of Left, where 214 and 215 belong to no group and would fall through to
    // InboxOnly, leaving the request without a refusal.
    if (OneOf(t, {214, 215})) return RefusePermission(m);
    return Left(m);
}

} // namespace

namespace {

// Returns a pointer the mailbox owns, good until that mail is destroyed, or null once the id is no
// longer held.
Mail* Delivered(uint32_t mailID)
{
    for (const auto& held : MailManager::MailBox())
        if (held->_mailID == mailID) return held.get();
    return nullptr;
}

// Answers that take the mail away before they act.
bool RemovesFirst(MT type, MailDecisions::Button button)
{
    // For these two the later lookup finds nothing, so Press reports the mail as removed although
    // the reaction's ending may not ask for it.
    return (type == MT::YourTransferOfferRejected3 && button == MailDecisions::Button::Right) ||
           (type == MT::ContractOfferInviteBetterOffer && button == MailDecisions::Button::Left);
}

} // namespace

MailDecisions::Outcome MailDecisions::Press(Mail& mail, Button button)
{
    // Either button answers the mail: it no longer holds the days.
    if (mail._requiresAction >= 0) mail._requiresAction = -2;
    // Asked again at the press, so the button is judged by what the mail shows now. If that side
    // has no caption, the answered mark above is all that changes.
    const Shown shown = Show(mail);
    if (!(button == Button::Left ? shown.left : shown.right)) return End(Ending::Stay);
    // The reactions read a copy: a sale or a loan clears the mails about the player, this one too.
    const uint32_t id = mail._mailID;
    Mail copy = mail;
    // From here on mail may refer to a destroyed object. The type is read before the call, and
    // what follows uses the copy and the saved id.
    if (RemovesFirst(mail._mailType, button)) MailManager::DestroyMail(&mail);
    Outcome out = button == Button::Left ? LeftOf(copy) : Right(copy);
    // Looked up by id and not through the old reference, because the reaction itself may have
    // cleared the mail; this avoids destroying it twice.
    Mail* still = Delivered(id);
    const bool removing = out.ending == Ending::RemoveAndBackToInbox || out.ending == Ending::RemoveAndGoBack;
    if (still && removing) MailManager::DestroyMail(still);
    // True also when the reaction or the early removal took the mail away under an ending such as
    // GoBack, so a caller can rely on this flag and not on the ending.
    out.removed = !still || removing;
    return out;
}

int MailDecisions::FollowUps() { return g_followUps; }
// Clears the count and nothing else; letters and headlines already posted stay.
void MailDecisions::HardReset() { g_followUps = 0; }
