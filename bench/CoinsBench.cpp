// The coin economy on the seed world: an achievement already held unlocked again, a reward queued
// and shown, and the frames of the achievements list and of the reward pop-up.
#include <benchmark/benchmark.h>

#include <string>

#include "host/core/Clock.h"
#include "host/core/Files.h"
#include "host/core/Prefs.h"
#include "model/PrefKeys.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "services/RewardsList.h"
#include "ScriptFrames.h"
#include "SeedWorldStore.h"

namespace {

// Files opened for writing while `work` runs.
template <typename Work> int WritesDuring(Work&& work)
{
    int writes = 0;
    host::Files::SetWriteHook([&writes](const std::string&, host::Files::WriteStage stage) {
        if (stage == host::Files::WriteStage::Open) ++writes;
    });
    work();
    host::Files::SetWriteHook(nullptr);
    return writes;
}

void BM_UnlockHeldAchievement(benchmark::State& state)
{
    std::string folder;
    if (!seedworldstore::StartAtFirstClub(folder, host::Date(2021, 9, 1))) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    AchievementManager::UnlockAchievement(Achievement::WinLeagueGame);
    int writes = 0;
    for (auto _ : state) writes += WritesDuring([] { AchievementManager::UnlockAchievement(Achievement::WinLeagueGame); });
    state.counters["files_written"] = writes;
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_UnlockHeldAchievement)->Unit(benchmark::kMicrosecond);

void BM_RewardQueuedAndShown(benchmark::State& state)
{
    std::string folder;
    if (!seedworldstore::StartAtFirstClub(folder, host::Date(2021, 9, 1))) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    for (auto _ : state) {
        RewardsList::NewReward(Reward::RewardType::Daily, -1);
        RewardsList::ShowNextReward();
        state.PauseTiming();
        RewardsList::HardReset();
        state.ResumeTiming();
    }
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_RewardQueuedAndShown)->Unit(benchmark::kMicrosecond);

// The list of a hundred achievements opened from the hub, scrolled to its end and back.
constexpr const char* kAchievements = "new-career\nclick Nav Achievements\nwait-for Achievement 99\n"
                                      "scroll Achievement List by -20\nscroll Achievement List by 20\nkey escape\nsettle\n";

void BM_AchievementScreenFrames(benchmark::State& state)
{
    scriptframes::Run(state, kAchievements, "trv-achievements-bench", "new-career", state.range(0) != 1);
}
// Argument 0 landscape, 1 portrait.
BENCHMARK(BM_AchievementScreenFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

// A career played yesterday opened again: the day's coins come up in the reward pop-up, claimed.
constexpr const char* kReward = "new-career\nsave\nquit\nload\nwait-for Rewards PopUp\nclick OnClaimReward\nsettle\n";

void BM_RewardPopUpFrames(benchmark::State& state)
{
    const auto yesterday = [](const Script::Step& step) {
        TRVUser* user = World::CurrentUser();
        // The first day's bonus is a conversation; later ones are rewards.
        if (step.source == "new-career" && user) user->DailyBonusStarted = true;
        if (step.source != "quit") return;
        host::LocalDateTime last = host::Clock::Now();
        last.date = last.date.AddDays(-1);
        PrefKeys::LastLogOn.Set(last.ToGeneralString());
        host::Prefs::Save();
    };
    scriptframes::Run(state, kReward, "trv-reward-bench", "load", state.range(0) != 1, yesterday);
}
BENCHMARK(BM_RewardPopUpFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
