// Contracts of a club's players: renewals, the expired ones that end, retirements and the warnings
// to the user.
#include "simulation/SquadController.h"

#include "host/core/Random.h"
#include "markets/transfers/TransferMarket.h"
#include "model/ClubMessages.h"
#include "model/DateManager.h"
#include "model/MailType.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/MoraleManager.h"

#include <algorithm>
#include <string>

namespace {

// The highest player id that still belongs to the world: 28000 is inside, 28001 is not.
constexpr int kLastWorldID = 28000;
// At or below this expected head count the February renewals stop judging players by status and
// try to keep everyone who will sign.
constexpr int kSafeSquadSize = 18;

// A record whose id lies outside the world's range no longer belongs to it.
bool OutOfWorld(const Player& player) { return player._pID < 0 || player._pID > kLastWorldID; }

// Compares years only, so a contract counts as expired from 1 January of its expiry year even
// while days remain on it. One that ends in 2025 is already expired here in February 2025, which
// lets the renewals run ahead of the real end.
bool HasExpired(const Player& player) { return DateManager::gameDate.Year() >= player.GetContractExpiryYear(); }

std::string AgentOf(const Player& player) { return Utils::GetAgentName(player._preferredPlaystyle, false); }

bool PlayingAsManager()
{
    const TRVUser* user = World::CurrentUser();
    // Without a current user the answer is false.
    return user && user->PlayingInManagerRole;
}

NewMail MailAbout(MailType type, std::string sender, const Player& player, int32_t expiry, int32_t actionFlag)
{
    // Fills the fields common to the mails about one player; a caller sets extras such as clubID
    // or value1 on the returned mail before posting it.
    NewMail mail;
    mail.mailType = type;
    mail.sender = std::move(sender);
    mail.expiry = expiry;
    mail.actionFlag = actionFlag;
    mail.playerID = player._pID;
    return mail;
}

void AppendName(std::string& names, const Player& player)
{
    // The separator goes in only from the second name on, so an empty text still means that nobody
    // was named, which PostNamesFromTheBoard relies on.
    if (!names.empty()) names += ", ";
    names += player._playerName;
}

// The board's list of names; nothing when nobody is named.
void PostNamesFromTheBoard(MailType type, const std::string& names)
{
    if (names.empty()) return;
    NewMail mail = ClubMessages::FromTheBoard(type, 7, 0);
    mail.fixedText = names;
    MailManager::AddMail(mail);
}

int32_t RoundedMoney(double amount) { return static_cast<int32_t>(Utils::RoundToSignificantFigure(amount)); }

// The player's wage becomes his estimate for the club and his contract runs on, when his minimum
// allows it.
bool RenewAtEstimate(Player& player, Club& club, int years)
{
    const int32_t estimate = player.GetWageEstimateForClub(&club);
    // A minimum equal to the estimate already counts as a refusal. False means nothing was
    // changed, and the callers take it as the player leaving.
    if (player.GetMinimumWage() >= estimate) return false;
    player._wage(estimate);
    player.ExtendContract(years, 0);
    return true;
}

// The same for a player out on loan: the estimate becomes the full wage he returns to.
bool RenewLoanedOutAtEstimate(Player& player, Club& club, int years)
{
    const int32_t estimate = player.GetWageEstimateForClub(&club);
    if (player.GetMinimumWage() >= estimate) return false;
    // The current wage is left alone here; only the stored full wage changes.
    player._listedValue = estimate;
    player.ExtendContract(years, 0);
    return true;
}

// The years a computer club offers an expiring player by his status: 0 when it lets him go, -1 for
// a player without a status. youngAge is the last age judged on potential in the first string.
int YearsByStatus(Player& player, int rating, int youngAge, int surplusYears)
{
    // With a rating of 70 and youngAge 21, a first-string player of 21 needs a potential above 68
    // for three years, and one of 22 an overall above 65 for two. Reserves need an overall above
    // 67, prospects a potential above 68, and surplus players an overall above 70.
    switch (player._squadStatus) {
    case SquadStatus::FirstString:
        if (player.GetAgeForRules() <= youngAge) return player._potential > rating - 2 ? 3 : 0;
        return player._overall > rating - 5 ? 2 : 0;
    case SquadStatus::Reserves: return player._overall > rating - 3 ? 2 : 0;
    case SquadStatus::Prospects: return player._potential > rating - 2 ? 2 : 0;
    case SquadStatus::Surplus: return player._overall > rating ? surplusYears : 0;
    default: return -1;
    }
}

// After a change of tier: the wage moves by the tier's factor (a rise only for players who have been
// at the club more than 60 days), never below the player's estimate for the club.
void AdjustWageForTierChange(Player& player, Club& club)
{
    // A larger tier number is a lower division: moving from 1 to 2 is a relegation.
    const bool relegated = club._tier > club._lastTier;
    float factor = 1.0f;
    if (relegated)
        factor = club._lastTier == 1 ? SquadController::WageAdjustmentOnRelegationFromTier1
                                     : SquadController::WageAdjustmentOnRelegation;
    else if (player.GetTimeInJob() > 60)
        factor = club._tier == 1 ? SquadController::WageAdjustmentOnPromotionToTier1
                                 : SquadController::WageAdjustmentOnPromotion;
    // Should the factor bring a wage of 1000 down to 800 while the estimate is 900, the player
    // gets 900. The estimate also applies to a newcomer whose factor stays 1, so his wage can
    // still go up.
    const int32_t adjusted = RoundedMoney(static_cast<double>(player._wage()) * factor);
    const int32_t estimate = RoundedMoney(player.GetWageEstimateForClub(&club));
    player._wage(std::max(adjusted, estimate));
}

// Walks a copy of the squad from the last player to the first: releases on the way change the
// list, and every player is looked at exactly once.
template <typename Visit>
void ForEachPlayerFromLast(Club& club, Visit&& visit)
{
    const std::vector<Player*> players = club._squad._allPlayers;
    // The club is tested at the moment of the visit and not when the copy is made, so a player who
    // has left during the walk is passed over.
    for (auto it = players.rbegin(); it != players.rend(); ++it)
        if (*it != nullptr && (*it)->GetClub() == &club) visit(**it);
}

void RetireAndRelease(SquadController& squad, Player& player)
{
    // The mark is set before the release, so ReleasePlayer already sees a retiring player.
    player._retiring = true;
    squad.ReleasePlayer(&player, false, nullptr, 0);
}

// Players out on loan: while the squad is thin each is renewed at estimate; the first one met once
// it is safe decides alone.
void RenegotiateLoanedOutContracts(Club& club, int expected, int rating)
{
    std::vector<Player*>& loaned = club._squad._loanedOut;
    // Goes through the live list by index from the back. Nothing in the loop adds or removes
    // players; it changes only their wage and contract.
    for (size_t i = loaned.size(); i-- > 0;) {
        Player* player = loaned[i];
        if (!player || player->_retiring || !HasExpired(*player)) continue;
        // The head count comes from RenegotiateContracts and goes on falling here with each
        // refusal.
        if (expected <= kSafeSquadSize) {
            if (!RenewLoanedOutAtEstimate(*player, club, 2)) --expected;
            continue;
        }
        if (player->GetAgeForRules() <= 20 && player->_potential > rating - 2)
            RenewLoanedOutAtEstimate(*player, club, 2);
        else if (player->_overall > rating)
            RenewLoanedOutAtEstimate(*player, club, 1);
        return;
    }
}

// A young regular paid below the squad's mean, asked about in the month that matches his birth month.
bool WantsImprovedContract(Player& player, int month, int32_t averageWage)
{
    const SquadStatus status = player._squadStatus;
    if (status != SquadStatus::FirstString && status != SquadStatus::Reserves) return false;
    // He needs at least 17 matches this season and must be 23 or younger.
    if (player.GetSeasonStats()._matchesPlayed < 17 || player.GetAgeForRules() > 23) return false;
    // A contract with less than two years left is not handled here.
    if (player._wage() >= averageWage || player.GetRemainingContractMonths() < 24) return false;
    // Splits the players over two checks: someone born in May is asked about when month is 3,
    // someone born in August when it is any other month.
    const bool oddBirthMonth = player.GetDateOfBirth().Month() % 2 == 1;
    return month == 3 ? oddBirthMonth : !oddBirthMonth;
}

int32_t YouthWageDemand(Player& player, Club& club)
{
    static constexpr float rises[] = {1.1f, 1.2f, 1.3f};
    const int32_t estimate = RoundedMoney(player.GetWageEstimateForClub(&club));
    int32_t agentDemand = 0;
    int32_t minWage = 0;
    player.GetNewMinimumAndAgentDemands(&club, agentDemand, minWage);
    const float rise = rises[host::Random::Range(0, 3)];
    // The lower of the two figures is the base. With an estimate of 1500, an agent's figure of
    // 1400 and a rise of 1.1 the demand is 1540 before rounding.
    const int32_t demand = RoundedMoney(static_cast<double>(std::min(estimate, agentDemand)) * rise);
    // The demand is at least a fifth above the present wage, subject to rounding, so a low
    // estimate cannot turn it into a token rise.
    return std::max(demand, RoundedMoney(static_cast<double>(player._wage()) * 1.2));
}

} // namespace

// ---- February renewals at computer clubs.

void SquadController::RenegotiateContracts()
{
    // YearsByStatus reads the statuses, so they must be fresh. This comes before the return below,
    // so the user's club gets its statuses updated too, but no renewals.
    UpdateSquadStatuses();
    if (_parentClub->IsUsersClub()) return;
    const int rating = _parentClub->GetClubRating();
    std::vector<Player*>& players = _parentClub->_squad._allPlayers;
    // Counts the players who will be left, loanees included, though the loop passes those over. It
    // falls with each player who is let go or refuses.
    int expected = static_cast<int>(players.size());
    for (size_t i = players.size(); i-- > 0;) {
        Player* player = players[i];
        if (!player || player->IsOnLoan() || player->_retiring || !HasExpired(*player)) continue;
        // With 20 players, two departures bring the count to 18; from then on each expiring player
        // is offered two years whatever his status or quality.
        if (expected <= kSafeSquadSize) {
            if (!RenewAtEstimate(*player, *_parentClub, 2)) --expected;
            continue;
        }
        const int years = YearsByStatus(*player, rating, 21, 1);
        // A player without a status is neither renewed nor counted as leaving.
        if (years < 0) continue;
        // Nobody is released here. A player who is not renewed stays until the season start, when
        // ResolveContracts decides again.
        if (years == 0 || !RenewAtEstimate(*player, *_parentClub, years)) --expected;
    }
    RenegotiateLoanedOutContracts(*_parentClub, expected, rating);
}

// ---- Season start.

void SquadController::RetirePlayers()
{
    // Despite its name this touches only players outside the world's id range. Those whom
    // DetermineRetirees marked leave when their contracts are resolved.
    ForEachPlayerFromLast(*_parentClub, [this](Player& player) {
        if (OutOfWorld(player)) RetireAndRelease(*this, player);
    });
}

void SquadController::ResolveContracts()
{
    UpdateSquadStatuses();
    const bool mine = _parentClub->IsUsersClub();
    const int rating = _parentClub->GetClubRating();
    // Up to and including 2020 a difference between the two tiers is ignored and wages stay as
    // they are.
    const bool tierChanged = DateManager::gameDate.Year() > 2020 && _parentClub->_tier != _parentClub->_lastTier;
    std::string names;
    ForEachPlayerFromLast(*_parentClub, [&](Player& player) {
        if (OutOfWorld(player)) {
            RetireAndRelease(*this, player);
            return;
        }
        // A running contract is never ended here; the most that happens is the wage change after a
        // new tier.
        if (!HasExpired(player)) {
            if (tierChanged) AdjustWageForTierChange(player, *_parentClub);
            return;
        }
        if (!mine && !player._retiring) {
            // A second chance with other limits than in February: first-string players are judged
            // on potential only up to 20, and surplus players are offered two years and not one.
            // Retiring players get no offer.
            const int years = YearsByStatus(player, rating, 20, 2);
            if (years > 0) RenewAtEstimate(player, *_parentClub, years);
        }
        // Asks again because the renewal may just have moved the expiry year. A player who refused
        // or got no offer is still expired and goes on to be released; a loanee is left alone.
        if (!HasExpired(player) || player.IsOnLoan()) return;
        // The user may still renew a weaker player who has not refused, until 30 June.
        if (mine && !player.GetWontRenewContract() && player.GetRoundedOverallRating() < rating) return;
        if (mine) AppendName(names, player);
        ReleasePlayer(&player, false, nullptr, 0);
    });
    // One mail names everyone released, posted after the walk so that the list is complete.
    if (mine) PostNamesFromTheBoard(MailType::ContractExpired, names);
}

void SquadController::DetermineRetirees()
{
    const bool mine = _parentClub->IsUsersClub();
    // Works on the live list, which is possible because only marks are set and nobody is removed.
    // Players already marked are skipped and never drawn twice.
    for (Player* player : _parentClub->_squad._allPlayers) {
        if (!player || player->IsOnLoan() || player->_retiring) continue;
        if (OutOfWorld(*player)) {
            player->_retiring = true;
            continue;
        }
        const int age = player->GetAgeForRules();
        if (age < 33) continue;
        const int perYear = player->_position == PlayingPosition::GK ? 5 : 9;
        // The chance grows by 10 points a year for goalkeepers and 18 for others, starting at 33.
        // An outfield player of 35 retires in 54 of 100 cases; at 38 the limit is 108 and
        // retirement is certain, for a goalkeeper at 42.
        if (host::Random::Range(0, 100) < 2 * perYear * (age - 32)) player->_retiring = true;
    }
    if (!mine) return;
    for (Player* player : _parentClub->_squad._allPlayers) {
        if (!player || !player->_retiring || player->IsOnLoan() || OutOfWorld(*player)) continue;
        // Tells the user only about contracts in their last year with more than 30 days left. The
        // test covers every marked player, including those marked by an earlier run.
        if (player->GetRemainingContractMonths() <= 12 && player->GetRemainingContractDays() > 30)
            MailManager::AddMail(MailAbout(MailType::PersonRetiring, AgentOf(*player), *player, 7, -1));
    }
}

// ---- 30 June.

void SquadController::ResolveRemainingContracts()
{
    const bool mine = _parentClub->IsUsersClub();
    std::string names;
    // Unlike ResolveContracts this offers no renewal and makes no exception for the user, so the
    // players he was still allowed to keep in talks leave now. Only loanees stay.
    ForEachPlayerFromLast(*_parentClub, [&](Player& player) {
        if (OutOfWorld(player)) {
            RetireAndRelease(*this, player);
            return;
        }
        if (!HasExpired(player) || player.IsOnLoan()) return;
        if (mine) AppendName(names, player);
        ReleasePlayer(&player, false, nullptr, 0);
    });
    if (mine) PostNamesFromTheBoard(MailType::ContractExpired, names);
}

void SquadController::SeeIfAnyPlayersWantToSignForLife()
{
    if (!_parentClub->IsUsersClub()) return;
    const int rating = _parentClub->GetClubRating();
    for (Player* player : _parentClub->_squad._allPlayers) {
        if (!player) continue;
        const int age = player->GetAgeForRules();
        const int months = player->GetRemainingContractMonths();
        // Limited to players of 27 to 30 who are better than the club's rating.
        if (age < 27 || age > 30 || player->GetRoundedOverallRating() <= rating) continue;
        if (months < 2 || months > 24 || player->GetTimeInJob() <= 90) continue;
        // The draw runs from 0 to 99, so 49 of 100 values pass. The player is drawn afresh at each
        // call, so he may write more than once.
        if (host::Random::Range(0, 100) > 50)
            MailManager::AddMail(MailAbout(MailType::PlayerWantsToEndCareerWithClub, AgentOf(*player), *player, 7, -1));
    }
}

// ---- Reminders and the best players' deals.

void SquadController::FinalPlayerContractsExpiringReminder()
{
    if (!_parentClub->IsUsersClub()) return;
    std::string names;
    const std::vector<Player*>& players = _parentClub->_squad._allPlayers;
    // Only names are gathered and nobody is released, so a live list is enough. Nothing is posted
    // when no contract is in its last year.
    for (auto it = players.rbegin(); it != players.rend(); ++it)
        if (*it && HasExpired(**it)) AppendName(names, **it);
    PostNamesFromTheBoard(MailType::BoardContractsExpiring, names);
}

void SquadController::ExtendTopPlayerDeals()
{
    // Looks one year ahead, at contracts that HasExpired does not yet report.
    const int nextYear = DateManager::gameDate.Year() + 1;
    // A user in the manager role is not asked; his club's deals are then made below just as at a
    // computer club.
    const bool askUser = _parentClub->IsUsersClub() && !PlayingAsManager();
    for (Player* player : GetTopPlayers()) {
        if (!player || player->GetContractExpiryYear() != nextYear) continue;
        if (askUser) {
            if (const Staff* manager = _parentClub->GetStaffMember(StaffType::Manager))
                MailManager::AddMail(MailAbout(MailType::ManagerKeyPlayerDealRequest, manager->_name, *player, 14, -1));
            // For a club whose user must decide, nothing is extended here, even when there is no
            // manager to send the request.
            continue;
        }
        const float factor = topPlayerWageIncreases[static_cast<size_t>(host::Random::Range(0, 3))];
        // The raise comes before the history entry, which records the new wage. The cast drops any
        // fraction.
        player->_wage(static_cast<int32_t>(static_cast<float>(player->_wage()) * factor));
        player->ExtendContract(player->GetAgeForRules() <= 30 ? 2 : 1, 0);
        // The club stands on both sides of the entry, since the player stays where he is.
        TransferMarket::AddToGlobalTransferHistory(*player, DateManager::gameDate, _parentClub, _parentClub,
                                                   player->_wage());
    }
}

// ---- The user's club: daily warnings and the young regulars' demands.

void SquadController::CheckForAndWarnAboutEndingContracts()
{
    Staff* manager = _parentClub->GetStaffMember(StaffType::Manager);
    if (!manager) return;
    // When the user is the manager himself, the assistant speaks for the staff. Without a suitable
    // speaker no warnings go out at all, not even those from agents.
    Staff* speaker = PlayingAsManager() ? _parentClub->GetStaffMember(StaffType::AssistantManager) : manager;
    if (!speaker) return;
    // The mean of the manager's and the club's rating: 60 and 70 give 65, which the manager's
    // request below uses as its yardstick.
    const float check = static_cast<float>(manager->_rating + _parentClub->GetClubRating()) * 0.5f;
    for (Player* player : _parentClub->_squad._allPlayers) CheckForAndWarnAboutEndingContracts(player, speaker, check);
    // Players lent to other clubs are still this club's to renew, so they are checked as well.
    for (Player* player : _parentClub->_squad._loanedOut) CheckForAndWarnAboutEndingContracts(player, speaker, check);
}

void SquadController::CheckForAndWarnAboutEndingContracts(Player* player, Staff* fromStaff, float check)
{
    if (!player || player->_retiring) return;
    // Loanees from other clubs are their lenders' business.
    if (player->IsOnLoan() && player->GetClub() == _parentClub) return;
    // The tests below compare for one exact day, so the check has to run daily; a skipped day
    // loses its message. With a deadline of 180 the manager writes at 215 days left, the agent at
    // 210, and the complaint comes at 179. Without a deadline the days are 35 and 14.
    const int deadline = player->GetDaysToContractDeadline();
    const int left = player->GetRemainingContractDays();
    if (deadline > 0 && left == deadline - 1) {
        // A player who would not sign anyway neither complains nor loses morale.
        if (!player->IsPlayerAttractedToNewContract()) return;
        MailManager::AddMail(MailAbout(MailType::PlayerUnhappyNoDeal, AgentOf(*player), *player, 7, -2));
        MoraleManager::UpdatePlayerMoraleAfterRefusedTransferOrContract(*player);
    } else if ((deadline > 0 && left == deadline + 30) || (deadline == 0 && left == 14)) {
        if (player->IsPlayerAttractedToNewContract())
            MailManager::AddMail(MailAbout(MailType::PlayerWantsDeal, AgentOf(*player), *player, 14, -1));
    } else if (left == deadline + 35) {
        // With a yardstick of 65 the manager asks only for players rated 64 or more, and never for
        // surplus ones.
        if (player->_squadStatus != SquadStatus::Surplus && static_cast<float>(player->GetRoundedOverallRating()) >= check - 1.0f)
            MailManager::AddMail(MailAbout(MailType::ManagerNewPlayerDealRequest, fromStaff->_name, *player, 14, -2));
    }
}

void SquadController::CheckOnYouthContracts(int month)
{
    if (!_parentClub->IsUsersClub()) return;
    // Worked out once before the loop, so all players are measured against the same mean.
    const int32_t average = GetAverageWage();
    for (Player* player : _parentClub->_squad._allPlayers) {
        if (!player || !WantsImprovedContract(*player, month, average)) continue;
        const int32_t demand = YouthWageDemand(*player, *_parentClub);
        // Skips a demand that brings no rise, as can happen with a wage of 0.
        if (player->_wage() >= demand) continue;
        TickerTapeList::NewMessage(player, TickerTapePanelType::PlayerWantHigherWage, std::nullopt, "ButtonOkay", 0);
        NewMail mail = MailAbout(MailType::PlayerWantsImprovedContract, AgentOf(*player), *player, 7, 0);
        mail.clubID = _parentClub->_clubID;
        // Carries the demanded wage with the mail, so the answer can work with the same figure; a
        // new call would draw another rise.
        mail.value1 = demand;
        mail.value2 = 1;
        MailManager::AddMail(mail);
    }
}

int32_t SquadController::GetDefaultSeverence(const Player* player)
{
    if (!player) return 0;
    // Morale sets the share of the pay that is due, with a floor of a quarter: a morale of 60
    // gives 0.6, and 10 still gives 0.25.
    const double share = std::max(static_cast<double>(player->_morale) / 100.0, 0.25);
    // Half the wage for each remaining week, times the share. With morale 60, 40 weeks and a wage
    // of 1000 this is 0.6 * 40 * 500 = 12000 before rounding.
    const double compensation = share * player->GetRemainingContractWeeks() * (player->_wage() / 2);
    return static_cast<int32_t>(Utils::RoundSeverence(compensation));
}
