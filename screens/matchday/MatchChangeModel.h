#pragma once

#include "model/DefensiveTactic.h"
#include "model/FormationID.h"
#include "model/Mentality.h"
#include "model/PlayStyle.h"
#include "screens/matchday/SelectionState.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class MatchEngine;
class MatchSquad;
class Player;

// The pending changes of the in-match changes screen, without its widgets: eighteen markers in
// eleven pitch and seven bench places, the substitution links between them, the count left and
// what the manager thinks of the cost. Places 0 to 10 are the pitch slots, 11 to 17 the bench.
class MatchChangeModel {
public:
    struct SquadChange {
        int32_t oldPosition = 0;
        int32_t newPosition = 0;
    };

    struct Marker {
        Player* player = nullptr;
        SelectionState state = SelectionState::StartingEleven;
        // The marker this one's player replaces on the pitch, and the one who replaces him.
        int onFor = -1;
        int offFor = -1;
    };

    // What the screen's selectors ask for besides the line-up.
    struct Choices {
        FormationID formation = FormationID::_442;
        Mentality mentality = Mentality::Balanced;
        DefensiveTactic tactic = DefensiveTactic::Balanced;
        // Only read while the engine allows a change of style.
        PlayStyle playStyle = PlayStyle::Possession;
    };

    static constexpr int PitchSlots = 11;
    static constexpr int BenchSlots = 7;
    static constexpr int MarkerCount = PitchSlots + BenchSlots;
    static constexpr int None = -1;

    // Starts from the squad as the engine has it now; the first opening of a match takes the
    // number of substitutions allowed.
    void Open(MatchSquad& squad, int subCount);
    // Every marker back to the squad's current line-up.
    void Reset();
    // `dragged` dropped onto `target`; false when a pitch-bench swap has an empty side.
    bool SwitchMarkers(int dragged, int target);

    enum class Outcome { Applied, TooManySubstitutions, ManagerRefuses };
    // Writes the pending changes into the squad and tells the engine of each substitution; with
    // more substitutions than are left, or a manager who will not have them, nothing changes.
    Outcome Confirm(MatchEngine& engine, const Choices& choices);

    // The first entry now at `oldPos`, none when nobody is there.
    std::optional<SquadChange> FindChange(int32_t oldPos) const;

    const Marker& GetMarker(int marker) const { return m_markers[static_cast<size_t>(marker)]; }
    int MarkerIn(int place) const { return m_zones[static_cast<size_t>(place)]; }
    int PlaceOf(int marker) const;
    // 1 coming on, 2 going off, 0 none.
    int MovementState(int marker) const;
    const std::map<int32_t, SquadChange>& Changes() const { return m_changes; }

    int SubCount() const { return m_subCount; }
    int ChangesRemaining() const { return m_changesRemaining; }
    int CurrentCost() const { return m_currentChangesCost; }
    int MadeCost() const { return m_madeChangesCost; }
    bool ChangesAcceptable() const { return m_changesAcceptable; }
    // The term of the manager's view of the pending cost; empty while it keeps its last text.
    const std::string& ThoughtsTerm() const { return m_thoughtsTerm; }
    MatchSquad* Squad() const { return m_squad; }

private:
    static bool IsPitch(int place) { return place < PitchSlots; }
    static bool PartIsOver(const Player* player);
    void PutMarker(int marker, int place, Player* player, SelectionState state);
    void RebuildChanges();
    void AddChange(const Player* player, int32_t place);
    void LinkSwap(int pitchMarker, int benchMarker);
    void UpdateStartingEleven();
    void UpdateChangeCount();
    void ApplyChanges(MatchEngine& engine, const Choices& choices);
    bool InReserves(const Player* player) const;
    bool WasActive(const Player* player) const;

    MatchSquad* m_squad = nullptr;
    std::array<Marker, MarkerCount> m_markers{};
    // The marker in each place.
    std::array<int, MarkerCount> m_zones{};
    std::map<int32_t, SquadChange> m_changes;
    std::vector<Player*> m_activePlayers;
    bool m_initialised = false;
    int m_subCount = 3;
    int m_changesRemaining = 0;
    int m_currentChangesCost = 0;
    int m_madeChangesCost = 0;
    bool m_changesAcceptable = true;
    std::string m_thoughtsTerm;
};
