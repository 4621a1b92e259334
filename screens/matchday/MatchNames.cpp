/*
 * Gives names and clubs from pointers that may be null, so that callers can build their texts
 * without checking first.
 */
#include "screens/matchday/MatchNames.h"

#include "model/Club.h"
#include "model/MatchSquad.h"
#include "model/Player.h"

namespace MatchNames {

std::string Of(const Player* player) { return player ? player->_playerName : "???"; }

std::string Of(const Club* club) { return club ? club->_clubName : "???"; }

Club* ClubOf(const MatchSquad* squad) { return squad ? squad->GetClub() : nullptr; }

} // namespace MatchNames
