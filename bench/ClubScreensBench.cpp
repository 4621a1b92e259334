/*
 * Times the club screens frame by frame through the host app, and one ranking of player statistics
 * with no frames at all. The two script benchmarks hand a fixed list of commands to scriptframes.
 * The squad list ones start a new career through PlayNewCareers, whose callback fills a
 * SquadFrames that is read for the counters once the play is over. The ranking starts the seed
 * world itself and gives its folder back to Finish when done.
 */
#include "ScriptFrames.h"
#include "SeedWorldStore.h"

#include "host/core/App.h"
#include "host/core/Input.h"
#include "host/ui/RectTransform.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "model/Player.h"
#include "ui/club/PlayerStatsFigures.h"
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
    // "new-career" repeats the script's first line: it names the step after which frames are
    // counted.
    scriptframes::Run(state, kClubScreens, "trv-club-screens-bench", "new-career", landscape);
}

void BM_ClubScreenFramesLandscape(benchmark::State& state) { RunClubScreenFrames(state, true); }
void BM_ClubScreenFramesPortrait(benchmark::State& state) { RunClubScreenFrames(state, false); }

// Counts players out on loan with those at the club: 24 and 6 away beat 28 and 1 away. The first
// club wins a tie, and a world without clubs gives null.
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
    // Stays empty when Run finds no panels, which is how RunSquadListFrames knows that nothing was
    // timed.
    std::vector<double> frameMs;
    int rows = 0;
    // What the slowest frame did.
    const char* slowestPhase = "";
    // Set before the frames it names. Only string literals are stored, so the pointer copied to
    // slowestPhase stays valid.
    const char* phase = "";

    // Puts the work and the app step that follows into one sample, so a slow call and the redraw
    // it causes count as a single frame.
    template <typename Work>
    void Frame(Work work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        host::App::Step();
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // The new time is already in the list, so the test holds when it equals the maximum: times
        // of 4, 9 and 6 ms set the phase at 4 and at 9, not at 6. A tie goes to the later frame.
        // The search runs after the clock is read and adds nothing to the sample.
        if (frameMs.back() >= *std::max_element(frameMs.begin(), frameMs.end())) slowestPhase = phase;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) Frame([] {});
    }

    // Records 85 frames: 1 and 30 for the list, 20 scrolled, 3 switches of kind, then 1 and 30 for
    // the cards.
    void Run()
    {
        auto* list = dynamic_cast<SquadList_Panel*>(PanelManager::Instance->GetSquadListPanel());
        BasePanel* cards = PanelManager::Instance->GetPanelByKind(ui::ScreenKind::SquadDisplayPanel);
        // Leaves before the first frame, so that frameMs stays empty.
        if (!list || !cards) return;
        // Called outside Frame, so the time of this call is in no sample.
        list->SetClub(LargestSquad(), 0);
        phase = "the list comes in";
        Frame([list] { list->BringIn(); });
        Frames(30);
        rows = list->RowCount();
        // Taken after the list has had its 30 frames, and used for all the scrolls.
        const host::Vector2 middle = host::RectTransform::Of(list->_playerList->gameObject())->WorldRect().Center();
        phase = "scrolling";
        // The scroll is injected before the step of the same frame, so that step can already
        // answer it.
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
    SquadFrames frames;
    // The script's one step: a new career, then the work on it.
    const auto afterStep = [&frames](const Script::Step&) {
        // Starts afresh on each call, so the counters describe the last career played, not a sum
        // of several.
        frames = SquadFrames();
        frames.Run();
    };
    // The figures below divide by the frame count and dereference the maximum, so they need at
    // least one frame.
    const auto missing = [&frames]() -> const char* { return frames.frameMs.empty() ? "no squad list to time" : nullptr; };
    if (!scriptframes::PlayNewCareers(state, "trv-squad-list-bench", landscape, afterStep, missing)) return;
    double sum = 0;
    for (double ms : frames.frameMs) sum += ms;
    state.counters["frames"] = static_cast<double>(frames.frameMs.size());
    state.counters["rows"] = frames.rows;
    state.counters["mean_ms"] = sum / static_cast<double>(frames.frameMs.size());
    state.counters["slowest_ms"] = *std::max_element(frames.frameMs.begin(), frames.frameMs.end());
    state.SetLabel(std::string("slowest: ") + frames.slowestPhase);
}

// The league of the seed world with the most players, its players given a season of goals.
const League* LargestLeague()
{
    const League* largest = nullptr;
    // Starting at 0 with a strict comparison means a league without players is never chosen, and
    // null comes back if all are empty.
    size_t most = 0;
    for (const auto& league : CompetitionManager::Leagues) {
        size_t players = 0;
        // A club belongs to a league when both country and tier match. Loaned out players are not
        // counted here, unlike in LargestSquad.
        for (const auto& club : World::Clubs())
            if (club->_countryID == league->_country && club->_tier == league->_tier) players += club->_squad._allPlayers.size();
        if (players > most) {
            most = players;
            largest = league.get();
        }
    }
    return largest;
}

// The statistics screen's ranking of the seed's largest league by goals a game.
void BM_PlayerStatsRanking(benchmark::State& state)
{
    std::string folder;
    if (!seedworldstore::StartFirstRun(folder)) {
        state.SkipWithError("the seed world did not load");
        return;
    }
    const League* league = LargestLeague();
    if (!league) {
        state.SkipWithError("the seed world has no league");
        seedworldstore::Finish(folder);
        return;
    }
    // Runs on across all clubs, so neighbours get different figures that repeat on every run:
    // player 31 has 1 match and 10 goals. Player 30 has 0 matches and 3 goals, so the ranking also
    // meets players with goals but no games.
    int n = 0;
    for (const auto& club : World::Clubs())
        for (Player* player : club->_squad._allPlayers) {
            PlayerSeasonStats& season = player->GetSeasonStats();
            season._matchesPlayed = static_cast<uint8_t>(n % 30);
            season._leagueGoals = static_cast<uint16_t>((n * 7) % 23);
            ++n;
        }
    size_t ranked = 0;
    for (auto _ : state) {
        const std::vector<Player*> top =
            PlayerStatsFigures::RankLeague(league->_country, league->_tier, PlayerStatsFigures::StatType::GoalsPerGame, 20);
        ranked = top.size();
        benchmark::DoNotOptimize(top.data());
    }
    state.counters["ranked"] = static_cast<double>(ranked);
    seedworldstore::Finish(folder);
}

void BM_SquadListFramesLandscape(benchmark::State& state) { RunSquadListFrames(state, true); }
void BM_SquadListFramesPortrait(benchmark::State& state) { RunSquadListFrames(state, false); }

} // namespace

BENCHMARK(BM_PlayerStatsRanking)->Unit(benchmark::kMillisecond);
// One iteration is a whole career start with all its frames, so the count is fixed; the counters
// hold the times of single frames.
BENCHMARK(BM_SquadListFramesLandscape)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SquadListFramesPortrait)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClubScreenFramesLandscape)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClubScreenFramesPortrait)->Iterations(1)->Unit(benchmark::kMillisecond);
