/*
 * Drives the listing pop-up for one player: SetPlayer chooses him, Open works out his valuation
 * and the fee range, the two step buttons move the fee inside that range, and OnAccept or
 * OnOfferToClubs ends the talk. Open must follow a successful SetPlayer, because it replaces the
 * starting fee with the valuation and sets the limits the buttons rely on. Both closing methods
 * check again that the player is available before they act.
 */
#include "markets/negotiation/TransferListing.h"

#include "markets/negotiation/BoardWarnings.h"
#include "markets/negotiation/TalkFigures.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/MailType.h"
#include "model/MoneyValue.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/SquadStatus.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Avatar.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace TalkFigures;

// The board keeps a squad of at least this many.
constexpr size_t kSmallestSquad = 19;
// A first-team player with more months than this left is not offered around.
constexpr int kFirstTeamMonths = 12;


void BoardWarning(const char* text, const Player& player)
{
    ScreenRequests::Post(ScreenRequest::Warning{"The_Board", text, Avatar::GetSeedForBoard(World::MyClub()), false,
                                                false, player._pID});
}

} // namespace

bool TransferListing::SetPlayer(Player* newPlayer, int32_t startValue)
{
    // Cleared before the checks, so after a refusal no earlier player is left for the other
    // methods to act on.
    player = nullptr;
    if (!newPlayer || BoardWarnings::RefuseUnavailablePlayer(*newPlayer)) return false;
    player = newPlayer;
    transferFee = startValue;
    return true;
}

void TransferListing::Open()
{
    // Reset before the null check, so a pop-up opened again carries over neither the last message
    // nor the last dismissal.
    dismissed = false;
    listedText.clear();
    if (!player) return;
    valuation = player->GetGenericPlayerValuation();
    transferFee = valuation;
    minFee = Round(valuation * 0.5);
    maxFee = Round(valuation * 2.0);
    recommendAskingPrice = Utils::StringFormat(Term("OurRecommendenationAmount"),
                                               Utils::GetFormattedCurrency(valuation));
}

// For example 125 is 2.5 steps and becomes 100, while 175 is 3.5 steps and becomes 200.
int32_t TransferListing::RoundTransferFee(int32_t fee) { return ToMoney(std::nearbyint(fee / 50.0) * 50.0); }
int32_t TransferListing::GetActualTransferFee() const { return RoundTransferFee(transferFee); }

void TransferListing::OnIncreaseFee()
{
    transferFee = std::min(maxFee, transferFee + Step(transferFee, true));
}

void TransferListing::OnDecreaseFee()
{
    transferFee = std::max(minFee, transferFee - Step(transferFee, false));
}

void TransferListing::OnAccept()
{
    // Set before any check: the pop-up closes even when the listing is refused, and listedText
    // then stays empty.
    dismissed = true;
    if (!player || BoardWarnings::RefuseUnavailablePlayer(*player)) return;
    const int32_t fee = GetActualTransferFee();
    // The player is listed at no more than his valuation, however high the fee was raised.
    const int32_t askingPrice = std::min(fee, valuation);
    Club* club = player->GetClub();
    // A squad of 18 blocks the listing and 19 lets it through; the board's mail then names the
    // uncapped fee.
    if (!club || club->_squad._allPlayers.size() < kSmallestSquad) {
        MailManager::AddMail(MailType::TransferListBlocked, BoardText(), 14,
                             0, -1, player, nullptr, World::MyClub(), fee);
        return;
    }
    player->TransferListPlayer(askingPrice);
    listedText = Utils::StringFormat(Term("PlayerNameTransferListed"), player->_playerName);
    TransferMarket::FindImmediateBuyersForPlayer(*player, askingPrice, false);
}

void TransferListing::OnOfferToClubs()
{
    dismissed = true;
    if (!player || BoardWarnings::RefuseUnavailablePlayer(*player)) return;
    // Both conditions must hold: a first-team player with 12 months left may be offered, with 13
    // he may not.
    if (player->_squadStatus == SquadStatus::FirstString && player->GetRemainingContractMonths() > kFirstTeamMonths) {
        BoardWarning("TransferPlayerBlocked", *player);
        return;
    }
    BoardWarning("E_LoanAccepted", *player);
    // An offer mail already there for this player stops a second search for buyers.
    if (MailManager::DoesMailForPlayerExist(MailType::TransferOfferReceived1, player) ||
        MailManager::DoesMailForPlayerExist(MailType::OfferWithNoFee, player))
        return;
    TransferMarket::FindImmediateBuyersForPlayer(*player, GetActualTransferFee(), false);
}
