// The season's domestic cups, super cups and continental placeholders.
#include "competitions/FixtureGenerator.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "competitions/CompetitionManager.h"
#include "competitions/CupData.h"
#include "competitions/Fixture.h"
#include "model/Club.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

namespace {

using RoundType = CupData::RoundType;

// Ties a country to the cup whose winner qualifies and to the competition id of the super cup
// fixture. The views point at string literals, which outlive the table.
struct SuperCup {
    Country country;
    std::string_view mainCupID;
    std::string_view id;
};

// Mexico, the United States and Scotland have main cups but no super cup.
constexpr std::array<SuperCup, 11> SuperCups = {{
    {Country::Argentina, "A_1C", "AS"},
    {Country::Brazil, "B_1C", "BS"},
    {Country::England, "E_1C", "ES"},
    {Country::France, "F_1C", "FS"},
    {Country::Germany, "G_1C", "GS"},
    {Country::Italy, "I_1C", "IS"},
    {Country::Netherlands, "N_1C", "NS"},
    {Country::Portugal, "P_1C", "PS"},
    {Country::Russia, "R_1C", "RS"},
    {Country::Spain, "S_1C", "SS"},
    {Country::Turkey, "T_1C", "TS"},
}};

// Only top divisions are listed, so a continental night leaves the second tiers of these countries
// free to play league rounds.
const std::vector<std::string>& EuropeanLeagues()
{
    static const std::vector<std::string> ids = {"E_1", "F_1", "G_1", "I_1", "N_1",
                                                 "P_1", "R_1", "SC1", "S_1", "T_1"};
    return ids;
}

const std::vector<std::string>& CopaLeagues()
{
    static const std::vector<std::string> ids = {"B_1", "A_1", "M_1", "U_1"};
    return ids;
}

// Round 1's clubs in drawn order, checked against its ties before any fixture is made.
std::vector<Club*> DrawFirstRound(const CupData& cup, const CupData::Round& round)
{
    std::vector<Club*> entrants = cup.DrawEntrants(round, {});
    // The shuffle is the draw itself: tie m later takes the clubs at 2m and 2m + 1. Thirty-two
    // ties need 64 clubs, and clubs beyond that number get no match in this round.
    Utils::Shuffle(entrants);
    // A round without target dates passes as zero ties here; GenerateFixturesForCup then throws
    // for it before making a fixture.
    const int32_t ties = round._targetDates.empty() ? 0 : round._targetDates[0].matchCount;
    if (static_cast<int32_t>(entrants.size()) < 2 * ties)
        throw std::runtime_error("Not enough clubs to fill out tournament: " + cup._displayName + " round 1, " +
                                 std::to_string(entrants.size()) + " clubs for " + std::to_string(ties) + " ties");
    return entrants;
}

// The first club of the country's top tier that finished last season in that place.
Club* TopTierClubRanked(Country country, int rank)
{
    for (const auto& club : World::Clubs())
        if (club->_countryID == country && club->GetTier(false) == 1 && club->_lastSeasonRank == rank) return club.get();
    return nullptr;
}

} // namespace

FixtureGenerator::FixtureList FixtureGenerator::GenerateCupFixtures()
{
    CompetitionManager::ResetCups();
    FixtureList fixtures;
    for (const auto& cup : CompetitionManager::Cups) {
        FixtureList part = GenerateFixturesForCup(*cup);
        // Fixtures are uniquely owned and cannot be copied, so they are moved and part is left
        // holding null pointers.
        std::move(part.begin(), part.end(), std::back_inserter(fixtures));
    }
    return fixtures;
}

// Rounds are numbered from 1, and a cup without rounds yields an empty list. The draw comes before
// the loop, so a cup short of clubs throws before it has reserved a date.
FixtureGenerator::FixtureList FixtureGenerator::GenerateFixturesForCup(CupData& cup)
{
    FixtureList fixtures;
    if (cup.GetRoundCount() == 0) return fixtures;
    const CupData::Round* first = cup.GetRound(1);
    if (first == nullptr)
        throw std::runtime_error("Round of tournament wanted but does not exist: " + cup._displayName + "1");
    const std::vector<Club*> entrants = DrawFirstRound(cup, *first);

    for (int32_t r = 1; r <= cup.GetRoundCount(); ++r) {
        const CupData::Round* round = cup.GetRound(r);
        if (round == nullptr || round->_targetDates.empty())
            throw std::runtime_error("Round of tournament wanted but does not exist: " + cup._displayName +
                                     std::to_string(r));
        // The first target date sets the number of ties for the whole round; a second one supplies
        // nothing but the return date.
        const TargetDate& target = round->_targetDates[0];
        const bool twoLeg = round->_roundType == RoundType::TwoLeg;
        const host::Date date1 = GetGameDateFromTargetDate(target);
        // A two-legged round needs a second target date, and at() throws if there is none.
        const host::Date date2 = twoLeg ? GetGameDateFromTargetDate(round->_targetDates.at(1)) : date1;
        AddOccupiedDate(date1, round->_participatingLeagues);
        if (twoLeg) AddOccupiedDate(date2, round->_participatingLeagues);
        // The replay date is reserved in advance because results are not known yet when league
        // dates are chosen. Three days after a Saturday is the Tuesday of the following week, so a
        // different slot is blocked.
        if (round->_roundType == RoundType::ReplayOnDraw) AddOccupiedDate(date1.AddDays(3), round->_participatingLeagues);

        for (int32_t m = 0; m < target.matchCount; ++m) {
            if (round->_roundIndex != 1) {
                fixtures.push_back(NewPlaceholder(FixtureType::DomCup, cup._compID, date1, round->_roundIndex));
                // Both legs are pushed together, so the list holds them in pairs per tie: 8 ties
                // give 16 placeholders.
                if (twoLeg) fixtures.push_back(NewPlaceholder(FixtureType::DomCup, cup._compID, date2, round->_roundIndex));
                continue;
            }
            // The cups refuse a two-legged first round, so round 1 is one match per tie.
            fixtures.push_back(NewMatch(FixtureType::DomCup, cup._compID, date1, target.round,
                                        entrants[static_cast<size_t>(2 * m)], entrants[static_cast<size_t>(2 * m + 1)]));
        }
    }
    return fixtures;
}

// Pairs last season's cup winner at home with the league champion. Without a user there is no
// record of cup winners, so the list stays empty.
FixtureGenerator::FixtureList FixtureGenerator::GenerateWinnersCups()
{
    FixtureList fixtures;
    TRVUser* user = CompetitionManager::CurrentUser();
    if (user == nullptr) return fixtures;
    // This is 25 days after week one, so between 26 July and 1 August. League rounds start on 2
    // August at the earliest, which is why no slot is reserved here.
    const host::Date date = GetGameDateFromTargetDate(TargetDate(4, Saturday, 1, 1));
    for (const SuperCup& row : SuperCups) {
        const int32_t winnerID = user->GetDomCupWinner(std::string(row.mainCupID));
        Club* winner = winnerID == -1 ? nullptr : World::ClubByID(winnerID);
        Club* opponent = TopTierClubRanked(row.country, 1);
        // A club that won both cup and league would meet itself, so the runner-up takes the
        // champion's place. If there is no cup winner, the next test skips the country whichever
        // opponent was found.
        if (opponent == winner) opponent = TopTierClubRanked(row.country, 2);
        if (winner == nullptr || opponent == nullptr) continue;
        fixtures.push_back(NewMatch(FixtureType::WinnersCup, std::string(row.id), date, 1, winner, opponent));
    }
    return fixtures;
}

// The dates come from the fixed table for the id. Each entry reserves its slot once for the given
// leagues and then adds its match count in placeholders, so the Champions League's first entry
// gives four fixtures on one Tuesday.
FixtureGenerator::FixtureList FixtureGenerator::GenerateContinentalPlaceholders(const std::string& id, FixtureType type,
                                                                                const std::vector<std::string>& leagues)
{
    FixtureList fixtures;
    for (const TargetDate& entry : GetTargetDates(id)) {
        const host::Date date = GetGameDateFromTargetDate(entry);
        AddOccupiedDate(date, leagues);
        for (int32_t m = 0; m < entry.matchCount; ++m) fixtures.push_back(NewPlaceholder(type, id, date, entry.round));
    }
    return fixtures;
}

FixtureGenerator::FixtureList FixtureGenerator::GenerateChampionsLeagueFixtures()
{
    return GenerateContinentalPlaceholders("UEFA_1", FixtureType::Champs, EuropeanLeagues());
}

// In weeks shared with the Champions League the leagues are already in the mid-week slot, and
// AddOccupiedDate adds no second entry.
FixtureGenerator::FixtureList FixtureGenerator::GenerateEuropaFixtures()
{
    return GenerateContinentalPlaceholders("UEFA_2", FixtureType::Euro, EuropeanLeagues());
}

// These leagues are not in the European list, so using many of the same weeks as the Champions
// League blocks neither group for the other.
FixtureGenerator::FixtureList FixtureGenerator::GenerateCopaLiberatoresFixtures()
{
    return GenerateContinentalPlaceholders("COPA_1", FixtureType::Copa, CopaLeagues());
}
