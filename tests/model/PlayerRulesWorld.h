#pragma once

#include "ClubTestWorld.h"
#include "host/core/Random.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Player.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

// The club world of the club tests (game date 30 May 2022) with an empty market, empty message
// queues and players made to order.
class PlayerRulesWorld : public ::testing::Test {
protected:
    PlayerRulesWorld()
    {
        TransferMarket::HardReset();
        host::Random::InitState(11);
        EmptyMessageQueues();
    }
    ~PlayerRulesWorld() override
    {
        TransferMarket::HardReset();
        EmptyMessageQueues();
    }

    // A player of the given age on the game date; at the club unless told otherwise.
    Player& AddPlayer(int age, bool atClub = true, PlayingPosition position = PlayingPosition::CM)
    {
        auto player = std::make_unique<Player>();
        player->_pID = static_cast<int16_t>(200 + world.store.world.PlayerRecords().size());
        player->_playerName = "T.Player";
        player->_dateOfBirth = "1/1/" + std::to_string(2022 - age);
        player->_position = position;
        player->_morale = 50.0f;
        if (atClub) {
            player->_clubID = club._clubID;
            player->_currentClub = &club;
        } else {
            player->_clubID = Club::FREE_AGENT;
        }
        Player* held = world.store.world.AddPlayer(std::move(player));
        if (atClub) club._squad._allPlayers.push_back(held);
        return *held;
    }

    template <typename T>
    static std::deque<T> Recorded()
    {
        return ScreenRequests::RecordedOf<T>();
    }

    ClubWorld world;
    Club& club = *world.club;
};
