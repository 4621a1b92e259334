// The come-back notifications planned and checked on the seed world, and a name pack of the whole
// seed world (every player, staff member, club and competition) checked and applied; the frames
// of the settings screen and of the data editor's lists.
#include <benchmark/benchmark.h>

#include <string>

#include "competitions/CompetitionManager.h"
#include "host/core/GameObject.h"
#include "host/core/Notifications.h"
#include "model/DataManager.h"
#include "model/World.h"
#include "services/RewardsList.h"
#include "services/TRVNotificationManager.h"
#include "ScriptFrames.h"
#include "SeedWorldStore.h"

namespace {

void BM_ComeBackNotifications(benchmark::State& state)
{
    std::string folder;
    if (!seedworldstore::StartAtFirstClub(folder, host::Date(2021, 9, 1))) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    host::OfflineNotifications device;
    host::Notifications::Install(&device);
    TRVNotificationManager* manager = TRVNotificationManager::Instance;
    if (!manager)
        manager = host::GameObject::Create("TRVNotificationManager")->AddComponent<TRVNotificationManager>();
    for (auto _ : state) {
        manager->CheckNotificationPrompts();
        manager->SetUpReturnNotifications();
        benchmark::DoNotOptimize(device.Pending().size());
    }
    RewardsList::HardReset();
    host::Notifications::Install(nullptr);
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_ComeBackNotifications)->Unit(benchmark::kMicrosecond);

void BM_NamePackImport(benchmark::State& state)
{
    std::string folder;
    if (!seedworldstore::StartAtFirstClub(folder, host::Date(2021, 9, 1))) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    DataManager& store = *DataManager::Instance;
    const DataManager::NamePackFiles pack = {
        {"PlayerNamesBinary.txt", store.BuildPlayerNames()},
        {"StaffNamesBinary.txt", store.BuildStaffNames()},
        {"ClubNamesBinary.txt", store.BuildClubNames()},
        {"CompetitionNamesBinary.txt", CompetitionManager::SerialiseCompetitionNames()},
    };
    size_t bytes = 0;
    for (const auto& [name, data] : pack) bytes += data.size();
    for (auto _ : state) {
        const std::string message = store.ImportNames(pack);
        if (!message.empty()) {
            state.SkipWithError(message.c_str());
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    seedworldstore::Finish(folder);
}
BENCHMARK(BM_NamePackImport)->Unit(benchmark::kMillisecond);

// The settings screen opened from the hub, a change of language (every listener told), the
// sound, speed and highlights changed, and back.
constexpr const char* kSettings = "new-career\nopen Settings\nsettle\nclick Language de-DE Box\nsettle\n"
                                  "click Language en-US Box\nclick audioToggle Box\nclick OnChangeGameSpeed\n"
                                  "click OnChangeHighlights\nclick Settings Back\nsettle\n";

void BM_SettingsFrames(benchmark::State& state)
{
    scriptframes::Run(state, kSettings, "trv-settings-bench", "open Settings", state.range(0) != 1);
}
// Argument 0 landscape, 1 portrait.
BENCHMARK(BM_SettingsFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The data editor's list of every competition of the world, opened, scrolled down and up, and
// the league viewer and the pack list opened from it.
constexpr const char* kEditorList = "new-career\nopen Data Editor\nsettle\nscroll competitionList by -600\n"
                                    "scroll competitionList by -600\nscroll competitionList by 1200\nsettle\n"
                                    "click OnEditTeams\nsettle\nopen Data Editor\nsettle\nclick Import Names\nsettle\n"
                                    "click Editor Import Back\nsettle\n";

void BM_EditorListFrames(benchmark::State& state)
{
    scriptframes::Run(state, kEditorList, "trv-editor-bench", "open Data Editor", state.range(0) != 1);
}
// Argument 0 landscape, 1 portrait.
BENCHMARK(BM_EditorListFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
