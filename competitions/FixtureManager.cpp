#include "competitions/FixtureManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "competitions/CompetitionManager.h"
#include "competitions/FixtureGenerator.h"
#include "competitions/League.h"
#include "host/core/Files.h"
#include "host/core/Localisation.h"
#include "messages/MailManager.h"
#include "model/BinaryWriter.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/ScreenRequests.h"
#include "model/World.h"

namespace {

host::Date Today() { return DateManager::GetDate(); }

// What a club's history reads of one of its fixtures.
struct FixtureFacts {
    bool played = false;
    uint8_t homeScore = 0;
    uint8_t awayScore = 0;
    uint8_t homePenalties = 0;
    uint8_t awayPenalties = 0;
    int32_t homeID = 0;
    int32_t awayID = 0;
    const Club* home = nullptr;
    const Club* away = nullptr;
    host::Date date;
    bool operator==(const FixtureFacts&) const = default;
};

FixtureFacts FactsOf(const Fixture& f)
{
    // The values are matched to the members by position, so a field added to FixtureFacts has to
    // be added here at the same place.
    return {f._played,     f._homeScore,  f._awayScore, f._homePenalties, f._awayPenalties,
            f._homeTeamID, f._awayTeamID, f._homeTeam,  f._awayTeam,      f._matchDate};
}

// One club's played fixtures, kept while they cannot have changed: the user's winning run is read
// at the start of every squad's match, and gathering walks the whole store. The list's fixtures
// are public and changed in place, so besides the store's revision every fixture of the club is
// compared with what was read of it; a fixture that names the club only later gets its result
// through ResultRecorded.
struct ClubHistory {
    bool kept = false;
    int32_t clubID = 0;
    uint64_t revision = 0;
    const std::unique_ptr<Fixture>* store = nullptr;
    size_t storeSize = 0;
    // Holds every fixture of the club, unplayed ones included, so that one being played or moved
    // to another date is noticed.
    std::vector<std::pair<const Fixture*, FixtureFacts>> seen;
    std::vector<Fixture*> played;

    bool StillHolds(int32_t club, uint64_t storeRevision, const FixtureManager::FixtureList& list) const
    {
        // These tests must come before the fixtures are read: once the store has changed, the
        // pointers in seen may belong to fixtures that no longer exist.
        if (!kept || clubID != club || revision != storeRevision || store != list.data() || storeSize != list.size())
            return false;
        // True for an empty list as well, so a club without fixtures keeps its empty answer until
        // the store changes.
        return std::all_of(seen.begin(), seen.end(), [](const auto& s) { return FactsOf(*s.first) == s.second; });
    }
};

// Room for one club only: asking about another club overwrites it.
ClubHistory s_history;

// The store an index was built from: it holds while the store's revision, buffer and size do.
struct StoreStamp {
    bool kept = false;
    uint64_t revision = 0;
    const std::unique_ptr<Fixture>* store = nullptr;
    size_t storeSize = 0;

    bool StillHolds(uint64_t storeRevision, const FixtureManager::FixtureList& list) const
    {
        return kept && revision == storeRevision && store == list.data() && storeSize == list.size();
    }

    void Stamp(uint64_t storeRevision, const FixtureManager::FixtureList& list)
    {
        kept = true;
        revision = storeRevision;
        store = list.data();
        storeSize = list.size();
    }
};

// Each club's fixtures by their places in the store, for the by-club questions that would
// otherwise walk every fixture. Kept while the store's revision, buffer and size hold and no draw
// has named clubs in place since (ClubsNamed). A kept place is read live, so a fixture that no
// longer names the club is passed over, and a place is never a dangling pointer.
struct ClubIndex : StoreStamp {
    std::unordered_map<const Club*, std::vector<uint32_t>> places;
    // The same by the clubs' ids, which the id questions read (a draw's open slot is -1).
    std::unordered_map<int32_t, std::vector<uint32_t>> placesByID;

    void Rebuild(uint64_t storeRevision, const FixtureManager::FixtureList& list)
    {
        // The lists keep their room: a rebuild after each draw allocates little.
        for (auto& entry : places) entry.second.clear();
        for (auto& entry : placesByID) entry.second.clear();
        for (size_t i = 0; i < list.size(); ++i) Append(*list[i], static_cast<uint32_t>(i));
        Stamp(storeRevision, list);
    }

    // The fixture at the end of the store: places stay in store order.
    void Append(const Fixture& f, uint32_t place)
    {
        if (f._homeTeam) places[f._homeTeam].push_back(place);
        if (f._awayTeam && f._awayTeam != f._homeTeam) places[f._awayTeam].push_back(place);
        placesByID[f._homeTeamID].push_back(place);
        if (f._awayTeamID != f._homeTeamID) placesByID[f._awayTeamID].push_back(place);
    }
};

ClubIndex s_clubIndex;

// The club's places, renewed first when the store has changed; none for a club without fixtures.
const std::vector<uint32_t>* PlacesOf(const Club* club, uint64_t revision, const FixtureManager::FixtureList& list)
{
    if (!club) return nullptr;
    if (!s_clubIndex.StillHolds(revision, list)) s_clubIndex.Rebuild(revision, list);
    const auto entry = s_clubIndex.places.find(club);
    // A club whose fixtures went away in a rebuild still has an entry with an empty list; callers
    // get no fixtures from that or from null.
    return entry == s_clubIndex.places.end() ? nullptr : &entry->second;
}

const std::vector<uint32_t>* PlacesOf(int32_t clubID, uint64_t revision, const FixtureManager::FixtureList& list)
{
    if (!s_clubIndex.StillHolds(revision, list)) s_clubIndex.Rebuild(revision, list);
    const auto entry = s_clubIndex.placesByID.find(clubID);
    return entry == s_clubIndex.placesByID.end() ? nullptr : &entry->second;
}

// Each date's (or competition's) fixtures by their places in the store, in store order: the day's
// steps ask for a date's fixtures several times a day and a cup's television pick for its
// competition's, and a walk of the whole store reads every fixture. Kept while the store's
// revision, buffer and size hold; the store's own additions are followed here, and a fixture moved
// to another date in place is followed through DateMoved. A kept place is read live, so a fixture
// no longer under its key is passed over.
template <typename Key>
struct KeyIndex : StoreStamp {
    Key (*keyOf)(const Fixture&);
    std::map<Key, std::vector<uint32_t>, std::less<>> places;

    explicit KeyIndex(Key (*key)(const Fixture&)) : keyOf(key) {}

    // The places under the key, built first when the store has changed; none when it has none.
    template <typename Lookup>
    const std::vector<uint32_t>* Find(const Lookup& key, uint64_t storeRevision, const FixtureManager::FixtureList& list)
    {
        if (!StillHolds(storeRevision, list)) {
            places.clear();
            for (size_t i = 0; i < list.size(); ++i) Insert(*list[i], static_cast<uint32_t>(i));
            Stamp(storeRevision, list);
        }
        const auto entry = places.find(key);
        return entry == places.end() ? nullptr : &entry->second;
    }

    // Places only grow within a key's list, so an insertion keeps it in store order.
    void Insert(const Fixture& fixture, uint32_t place)
    {
        std::vector<uint32_t>& under = places[keyOf(fixture)];
        under.insert(std::upper_bound(under.begin(), under.end(), place), place);
    }
};

KeyIndex<host::Date> s_dateIndex([](const Fixture& f) { return f._matchDate; });
KeyIndex<std::string> s_competitionIndex([](const Fixture& f) { return f._compID; });

// Both indexes follow the store's own additions at its end rather than being built again: cup
// rounds and replays add fixtures through the season.
struct Additions {
    bool dates;
    bool competitions;
    bool clubs;

    Additions(uint64_t revision, const FixtureManager::FixtureList& list)
        : dates(s_dateIndex.StillHolds(revision, list)), competitions(s_competitionIndex.StillHolds(revision, list)),
          clubs(s_clubIndex.StillHolds(revision, list))
    {
    }

    void Add(const Fixture& fixture, uint32_t place) const
    {
        if (dates) s_dateIndex.Insert(fixture, place);
        if (competitions) s_competitionIndex.Insert(fixture, place);
        if (clubs) s_clubIndex.Append(fixture, place);
    }

    void Done(uint64_t revision, const FixtureManager::FixtureList& list) const
    {
        if (dates) s_dateIndex.Stamp(revision, list);
        if (competitions) s_competitionIndex.Stamp(revision, list);
        if (clubs) s_clubIndex.Stamp(revision, list);
    }
};

// Latest first, store order among those of one date.
void NewestFirst(std::vector<Fixture*>& fixtures)
{
    std::stable_sort(fixtures.begin(), fixtures.end(),
                     [](const Fixture* a, const Fixture* b) { return a->_matchDate > b->_matchDate; });
}

} // namespace

void FixtureManager::HardReset()
{
    // Makes both kept answers fail their checks, so neither has to be cleared here.
    ++Revision;
    AllFixtures.clear();
    Initialised = false;
    FixtureCount = 0;
}

// The records are written back to back without a count; LoadFixtures reads until the bytes run
// out.
void FixtureManager::SaveFixtureListBinary(const std::string& filePath, const std::function<void(bool)>&)
{
    BinaryWriter w;
    for (const auto& fixture : AllFixtures) w.WriteBytes(fixture->Serialize());
    host::Files::WriteBytes(filePath, w.Bytes());
}

void FixtureManager::LoadFixtures(const std::string& filePath, int saveVersion)
{
    // The file is read before the other overload touches the store, so a read that throws leaves
    // the present fixtures in place.
    LoadFixtures(host::Files::ReadBytes(filePath), saveVersion);
}

void FixtureManager::LoadFixtures(const std::vector<uint8_t>& fixtureData, int saveVersion)
{
    ++Revision;
    AllFixtures.clear();
    // Read into a local list first: a damaged file leaves the store empty, never half filled.
    FixtureList loaded;
    int index = 0;
    while (index < static_cast<int>(fixtureData.size())) {
        auto fixture = std::make_unique<Fixture>();
        // Deserialize returns the offset of the next record, which drives the loop. Empty data
        // gives no records and so an empty store.
        index = fixture->Deserialize(fixtureData, index, saveVersion);
        loaded.push_back(std::move(fixture));
    }
    for (auto& fixture : loaded) {
        // An unknown competition would fail every later day that reads it: refuse the file now.
        CompetitionManager::GetCompetitionType(fixture->_compID);
        fixture->Initialise();
        fixture->_reported = fixture->_played;
    }
    AllFixtures = std::move(loaded);
    // Must come before the season is set below, which takes the front fixture's date as the
    // earliest one.
    SortByDate();
    Initialised = true;
    FixtureGenerator::SetSeasonFromLoad(Today(), AllFixtures.empty() ? nullptr : &AllFixtures.front()->_matchDate);
}

// The caller's list is moved into the store first and then initialised and checked there.
void FixtureManager::SetFixtures(FixtureList fixtures)
{
    ++Revision;
    AllFixtures = std::move(fixtures);
    const host::Date today = Today();
    for (auto& fixture : AllFixtures) {
        fixture->Initialise();
        // A match dated today may still be unplayed: the difference is 0 and passes, while
        // yesterday's gives -1 and throws.
        if (!fixture->_played && host::Date::DaysBetween(today, fixture->_matchDate) < 0)
            throw std::runtime_error("Loaded fixture is unplayed when match data is passed " + fixture->_compID +
                                     " Round " + std::to_string(fixture->_round));
    }
    SortByDate();
    Initialised = true;
}

// Replaces the whole season. Game ids start again at 0, and AddFixtures raises the revision once
// more, so anything kept from queries made during the steps before it is not reused.
void FixtureManager::GenerateFixtures(bool firstSeason)
{
    ++Revision;
    FixtureCount = 0;
    // Runs before the clear, while last season's fixtures are still in the store, and before the
    // new fixtures are generated.
    if (!firstSeason) CompetitionManager::HandlePromotionRelegation();
    AllFixtures.clear();
    AddFixtures(GenerateSeasonFixtures ? GenerateSeasonFixtures(firstSeason)
                                       : FixtureGenerator::Shared().GenerateFixtures(firstSeason));
    // Comes last because the mails carry the game ids that AddFixtures has just given out.
    if (!firstSeason) SendFixtureEmails();
}

void FixtureManager::AddFixtures(FixtureList fixtures)
{
    const Additions follow(Revision, AllFixtures);
    ++Revision;
    for (auto& fixture : fixtures) {
        fixture->_gameID = FixtureCount++;
        follow.Add(*fixture, static_cast<uint32_t>(AllFixtures.size()));
        AllFixtures.push_back(std::move(fixture));
    }
    follow.Done(Revision, AllFixtures);
}

Fixture* FixtureManager::AddFixture(std::unique_ptr<Fixture> fixture, bool)
{
    const Additions follow(Revision, AllFixtures);
    ++Revision;
    // The file keeps no counter: the first addition after a load continues the loaded ids.
    if (FixtureCount == 0) FixtureCount = static_cast<int32_t>(AllFixtures.size());
    fixture->_gameID = FixtureCount++;
    follow.Add(*fixture, static_cast<uint32_t>(AllFixtures.size()));
    AllFixtures.push_back(std::move(fixture));
    follow.Done(Revision, AllFixtures);
    return AllFixtures.back().get();
}

void FixtureManager::SortByDate()
{
    // Sorting in place changes neither the buffer nor the size, so only the revision tells the
    // club index that its places are out of date.
    ++Revision;
    std::stable_sort(AllFixtures.begin(), AllFixtures.end(),
                     [](const auto& a, const auto& b) { return a->_matchDate < b->_matchDate; });
}

template <typename Key, typename Visit>
void FixtureManager::VisitClub(Key club, const Visit& visit)
{
    const std::vector<uint32_t>* places = PlacesOf(club, Revision, AllFixtures);
    if (!places) return;
    for (const uint32_t place : *places) {
        if (place >= AllFixtures.size()) continue;
        Fixture* fixture = AllFixtures[place].get();
        if (fixture->InvolvesClub(club) && !visit(*fixture)) return;
    }
}

template <typename Key, typename Test>
std::vector<Fixture*> FixtureManager::SelectForClub(Key club, const Test& test)
{
    std::vector<Fixture*> result;
    VisitClub(club, [&](Fixture& f) {
        if (test(f)) result.push_back(&f);
        return true;
    });
    return result;
}

template <typename Test>
std::vector<Fixture*> FixtureManager::Select(const Test& test)
{
    std::vector<Fixture*> result;
    for (const auto& fixture : AllFixtures)
        if (test(*fixture)) result.push_back(fixture.get());
    return result;
}

// The played fixtures that pass, latest first (store order among those of one date), at most count
// of them when count is 0 or more.
template <typename Test>
std::vector<Fixture*> FixtureManager::LastPlayed(const Test& test, int count)
{
    // Select returns store order, which the stable sort keeps among matches of the same date.
    std::vector<Fixture*> result = Select([&](const Fixture& f) { return f._played && test(f); });
    NewestFirst(result);
    if (count >= 0 && count < static_cast<int>(result.size())) result.resize(static_cast<size_t>(count));
    return result;
}

// Gate for the questions about remaining fixtures: outside May and June they answer true without
// looking at the store, even when it is empty.
bool FixtureManager::InEndOfSeasonMonths()
{
    const int month = Today().Month();
    return month == 5 || month == 6;
}

std::vector<Fixture*> FixtureManager::GetFixturesForDate(const host::Date& date)
{
    std::vector<Fixture*> result;
    if (const std::vector<uint32_t>* places = s_dateIndex.Find(date, Revision, AllFixtures))
        for (const uint32_t place : *places)
            if (AllFixtures[place]->_matchDate == date) result.push_back(AllFixtures[place].get());
    return result;
}

void FixtureManager::DateMoved(const Fixture& fixture, const host::Date& from)
{
    if (!s_dateIndex.StillHolds(Revision, AllFixtures)) return;
    const auto day = s_dateIndex.places.find(from);
    if (day != s_dateIndex.places.end()) {
        std::vector<uint32_t>& places = day->second;
        const auto place = std::find_if(places.begin(), places.end(),
                                        [&](uint32_t p) { return AllFixtures[p].get() == &fixture; });
        if (place != places.end()) {
            const uint32_t moved = *place;
            places.erase(place);
            s_dateIndex.Insert(fixture, moved);
            return;
        }
    }
    // Not where the index had it: the index is built again at the next question.
    s_dateIndex.kept = false;
}

std::vector<Fixture*> FixtureManager::GetFixturesFromDate(const host::Date& date)
{
    return Select([&](const Fixture& f) { return f._matchDate >= date; });
}

std::vector<Fixture*> FixtureManager::GetAllFixturesForClub(const Club* club)
{
    return SelectForClub(club, [](const Fixture&) { return true; });
}

std::vector<Fixture*> FixtureManager::GetAllFixturesForClub(int32_t clubID)
{
    return SelectForClub(clubID, [](const Fixture&) { return true; });
}

std::vector<Fixture*> FixtureManager::GetAllFixturesForClubInCompetition(int32_t clubID, std::string_view competitionID)
{
    return SelectForClub(clubID, [&](const Fixture& f) { return f._compID == competitionID; });
}

Fixture* FixtureManager::GetNextFixtureForClub(const Club* club)
{
    const host::Date today = Today();
    Fixture* next = nullptr;
    VisitClub(club, [&](Fixture& f) {
        if (!f._played && !(f._matchDate < today) && (!next || f._matchDate < next->_matchDate)) next = &f;
        return true;
    });
    return next;
}

Fixture* FixtureManager::GetNextFixtureForClub(int32_t clubID)
{
    Fixture* next = nullptr;
    VisitClub(clubID, [&](Fixture& f) {
        if (!f._played) next = &f;
        return next == nullptr;
    });
    return next;
}

Fixture* FixtureManager::GetNextFixtureForClubInCompetition(const Club* club, std::string_view competitionID)
{
    Fixture* next = nullptr;
    VisitClub(club, [&](Fixture& f) {
        if (!f._played && f._compID == competitionID) next = &f;
        return next == nullptr;
    });
    return next;
}

std::vector<Fixture*> FixtureManager::GetFixturesForClubFromDate(const Club* club, const host::Date& date, bool played)
{
    return SelectForClub(club, [&](const Fixture& f) { return f._matchDate >= date && f._played == played; });
}

std::vector<Fixture*> FixtureManager::GetFixturesForClubFromDate(int32_t clubID, const host::Date& date, bool played)
{
    return SelectForClub(clubID, [&](const Fixture& f) { return f._matchDate >= date && f._played == played; });
}

// Compares the month alone; GetAllFixturesForMonth is the one that also checks the year.
std::vector<Fixture*> FixtureManager::GetFixturesForClubForMonth(const Club* club, int month)
{
    return SelectForClub(club, [&](const Fixture& f) { return f._matchDate.Month() == month; });
}

// Searches by id, since sorting by date means that an id is not a place in the list.
Fixture* FixtureManager::GetFixture(int32_t gameID)
{
    for (const auto& fixture : AllFixtures)
        if (fixture->_gameID == gameID) return fixture.get();
    return nullptr;
}

std::vector<Fixture*> FixtureManager::GetLastXFixturesForClub(int32_t clubID, int count)
{
    const std::vector<Fixture*>& played = PlayedByClub(clubID);
    // A count of 0 (or less) asks for all of them.
    const size_t n = count > 0 ? std::min(static_cast<size_t>(count), played.size()) : played.size();
    // Returns a copy, because the kept list is rewritten when another club is asked about. Asking
    // for 5 when 3 are played gives 3.
    return {played.begin(), played.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Returns the kept list while it still holds, else gathers it again in one walk of the store. The
// reference is valid only until the next gathering, so callers should copy what they need.
const std::vector<Fixture*>& FixtureManager::PlayedByClub(int32_t clubID)
{
    ClubHistory& h = s_history;
    if (h.StillHolds(clubID, Revision, AllFixtures)) return h.played;
    h.seen.clear();
    h.played.clear();
    // The whole store, not the index: a fixture may name the club only later, with its result
    // recorded (ResultRecorded), and no draw's renewal in between.
    for (const auto& fixture : AllFixtures) {
        if (!fixture->InvolvesClub(clubID)) continue;
        h.seen.emplace_back(fixture.get(), FactsOf(*fixture));
        if (fixture->_played) h.played.push_back(fixture.get());
    }
    NewestFirst(h.played);
    h.kept = true;
    h.clubID = clubID;
    h.revision = Revision;
    h.store = AllFixtures.data();
    h.storeSize = AllFixtures.size();
    return h.played;
}

// Naming clubs in place does not raise the revision, so the index is dropped by its flag and
// rebuilt at the next question by Club pointer.
void FixtureManager::ClubsNamed() { s_clubIndex.kept = false; }

void FixtureManager::ResultRecorded(const Fixture& fixture)
{
    // A result between two other clubs leaves the kept history alone.
    if (s_history.kept && fixture.InvolvesClub(s_history.clubID)) s_history.kept = false;
}

std::vector<Fixture*> FixtureManager::GetLastXFixturesForClubAndCompetition(int32_t clubID,
                                                                            std::string_view competitionID, int count)
{
    // A count of 0 asks for none; a negative count (never passed) is read as all rather than cut.
    return LastPlayed([&](const Fixture& f) { return f.InvolvesClub(clubID) && f._compID == competitionID; }, count);
}

// In May and June this goes by date alone, so a match played earlier today still counts as
// remaining.
bool FixtureManager::AnyRemainingSeasonFixtures()
{
    if (!InEndOfSeasonMonths()) return true;
    const host::Date today = Today();
    return std::any_of(AllFixtures.begin(), AllFixtures.end(),
                       [&](const auto& f) { return f->_matchDate >= today; });
}

// Goes by the played flag alone, with neither the date nor the month gate of the question above.
bool FixtureManager::AnyRemainingSeasonFixturesInCompetition(std::string_view competitionID)
{
    return std::any_of(AllFixtures.begin(), AllFixtures.end(),
                       [&](const auto& f) { return f->_compID == competitionID && !f->_played; });
}

bool FixtureManager::AnyRemainingSeasonFixturesForClub(int32_t clubID)
{
    if (!InEndOfSeasonMonths()) return true;
    const host::Date today = Today();
    bool any = false;
    VisitClub(clubID, [&](const Fixture& f) {
        any = f._matchDate >= today && !f._played;
        return !any;
    });
    return any;
}

bool FixtureManager::MatchPlayedInLastXDaysForClub(int days, int32_t clubID)
{
    const host::Date today = Today();
    bool any = false;
    VisitClub(clubID, [&](const Fixture& f) {
        const int daysAgo = host::Date::DaysBetween(f._matchDate, today);
        any = daysAgo >= 0 && daysAgo <= days;
        return !any;
    });
    return any;
}

std::vector<Fixture*> FixtureManager::GetAllFixturesForMonth(int month, int year)
{
    return Select([&](const Fixture& f) { return f._matchDate.Month() == month && f._matchDate.Year() == year; });
}

std::vector<Fixture*> FixtureManager::GetAllFixturesBetweenDates(const host::Date& fromInclusive,
                                                                 const host::Date& toInclusive)
{
    return Select([&](const Fixture& f) { return f._matchDate >= fromInclusive && f._matchDate <= toInclusive; });
}

std::vector<Fixture*> FixtureManager::GetAllFixturesForCompetition(std::string_view competitionID)
{
    return SelectForCompetition(competitionID, [](const Fixture&) { return true; });
}

std::vector<Fixture*> FixtureManager::GetFixturesForCompetitionForDate(std::string_view competitionID,
                                                                       const host::Date& date)
{
    return SelectForCompetition(competitionID, [&](const Fixture& f) { return f._matchDate == date; });
}

template <typename Test>
std::vector<Fixture*> FixtureManager::SelectForCompetition(std::string_view competitionID, const Test& test)
{
    std::vector<Fixture*> result;
    if (const std::vector<uint32_t>* places = s_competitionIndex.Find(competitionID, Revision, AllFixtures))
        for (const uint32_t place : *places) {
            Fixture& fixture = *AllFixtures[place];
            if (fixture._compID == competitionID && test(fixture)) result.push_back(&fixture);
        }
    return result;
}

// Sends up to two mails to the user's club, one on the friendlies and one on the first league
// match. Without a club or a current league nothing is sent.
void FixtureManager::SendFixtureEmails()
{
    Club* club = World::MyClub();
    if (!club || !club->GetCurrentLeague()) return;
    NewMail mail;
    mail.sender = host::Localisation::Get("The_Board");
    mail.expiry = 4;

    std::vector<Fixture*> friendlies =
        Select([&](const Fixture& f) { return f.InvolvesClub(club) && f._fixtureType == FixtureType::Friendly; });
    // The mail names three matches by id, so it is left out when the club has fewer.
    if (friendlies.size() > 2) {
        mail.mailType = MailType::Friendlies;
        mail.value1 = friendlies[0]->_gameID;
        mail.value2 = friendlies[1]->_gameID;
        mail.value3 = friendlies[2]->_gameID;
        MailManager::AddMail(mail);
    }

    if (Fixture* first = GetNextFixtureForClubInCompetition(club, club->GetCurrentLeague()->_compID)) {
        mail.mailType = MailType::Fixtures;
        mail.value1 = first->_gameID;
        // The same mail object is used again, so the ids of the second and third friendlies have
        // to be wiped.
        mail.value2 = mail.value3 = 0;
        MailManager::AddMail(mail);
    }
}
