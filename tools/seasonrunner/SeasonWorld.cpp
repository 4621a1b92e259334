/*
 * Sums up a headless run season by season, one row at each season's end. The constructor takes a
 * baseline of the controller's running result counters and starts observing the log. SeasonEnd
 * then walks the league clubs, adds the windows that fall in the season and stores the counters'
 * growth since the baseline. It moves the baseline and empties the log tally afterwards, so it
 * must run once per season, in order. Line turns a stored row into text.
 */
#include "SeasonWorld.h"

#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Staff.h"
#include "model/World.h"
#include "simulation/GameController.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

constexpr size_t kMatchSquad = 18;

// The lines logged since the last season end.
std::map<std::string, int64_t> s_logLines;

double Share(int64_t part, int64_t whole) { return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0; }

double PerMatch(int64_t goals, int64_t matches)
{
    return matches > 0 ? static_cast<double>(goals) / static_cast<double>(matches) : 0.0;
}

// Joins the counts with slashes, so {2, 0, 1} gives "2/0/1"; a size of 0 gives an empty text.
std::string Joined(const int* counts, size_t size)
{
    std::string text;
    for (size_t i = 0; i < size; ++i) text += (i ? "/" : "") + std::to_string(counts[i]);
    return text;
}

// Season Y runs from its start day in Y to that day in Y+1: its windows are the summer one of Y
// and the winter one of Y+1, each known by its last open day.
void CountMoves(const std::vector<SeasonMarket::Window>& windows, SeasonWorld::Season& row)
{
    const host::Date from(row.season, DateManager::startMonth, DateManager::startDay);
    const host::Date to(row.season + 1, DateManager::startMonth, DateManager::startDay);
    for (const SeasonMarket::Window& window : windows) {
        // The caller passes every window closed so far, so earlier seasons' are dropped here. The
        // range is half open: a window closing on the start day itself counts for the season
        // beginning then, never for both.
        if (window.closed < from || window.closed >= to) continue;
        row.transfers += window.transfers;
        row.loans += window.loans;
    }
}

} // namespace

std::string SeasonWorld::Season::Line() const
{
    const int64_t played = homeWins + draws + awayWins;
    char line[768];
    // The strings from Joined are temporaries that live until this call ends, so their c_str()
    // pointers are valid only inside it.
    std::snprintf(line, sizeof line,
                  "season=%d world user_club=%d squad_min=%d squad_mean=%.1f clubs_under_18=%d vacant_posts=%s "
                  "financial_health=%s free_agents=%lld transfers=%lld loans=%lld goals_per_ticked=%.2f "
                  "goals_per_statistical=%.2f home=%.3f draw=%.3f away=%.3f",
                  season, userClub, minSquad, meanSquad, clubsUnder18, Joined(vacantPosts.data(), kPosts).c_str(),
                  Joined(health.data(), kHealthLevels).c_str(), static_cast<long long>(freeAgents),
                  static_cast<long long>(transfers), static_cast<long long>(loans), PerMatch(goalsTicked, ticked),
                  PerMatch(goalsStatistical, statistical), Share(homeWins, played), Share(draws, played),
                  Share(awayWins, played));
    std::string text = line;
    // Appended outside the fixed buffer, since the number and length of the messages have no
    // bound. The map keeps them in sorted order.
    for (const auto& [message, count] : logLines) text += " log[" + message + "]=" + std::to_string(count);
    return text;
}

SeasonWorld::SeasonWorld() : m_atStart(ResultsNow())
{
    s_logLines.clear();
    host::Log::SetObserver(&SeasonWorld::Observe);
}

SeasonWorld::~SeasonWorld() { host::Log::SetObserver(nullptr); }

void SeasonWorld::Observe(host::Log::Level level, std::string_view message)
{
    // Debug traces (a winner's name, a retirement count) are no warnings.
    if (level != host::Log::Level::Warning && level != host::Log::Level::Error) return;
    // The level is part of the key, so the same text logged as a warning and as an error is
    // counted apart.
    std::string line = level == host::Log::Level::Error ? "Error: " : "Warning: ";
    line += message;
    ++s_logLines[line];
}

SeasonWorld::Results SeasonWorld::ResultsNow()
{
    const GameController* controller = GameController::Instance;
    if (!controller) return {};
    return {controller->fixturesSimulated, controller->fixturesTicked, controller->goalsSimulated,
            controller->goalsTicked,       controller->homeWins,       controller->draws,
            controller->awayWins};
}

void SeasonWorld::SeasonEnd(int32_t season, const std::vector<SeasonMarket::Window>& windows)
{
    Season row;
    row.season = season;
    if (const Club* mine = World::MyClub()) row.userClub = mine->_clubID;
    int leagueClubs = 0;
    size_t players = 0;
    size_t smallest = std::numeric_limits<size_t>::max();
    for (const auto& club : World::Clubs()) {
        if (!club->GetCurrentLeague()) continue;
        ++leagueClubs;
        const size_t size = club->_squad._allPlayers.size();
        players += size;
        smallest = std::min(smallest, size);
        if (size < kMatchSquad) ++row.clubsUnder18;
        for (int post = 0; post < kPosts; ++post) {
            const Staff* holder = club->GetStaffMember(static_cast<StaffType>(post));
            if (!holder || holder->_staffID == -1) ++row.vacantPosts[static_cast<size_t>(post)];
        }
        const int health = club->GetFinanceController()._financialHealth;
        // Health 1 to 5 goes to index 0 to 4; a value outside that range is counted nowhere, so
        // the row can add up to less than the league clubs.
        if (health >= 1 && health <= kHealthLevels) ++row.health[static_cast<size_t>(health - 1)];
    }
    // Without a league club, smallest still holds the size_t maximum, so 0 is reported instead.
    row.minSquad = leagueClubs > 0 ? static_cast<int>(smallest) : 0;
    row.meanSquad = leagueClubs > 0 ? static_cast<double>(players) / leagueClubs : 0.0;
    row.freeAgents = static_cast<int64_t>(GameController::FreeAgents().size());
    CountMoves(windows, row);

    const Results now = ResultsNow();
    row.ticked = now.ticked - m_atStart.ticked;
    // The fixtures counter is taken to include the ticked ones: if it grew by 380 and ticked by
    // 38, 342 were statistical. The goals below are split likewise.
    row.statistical = now.fixtures - m_atStart.fixtures - row.ticked;
    row.goalsTicked = now.goalsTicked - m_atStart.goalsTicked;
    row.goalsStatistical = now.goals - m_atStart.goals - row.goalsTicked;
    row.homeWins = now.homeWins - m_atStart.homeWins;
    row.draws = now.draws - m_atStart.draws;
    row.awayWins = now.awayWins - m_atStart.awayWins;
    m_atStart = now;
    row.logLines = std::move(s_logLines);
    // A moved-from map has unspecified contents, so it is cleared before the next season's tally.
    s_logLines.clear();
    m_seasons.push_back(std::move(row));
}
