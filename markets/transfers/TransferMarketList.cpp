// The transfer list and the transfer and shortlist screens' searches for players.
#include "markets/transfers/TransferMarket.h"

#include "host/core/Log.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "model/World.h"

#include <algorithm>

namespace {

// Goes through every player in the world on each call, so the result is current but not cheap.
std::vector<Player*> FreeAgents()
{
    std::vector<Player*> found;
    for (const auto& player : World::Players())
        if (player && player->_clubID == Club::FREE_AGENT) found.push_back(player.get());
    return found;
}

// The transfer list is appended as it stands, without a check for players already found.
std::vector<Player*> FreeAgentsThenListed()
{
    std::vector<Player*> found = FreeAgents();
    found.insert(found.end(), TransferMarket::s_transferList.begin(), TransferMarket::s_transferList.end());
    return found;
}

// Both ends count as inside.
bool Within(int value, int low, int high) { return value >= low && value <= high; }

// Asks the question that suits the search: would he join for good, come on loan, or, when all are
// searched, do either.
bool WouldCome(Player& player, Club* myClub, const PlayerFilter& filter)
{
    switch (filter._status) {
    case PlayerFilterStatus::Listed:
    case PlayerFilterStatus::Free: return player.IsPlayerAttractedToClub(myClub);
    case PlayerFilterStatus::Loanable: return player.IsPlayerLoanableByClub(myClub, false);
    case PlayerFilterStatus::All: return player.IsPlayerAttractedToClub(myClub) || player.IsPlayerLoanableByClub(myClub, false);
    }
    // Reached only by a status outside the four above.
    return false;
}

// Each test that is left at its neutral value is skipped, so an untouched filter turns away little
// more than the user's own players.
bool Passes(Player& player, Club* myClub, const PlayerFilter& filter)
{
    if (myClub && player.GetClub() == myClub) return false;
    // Matches any part of the name, with upper and lower case told apart.
    if (!filter._name.empty() && player._playerName.find(filter._name) == std::string::npos) return false;
    // With `_interested` set, the user's club must be able to get him. Otherwise only a search for
    // loans tests anything here, and it asks just whether he can be loaned at all.
    if (filter._interested ? !WouldCome(player, myClub, filter)
                           : filter._status == PlayerFilterStatus::Loanable && !player.IsPlayerLoanable())
        return false;
    // -1 means any lister. A player on no shortlist yields `StaffType::Max` and so fails a search
    // for a given staff member.
    if (!filter.transferWindowNotShortlist && filter.shortlistedBy != -1 &&
        TransferMarket::GetShortlistedBy(player) != static_cast<StaffType>(filter.shortlistedBy))
        return false;
    // At 0 to 100 the rating is not even looked up. Once either end moves both apply: a minimum of
    // 80 alone lets 80 to 100 through.
    if ((filter._minRating > 0 || filter._maxRating < 100) &&
        !Within(player.GetRoundedOverallRating(), filter._minRating, filter._maxRating))
        return false;
    if ((filter._minAge > 0 || filter._maxAge < 100) && !Within(player.GetAge(), filter._minAge, filter._maxAge))
        return false;
    if (filter._playingPosition != PlayingPosition::None && player._position != filter._playingPosition) return false;
    if (filter._playStyle != PlayStyle::max && player._preferredPlaystyle != static_cast<int>(filter._playStyle)) return false;
    if (filter.region != Country::Max && Utils::GetRegionFromCountry(player._countryID) != filter.region) return false;
    return true;
}

} // namespace

// Keeps each player on the list once, which `UnlistPlayer` relies on because it removes a single
// entry.
void TransferMarket::ListPlayer(Player& player)
{
    if (IsPlayerTransferListed(player)) {
        host::Log::Error("Player already listed");
        return;
    }
    s_transferList.push_back(&player);
}

// Does nothing for a player who is not listed.
void TransferMarket::UnlistPlayer(Player& player)
{
    const auto it = std::find(s_transferList.begin(), s_transferList.end(), &player);
    if (it != s_transferList.end()) s_transferList.erase(it);
}

bool TransferMarket::IsPlayerTransferListed(const Player& player)
{
    return std::find(s_transferList.begin(), s_transferList.end(), &player) != s_transferList.end();
}

// An empty list means that nobody matched; `nullopt` comes back only for a status not handled
// here. Without a filter nothing is tested, so the user's own listed players are included.
std::optional<std::vector<Player*>> TransferMarket::GetAvailablePlayers(const PlayerFilter* filter)
{
    if (!filter) return FreeAgentsThenListed();
    switch (filter->_status) {
    case PlayerFilterStatus::All: {
        const std::vector<Player*> pool = FreeAgentsThenListed();
        return FilterPlayers(&pool, *filter);
    }
    case PlayerFilterStatus::Free: {
        const std::vector<Player*> pool = FreeAgents();
        return FilterPlayers(&pool, *filter);
    }
    // Loan searches also draw on the transfer list alone.
    case PlayerFilterStatus::Listed:
    case PlayerFilterStatus::Loanable: return FilterPlayers(&s_transferList, *filter);
    }
    return std::nullopt;
}

// Keeps the order of the given list and drops null entries. A missing list gives `nullopt`, unlike
// an empty one.
std::optional<std::vector<Player*>> TransferMarket::FilterPlayers(const std::vector<Player*>* availablePlayers,
                                                                  const PlayerFilter& filter)
{
    if (!availablePlayers) return std::nullopt;
    Club* myClub = World::MyClub();
    std::vector<Player*> passed;
    for (Player* player : *availablePlayers)
        if (player && Passes(*player, myClub, filter)) passed.push_back(player);
    return passed;
}
