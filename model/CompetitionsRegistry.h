#pragma once

#include "host/core/Date.h"
#include "host/core/Role.h"
#include "model/Country.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Club;
class Fixture;
class League;
class Staff;

// Where a competition sits in the world: its country and its tier (a cup's rank among the
// country's cups, 1 for the main cup).
struct CompetitionPlace {
    Country country = Country::SouthAmerica;
    int tier = 0;
};

// A league's size and its automatic promotion and relegation places.
struct LeagueShape {
    int teams = 0;
    int promotion = 0;
    int relegation = 0;
    // Places beyond the automatic ones that a relegation play-off adds (GetRelegationCount(false)).
    int playoffRelegation = 0;
    // The bottom league of its country: relegation leaves the pyramid.
    bool bottomLeague = false;
};

// The two sides of a fixture of the store and its score.
struct FixtureScore {
    int32_t homeTeamID = 0;
    int32_t awayTeamID = 0;
    int homeScore = 0;
    int awayScore = 0;
    // Fixture::GetWinner: the winning club's id (penalties count), -1 for none.
    int32_t winnerID = -1;
};

// How far a club got in a competition: the highest round of its fixtures there (-1 for none), that
// round's name (empty for none) and the competition's round count.
struct ClubCompetitionProgress {
    int32_t highestRound = -1;
    std::string roundName;
    int32_t roundCount = 0;
};

// The competitions registry as the model sees it: the built-in world's lookups, the club ranks
// after a load and the competitions' names in a name pack. competitions/ registers it; the
// defaults know no competition.
class CompetitionsRegistry : public host::Role<CompetitionsRegistry> {
public:
    // CompetitionManager::GetLeagueCountForCountry: the number of league tiers of the country.
    virtual int GetLeagueCountForCountry(Country /*country*/) { return 0; }
    // CompetitionManager::GetCupCountForCountry: the number of domestic cups of the country.
    virtual int GetCupCountForCountry(Country /*country*/) { return 0; }
    // CompetitionManager::GetLeagueByID: country and tier of the league with that own id, none when no league has it.
    virtual std::optional<CompetitionPlace> CompetitionManagerGetLeagueByID(const std::string& /*leagueID*/) { return std::nullopt; }
    // CompetitionManager::GetCompetition: country and tier of the competition with that id; none for a
    // competition without a country of its own; throws "Competition not found for id: " + id for an unknown id.
    virtual std::optional<CompetitionPlace> CompetitionManagerGetCompetition(const std::string& /*competitionID*/) { return std::nullopt; }
    // CompetitionManager::GetLeagueID: the id of the country's league of that tier.
    virtual std::string CompetitionManagerGetLeagueID(Country /*country*/, int /*tier*/) { return {}; }
    // CompetitionManager::GetCupID: the id of the country's cup of that tier, empty when none.
    virtual std::string CompetitionManagerGetCupID(Country /*country*/, int /*cupTier*/) { return {}; }
    // CompetitionManager::UpdateClubRanks: every league's table order into its clubs' ranks.
    virtual void CompetitionManagerUpdateClubRanks() {}
    // CompetitionManager::GetLeague(country, tier): its team count, GetPromotionCount(true) and
    // GetRelegationCount(true); none when the league does not exist.
    virtual std::optional<LeagueShape> CompetitionManagerGetLeagueShape(Country /*country*/, int /*tier*/) { return std::nullopt; }
    // FixtureManager::GetAllFixturesForClub(clubID): every fixture of the store with the club on either side.
    virtual std::vector<FixtureScore> FixtureManagerGetAllFixturesForClub(int32_t /*clubID*/) { return {}; }
    // FixtureManager::GetLastXFixturesForClub(clubID, count): its played fixtures, newest first.
    virtual std::vector<FixtureScore> FixtureManagerGetLastXFixturesForClub(int32_t /*clubID*/, int /*count*/) { return {}; }
    // FixtureManager::GetLastXFixturesForClubAndCompetition: the same within one competition.
    virtual std::vector<FixtureScore> FixtureManagerGetLastXFixturesForClubAndCompetition(int32_t /*clubID*/,
                                                                                        const std::string& /*competitionID*/,
                                                                                        int /*count*/)
    {
        return {};
    }
    // CompetitionManager::GetCompetitionWinner(id): the club id of the winner of the played final, -1 for none.
    virtual int32_t CompetitionManagerGetCompetitionWinner(const std::string& /*competitionID*/) { return -1; }
    // CompetitionManager::IsInBottomTier(club): no current league, or the bottom league of its country.
    virtual bool CompetitionManagerIsInBottomTier(const Club& /*club*/) { return true; }
    // League::PromotionPlayoffWinner / RelegationPlayoffLoser of the country's league of that tier:
    // the club's id, -1 for none (no play-off, or not decided).
    virtual int32_t LeaguePromotionPlayoffWinner(Country /*country*/, int /*tier*/) { return -1; }
    virtual int32_t LeagueRelegationPlayoffLoser(Country /*country*/, int /*tier*/) { return -1; }
    // League::AllPlayed of the country's league of that tier; false when there is none.
    virtual bool LeagueAllPlayed(Country /*country*/, int /*tier*/) { return false; }
    // League::GetLeagueTable: the clubs in table order, leader first; empty when there is no league.
    virtual std::vector<Club*> LeagueGetLeagueTable(Country /*country*/, int /*tier*/) { return {}; }
    // League::GetAverageSquadRating; 0 when there is no league.
    virtual int32_t LeagueGetAverageSquadRating(Country /*country*/, int /*tier*/) { return 0; }
    // CompetitionManager::GetCompetitionName(id); empty for an unknown id.
    virtual std::string CompetitionManagerGetCompetitionName(const std::string& /*competitionID*/) { return {}; }
    // FixtureManager::GetAllFixturesForClubInCompetition read for its highest round, with
    // CompetitionManager::GetRoundName and GetRoundCount of the competition.
    virtual ClubCompetitionProgress ClubProgressInCompetition(int32_t /*clubID*/, const std::string& /*competitionID*/)
    {
        return {};
    }
    // This season's continental qualifiers from the major leagues, as the board's targets forecast
    // them: the Champions League's first-qualifying, second-qualifying and group-stage lists joined;
    // the Europa League's, given those; the Copa Libertadores'.
    virtual std::vector<Club*> ChampionsLeagueQualifiersFromMajorLeagues() { return {}; }
    virtual std::vector<Club*> EuropaLeagueQualifiersFromMajorLeagues(const std::vector<Club*>& /*championsLeagueParticipants*/)
    {
        return {};
    }
    virtual std::vector<Club*> CopaLibertadoresQualifiersFromMajorLeagues() { return {}; }
    // CompetitionManager::SerialiseCompetitionNames: the competition entries of a name pack.
    virtual std::vector<uint8_t> CompetitionManagerSerialiseCompetitionNames() { return {}; }
    // CompetitionManager::SetCompetitionName(id, name): the user's name for a competition.
    virtual void CompetitionManagerSetCompetitionName(const std::string& /*id*/, const std::string& /*name*/) {}
};
