/*
 * Collects squad figures season by season and checks that the squads of all clubs agree with each
 * other. Signings and releases come from SquadController's running tally, as differences from a
 * snapshot; retirements are counted by an event as they happen; sizes, wages and loans are read
 * from the world on fixed dates. DateChanged has to see the season's last day before CloseSeason
 * is called, because CloseSeason files the open season and starts an empty one. Faults gather over
 * the whole run and are not reset with the season.
 */
#include "SeasonSquad.h"

#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace {

// The largest squad a club may reach by the window's business.
constexpr size_t kMostPlayers = 60;
constexpr size_t kMatchSquad = 18;
constexpr size_t kIdleShown = 3;

bool InRange(float value) { return !std::isnan(value) && value >= 0.0f && value <= 100.0f; }

std::string Named(const Player& player) { return player._playerName + " (" + std::to_string(player._pID) + ")"; }
std::string Named(const Club& club) { return club._clubName + " (" + std::to_string(club._clubID) + ")"; }

// Reports all three values in one fault if at least one is NaN or outside 0 to 100; both limits
// are allowed.
void CheckValues(const Player& player, std::vector<std::string>& faults)
{
    if (!InRange(player._fitness) || !InRange(player._morale) || !InRange(static_cast<float>(player._matchSharpness)))
        faults.push_back(Named(player) + " has fitness " + std::to_string(player._fitness) + ", morale " +
                         std::to_string(player._morale) + ", sharpness " + std::to_string(player._matchSharpness));
}

} // namespace

std::string SeasonSquad::Season::Line() const
{
    char line[256];
    std::snprintf(line, sizeof line,
                  "squads season=%d size=%d/%d/%d signed=%lld released=%lld retired=%lld loansOut=%lld meanWage=%.0f",
                  season, minSize, medianSize, maxSize, static_cast<long long>(signings),
                  static_cast<long long>(releases), static_cast<long long>(retirements),
                  static_cast<long long>(loansOut), meanWeeklyWage);
    std::string text = line;
    text += " idleSmallest=";
    for (size_t i = 0; i < idleSmallest.size(); ++i) text += (i ? "/" : "") + std::to_string(idleSmallest[i]);
    return text;
}

// The tally is shared and keeps running, so its present state is the zero point: with 140 signings
// now and 175 later, the season shows 35.
SeasonSquad::SeasonSquad()
    : m_signingsAtStart(SquadController::tally.signings), m_releasesAtStart(SquadController::tally.releases)
{
    m_current.season = DateManager::GetSeasonYear(DateManager::gameDate);
    // The handler holds this, so the destructor must unsubscribe, and a copied object would not be
    // the one the event reaches.
    m_retired = Player::Retired.Subscribe([this](const Player&) { ++m_current.retirements; });
}

SeasonSquad::~SeasonSquad() { Player::Retired.Unsubscribe(m_retired); }

// Works in passes: the first builds two maps, player to squad and player to lending club, and the
// loan checks then compare them in both directions. They need the complete maps, since a borrower
// may come after the lender in the club list.
std::vector<std::string> SeasonSquad::CheckWorld(bool matchSquads)
{
    std::vector<std::string> faults;
    std::unordered_map<const Player*, const Club*> squadOf;
    std::unordered_map<const Player*, const Club*> lenderOf;
    for (const auto& club : World::Clubs()) {
        const auto& squad = club->_squad;
        if (squad._allPlayers.size() > kMostPlayers)
            faults.push_back(Named(*club) + " has " + std::to_string(squad._allPlayers.size()) + " players");
        for (const Player* player : squad._allPlayers) {
            if (!player) {
                faults.push_back(Named(*club) + " lists a missing player");
                continue;
            }
            // emplace keeps the first club found, so the fault can name both that one and the
            // present one. A player listed twice in one squad is caught too, with the same club
            // named twice.
            if (!squadOf.emplace(player, club.get()).second)
                faults.push_back(Named(*player) + " is in the squads of " + Named(*squadOf[player]) + " and " + Named(*club));
            if (player->_clubID != club->_clubID || player->GetClub() != club.get())
                faults.push_back(Named(*player) + " of " + Named(*club) + " has club id " + std::to_string(player->_clubID));
            CheckValues(*player, faults);
        }
        for (const Player* player : squad._loanedOut)
            if (player && !lenderOf.emplace(player, club.get()).second)
                faults.push_back(Named(*player) + " is loaned out by two clubs");
    }
    for (const auto& [player, lender] : lenderOf) {
        // A sound loan has the player in a squad other than the lender's, marked as on loan, with
        // the lender as his last club. One failed condition is enough for the fault.
        const auto at = squadOf.find(player);
        if (at == squadOf.end() || at->second == lender || !player->IsOnLoan() || player->_lastClubID != lender->_clubID)
            faults.push_back(Named(*player) + " is loaned out by " + Named(*lender) + " but not on loan at another squad");
    }
    for (const auto& [player, club] : squadOf)
        if (player->IsOnLoan() && !lenderOf.count(player))
            faults.push_back(Named(*player) + " is on loan at " + Named(*club) + " but no lender lists him");
    if (!matchSquads) return faults;
    for (const auto& club : World::Clubs()) {
        // Clubs without a match are not held to the match squad rule.
        if (club->GetGamesPlayed() == 0) continue;
        const auto& players = club->_squad._allPlayers;
        const bool keeper = std::any_of(players.begin(), players.end(),
                                        [](const Player* p) { return p && p->_position == PlayingPosition::GK; });
        if (players.size() < kMatchSquad || !keeper)
            faults.push_back(Named(*club) + " plays with " + std::to_string(players.size()) + " players" +
                             (keeper ? "" : " and no goalkeeper"));
    }
    return faults;
}

void SeasonSquad::DateChanged(const host::Date& date)
{
    const bool firstOfMay = date.Month() == 5 && date.Day() == 1;
    // The year test leaves out the start date of the game itself, when no season has ended yet.
    const bool seasonEnd = date.Month() == DateManager::startMonth && date.Day() == DateManager::startDay &&
                           date.Year() > DateManager::startYear;
    if (!firstOfMay && !seasonEnd) return;
    // Only the May check asks for full match squads; the season-end check passes false.
    for (const std::string& fault : CheckWorld(firstOfMay))
        m_faults.push_back(date.ToString() + ": " + fault);
    m_checkDates.push_back(date);
    if (firstOfMay) {
        m_current.loansOut = 0;
        for (const auto& club : World::Clubs()) m_current.loansOut += static_cast<int64_t>(club->_squad._loanedOut.size());
    }
    if (seasonEnd) TakeSizes();
}

void SeasonSquad::TakeSizes()
{
    std::vector<int> played, idle;
    int64_t wages = 0;
    int64_t paid = 0;
    for (const auto& club : World::Clubs()) {
        const int size = static_cast<int>(club->_squad._allPlayers.size());
        (club->GetGamesPlayed() > 0 ? played : idle).push_back(size);
        for (const Player* player : club->_squad._allPlayers) {
            wages += player->_wage();
            ++paid;
        }
    }
    std::sort(played.begin(), played.end());
    std::sort(idle.begin(), idle.end());
    if (!played.empty()) {
        m_current.minSize = played.front();
        // With an even count this is the upper of the two middle sizes: for 20, 22, 25, 30 it
        // takes index 2, so 25.
        m_current.medianSize = played[played.size() / 2];
        m_current.maxSize = played.back();
    }
    // The minimum keeps resize from padding a shorter list with zeros.
    idle.resize(std::min(idle.size(), kIdleShown));
    m_current.idleSmallest = idle;
    m_current.meanWeeklyWage = paid > 0 ? static_cast<double>(wages) / static_cast<double>(paid) : 0.0;
}

SeasonSquad::Season SeasonSquad::Current() const
{
    Season season = m_current;
    season.signings = SquadController::tally.signings - m_signingsAtStart;
    season.releases = SquadController::tally.releases - m_releasesAtStart;
    return season;
}

void SeasonSquad::CloseSeason()
{
    m_closed.push_back(Current());
    // Read before m_current is reset, which would lose the year. Current() above likewise needs
    // the old snapshots, so they are renewed last.
    const int32_t next = m_current.season + 1;
    m_current = Season{};
    m_current.season = next;
    m_signingsAtStart = SquadController::tally.signings;
    m_releasesAtStart = SquadController::tally.releases;
}

// A season whose end the run reached is listed before its turnover has run.
std::vector<SeasonSquad::Season> SeasonSquad::Seasons() const
{
    std::vector<Season> seasons = m_closed;
    // maxSize stays 0 until TakeSizes has found a club that played, so it marks a season whose end
    // was reached. A season still under way is left out.
    if (m_current.maxSize > 0) seasons.push_back(Current());
    return seasons;
}
