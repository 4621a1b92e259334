#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "competitions/Fixture.h"
#include "host/core/Date.h"

class Club;

// The store of every fixture of the current season. It owns the fixtures; queries return new
// lists of plain pointers into the store (GetAllFixtures is the store's own list). The by-club
// questions read an index of the clubs' fixtures that the store's own changes and the draws
// (ClubsNamed) renew, the by-date and by-competition ones indexes that the store's own changes
// (and DateMoved) renew; the others walk the whole list (GetLastXFixturesForClub keeps its answer
// only under checks of its own).
class FixtureManager {
public:
    using FixtureList = std::vector<std::unique_ptr<Fixture>>;

    static void HardReset();

    // Writes every fixture, in store order, as the whole file. The callback is not called.
    static void SaveFixtureListBinary(const std::string& filePath, const std::function<void(bool)>& callback);
    // A file that is missing, unreadable or ends inside a record throws to the caller.
    static void LoadFixtures(const std::string& filePath, int saveVersion = SaveVersion::kCurrent);
    static void LoadFixtures(const std::vector<uint8_t>& fixtureData, int saveVersion = SaveVersion::kCurrent);
    // Adopts the list; throws on an unplayed fixture dated before the game date.
    static void SetFixtures(FixtureList fixtures);

    static void GenerateFixtures(bool firstSeason);
    static void AddFixtures(FixtureList fixtures);
    static Fixture* AddFixture(std::unique_ptr<Fixture> fixture, bool duringSeason);
    static void SendFixtureEmails();

    static std::vector<Fixture*> GetFixturesForDate(const host::Date& date);
    static std::vector<Fixture*> GetFixturesFromDate(const host::Date& date);
    static std::vector<Fixture*> GetAllFixturesForClub(const Club* club);
    static std::vector<Fixture*> GetAllFixturesForClub(int32_t clubID);
    static std::vector<Fixture*> GetAllFixturesForClubInCompetition(int32_t clubID, std::string_view competitionID);
    static Fixture* GetNextFixtureForClub(const Club* club);
    static Fixture* GetNextFixtureForClub(int32_t clubID);
    static Fixture* GetNextFixtureForClubInCompetition(const Club* club, std::string_view competitionID);
    static std::vector<Fixture*> GetFixturesForClubFromDate(const Club* club, const host::Date& date, bool played);
    static std::vector<Fixture*> GetFixturesForClubFromDate(int32_t clubID, const host::Date& date, bool played);
    static std::vector<Fixture*> GetFixturesForClubForMonth(const Club* club, int month);
    static Fixture* GetFixture(int32_t gameID);
    // Kept between calls for the last club asked about (see ClubHistory in the source).
    static std::vector<Fixture*> GetLastXFixturesForClub(int32_t clubID, int count);
    static std::vector<Fixture*> GetLastXFixturesForClubAndCompetition(int32_t clubID, std::string_view competitionID,
                                                                       int count);
    static bool AnyRemainingSeasonFixtures();
    static bool AnyRemainingSeasonFixturesInCompetition(std::string_view competitionID);
    static bool AnyRemainingSeasonFixturesForClub(int32_t clubID);
    static bool MatchPlayedInLastXDaysForClub(int days, int32_t clubID);
    static std::vector<Fixture*> GetAllFixturesForMonth(int month, int year);
    static std::vector<Fixture*> GetAllFixturesBetweenDates(const host::Date& fromInclusive, const host::Date& toInclusive);
    static const FixtureList& GetAllFixtures() { return AllFixtures; }
    static std::vector<Fixture*> GetAllFixturesForCompetition(std::string_view competitionID);
    static std::vector<Fixture*> GetFixturesForCompetitionForDate(std::string_view competitionID, const host::Date& date);

    static inline FixtureList AllFixtures;
    static inline bool Initialised = false;
    static inline int32_t FixtureCount = 0;

    // Stands in for the fixture generator when set (tests build small seasons with it).
    static inline std::function<FixtureList(bool firstSeason)> GenerateSeasonFixtures;

    // Called wherever a fixture is marked played (the end of a match, a plain result): the kept
    // history of a club it names is dropped. Needed because a draw can name a club in a fixture
    // after that club's history was gathered.
    static void ResultRecorded(const Fixture& fixture);
    // Called wherever a draw sets the clubs of a fixture already in the store: the by-club
    // questions read an index of the clubs' fixtures that only the store's own changes renew.
    static void ClubsNamed();
    // Called wherever a fixture already in the store is moved to another date in place (`from`
    // is its old date): the by-date question reads an index that only the store's own changes
    // renew.
    static void DateMoved(const Fixture& fixture, const host::Date& from);

private:
    static void SortByDate();
    // Templates, not std::function: these scans run over every fixture several times a match.
    template <typename Test> static std::vector<Fixture*> Select(const Test& test);
    template <typename Test> static std::vector<Fixture*> LastPlayed(const Test& test, int count);
    // The club's fixtures (a club or its id) in store order, through the by-club index, until
    // `visit` returns false.
    template <typename Key, typename Visit> static void VisitClub(Key club, const Visit& visit);
    // The competition's fixtures that pass, in store order, through the by-competition index.
    template <typename Test> static std::vector<Fixture*> SelectForCompetition(std::string_view competitionID, const Test& test);
    // The club's fixtures that pass, in store order.
    template <typename Key, typename Test> static std::vector<Fixture*> SelectForClub(Key club, const Test& test);
    static bool InEndOfSeasonMonths();
    // The club's played fixtures, newest first, as LastPlayed finds them.
    static const std::vector<Fixture*>& PlayedByClub(int32_t clubID);
    // Bumped by every change of the list through the store's functions.
    static inline uint64_t Revision = 0;
};
