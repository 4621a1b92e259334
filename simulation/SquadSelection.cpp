/*
 * Builds a club's eleven and bench for a match, records them as the last line-up, and rates the
 * side. Selection runs as one pipeline over a shared pool of available players: top up a thin
 * squad, pick the keeper, fill the outfield slots, then pick the bench from whoever remains. The
 * steps communicate through the pool and the list of placed players, so their order matters.
 * Outfield players stay in the pool after being placed, which lets a later slot pull one across
 * when the swap pays. Ties go to the earlier player in squad order, except between two whole
 * arrangements of a slot.
 */
#include "simulation/SquadController.h"

#include "host/core/Log.h"
#include "model/FormationManager.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadPicks.h"
#include "simulation/YouthManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using squadpicks::FirstBest;

// With this many available players or fewer the squad is topped up to one more first.
constexpr size_t kThinPool = 17;
// Eleven starters and seven on the bench.
constexpr int kFullPool = 18;
constexpr int kSparedInjuries = 6;
constexpr int kMinInjuries = 3;
constexpr int kInjuriesFloor = 4;
constexpr size_t kMaxReserves = 7;
constexpr size_t kLackOfSubs = 2;
// Both ends are exclusive: a club rated 70 considers free agents above 60 and below 70.
constexpr int kFreeAgentRange = 10;

// Sharpness counts against a keeper under every preference; only the weights change. With fitness
// 90 and sharpness 60, Default adds 45 - 30 = 15 to his keeping, RestPlayers adds 135 - 30 = 105,
// and RaiseSharpness adds 45 - 90 = -45, which favours a keeper short of match practice.
int64_t KeeperScore(const Player& p, SelectionPreference pref)
{
    const int64_t keeping = Utils::ToBigInt(p.GetGoalkeeping(true));
    const int sharpness = p._matchSharpness;
    switch (pref) {
    case SelectionPreference::RestPlayers:
        return keeping + static_cast<int64_t>(1.5f * p._fitness) - sharpness / 2;
    case SelectionPreference::RaiseSharpness:
        return keeping + static_cast<int64_t>(0.5f * p._fitness) - static_cast<int64_t>(1.5f * static_cast<float>(sharpness));
    case SelectionPreference::Default:
        break;
    }
    return keeping + static_cast<int64_t>(0.5f * p._fitness) - sharpness / 2;
}

bool Contains(const std::vector<Player*>& players, const Player* player)
{
    return std::find(players.begin(), players.end(), player) != players.end();
}

// The bench's picks after the keeper: each group by its own skill.
struct BenchGroup {
    PlayerRole role;
    int picks;
    int64_t (*score)(const Player&);
};

// These five picks and the keeper make six, so at least one of the seven places is left for the
// best remaining player by overall.
constexpr BenchGroup kBenchGroups[] = {
    {PlayerRole::Defender, 2, [](const Player& p) { return Utils::ToBigInt(p.GetDefense(true)); }},
    {PlayerRole::Midfielder, 2, [](const Player& p) { return Utils::ToBigInt(p.GetPossession(true)); }},
    {PlayerRole::Forward, 1, [](const Player& p) { return Utils::ToBigInt(p.GetAttacking(true) + p.GetFinishing(true)); }},
};

}  // namespace

void SquadController::AutoSelectSquad(SelectionPreference method, bool resetPrefs)
{
    MatchSquad& squad = _matchSquad;
    FillPool();
    // With 15 available players TopUp is asked for 3. The pool is then rebuilt from the club's
    // list, because signings and call-ups are not added to it directly.
    if (_pool.size() <= kThinPool) {
        TopUp(kFullPool - static_cast<int>(_pool.size()));
        FillPool();
    }
    for (Player* player : _pool) JoinMatchSquad(*player);
    squad._injuries = InjuriesBeforeMatch();

    // Slots and the placed list are emptied before the keeper is picked, since Place writes to
    // both.
    squad._activePlayers.fill(nullptr);
    _placed.clear();
    PickKeeper(method);

    squad._reserves.clear();
    squad._manager = _parentClub->GetStaffMember(StaffType::Manager);
    squad._assManager = _parentClub->GetStaffMember(StaffType::AssistantManager);
    squad._coach = _parentClub->GetStaffMember(StaffType::Coach);
    if (resetPrefs && squad._manager) squad._formation = squad._manager->_preferredFormation;
    // A formation read from a damaged file would index past the formation tables.
    squad._formation = MatchSquad::CheckedFormation(squad._formation);

    const FormationID formation = squad.GetFormation(true);
    // The ratings outlive a run. Without this reset, a new pool of the same size could be matched
    // to the ratings of the previous selection's players.
    _ratedSpot.reset();
    // Slot 0 belongs to the keeper, who has already left the pool.
    for (int slot = 1; slot < MatchSquad::SlotCount; ++slot) FillSlot(slot, method, formation);
    // The starters leave the pool only now, because FillSlot needed them there as candidates for a
    // move. Otherwise the bench could pick a starter.
    std::erase_if(_pool, [this](const Player* p) { return Contains(_placed, p); });

    PickBench();
    if (resetPrefs) ApplyManagerTactics();

    // Left out: not lined up in this match squad.
    for (Player* player : _pool) player->_squadRef = nullptr;
    _backupPlayers.assign(_pool.begin(), _pool.end());
    if (squad._reserves.size() <= kLackOfSubs) host::Log::Error("Lack of subs");
    squad._initialised = true;
    squad.ResetStaffMod();
}

// Null entries fail IsAvailable, so the pool holds none and the later steps can dereference its
// players unchecked.
void SquadController::FillPool()
{
    _pool.clear();
    for (Player* player : GetPlayers())
        if (IsAvailable(player)) _pool.push_back(player);
}

void SquadController::JoinMatchSquad(Player& player)
{
    player._squadRef = &_matchSquad;
    player.UpdateMatchModifiers();
}

// The user's club signs second-year scholars first, then calls up youth players; other clubs look
// for a free agent each round and call up a youth player when none fits. A failed call-up still
// uses up its round, so the loop ends but the pool may stay below 18.
void SquadController::TopUp(int missing)
{
    const bool myClub = _parentClub == World::MyClub();
    if (myClub) {
        for (Player* scholar : YouthManager::secondYearScholars) {
            if (missing <= 0) break;
            if (scholar == nullptr) continue;
            Hire(scholar, scholar->GetWageEstimateForClub(_parentClub), 0, 1, 0);
            SendYouthPlayerPromotedMail(scholar);
            --missing;
        }
    }
    for (; missing > 0; --missing) {
        Player* freeAgent = myClub ? nullptr : FindFreeAgent();
        if (freeAgent)
            Hire(freeAgent, freeAgent->GetWageEstimateForClub(_parentClub), 0, -1, 0);
        else
            CallUp(PlayerRole::None);
    }
}

// Takes the first match in store order, not the best one, and never a keeper.
Player* SquadController::FindFreeAgent() const
{
    const float rating = static_cast<float>(_parentClub->GetClubRating());
    for (const auto& player : World::Players()) {
        if (player && player->_clubID == Club::FREE_AGENT && player->_overall < rating &&
            player->_overall > rating - kFreeAgentRange && player->_position != PlayingPosition::GK)
            return player.get();
    }
    return nullptr;
}

Player* SquadController::CallUp(PlayerRole role)
{
    // A failed promotion has logged the club already; the mail goes out at the user's club only.
    Player* youth = PromoteYouthPlayer(role, true);
    SendYouthPlayerPromotedMail(youth);
    return youth;
}

// The count is adjusted in two steps. A squad of 20 with 4 injured has 16 left, which is thin, so
// the result is 6. A squad of 25 with 2 injured has 23 left, and the 2 is raised to 4. A squad of
// 30 with 9 injured keeps its 9. The result is never below 4.
int SquadController::InjuriesBeforeMatch() const
{
    int injuries = GetNumInjuredPlayers();
    if (GetPlayerCount() - injuries <= static_cast<int>(kThinPool)) injuries = kSparedInjuries;
    if (injuries <= kMinInjuries) injuries = kInjuriesFloor;
    return injuries;
}

void SquadController::Place(Player& player, int slot, PitchCoord pos)
{
    _matchSquad._activePlayers[static_cast<size_t>(slot)] = &player;
    player.SetActivePosition(slot, pos);
    player._squadRef = &_matchSquad;
    // A starter who is moved to another slot is already listed and must not be added twice.
    if (!Contains(_placed, &player)) _placed.push_back(&player);
}

void SquadController::PickKeeper(SelectionPreference pref)
{
    const auto isKeeper = [](const Player& p) { return p._position == PlayingPosition::GK; };
    auto chosen = FirstBest(_pool, isKeeper, [pref](const Player& p) { return KeeperScore(p, pref); });
    if (chosen == _pool.end()) {
        if (Player* youth = CallUp(PlayerRole::GoalKeeper)) {
            JoinMatchSquad(*youth);
            _pool.push_back(youth);
            // Adding to the pool can invalidate the iterator, so it is taken afresh.
            chosen = _pool.end() - 1;
        } else {
            // Nobody can be made: the best hands of the outfield players go in goal.
            chosen = FirstBest(_pool, [](const Player&) { return true; }, [pref](const Player& p) { return KeeperScore(p, pref); });
        }
    }
    if (chosen == _pool.end()) {
        host::Log::Error("No valid player");
        return;
    }
    // The player is taken before the erase, which invalidates the iterator. Erasing him keeps him
    // out of the outfield slots and the bench.
    Player& keeper = **chosen;
    _pool.erase(chosen);
    // The keeper's spot is read from this one formation whatever the side plays; the side's own
    // formation is settled later in the run.
    Place(keeper, 0, FormationManager::GetPositionOrigin(FormationID::_343, 0));
}

bool SquadController::HasUnplacedPlayer() const
{
    return std::any_of(_pool.begin(), _pool.end(), [this](const Player* p) { return !Contains(_placed, p); });
}

// Rates the whole pool for the slot, starters included. If the best is already placed, two
// arrangements are compared by their sums: he stays and the best unplaced player comes in here, or
// he moves here and an unplaced player takes his old slot. Say he rates 80 there and 85 here,
// while the best unplaced rate 78 there and 70 here: staying gives 70 + 80 = 150, moving 78 + 85 =
// 163, so he moves.
void SquadController::FillSlot(int slot, SelectionPreference pref, FormationID formation)
{
    const PitchCoord pos = FormationManager::GetPositionOrigin(formation, slot);
    // Every player left is placed already: one more youth player is called up for this slot.
    if (!HasUnplacedPlayer()) {
        if (Player* youth = CallUp(PlayerRole::None)) {
            JoinMatchSquad(*youth);
            _pool.push_back(youth);
        }
    }
    // Placing a player changes no rating: two slots of one row, side and position rate the pool
    // alike, unless a call-up joined it.
    const Player::SelectionSpot spot(pos);
    // While slots are being filled the pool only grows, so an equal size means the same players in
    // the same order.
    if (!_ratedSpot || !(*_ratedSpot == spot) || _ratings.size() != _pool.size()) {
        _ratings.clear();
        for (const Player* player : _pool) _ratings.push_back(player->GetSelectionRating(spot, pref));
        _ratedSpot = spot;
    }
    // The first of equal ratings wins, and its index is also the player's index in the pool.
    const auto top = std::max_element(_ratings.begin(), _ratings.end());
    if (top == _ratings.end()) {
        host::Log::Error("No valid player");
        return;
    }
    const int best = *top;
    Player* chosen = _pool[static_cast<size_t>(top - _ratings.begin())];
    if (Contains(_placed, chosen)) {
        // His old slot and position are read before Place gives him new ones.
        const int earlier = chosen->GetLastActiveIndex();
        const PitchCoord old = chosen->GetLastActivePosition();
        const Player::SelectionSpot oldSpot(old);
        Player* keepAlt = nullptr;
        Player* moveAlt = nullptr;
        int keepRating = std::numeric_limits<int>::min();
        int moveRating = std::numeric_limits<int>::min();
        // One pass finds the best unplaced player for each of the two spots; both may be the same
        // man, as only one arrangement is used.
        for (size_t i = 0; i < _pool.size(); ++i) {
            Player* other = _pool[i];
            if (Contains(_placed, other)) continue;
            if (keepAlt == nullptr || _ratings[i] > keepRating) {
                keepAlt = other;
                keepRating = _ratings[i];
            }
            const int atOld = other->GetSelectionRating(oldSpot, pref);
            if (moveAlt == nullptr || atOld > moveRating) {
                moveAlt = other;
                moveRating = atOld;
            }
        }
        // No call-up could be made: the slot stays empty rather than taking a placed player twice.
        if (keepAlt == nullptr) return;
        const int64_t keep = static_cast<int64_t>(keepRating) + chosen->GetSelectionRating(oldSpot, pref);
        const int64_t move = static_cast<int64_t>(moveRating) + best;
        // Equal sums move the placed player. His old slot is overwritten by the replacement, so he
        // never stands in two slots.
        if (keep > move)
            chosen = keepAlt;
        else
            Place(*moveAlt, earlier, old);
    }
    Place(*chosen, slot, pos);
}

// Each pick leaves the pool before the next, so the order decides who is still available. A group
// with no candidates takes nobody, and its places go to the final fill: with one defender and no
// forward left, keeper, defender and two midfielders make four, and three more come in by overall.
void SquadController::PickBench()
{
    const auto take = [this](auto filter, auto score) {
        const auto pick = FirstBest(_pool, filter, score);
        if (pick == _pool.end()) return;
        Player* player = *pick;
        _pool.erase(pick);
        _matchSquad._reserves.push_back(player);
        _placed.push_back(player);
        player->_squadRef = &_matchSquad;
    };
    const auto anyone = [](const Player&) { return true; };
    // No keeper is required here: without one, the outfield player with the best goalkeeping takes
    // the place.
    take(anyone, [](const Player& p) { return Utils::ToBigInt(p.GetGoalkeeping(true)); });
    for (const BenchGroup& group : kBenchGroups) {
        const auto inGroup = [&group](const Player& p) { return p.GetRole() == group.role; };
        for (int i = 0; i < group.picks; ++i) take(inGroup, group.score);
    }
    // Every pass removes one player while the pool has any, so the loop ends even when the bench
    // cannot reach seven.
    while (_matchSquad._reserves.size() < kMaxReserves && !_pool.empty())
        take(anyone, [](const Player& p) { return Utils::ToBigInt(p._overall); });
}

// Without a manager the match squad keeps its present tactics.
void SquadController::ApplyManagerTactics()
{
    MatchSquad& squad = _matchSquad;
    const Staff* manager = squad._manager;
    if (manager == nullptr) return;
    const int style = manager->_preferredPlaystyle();
    // A style outside this range leaves the current play style unchanged.
    if (style >= static_cast<int>(PlayStyle::Possession) && style <= static_cast<int>(PlayStyle::Counter))
        squad._playStyle = static_cast<PlayStyle>(style);
    squad._defenseTactic = static_cast<DefensiveTactic>(MatchSquad::CheckedLevel(manager->_tactic, "tactic"));
    squad._mentality = static_cast<Mentality>(MatchSquad::CheckedLevel(manager->_mentality, "mentality"));
}

// Empty slots are skipped, so the stored eleven can hold fewer than eleven players and its indexes
// need not match the slots.
void SquadController::StoreMatchLineup()
{
    Club::Squad& lists = _parentClub->_squad;
    lists._lastStartingEleven.clear();
    for (Player* player : _matchSquad._activePlayers)
        if (player) lists._lastStartingEleven.push_back(player);
    lists._lastStartingSubs.assign(_matchSquad._reserves.begin(), _matchSquad._reserves.end());
    for (Player* player : lists._lastStartingSubs)
        if (player) player->ClearLastMatchStats();
    for (Player* player : lists._lastStartingEleven) {
        player->ClearLastMatchStats();
        // Set after the clear so that it stands; the substitutes get no start time here.
        player->_lastMatchStats._startTime = 0;
    }
}

// The first call may run a full selection, which can sign or call up players. Sector ratings of
// 70, 75 and 80 average 75, and a staff modifier of 1.04 makes that 78.
int SquadController::GetActiveSquadRating()
{
    if (!_matchSquad._initialised) AutoSelectSquad(SelectionPreference::Default, true);
    const float sectors = _matchSquad.GetDefensiveRating(true, true) + _matchSquad.GetMidRating(true, true) +
                          _matchSquad.GetAttackRating(true, true);
    return static_cast<int>(std::round(sectors / 3.0f * _matchSquad.GetStaffMod()));
}
