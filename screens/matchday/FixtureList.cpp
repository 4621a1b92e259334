/*
 * Picks fixtures by competition, sorts them and hands them to a scroll list. SetCompetitionID and
 * date changes merely raise a flag, and a coroutine rebuilds once at the end of the frame, so
 * several changes in one frame cost one rebuild. OnChangeLeague and OnChangeCup rebuild at once.
 * Each rebuild fills m_shown and ends in Show; the matches in it belong to FixtureManager, the
 * headings to this list.
 */
#include "screens/matchday/FixtureList.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "simulation/GameController.h"
#include "ui/framework/ManagedScrollList.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace {

const Club* MyClub() { return GameController::Instance ? GameController::Instance->GetMyClub() : nullptr; }

// The kind of a competition id; none, logged, for an id no competition has.
std::optional<FixtureType> KindOf(const std::string& id)
{
    // GetCompetitionType throws for an unknown id; caught here, a bad id costs its own fixtures
    // and not the whole list.
    try {
        return CompetitionManager::GetCompetitionType(id);
    } catch (const std::runtime_error& e) {
        host::Log::Error(std::string("Fixtures left out: ") + e.what());
        return std::nullopt;
    }
}

bool IsCupKind(FixtureType kind)
{
    return kind == FixtureType::DomCup || kind == FixtureType::Euro || kind == FixtureType::Champs ||
           kind == FixtureType::Copa;
}

bool SameCountry(const Club* club, const Club* mine) { return club && club->GetCountry() == mine->GetCountry(); }

// Every fixture of the source whose competition exists: one unknown id is logged once.
std::vector<Fixture*> KnownCompetitions(const std::vector<Fixture*>& source)
{
    std::unordered_map<std::string, bool> known;
    std::vector<Fixture*> kept;
    kept.reserve(source.size());
    for (Fixture* fixture : source) {
        // The map remembers the verdict per id, so KindOf, and with it the log line, runs on the
        // first fixture of each id and not on the later ones.
        auto [it, added] = known.try_emplace(fixture->_compID, true);
        if (added) it->second = KindOf(fixture->_compID).has_value();
        if (it->second) kept.push_back(fixture);
    }
    return kept;
}

// The filter of one competition id, as the list's table of cases gives it.
std::vector<Fixture*> Filter(const std::vector<Fixture*>& source, const std::string& id, FixtureType kind,
                             bool yourClubOnly, const Club* mine)
{
    // Stays empty for anything but a league with a play-off, and the test below skips an empty id
    // so that it can't match fixtures.
    std::string playoffID;
    if (kind == FixtureType::League)
        if (const League* league = CompetitionManager::GetLeagueByID(id)) playoffID = league->_playoffID;
    std::vector<Fixture*> kept;
    for (Fixture* fixture : source) {
        const bool ofCompetition = fixture->_compID == id || (!playoffID.empty() && fixture->_compID == playoffID);
        if (!ofCompetition) continue;
        if (yourClubOnly && !fixture->InvolvesClub(mine)) continue;
        // Without the club filter, friendlies are cut down to those with at least one side from
        // the user's country. With no club to compare with, they are all kept.
        if (!yourClubOnly && kind == FixtureType::Friendly && mine &&
            !SameCountry(fixture->_homeTeam, mine) && !SameCountry(fixture->_awayTeam, mine))
            continue;
        kept.push_back(fixture);
    }
    return kept;
}

void SortByDate(std::vector<Fixture*>& fixtures)
{
    // The stable sort keeps matches of the same date in their source order, so rows don't change
    // places between rebuilds.
    std::stable_sort(fixtures.begin(), fixtures.end(),
                     [](const Fixture* a, const Fixture* b) { return a->_matchDate < b->_matchDate; });
}

// Friendlies by the home club's country, then its tier; a missing home club goes last.
void SortByHomeClub(std::vector<Fixture*>& fixtures)
{
    auto key = [](const Fixture* f) {
        return f->_homeTeam ? std::pair{static_cast<int>(f->_homeTeam->GetCountry()), f->_homeTeam->GetTier(false)}
                            : std::pair{INT32_MAX, INT32_MAX};
    };
    // Pairs compare country first and tier second: (2, 4) comes before (3, 1).
    std::stable_sort(fixtures.begin(), fixtures.end(), [&](const Fixture* a, const Fixture* b) { return key(a) < key(b); });
}

} // namespace

void FixtureList::SetCompetitionID(std::string id)
{
    _competitionID = std::move(id);
    NeedsUpdate();
}

void FixtureList::OnEnable()
{
    // Zero means not subscribed, so a repeated enable doesn't add a second handler. The handler
    // captures this, which is why OnDisable and OnDestroy both remove it.
    if (!m_dateToken) m_dateToken = DateManager::DateChanged.Subscribe([this] { NeedsUpdate(); });
    StartCoroutine(RefreshAtEndOfFrame());
}

void FixtureList::OnDisable()
{
    if (m_dateToken) DateManager::DateChanged.Unsubscribe(m_dateToken);
    m_dateToken = 0;
}

void FixtureList::OnDestroy() { OnDisable(); }

host::Task FixtureList::RefreshAtEndOfFrame()
{
    for (;;) {
        co_await host::WaitForEndOfFrame();
        // Waiting for the end of the frame comes before this test, so skipping still yields to the
        // engine in each round of the loop.
        if (!_awaitingUpdate) continue;
        // The deferred rebuild is never limited to the user's club; callers who want that call
        // OnChangeLeague directly.
        OnChangeLeague(_competitionID, false);
        _awaitingUpdate = false;
    }
}

std::vector<Fixture*> FixtureList::Source() const
{
    const host::Date today = DateManager::GetDate();
    // If both flags are set, this one wins over _todayOnly.
    if (_fromCurrentDate) return FixtureManager::GetFixturesFromDate(today);
    if (_todayOnly) return FixtureManager::GetFixturesForDate(today);
    std::vector<Fixture*> all;
    all.reserve(FixtureManager::AllFixtures.size());
    for (const auto& fixture : FixtureManager::AllFixtures) all.push_back(fixture.get());
    return all;
}

void FixtureList::OnChangeLeague(const std::string& leagueID, bool yourClubOnly)
{
    m_shown.clear();
    const Club* mine = MyClub();
    // With no club the filter has nothing to match, so an empty list is shown; this also keeps a
    // null club out of InvolvesClub.
    if (yourClubOnly && !mine) {
        Show();
        return;
    }
    // An empty id stands for all competitions. Their mixed rounds get no headings.
    if (leagueID.empty()) {
        for (Fixture* fixture : KnownCompetitions(Source()))
            if (!yourClubOnly || fixture->InvolvesClub(mine)) m_shown.push_back(fixture);
        SortByDate(m_shown);
        Show();
        return;
    }
    const std::optional<FixtureType> kind = KindOf(leagueID);
    if (kind) {
        m_shown = Filter(Source(), leagueID, *kind, yourClubOnly, mine);
        // The order hangs on the id's length: a single character sorts by home club, anything
        // longer by date.
        if (leagueID.size() == 1)
            SortByHomeClub(m_shown);
        else
            SortByDate(m_shown);
        // Must follow the sort, because headings are placed where the round changes between
        // neighbours.
        if (_useDividers && IsCupKind(*kind)) AddHeadings();
    }
    Show();
}

void FixtureList::OnChangeCup(Country country, int tier)
{
    const League* league = CompetitionManager::GetLeague(country, tier);
    // An unknown league leaves the present list on screen, unlike an unknown id in OnChangeLeague,
    // which empties it.
    if (!league) return;
    m_shown.clear();
    // Reads all fixtures directly, so the two date flags have no effect here.
    for (const auto& fixture : FixtureManager::AllFixtures)
        if (fixture->_compID == league->_compID || (!league->_playoffID.empty() && fixture->_compID == league->_playoffID))
            m_shown.push_back(fixture.get());
    if (m_shown.empty()) {
        Show();
        return;
    }
    SortByDate(m_shown);
    Show();
}

void FixtureList::AddHeadings()
{
    std::vector<Fixture*> divided;
    divided.reserve(m_shown.size() + 8);
    size_t used = 0;
    int currentRound = 0;
    for (Fixture* fixture : m_shown) {
        // Rounds 1, 1, 2 become heading, match, match, heading, match: five rows. Counting starts
        // at 0, so matches of round 0 at the top get no heading.
        if (fixture->_round != currentRound) {
            // Heading records are reused from the front and added when they run out. Each is held
            // by its own pointer, so growing the vector doesn't move those already placed in the
            // list.
            if (used == m_headings.size()) m_headings.push_back(std::make_unique<Fixture>());
            Fixture& heading = *m_headings[used++];
            heading._gameID = HeadingID;
            heading._round = fixture->_round;
            heading._compID = fixture->_compID;
            divided.push_back(&heading);
            currentRound = fixture->_round;
        }
        divided.push_back(fixture);
    }
    m_shown = std::move(divided);
}

void FixtureList::Show()
{
    if (_fixtureDisplay) _fixtureDisplay->SetListData(m_shown);
}
