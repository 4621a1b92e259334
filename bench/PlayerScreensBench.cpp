/*
 * Times the market list, the player's own screen and the shortlist inside a running new career.
 * RunInHub starts the career through scriptframes and calls one of the Time functions on it. Each
 * of these brings up its screen, lets it settle where needed and adds one duration to Figures per
 * rebuild or frame. RunInHub then turns the durations into a mean and a slowest figure. The panels
 * are reached through PanelManager, so the work can run only while the career stands.
 */
#include "ScriptFrames.h"

#include "host/core/App.h"
#include "host/core/Input.h"
#include "host/ui/Dropdown.h"
#include "host/ui/RectTransform.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/Player.h"
#include "model/World.h"
#include "screens/career/PlayerInfo_Panel.h"
#include "screens/career/TransferFilter_Panel.h"
#include "screens/career/TransferMarketShortlist_Panel.h"
#include "screens/career/TransferMarket_Panel.h"
#include "ui/framework/ManagedScrollList.h"
#include "ui/framework/PanelManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

// The market's list as a case sets it up, before its rebuilds are timed.
enum class Rebuild { Default, LowToHigh, Nothing, NameSon, Everyone };

// Gives null when the panel of that kind is of another type. The manager itself must exist, which
// RunInHub checks before any work is called.
template <typename Panel>
Panel* Screen(ui::ScreenKind kind)
{
    return dynamic_cast<Panel*>(PanelManager::Instance->GetPanelByKind(kind));
}

double Ms(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Figures {
    std::vector<double> ms;
    size_t items = 0;
    // Counted while the world stands: the game's end empties it.
    size_t players = 0;

    void Time(const std::function<void()>& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        ms.push_back(Ms(start));
    }
    // The work and the step that follows it are timed as one, so a frame's figure includes the
    // handling of the input or opening that it was given.
    void Frame(const std::function<void()>& work = [] {})
    {
        Time([&work] {
            work();
            host::App::Step();
        });
    }
};

// The value is set without telling the dropdown's listeners, so the choice itself sets off no
// rebuild through them, and the filter is applied by the timed RefineSearch.
void Choose(TransferFilter_Panel& pane, host::Dropdown* dropdown, int value)
{
    pane.FilterBringIn();
    dropdown->SetValueWithoutNotify(value);
}

// One rebuild: filtered, sorted and handed to the list.
void TimeRebuilds(Figures& f, Rebuild which)
{
    auto* market = Screen<TransferMarket_Panel>(ui::ScreenKind::TransferMarketPanel);
    market->BringIn();
    // Ten untimed frames let the screen arrive before its list is measured.
    host::App::RunFrames(10);
    TransferFilter_Panel& pane = *market->filterPanel;
    if (which == Rebuild::LowToHigh) Choose(pane, pane._sortOrder, 1);
    if (which == Rebuild::Nothing) {
        Choose(pane, pane._playerAge, 1);
        Choose(pane, pane._playerRating, 4);
    }
    // The search text is set once, outside the timing. An empty text lists everyone, and the two
    // name cases then rebuild through the search instead of the filter.
    if (which == Rebuild::NameSon || which == Rebuild::Everyone) market->SetPlayerSearchString(which == Rebuild::NameSon ? "SON" : "");
    for (int i = 0; i < 20; ++i)
        f.Time([market, which] {
            if (which == Rebuild::NameSon || which == Rebuild::Everyone) market->FindPlayersWithSearchString();
            else market->RefineSearch();
        });
    // Read after the twentieth rebuild; the case that matches nothing should show 0 here.
    f.items = market->ValidTargets().size();
}

// Every player of the world listed, scrolled to the end and back.
void TimeScroll(Figures& f)
{
    auto* market = Screen<TransferMarket_Panel>(ui::ScreenKind::TransferMarketPanel);
    market->BringIn();
    host::App::RunFrames(10);
    // No search text has been entered in this career, so the search lists every player.
    market->FindPlayersWithSearchString();
    f.items = market->ValidTargets().size();
    host::App::RunFrames(2);
    // The wheel is injected at the centre of the list, as the scroll has to land on it.
    const host::Vector2 middle = host::RectTransform::Of(market->List()->gameObject())->WorldRect().Center();
    // A list of 3000 gives 1010 steps each way, so 2020 frames are timed.
    const float rows = static_cast<float>(f.items);
    // A wheel step moves a few rows: enough steps to pass every row each way.
    const int steps = static_cast<int>(rows / 3.0f) + 10;
    for (int i = 0; i < steps; ++i) f.Frame([middle] { host::Input::InjectScroll(middle, {0, -3}); });
    for (int i = 0; i < steps; ++i) f.Frame([middle] { host::Input::InjectScroll(middle, {0, 3}); });
}

// Fifty players of each category opened in turn on their own screen.
void TimeInfoFrames(Figures& f)
{
    using Category = PlayerInfo_Panel::Category;
    // The players are gathered first, so the search through the world stays out of the frames. A
    // category with fewer than fifty gives what it has, and the total is at most 250.
    std::vector<Player*> shown;
    for (Category category : {Category::Own, Category::Other, Category::FreeAgent, Category::Scholar, Category::LoanedOut}) {
        int n = 0;
        for (const auto& player : World::Players())
            if (player && n < 50 && PlayerInfo_Panel::CategoryOf(*player) == category) {
                shown.push_back(player.get());
                ++n;
            }
    }
    f.items = shown.size();
    for (Player* player : shown) {
        // Four figures per player: the frame that opens the screen and three plain ones after it,
        // up to 1000 in all.
        f.Frame([player] { PlayerInfo_Panel::Open(player); });
        for (int i = 0; i < 3; ++i) f.Frame();
    }
}

// Five hundred players shortlisted and the shortlist shown.
void TimeShortlist(Figures& f)
{
    // The count is tested last, so players without a club do not use up any of the five hundred.
    // Later ones with a club are counted but not added.
    int n = 0;
    for (const auto& player : World::Players())
        if (player && player->GetClub() && n++ < 500) TransferMarket::AddShortlistedPlayer(*player, StaffType::Max);
    auto* shortlist = Screen<TransferMarketShortlist_Panel>(ui::ScreenKind::TransferMarketShortlistPanel);
    shortlist->BringIn();
    host::App::RunFrames(10);
    for (int i = 0; i < 20; ++i) f.Time([shortlist] { shortlist->PopulateTransfers(); });
    f.items = shortlist->Shown().size();
}

void RunInHub(benchmark::State& state, bool landscape, const std::function<void(Figures&)>& work)
{
    Figures figures;
    // The script's one step: a new career, then the work on it.
    const auto afterStep = [&figures, &work](const Script::Step&) {
        // Begun afresh for each career, so the counters describe the last one played. With no
        // panel manager the list stays empty, which the missing hook reports as nothing timed.
        figures = Figures();
        if (!PanelManager::Instance.Get()) return;
        figures.players = World::Players().size();
        work(figures);
    };
    const auto missing = [&figures]() -> const char* { return figures.ms.empty() ? "nothing timed" : nullptr; };
    // Past this point there must be at least one duration: the mean divides by their number, and
    // the slowest is read straight from max_element.
    if (!scriptframes::PlayNewCareers(state, "trv-player-screens-bench", landscape, afterStep, missing)) return;
    double sum = 0;
    for (double ms : figures.ms) sum += ms;
    state.counters["players"] = static_cast<double>(figures.players);
    state.counters["items"] = static_cast<double>(figures.items);
    state.counters["mean_ms"] = sum / static_cast<double>(figures.ms.size());
    state.counters["slowest_ms"] = *std::max_element(figures.ms.begin(), figures.ms.end());
}

void BM_MarketListRebuild(benchmark::State& state)
{
    // The argument is cast straight to the enum, so the order of Rebuild's values has to match the
    // case numbers given at registration.
    const auto which = static_cast<Rebuild>(state.range(0));
    RunInHub(state, state.range(1) != 0, [which](Figures& f) { TimeRebuilds(f, which); });
}

// These three take the layout as their only argument, while the rebuild benchmark has it second.
void BM_MarketListScroll(benchmark::State& state) { RunInHub(state, state.range(0) != 0, TimeScroll); }
void BM_PlayerInfoFrames(benchmark::State& state) { RunInHub(state, state.range(0) != 0, TimeInfoFrames); }
void BM_ShortlistRebuild(benchmark::State& state) { RunInHub(state, state.range(0) != 0, TimeShortlist); }

} // namespace

// Cases: 0 the default filter, 1 "LowToHigh", 2 a filter matching nothing, 3 the name "SON", 4 every player;
// second argument 1 landscape, 0 portrait.
BENCHMARK(BM_MarketListRebuild)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1, 0}})
    ->ArgNames({"case", "landscape"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarketListScroll)->Arg(1)->Arg(0)->ArgName("landscape")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerInfoFrames)->Arg(1)->Arg(0)->ArgName("landscape")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShortlistRebuild)->Arg(1)->Arg(0)->ArgName("landscape")->Iterations(1)->Unit(benchmark::kMillisecond);
