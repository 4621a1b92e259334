// Buyers found at once for one of the user's players: the searching clubs first, then for a star
// every club below him. The user hears the three best offers; a board that sells takes the best.
#include "markets/transfers/TransferMarket.h"
#include "markets/transfers/TransferMarketRules.h"

#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "markets/negotiation/AgentTerms.h"
#include "messages/Mail.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/MoneyValue.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"

#include <algorithm>
#include <cmath>

namespace {

using transfer_rules::CanSign;

// Only a player this good is offered to clubs that are not searching for him.
constexpr int kStarRating = 86;
// How far, in rating points either way, a searching club's attractiveness may lie from the
// player's rating when the board sells.
constexpr int kBoardAttractionGap = 2;
// The wider gap allowed when the offers go to the user instead.
constexpr int kAttractionGap = 8;
// An offer below this share of the valuation is not shown to the user.
constexpr double kLowestOfferShare = 0.25;
constexpr size_t kMailedOffers = 3;
constexpr int32_t kMailExpiry = 7;
// A contract this short brings offers without a fee.
constexpr int kNoFeeMonths = 7;
// A club with this many better players of the position wants no more.
constexpr int kBetterPlayersEnough = 2;

using Offer = TransferMarket::ImmediateOffer;

// Rounds before converting to money, so the fees compared, mailed and paid are already the rounded
// ones.
int32_t Significant(double amount) { return ToMoney(Utils::RoundToSignificantFigure(amount)); }

// What the buyers found: the board's best buyer, or every offer worth telling the user of.
struct Buyers {
    // Set by any offer the club can afford, even one too low to be mailed. A lowball from a
    // searching club therefore still keeps the other clubs from being asked.
    bool answered = false;
    // Filled only in a board sale; a null club means no buyer yet.
    Offer best;
    // Filled only when the user decides, in the order the clubs were asked.
    std::vector<Offer> offers;
};

// Puts one club's offer into `buyers`. A club that cannot afford its own offer leaves no trace
// there.
void Ask(Player& player, int32_t valuation, bool sellByBoard, Club& club, double scalar, Buyers& buyers)
{
    Offer offer{&club, 0, 0};
    if (!TransferMarket::GetImmediateBuyerOffer(player, valuation, sellByBoard, club, scalar, offer.fullOffer,
                                                offer.wageOffer))
        return;
    buyers.answered = true;
    if (sellByBoard) {
        // Strictly greater, so of two equal fees the club asked first keeps the sale.
        if (!buyers.best.club || offer.fullOffer > buyers.best.fullOffer) buyers.best = offer;
    } else if (offer.fullOffer >= kLowestOfferShare * valuation) {
        // At a valuation of 10,000,000 an offer of 2,500,000 still gets here and one of 2,400,000
        // does not.
        buyers.offers.push_back(offer);
    }
}

// Asks only clubs with a search filed under the player's exact position, so with no such list
// nobody answers and the caller may widen the round.
void AskSearchingClubs(Player& player, int32_t valuation, bool sellByBoard, double scalar, Buyers& buyers)
{
    const auto list = TransferMarket::s_searchRequests.find(player._position);
    if (list == TransferMarket::s_searchRequests.end()) return;
    const int gap = sellByBoard ? kBoardAttractionGap : kAttractionGap;
    const int rating = player.GetRoundedOverallRating();
    // Copied: a board's sale below may end searches.
    const std::vector<PlayerSearchRequestPtr> requests = list->second;
    for (const PlayerSearchRequestPtr& request : requests) {
        Club* club = request ? request->_requestee : nullptr;
        if (!club || club->IsUsersClub() || !CanSign(*club, player)) continue;
        // For a player rated 80 the user hears from clubs with an attractiveness of 72 to 88,
        // while a board sale reaches only 78 to 82.
        if (std::fabs(club->GetClubAttractiveness() - static_cast<float>(rating)) > static_cast<float>(gap)) continue;
        Ask(player, valuation, sellByBoard, *club, scalar, buyers);
    }
}

// Counts team mates of his position rated strictly higher; equals do not count. For a player rated
// 88, mates at 89 and 90 are enough, but mates at 88 and 90 are not.
bool HasEnoughBetter(const Club& club, const Player& player)
{
    const int rating = player.GetRoundedOverallRating();
    int better = 0;
    for (const Player* mate : club._squadController->GetPlayers())
        if (mate && mate->_position == player._position && mate->GetRoundedOverallRating() > rating) ++better;
    return better >= kBetterPlayersEnough;
}

// The wider round for a star. These clubs have no search open, so the tests differ: the club must
// be rated below him, must attract him and must still have room for him in his position.
void AskAllClubs(Player& player, int32_t valuation, bool sellByBoard, double scalar, Buyers& buyers)
{
    const int rating = player.GetRoundedOverallRating();
    for (const auto& held : World::Clubs()) {
        Club& club = *held;
        // A club rated the same as the player is left out as well.
        if (club.IsUsersClub() || club.GetClubRating() >= rating || !CanSign(club, player)) continue;
        if (!player.IsPlayerAttractedToClub(&club) || HasEnoughBetter(club, player)) continue;
        Ask(player, valuation, sellByBoard, club, scalar, buyers);
    }
}

// Takes the offers by value because it sorts them.
void MailOffers(Player& player, std::vector<Offer> offers)
{
    // Highest fee first; the stable sort keeps equal fees in the order the clubs were asked.
    std::stable_sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.fullOffer > b.fullOffer; });
    // Depends on the player's contract alone, so all the mails of one call share the same type.
    const bool noFee = player.GetRemainingContractMonths() <= kNoFeeMonths;
    for (size_t i = 0; i < std::min(kMailedOffers, offers.size()); ++i) {
        const Offer& offer = offers[i];
        MailManager::AddMail(noFee ? MailType::OfferWithNoFee : MailType::TransferOfferReceived1,
                             Mail::GetManagerAtClubAddressLine(offer.club), kMailExpiry, 0, 0, &player, nullptr,
                             offer.club, offer.fullOffer, std::nullopt, offer.wageOffer,
                             noFee ? 0 : host::Random::Range(0, 3));
    }
}

// The caller must have checked that `best.club` is set.
void SellByBoard(Player& player, const Offer& best)
{
    const int term = AgentTerms::GetRandomAgentTerm(player.GetAge(), player.GetRemainingContractMonths());
    best.club->_squadController->Hire(&player, best.wageOffer, best.fullOffer, term, -1);
    // The hire is judged by its outcome: unless the player now belongs to the buyer, no mail
    // reports a sale.
    if (player.GetClub() != best.club) return;
    MailManager::AddMail(MailType::PlayerSoldByBoard, Utils::StringFormat(host::Localisation::Get("The_Board")),
                         kMailExpiry, 0, -1, &player, nullptr, best.club, best.fullOffer);
}

} // namespace

// Returns true once offers are mailed or a board sale has been tried, and false when no club made
// an offer worth passing on.
bool TransferMarket::FindImmediateBuyersForPlayer(Player& player, int32_t valuation, bool sellByBoard)
{
    if (valuation <= 0) {
        host::Log::Warning("No buyer looked for at a valuation of " + std::to_string(valuation));
        return false;
    }
    // A player away on loan or not for sale cannot be signed: no club is asked.
    if (player.IsOnLoan() || player.IsTransferLocked()) return false;
    // The share of fee and wage that a club's budgets must cover today. With 30 days left it is
    // 1.25 - 0.6 = 0.65; from 12 days down it stays at 1.0. Only the budget test is eased, the
    // offer itself is not lowered.
    const double scalar = std::min(1.25 - 0.02 * GameController::GetDaysLeftOfTransferWindow(), 1.0);
    Buyers buyers;
    AskSearchingClubs(player, valuation, sellByBoard, scalar, buyers);
    if (!buyers.answered) {
        if (player.GetRoundedOverallRating() < kStarRating) return false;
        AskAllClubs(player, valuation, sellByBoard, scalar, buyers);
        if (!buyers.answered) return false;
    }
    if (sellByBoard) {
        if (!buyers.best.club) return false;
        SellByBoard(player, buyers.best);
        return true;
    }
    // Reached when clubs did answer but each bid below a quarter of the valuation.
    if (buyers.offers.empty()) return false;
    MailOffers(player, std::move(buyers.offers));
    return true;
}

// Works out one club's fee and wage and tells whether its budgets allow them. Both outputs are
// written before the budget tests, so they are filled even when the result is false.
bool TransferMarket::GetImmediateBuyerOffer(Player& player, int32_t valuation, bool sellByBoard, Club& offerClub,
                                            double transferWindowScalar, int32_t& fullOffer, int32_t& wageOffer)
{
    const double base = player.GetBaseValueToClub(&offerClub);
    int32_t fee = Significant(std::trunc(host::Random::Range(0.9f, 1.1f) * base));
    // A bid above the valuation is drawn again just under it: at a valuation of 10,000,000 a first
    // bid of 10,800,000 becomes 9,000,000 to 10,000,000 before rounding.
    if (fee > valuation) fee = Significant(host::Random::Range(0.9f, 1.0f) * static_cast<double>(valuation));
    const int months = player.GetRemainingContractMonths();
    // One branch at most applies, so the cuts never stack: a board sale halves the fee whatever
    // the contract or the time in the job.
    if (sellByBoard) {
        fee = Significant(0.5 * fee);
    } else if (months <= 12) {
        // Rated 80 with 6 months left gives 0.2 + 0.3 = 0.5 of the fee. Rated 70 with 3 months
        // gives 0.15, lifted to the floor of 0.2. A top player near 12 months can pass 1 and raise
        // the fee.
        const double k = std::clamp((player.GetRoundedOverallRating() - 70) / 50.0 + months / 20.0, 0.2, 1.2);
        fee = Significant(k * fee);
    } else if (player.GetTimeInJob() <= 369) {
        fee = Significant(0.5 * fee);
    } else if (player.GetTimeInJob() <= 499) {
        fee = Significant(0.8 * fee);
    }
    fullOffer = fee;
    wageOffer = player.GetWageEstimateForClub(&offerClub);
    const FinanceController& finance = offerClub.GetFinanceController();
    // A wage that uses up the budget exactly still passes, whereas the fee below must stay under
    // its budget.
    if (finance.GetRemainingWageBudget(false) < ToMoney(wageOffer * transferWindowScalar)) return false;
    return ToMoney(fee * transferWindowScalar) < finance.GetRemainingTransferBudget(true);
}
