/*
 * Times the news side of the game in two ways. The first pair of benchmarks builds a small store
 * of clubs, players and managers in memory and calls the newspaper page and the news bar directly,
 * with no screens. The rest hand a script to scriptframes::Run, which plays a new career on the
 * seed world: a step hook plants the papers, moves or awards to be shown, and a frame hook says
 * after the script whether another frame is wanted. Counters captured by the hooks are read once
 * Run has returned, so they must outlive it.
 */
#include <benchmark/benchmark.h>

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/League.h"
#include "competitions/FixtureManager.h"
#include "host/core/GameObject.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "media/NewsBarNews.h"
#include "media/NewspaperPage.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "host/ui/Button.h"
#include "messages/Newspaper.h"
#include "screens/media/SeasonAwardsPanel.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"
#include "ui/framework/PanelManager.h"
#include "ScriptFrames.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// Forty clubs of 25 give players 1 to 1000, and seven days of 60 moves make 420 moves, so no
// player moves twice in AddBusyWeek.
constexpr int kClubs = 40;
constexpr int kPlayersPerClub = 25;
constexpr int kMovesPerDay = 60;
constexpr int kDays = 7;

// A store of clubs, each with a manager and a squad, the user at the first; every record named.
class NewsWorld {
public:
    NewsWorld()
    {
        // Installed before anything else, since the static World lookups used later have to reach
        // the records kept in m_store.
        DataManager::Instance = &m_store;
        m_store.CurrentUser = std::make_unique<TRVUser>();
        m_store.CurrentUser->_firstName = "Ann";
        m_store.CurrentUser->_lastName = "Lee";
        DateManager::SetDate(host::Date(2021, 1, 14));
        // Clears whatever an earlier benchmark left in the static competitions, before
        // AddTopLeague appends its league to them.
        CompetitionManager::HardReset();
        for (int c = 1; c <= kClubs; ++c) AddClub(c);
        AddTopLeague();
        // Comes last because the lookup finds club 1 only after AddClub has stored it.
        World::SetMyClub(m_store.world.ClubByID(1));
    }
    ~NewsWorld()
    {
        // The markets, fixtures and competitions are static and outlive this object. They are
        // emptied in the destructor's body, while m_store still stands, because members are
        // destroyed only after the body ends.
        TransferMarket::HardReset();
        StaffTransferMarket::HardReset();
        FixtureManager::HardReset();
        CompetitionManager::HardReset();
        DataManager::Instance = nullptr;
    }

    // A week of moves between the clubs, and a day of fixtures.
    void AddBusyWeek()
    {
        for (int day = 0; day < kDays; ++day)
            for (int i = 0; i < kMovesPerDay; ++i) {
                // Day 0, move 59 takes player 60; day 6, move 59 takes player 420. The remainder
                // would bring the IDs back to 1 only if the moves outnumbered the players.
                Player* player = World::PlayerByID(static_cast<int32_t>(1 + (day * kMovesPerDay + i) % (kClubs * kPlayersPerClub)));
                // The two clubs follow from the move's number and not from the player's own club:
                // move 59 goes from club 20 to club 21, and move 39 from club 40 round to club 1.
                Club* from = World::ClubByID(1 + i % kClubs);
                Club* to = World::ClubByID(1 + (i + 1) % kClubs);
                // Fees run in a cycle of four: moves 0 and 4 carry -1, moves 1 and 5 carry 0, and
                // the others a sum that grows with the number, 24690 for move 2 and 728355 for
                // move 59.
                const int fee = i % 4 == 0 ? -1 : (i % 4 == 1 ? 0 : 12345 * i);
                TransferMarket::AddToGlobalTransferHistory(*player, DateManager::gameDate.AddDays(-day), from, to, fee);
            }
    }

private:
    // The clubs' league: the moves of interest are those of the user's league.
    static void AddTopLeague()
    {
        // The row supplies the league's names and rules, but the club count passed is kClubs, to
        // agree with the clubs that AddClub puts in this country and tier.
        const BuiltInCompetitions::LeagueRow* row = BuiltInCompetitions::FindLeague(Country::England, 1);
        CompetitionManager::Leagues.push_back(std::make_shared<League>(
            std::string(row->id), std::string(row->displayName), std::string(row->displayNameShort), row->country,
            row->tier, kClubs, row->automaticRelegation, row->automaticPromotion, std::string(row->playoffID),
            row->playoffs, row->bottomLeague, row->splitLeague));
    }

    void AddClub(int id)
    {
        auto club = std::make_unique<Club>();
        club->_clubID = static_cast<int16_t>(id);
        club->_clubName = "Club " + std::to_string(id);
        club->_countryID = Country::England;
        club->_tier = 1;
        // The store owns the club from here and the local pointer is empty, so the rest of the
        // method works through the pointer returned.
        Club* added = m_store.world.AddClub(std::move(club));
        added->_staffController->Initialise(*added);
        added->_squadController->Initialise(*added);
        auto manager = std::make_unique<Staff>();
        manager->_staffID = static_cast<int16_t>(id);
        manager->_name = "Manager " + std::to_string(id);
        manager->_position = StaffType::Manager;
        manager->_clubID = added->_clubID;
        manager->_currentClub = added;
        // Must come before the manager is moved into the store, as get() would give null
        // afterwards. The pointer stays good, because the move passes on ownership and leaves the
        // object where it is.
        added->_staffController->SetStaffMember(StaffType::Manager, manager.get());
        m_store.world.AddStaff(std::move(manager));
        for (int p = 0; p < kPlayersPerClub; ++p) {
            auto player = std::make_unique<Player>();
            // Numbers run on without gaps from club to club: club 1 has 1 to 25, club 2 has 26 to
            // 50 and club 40 ends at 1000. AddBusyWeek relies on this when it works out an ID.
            player->_pID = static_cast<int16_t>((id - 1) * kPlayersPerClub + p + 1);
            player->_playerName = "Player " + std::to_string(player->_pID);
            player->_clubID = added->_clubID;
            player->SetClub(added);
            m_store.world.AddPlayer(std::move(player));
        }
    }

    DataManager m_store;
};

// Every kind's three texts and picture, one page after another.
void BM_NewspaperTexts(benchmark::State& state)
{
    NewsWorld world;
    // Kept outside the loop so that successive iterations walk through the kinds. Both ends are
    // included, and after the last kind it starts again at the first.
    int32_t kind = NewspaperPage::kFirstKind;
    for (auto _ : state) {
        // The page is built inside the timed loop, so its construction counts towards the figure
        // along with the texts and the picture.
        NewspaperPage page({kind, 2, 3, -1, "E_1", 0}, kind * 3);
        benchmark::DoNotOptimize(page.GetHeadlineText());
        benchmark::DoNotOptimize(page.GetSubHeadingText());
        benchmark::DoNotOptimize(page.GetQuoteText());
        benchmark::DoNotOptimize(page.GetPicture());
        kind = kind == NewspaperPage::kLastKind ? NewspaperPage::kFirstKind : kind + 1;
    }
    state.counters["pages"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The hub's bar rebuilt on a busy day: a week of moves in the history.
void BM_NewsBarRebuild(benchmark::State& state)
{
    NewsWorld world;
    world.AddBusyWeek();
    for (auto _ : state) benchmark::DoNotOptimize(NewsBarNews::GetTransferNews());
}

BENCHMARK(BM_NewspaperTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewsBarRebuild)->Unit(benchmark::kMicrosecond);

} // namespace

// ---- The news screens, frame by frame, on the seed world ----

namespace {

using H = NewsPaperHeadline;

// At sixty frames a second these are ten seconds, two seconds and one second.
constexpr int kBarFrames = 600;
constexpr int kCardFrames = 120;
constexpr int kMonthlyFrames = 60;
// A ceremony that has not ended by then is stuck: the run stops there.
constexpr int kCeremonyFrames = 36000;

// Any argument but 1 means landscape. The player screens' benchmarks number the layouts the other
// way round, with 1 for landscape.
bool Landscape(const benchmark::State& state) { return state.range(0) != 1; }

// `count` more frames held, counted down.
std::function<bool()> HoldFor(int count)
{
    // The lambda owns its copy of the count, hence mutable. HoldFor(2) answers true, true, then
    // false, and goes on answering false if asked again.
    return [count]() mutable { return count-- > 0; };
}

// Two pages due the morning after the new career: both papers come up, one after the other, each
// read for a second and put down.
void BM_NewspaperFrames(benchmark::State& state)
{
    // A paper is left up for 59 frames and its button is looked for on the 60th. If none is found
    // the wait goes on to frame 119 and the run ends at 120. After the second paper is closed
    // another 59 frames are held before the end.
    constexpr int kReadingFrames = 60;
    constexpr int kPapers = 2;
    int closed = 0;
    int frames = 0;
    auto readAndClose = [&closed, &frames] {
        ++frames;
        if (closed == kPapers) return frames < kReadingFrames;
        if (frames < kReadingFrames) return true;
        host::GameObject* close = host::GameObject::Find("Paper Close");
        // Waiting for the next paper, as long as it takes to read one.
        if (!close) return frames < 2 * kReadingFrames;
        close->GetComponent<host::Button>()->Press();
        ++closed;
        // The count starts afresh with each press, so the next paper, or the closing stretch, gets
        // its full time.
        frames = 0;
        return true;
    };
    scriptframes::Run(state, "new-career\nadvance-until Paper Close 200\n", "trv-newspaper-bench", "advance-until Paper Close 200",
                      Landscape(state),
                      [](const Script::Step& step) {
                          // The papers are queued on the new-career step alone, so they are
                          // pending before the advance that waits for a Paper Close button, and
                          // are not queued again on later steps.
                          if (step.source != "new-career") return;
                          Newspaper::SetPendingNewspaper(H::FansUnrest, -1, std::nullopt, -1, -1, 1);
                          Newspaper::SetPendingNewspaper(H::NewBoard, -1, std::nullopt, -1, -1, 1);
                      },
                      readAndClose);
    // Two when both papers were closed; a lower figure means the wait for one of them ran out.
    state.counters["papers"] = static_cast<double>(closed);
}

// A busy day of the market between the clubs of the user's league.
void AddADaysMoves()
{
    // Without a club or a league there is nobody to trade, and no moves are added.
    const Club* mine = World::MyClub();
    const League* league = mine ? mine->GetCurrentLeague() : nullptr;
    if (!league) return;
    const std::vector<Club*> clubs = league->GetLeagueTable();
    for (int i = 0; i < kMovesPerDay && !clubs.empty(); ++i) {
        Club* from = clubs[static_cast<size_t>(i) % clubs.size()];
        Club* to = clubs[static_cast<size_t>(i + 1) % clubs.size()];
        const std::vector<Player*>& squad = from->_squad._allPlayers;
        if (squad.empty()) continue;
        // The division comes first, so a squad's next player is taken only after a full round of
        // the clubs. With 20 clubs, move 45 takes the third player of the sixth club, and he goes
        // to the seventh.
        Player* player = squad[static_cast<size_t>(i) / clubs.size() % squad.size()];
        TransferMarket::AddToGlobalTransferHistory(*player, DateManager::gameDate, from, to, i % 4 == 0 ? -1 : 12345 * i);
    }
}

// The hub the day after a busy day of the market, its bar scrolling the moves for ten seconds.
void BM_HubNewsBarFrames(benchmark::State& state)
{
    size_t moves = 0;
    scriptframes::Run(state, "new-career\nadvance-days 1\nsettle\n", "trv-hub-news-bar-bench", "advance-days 1", Landscape(state),
                      [&moves](const Script::Step& step) {
                          // The moves carry the new career's first date and the script then
                          // advances a day. The bar's strings are counted again on each step, so
                          // the figure reported is that of the last one.
                          if (step.source == "new-career") AddADaysMoves();
                          moves = NewsBarNews::GetTransferNews().size();
                      },
                      HoldFor(kBarFrames));
    state.counters["bar_strings"] = static_cast<double>(moves);
}

// A league match's result with its three posts growing in, then two seconds of their counters.
void BM_SocialCardsFrames(benchmark::State& state)
{
    // The script plays up to a match day, takes the team through selection and runs the match at
    // Ultra speed until full time is logged, resuming at half time. Only then does it skip to the
    // end panel, where the cards are held on screen.
    constexpr const char* script = "new-career\nadvance-days 50\nadvance-to-match-day\nadvance-until Prematch Panel 2\n"
                                   "wait-for Prematch Panel\nclick Prematch Continue\nwait-for Team Selection Panel\nsettle\n"
                                   "click Selection Pop Confirm\nclick-if Todays Continue\nclick-if Preview Begin Match\n"
                                   "wait-for Live Match Panel\nsettle\nchoose Live Speed Dropdown = Speed: Ultra\n"
                                   "until-log Full time: click-if Half Time Resume\nclick Live Skip\nwait-for End Match Panel\nsettle\n";
    scriptframes::Run(state, script, "trv-social-cards-bench", "click Live Skip", Landscape(state), {}, HoldFor(kCardFrames));
}

// Every page of the ceremony typed out and turned, to its end.
void BM_SeasonAwardsFrames(benchmark::State& state)
{
    int pages = 0;
    int framesLeft = kCeremonyFrames;
    auto turnPages = [&pages, &framesLeft] {
        // Answering false ends the run: when there is no manager, when the awards panel is missing
        // or no longer active, or when the frames allowed are used up. Only frames with an active
        // panel use up that allowance.
        if (!PanelManager::Instance) return false;
        auto* panel = dynamic_cast<SeasonAwardsPanel*>(PanelManager::Instance->GetPanelByKind(ui::ScreenKind::SeasonAwardsPanel));
        if (!panel || !panel->IsActive() || --framesLeft < 0) return false;
        // Next is pressed only once the page's buttons show. On the Outro nothing is pressed, so
        // the run waits there for the panel to go inactive or for the frames to run out, and the
        // Outro is not counted as a page.
        if (panel->ButtonsShown() && panel->Awards().awardState != SeasonAwards::AwardState::Outro) {
            host::GameObject::Find("Awards Next")->GetComponent<host::Button>()->Press();
            ++pages;
        }
        return true;
    };
    scriptframes::Run(state, "new-career\nopen Season Awards\n", "trv-season-awards-bench", "new-career", Landscape(state), {},
                      turnPages);
    state.counters["pages"] = static_cast<double>(pages);
}

// The month's cards of the user's country's leagues.
void BM_MonthlyAwardsFrames(benchmark::State& state)
{
    size_t leagues = 0;
    scriptframes::Run(state, "new-career\nopen Monthly Awards\nsettle\n", "trv-monthly-awards-bench", "new-career", Landscape(state),
                      [&leagues](const Script::Step& step) {
                          // The awards have to be made on the new-career step, as the script's
                          // next step opens the screen that shows them.
                          if (step.source != "new-career") return;
                          GameController::SendManagerOfTheMonthAndTopScorersEmails(Country::England);
                          leagues = World::CurrentUser()->monthlyLeagueAwards.size();
                      },
                      HoldFor(kMonthlyFrames));
    state.counters["leagues"] = static_cast<double>(leagues);
}

} // namespace

// Argument 0 landscape, 1 portrait.
BENCHMARK(BM_NewspaperFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
// One iteration, like its neighbours: the counts the hooks work down are set once before Run and
// not renewed within it.
BENCHMARK(BM_HubNewsBarFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SocialCardsFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeasonAwardsFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthlyAwardsFrames)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
