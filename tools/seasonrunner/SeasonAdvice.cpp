/*
 * Records advice while letting the screens work as usual. Serve copies each warning and then
 * passes every request on, so it never answers one itself. DateChanged has to be told of each new
 * date, as the yearly analysis line is written only on the day itself.
 */
#include "SeasonAdvice.h"

#include "messages/ManagerAdvice.h"
#include "model/World.h"

SeasonAdvice::SeasonAdvice() { StepInFront(); }

SeasonAdvice::~SeasonAdvice() { StepAside(); }

void SeasonAdvice::Serve(const ScreenRequestVariant& request)
{
    if (const auto* warning = std::get_if<ScreenRequest::Warning>(&request)) m_warnings.push_back(*warning);
    PassOn(request);
}

void SeasonAdvice::DateChanged(const host::Date& date)
{
    // The season is named by its first year: 1 June 2025 gives season=2024.
    if (date.Month() == 6 && date.Day() == 1) m_lines.push_back(Analysis(date.Year() - 1));
}

std::string SeasonAdvice::Analysis(int season)
{
    std::string roles;
    // The analysis alone: the thoughts the screens share stay as they were.
    if (Club* club = World::MyClub()) {
        for (PlayingPosition role : ManagerAdvice::Analyse(*club, true).rolesNeedFilling) {
            if (!roles.empty()) roles += ',';
            roles += PlayingPositionName(role);
        }
    }
    return "advice season=" + std::to_string(season) + " roles=" + roles;
}
