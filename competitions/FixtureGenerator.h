#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "competitions/FixtureType.h"
#include "host/core/Date.h"

class Club;
class CupData;
class Fixture;
class League;

// The season's fixture generator. Every match date is counted from week one, the first Tuesday on
// or after 1 July of the season's opening year; a season has 49 weeks of a mid-week slot
// (Tuesday to Thursday) and a weekend slot (Friday to Monday). Cups, continental nights,
// friendlies and international breaks reserve slots per league, and the league generator, which
// runs last, keeps its rounds off them.
class FixtureGenerator {
public:
    using FixtureList = std::vector<std::unique_ptr<Fixture>>;
    using Seeds = std::vector<std::vector<std::array<int32_t, 2>>>;

    static constexpr int WeekCount = 49;
    // Days of the week as target dates number them.
    enum Weekday : int32_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

    struct TargetDate {
        TargetDate() = default;
        TargetDate(int32_t tgtWk, int32_t tgtDay, int32_t matches, uint8_t rnd)
            : targetWeek(tgtWk), targetDay(tgtDay), matchCount(matches), round(rnd)
        {
        }
        void SetData(int32_t tgtWk, int32_t tgtDay, int32_t matches, uint8_t rnd)
        {
            *this = TargetDate(tgtWk, tgtDay, matches, rnd);
        }

        int32_t targetWeek = 0;
        // Sunday 0 .. Saturday 6.
        int32_t targetDay = 0;
        int32_t matchCount = 0;
        uint8_t round = 0;
    };

    // Becomes the shared Instance when there is none yet.
    FixtureGenerator();
    ~FixtureGenerator();
    FixtureGenerator(const FixtureGenerator&) = delete;
    FixtureGenerator& operator=(const FixtureGenerator&) = delete;

    // The shared generator, made on first use.
    static FixtureGenerator& Shared();

    void Reset();
    static host::Date GetGameDateFromTargetDate(const TargetDate& date);
    std::vector<TargetDate> GetTargetDates(const std::string& competitionID) const;
    void AddOccupiedDate(const host::Date& date, const std::vector<std::string>& leaguesAffected);
    bool IsDateOccupied(const host::Date& date, const std::string& league) const;

    // Every fixture of the season, in generation order, unsorted.
    FixtureList GenerateFixtures(bool firstSeason);

    FixtureList GenerateFriendlies();
    FixtureList GenerateWinnersCups();
    FixtureList GenerateCopaLiberatoresFixtures();
    FixtureList GenerateChampionsLeagueFixtures();
    FixtureList GenerateEuropaFixtures();
    FixtureList GenerateCupFixtures();
    FixtureList GenerateLeagueFixtures();

    // One cup's season: its rounds' dates reserved, round 1 drawn, later rounds as placeholders.
    FixtureList GenerateFixturesForCup(CupData& cup);
    // One pairing of friendly pots; shuffles both pots and sets gameDate to the round's Saturday.
    FixtureList GenerateFixturesForFriendlyPots(const TargetDate& date, std::vector<Club*>& pot1,
                                                std::vector<Club*>& pot2, host::Date& gameDate);

    static Seeds GenerateMatchSeeds(int32_t teams, int32_t timesToPlayEachother);
    static int32_t GetLeagueDuration(int32_t tier);
    // One date per seed round, ascending; extraDates tells whether the Thursday extra dates were needed.
    std::vector<host::Date> GetLeagueDates(const League& league, int32_t rounds, bool& extraDates) const;

    // Moves both anchors to the season opening on 1 July of that year.
    static void SetSeason(int year);
    // The season of a loaded game: the one its earliest fixture belongs to, else the one the
    // game date lies in (a season turns over on 7 June).
    static void SetSeasonFromLoad(const host::Date& gameDate, const host::Date* earliestFixture);

    // 0-based week of a date; throws std::out_of_range outside the 49 weeks.
    static int WeekIndex(const host::Date& date);

    static inline FixtureGenerator* Instance = nullptr;
    static inline host::Date dayOne;
    static inline host::Date weekOne;

private:
    using Slots = std::array<std::vector<std::string>, WeekCount>;

    static std::unique_ptr<Fixture> NewFixture(FixtureType type, const std::string& compID, const host::Date& date,
                                               int round);
    // A match between two clubs, ids set from them.
    static std::unique_ptr<Fixture> NewMatch(FixtureType type, const std::string& compID, const host::Date& date,
                                             int round, Club* home, Club* away);
    // A fixture whose clubs its competition fills in later.
    static std::unique_ptr<Fixture> NewPlaceholder(FixtureType type, const std::string& compID, const host::Date& date,
                                                   int round);
    FixtureList GenerateContinentalPlaceholders(const std::string& id, FixtureType type,
                                                const std::vector<std::string>& leagues);

    const std::vector<std::string>& SlotOf(const host::Date& date) const;
    std::vector<std::string>& SlotOf(const host::Date& date);
    void ReserveInternationalBreaks();
    void AppendLeague(FixtureList& out, const League& league) const;
    static void AnchorsBeforeFirstReset();

    Slots _weekends;
    Slots _midWeek;
};
