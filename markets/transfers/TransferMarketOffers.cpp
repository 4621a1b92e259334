// Offers between clubs: gathered for each player and resolved together, the best offer's club
// signing him; an offer for one of the user's players becomes a mail the user answers.
#include "markets/transfers/TransferMarket.h"
#include "markets/transfers/TransferMarketRules.h"

#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "markets/negotiation/AgentTerms.h"
#include "messages/Mail.h"
#include "messages/MailManager.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/MoneyValue.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/SquadStatus.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/UserMessageData.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <algorithm>

namespace {

using transfer_rules::kSellerSquadFloor;

// A user's player newer at the club than this many days is not for sale.
constexpr int kSettlingDays = 90;
// An unlisted user's player is not offered for below this share of his valuation.
constexpr double kLowestOfferShare = 0.2;
constexpr int32_t kOfferMailExpiry = 14;
constexpr int32_t kOutcomeMailExpiry = 7;
// A reserve this close below the club rating still makes the manager ask the user to keep him.
constexpr int kReserveWorthKeeping = 4;
// A buyer this far above the user's club turns the player's head.
constexpr int kTempted = 8;

bool IsUsersPlayer(const Player& player)
{
    const Club* myClub = World::MyClub();
    return myClub != nullptr && player.GetClub() == myClub;
}

bool UserPlaysManager()
{
    const TRVUser* user = World::CurrentUser();
    return user && user->PlayingInManagerRole;
}

std::string BoardSender() { return Utils::StringFormat(host::Localisation::Get("The_Board")); }

// What a club offers for one of the user's players.
int32_t FeeForUsersPlayer(Player& player, Club* buyer, int32_t valuation)
{
    if (player.IsTransferListed()) return player.GetMinTransferFee(true);
    const int32_t base = player.GetBaseValueToClub(buyer);
    if (base <= valuation) return base;
    const int64_t above = static_cast<int64_t>(base) - valuation;
    const int64_t d = player.GetRoundedOverallRating() >= 85 ? ToMoney(static_cast<double>(above) / 1.2) : above / 2;
    return ToMoney(Utils::RoundToSignificantFigure(static_cast<double>(valuation + d)));
}

bool ForcedToSell(const Club& myClub)
{
    const UserMessageData* data = DataManager::Instance ? DataManager::Instance->UserMsgData() : nullptr;
    const int month = DateManager::gameDate.Month();
    return data && data->DaysOverTransferBudget >= 1 && (month == 8 || month == 1) &&
           myClub.GetFinanceController().ShouldForceSell();
}

void PostManagerPlea(Club& myClub, const Player& player, TickerTapePanelType kind)
{
    Staff* adviser = myClub.GetStaffMember(UserPlaysManager() ? StaffType::AssistantManager : StaffType::Manager);
    if (!adviser) return;
    TickerTapeList::NewMessage(adviser, kind, "ButtonOkay", "PlayerProfile", 0, player._pID);
}

// A club's bid for one of the user's players: a mail to answer, the manager's plea, the player's head turned.
void TellUserOfBid(Club& myClub, Player& player, const PlayerTransferOffer& offer, int32_t fee)
{
    MailManager::AddMail(MailType::TransferOfferReceived1, Mail::GetManagerAtClubAddressLine(offer._club),
                         kOfferMailExpiry, 0, 0, &player, nullptr, offer._club, fee, std::nullopt, offer._wageAmount,
                         host::Random::Range(0, 3));
    const int rating = player.GetRoundedOverallRating();
    const int clubRating = myClub.GetClubRating();
    if (player._squadStatus == SquadStatus::Reserves && rating > clubRating - kReserveWorthKeeping)
        PostManagerPlea(myClub, player, TickerTapePanelType::ManagerDontSellPlayerRes);
    if (player._squadStatus == SquadStatus::FirstString)
        PostManagerPlea(myClub, player, TickerTapePanelType::ManagerDontSellPlayer);
    if (offer._club->GetClubRating() > clubRating + kTempted)
        TickerTapeList::NewMessage(&player, TickerTapePanelType::PlayerWantsToJoinClub, std::nullopt, "ButtonOkay", 0,
                                   offer._club->_clubID);
}

void PostSoldByBoard(Player& player, Club* buyer, int32_t fee)
{
    MailManager::AddMail(MailType::PlayerSoldByBoard, BoardSender(), 7, 0, -1, &player, nullptr, buyer, fee);
}

// The user's offer among a player's offers, when he made one.
std::optional<PlayerTransferOffer> UsersOffer(const PlayerOfferList& list)
{
    const Club* myClub = World::MyClub();
    if (!myClub) return std::nullopt;
    for (const PlayerTransferOffer& offer : list.offers)
        if (offer._club == myClub) return offer;
    return std::nullopt;
}

// The offer with the highest wage above 0, the earliest on equal wages.
std::optional<PlayerTransferOffer> BestWage(const PlayerOfferList& list)
{
    const PlayerTransferOffer* best = nullptr;
    for (const PlayerTransferOffer& offer : list.offers)
        if (offer._club && offer._wageAmount > 0 && (!best || offer._wageAmount > best->_wageAmount)) best = &offer;
    if (!best) return std::nullopt;
    return *best;
}

struct Bid {
    PlayerTransferOffer offer;
    int32_t amount = 0;
};

// The highest bid for a contracted player, the higher wage on equal bids, the earliest on both.
std::optional<Bid> BestBid(Player& player, const PlayerOfferList& list)
{
    const int32_t minimum = player.GetMinTransferFee(false);
    const auto count = static_cast<int32_t>(list.offers.size());
    std::optional<Bid> best;
    for (const PlayerTransferOffer& offer : list.offers) {
        if (!offer._club) continue;
        if (offer._linkedRequest && offer._linkedRequest->_maxPrice < minimum) continue;
        if (player.GetBaseValueToClub(offer._club) <= minimum) continue;
        const int32_t amount = TransferMarket::GetBidAmount(player, offer, count);
        if (amount == 0 && offer._wageAmount == 0) continue;
        const bool better = !best || amount > best->amount ||
                            (amount == best->amount && offer._wageAmount > best->offer._wageAmount);
        if (better) best = Bid{offer, amount};
    }
    return best;
}

int OwnPlayers(const Club& club)
{
    const auto& players = club._squadController->GetPlayers();
    return static_cast<int>(std::count_if(players.begin(), players.end(), [](const Player* p) { return p && !p->IsOnLoan(); }));
}

// A keeper of the club's own besides `player`: one borrowed goes back at the end of his loan.
bool HasOtherKeeper(const Club& club, const Player& player)
{
    const auto& players = club._squadController->GetPlayers();
    return std::any_of(players.begin(), players.end(), [&](const Player* p) {
        return p && p != &player && !p->IsOnLoan() && p->_position == PlayingPosition::GK;
    });
}

bool IsFiled(const PlayerSearchRequestPtr& request)
{
    const auto list = TransferMarket::s_searchRequests.find(request->_position);
    return list != TransferMarket::s_searchRequests.end() &&
           std::find(list->second.begin(), list->second.end(), request) != list->second.end();
}

// A signing for the sought position has ended the search already.
void RemoveLinkedRequest(const PlayerTransferOffer& offer)
{
    if (offer._linkedRequest && IsFiled(offer._linkedRequest)) TransferMarket::RemoveSearchRequest(offer._linkedRequest);
}

// The outcome told to the user; `listed` is whether the player was listed when the offers were made.
void Inform(Club* oldClub, Club* joiningClub, Player& player, const PlayerTransferOffer* ourOffer,
            const PlayerTransferOffer* winningOffer, bool listed)
{
    Club* myClub = World::MyClub();
    if (myClub && joiningClub == myClub) {
        MailManager::AddMail(MailType::ContractOfferAccepted, Utils::GetAgentName(player, false), kOutcomeMailExpiry,
                             0, -1, &player);
        return;
    }
    if (!ourOffer) return;
    if (player.GetClub() && winningOffer && !listed && oldClub)
        MailManager::AddMail(MailType::TransferRejectedOutBid, oldClub->_clubName, kOutcomeMailExpiry, 0, -1, &player,
                             nullptr, oldClub);
    else
        MailManager::AddMail(MailType::ContractRejectedOutBid, Utils::GetAgentName(player, false), kOutcomeMailExpiry,
                             0, -1, &player);
    TransferMarket::ClearPlayerBid(player);
}

void Resolve(Player& player, const PlayerOfferList& list)
{
    Club* oldClub = player.GetClub();
    const bool listed = player.IsTransferListed();
    const std::optional<PlayerTransferOffer> ourOffer = UsersOffer(list);
    const PlayerTransferOffer* ours = ourOffer ? &*ourOffer : nullptr;

    // Offers for several of a club's players are settled together: the last ones may not leave it
    // short of a match squad of its own once its borrowed players go back.
    // Nor may they take its last goalkeeper: no side can be fielded without one.
    const bool lastKeeper = player._position == PlayingPosition::GK && oldClub && !HasOtherKeeper(*oldClub, player);
    if (lastKeeper || (oldClub && OwnPlayers(*oldClub) <= kSellerSquadFloor)) {
        Inform(oldClub, nullptr, player, ours, nullptr, listed);
        return;
    }
    std::optional<PlayerTransferOffer> winner;
    int32_t fee = 0;
    if (listed || !oldClub) {
        winner = BestWage(list);
        fee = listed ? player.GetListedValue() : 0;
    } else if (const std::optional<Bid> bid = BestBid(player, list)) {
        winner = bid->offer;
        fee = bid->amount;
    }
    if (!winner) {
        Inform(oldClub, nullptr, player, ours, nullptr, listed);
        return;
    }
    Club* buyer = winner->_club;
    buyer->_squadController->Hire(&player, winner->_wageAmount, fee, -1, -1);
    if (buyer != World::MyClub()) RemoveLinkedRequest(*winner);
    Inform(oldClub, buyer, player, ours, &*winner, listed);
}

} // namespace

void TransferMarket::MakeOffer(Player& offeree, const PlayerTransferOffer& offer)
{
    if (!offer._club) {
        host::Log::Error("Offer without a club for " + offeree._playerName);
        return;
    }
    const auto existing = s_activeOffers.find(offeree._pID);
    if (existing != s_activeOffers.end()) {
        // The user answers one bid for his player at a time.
        if (!IsUsersPlayer(offeree)) existing->second.offers.push_back(offer);
        return;
    }
    if (!IsUsersPlayer(offeree)) {
        s_activeOffers.emplace(offeree._pID, PlayerOfferList{&offeree, {offer}});
        return;
    }
    Club& myClub = *World::MyClub();
    const int32_t valuation = offeree.GetGenericPlayerValuation();
    const int32_t fee = FeeForUsersPlayer(offeree, offer._club, valuation);
    if (offeree.GetTimeInJob() <= kSettlingDays) return;
    if (!offeree.IsTransferListed() && fee < ToMoney(kLowestOfferShare * valuation)) return;
    s_activeOffers.emplace(offeree._pID, PlayerOfferList{&offeree, {offer}});
    if (ForcedToSell(myClub)) {
        const int term = AgentTerms::GetRandomAgentTerm(offeree.GetAge(), offeree.GetRemainingContractMonths());
        offer._club->_squadController->Hire(&offeree, offer._wageAmount, fee, term, -1);
        // A player out on loan cannot be sold: then there is nothing to tell.
        if (offeree.GetClub() == offer._club) PostSoldByBoard(offeree, offer._club, fee);
        return;
    }
    TellUserOfBid(myClub, offeree, offer, fee);
}

void TransferMarket::ProcessOffers(bool endOfWindow)
{
    // By index: a signing may reach back into the market, and the entries must stay where they are.
    for (size_t i = 0; i < s_activeOffers.size(); ++i) {
        Player* player = (s_activeOffers.begin() + static_cast<std::ptrdiff_t>(i))->second.offeree;
        if (!player || player->IsOnLoan() || IsUsersPlayer(*player) || player->IsTransferLocked()) continue;
        // Copied: the signing below may change what the map holds.
        const PlayerOfferList list = (s_activeOffers.begin() + static_cast<std::ptrdiff_t>(i))->second;
        Resolve(*player, list);
    }
    ClearActiveOffers(endOfWindow);
}

void TransferMarket::ClearActiveOffers(bool endOfWindow)
{
    if (endOfWindow) {
        for (const auto& club : World::Clubs())
            if (club) club->_squadController->ResetTransferStates();
        s_activeOffers.clear();
        return;
    }
    // The user's players keep theirs until the close: one bid for each a window.
    s_activeOffers.erase_if([](const auto& entry) { return !entry.second.offeree || !IsUsersPlayer(*entry.second.offeree); });
}

void TransferMarket::InformMyClubIfNeeded(Club* oldClub, Club* joiningClub, Player& player,
                                          const PlayerTransferOffer* ourOffer, const PlayerTransferOffer* winningOffer)
{
    Inform(oldClub, joiningClub, player, ourOffer, winningOffer, player.IsTransferListed());
}

int32_t TransferMarket::GetTransferNegotiationPayement(int32_t forMailType, int32_t fullOffer, int32_t offerType)
{
    float factor = 1.0f;
    if (forMailType == static_cast<int32_t>(MailType::TransferOfferReceived1))
        factor = offerType == 0 ? 1.1f : offerType == 1 ? 0.85f : offerType == 2 ? 0.75f : 0.0f;
    else if (forMailType == static_cast<int32_t>(MailType::TransferOfferReceived2))
        factor = offerType == 1 ? 1.1f : offerType == 2 ? 0.85f : 0.0f;
    return AgentTerms::RoundTransferFee(ToMoney(static_cast<float>(fullOffer) * factor));
}

bool TransferMarket::AreBoardSellingPlayer(Club& biddingClub, Player& player, int32_t offer, int32_t wage, int32_t term)
{
    const Club* myClub = World::MyClub();
    if (!myClub) return false;
    const FinanceController& finance = myClub->GetFinanceController();
    const bool deepInDebt = finance._balance < -4LL * myClub->_fanbase;
    const bool sells = deepInDebt && finance._financialHealth >= 3 && myClub->_boardStyle >= 2 &&
                       offer > 2LL * player.GetGenericPlayerValuation() && !player.IsOnLoan();
    if (!sells) return false;
    biddingClub._squadController->Hire(&player, wage, offer, term, -1);
    return true;
}
