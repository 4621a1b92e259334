/*
 * Plays the club's transfer business, at most one approach a day and one renewal attempt a month.
 * BetweenDays sets the pace; Approach chooses a player, settles the fee with his club through
 * FeeTalk and hands him to TalkTerms, which bargains with the agent through ContractTalk. RenewOne
 * goes to TalkTerms directly, since no fee is due. Each stage adds to the shared tally, so the
 * printed line shows how far the talks got.
 */
#include "ScriptedDeals.h"

#include "markets/negotiation/ContractTalk.h"
#include "markets/negotiation/FeeTalk.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/World.h"
#include "simulation/GameController.h"

#include <algorithm>
#include <array>

namespace {

using ContractState = ContractTalk::WageOfferState;

// A contract with fewer days than this left is renewed.
constexpr int kExpiringDays = 365;
// Rounds of the contract talk before he gives up.
constexpr int kRounds = 4;

// The position with the fewest players, by the club's own count.
PlayingPosition WeakestPosition(const Club& club)
{
    // One counter for each of the position values 0 to 8. A value outside them, a negative one
    // included since it turns into a huge size_t, is left out by the bound check.
    std::array<int, 9> counts{};
    for (const Player* player : club._squad._allPlayers) {
        const auto index = static_cast<size_t>(player->_position);
        if (index < counts.size()) ++counts[index];
    }
    // The first of equal counts wins, so a tie goes to the lower position value: counts of 2, 1, 1
    // for positions 0, 1, 2 give position 1. A position nobody plays counts 0 and an empty squad
    // gives position 0.
    const auto fewest = std::min_element(counts.begin(), counts.end());
    return static_cast<PlayingPosition>(fewest - counts.begin());
}

bool Approachable(const Player& player, const Club& club)
{
    if (player.GetClub() == &club || player.IsOnLoan() || player.IsTransferLocked() || player.IsRetiring()) return false;
    if (TransferMarket::HasPlayerJoinedAClubRecently(player) || TransferMarket::HasPlayerBeenSoldByUsThisSeason(player))
        return false;
    // A player who already has two bids is left alone.
    return TransferMarket::GetNumPlayerBids(player) < 2;
}

} // namespace

std::string ScriptedDeals::Tally::Line() const
{
    std::string ids;
    for (const int32_t id : signedIDs) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    return "negotiation fee_talks=" + std::to_string(feeTalks) + " fees_agreed=" + std::to_string(feesAgreed) +
           " contract_talks=" + std::to_string(contractTalks) + " contracts_signed=" + std::to_string(contractsSigned) +
           " placed=" + std::to_string(placed) + " blocked=" + std::to_string(blocked) + " renewals=" +
           std::to_string(renewals) + " offers_max=" + std::to_string(offersMax) + " signed_ids=" + ids;
}

void ScriptedDeals::BetweenDays()
{
    Club* club = World::MyClub();
    if (!club) return;
    const int32_t day = DateManager::gameDate.DayOfYear();
    // A second call on the same game day does nothing, which keeps it to one approach a day. The
    // initial -1 matches no day, so the first call goes through.
    if (day == m_lastDealDay) return;
    m_lastDealDay = day;
    if (GameController::IsTransferWindowOpen() && !TransferMarket::HasReachedMaxDailyOffers()) Approach(*club);
    if (DateManager::gameDate.Month() != m_lastRenewalMonth) RenewOne(*club);
    // Sampled after the approach, so that an offer made today can count towards the maximum.
    NoteOffers();
}

void ScriptedDeals::NoteOffers() { m_tally.offersMax = std::max(m_tally.offersMax, TransferMarket::offersMadeToday); }

// The best player he can afford for the position: a free agent needs only his terms.
void ScriptedDeals::Approach(Club& club)
{
    const std::optional<std::vector<Player*>> pool = TransferMarket::GetAvailablePlayers(nullptr);
    if (!pool) return;
    const PlayingPosition wanted = WeakestPosition(club);
    const int32_t funds = FeeTalk::GetBoardLimit();
    // The agent asks about the player's minimum wage; the board allows its margin over the budget.
    const double wages = club.GetFinanceController().GetRemainingWageBudget(true);
    Player* best = nullptr;
    for (Player* player : *pool) {
        if (player->_position != wanted || !Approachable(*player, club)) continue;
        // A free agent skips this test, as there is no club to pay.
        if (player->GetClub() && player->GetMinFeeThatTheClubWillAccept() > funds) continue;
        if (player->GetMinimumWage() > wages) continue;
        // A listed player before a free agent: the club's fee is the first talk.
        const bool listed = player->GetClub() != nullptr;
        const bool bestListed = best && best->GetClub() != nullptr;
        // Being listed outranks ability: a listed player rated 70 replaces a free agent rated 85,
        // and only a listed player rated 71 or more replaces him in turn. On equal ratings the
        // earlier one in the pool stays.
        if (!best || listed > bestListed || (listed == bestListed && player->_overall > best->_overall)) best = player;
    }
    if (!best) return;
    // A bid accepted on an earlier day isn't made again: the talk goes straight to the player's
    // terms, as it does for a free agent.
    if (best->GetClub() && !TransferMarket::HasHadBidAccepted(*best)) {
        FeeTalk fee;
        if (!fee.SetPlayer(best, -1)) return;
        fee.Open();
        ++m_tally.feeTalks;
        // The shown fee is rounded: raised until it reaches the club's least, so no bid is wasted.
        fee.offer = fee.minimumFee;
        while (fee.GetActualOffer() < fee.minimumFee && fee.offer < fee.maxOffer) fee.IncreaseOffer();
        fee.OnAccept();
        // The ultimatum over a star player is one more question within the same talk, and a second
        // accept answers it.
        if (fee.currentState == FeeTalk::TransferOfferState::ultimatumStarPlayer) fee.OnAccept();
        // Terms are discussed only when both the talk and the market hold the fee as agreed.
        if (fee.currentState != FeeTalk::TransferOfferState::feeAgreed || !TransferMarket::HasHadBidAccepted(*best)) return;
        ++m_tally.feesAgreed;
    }
    TalkTerms(*best, false);
}

// He offers the agent's demanded package and takes a counter-offer.
void ScriptedDeals::TalkTerms(Player& player, bool renewal)
{
    ContractTalk talk;
    if (!talk.SetPlayer(&player, 0)) return;
    talk.Open();
    ++m_tally.contractTalks;
    talk.currentState = ContractState::makeInitialOffer;
    // The opening term is brought into the agent's range: with 2 to 4 desired, a term of 1 becomes
    // 2 and a term of 5 becomes 4.
    talk.term = std::clamp(talk.term, talk.minDesiredTerm, talk.maxDesiredTerm);
    for (int round = 0; round < kRounds && !talk.dismissed; ++round) {
        const ContractTalk::Package package = talk.GetPackage();
        // In these three states the wage and fee on the table stay untouched, so OnAccept answers
        // the terms as they stand. In the others the demand is copied in afresh each round,
        // because the package may have changed.
        if (talk.currentState != ContractState::finalOffer && talk.currentState != ContractState::ultimatum &&
            talk.currentState != ContractState::ultimatumThreshold) {
            talk.wage = package.demandedWage;
            talk.signingOnFeeAmount = std::max(package.demandedFee, talk.GetMinSigningOnFee());
        }
        talk.OnAccept();
        if (talk.currentState == ContractState::feeAgreed || talk.currentState == ContractState::consideringBids) break;
    }
    if (talk.dismissed && talk.notice.shown) ++m_tally.blocked;
    // An offer the player is still weighing against other bids counts as placed, not as signed. A
    // talk that runs out of rounds shows up in contractTalks alone.
    if (talk.currentState == ContractState::consideringBids) ++m_tally.placed;
    if (talk.currentState != ContractState::feeAgreed) return;
    if (renewal) {
        ++m_tally.renewals;
        return;
    }
    ++m_tally.contractsSigned;
    m_tally.signedIDs.push_back(player._pID);
}

void ScriptedDeals::RenewOne(Club& club)
{
    // The month is marked before the search, so a month with no contract to renew isn't searched
    // again the next day.
    m_lastRenewalMonth = DateManager::gameDate.Month();
    for (Player* player : club._squad._allPlayers) {
        if (player->IsOnLoan() || player->GetWontRenewContract()) continue;
        // Exactly 365 days left still qualifies; 366 is passed over.
        if (player->GetRemainingContractDays() > kExpiringDays) continue;
        TalkTerms(*player, true);
        // One talk uses up the month, whether or not it ended in a deal.
        return;
    }
}
