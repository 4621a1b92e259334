/*
 * Binds a club to its players and answers questions about them: counts, averages, notable players,
 * ratings, play style and the split between first team and under-23s. The answers are worked out
 * afresh on each call from the club's own list, reached through GetPlayers(), so they follow any
 * change to it at once. Initialise fills that list and has to run before the queries mean
 * anything; ReregisterLoans comes after it, since it hands players over to other clubs'
 * controllers. Two queries have side effects: GetClubRating can unlock an achievement, and
 * GetFirstTeamSquad, on which GetU23Squad builds, can refresh the squad statuses.
 */
#include "simulation/SquadController.h"

#include "model/FinanceController.h"
#include "model/Staff.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "simulation/GameController.h"
#include "simulation/SquadPicks.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr size_t kTopPlayers = 3;
constexpr size_t kStyleEleven = 11;
constexpr float kStyleStep = 0.2f;
constexpr float kProspectShare = 0.85f;
constexpr int kU23Places = 16;

// The post as it stands: selection fills empty posts with caretakers, the queries must not.
Staff* Holder(const Club& club, StaffType type) { return club._allStaff[static_cast<size_t>(type)]; }

template <typename Test>
int CountIf(const std::vector<Player*>& players, Test test)
{
    return static_cast<int>(std::count_if(players.begin(), players.end(), [&](const Player* p) { return p && test(*p); }));
}

template <typename Value>
float Sum(const std::vector<Player*>& players, Value value)
{
    float sum = 0.0f;
    for (Player* player : players)
        if (player) sum += static_cast<float>(value(*player));
    return sum;
}

// The first player with the largest key; none for an empty list.
template <typename Key>
Player* FirstWithLargest(const std::vector<Player*>& players, Key key)
{
    const auto best = squadpicks::FirstBest(players, [](const Player&) { return true; }, key);
    return best == players.end() ? nullptr : *best;
}

bool Contains(const std::vector<Player*>& players, const Player* player)
{
    // A null player is never found, so callers can pass a captain who may not exist.
    return player && std::find(players.begin(), players.end(), player) != players.end();
}

void SortByOverall(std::vector<Player*>& players)
{
    // The comparison dereferences both sides, so callers filter out null entries first. Being
    // stable, the sort leaves equally rated players in squad order.
    std::stable_sort(players.begin(), players.end(), [](const Player* a, const Player* b) { return a->_overall > b->_overall; });
}

float StyleTerm(bool matches) { return matches ? kStyleStep : -kStyleStep; }

}  // namespace

// ---- Binding.

void SquadController::Initialise(Club& club)
{
    _parentClub = &club;
    // The matches are gathered in a local list that replaces the club's list only after each
    // player has been bound, so a repeated call rebuilds the squad instead of adding to it. The
    // pointers do not own the players; the world's store does.
    std::vector<Player*> players;
    for (const auto& player : World::Players())
        if (player && player->_clubID == club._clubID) players.push_back(player.get());
    for (Player* player : players) {
        player->SetClub(&club);
        player->InitialiseContract();
    }
    club._squad._allPlayers = std::move(players);
}

void SquadController::ReregisterLoans()
{
    // Runs on the borrower: for a player on loan, _lastClubID names the lender. If that club can't
    // be found, the loan is dropped and the player stays in this list. The loop walks the live
    // list, so nothing called here may add to or remove from it.
    for (Player* player : GetPlayers()) {
        if (player == nullptr || !player->IsOnLoan()) continue;
        Club* lender = World::ClubByID(player->_lastClubID);
        if (lender)
            lender->_squadController->ReregisterLoan(player);
        else
            player->RemoveFromLoan();
    }
}

// ---- Lists and counts.

std::vector<Player*> SquadController::GetInjuredPlayers() const
{
    std::vector<Player*> injured;
    for (Player* player : GetPlayers())
        if (player && player->IsInjured()) injured.push_back(player);
    return injured;
}

std::vector<Player*> SquadController::GetFirstStringPlayers() const
{
    std::vector<Player*> found;
    for (Player* player : GetPlayers())
        if (player && player->_squadStatus == SquadStatus::FirstString) found.push_back(player);
    return found;
}

int SquadController::GetNumInjuredPlayers() const
{
    return CountIf(GetPlayers(), [](const Player& p) { return p.IsInjured(); });
}

int SquadController::GetAvailablePlayerCount() const
{
    return CountIf(GetPlayers(), [](const Player& p) { return SquadController::IsAvailable(&p); });
}

int SquadController::GetNumPlayersOnInternationalDuty() const
{
    return CountIf(GetPlayers(), [](const Player& p) { return p._onInternationalDuty; });
}

bool SquadController::WasPlayerInLastStartingEleven(const Player* player) const
{
    return Contains(_parentClub->_squad._lastStartingEleven, player);
}

bool SquadController::WasPlayerOnLastSubsBench(const Player* player) const
{
    return Contains(_parentClub->_squad._lastStartingSubs, player);
}

// ---- Averages.

namespace {

template <typename Value>
float Mean(const std::vector<Player*>& players, Value value)
{
    // Without the empty test the division would be 0/0, a NaN, and casting that to int in the
    // callers is undefined. Those casts also truncate: a mean of 79.9 is reported as 79.
    return players.empty() ? 0.0f : Sum(players, value) / static_cast<float>(players.size());
}

}  // namespace

int SquadController::GetAverageSquadSharpness() const
{
    return static_cast<int>(Mean(GetPlayers(), [](const Player& p) { return p._matchSharpness; }));
}

int SquadController::GetAverageSquadFitness() const { return static_cast<int>(GetSquadFitness()); }

int SquadController::GetAverageSquadCondition() const
{
    return static_cast<int>(Mean(GetPlayers(), [](const Player& p) { return p.Condition(); }));
}

float SquadController::GetSquadMorale() const
{
    return Mean(GetPlayers(), [](const Player& p) { return p._morale; });
}

float SquadController::GetSquadFitness() const
{
    return Mean(GetPlayers(), [](const Player& p) { return p._fitness; });
}

int SquadController::GetSquadAverageAge() const
{
    return static_cast<int>(Mean(GetPlayers(), [](Player& p) { return p.GetAge(); }));
}

int32_t SquadController::GetAverageWage() const
{
    const auto& players = GetPlayers();
    if (players.empty()) return 0;
    // Summed in 64 bits because 30 wages of 100,000,000 already pass the 32-bit limit; the mean
    // itself fits in 32 bits again. The size is cast to a signed type so that the division stays
    // signed.
    int64_t sum = 0;
    for (const Player* player : players)
        if (player) sum += player->_wage();
    return static_cast<int32_t>(sum / static_cast<int64_t>(players.size()));
}

int32_t SquadController::GetHighestWage() const
{
    int32_t highest = -1;
    for (const Player* player : GetPlayers())
        if (player) highest = std::max(highest, player->_wage());
    return highest;
}

// ---- Notable players.

Player* SquadController::GetHighestRatedPlayer() const
{
    return FirstWithLargest(GetPlayers(), [](const Player& p) { return p.GetRoundedOverallRating(); });
}

Player* SquadController::GetBiggestPersonality() const
{
    return FirstWithLargest(GetPlayers(), [](const Player& p) { return p._personality; });
}

Player* SquadController::GetLastMatchSpokesman(bool useCaptainIfPlayed) const
{
    // The captain is worked out from today's squad, so he may not have played in the last match.
    // That is why he is looked up in the eleven before he is preferred, and why he is the fallback
    // when there is no eleven to choose from.
    Player* captain = GetCaptain();
    const std::vector<Player*>& eleven = _parentClub->_squad._lastStartingEleven;
    if (eleven.empty()) return captain;
    if (useCaptainIfPlayed && Contains(eleven, captain)) return captain;
    Player* speaker = FirstWithLargest(eleven, [](const Player& p) { return p._personality; });
    return speaker ? speaker : captain;
}

std::vector<Player*> SquadController::GetTopPlayers() const
{
    std::vector<Player*> top;
    const bool myClub = _parentClub == World::MyClub();
    const Staff* manager = Holder(*_parentClub, StaffType::Manager);
    // At the user's club the bar is the manager's rating: without one nobody clears it.
    if (myClub && manager == nullptr) return top;
    const int bar = _parentClub->GetClubRating() + 2;
    for (Player* player : GetPlayers()) {
        if (player == nullptr || player->IsOnLoan()) continue;
        const int rating = player->GetRoundedOverallRating();
        // Both tests must pass, each strictly. With a manager rated 80 and a club rating of 79 the
        // bar is 81, so at the user's club a 31-year-old rated 82 qualifies and one rated 81 does
        // not. Elsewhere first-string status replaces the manager's rating and the age limit is
        // 32.
        const bool key = myClub ? rating > manager->_rating && player->GetAge() <= 31
                                : player->_squadStatus == SquadStatus::FirstString && player->GetAge() <= 32;
        if (!key || rating <= bar) continue;
        if (top.size() < kTopPlayers) {
            top.push_back(player);
            continue;
        }
        // Sorting puts the weakest of the three at the back, the one to be replaced. With 85, 88
        // and 86 held, an 87 arrives: the order becomes 88, 86, 85 and then 88, 86, 87, so the
        // result may end unsorted. An equal rating does not displace the earlier player.
        std::stable_sort(top.begin(), top.end(), [](const Player* a, const Player* b) {
            return a->GetRoundedOverallRating() > b->GetRoundedOverallRating();
        });
        if (rating > top.back()->GetRoundedOverallRating()) top.back() = player;
    }
    return top;
}

// ---- Ratings.

int32_t SquadController::GetClubRating()
{
    const float mean = _parentClub->_squad.GetBestFifteenMean();
    // The test uses the untruncated mean, so 89.9 earns nothing and is returned as 89.
    if (mean >= 90.0f && _parentClub == World::MyClub() && GameController::Instance)
        AchievementManager::UnlockAchievement(Achievement::Have90PlusRatedSquad);
    return static_cast<int32_t>(mean);
}

float SquadController::GetStyleRating() const
{
    const Staff* manager = Holder(*_parentClub, StaffType::Manager);
    if (manager == nullptr) return 0.0f;
    const int8_t style = manager->_preferredPlaystyle();
    // Each match adds 0.2 and each mismatch takes 0.2 off; empty posts and null entries count for
    // nothing. Both staff and 7 of 11 players matching gives 9 - 4 = 5 steps, or 1.0. The range is
    // -2.6 to 2.6.
    float rating = 0.0f;
    for (StaffType post : {StaffType::AssistantManager, StaffType::Coach})
        if (const Staff* staff = Holder(*_parentClub, post)) rating += StyleTerm(staff->_preferredPlaystyle() == style);
    const auto& players = GetPlayers();
    // These are the first eleven in list order, not the last line-up; a shorter squad uses what it
    // has.
    const size_t count = std::min(kStyleEleven, players.size());
    for (size_t i = 0; i < count; ++i)
        if (players[i]) rating += StyleTerm(players[i]->_preferredPlaystyle == style);
    return rating;
}

PlayStyle SquadController::GetSquadsPrefferedPlayStyle() const
{
    const Staff* manager = Holder(*_parentClub, StaffType::Manager);
    // -1 equals no style index, so without a manager the tie rule below never applies.
    const int managers = manager ? manager->_preferredPlaystyle() : -1;
    int answer = static_cast<int>(PlayStyle::max);
    int bestCount = 0;
    for (int style = 0; style < static_cast<int>(PlayStyle::max); ++style) {
        const int count = CountIf(GetPlayers(), [style](const Player& p) { return p._preferredPlaystyle == style; });
        // A tie goes to the manager's style if it is among the leaders, otherwise to the lowest
        // index. With counts 4, 6 and 6 the second style wins, unless the manager prefers the
        // third.
        if (count > bestCount || (count == bestCount && style == managers)) {
            answer = style;
            bestCount = count;
        }
    }
    return static_cast<PlayStyle>(answer);
}

// ---- Squad shape.

int SquadController::GetDefaultTargetSquadSize() const { return 31 - _parentClub->GetFinanceController()._financialHealth; }

int SquadController::GetTargetSquadSize() const
{
    // With a financial health of 3 the default is 28, and an under-23 manager raises it to 44.
    return GetDefaultTargetSquadSize() + (Holder(*_parentClub, StaffType::U23Manager) ? kU23Places : 0);
}

std::vector<Player*> SquadController::GetFirstTeamSquad()
{
    std::vector<Player*> squad;
    const auto& players = GetPlayers();
    if (Holder(*_parentClub, StaffType::U23Manager) == nullptr) {
        for (Player* player : players)
            if (player) squad.push_back(player);
        SortByOverall(squad);
        return squad;
    }
    // The split below relies on statuses, so a single player without one triggers a refresh of the
    // whole squad first.
    if (CountIf(players, [](const Player& p) { return p._squadStatus == SquadStatus::None; }) > 0) UpdateSquadStatuses();
    std::vector<Player*> prospects;
    for (Player* player : players)
        if (player) (player->_squadStatus == SquadStatus::Prospects ? prospects : squad).push_back(player);
    SortByOverall(squad);
    // Clamped before the cast, because a negative target would wrap to a huge unsigned number.
    const size_t target = static_cast<size_t>(std::max(GetDefaultTargetSquadSize(), 0));
    if (squad.size() >= target) return squad;
    // A club rating of 75 gives 63.75, truncated to 63, so a prospect rated 63 can still fill a
    // place.
    const int threshold = static_cast<int>(static_cast<float>(GetClubRating()) * kProspectShare);
    SortByOverall(prospects);
    // Prospects only fill the gap up to the target: with 25 others and a target of 28, at most
    // three join. They are appended after the sorted players, so the list is not sorted as a
    // whole.
    for (Player* prospect : prospects) {
        if (squad.size() >= target) break;
        if (prospect->GetRoundedOverallRating() >= threshold) squad.push_back(prospect);
    }
    return squad;
}

std::vector<Player*> SquadController::GetU23Squad()
{
    std::vector<Player*> young;
    if (Holder(*_parentClub, StaffType::U23Manager) == nullptr) return young;
    // The under-23s are whoever the first team leaves over, whatever their age, so a player is
    // never in both squads.
    const std::vector<Player*> first = GetFirstTeamSquad();
    for (Player* player : GetPlayers())
        if (player && !Contains(first, player)) young.push_back(player);
    return young;
}

// ---- The market's search.

void SquadController::SetActiveSearch(std::shared_ptr<PlayerSearchRequest> request)
{
    // A refused request is not reported to the caller; IsActiveRequest tells whether it was taken.
    // ClearActiveSearch has to run before another can be set.
    if (!_activeSearch) _activeSearch = std::move(request);
}
