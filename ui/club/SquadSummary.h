#pragma once

#include "model/Utils.h"

#include <array>
#include <cstdint>
#include <vector>

class Player;

// The squad list's summary of a club's players: roles, value and wages, averages, the best eleven
// and the depth behind it, morale and who is available.
struct SquadSummary {
    // Goalkeepers, defenders, midfielders, forwards.
    std::array<int, 4> roles{};
    int64_t value = 0;
    int64_t wages = 0;
    int64_t ageSum = 0;
    double moraleSum = 0;
    double fitnessSum = 0;
    int players = 0;
    int best11Sum = 0;
    int reservesSum = 0;
    int reserves = 0;
    int injured = 0;
    int suspended = 0;
    // Injured, suspended or both: each counted once.
    int unavailable = 0;
    int listSize = 0;
    int loanedOut = 0;

    // The players of the list (the best eleven its first eleven) and those the club has out on loan,
    // who count in the totals and averages only.
    static SquadSummary Of(const std::vector<Player*>& list, const std::vector<Player*>& loaned);

    int TotalPlayers() const { return roles[0] + roles[1] + roles[2] + roles[3]; }
    int64_t AverageWage() const { return players > 0 ? wages / players : 0; }
    int64_t AverageAge() const { return players > 0 ? ageSum / players : 0; }
    int AverageFitness() const { return players > 0 ? static_cast<int>(fitnessSum / players) : 0; }
    // Over eleven places, however few players fill them.
    int Best11() const { return best11Sum / 11; }
    int Depth() const { return reserves > 0 ? reservesSum / reserves : 0; }
    bool ThinDepth() const { return Depth() < Best11() - 8; }
    Utils::MoraleState Morale() const;
    int Available() const { return listSize - unavailable; }
    int AvailableOutOf() const { return listSize + loanedOut; }
    bool LowAvailability() const { return Available() < 20; }

private:
    void AddToTotals(Player& player);
};
