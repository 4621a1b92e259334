/*
 * Watches over a career for values out of range and sums up each season in a row. Started checks
 * the opening state and remembers the club, Check repeats the tests on later days and inspects the
 * academy after the yearly intake, and SeasonEnd collects the row. They share the club of the last
 * intake, the scholar count and the offer totals at the last season's end. A failed check returns
 * false and puts the fault line in problem.
 */
#include "SeasonCareer.h"

#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/YouthManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kIntakeMonth = 6;
// The morning after the intake of 15 June.
constexpr int kAfterIntakeDay = 16;
// Fans' and board's confidence must both lie between these two at the start of a new career, the
// ends included; a loaded one may have anything from 0 to 100.
constexpr float kLowestStartingConfidence = 45.0f;
constexpr float kHighestStartingConfidence = 85.0f;

// Both ends are allowed, and NaN fails whatever the range.
bool Within(float value, float low, float high) { return !std::isnan(value) && value >= low && value <= high; }

int Filled(const YouthManager::Year& year)
{
    return static_cast<int>(std::count_if(year.begin(), year.end(), [](const Player* p) { return p != nullptr; }));
}

// Compares pointers, so the place must hold this very player object, in either of the two years.
bool HoldsPlace(const Player* player)
{
    for (const YouthManager::Year* year : {&YouthManager::firstYearScholars, &YouthManager::secondYearScholars})
        if (std::find(year->begin(), year->end(), player) != year->end()) return true;
    return false;
}

// Eight scholars in each year (in the first only at a club joined since the last intake), and
// every player marked as a scholar holds one of the places.
bool AcademyFull(bool secondYearDue, std::string& problem)
{
    const int first = Filled(YouthManager::firstYearScholars);
    const int second = Filled(YouthManager::secondYearScholars);
    char text[96];
    // With 8 in the first year and 0 in the second, the academy passes when no second year is due
    // and fails when one is.
    if (first != YouthManager::PlacesPerYear || (secondYearDue && second != YouthManager::PlacesPerYear)) {
        std::snprintf(text, sizeof text, "career_fault scholars first_year=%d second_year=%d", first, second);
        problem = text;
        return false;
    }
    for (const auto& player : World::Players()) {
        // An id of -10 or lower marks a scholar here; players from -9 upwards are skipped.
        if (player->_clubID >= -9 || HoldsPlace(player.get())) continue;
        std::snprintf(text, sizeof text, "career_fault scholar_without_place player=%d", player->_pID);
        problem = text;
        return false;
    }
    return true;
}

GameController::JobOffersPosted Since(const GameController::JobOffersPosted& now,
                                      const GameController::JobOffersPosted& before)
{
    // The controller's counters keep running, so a season's share is the difference: 12 agent
    // offers now and 9 before make 3.
    return {now.agent - before.agent, now.erraticSackings - before.erraticSackings,
            now.belowExpectations - before.belowExpectations, now.endOfSeason - before.endOfSeason};
}

} // namespace

std::string SeasonCareer::Season::Line() const
{
    // snprintf cuts a longer line off at the buffer's end, so a new field may need more room here.
    char line[320];
    std::snprintf(line, sizeof line,
                  "career season=%d reputation=%.2f rating=%.0f coaching_level=%d contract_expiry=%d coins=%d "
                  "scholars=%d offers_agent=%lld offers_erratic_sackings=%lld offers_below_expectations=%lld "
                  "offers_end_of_season=%lld agents_confidence=%.1f,%.1f,%.1f,%.1f",
                  season, reputation, rating, coachingLevel, contractExpiry, coins, scholars,
                  static_cast<long long>(offers.agent), static_cast<long long>(offers.erraticSackings),
                  static_cast<long long>(offers.belowExpectations), static_cast<long long>(offers.endOfSeason),
                  agentConfidence[0], agentConfidence[1], agentConfidence[2], agentConfidence[3]);
    return line;
}

bool SeasonCareer::Started(bool newCareer, std::string& problem)
{
    const TRVUser* user = World::CurrentUser();
    if (!user) return true;
    const UserMoraleData& morale = user->userMoraleData;
    const float lowest = newCareer ? kLowestStartingConfidence : 0.0f;
    const float highest = newCareer ? kHighestStartingConfidence : 100.0f;
    for (float confidence : {morale.FansConfidenceInYou(), morale.BoardConfidenceInYou()}) {
        if (Within(confidence, lowest, highest)) continue;
        char text[96];
        std::snprintf(text, sizeof text, "career_fault starting_confidence=%.2f", confidence);
        problem = text;
        return false;
    }
    // A saved career may have changed clubs since the last intake: its academy is checked from
    // the next intake on, as a new job's is.
    const Club* club = World::MyClub();
    // With -1 remembered no real club matches at the next intake, so only the first year is
    // demanded then. A new career remembers its club and has to show both years at once.
    m_intakeClub = club && newCareer ? club->_clubID : -1;
    return !club || !newCareer || AcademyFull(true, problem);
}

bool SeasonCareer::Check(std::string& problem)
{
    const TRVUser* user = World::CurrentUser();
    if (!user) return true;
    char text[96];
    // The rating has no range to keep; it only has to be a number.
    if (!Within(user->reputation, 50.0f, 100.0f) || std::isnan(user->GetRating())) {
        std::snprintf(text, sizeof text, "career_fault reputation=%.3f rating=%.3f", user->reputation, user->GetRating());
        problem = text;
        return false;
    }
    for (float confidence : user->userMoraleData.agentConfidenceInYou) {
        if (Within(confidence, 0.0f, 100.0f)) continue;
        std::snprintf(text, sizeof text, "career_fault agent_confidence=%.3f", confidence);
        problem = text;
        return false;
    }
    const host::Date& today = DateManager::gameDate;
    const Club* club = World::MyClub();
    // The academy is inspected on 16 June alone, and only with a club. If Check isn't called that
    // day, the season gets no scholar count.
    if (today.Month() != kIntakeMonth || today.Day() != kAfterIntakeDay || !club) return true;
    m_scholars = YouthManager::GetNumYouthPlayers();
    // Compared before the next line overwrites the remembered club, or the two would always match.
    // After a change of club since the last intake the second year isn't demanded; a year later at
    // the same club it is.
    const bool secondYearDue = club->_clubID == m_intakeClub;
    m_intakeClub = club->_clubID;
    return AcademyFull(secondYearDue, problem);
}

void SeasonCareer::SeasonEnd(int32_t season)
{
    Season row;
    row.season = season;
    row.scholars = m_scholars;
    // Reset once used, so a season without an academy inspection shows scholars=-1 and not last
    // year's number.
    m_scholars = -1;
    if (const TRVUser* user = World::CurrentUser()) {
        row.reputation = user->reputation;
        row.rating = user->GetRating();
        row.coachingLevel = user->GetCoachingLevel();
        row.contractExpiry = user->contractExpiry;
        row.coins = user->GetCoinBalance();
        row.agentConfidence = user->userMoraleData.agentConfidenceInYou;
    }
    if (const GameController* controller = GameController::Instance) {
        row.offers = Since(controller->jobOffersPosted, m_offersBefore);
        // The baseline moves up only after the difference is taken, so the next row starts from
        // here and no offer counts twice.
        m_offersBefore = controller->jobOffersPosted;
    }
    // The row is added even without a user, with the fields above left at their defaults, so each
    // call gives one row.
    m_seasons.push_back(row);
}
