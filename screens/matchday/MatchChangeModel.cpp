/*
 * Holds the swaps a user tries out during a match and writes them into the squad only once they
 * are confirmed. Open and Reset lay one marker on each place; SwitchMarkers then moves markers
 * between places, keeps the substitution links and recounts the substitutions left and the
 * manager's cost. Confirm checks those two results before it touches the squad or the engine. Open
 * has to come first, since the recount after a swap reads the squad.
 */
#include "screens/matchday/MatchChangeModel.h"

#include "host/core/Log.h"
#include "match/MatchEngine.h"
#include "model/MatchSquad.h"
#include "model/Player.h"
#include "model/Staff.h"

#include <algorithm>

void MatchChangeModel::Open(MatchSquad& squad, int subCount)
{
    m_squad = &squad;
    // The allowance is taken once, so later openings keep the first number; substitutions already
    // made come off it in UpdateChangeCount through the squad's own count.
    if (!m_initialised) {
        m_subCount = subCount;
        m_initialised = true;
    }
    // A copy of the eleven as the screen opens. ApplyChanges overwrites the squad's own array, so
    // WasActive compares with this copy to tell who is new on the pitch.
    m_activePlayers.assign(squad._activePlayers.begin(), squad._activePlayers.end());
    RebuildChanges();
    Reset();
}

void MatchChangeModel::RebuildChanges()
{
    m_changes.clear();
    for (int i = 0; i < PitchSlots; ++i) AddChange(m_squad->_activePlayers[static_cast<size_t>(i)], i);
    for (size_t j = 0; j < m_squad->_reserves.size(); ++j) AddChange(m_squad->_reserves[j], PitchSlots + static_cast<int32_t>(j));
}

void MatchChangeModel::AddChange(const Player* player, int32_t place)
{
    if (!player) return;
    // emplace keeps an entry that is already there, so of two places with the same player id the
    // first one stands and the later one is just logged.
    const auto [it, added] = m_changes.emplace(player->_pID, SquadChange{place, place});
    if (!added)
        host::Log::Warning("Player " + std::to_string(player->_pID) + " is twice in the match squad; place " +
                           std::to_string(place) + " left out of the changes");
}

bool MatchChangeModel::PartIsOver(const Player* player) { return player && player->_lastMatchStats._endTime >= 0; }

void MatchChangeModel::PutMarker(int marker, int place, Player* player, SelectionState state)
{
    Marker& m = m_markers[static_cast<size_t>(marker)];
    // A player whose part is over leaves his marker empty, which keeps him from being swapped
    // between pitch and bench; his change entry is then left as it is.
    m.player = PartIsOver(player) ? nullptr : player;
    m.state = state;
    m.onFor = m.offFor = None;
    m_zones[static_cast<size_t>(place)] = marker;
    if (!m.player) return;
    const auto it = m_changes.find(m.player->_pID);
    if (it != m_changes.end()) it->second.newPosition = place;
}

void MatchChangeModel::Reset()
{
    if (!m_squad) return;
    for (int i = 0; i < PitchSlots; ++i)
        PutMarker(i, i, m_squad->_activePlayers[static_cast<size_t>(i)], SelectionState::StartingEleven);
    for (int l = 0; l < BenchSlots; ++l) {
        const size_t reserve = static_cast<size_t>(l);
        Player* player = reserve < m_squad->_reserves.size() ? m_squad->_reserves[reserve] : nullptr;
        PutMarker(PitchSlots + l, PitchSlots + l, player, SelectionState::Substitute);
    }
    UpdateChangeCount();
}

int MatchChangeModel::PlaceOf(int marker) const
{
    const auto it = std::find(m_zones.begin(), m_zones.end(), marker);
    return static_cast<int>(it - m_zones.begin());
}

bool MatchChangeModel::SwitchMarkers(int dragged, int target)
{
    if (dragged == target) return false;
    const int draggedPlace = PlaceOf(dragged);
    const int targetPlace = PlaceOf(target);
    // Only a swap between pitch and bench is a substitution and needs a player on both sides.
    // Within either group an empty marker may move, and the links stay as they are, since they
    // name markers and not places.
    if (IsPitch(draggedPlace) != IsPitch(targetPlace)) {
        const int pitch = IsPitch(draggedPlace) ? dragged : target;
        const int bench = pitch == dragged ? target : dragged;
        if (!GetMarker(pitch).player || !GetMarker(bench).player) return false;
        LinkSwap(pitch, bench);
    }
    std::swap(m_zones[static_cast<size_t>(draggedPlace)], m_zones[static_cast<size_t>(targetPlace)]);
    std::swap(m_markers[static_cast<size_t>(dragged)].state, m_markers[static_cast<size_t>(target)].state);
    UpdateStartingEleven();
    UpdateChangeCount();
    return true;
}

// One pending substitution per bench marker with an off link: swapping back cancels it, and a
// third player brought on for one who had just come on takes over the first one's link.
void MatchChangeModel::LinkSwap(int pitchMarker, int benchMarker)
{
    Marker& p = m_markers[static_cast<size_t>(pitchMarker)];
    Marker& b = m_markers[static_cast<size_t>(benchMarker)];
    // Each side first inherits the other's link, then the two halves below settle the rest. With
    // no links yet, A going off for B ends as A.offFor = B and B.onFor = A. If C then replaces B,
    // B's link goes and C takes over: C.onFor = A, A.offFor = C. Swapping A and B back instead
    // clears both.
    const int t = p.onFor;
    p.offFor = b.offFor;
    b.onFor = t;
    // The pitch marker now goes to the bench.
    if (p.offFor == None) {
        if (p.onFor == None) p.offFor = benchMarker;
        else p.onFor = None;
    } else if (p.onFor != None) {
        // Both links set: the bench player's own replacement now stands in for the man the pitch
        // player had replaced. With B on for A and D on for C, swapping B and C leaves D on for A.
        m_markers[static_cast<size_t>(p.offFor)].onFor = p.onFor;
        p.onFor = p.offFor = None;
    } else {
        m_markers[static_cast<size_t>(p.offFor)].onFor = pitchMarker;
    }
    // The bench marker now goes onto the pitch.
    if (b.onFor == None) {
        if (b.offFor == None) b.onFor = pitchMarker;
        else b.offFor = None;
    } else if (b.offFor != None) {
        m_markers[static_cast<size_t>(b.onFor)].offFor = b.offFor;
        b.onFor = b.offFor = None;
    } else {
        m_markers[static_cast<size_t>(b.onFor)].offFor = benchMarker;
    }
    if (b.onFor == benchMarker) b.onFor = None;
    if (p.offFor == pitchMarker) p.offFor = None;
}

void MatchChangeModel::UpdateStartingEleven()
{
    for (int place = 0; place < MarkerCount; ++place) {
        const Player* player = GetMarker(MarkerIn(place)).player;
        if (!player) continue;
        const auto it = m_changes.find(player->_pID);
        if (it != m_changes.end()) it->second.newPosition = place;
    }
}

bool MatchChangeModel::InReserves(const Player* player) const
{
    return std::find(m_squad->_reserves.begin(), m_squad->_reserves.end(), player) != m_squad->_reserves.end();
}

bool MatchChangeModel::WasActive(const Player* player) const
{
    return std::find(m_activePlayers.begin(), m_activePlayers.end(), player) != m_activePlayers.end();
}

int MatchChangeModel::MovementState(int marker) const
{
    const Player* player = GetMarker(marker).player;
    if (!player || !m_squad) return 0;
    if (IsPitch(PlaceOf(marker))) return WasActive(player) ? 0 : 1;
    return InReserves(player) ? 0 : 2;
}

void MatchChangeModel::UpdateChangeCount()
{
    // With 3 allowed, 1 made and 2 players going off this ends at 0; one more brings it to -1,
    // which Confirm turns away.
    m_changesRemaining = m_subCount - m_squad->_stats._subsMade;
    int links = 0;
    for (int place = PitchSlots; place < MarkerCount; ++place) {
        const int marker = MarkerIn(place);
        if (MovementState(marker) == 2) --m_changesRemaining;
        if (GetMarker(marker).offFor != None) ++links;
    }
    int moved = 0;
    for (const auto& [id, change] : m_changes)
        if (change.oldPosition != change.newPosition && (IsPitch(change.oldPosition) || IsPitch(change.newPosition))) ++moved;
    // One substitution costs 3: two players moved across plus one link. Two players trading pitch
    // slots cost 2, and a trade within the bench costs nothing.
    m_currentChangesCost = moved + links;

    m_changesAcceptable = true;
    if (m_currentChangesCost == 0) return;
    const int total = m_madeChangesCost + m_currentChangesCost;
    // With personality 0 or no manager the limits are 8, 11 and 14, so a first set of three
    // substitutions costs 9 and gives ManagerThoughtsCanAgree, while five at 15 are refused. A
    // personality of 2 lowers each limit by 2. A refusal leaves the term unchanged.
    const int p = 3 - (m_squad->_manager ? m_squad->_manager->_personality : 0);
    if (total < p + 5) m_thoughtsTerm = "ManagerThoughtsChangesAcceptable";
    else if (total < p + 8) m_thoughtsTerm = "ManagerThoughtsCanAgree";
    else if (total < p + 11) m_thoughtsTerm = "ManagerThoughtsNotHappy";
    else m_changesAcceptable = false;
}

MatchChangeModel::Outcome MatchChangeModel::Confirm(MatchEngine& engine, const Choices& choices)
{
    if (m_changesRemaining < 0) return Outcome::TooManySubstitutions;
    if (!m_squad || !m_changesAcceptable) return Outcome::ManagerRefuses;
    ApplyChanges(engine, choices);
    return Outcome::Applied;
}

void MatchChangeModel::ApplyChanges(MatchEngine& engine, const Choices& choices)
{
    MatchSquad& squad = *m_squad;
    if (choices.formation != squad.GetFormation(true)) {
        squad.SetFormationAndUpdateGamePlan(choices.formation, false);
        squad.CancelGamePlan();
    }
    for (int i = 0; i < PitchSlots; ++i) squad._activePlayers[static_cast<size_t>(i)] = GetMarker(MarkerIn(i)).player;
    squad._reserves.clear();
    for (int place = PitchSlots; place < MarkerCount; ++place)
        if (Player* player = GetMarker(MarkerIn(place)).player) squad._reserves.push_back(player);
    host::Log::Info("Bench after the changes: " + std::to_string(squad._reserves.size()) + " players");
    if (choices.mentality != squad.GetMentality(true) || choices.tactic != squad.GetDefensiveTactic(true)) squad.CancelGamePlan();
    squad.SetMentality(choices.mentality);
    squad.SetDefensiveTactic(choices.tactic);
    if (engine.CanAlterPlaystlye() && squad.GetPlayStyle(true) != choices.playStyle) {
        squad.SetPlaystyle(choices.playStyle);
        squad.CancelGamePlan();
    }
    for (int place = PitchSlots; place < MarkerCount; ++place) {
        const Marker& off = GetMarker(MarkerIn(place));
        // The first argument is the player coming on, the second the one going off.
        if (off.offFor != None) engine.ManualSubstitution(GetMarker(off.offFor).player, off.player);
    }
    m_madeChangesCost = m_currentChangesCost;
    engine.AddMeddling(m_currentChangesCost);
}

std::optional<MatchChangeModel::SquadChange> MatchChangeModel::FindChange(int32_t oldPos) const
{
    for (const auto& [id, change] : m_changes)
        if (change.newPosition == oldPos) return change;
    return std::nullopt;
}
