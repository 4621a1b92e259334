/*
 * Measures what match-day screens cost per frame or per refresh: team selection reached by a
 * scripted career, the fixtures list rebuilt and scrolled over a synthetic season, and forty faces
 * redrawn. Each benchmark collects its own steady-clock samples in milliseconds and publishes them
 * as counters, because the library's own time also covers work outside those samples, such as the
 * script's way to the screen. They share the host's global state (screen, UI system, game objects,
 * random numbers, fixture store), so each resets what it uses first and cleans up after. A render
 * backend has to outlive its installation in the UI system.
 */
#include "app/AppScreens.h"
#include "app/Script.h"
#include "app/ScriptedRun.h"
#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/App.h"
#include "host/core/Files.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/SceneManager.h"
#include "host/core/Screen.h"
#include "host/sdl/SdlRenderBackend.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiSystem.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "screens/matchday/FixtureList.h"
#include "services/Avatar.h"
#include "ui/avatars/AvatarManager.h"
#include "screens/matchday/FixturesResultsDisplay_Panel.h"
#include "ui/framework/ManagedScrollList.h"
#include "ui/hub/CalendarDisplay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

// The seed world's first match day up to today's fixture; the frames from the line-ups button on
// are timed: the arrival (both sides picked, ~40 markers with faces), two drags, an automatic pick.
constexpr const char* kScript = R"(new-career
advance-to-match-day
click Advance Button
wait-for Prematch Panel
click Prematch Continue
wait-for Team Selection Panel
settle
click Selection Make Changes
drag Marker 11 -> Marker 3
drag Marker 3 -> Marker 11
click Selection Auto Pick
settle
)";

// Compared as text with each step's source, so it must stay identical to its line in kScript; if
// the two differ, timing never starts and the counters read 0.
constexpr const char* kTimedFrom = "wait-for Prematch Panel";

std::string BenchFolder()
{
    // An unset or empty TMPDIR falls back to /tmp. The folder is deleted before and after runs, so
    // its name must not be shared with anything worth keeping.
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/trv-match-day-bench";
}

// Each run from the same seed with no scenes of the run before, as the walk tests start (the
// game's start resets the rest of the host).
void ResetHost(const std::string& folder)
{
    host::SceneManager::Reset();
    // Emptied before the game is pointed at it, so files left by an earlier run, even one that was
    // interrupted, cannot change this one.
    host::Files::DeleteFolder(folder);
    host::Files::CreateFolder(folder);
    host::Files::SetDataFolder(folder);
    host::Random::InitState(12345);
}

// Runs after a finished and a failed script alike, so the benchmarks that follow do not inherit
// this run's screens.
void EndRun()
{
    AppScreens::EndGame();
    host::UiSystem::Reset();
    host::Screen::Reset();
    CalendarDisplay::ClearActive();
}

void RunTeamSelectionFrames(benchmark::State& state, bool portrait)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    const std::string folder = BenchFolder();
    // The orientation comes first because the reference resolution read next gives the software
    // backend its size.
    host::Screen::SetOrientation(portrait ? host::ScreenOrientation::Portrait : host::ScreenOrientation::LandscapeLeft);
    const host::Vector2 reference = host::Screen::ReferenceResolution();
    host::SoftwareRenderBackend software(static_cast<int>(reference.x), static_cast<int>(reference.y));
    std::string error;
    const std::vector<Script::Step> steps = Script::Parse(kScript, "team-selection", ScriptedRun::Verbs(), error);
    std::vector<double> frameMs;
    for (auto _ : state) {
        ResetHost(folder);
        // Set again for each iteration because EndRun resets the screen at the end of the one
        // before.
        host::Screen::SetOrientation(portrait ? host::ScreenOrientation::Portrait : host::ScreenOrientation::LandscapeLeft);
        // The samples outlive the loop but are cleared here, so the counters describe the last
        // iteration only.
        frameMs.clear();
        ScriptedRun run(steps, ScriptedRun::TheGame(&software, portrait), &software);
        bool timing = false;
        auto last = std::chrono::steady_clock::now();
        run.afterStep = [&](const Script::Step& step) {
            // Switched on once and not off again: every later frame up to the end of the script
            // counts, including those of both settle steps.
            if (step.source == kTimedFrom) timing = true;
            last = std::chrono::steady_clock::now();
        };
        // The run's own searches of the screens between frames are no part of a frame.
        run.beforeFrame = [&] { last = std::chrono::steady_clock::now(); };
        run.afterFrame = [&] {
            const auto now = std::chrono::steady_clock::now();
            if (timing) frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        };
        const bool done = run.Run() == ScriptedRun::Outcome::Done;
        EndRun();
        // SkipWithError only marks the benchmark as failed; the break is what leaves the loop.
        if (!done) {
            state.SkipWithError(run.Failure().c_str());
            break;
        }
    }
    double sum = 0;
    for (double ms : frameMs) sum += ms;
    state.counters["frames"] = static_cast<double>(frameMs.size());
    state.counters["mean_ms"] = frameMs.empty() ? 0 : sum / static_cast<double>(frameMs.size());
    // max_element returns the end iterator for an empty vector, which must not be dereferenced,
    // hence the test.
    state.counters["slowest_ms"] = frameMs.empty() ? 0 : *std::max_element(frameMs.begin(), frameMs.end());
    host::Files::DeleteFolder(folder);
}

void BM_TeamSelectionFramesLandscape(benchmark::State& state) { RunTeamSelectionFrames(state, false); }
void BM_TeamSelectionFramesPortrait(benchmark::State& state) { RunTeamSelectionFrames(state, true); }

} // namespace

// One iteration is a whole career start and script, so the statistics come from the many frames
// inside it and not from repeated iterations.
BENCHMARK(BM_TeamSelectionFramesLandscape)->Name("BM_TeamSelectionFrames/Landscape")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamSelectionFramesPortrait)->Name("BM_TeamSelectionFrames/Portrait")->Iterations(1)->Unit(benchmark::kMillisecond);

namespace {

constexpr int kStoredFixtures = 30000;
constexpr int kClubs = 900;

// A season's store: league, cup and friendly fixtures of the built-in competitions between
// named clubs, spread over ten months.
class SeasonOfFixtures {
public:
    SeasonOfFixtures()
    {
        FixtureManager::HardReset();
        for (int i = 0; i < kClubs; ++i) {
            auto club = std::make_unique<Club>();
            club->_clubID = static_cast<int16_t>(i + 1);
            club->_clubName = "Club " + std::to_string(i + 1);
            club->_color1 = "1D3557";
            club->_color2 = "F1FAEE";
            // Fixtures keep raw pointers to these clubs. Each club is its own heap object, so the
            // pointers stay valid when the vector grows.
            m_clubs.push_back(std::move(club));
        }
        std::vector<std::string> ids{"F"};
        for (const auto& row : BuiltInCompetitions::LeagueRows()) ids.emplace_back(row.id);
        for (const auto& row : BuiltInCompetitions::CupRows()) ids.emplace_back(row.id);
        const host::Date start{2020, 7, 1};
        for (int i = 0; i < kStoredFixtures; ++i) {
            auto fixture = std::make_unique<Fixture>();
            // Cycling through the ids spreads the fixtures almost evenly: two competitions' counts
            // differ by one at most.
            fixture->_compID = ids[static_cast<size_t>(i) % ids.size()];
            fixture->_gameID = i + 1;
            fixture->_round = static_cast<uint8_t>(1 + i % 7);
            fixture->_homeTeam = m_clubs[static_cast<size_t>(i % kClubs)].get();
            // For i = 2 the home index is 2 and the away index 15. A club cannot meet itself: that
            // needs 6i + 1 to be a multiple of 900, but 6i + 1 is never divisible by 6.
            fixture->_awayTeam = m_clubs[static_cast<size_t>((i * 7 + 1) % kClubs)].get();
            fixture->_homeTeamID = fixture->_homeTeam->_clubID;
            fixture->_awayTeamID = fixture->_awayTeam->_clubID;
            // Gives 100 fixtures a day over days 0 to 299, already in date order: i = 250 gives
            // 75000 / 30000 = 2, so 3 July. Multiplying first matters, as i / kStoredFixtures
            // alone is 0 throughout.
            fixture->_matchDate = start.AddDays(i * 300 / kStoredFixtures);
            fixture->_dateString = fixture->_matchDate.ToString();
            // The first 15,000 fixtures, days 0 to 149, count as played.
            fixture->_played = i < kStoredFixtures / 2;
            FixtureManager::AllFixtures.push_back(std::move(fixture));
        }
        DateManager::gameDate = start;
    }
    // A destructor's body runs before the members are destroyed, so the store is reset while the
    // clubs its fixtures point to still exist.
    ~SeasonOfFixtures() { FixtureManager::HardReset(); }

private:
    std::vector<std::unique_ptr<Club>> m_clubs;
};

// The fixtures screen drawn by the software renderer in one layout.
class FixturesScreen {
public:
    // The old objects and host state go before the new orientation is set and the backend
    // installed; the closing step gives the panel one frame before anyone measures it.
    explicit FixturesScreen(bool landscape) : m_backend(landscape ? 960 : 540, landscape ? 540 : 960)
    {
        host::GameObject::DestroyAll();
        host::App::Reset();
        host::Screen::Reset();
        host::Screen::SetOrientation(landscape ? host::ScreenOrientation::LandscapeLeft : host::ScreenOrientation::Portrait);
        host::UiSystem::Reset();
        host::UiSystem::Install(&m_backend);
        host::RectTransform* canvas = host::RectTransform::CreateObject("Canvas");
        canvas->gameObject()->AddComponent<host::Canvas>();
        panel = FixturesResultsDisplay_Panel::Create(canvas->gameObject(), landscape);
        host::App::Step();
    }
    ~FixturesScreen()
    {
        // Objects are destroyed and the UI system lets go of the backend here, before m_backend
        // itself is destroyed.
        host::GameObject::DestroyAll();
        host::UiSystem::Uninstall();
        host::App::Reset();
    }

    // Not owned: it lives under the canvas and is gone once DestroyAll has run.
    FixturesResultsDisplay_Panel* panel = nullptr;

private:
    host::SoftwareRenderBackend m_backend;
};

void Report(benchmark::State& state, std::vector<double>& ms)
{
    // With no samples the counters are left out, which also avoids dividing by zero and reading
    // past the end.
    if (ms.empty()) return;
    state.counters["mean_ms"] = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    state.counters["slowest_ms"] = *std::max_element(ms.begin(), ms.end());
}

// Wall-clock time of one call, in milliseconds. Being a template, it calls the lambda directly
// without a std::function in between.
template <typename Work>
double TimedMs(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Every stored fixture filtered, sorted and handed to the list, then the next frame drawn.
void RunRebuild(benchmark::State& state, bool landscape)
{
    SeasonOfFixtures season;
    // Declared after the season so that it is destroyed first, while the fixtures and clubs its
    // list shows are still there.
    FixturesScreen screen(landscape);
    FixtureList* list = screen.panel->fixtureList;
    // The first rows draw the badges' artwork, which the start-up makes once for the whole run.
    list->OnChangeLeague("", false);
    std::vector<double> ms;
    for (auto _ : state) {
        // Only this call is inside the timer; reading the shown count comes after it.
        ms.push_back(TimedMs([&] { list->OnChangeLeague("", false); }));
        benchmark::DoNotOptimize(list->Shown().size());
    }
    state.counters["shown"] = static_cast<double>(list->Shown().size());
    Report(state, ms);
}

// The full list scrolled down a row a frame, each frame laid out and drawn.
void RunScroll(benchmark::State& state, bool landscape)
{
    SeasonOfFixtures season;
    FixturesScreen screen(landscape);
    FixtureList* list = screen.panel->fixtureList;
    list->OnChangeLeague("", false);
    ManagedScrollList* scroll = list->_fixtureDisplay;
    // An untimed frame lets the newly filled list settle before its element size is read and the
    // samples begin.
    host::App::Step();
    std::vector<double> ms;
    // A third of an element per frame, so 300 iterations cover about 100 elements.
    float step = scroll->ElementSize() / 3;
    for (auto _ : state) {
        if (scroll->EndIndex() >= static_cast<int>(list->Shown().size()) - 1) step = -step;
        // The test for a negative step matters at the start, where the index is already at the top
        // and the step is positive: without it the first move would be turned round.
        if (scroll->StartIndex() <= 0 && step < 0) step = -step;
        const host::Vector2 p = scroll->content()->anchoredPosition();
        // The move itself is outside the timer; the sample is the frame that responds to it.
        scroll->content()->SetAnchoredPosition({p.x, p.y + step});
        ms.push_back(TimedMs([] { host::App::Step(); }));
    }
    Report(state, ms);
}

// The flag here means landscape, the opposite of the one RunTeamSelectionFrames takes.
void BM_FixtureListRebuild(benchmark::State& state) { RunRebuild(state, true); }
void BM_FixtureListRebuildPortrait(benchmark::State& state) { RunRebuild(state, false); }
void BM_FixtureListScrollFrame(benchmark::State& state) { RunScroll(state, true); }
void BM_FixtureListScrollFramePortrait(benchmark::State& state) { RunScroll(state, false); }

} // namespace

// A fixed count also stops the library from calling the function repeatedly to find one, which
// would build the 30,000 fixtures again each time.
BENCHMARK(BM_FixtureListRebuild)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixtureListRebuildPortrait)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixtureListScrollFrame)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixtureListScrollFramePortrait)->Iterations(300)->Unit(benchmark::kMillisecond);

namespace {

// Forty faces on a landscape screen, as the team selection shows them, each redrawn from a new
// seed (its parts' sprites, layout and tints), at most 2 ms for the forty; `frame_ms` is the
// frame the software renderer then draws of them, most of the screen.
void BM_FacesRedraw(benchmark::State& state)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    host::GameObject::DestroyAll();
    host::App::Reset();
    host::Screen::Reset();
    host::Screen::SetOrientation(host::ScreenOrientation::LandscapeLeft);
    host::SoftwareRenderBackend software(1920, 1080);
    host::UiSystem::Reset();
    host::UiSystem::Install(&software);
    // Seeded before any face is made, so every run draws the same sequence of faces.
    host::Random::InitState(42);
    // The artwork is made once for the whole run, by the start-up.
    AvatarManager::CreateInstance();
    host::RectTransform* canvas = host::RectTransform::CreateObject("Canvas");
    canvas->gameObject()->AddComponent<host::Canvas>()->UpdateRootRect();
    std::vector<Avatar*> faces;
    for (int i = 0; i < 40; ++i) {
        Avatar* face = Avatar::Create(canvas->gameObject(), 110.0f);
        host::RectTransform* rect = host::RectTransform::Of(face->gameObject());
        // Both anchors sit at the parent's corner, so the positions below are offsets from that
        // corner.
        rect->SetAnchors({0, 0}, {0, 0});
        // Eight columns and five rows, with i / 8 as integer division: face 0 is at (120, 150),
        // face 39 at (1520, 990). The spacing of 200 by 210 exceeds the face size of 110.
        rect->SetAnchoredPosition({120.0f + 200.0f * static_cast<float>(i % 8), 150.0f + 210.0f * static_cast<float>(i / 8)});
        face->SetFromSeed(Avatar::GetRandomSeed());
        faces.push_back(face);
    }
    host::App::Step();
    std::vector<double> ms;
    // A sum of milliseconds, not a number of frames; it is divided by the iteration count at the
    // end.
    double frames = 0;
    for (auto _ : state) {
        ms.push_back(TimedMs([&] {
            for (Avatar* face : faces) face->SetFromSeed(Avatar::GetRandomSeed());
        }));
        // Timed apart from the redraw, so drawing the faces does not count towards the cost of
        // changing them.
        frames += TimedMs([] { host::App::Step(); });
    }
    Report(state, ms);
    state.counters["frame_ms"] = ms.empty() ? 0 : frames / static_cast<double>(ms.size());
    host::GameObject::DestroyAll();
    // The backend is a local variable, so it must be uninstalled before the function returns.
    host::UiSystem::Uninstall();
    host::App::Reset();
    host::Screen::Reset();
}

} // namespace

BENCHMARK(BM_FacesRedraw)->Iterations(200)->Unit(benchmark::kMillisecond);
