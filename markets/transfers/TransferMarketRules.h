#pragma once

#include "model/Club.h"
#include "model/Utils.h"

class Player;

// Rules the market's searches, loans and recommendations share.
namespace transfer_rules {

// A selling club keeps more than this many players.
inline constexpr int kSellerSquadFloor = 18;

// The club's league lets it sign the player under its rules on foreign players.
inline bool CanSign(const Club& club, Player& player)
{
    return club.CanClubSignPlayer(player) == Utils::ForeignPlayerPolicy::NoRestriction;
}

} // namespace transfer_rules
