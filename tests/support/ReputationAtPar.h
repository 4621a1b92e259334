#pragma once

#include "model/Club.h"
#include "model/TRVUser.h"

#include <cstdint>

// The user rated exactly as his club, without an agent's boost, at a reputation clear of the floor
// and of the cap above the club: a change of reputation at the club then arrives as it was asked.
inline void ReputationAtPar(TRVUser& user, Club& club, float reputation)
{
    club.UpdateClubRating();
    user.currentAgent = -1;
    user.reputation = reputation;
    user.managerialRating = 2 * club.GetClubRating() - static_cast<int32_t>(reputation);
}
