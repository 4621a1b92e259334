#pragma once

#include "host/core/GameServices.h"

// The local account's leaderboard as a card of the user's scores, over the scene's warnings.
namespace LeaderboardCard {
void Show(const host::OfflineGameServices::Scoreboard& scores);
}
