#pragma once

#include "tools/seedworld/SeedClub.h"
#include "tools/seedworld/SeedRandom.h"

#include <string>
#include <vector>

// One list of past winners, oldest season first; -1 where the winner is no club of the world.
struct WinnersList {
    std::string filler;   // the history filler that appends it
    std::string compID;
    bool cup = false;
    std::vector<int> winners;
};

// The past champions and cup winners of a new career, made from the same world as the seed
// files so every id is a club of the right country. The rows the game's texts tell are kept
// exactly; the rest are drawn by strength and fanbase, with streaks.
class HistoryBuilder {
public:
    HistoryBuilder(SeedRandom& random, const std::vector<SeedClub>& clubs) : m_random(random), m_clubs(clubs) {}

    std::vector<WinnersList> Build();
    // The generated C++ source of the table.
    static std::string WriteSource(const std::vector<WinnersList>& lists);

private:
    struct ListSpec;
    std::vector<int> Candidates(const ListSpec& spec) const;
    int Draw(const std::vector<int>& candidates, const std::vector<double>& weights);
    int RankOneOf(int country, int tier) const;

    SeedRandom& m_random;
    const std::vector<SeedClub>& m_clubs;
};
