#pragma once

#include "ClubTestWorld.h"
#include "host/core/Random.h"
#include "markets/TransferMarket.h"
#include "model/Mailbox.h"
#include "model/Player.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

// Records the mailbox's clean-ups that the player rules ask for.
class RecordingPlayerMailbox : public Mailbox {
public:
    void MailManagerClearMailForPlayer(int32_t mailType, const Player* player) override
    {
        clearedMail.emplace_back(mailType, player);
    }
    void TickerTapeListRemoveEntriesOfType(int32_t panelType, int32_t param1, int32_t param2, int32_t param3) override
    {
        removedTickers.push_back({panelType, param1, param2, param3});
    }
    std::vector<std::pair<int32_t, const Player*>> clearedMail;
    std::vector<std::vector<int32_t>> removedTickers;
};

// The club world of the club tests (game date 30 May 2022) with the player rules' links recorded,
// an empty market and players made to order.
class PlayerRulesWorld : public ::testing::Test {
protected:
    PlayerRulesWorld()
    {
        Mailbox::Set(&mailbox);
        TransferMarket::HardReset();
        host::Random::InitState(11);
    }
    ~PlayerRulesWorld() override
    {
        Mailbox::Set(nullptr);
        TransferMarket::HardReset();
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
    RecordingPlayerMailbox mailbox;
};
