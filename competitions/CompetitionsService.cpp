/*
 * Answers the game model's questions about competitions through one object held by
 * CompetitionsRegistry. Most calls pass straight to CompetitionManager, FixtureManager or a
 * League, while looking up a place by id reads the built-in tables instead. Fixtures leave here as
 * plain FixtureScore values and single clubs as ids, with -1 for no club. A question about a
 * league that is not there gets a neutral answer such as -1, false, zero or an empty list.
 * Register has to run before the model reaches this object through the registry.
 */
#include "competitions/CompetitionsService.h"

#include <algorithm>
#include <stdexcept>

#include "competitions/BuiltInCompetitions.h"
#include "competitions/ChampionsLeague.h"
#include "competitions/CompetitionManager.h"
#include "competitions/ContinentalLists.h"
#include "competitions/CopaLibertadores.h"
#include "competitions/EuropaLeague.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/FixturesPart.h"
#include "competitions/League.h"
#include "model/Club.h"

void CompetitionsService::Register()
{
    // The static local outlives the call, so the pointer given to the registry stays valid, and a
    // repeated call hands over the same object.
    static CompetitionsService service;
    CompetitionsRegistry::Set(&service);
    FixturesPart::Register();
}

int CompetitionsService::GetLeagueCountForCountry(Country country)
{
    return CompetitionManager::GetLeagueCountForCountry(country);
}

int CompetitionsService::GetCupCountForCountry(Country country)
{
    return CompetitionManager::GetCupCountForCountry(country);
}

// Matches league ids only; a cup or playoff id gives no value.
std::optional<CompetitionPlace> CompetitionsService::CompetitionManagerGetLeagueByID(const std::string& leagueID)
{
    for (const auto& row : BuiltInCompetitions::LeagueRows()) {
        if (row.id == leagueID)
            return CompetitionPlace{row.country, row.tier};
    }
    return std::nullopt;
}

// Unlike the league lookup above, this also accepts playoff and cup ids, and it can throw.
std::optional<CompetitionPlace> CompetitionsService::CompetitionManagerGetCompetition(const std::string& competitionID)
{
    // The ids the registry makes on the fly, and the continental ones, have no country of their own.
    const FixtureType type = CompetitionManager::GetCompetitionType(competitionID);
    if (type != FixtureType::League && type != FixtureType::Playoffs && type != FixtureType::DomCup)
        return std::nullopt;
    // A playoff id answers with the country and tier of the league it belongs to.
    for (const auto& row : BuiltInCompetitions::LeagueRows()) {
        if (row.id == competitionID || row.playoffID == competitionID)
            return CompetitionPlace{row.country, row.tier};
    }
    for (const auto& row : BuiltInCompetitions::CupRows()) {
        if (row.id == competitionID)
            return CompetitionPlace{row.country, row.tier};
    }
    // Reached when the id has the type of a domestic competition but no row in either table. That
    // is treated as an error, not as a competition without a place.
    throw std::runtime_error("Competition not found for id: " + competitionID);
}

std::string CompetitionsService::CompetitionManagerGetLeagueID(Country country, int tier)
{
    return CompetitionManager::GetLeagueID(country, tier);
}

std::string CompetitionsService::CompetitionManagerGetCupID(Country country, int cupTier)
{
    return CompetitionManager::GetCupID(country, cupTier);
}

void CompetitionsService::CompetitionManagerUpdateClubRanks() { CompetitionManager::UpdateClubRanks(); }

std::vector<uint8_t> CompetitionsService::CompetitionManagerSerialiseCompetitionNames()
{
    return CompetitionManager::SerialiseCompetitionNames();
}

void CompetitionsService::CompetitionManagerSetCompetitionName(const std::string& id, const std::string& name)
{
    CompetitionManager::SetCompetitionName(id, name);
}

// Built leagues take precedence over the table, so the answer follows the live team count once
// they exist. No value means that neither has this country and tier.
std::optional<LeagueShape> CompetitionsService::CompetitionManagerGetLeagueShape(Country country, int tier)
{
    // Turns the playoff type into the number of relegation playoff places: 1 for the two listed
    // types, otherwise 0. Both branches below use it, so the shape means the same before and after
    // the leagues are built.
    auto relegationPlayoff = [](League::PlayoffType playoffs) {
        return playoffs == League::PlayoffType::OneDownOneUp || playoffs == League::PlayoffType::OneUpAndOneDown ? 1 : 0;
    };
    const League* league = CompetitionManager::GetLeague(country, tier);
    if (!league) {
        // Before the leagues are built (a new game's budgets): the built-in table's shape.
        const BuiltInCompetitions::LeagueRow* row = BuiltInCompetitions::FindLeague(country, tier);
        if (!row) return std::nullopt;
        return LeagueShape{row->teamCount, row->automaticPromotion, row->automaticRelegation,
                           relegationPlayoff(row->playoffs), row->bottomLeague};
    }
    return LeagueShape{league->GetTeamCount(), league->_automaticPromotion, league->_automaticRelegation,
                       relegationPlayoff(league->_playoffs), league->_bottomLeague};
}

namespace {

// The one place where a missing club becomes -1, which the winner and loser answers below rely on.
int32_t IdOf(const Club* club) { return club ? club->_clubID : -1; }

// Copies the numbers out, so the caller's list does not depend on the fixtures afterwards. Order
// is kept, entries must not be null, and a fixture without a winner carries -1.
std::vector<FixtureScore> ScoresOf(const std::vector<Fixture*>& fixtures)
{
    std::vector<FixtureScore> scores;
    scores.reserve(fixtures.size());
    for (const Fixture* fixture : fixtures)
        scores.push_back({fixture->_homeTeamID, fixture->_awayTeamID, fixture->_homeScore, fixture->_awayScore,
                          IdOf(fixture->GetWinner())});
    return scores;
}

} // namespace

std::vector<FixtureScore> CompetitionsService::FixtureManagerGetAllFixturesForClub(int32_t clubID)
{
    return ScoresOf(FixtureManager::GetAllFixturesForClub(clubID));
}

std::vector<FixtureScore> CompetitionsService::FixtureManagerGetLastXFixturesForClub(int32_t clubID, int count)
{
    return ScoresOf(FixtureManager::GetLastXFixturesForClub(clubID, count));
}

std::vector<FixtureScore> CompetitionsService::FixtureManagerGetLastXFixturesForClubAndCompetition(
    int32_t clubID, const std::string& competitionID, int count)
{
    return ScoresOf(FixtureManager::GetLastXFixturesForClubAndCompetition(clubID, competitionID, count));
}

int32_t CompetitionsService::CompetitionManagerGetCompetitionWinner(const std::string& competitionID)
{
    return IdOf(CompetitionManager::GetCompetitionWinner(competitionID));
}

bool CompetitionsService::CompetitionManagerIsInBottomTier(const Club& club)
{
    return CompetitionManager::IsInBottomTier(&club);
}

// Gives -1 both for a missing league and for a playoff without a winner; the caller cannot tell
// the two apart.
int32_t CompetitionsService::LeaguePromotionPlayoffWinner(Country country, int tier)
{
    const League* league = CompetitionManager::GetLeague(country, tier);
    return league ? IdOf(league->PromotionPlayoffWinner()) : -1;
}

int32_t CompetitionsService::LeagueRelegationPlayoffLoser(Country country, int tier)
{
    const League* league = CompetitionManager::GetLeague(country, tier);
    return league ? IdOf(league->RelegationPlayoffLoser()) : -1;
}

// A league that does not exist counts as not finished, so a caller waiting for the end of the
// season does not go ahead on it.
bool CompetitionsService::LeagueAllPlayed(Country country, int tier)
{
    const League* league = CompetitionManager::GetLeague(country, tier);
    return league && league->AllPlayed();
}

std::vector<Club*> CompetitionsService::LeagueGetLeagueTable(Country country, int tier)
{
    const League* league = CompetitionManager::GetLeague(country, tier);
    return league ? league->GetLeagueTable() : std::vector<Club*>();
}

int32_t CompetitionsService::LeagueGetAverageSquadRating(Country country, int tier)
{
    const League* league = CompetitionManager::GetLeague(country, tier);
    return league ? league->GetAverageSquadRating() : 0;
}

std::string CompetitionsService::CompetitionManagerGetCompetitionName(const std::string& competitionID)
{
    return CompetitionManager::GetCompetitionName(competitionID);
}

// Being in a round is enough, played or not: fixtures in rounds 1, 3 and 2 give 3 as the highest
// round.
ClubCompetitionProgress CompetitionsService::ClubProgressInCompetition(int32_t clubID, const std::string& competitionID)
{
    ClubCompetitionProgress progress;
    for (const Fixture* fixture : FixtureManager::GetAllFixturesForClubInCompetition(clubID, competitionID))
        progress.highestRound = std::max<int32_t>(progress.highestRound, fixture->_round);
    // The name is asked for only when a round was found; without fixtures it is left as it was
    // created, while the round count is still filled in.
    if (progress.highestRound >= 0) progress.roundName = CompetitionManager::GetRoundName(competitionID, progress.highestRound);
    progress.roundCount = CompetitionManager::GetRoundCount(competitionID);
    return progress;
}

// Joins three lists in the order Q1, Q2, R1. Duplicates are not removed here, so a club found in
// two lists would appear twice.
std::vector<Club*> CompetitionsService::ChampionsLeagueQualifiersFromMajorLeagues()
{
    std::vector<Club*> clubs = ContinentalLists::GetThisSeasonsChampionsLeagueQ1QualifiersFromMajorLeagues();
    for (Club* club : ContinentalLists::GetThisSeasonsChampionsLeagueQ2QualifiersFromMajorLeagues()) clubs.push_back(club);
    for (Club* club : ContinentalLists::GetThisSeasonsChampionsLeagueR1QualifiersFromMajorLeagues()) clubs.push_back(club);
    return clubs;
}

// The caller supplies the Champions League participants, so that list has to be worked out first.
std::vector<Club*> CompetitionsService::EuropaLeagueQualifiersFromMajorLeagues(
    const std::vector<Club*>& championsLeagueParticipants)
{
    return ContinentalLists::GetThisSeasonsEuropaLeagueQualifiersFromMajorLeagues(championsLeagueParticipants);
}

std::vector<Club*> CompetitionsService::CopaLibertadoresQualifiersFromMajorLeagues()
{
    return CopaLibertadores::GetThisSeasonsCopaLibertadoresQualifiersFromMajorLeagues();
}
