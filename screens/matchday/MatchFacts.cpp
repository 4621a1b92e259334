/*
 * Turns a fixture into the lines and widget texts that the match screens share. The MatchFacts
 * functions build single strings, and MatchFactTexts::Fill writes them with the names, badges,
 * venue and date. Scores are written separately, from the engine during play or from the fixture
 * once there is a result.
 */
#include "screens/matchday/MatchFacts.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "host/core/Localisation.h"
#include "host/core/Utf8.h"
#include "host/ui/Text.h"
#include "match/MatchEngine.h"
#include "model/MatchStats.h"
#include "model/NumberFormat.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FixtureScores.h"
#include "screens/matchday/MatchNames.h"

#include <cctype>

namespace MatchFacts {

// Decided by the length of the ID alone: four characters, or six and more, name a round; three or
// fewer, or exactly five, do not.
bool ShowsRound(std::string_view compID) { return compID.size() >= 4 && compID.size() != 5; }

std::string RoundName(const Fixture& fixture)
{
    // An empty string stands for no round, and CompetitionLine tests for it.
    return ShowsRound(fixture._compID) ? CompetitionManager::GetRoundName(fixture._compID, fixture._round) : std::string();
}

std::string CompetitionLine(const Fixture& fixture)
{
    std::string line = CompetitionManager::GetCompetitionName(fixture._compID);
    // Continental rounds have no names: no bare separator then.
    const std::string round = RoundName(fixture);
    if (!round.empty()) line += " - " + round;
    return line;
}

// The stored scores include shoot-out goals, so these are taken off: 5-4 with penalties of 4-3
// reads 1-1.
std::string FullTimeLine(const Fixture& fixture)
{
    const int home = fixture._homeScore - fixture._homePenalties;
    const int away = fixture._awayScore - fixture._awayPenalties;
    return "Full time: " + MatchNames::Of(fixture._homeTeam) + " " + std::to_string(home) + "-" + std::to_string(away) + " " +
           MatchNames::Of(fixture._awayTeam);
}

std::string AttendanceLine(Fixture& fixture)
{
    return host::Localisation::Get("Attendance") + " " + NumberFormat::Format(static_cast<int64_t>(fixture.GetAttendance(false)), "n0");
}

} // namespace MatchFacts

namespace {

void SetText(host::Text* text, const std::string& value)
{
    // Lets callers pass any widget of the struct without checking that the layout has it.
    if (text) text->SetText(value);
}

std::string Upper(const std::string& text) { return host::Utf8::ToUpper(text); }

} // namespace

// Leaves both score texts alone; one of the two score methods has to be called for those.
void MatchFactTexts::Fill(Fixture& fixture, bool upperCase) const
{
    const std::string home = MatchNames::Of(fixture._homeTeam);
    const std::string away = MatchNames::Of(fixture._awayTeam);
    // A side's name can appear in two places on a screen, and both get the same text.
    for (host::Text* text : {homeTeamName, homeTeamName2}) SetText(text, upperCase ? Upper(home) : home);
    for (host::Text* text : {awayTeamName, awayTeamName2}) SetText(text, upperCase ? Upper(away) : away);
    if (homeBadge) homeBadge->SetBadge(fixture._homeTeam);
    if (awayBadge) awayBadge->SetBadge(fixture._awayTeam);
    SetText(venueName, CompetitionManager::GetFixtureVenue(fixture));
    SetText(attendance, MatchFacts::AttendanceLine(fixture));
    SetText(competitionName, CompetitionManager::GetCompetitionName(fixture._compID));
    // Written even when empty, so a round left from an earlier fixture is wiped.
    SetText(roundName, MatchFacts::RoundName(fixture));
    SetText(matchDate, fixture._matchDate.ToString("D"));
}

void MatchFactTexts::ShowRunningScore(const MatchEngine& engine) const
{
    // Goals come from the live team stats, so the fixture's own score is not needed yet.
    SetText(homeTeamScore, std::to_string(engine.GetTeamStats(true)._goals));
    SetText(awayTeamScore, std::to_string(engine.GetTeamStats(false)._goals));
}

void MatchFactTexts::ShowFinalScore(const Fixture& fixture) const { FixtureScores::Write(fixture, homeTeamScore, awayTeamScore); }
