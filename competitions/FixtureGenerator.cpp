/*
 * Builds a season's fixture list by counting dates from two anchors, 1 July and week one, and by
 * noting per week which leagues are already busy. GenerateFixtures resets both, reserves the
 * international breaks and then runs the competition generators in turn. The league step asks
 * IsDateOccupied for free dates, so a reservation made after it would no longer move a league
 * round. Pairings and dates are worked out separately, and AppendLeague joins them by round index.
 * The anchors are static and shared between generators, while the week lists belong to one object.
 */
#include "competitions/FixtureGenerator.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/League.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Utils.h"

namespace {

constexpr int Tuesday = FixtureGenerator::Tuesday;
constexpr int Thursday = FixtureGenerator::Thursday;

// Days after week one of the Tuesdays of the four international breaks (weeks 9, 14, 20, 38).
constexpr std::array<int, 4> BreakOffsets = {56, 91, 133, 259};

// The leagues of tiers 1 and 2 whose rounds make way for the breaks.
const std::vector<std::string>& BreakLeagues()
{
    static const std::vector<std::string> ids = {
        "A_1", "B_1", "E_1", "F_1", "G_1", "I_1", "M_1", "N_1", "P_1", "R_1", "SC1", "S_1", "T_1", "U_1",
        "A_2", "B_2", "E_2", "F_2", "G_2", "I_2", "M_2", "N_2", "P_2", "R_2", "SC2", "S_2", "T_2", "U_2"};
    return ids;
}

// Days after week one of the dates a league needs only when Saturdays and Tuesdays run out:
// the Tuesday of week 7, then Thursdays of weeks 12, 19, 28, 37, 14, 24, 33, 16 and 42.
constexpr std::array<int, 10> ExtraDateOffsets = {42, 79, 128, 191, 254, 93, 163, 226, 107, 289};

// Weeks (0-based) of the Thursday extra dates: their rounds are played on one day.
constexpr std::array<int, 9> ExtraDateWeeks = {11, 13, 15, 18, 23, 27, 32, 36, 41};

// Unlike WeekIndex this does no range check, so the league search can test dates past the end of
// the season. As week one starts on a Tuesday, a week runs from Tuesday to the following Monday.
int RawWeekIndex(const host::Date& date)
{
    return host::Date::DaysBetween(FixtureGenerator::weekOne, date) / 7;
}

bool IsMidWeek(const host::Date& date)
{
    const int day = date.DayOfWeek();
    return day >= Tuesday && day <= Thursday;
}

// A date already on the weekday is returned unchanged. The weekday must lie in 0 to 6, or the loop
// would not end.
host::Date NextWeekday(host::Date date, int weekday)
{
    while (date.DayOfWeek() != weekday) date = date.AddDays(1);
    return date;
}

using TargetDates = std::vector<FixtureGenerator::TargetDate>;

// Rows of a target-date table: one entry per week, in the order written.
struct TargetRow {
    // Weeks are 1-based. The list does not own its numbers, which live just as long as the call
    // expression that builds the table, so a row must not be stored.
    std::initializer_list<int> weeks;
    int day;
    int matches;
    uint8_t round;
};

// The match count is per date, not per row: weeks {33, 36} with 8 matches become two entries of 8,
// hence 16 fixtures.
TargetDates Expand(std::initializer_list<TargetRow> rows)
{
    TargetDates dates;
    for (const TargetRow& row : rows)
        for (int week : row.weeks) dates.emplace_back(week, row.day, row.matches, row.round);
    return dates;
}

using W = FixtureGenerator::Weekday;

// Round 3 alone takes 96 of the 145 matches, 16 on each of six dates.
TargetDates ChampionsLeagueDates()
{
    return Expand({{{2, 3}, W::Tuesday, 4, 1},
                   {{4, 5}, W::Tuesday, 6, 2},
                   {{11, 13, 16, 18, 21, 23}, W::Tuesday, 16, 3},
                   {{33, 36}, W::Tuesday, 8, 4},
                   {{40, 41}, W::Tuesday, 4, 5},
                   {{43, 44}, W::Wednesday, 2, 6},
                   {{47}, W::Saturday, 1, 7}});
}

// The weeks from 11 to 23 match those of the Champions League, but on Thursdays. Both days fall
// into the same mid-week slot, so they cost a league one slot per week.
TargetDates EuropaLeagueDates()
{
    return Expand({{{11, 13, 16, 18, 21, 23}, W::Thursday, 24, 1},
                   {{33, 34}, W::Thursday, 16, 2},
                   {{36, 37}, W::Thursday, 8, 3},
                   {{40, 41}, W::Thursday, 4, 4},
                   {{43, 44}, W::Thursday, 2, 5},
                   {{47}, W::Thursday, 1, 6}});
}

TargetDates CopaDates()
{
    return Expand({{{11, 13, 16, 18, 21, 23}, W::Tuesday, 16, 1},
                   {{33, 36}, W::Tuesday, 8, 2},
                   {{40, 41}, W::Tuesday, 4, 3},
                   {{43, 44}, W::Wednesday, 2, 4},
                   {{47}, W::Saturday, 1, 5}});
}

// Which rounds are not split over two days.
bool PlayedOnOneDay(const League& league, bool extraDates, const host::Date& date)
{
    if (league._country == Country::England && league._tier >= 3) return true;
    if (!extraDates) return false;
    // The whole week is tested, so a Saturday round in one of these weeks is kept to one day too.
    // Splitting a Thursday round would push matches to Friday, which already belongs to the
    // weekend slot.
    const int week = RawWeekIndex(date);
    return std::find(ExtraDateWeeks.begin(), ExtraDateWeeks.end(), week) != ExtraDateWeeks.end();
}

} // namespace

// The common base of both fixture kinds. The date string is derived from the date here, so code
// that moves a fixture must update both. The round is stored in eight bits and has to stay below
// 256.
std::unique_ptr<Fixture> FixtureGenerator::NewFixture(FixtureType type, const std::string& compID,
                                                      const host::Date& date, int round)
{
    auto fixture = std::make_unique<Fixture>();
    fixture->_fixtureType = type;
    fixture->_compID = compID;
    fixture->_round = static_cast<uint8_t>(round);
    fixture->_replay = -1;
    fixture->_played = false;
    fixture->_matchDate = date;
    fixture->_dateString = date.ToString();
    return fixture;
}

// Both clubs must be non-null, since their ids are read to keep pointer and id in step.
std::unique_ptr<Fixture> FixtureGenerator::NewMatch(FixtureType type, const std::string& compID, const host::Date& date,
                                                    int round, Club* home, Club* away)
{
    auto fixture = NewFixture(type, compID, date, round);
    fixture->_homeTeam = home;
    fixture->_awayTeam = away;
    fixture->_homeTeamID = home->_clubID;
    fixture->_awayTeamID = away->_clubID;
    return fixture;
}

std::unique_ptr<Fixture> FixtureGenerator::NewPlaceholder(FixtureType type, const std::string& compID,
                                                          const host::Date& date, int round)
{
    auto fixture = NewFixture(type, compID, date, round);
    // An id of -1 marks a side that is not decided yet.
    fixture->_homeTeamID = -1;
    fixture->_awayTeamID = -1;
    return fixture;
}

FixtureGenerator::FixtureGenerator()
{
    if (Instance == nullptr) Instance = this;
}

FixtureGenerator::~FixtureGenerator()
{
    // Just the registered generator clears the pointer, so destroying a second one leaves the
    // shared one in place.
    if (Instance == this) Instance = nullptr;
}

FixtureGenerator& FixtureGenerator::Shared()
{
    static std::unique_ptr<FixtureGenerator> owned;
    // The constructor registers the new object as Instance; the static pointer merely owns it. A
    // generator made elsewhere beforehand is used instead and stays owned by its maker.
    if (Instance == nullptr) owned = std::make_unique<FixtureGenerator>();
    return *Instance;
}

// A default date means that no season has been set. Until then weeks are counted from 1 July
// itself, so that date lookups have an anchor; SetSeason later replaces both values.
void FixtureGenerator::AnchorsBeforeFirstReset()
{
    if (weekOne != host::Date()) return;
    dayOne = host::Date(DateManager::gameDate.Year(), 7, 1);
    weekOne = dayOne;
}

// Moves the anchors but leaves the week lists alone. Those are indexed by week, so entries made
// under the old anchor would then refer to other dates; Reset does both together.
void FixtureGenerator::SetSeason(int year)
{
    dayOne = host::Date(year, 7, 1);
    weekOne = NextWeekday(dayOne, Tuesday);
}

void FixtureGenerator::SetSeasonFromLoad(const host::Date& gameDate, const host::Date* earliestFixture)
{
    const host::Date& date = earliestFixture ? *earliestFixture : gameDate;
    // No fixture and no calendar yet: nothing to anchor to.
    if (date == host::Date()) return;
    // Fixtures lie from July to May; the turnover step on 7 June already holds the next season.
    const int turnoverMonth = earliestFixture ? 7 : 6;
    // Without a fixture, 6 June still belongs to the season opened the year before and 7 June to
    // the new one. With a fixture the border is 1 July, so a May fixture gives the previous year.
    const bool beforeTurnover =
        date.Month() < turnoverMonth || (!earliestFixture && date.Month() == 6 && date.Day() < 7);
    SetSeason(beforeTurnover ? date.Year() - 1 : date.Year());
}

// Takes the game date's calendar year as the opening year, so the game date must already lie in
// that year when a season is generated.
void FixtureGenerator::Reset()
{
    SetSeason(DateManager::gameDate.Year());
    for (auto& list : _midWeek) list.clear();
    for (auto& list : _weekends) list.clear();
}

// Week numbers are 1-based, hence the minus 7. Week 4, Saturday starts 21 days after week one and
// moves on four days to offset 25. With week one on a Tuesday, a Sunday or Monday target falls at
// the end of its week, after the Saturday.
host::Date FixtureGenerator::GetGameDateFromTargetDate(const TargetDate& date)
{
    AnchorsBeforeFirstReset();
    return NextWeekday(weekOne.AddDays(date.targetWeek * 7 - 7), date.targetDay);
}

std::vector<FixtureGenerator::TargetDate> FixtureGenerator::GetTargetDates(const std::string& competitionID) const
{
    if (competitionID == "F") return {TargetDate(1, Saturday, 0, 1), TargetDate(2, Saturday, 0, 2), TargetDate(3, Saturday, 0, 3)};
    if (competitionID == "UEFA_1") return ChampionsLeagueDates();
    if (competitionID == "UEFA_2") return EuropaLeagueDates();
    if (competitionID == "COPA_1") return CopaDates();
    // An unknown id gives an empty list, so the placeholder generator makes no fixtures for it and
    // reports no error.
    return {};
}

int FixtureGenerator::WeekIndex(const host::Date& date)
{
    AnchorsBeforeFirstReset();
    const int days = host::Date::DaysBetween(weekOne, date);
    // The sign is tested before the division because -3 / 7 truncates to 0 and would pass for the
    // first week. Offsets 0 to 342 are valid, and SlotOf uses the result as an array index.
    if (days < 0 || days / 7 >= WeekCount)
        throw std::out_of_range("Date outside the season's weeks: " + date.ToString() + " (week one " +
                                weekOne.ToString() + ")");
    return days / 7;
}

// Offset 6, a Monday, goes to the weekend of index 0, and offset 7, the next Tuesday, to the
// mid-week of index 1.
const std::vector<std::string>& FixtureGenerator::SlotOf(const host::Date& date) const
{
    const int index = WeekIndex(date);
    return IsMidWeek(date) ? _midWeek[static_cast<size_t>(index)] : _weekends[static_cast<size_t>(index)];
}

std::vector<std::string>& FixtureGenerator::SlotOf(const host::Date& date)
{
    // as_const selects the const overload; without it this function would call itself endlessly.
    // Casting the const away is valid because the object is not const here.
    return const_cast<std::vector<std::string>&>(std::as_const(*this).SlotOf(date));
}

// Ids already in the slot are skipped, so overlapping competitions may reserve the same week. A
// date outside the season throws from WeekIndex.
void FixtureGenerator::AddOccupiedDate(const host::Date& date, const std::vector<std::string>& leaguesAffected)
{
    std::vector<std::string>& slot = SlotOf(date);
    for (const std::string& id : leaguesAffected)
        if (std::find(slot.begin(), slot.end(), id) == slot.end()) slot.push_back(id);
}

// The answer covers the whole slot: a league reserved for a Tuesday is also busy on that Wednesday
// and Thursday.
bool FixtureGenerator::IsDateOccupied(const host::Date& date, const std::string& league) const
{
    const std::vector<std::string>& slot = SlotOf(date);
    return std::find(slot.begin(), slot.end(), league) != slot.end();
}

// Blocks the mid-week and the weekend after it, for instance offsets 56 and 60, both in week index
// 8. The offsets count on week one being a Tuesday, so Reset has to run first.
void FixtureGenerator::ReserveInternationalBreaks()
{
    for (int offset : BreakOffsets) {
        const host::Date tuesday = weekOne.AddDays(offset);
        AddOccupiedDate(tuesday, BreakLeagues());
        AddOccupiedDate(NextWeekday(tuesday, Saturday), BreakLeagues());
    }
}

FixtureGenerator::FixtureList FixtureGenerator::GenerateFixtures(bool /*firstSeason*/)
{
    Reset();
    ReserveInternationalBreaks();
    FixtureList all;
    auto append = [&all](FixtureList part) {
        for (auto& fixture : part) all.push_back(std::move(fixture));
    };
    append(GenerateFriendlies());
    append(GenerateWinnersCups());
    append(GenerateCopaLiberatoresFixtures());
    append(GenerateChampionsLeagueFixtures());
    append(GenerateEuropaFixtures());
    append(GenerateCupFixtures());
    append(GenerateLeagueFixtures());
    return all;
}

// Circle-method round robin over 0-based club numbers, the first of a pair at home. Four clubs
// give (0,3)(1,2), then (3,2)(0,1), then (1,3)(2,0), and the same rounds with sides swapped. An
// odd count gets one extra number whose opponent sits out. timesToPlayEachother must be at least
// 1.
FixtureGenerator::Seeds FixtureGenerator::GenerateMatchSeeds(int32_t teams, int32_t timesToPlayEachother)
{
    const int32_t m = teams % 2 == 0 ? teams : teams + 1;
    const int32_t c = m - 1;
    const int32_t h = m / 2;
    // This has to come before the allocation, where a negative round count would turn into a huge
    // size.
    if (c < 0) throw std::invalid_argument("A league needs clubs to play: " + std::to_string(teams));
    Seeds rounds(static_cast<size_t>(timesToPlayEachother * c));
    for (int32_t k = 0; k < c; ++k) {
        // r runs through 0, h, 1, h + 1 and so on, taking each value below c once. The numbers
        // paired in a round add up to 2r modulo c, and as c is odd, no pairing comes twice within
        // a cycle.
        const int32_t r = k % 2 == 0 ? k / 2 : h + (k - 1) / 2;
        auto& round = rounds[static_cast<size_t>(k)];
        round.reserve(static_cast<size_t>(h));
        for (int32_t p = 0; p < h; ++p) round.push_back({(r + p) % c, p == 0 ? c : (c + r - p) % c});
        // Club c is always in the first pairing, so swapping it in odd rounds alternates its home
        // and away matches.
        if (k % 2 == 1) std::swap(round[0][0], round[0][1]);
    }
    for (size_t k = static_cast<size_t>(c); k < rounds.size(); ++k) {
        rounds[k] = rounds[k - static_cast<size_t>(c)];
        for (auto& pairing : rounds[k]) std::swap(pairing[0], pairing[1]);
    }
    return rounds;
}

// The value is an exclusive limit on the 0-based week index: with 45, a tier 1 league may use
// indexes up to 44, which is week 45.
int32_t FixtureGenerator::GetLeagueDuration(int32_t tier)
{
    switch (tier) {
    case 1: return 45;
    case 2:
    case 3:
    case 4: return 44;
    default: return 43;
    }
}

// Offers dates in three passes: Saturdays, then every second Tuesday from three weeks after the
// first, then every second Tuesday from the first itself. Occupied slots are skipped, and the
// extra dates serve if the passes run out. The first Saturday is the first on or after 2 August
// and is taken without a slot check.
std::vector<host::Date> FixtureGenerator::GetLeagueDates(const League& league, int32_t rounds, bool& extraDates) const
{
    const int32_t duration = GetLeagueDuration(league._tier);
    const host::Date firstSaturday = NextWeekday(dayOne.AddDays(32), Saturday);
    const host::Date firstTuesday = firstSaturday.AddDays(3);
    const size_t wanted = static_cast<size_t>(std::max(rounds, 0));

    std::vector<host::Date> dates;
    dates.reserve(wanted);
    if (wanted > 0) dates.push_back(firstSaturday);
    host::Date current = firstSaturday;
    int wraps = 0;
    extraDates = false;
    auto step = [&] {
        if (current.DayOfWeek() == Saturday) {
            current = current.AddDays(7);
            if (RawWeekIndex(current) >= duration) {
                current = firstTuesday.AddDays(21);
                ++wraps;
            }
        } else {
            current = current.AddDays(14);
            if (RawWeekIndex(current) >= duration) {
                current = firstTuesday;
                ++wraps;
            }
        }
    };
    while (dates.size() < wanted) {
        step();
        // Past the third pass every candidate has been offered: stop looking for a free one.
        while (wraps < 3 && IsDateOccupied(current, league._compID)) step();
        if (wraps < 3) {
            dates.push_back(current);
            continue;
        }
        for (size_t i = 0; i < ExtraDateOffsets.size() && dates.size() < wanted; ++i) {
            dates.push_back(weekOne.AddDays(ExtraDateOffsets[i]));
            // The first extra date is a Tuesday and leaves the flag alone. A league one date short
            // therefore reports false, and one two dates short also takes a Thursday and reports
            // true.
            if (i == 0 && dates.size() < wanted) extraDates = true;
        }
        if (dates.size() < wanted) dates.push_back(current);
    }
    // The passes append Tuesdays after the Saturdays, so without sorting the round numbers would
    // not follow the calendar.
    std::sort(dates.begin(), dates.end());
    return dates;
}

void FixtureGenerator::AppendLeague(FixtureList& out, const League& league) const
{
    std::vector<Club*> clubs = league.GetLeagueTable();
    if (clubs.empty()) throw std::invalid_argument("League without clubs: " + league._compID);
    // Shuffles a local copy, so the league table keeps its order while the seed numbers fall to
    // random clubs.
    Utils::Shuffle(clubs);
    const int32_t count = static_cast<int32_t>(clubs.size());
    // Twelve Scottish clubs play 4 * 11 = 44 rounds, and twenty clubs elsewhere 2 * 19 = 38.
    const Seeds seeds = GenerateMatchSeeds(count, league._country == Country::Scotland ? 4 : 2);
    const int32_t rounds = static_cast<int32_t>(seeds.size());
    bool extraDates = false;
    const std::vector<host::Date> dates = GetLeagueDates(league, rounds, extraDates);

    for (int32_t i = 0; i < rounds; ++i) {
        const host::Date& date = dates[static_cast<size_t>(i)];
        // The final round is kept on one day in every league. Other rounds alternate by pairing
        // index: of ten matches, five stay on the date and five move to the next day.
        const bool oneDay = i == rounds - 1 || PlayedOnOneDay(league, extraDates, date);
        const host::Date nextDay = date.AddDays(1);
        const auto& round = seeds[static_cast<size_t>(i)];
        for (size_t j = 0; j < round.size(); ++j) {
            const auto [a, b] = round[j];
            // With an odd number of clubs the extra seed number equals count, so this pairing is
            // the round's bye.
            if (a >= count || b >= count) continue;
            out.push_back(NewMatch(FixtureType::League, league._compID, oneDay || j % 2 == 1 ? date : nextDay, i + 1,
                                   clubs[static_cast<size_t>(a)], clubs[static_cast<size_t>(b)]));
        }
    }

    const std::vector<TargetDate> playoffDates = league.GetPlayoffDates();
    for (size_t k = 0; k < playoffDates.size(); ++k) {
        // The first four dates become round 1, the round for which GetAttendance raises the
        // demand, and later ones round 2.
        out.push_back(NewPlaceholder(FixtureType::Playoffs, league._playoffID,
                                     GetGameDateFromTargetDate(playoffDates[k]), k < 4 ? 1 : 2));
    }
}

// AppendLeague reads the reservations but adds none, so one league's dates do not affect
// another's.
FixtureGenerator::FixtureList FixtureGenerator::GenerateLeagueFixtures()
{
    FixtureList fixtures;
    for (const auto& league : CompetitionManager::Leagues) AppendLeague(fixtures, *league);
    return fixtures;
}
