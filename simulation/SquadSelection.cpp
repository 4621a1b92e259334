#include "simulation/SquadController.h"

#include "model/FormationManager.h"
#include "model/Staff.h"

#include <algorithm>
#include <cmath>

namespace {

// A squad with at most this many fit players is spared injuries and fatigue in the match.
constexpr int kThinSquad = 17;
constexpr int kSparedInjuries = 6;
constexpr int kMinInjuries = 4;
constexpr size_t kMaxReserves = 7;

bool CanBeSelected(const Player* player)
{
    return player && !player->IsInjured() && !player->IsSuspended() && !player->_onInternationalDuty;
}

// Takes the candidate who rates best at the point out of the pool: keepers for the keeper's slot
// and outfield players for the others while there are any, else whoever is left.
Player* TakeBest(std::vector<Player*>& pool, PitchCoord point, SelectionPreference pref, bool keeper)
{
    const auto fits = [keeper](const Player* p) { return (p->_position == PlayingPosition::GK) == keeper; };
    const bool anyFits = std::any_of(pool.begin(), pool.end(), fits);
    auto best = pool.end();
    int bestRating = 0;
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        if (anyFits && !fits(*it)) continue;
        const int rating = (*it)->GetSelectionRating(point, pref);
        if (best == pool.end() || rating > bestRating) {
            best = it;
            bestRating = rating;
        }
    }
    if (best == pool.end()) return nullptr;
    Player* chosen = *best;
    pool.erase(best);
    return chosen;
}

int InjuriesBeforeMatch(const std::vector<Player*>& players)
{
    int injured = 0;
    int fit = 0;
    for (const Player* player : players) {
        if (player == nullptr) continue;
        if (player->IsInjured())
            ++injured;
        else
            ++fit;
    }
    if (fit <= kThinSquad) return kSparedInjuries;
    return std::max(injured, kMinInjuries);
}

}  // namespace

void SquadController::AutoSelectSquad(SelectionPreference pref, bool resetPreferences)
{
    MatchSquad& squad = _matchSquad;
    squad._manager = _parentClub->GetStaffMember(StaffType::Manager);
    squad._assManager = _parentClub->GetStaffMember(StaffType::AssistantManager);
    squad._coach = _parentClub->GetStaffMember(StaffType::Coach);
    if (resetPreferences || !squad._initialised) squad.ApplyManagerPreferences();
    squad._formation = MatchSquad::CheckedFormation(squad._formation);

    std::vector<Player*> pool;
    for (Player* player : GetPlayers())
        if (CanBeSelected(player)) pool.push_back(player);
    // Selection reads the match modifiers, and the match tires each player by his age.
    for (Player* player : pool) player->UpdateMatchModifiers();

    squad._activePlayers.fill(nullptr);
    squad._reserves.clear();
    for (int slot = 0; slot < MatchSquad::SlotCount; ++slot) {
        const PitchCoord point = FormationManager::GetPositionOrigin(squad._formation, slot);
        squad._activePlayers[static_cast<size_t>(slot)] = TakeBest(pool, point, pref, slot == 0);
    }
    // The bench: the best of the rest by overall, a keeper first when there is one.
    std::stable_sort(pool.begin(), pool.end(), [](const Player* a, const Player* b) {
        if ((a->_position == PlayingPosition::GK) != (b->_position == PlayingPosition::GK))
            return a->_position == PlayingPosition::GK;
        return a->_overall > b->_overall;
    });
    if (pool.size() > kMaxReserves) pool.resize(kMaxReserves);
    squad._reserves = pool;

    for (Player* player : squad._activePlayers)
        if (player) player->_squadRef = &squad;
    for (Player* player : squad._reserves) player->_squadRef = &squad;

    squad._injuries = InjuriesBeforeMatch(GetPlayers());
    squad._initialised = true;
    squad.ResetStaffMod();
    squad.UpdateActivePlayers();
}

void SquadController::StoreMatchLineup()
{
    for (Player* player : _matchSquad._reserves)
        if (player) player->ClearLastMatchStats();
    for (Player* player : _matchSquad._activePlayers) {
        if (player == nullptr) continue;
        player->ClearLastMatchStats();
        player->_lastMatchStats._startTime = 0;
    }
}

int SquadController::GetActiveSquadRating()
{
    if (!_matchSquad._initialised) AutoSelectSquad(SelectionPreference::Default);
    const float sectors = _matchSquad.GetDefensiveRating(true, true) + _matchSquad.GetMidRating(true, true) +
                          _matchSquad.GetAttackRating(true, true);
    return static_cast<int>(std::round(sectors / 3.0f * _matchSquad.GetStaffMod()));
}
