/*
 * Stops dealings over a player who is on loan or transfer locked: it logs the refusal, posts the
 * board's warning and returns true so that the caller breaks off.
 */
#include "markets/negotiation/BoardWarnings.h"

#include "host/core/Log.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/World.h"
#include "services/Avatar.h"

bool BoardWarnings::RefuseUnavailablePlayer(const Player& player)
{
    if (!player.IsOnLoan() && !player.IsTransferLocked()) return false;
    host::Log::Warning("No transfer dealings with " + player._playerName + ": on loan or not for sale");
    ScreenRequests::Post(ScreenRequest::Warning{"The_Board", "TransferPlayerBlocked",
                                                Avatar::GetSeedForBoard(World::MyClub()), false, false, player._pID});
    return true;
}
