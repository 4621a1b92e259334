#include "ScriptFrames.h"

#include "host/core/App.h"
#include "host/core/Input.h"
#include "host/ui/RectTransform.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "ui/club/SquadDisplay_Panel.h"
#include "ui/club/SquadList_Panel.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/ScrollList.h"

#include <benchmark/benchmark.h>

namespace {

// A new career's club screens opened in turn from the hub, the budgets moved both ways.
constexpr const char* kClubScreens = R"(new-career
open Finances
click Finances Breakdown Button
click Breakdown Back
click Finances Budgets Button
click Budget To Wages
click Budget To Funds
click Budget To Funds
click Budget To Wages
click Budgets Back
click Finances Investments Button
click Investments Back
click Finances Back
wait-for Home Screen
)";

// Every frame from the hub's first after the new career to the script's end.
void RunClubScreenFrames(benchmark::State& state, bool landscape)
{
    scriptframes::Run(state, kClubScreens, "trv-club-screens-bench", "new-career", landscape);
}

void BM_ClubScreenFramesLandscape(benchmark::State& state) { RunClubScreenFrames(state, true); }
void BM_ClubScreenFramesPortrait(benchmark::State& state) { RunClubScreenFrames(state, false); }

Club* LargestSquad()
{
    Club* largest = nullptr;
    for (const auto& club : DataManager::Instance->Clubs)
        if (!largest || club->_squad._allPlayers.size() + club->_squad._loanedOut.size() >
                            largest->_squad._allPlayers.size() + largest->_squad._loanedOut.size())
            largest = club.get();
    return largest;
}

// The squad list of the world's largest squad in the hub of a new career: opened, scrolled, each
// kind shown, and the user's cards; every frame timed with the work that starts it.
struct SquadFrames {
    std::vector<double> frameMs;
    int rows = 0;
    // What the slowest frame did.
    const char* slowestPhase = "";
    const char* phase = "";

    template <typename Work>
    void Frame(Work work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        host::App::Step();
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (frameMs.back() >= *std::max_element(frameMs.begin(), frameMs.end())) slowestPhase = phase;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) Frame([] {});
    }

    void Run()
    {
        auto* list = dynamic_cast<SquadList_Panel*>(PanelManager::Instance->GetSquadListPanel());
        BasePanel* cards = PanelManager::Instance->GetPanelByKind(ui::ScreenKind::SquadDisplayPanel);
        if (!list || !cards) return;
        list->SetClub(LargestSquad(), 0);
        phase = "the list comes in";
        Frame([list] { list->BringIn(); });
        Frames(30);
        rows = list->RowCount();
        const host::Vector2 middle = host::RectTransform::Of(list->_playerList->gameObject())->WorldRect().Center();
        phase = "scrolling";
        for (int i = 0; i < 20; ++i) Frame([middle] { host::Input::InjectScroll(middle, {0, -3}); });
        phase = "the kinds switched";
        Frame([list] { list->OnShowFirstTeamSquad(); });
        Frame([list] { list->OnShowU23Squad(); });
        Frame([list] { list->OnShowAllSquad(); });
        phase = "the cards come in";
        Frame([cards] { cards->BringIn(); });
        Frames(30);
    }
};

void RunSquadListFrames(benchmark::State& state, bool landscape)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    std::string error;
    const std::vector<Script::Step> steps = Script::Parse("new-career\n", "trv-squad-list-bench", ScriptedRun::Verbs(), error);
    host::Screen::SetOrientation(landscape ? host::ScreenOrientation::LandscapeLeft : host::ScreenOrientation::Portrait);
    const host::Vector2 reference = host::Screen::ReferenceResolution();
    host::SoftwareRenderBackend software(static_cast<int>(reference.x), static_cast<int>(reference.y));
    SquadFrames frames;
    for (auto _ : state) {
        const std::string folder = scriptframes::BenchFolder("trv-squad-list-bench");
        host::Files::DeleteFolder(folder);
        host::Files::CreateFolder(folder);
        host::Files::SetDataFolder(folder);
        frames = SquadFrames();
        ScriptedRun run(steps, ScriptedRun::TheGame(&software, !landscape), &software);
        run.afterStep = [&frames](const Script::Step&) { frames.Run(); };
        const ScriptedRun::Outcome outcome = run.Run();
        AppScreens::EndGame();
        host::UiSystem::Reset();
        host::Screen::Reset();
        CalendarDisplay::ClearActive();
        host::Files::DeleteFolder(folder);
        if (outcome != ScriptedRun::Outcome::Done || frames.frameMs.empty()) {
            state.SkipWithError(outcome != ScriptedRun::Outcome::Done ? run.Failure().c_str() : "no squad list to time");
            return;
        }
    }
    double sum = 0;
    for (double ms : frames.frameMs) sum += ms;
    state.counters["frames"] = static_cast<double>(frames.frameMs.size());
    state.counters["rows"] = frames.rows;
    state.counters["mean_ms"] = sum / static_cast<double>(frames.frameMs.size());
    state.counters["slowest_ms"] = *std::max_element(frames.frameMs.begin(), frames.frameMs.end());
    state.SetLabel(std::string("slowest: ") + frames.slowestPhase);
}

void BM_SquadListFramesLandscape(benchmark::State& state) { RunSquadListFrames(state, true); }
void BM_SquadListFramesPortrait(benchmark::State& state) { RunSquadListFrames(state, false); }

} // namespace

BENCHMARK(BM_SquadListFramesLandscape)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SquadListFramesPortrait)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClubScreenFramesLandscape)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClubScreenFramesPortrait)->Iterations(1)->Unit(benchmark::kMillisecond);
