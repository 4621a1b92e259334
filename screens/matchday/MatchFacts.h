#pragma once

#include <string>
#include <string_view>
#include <utility>

class Fixture;

// What the match screens say about today's fixture besides the play.
namespace MatchFacts {
// Cups and continental matches name their round; leagues, play-offs, winners' cups, friendlies
// and youth matches do not.
bool ShowsRound(std::string_view compID);
std::string RoundName(const Fixture& fixture);
// The competition's name, with " - " and the round where it has one.
std::string CompetitionLine(const Fixture& fixture);
// "Full time: HOME h-a AWAY", the score without shoot-out goals.
std::string FullTimeLine(const Fixture& fixture);
// "Attendance" and the crowd with thousands separators.
std::string AttendanceLine(Fixture& fixture);
} // namespace MatchFacts

class ClubBadge;
class MatchEngine;
namespace host {
class Text;
}

// The match-fact widgets the half-time, result and player-records screens share; any may be
// absent.
struct MatchFactTexts {
    host::Text* homeTeamName = nullptr;
    host::Text* homeTeamName2 = nullptr;
    host::Text* awayTeamName = nullptr;
    host::Text* awayTeamName2 = nullptr;
    host::Text* homeTeamScore = nullptr;
    host::Text* awayTeamScore = nullptr;
    host::Text* venueName = nullptr;
    host::Text* attendance = nullptr;
    host::Text* competitionName = nullptr;
    host::Text* roundName = nullptr;
    host::Text* matchDate = nullptr;
    ClubBadge* homeBadge = nullptr;
    ClubBadge* awayBadge = nullptr;

    // Names (upper case on the records screen), badges, venue, crowd, competition, round, date.
    void Fill(Fixture& fixture, bool upperCase) const;
    // The engine's goals so far.
    void ShowRunningScore(const MatchEngine& engine) const;
    // The fixture's result, the shoot-out's counts in brackets.
    void ShowFinalScore(const Fixture& fixture) const;
};
