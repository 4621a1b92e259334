/*
 * Plays a seeded run of quick matches between two built clubs and reduces them to averages, an
 * event hash and a list of failed checks. One Census owns the data store and reuses one engine for
 * the whole run. For each match it restores the players, sets up a fixture and, when events are
 * watched, compares what a listener heard with the engine's statistics and recorded moments.
 * Totals are divided by the match count at the end. The store is reached through global pointers,
 * so two runs must not overlap.
 */
#include "tools/matchcensus/MatchCensus.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/League.h"
#include "host/core/Random.h"
#include "match/MatchEngine.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/MatchSquad.h"
#include "model/MatchStats.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/World.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <set>

namespace {

// Matches count from 0, so the ties are matches 9, 19, 29 and so on. Those are odd numbers, and
// PlayOne lets the weaker club host odd matches, so with an even value here each tie is at the
// weaker club's ground.
constexpr int kTieEvery = 10;
// Limits the described failures per run; the failure counter goes on past it.
constexpr int kMaxNotes = 5;

// Every tenth fixture must have a winner: extra time, then a shoot-out, while level.
class CensusLeague : public League {
public:
    // The ID is the same text that PlayOne writes into each fixture's _compID; change both
    // together.
    CensusLeague() : League("Z_1", "Census League", "ZL", Country::England, 1, 0, 0, 0, "", PlayoffType::None, false, false) {}
    // Round 2 marks a tie: level at 1-1 it goes on, while a tie at 2-1 or a round 1 match at 1-1
    // does not.
    bool GoToExtraTime(const Fixture& fixture) override
    {
        return fixture._round == 2 && fixture._homeScore == fixture._awayScore;
    }
    int32_t GetRevenueType(const Fixture& /*fixture*/) override { return 0; }
    void ReportMatchResult(Fixture& /*fixture*/) override {}
};

struct PlayerPlan {
    PlayingPosition position;
    int count;
};

// A 4-4-2 squad of 22 with cover in every line: more than 17 fit players, so fitness and injuries run.
constexpr PlayerPlan kSquadPlan[] = {{PlayingPosition::GK, 2}, {PlayingPosition::CB, 4}, {PlayingPosition::FB, 3},
                                     {PlayingPosition::CDM, 1}, {PlayingPosition::CM, 4}, {PlayingPosition::WM, 2},
                                     {PlayingPosition::CAM, 1}, {PlayingPosition::WF, 2}, {PlayingPosition::CF, 3}};

// The data store of the census: two English clubs, and for the statistical rows a user's club
// abroad that plays no match.
// Every player is twenty-five on this day.
const host::Date kCensusDate(2021, 8, 1);

// The constructor points the global model state at this store and the destructor clears it. Clubs,
// staff and players belong to the store, so the raw pointers here and in the squads must not be
// used after it is gone.
class CensusWorld {
public:
    CensusWorld(int gap, bool userAbroad)
    {
        DataManager::Instance = &m_store;
        DateManager::gameDate = kCensusDate;
        CompetitionManager::HardReset();
        CompetitionManager::Leagues.push_back(std::make_shared<CensusLeague>());
        // A gap of 10 gives skills of 70 against 60. With 0 the clubs are equal and the two names
        // just tell them apart in the figures.
        stronger = &AddClub(1, Country::England, 60.0f + static_cast<float>(gap));
        weaker = &AddClub(2, Country::England, 60.0f);
        if (userAbroad) World::SetMyClub(&AddClub(3, Country::Spain, 60.0f));
    }
    ~CensusWorld()
    {
        // This body runs before m_store is destroyed, so the global pointer is cleared while its
        // target still exists.
        CompetitionManager::HardReset();
        DataManager::Instance = nullptr;
        DateManager::HardReset();
    }

    // Every match starts fresh: full fitness, nobody injured or banned.
    void Refresh()
    {
        // Without this, tiredness, injuries and bans would carry over from match to match and the
        // averages would depend on the length of the run.
        for (const auto& player : m_store.world.PlayerRecords()) {
            player->_fitness = 100.0f;
            player->_injuryIndex = -1;
            player->_banDuration = 0;
        }
    }

    Club* stronger = nullptr;
    Club* weaker = nullptr;

private:
    Club& AddClub(int16_t id, Country country, float skill)
    {
        auto record = std::make_unique<Club>();
        record->_clubID = id;
        record->_clubName = "Census " + std::to_string(id);
        record->_countryID = country;
        record->_tier = 1;
        record->_fanbase = 100000;
        record->_stadiumLevel = 10;
        Club& club = *m_store.world.AddClub(std::move(record));
        // Bound before its players come: the census gives it its own.
        club._staffController->Initialise(club);
        club._squadController->Initialise(club);
        for (StaffType post : {StaffType::Manager, StaffType::AssistantManager, StaffType::Coach}) AddStaff(club, post);
        for (const PlayerPlan& plan : kSquadPlan)
            for (int i = 0; i < plan.count; ++i) AddPlayer(club, plan.position, skill);
        return club;
    }

    void AddStaff(Club& club, StaffType post)
    {
        auto record = std::make_unique<Staff>();
        record->_staffID = static_cast<int16_t>(club._clubID * 10 + static_cast<int>(post));
        record->_position = post;
        record->_rating = 60;
        record->_preferredFormation = FormationID::_442;
        record->_tactic = static_cast<int8_t>(DefensiveTactic::Balanced);
        record->_mentality = static_cast<int8_t>(Mentality::Balanced);
        record->_preferredPlaystyle(static_cast<int8_t>(PlayStyle::Possession));
        Staff& staff = *m_store.world.AddStaff(std::move(record));
        staff._clubID = club._clubID;
        staff._currentClub = &club;
        club._allStaff[static_cast<size_t>(post)] = &staff;
    }

    void AddPlayer(Club& club, PlayingPosition position, float skill)
    {
        auto record = std::make_unique<Player>();
        // The squad size before the player is added is the running number: club 1 gets 100 to 121,
        // club 2 gets 200 to 221. The ID goes into the event hash, so a new numbering or plan
        // order changes the hash.
        record->_pID = static_cast<int16_t>(club._clubID * 100 + static_cast<int>(club._squad._allPlayers.size()));
        record->_position = position;
        record->_goalkeeping = record->_defending = record->_midfielding = skill;
        record->_attacking = record->_finishing = skill;
        record->_overall = skill;
        record->_aggression = 50.0f;
        record->_morale = 80.0f;
        // Twenty-five: selection sets the match fatigue from the age, -0.25.
        record->_dateOfBirth = kCensusDate.AddYears(-25).ToString();
        record->_fitnessDecrement = -0.25f;
        Player& player = *m_store.world.AddPlayer(std::move(record));
        player.SetClub(&club);
        club._squad._allPlayers.push_back(&player);
    }

    DataManager m_store;
};

// One match's events as the checks need them, and the run's hash over all of them.
class MatchWatch {
public:
    // The handlers hold this object's address, so it must stay in place until the destructor has
    // removed them, and the engine must outlive it. The hash belongs to the caller and runs on
    // from match to match, while counters and moments start empty with each watch.
    MatchWatch(MatchEngine& engine, uint64_t& hash) : m_engine(engine), m_hash(hash)
    {
        using ShotType = MatchEngine::ShotType;
        m_tokens.push_back(engine.GoalScored_Event.Subscribe([this](Player* scorer, ShotType type) {
            Log(1, scorer, static_cast<int>(type));
            Expect(MatchEngine::MatchEvent::Goal, type, scorer, nullptr, false);
            // Shoot-out goals are hashed and expected as moments but not counted here, because
            // Check compares this count with the goals in the team statistics.
            if (!m_engine._isShootOut) ++goals[Side(scorer)];
        }));
        m_tokens.push_back(engine.ShotMade_Event.Subscribe([this](Player* striker, bool onTarget, ShotType type, bool corner) {
            // Packs three facts into one number: type 3, on target, not from a corner gives 3 * 4
            // + 2 + 0 = 14.
            Log(2, striker, static_cast<int>(type) * 4 + onTarget * 2 + corner);
            Expect(onTarget ? MatchEngine::MatchEvent::SavedShot : MatchEngine::MatchEvent::MissedShot, type, striker, nullptr, corner);
            // Booked under the striker's side, not the keeper's, to be compared with that side's
            // own shots on target.
            if (onTarget && !m_engine._isShootOut) ++saves[Side(striker)];
        }));
        m_tokens.push_back(engine.Cross_Event.Subscribe([this](Player* crosser) {
            Log(3, crosser, 0);
            ++crosses[Side(crosser)];
        }));
        m_tokens.push_back(engine.CornerTaken_Event.Subscribe([this](Player* taker) { Log(4, taker, 0); }));
        m_tokens.push_back(engine.KeeperSave_Event.Subscribe([this](Player* keeper, bool parried) { Log(5, keeper, parried); }));
        m_tokens.push_back(engine.FoulEvent.Subscribe([this](bool penalty, int card, Player* fouler, Player* victim) {
            Log(6, fouler, card * 2 + penalty);
            Log(6, victim, 0);
            // The fouled player is the first key, so the moment belongs to the side that wins the
            // penalty.
            if (penalty) Expect(MatchEngine::MatchEvent::PenaltyGiven, ShotType::Penalty, victim, fouler, false);
            // Added after the foul is logged, so the foul that sends a player off is not itself
            // taken for a late event. The substitution handler keeps the same order.
            if (card >= 2) m_left.insert(fouler);
        }));
        m_tokens.push_back(engine.SubstitutionEvent.Subscribe([this](Player* on, Player* off) {
            Log(7, on, 0);
            Log(7, off, 0);
            m_left.insert(off);
        }));
        m_tokens.push_back(engine.PenaltyShootout_Event.Subscribe([this] { shootout = true; }));
    }
    ~MatchWatch()
    {
        // Handlers go in the order they came; tokens are unique per event.
        size_t i = 0;
        // Each token must go back to the event that issued it, so a new subscription needs its
        // line at the same place in both lists. A handler left behind would be called on a dead
        // watch in the next match.
        m_engine.GoalScored_Event.Unsubscribe(m_tokens[i++]);
        m_engine.ShotMade_Event.Unsubscribe(m_tokens[i++]);
        m_engine.Cross_Event.Unsubscribe(m_tokens[i++]);
        m_engine.CornerTaken_Event.Unsubscribe(m_tokens[i++]);
        m_engine.KeeperSave_Event.Unsubscribe(m_tokens[i++]);
        m_engine.FoulEvent.Unsubscribe(m_tokens[i++]);
        m_engine.SubstitutionEvent.Unsubscribe(m_tokens[i++]);
        m_engine.PenaltyShootout_Event.Unsubscribe(m_tokens[i++]);
    }

    int goals[2] = {0, 0};
    int saves[2] = {0, 0};
    int crosses[2] = {0, 0};
    bool shootout = false;
    // The moments the engine should have recorded, one for each shot, goal and awarded penalty.
    std::vector<MatchEngine::HighlightMoment> moments;
    // A player who was sent off or taken off and later took part.
    bool lateEvent = false;

private:
    void Expect(MatchEngine::MatchEvent event, MatchEngine::ShotType type, Player* key1, Player* key2, bool corner)
    {
        // The tick is read while the event is being raised, so it can be compared with the one the
        // engine stored.
        moments.push_back({m_engine._matchTicks, event, type, Side(key1) == 1, key1, key2, corner});
    }

    // Gives 1 for the away squad and 0 otherwise, a null player included.
    int Side(const Player* player) const { return player && player->_squadRef == m_engine._teams[1] ? 1 : 0; }

    // Looks for a player who has already left, then folds kind, ID, detail and tick into the hash.
    // The multiplication after each value makes the order of events matter as well as their
    // content. A null player enters as -1.
    void Log(int kind, const Player* player, int detail)
    {
        if (player && m_left.count(player)) lateEvent = true;
        const int id = player ? player->_pID : -1;
        for (int value : {kind, id, detail, static_cast<int>(m_engine._matchTicks)}) {
            m_hash ^= static_cast<uint32_t>(value);
            m_hash *= 1099511628211ull;
        }
    }

    MatchEngine& m_engine;
    uint64_t& m_hash;
    std::vector<uint64_t> m_tokens;
    std::set<const Player*> m_left;
};

// Meant for a single Run: the totals are not reset, so a second call would add to the first.
class Census {
public:
    explicit Census(const CensusOptions& options) : m_options(options), m_world(options.gap, options.statistical)
    {
        // The start value, which is also what the figures show when events are not watched.
        m_figures.eventHash = 1469598103934665603ull;
    }

    CensusFigures Run()
    {
        // Seeded once, after the clubs are built, so draws made while building do not shift the
        // matches. Each match continues the sequence left by the one before and cannot be replayed
        // alone from the seed.
        host::Random::InitState(m_options.seed);
        MatchEngine engine;
        // Recorded as a watched match records them, to be checked against the events.
        engine.SetRecordMoments(m_options.watchEvents || m_options.recordMoments);
        // This is processor time, and the span covers the refresh, checks and counting as well as
        // the engine.
        const std::clock_t start = std::clock();
        for (int match = 0; match < m_options.matches; ++match) PlayOne(engine, match);
        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        Summarise(seconds);
        return m_figures;
    }

private:
    void PlayOne(MatchEngine& engine, int match)
    {
        m_world.Refresh();
        const bool strongerHome = match % 2 == 0;
        Fixture fixture;
        fixture._compID = "Z_1";
        fixture._gameID = match;
        fixture._fixtureType = FixtureType::League;
        fixture._round = match % kTieEvery == kTieEvery - 1 ? 2 : 1;
        fixture._homeTeam = strongerHome ? m_world.stronger : m_world.weaker;
        fixture._awayTeam = strongerHome ? m_world.weaker : m_world.stronger;
        fixture._homeTeamID = fixture._homeTeam->_clubID;
        fixture._awayTeamID = fixture._awayTeam->_clubID;
        if (m_options.preparedPlans) PreparePlans(fixture);

        if (!m_options.watchEvents) {
            engine.QuickSimFixture(fixture, false);
        } else {
            MatchWatch watch(engine, m_figures.eventHash);
            const bool ticked = engine.QuickSimFixture(fixture, false);
            // A true result means the match was played in ticks, so it must be the opposite of the
            // statistical option.
            if (ticked == m_options.statistical) Fail(match, "a fixture took the other road");
            Check(engine, fixture, watch, match);
        }
        Count(engine, fixture, strongerHome);
        m_figures.moments += engine.GetHighlightCount() + engine.GetDroppedMoments();
    }

    // As a prepared fixture does at tick 0: each side's plan from the venue and the club ratings.
    static void PreparePlans(Fixture& fixture)
    {
        Club* clubs[2] = {fixture._homeTeam, fixture._awayTeam};
        for (int side = 0; side < 2; ++side) {
            MatchSquad& squad = clubs[side]->_squadController->GetMatchSquad();
            squad.ignoreGamePlan = false;
            // Each side's own rating comes first and its opponent's second: clubs[1 - side] is the
            // away club for side 0 and the home club for side 1.
            squad.UpdateGamePlan(clubs[side]->GetClubRating(), clubs[1 - side]->GetClubRating(), side == 0, 0, 0, 0, 90);
        }
    }

    void Fail(int match, const std::string& what)
    {
        ++m_figures.failures;
        if (static_cast<int>(m_figures.failureNotes.size()) < kMaxNotes)
            m_figures.failureNotes.push_back("match " + std::to_string(match) + ": " + what);
    }

    // Tests one finished match and may add several failures. The checks before the statistical
    // return hold for both ways of playing; those after it compare events with team statistics and
    // need a match played in ticks.
    void Check(const MatchEngine& engine, const Fixture& fixture, const MatchWatch& watch, int match)
    {
        if (!fixture._played) Fail(match, "not played");
        const bool tie = fixture._round == 2;
        const bool extraTime = engine.MatchDur > 900;
        if (!tie && (extraTime || watch.shootout)) Fail(match, "extra time or a shoot-out that nobody asked for");
        if (watch.shootout && fixture._homePenalties == fixture._awayPenalties) Fail(match, "a shoot-out without a winner");
        if (watch.lateEvent) Fail(match, "a player took part after leaving the pitch");
        if (m_options.statistical) return;
        const int scores[2] = {fixture._homeScore, fixture._awayScore};
        const int penalties[2] = {fixture._homePenalties, fixture._awayPenalties};
        for (int side = 0; side < 2; ++side) {
            const MatchStats& stats = engine._teams[static_cast<size_t>(side)]->_stats;
            const std::string name = side == 0 ? "home" : "away";
            if (stats._goals > stats._shotsOnTarget) Fail(match, name + " scored more goals than shots on target");
            if (stats._goals != watch.goals[side]) Fail(match, name + " goals differ from the goal events");
            // The fixture's score includes the shoot-out: 1 goal in play and 4 penalties must give
            // 5.
            if (scores[side] != stats._goals + penalties[side]) Fail(match, name + " score is not goals and shoot-out");
            // Every counted shot on target is a goal or a save; claimed crosses and corner
            // deliveries bring saves of their own.
            const int afterShots = stats._shotsOnTarget - stats._goals;
            // With 6 shots on target, 2 goals, 5 corners and 3 crosses, the saves must lie between
            // 4 and 4 + 5 + 3 = 12.
            if (watch.saves[side] < afterShots || watch.saves[side] > afterShots + stats._corners + watch.crosses[side])
                Fail(match, name + " saves do not match its shots on target");
            if (stats._subsMade > engine.subCount) Fail(match, name + " made too many substitutions");
        }
        CheckMoments(engine, watch, match);
    }

    // Compares by position, so the engine must keep the earliest moments and drop the later ones:
    // of 12 events with 10 kept, 2 must be reported as dropped and the first 10 must match. A
    // wrong total ends the check because the positions would no longer correspond. At most one
    // failure is added per match.
    void CheckMoments(const MatchEngine& engine, const MatchWatch& watch, int match)
    {
        const int kept = engine.GetHighlightCount();
        if (kept + engine.GetDroppedMoments() != static_cast<int>(watch.moments.size())) {
            Fail(match, "recorded " + std::to_string(kept + engine.GetDroppedMoments()) + " moments for " +
                            std::to_string(watch.moments.size()) + " events");
            return;
        }
        for (int i = 0; i < kept; ++i)
            if (!(engine.GetHighlights()[i] == watch.moments[static_cast<size_t>(i)])) {
                Fail(match, "moment " + std::to_string(i) + " differs from its event");
                return;
            }
    }

    void Count(const MatchEngine& engine, const Fixture& fixture, bool strongerHome)
    {
        // Takes the shoot-out back out: 5-4 with penalties of 4-3 counts as 1-1, a draw in the
        // shares and in the score table.
        const int home = fixture._homeScore - fixture._homePenalties;
        const int away = fixture._awayScore - fixture._awayPenalties;
        m_goals += home + away;
        ++m_scores[std::to_string(home) + "-" + std::to_string(away)];
        ++(home > away ? m_homeWins : home < away ? m_awayWins : m_draws);
        const Club* winner = fixture.GetWinner();
        if (winner && winner == (strongerHome ? fixture._homeTeam : fixture._awayTeam)) ++m_strongerWins;
        if (engine.MatchDur > 900) ++m_figures.extraTimes;
        if (fixture.WentToPenalties()) ++m_figures.shootouts;
        if (m_options.statistical) return;
        for (int side = 0; side < 2; ++side) {
            const MatchStats& stats = engine._teams[static_cast<size_t>(side)]->_stats;
            // Turns venue into club: when the stronger club is away, side 1 compares false with
            // false, which is true, and its figures go to teams[0].
            const bool isStronger = (side == 0) == strongerHome;
            CensusTeamFigures& team = m_figures.teams[isStronger ? 0 : 1];
            team.shots += stats.GetTotalShots();
            team.onTarget += stats._shotsOnTarget;
            team.corners += stats._corners;
            team.fouls += stats._foulsMade;
            team.cards += stats._yellowCards + stats._redCards;
            team.reds += stats._redCards;
            team.subs += stats._subsMade;
            team.passCompletion += stats.GetPassAccuracy();
        }
    }

    void Summarise(double seconds)
    {
        // At least 1, so a run of no matches gives zeros and not a division by zero.
        const double n = std::max(1, m_options.matches);
        m_figures.matches = m_options.matches;
        m_figures.goalsPerMatch = m_goals / n;
        m_figures.homeShare = m_homeWins / n;
        m_figures.drawShare = m_draws / n;
        m_figures.awayShare = m_awayWins / n;
        m_figures.strongerWinShare = m_strongerWins / n;
        m_figures.microsPerMatch = seconds * 1e6 / n;
        // Until here these fields hold sums over the run; they become averages in place.
        for (CensusTeamFigures& team : m_figures.teams)
            for (double* value : {&team.shots, &team.onTarget, &team.corners, &team.fouls, &team.cards, &team.reds, &team.subs,
                                  &team.passCompletion})
                *value /= n;
        // Copied because a map cannot be ordered by its counts. The stable sort keeps text order
        // among equal counts, so 1-0 stays ahead of 1-1 when both came up equally often.
        std::vector<std::pair<std::string, int>> scores(m_scores.begin(), m_scores.end());
        std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        if (scores.size() > 10) scores.resize(10);
        m_figures.commonScores = scores;
    }

    CensusOptions m_options;
    CensusWorld m_world;
    CensusFigures m_figures;
    int m_goals = 0, m_homeWins = 0, m_draws = 0, m_awayWins = 0, m_strongerWins = 0;
    std::map<std::string, int> m_scores;
};

std::string Fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A share of 0.444 becomes 44. Each share is rounded by itself, so the three results need not add
// up to 100.
std::string Percent(double share) { return Fixed(share * 100.0, 0); }

std::string TeamText(const CensusTeamFigures& t)
{
    return "shots=" + Fixed(t.shots, 1) + " on_target=" + Fixed(t.onTarget, 1) + " corners=" + Fixed(t.corners, 1) +
           " fouls=" + Fixed(t.fouls, 1) + " cards=" + Fixed(t.cards, 2) +
           " reds=" + Fixed(t.reds, 3) + " subs=" + Fixed(t.subs, 2) + " pass%=" + Fixed(t.passCompletion, 0);
}

} // namespace

// The figures are returned by value and hold no pointers into the world, which is destroyed with
// the temporary census.
CensusFigures RunMatchCensus(const CensusOptions& options) { return Census(options).Run(); }

std::string FormatCensusLine(const CensusOptions& options, const CensusFigures& f)
{
    std::string scores;
    for (const auto& [score, count] : f.commonScores) scores += (scores.empty() ? "" : ",") + score + ":" + std::to_string(count);
    // The statistical option decides the label when both options are set. The figures marked real
    // are fixed text to compare with, not results.
    std::string line = std::string(options.statistical ? "statistical" : options.preparedPlans ? "prepared" : "unprepared") +
                       " gap=" + std::to_string(options.gap) + " matches=" + std::to_string(f.matches) +
                       " goals=" + Fixed(f.goalsPerMatch, 2) + " (real 2.5-2.9) H/D/A=" + Percent(f.homeShare) + "/" +
                       Percent(f.drawShare) + "/" + Percent(f.awayShare) + " (real 44/27/29) stronger_wins=" +
                       Percent(f.strongerWinShare) + "% scores=" + scores + " (real 1-1 commonest)";
    // Count gathers no team figures for statistical matches, so they would all print as zero.
    if (!options.statistical) line += " | stronger " + TeamText(f.teams[0]) + " | weaker " + TeamText(f.teams[1]);
    line += " | extra_time=" + std::to_string(f.extraTimes) + " shootouts=" + std::to_string(f.shootouts) +
            " us_per_match=" + Fixed(f.microsPerMatch, 1) + " moments=" + std::to_string(f.moments) + " hash=" + std::to_string(f.eventHash) +
            " failures=" + std::to_string(f.failures);
    return line;
}
