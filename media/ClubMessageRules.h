#pragma once

// What the club's daily, fortnightly and monthly message rounds share: week stamps, results over
// recent fixtures, random picks and postings that skip an absent speaker.

#include "competitions/Fixture.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/NewsPaperHeadline.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TickerTapePanelType.h"

#include <string>
#include <vector>

namespace ClubMessageRules {

using Caption = TickerTapeList::Caption;

constexpr const char* kOkay = "ButtonOkay";

// A stamp of 0 is "never posted"; otherwise the gap in weeks must have passed.
inline bool StampOk(int32_t stamp, int week, int gap) { return stamp == 0 || week >= stamp + gap; }

inline bool Lost(const Fixture& fixture, const Club& club)
{
    const Club* winner = fixture.GetWinner();
    return winner && winner != &club;
}

inline bool Won(const Fixture& fixture, const Club& club) { return fixture.GetWinner() == &club; }

// 3 a win, 1 a draw.
inline int Points(const std::vector<Fixture*>& fixtures, const Club& club)
{
    int points = 0;
    for (const Fixture* f : fixtures) {
        const Club* winner = f->GetWinner();
        points += winner == &club ? 3 : winner ? 0 : 1;
    }
    return points;
}

// One of the list by a draw in [0, size); none for an empty list.
inline Player* RandomPick(const std::vector<Player*>& players)
{
    if (players.empty()) return nullptr;
    return players[static_cast<size_t>(host::Random::Range(0, static_cast<int>(players.size())))];
}

// A ticker-tape message from a staff member; an absent speaker posts nothing.
inline void Post(const Staff* staff, TickerTapePanelType type, Caption back = std::nullopt, Caption advance = kOkay,
                 int32_t param1 = -1, int32_t param2 = -1, int32_t delay = 0)
{
    if (!staff) {
        host::Log::Info("Club messages: no one to speak for message " + std::to_string(static_cast<int>(type)));
        return;
    }
    TickerTapeList::NewMessage(staff, type, std::move(back), std::move(advance), delay, param1, param2);
}

inline void Post(const Player* player, TickerTapePanelType type, Caption back = std::nullopt, Caption advance = kOkay,
                 int32_t param1 = -1, int32_t param2 = -1)
{
    if (!player) {
        host::Log::Info("Club messages: no player to speak for message " + std::to_string(static_cast<int>(type)));
        return;
    }
    TickerTapeList::NewMessage(player, type, std::move(back), std::move(advance), 0, param1, param2);
}

inline void PostFromClub(const Club& club, TickerTapePanelType type, Caption back = std::nullopt,
                         Caption advance = kOkay, int32_t param1 = -1, int32_t param2 = -1, int32_t delay = 0)
{
    TickerTapeList::NewMessage(&club, type, std::move(back), std::move(advance), delay, param1, param2);
}

// A headline with no parameters, a day later.
inline void Headline(NewsPaperHeadline kind, int32_t param1 = -1)
{
    Newspaper::SetPendingNewspaper(kind, param1, std::nullopt, -1, -1, 1);
}

} // namespace ClubMessageRules
