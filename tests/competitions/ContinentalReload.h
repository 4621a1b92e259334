#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "competitions/CompetitionManager.h"
#include "competitions/CupEntry.h"
#include "competitions/FixtureManager.h"
#include "model/Club.h"

// A continental competition's state as a save must bring it back, and the save-and-load cycle.
namespace reload {

using Row = std::tuple<int, int, int, int, int>; // points, goal difference, goals for, played, club id

struct State {
    int round = 0;
    int remaining = 0;
    std::vector<std::vector<Row>> groups;
    bool operator==(const State&) const = default;
};

template <typename Competition>
State Snapshot(const Competition& competition)
{
    State state{competition.GetCurrentRound(), competition.GetMatchesRemaining(), {}};
    for (int g = 0; g < Competition::GroupCount; ++g) {
        std::vector<Row>& rows = state.groups.emplace_back();
        for (const CupEntry& e : competition.GetGroup(g))
            rows.emplace_back(e._info.points, e._info.goalDiff, e._info.goalsFor, e._info.played, e._club->_clubID);
        // Rows level on every key may stand either way round after a rebuild.
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return std::make_tuple(-std::get<0>(a), -std::get<1>(a), -std::get<2>(a), std::get<4>(a)) <
                   std::make_tuple(-std::get<0>(b), -std::get<1>(b), -std::get<2>(b), std::get<4>(b));
        });
    }
    return state;
}

inline std::vector<uint8_t> Save()
{
    std::vector<uint8_t> file;
    for (const auto& f : FixtureManager::AllFixtures) {
        const std::vector<uint8_t> bytes = f->Serialize();
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    return file;
}

inline void Load(const std::vector<uint8_t>& file)
{
    CompetitionManager::HardReset();
    FixtureManager::LoadFixtures(file);
    CompetitionManager::InitialiseLoadedGame(false);
}

using SaveList = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

// Every save loaded straight after every other one brings back the state it was taken in, and the
// competition's names (the short one where given).
template <typename Competition>
void ExpectEachReloadsAfterAnyOther(const SaveList& saves, const std::map<std::string, State>& states,
                                    const Competition& competition, const std::string& displayName,
                                    const std::string& shortName = {})
{
    for (const auto& [first, firstFile] : saves) {
        for (const auto& [name, file] : saves) {
            Load(firstFile);
            Load(file);
            EXPECT_EQ(Snapshot(competition), states.at(name)) << first << " then " << name;
            EXPECT_EQ(competition.Name(), displayName) << first << " then " << name;
            if (!shortName.empty()) {
                EXPECT_EQ(competition.ShortName(), shortName) << first << " then " << name;
            }
        }
    }
}
// Saves taken stage by stage with the state each must bring back.
template <typename Competition>
class Saves {
public:
    explicit Saves(const Competition& competition) : m_competition(competition) {}

    void Keep(const std::string& name)
    {
        m_files.emplace_back(name, Save());
        m_states[name] = Snapshot(m_competition);
    }
    const State& operator[](const std::string& name) const { return m_states.at(name); }
    const std::vector<uint8_t>& First() const { return m_files.front().second; }

    // Every save loaded after every other one (itself included) brings back its own state and the name.
    void ExpectEachReloadsAfterAnyOther(const std::string& displayName) const
    {
        for (const auto& [first, firstFile] : m_files)
            for (const auto& [name, file] : m_files) {
                Load(firstFile);
                Load(file);
                EXPECT_EQ(Snapshot(m_competition), m_states.at(name)) << first << " then " << name;
                EXPECT_EQ(m_competition.Name(), displayName) << first << " then " << name;
            }
    }

private:
    const Competition& m_competition;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> m_files;
    std::map<std::string, State> m_states;
};

// Varied scores, level ones among them, so tables, away goals and extra time all get used.
inline std::pair<int, int> Varied(const Fixture& f)
{
    return {f._gameID % 3, (f._gameID / 3) % 2};
}

} // namespace reload
