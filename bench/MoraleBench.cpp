// The user club's morale work of a season: every league match's update, the fortnightly checks,
// the board reviews, a dozen comings and goings and the season's reset, on a club of 30 players and
// ten staff in a league of 20.
#include <benchmark/benchmark.h>

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/League.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/MoraleManager.h"

#include <memory>
#include <vector>

namespace {

// Sets the number of clubs, the size of the league and the number of prepared fixtures, over which
// the match loop wraps.
constexpr int kClubs = 20;
constexpr int kLeagueMatches = 38;

// The messages go nowhere: only the rules' own work is timed.
struct Sink : ScreenRequestServer {
    // Requests are dropped, so none pile up from one pass to the next through this server.
    void Serve(const ScreenRequestVariant&) override {}
};

// Builds the league, its clubs and the user's results once. The global instance, server and user
// club point into this object, so only one may exist at a time and it has to outlive the work
// measured on it.
class MoraleWorld {
public:
    MoraleWorld()
    {
        host::Log::SetMinimumLevel(host::Log::Level::Error);
        DataManager::Instance = &store;
        store.CurrentUser = std::make_unique<TRVUser>();
        ScreenRequests::SetServer(&sink);
        // Seeded before the clubs are made, because their ratings, morale and the scores below are
        // drawn from this generator; the same draws give the same world in each run.
        host::Random::InitState(5);
        DateManager::SetDate(host::Date(2020, 10, 4));
        for (int16_t id = 1; id <= kClubs; ++id) AddClub(id);
        // The league takes its country's clubs of its tier by itself, in the order made.
        league = std::make_shared<League>("L0", "League", "L", Country::England, 1, kClubs, 0, 0, "",
                                          League::PlayoffType::None, false, false);
        for (Club* club : clubs) {
            club->SetCurrentLeague(league.get());
            // Rank, expected rank and id are the same number, so club 7 stands seventh and is
            // expected to.
            club->SetCurrentRank(club->_clubID);
        }
        Club* mine = clubs.front();
        store.CurrentUser->_club = mine->_clubID;
        World::SetMyClub(mine);
        for (Club* opponent : clubs) {
            auto fixture = std::make_unique<Fixture>();
            fixture->_homeTeam = mine;
            fixture->_awayTeam = opponent;
            fixture->_homeTeamID = mine->_clubID;
            fixture->_awayTeamID = opponent->_clubID;
            fixture->_homeScore = static_cast<uint8_t>(host::Random::Range(0, 4));
            fixture->_awayScore = static_cast<uint8_t>(host::Random::Range(0, 4));
            fixture->_played = true;
            fixtures.push_back(std::move(fixture));
        }
    }
    // The global pointers are cleared in the body, before the store and the sink they refer to are
    // destroyed as members.
    ~MoraleWorld()
    {
        World::SetMyClub(nullptr);
        ScreenRequests::SetServer(nullptr);
        ScreenRequests::HardReset();
        DataManager::Instance = nullptr;
    }

    std::vector<Club*> clubs;
    std::vector<std::unique_ptr<Fixture>> fixtures;

private:
    // The world takes ownership of the club, its players and its staff; the plain pointers kept in
    // the lists stay valid as long as the store does.
    void AddClub(int16_t id)
    {
        auto owned = std::make_unique<Club>();
        owned->_clubID = id;
        owned->_tier = 1;
        owned->_countryID = Country::England;
        owned->_boardStyle = static_cast<int8_t>(host::Random::Range(1, 6));
        owned->_expectedRank = static_cast<int8_t>(id);
        owned->_clubRating = host::Random::Range(50, 80);
        Club* club = store.world.AddClub(std::move(owned));
        club->GetFinanceController().Initialise(club);
        clubs.push_back(club);
        for (int i = 0; i < 30; ++i) {
            auto player = std::make_unique<Player>();
            player->_morale = host::Random::Range(30.0f, 90.0f);
            player->_overall = host::Random::Range(50.0f, 80.0f);
            club->_squad._allPlayers.push_back(store.world.AddPlayer(std::move(player)));
        }
        for (int post = 0; post < static_cast<int>(StaffType::Max); ++post) {
            auto staff = std::make_unique<Staff>();
            // Club 3 and post 4 give 34. The ids of neighbouring clubs stay apart as long as there
            // are no more than ten posts.
            staff->_staffID = static_cast<int16_t>(id * 10 + post);
            staff->_position = static_cast<StaffType>(post);
            staff->_rating = static_cast<int8_t>(host::Random::Range(40, 90));
            staff->_morale = host::Random::Range(30.0f, 90.0f);
            // The slot is the number of the post, so a staff member can be looked up by the
            // StaffType value.
            club->_allStaff[static_cast<size_t>(post)] = store.world.AddStaff(std::move(staff));
        }
    }

    DataManager store;
    Sink sink;
    std::shared_ptr<League> league;
};

// The world is built outside the loop, so its cost is not measured and the morale left by one
// season is where the next pass begins.
void BM_SeasonOfMoraleWork(benchmark::State& state)
{
    MoraleWorld world;
    Club& mine = *world.clubs.front();
    for (auto _ : state) {
        for (int match = 0; match < kLeagueMatches; ++match) {
            // 38 matches run over 20 fixtures: matches 20 to 37 use fixtures 0 to 17 a second
            // time. The check on even numbers makes 19 of the fortnightly calls, at matches 0 to
            // 36.
            MoraleManager::UpdateMoralePostMatch(world.fixtures[static_cast<size_t>(match % kClubs)].get());
            if (match % 2 == 0) MoraleManager::UpdateMoraleBiWeekly();
        }
        for (int review = 0; review < 4; ++review) MoraleManager::UpdateMoraleBoardReview();
        // Six rounds of one hiring and one loss make twelve events. The hiring passes the same
        // staff member each time, the losses the first six players, whom the loop itself does not
        // take out of the squad.
        for (int event = 0; event < 6; ++event) {
            MoraleManager::UpdateMoraleAfterHiringStaff(*mine._allStaff[3]);
            MoraleManager::UpdateMoraleAfterLosingPlayer(*mine._squad._allPlayers[static_cast<size_t>(event)]);
        }
        MoraleManager::UpdateMoraleAfterSeasonFinish();
        benchmark::DoNotOptimize(mine._squad._allPlayers.front()->_morale);
    }
}
BENCHMARK(BM_SeasonOfMoraleWork)->Unit(benchmark::kMillisecond);

} // namespace
