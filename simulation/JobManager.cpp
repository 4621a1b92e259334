/*
 * Keeps a fixed row of manager vacancies filled with clubs for the user to join. The daily update
 * ages the jobs and frees expired or unsuitable slots, while reading the list drops clubs that
 * have lost their league; both call the generator when a slot is empty. The generator ranks the
 * candidate clubs, narrows them by time of season, puts the user's preferred country first and
 * draws at random into the empty slots. The slots, the event and the index of the last filled slot
 * are static, so the whole program shares one list.
 */
#include "simulation/JobManager.h"

#include "competitions/League.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/GameController.h"

#include <algorithm>

namespace {

constexpr int32_t kFirstClosingTime = 56;
constexpr int kSlotsForAnyClub = 10;

int32_t UserClubID(const TRVUser* user) { return user ? user->_club : TRVUser::Unemployed; }

// December to 6 June: the second half of the season, when struggling clubs change managers.
bool InSecondHalfOfSeason(const host::Date& date)
{
    const int month = date.Month();
    return month == 12 || month <= 5 || (month == 6 && date.Day() <= 6);
}

// The halving is integer division, so in a 20-team league ranks 11 and below count. In Scotland
// rank 7 and below counts too, whatever the league's size. The league is used without a null test,
// so callers must pass a club that has one, as the candidate list ensures.
bool InLowerHalf(Club* club)
{
    const League* league = club->GetCurrentLeague();
    const int rank = club->GetCurrentRank();
    if (rank > league->GetTeamCount() / 2) return true;
    return club->GetCountry() == Country::Scotland && rank > 6;
}

void Remove(std::vector<Club*>& clubs, const Club* club)
{
    clubs.erase(std::remove(clubs.begin(), clubs.end(), club), clubs.end());
}

} // namespace

void JobManager::Install()
{
    static ResetOnlyPart jobs("Jobs", &JobManager::HardReset);
    SavedParts::Register(jobs);
}

// Unlike ClearJobs, this also clears the event and the last filled index.
void JobManager::HardReset()
{
    for (auto& slot : _currentJobs) slot.reset();
    JobsUpdated.Clear();
    s_latestJob = 0;
}

void JobManager::ClearJobs()
{
    for (auto& slot : _currentJobs) slot.reset();
}

bool JobManager::HasLeague(const Club* club) { return club && club->GetCurrentLeague() != nullptr; }

bool JobManager::IsInSlot(const Club* club)
{
    return std::any_of(_currentJobs.begin(), _currentJobs.end(),
                       [club](const std::unique_ptr<Job>& job) { return job && job->_club == club; });
}

// A job created with 7 days is freed on the seventh call, when its count reaches 0. The event is
// raised on each call, even when no slot changed.
void JobManager::UpdateJobs()
{
    const int32_t userClubID = UserClubID(World::CurrentUser());
    bool refill = false;
    for (auto& slot : _currentJobs) {
        if (!slot) {
            refill = true;
            continue;
        }
        --slot->_expiry;
        if (slot->_expiry < 1 || slot->_clubID == userClubID || !HasLeague(slot->_club)) {
            slot.reset();
            refill = true;
        }
    }
    if (refill) GenerateVacancies();
    JobsUpdated.Invoke();
}

// The reference is to the live array, so later updates show through it. Repairs made here do not
// raise JobsUpdated.
const JobManager::Slots& JobManager::GetJobs()
{
    bool anyEmpty = false;
    for (auto& slot : _currentJobs) {
        if (slot && !HasLeague(slot->_club)) slot.reset();
        anyEmpty = anyEmpty || !slot;
    }
    if (anyEmpty) GenerateVacancies();
    return _currentJobs;
}

// Sorted by lowest tier number, then by highest rating within a tier. The generator draws from the
// front of this list, so the order decides which clubs are likely to appear.
std::vector<Club*> JobManager::GetCandidates(const Club* myClub)
{
    TRVUser* user = World::CurrentUser();
    const int32_t userClubID = UserClubID(user);
    std::vector<Club*> candidates;
    for (const auto& owned : World::Clubs()) {
        Club* club = owned.get();
        if (club == myClub || club->_clubID == userClubID || !HasLeague(club) || IsInSlot(club)) continue;
        if (user && !user->CanApplyForJob(*club)) continue;
        if (user && user->HasManangedClubInTheLastYear(*club)) continue;
        candidates.push_back(club);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](Club* a, Club* b) {
        if (a->GetTier(true) != b->GetTier(true)) return a->GetTier(true) < b->GetTier(true);
        return a->GetClubRating() > b->GetClubRating();
    });
    return candidates;
}

// Needs an index inside candidates. Erasing the club from the list keeps later slots of the same
// pass from offering it again.
void JobManager::FillSlot(int slot, std::vector<Club*>& candidates, int index, int32_t closingTime)
{
    Club* club = candidates[index];
    _currentJobs[slot] = std::make_unique<Job>(club, closingTime);
    s_latestJob = slot;
    candidates.erase(candidates.begin() + index);
}

void JobManager::GenerateVacancies()
{
    TRVUser* user = World::CurrentUser();
    const Club* myClub = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    const int32_t userClubID = UserClubID(user);

    std::vector<Club*> candidates = GetCandidates(myClub);
    // The filter is tried with 13 or more candidates and accepted when 12 or more remain, so
    // narrowing cannot leave fewer clubs than slots.
    if (candidates.size() > static_cast<size_t>(JobCount) && InSecondHalfOfSeason(DateManager::gameDate)) {
        std::vector<Club*> struggling;
        std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(struggling), InLowerHalf);
        if (struggling.size() > static_cast<size_t>(JobCount - 1)) candidates = std::move(struggling);
    }

    // The user may have joined a club that was still advertising; its slot is freed here so that
    // the loop below can fill it.
    for (auto& slot : _currentJobs)
        if (slot && slot->_clubID == userClubID) slot.reset();

    // With 11 candidates or fewer, the list is rebuilt without the tests on where the user can
    // apply or has lately worked. It then stands in world order, unsorted.
    if (candidates.size() <= static_cast<size_t>(JobCount - 1)) {
        host::Log::Warning("Not enough clubs to generate vacancies, grabbing all available clubs as a starting point");
        // Still never the user's own club, nor a club already offering a job.
        candidates.clear();
        for (const auto& owned : World::Clubs()) {
            Club* club = owned.get();
            if (HasLeague(club) && club != myClub && club->_clubID != userClubID && !IsInSlot(club))
                candidates.push_back(club);
        }
    }

    std::vector<Club*> favoured;
    if (user) {
        auto notManaged = [user](Club* club) {
            return club->GetCountry() == user->_prefCountry &&
                   !user->HasManangedClubInTheLastYear(*club);
        };
        std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(favoured), notManaged);
        std::stable_sort(favoured.begin(), favoured.end(),
                         [](Club* a, Club* b) { return a->GetClubRating() > b->GetClubRating(); });
        // When no candidate comes from the preferred country, the whole world is searched without
        // the CanApplyForJob test. The lowest rated match alone is kept, so this path fills one
        // slot at most.
        if (favoured.empty()) {
            for (const auto& owned : World::Clubs()) {
                Club* club = owned.get();
                if (HasLeague(club) && notManaged(club) && club != myClub && club->_clubID != userClubID &&
                    !IsInSlot(club))
                    favoured.push_back(club);
            }
            std::stable_sort(favoured.begin(), favoured.end(),
                             [](Club* a, Club* b) { return a->GetClubRating() < b->GetClubRating(); });
            if (favoured.size() > 1) favoured.erase(favoured.begin() + 1, favoured.end());
        }
    }

    int32_t closingTime = kFirstClosingTime;
    for (int slot = 0; slot < JobCount; ++slot) {
        if (slot < kSlotsForAnyClub && !favoured.empty()) {
            // The draw comes before the slot is tested, so an occupied slot still uses up a random
            // number. The upper end must be exclusive for the index to stay inside the list.
            const int index = host::Random::Range(0, static_cast<int>(favoured.size()));
            if (_currentJobs[slot]) continue;
            Club* club = favoured[index];
            favoured.erase(favoured.begin() + index);
            // The club can stand in both lists, so it must leave both or a later slot could offer
            // it twice.
            Remove(candidates, club);
            _currentJobs[slot] = std::make_unique<Job>(club, closingTime);
            s_latestJob = slot;
            // The time drops per slot filled in this pass, not per slot visited: 56 days, then 49,
            // then 42.
            closingTime -= EXPIRY_INTERVAL;
            continue;
        }
        // A draw reaches only the front of the list: with 30 candidates left, slot 5 picks among
        // the first 20 and slot 10 among the first 12.
        const int range = slot < 2 ? 10 : slot < kSlotsForAnyClub ? 20 : slot == 10 ? 12 : 10;
        const int count = std::min(static_cast<int>(candidates.size()), range);
        // An empty range has nothing to draw: the slot stays empty.
        if (count == 0) continue;
        const int index = host::Random::Range(0, count);
        if (_currentJobs[slot]) continue;
        FillSlot(slot, candidates, index, closingTime);
        closingTime -= EXPIRY_INTERVAL;
    }
}
