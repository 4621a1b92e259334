// Loans outside the window's offer cycle: the user's players offered to searching clubs (or lent
// at once by his staff), a spare prospect lent at a window's close, a prospect offered to the user,
// and the opening loan fee and the month a loan ends.
#include "markets/transfers/TransferMarket.h"
#include "markets/transfers/TransferMarketRules.h"

#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "markets/negotiation/AgentTerms.h"
#include "messages/Mail.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/MoneyValue.h"
#include "model/Player.h"
#include "model/SquadStatus.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using transfer_rules::CanSign;

// A borrower's rating lies this close to the player's.
constexpr int kRatingGap = 5;
// The share of his wage a borrower must be able to pay.
constexpr double kWageShare = 0.6;
// At most this many clubs are kept from one round of loan offers.
constexpr size_t kClubsOffered = 2;
constexpr int32_t kLoanMailExpiry = 7;
// A player of exactly this age can still be offered to the user.
constexpr int kLoaneeMaxAge = 21;
// The wage named in the offer to the user is capped at this multiple of his club's average wage.
constexpr double kLoaneeWageOfAverage = 2.5;

using Clubs = std::vector<Club*>;

// The clubs of the searches filed under the position, in filing order.
Clubs SearchingClubs(PlayingPosition position)
{
    Clubs clubs;
    // Uses `find` so that asking for a position nobody searches does not add an empty list.
    const auto list = TransferMarket::s_searchRequests.find(position);
    if (list == TransferMarket::s_searchRequests.end()) return clubs;
    for (const PlayerSearchRequestPtr& request : list->second)
        if (request && request->_requestee) clubs.push_back(request->_requestee);
    return clubs;
}

// A borrower close to the player's level, with a league, able to pay `wage` from the given budget.
bool CouldBorrow(Club& club, Player& player, double wage, bool perWeek)
{
    if (club.IsUsersClub() || &club == player.GetClub() || !club.GetCurrentLeague()) return false;
    // The gap counts both ways and includes its ends: a player rated 75 suits clubs rated 70 to
    // 80.
    if (std::abs(club.GetClubRating() - player.GetRoundedOverallRating()) > kRatingGap) return false;
    // `wage` must be in the same terms as the budget that `perWeek` selects. A budget that just
    // equals it is enough.
    if (club.GetFinanceController().GetRemainingWageBudget(perWeek) < wage) return false;
    return CanSign(club, player);
}

std::string BoardSender() { return Utils::StringFormat(host::Localisation::Get("The_Board")); }

// The opening fee alone, for callers that will not haggle and so need neither the step nor the
// ceiling.
int32_t BaseOffer(Player& player, Club& club)
{
    int32_t increments = 0;
    int32_t maxOffer = 0;
    return TransferMarket::GetLoanFeeBaseOffer(player, club, increments, maxOffer);
}

// Loaning out left to the staff: the best-paying club borrows him now, the manager's mail follows.
void StaffLend(Player& player, const Clubs& clubs, int32_t delay)
{
    // `clubs` must hold at least one club, since `best` is used below without a check;
    // `FindLoanTargetsForPlayer` returns earlier when it is empty.
    Club* best = nullptr;
    int32_t bestOffer = 0;
    for (Club* club : clubs) {
        const int32_t offer = BaseOffer(player, *club);
        if (!best || offer > bestOffer) {
            best = club;
            bestOffer = offer;
        }
    }
    Club& lender = *player.GetClub();
    // Tested before anything is sent, so a refused loan leaves no mail behind and keeps the open
    // offers.
    if (!lender._squadController->CanLoanOutPlayer(&player)) return;
    // Drawn once and used twice: a second draw could make the mail name another month than the
    // loan.
    const int32_t month = TransferMarket::GetRandomLoanExpireMonth();
    if (Staff* manager = lender.GetStaffMember(StaffType::Manager))
        MailManager::AddMail(MailType::ManagerAgreeLoan, manager->_name, kLoanMailExpiry, delay, -1, &player, nullptr,
                             best, bestOffer, std::nullopt, month);
    best->_squadController->Loan(&player, bestOffer, true, false, month);
    // Once he is lent, enquiries and offers still waiting for him have no purpose and are cleared.
    MailManager::ClearMailForPlayer(MailType::LoanEnquiryPlayer, &player);
    if (TRVUser* user = World::CurrentUser()) user->ClearLoanOffersForPlayer(player);
}

// Finds borrowers either inside the lender's country or outside it, never both at once. The player
// must have a club, which `QuickLoanPlayer` checks first.
Clubs QuickLoanClubs(Player& player, double wagePortion, bool domestic)
{
    Clubs found;
    const Country country = player.GetClub()->_countryID;
    for (Club* club : SearchingClubs(player._position))
        if ((club->_countryID == country) == domestic && CouldBorrow(*club, player, wagePortion, true))
            found.push_back(club);
    return found;
}

// Picks prospects of other clubs in the same country who fit the manager's play style and are a
// little better than his own rating.
bool IsLoanee(Player& player, const Club& myClub, const Staff& manager, int32_t weeklyBudget)
{
    const Club* club = player.GetClub();
    if (!club || club == &myClub || club->_countryID != myClub._countryID) return false;
    if (player._squadStatus != SquadStatus::Prospects || player.IsTransferListed() || player.IsOnLoan()) return false;
    const int rating = player.GetRoundedOverallRating();
    // Both ends are excluded: with a manager rated 80 the prospect must be rated 81 to 84.
    if (rating <= manager._rating || rating >= manager._rating + kRatingGap) return false;
    if (player._preferredPlaystyle != manager._preferredPlaystyle()) return false;
    // Needs room to spare: a wage of 10,000 calls for a weekly budget above 6,000.
    if (player._wage() * kWageShare >= weeklyBudget) return false;
    // The lender's tier number may not be higher than that of the user's club, so no prospect
    // comes from a lower division.
    return club->GetTier(true) <= myClub.GetTier(true) && player.GetAge() <= kLoaneeMaxAge;
}

} // namespace

// Collects the clubs able to borrow him, trims them to two at random, then either lends him at
// once through the staff or leaves the offers for the user to answer.
void TransferMarket::FindLoanTargetsForPlayer(Player& player, int32_t delay)
{
    Club* lender = player.GetClub();
    if (!lender) return;
    Clubs clubs;
    for (Club* club : SearchingClubs(player._position)) {
        // Only a first-tier lender reaches clubs abroad; others lend within their own country.
        const bool reachable = club->_countryID == lender->_countryID || lender->GetTier() == 1;
        if (reachable && CouldBorrow(*club, player, kWageShare * player._wage(), false)) clubs.push_back(club);
    }
    if (clubs.empty()) return;
    // Strikes out random clubs until two remain. The draw is used directly as an index, so it
    // depends on the upper bound of `Range` being left out.
    while (clubs.size() > kClubsOffered)
        clubs.erase(clubs.begin() + host::Random::Range(0, static_cast<int>(clubs.size())));
    const TRVUser* user = World::CurrentUser();
    if (user && user->leaveLoaningOutPlayersToStaff) {
        StaffLend(player, clubs, delay);
        return;
    }
    for (Club* club : clubs) SendLoanOfferForMyPlayer(&player, club, delay);
    // One unread notice serves for all waiting offers, so further players do not add another.
    if (!MailManager::DoesUnreadMailExist(MailType::LoanOffers))
        MailManager::AddMail(MailType::LoanOffers, BoardSender(), kLoanMailExpiry, 0, -1);
}

// Stores an offer with the user and sends no mail; the notice comes from
// `FindLoanTargetsForPlayer`.
void TransferMarket::SendLoanOfferForMyPlayer(Player* player, Club* fromClub, int32_t /*delay*/)
{
    TRVUser* user = World::CurrentUser();
    if (!player || !fromClub || !user) return;
    int32_t increments = 0;
    int32_t maxOffer = 0;
    const int32_t base = GetLoanFeeBaseOffer(*player, *fromClub, increments, maxOffer);
    // The step and the ceiling are stored along with the opening fee, so the whole range of the
    // offer is fixed now.
    user->AddLoanOffer(player, fromClub, GetRandomLoanExpireMonth(), base, increments, maxOffer);
}

// Lends a player of a club other than the user's at once, with no offer or mail.
void TransferMarket::QuickLoanPlayer(Player* player)
{
    if (!player || !player->GetClub() || player->GetClub()->IsUsersClub()) return;
    const double wagePortion = kWageShare * player->_wage();
    Clubs clubs = QuickLoanClubs(*player, wagePortion, true);
    // Clubs abroad are tried only when none at home can take him.
    if (clubs.empty()) clubs = QuickLoanClubs(*player, wagePortion, false);
    if (clubs.empty()) return;
    Club& borrower = *clubs[static_cast<size_t>(host::Random::Range(0, static_cast<int>(clubs.size())))];
    // The fee is 60% of his wage with the fraction cut off: a wage of 1,001 gives 600.
    borrower._squadController->Loan(player, static_cast<int32_t>(wagePortion), true, false, 0);
    borrower._squadController->ClearActiveSearch();
}

// Proposes one random suitable prospect to the user by mail. No loan is made here.
void TransferMarket::FindLoaneeOffer()
{
    Club* myClub = World::MyClub();
    // With no room for another loan, the search through all players is skipped.
    if (!myClub || !myClub->_squadController->CanLoan()) return;
    const Staff* manager = myClub->GetStaffMember(StaffType::Manager);
    if (!manager) return;
    const int32_t weeklyBudget = myClub->GetFinanceController().GetRemainingWageBudget(true);
    std::vector<Player*> candidates;
    for (const auto& held : World::Players())
        if (IsLoanee(*held, *myClub, *manager, weeklyBudget)) candidates.push_back(held.get());
    if (candidates.empty()) return;
    Player& player = *candidates[static_cast<size_t>(host::Random::Range(0, static_cast<int>(candidates.size())))];
    Club* lender = player.GetClub();
    const Staff* lenderManager = lender->GetStaffMember(StaffType::Manager);
    // A lender without a manager on its staff still needs a sender, so a general address line for
    // the club is used.
    const std::string sender = lenderManager ? lenderManager->_name : Mail::GetManagerAtClubAddressLine(lender);
    const double average = kLoaneeWageOfAverage * myClub->GetFinanceController().GetAveragePlayerWageBill();
    // The lower of the two counts: with an average of 20,000 the cap is 50,000, so a wage of
    // 60,000 is offered at 50,000 and one of 30,000 stays as it is, before rounding.
    const int32_t wage = ToMoney(Utils::RoundToSignificantFigure(std::min(average, static_cast<double>(player._wage()))));
    MailManager::AddMail(MailType::LoanOfferClub, sender, kLoanMailExpiry, 0, 0, &player, nullptr, lender, wage);
}

// Draws anew on each call, so a caller that needs the month in two places must keep the result.
int32_t TransferMarket::GetRandomLoanExpireMonth()
{
    // In January the three-month choice is left out, and the draw is an even one between the short
    // loan and the end of the season.
    if (DateManager::gameDate.Month() == 1) {
        const bool toSeasonEnd = host::Random::Range(0, 100) < 50;
        return toSeasonEnd ? DateManager::GetEndOfSeasonDate().Month() : AgentTerms::GetLoanEndDate(1).Month();
    }
    // In other months each of the three endings takes a third of the draws.
    const int draw = host::Random::Range(0, 300);
    if (draw < 100) return AgentTerms::GetLoanEndDate(1).Month();
    if (draw < 200) return AgentTerms::GetLoanEndDate(3).Month();
    return DateManager::GetEndOfSeasonDate().Month();
}

// Sets the three figures of a loan negotiation: the result is the opening fee, `increments` the
// step and `maxFeeOffer` the ceiling. Both outputs are overwritten whatever they held.
int32_t TransferMarket::GetLoanFeeBaseOffer(Player& player, Club& fromClub, int32_t& increments, int32_t& maxFeeOffer)
{
    // Held in 64 bits so that tripling the wage below cannot overflow.
    const int64_t wage = player._wage();
    const int64_t average = fromClub.GetFinanceController().GetAveragePlayerWageBill();
    // A club that pays more than his wage on average goes about a tenth of the difference above
    // that wage: for a wage of 10,000 and an average of 21,000, 21,000 - 11,000 / 1.1 = 11,000.
    // Any other club uses its own wage estimate for him.
    const int64_t amount = average > wage ? average - static_cast<int64_t>(static_cast<double>(average - wage) / 1.1)
                                          : player.GetWageEstimateForClub(&fromClub);
    // However rich the borrower, the amount stays within three times his wage.
    const int64_t cap =
        std::min<int64_t>(ToMoney(Utils::RoundToSignificantFigure(static_cast<double>(amount))), 3 * wage);
    const auto capped = static_cast<double>(cap);
    // The larger of a tenth of the cap and the rounding interval at that size, so a step is not
    // smaller than the rounding can show.
    increments = std::max(ToMoney(Utils::RoundToSignificantFigure(0.1 * capped)),
                          ToMoney(Utils::GetSignificantFigureInterval(capped, true)));
    const int gap = player.GetRoundedOverallRating() - fromClub.GetClubRating();
    // The better he is than the club, the further it goes: a gap of 4 gives 0.2, or 12,000 on a
    // cap of 10,000. Level ratings give 11,000, and at -4 the ceiling is the cap itself.
    maxFeeOffer = ToMoney((gap * 0.025 + 0.1) * capped + capped);
    // A tiny wage (a damaged file) leaves the cap below one step: the opening offer is then nothing.
    return ToMoney(std::max<double>(capped - increments, 0.0));
}
