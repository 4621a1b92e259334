/*
 * Declares the bridge by which the game model asks about competitions without including their
 * classes. The model calls the CompetitionsRegistry interface, and the overrides here answer with
 * ids, small value structs or Club pointers. The class adds no data of its own, so every answer is
 * worked out from the competitions at the time of the call.
 */
#pragma once

#include "model/CompetitionsRegistry.h"

// The competitions' answers to the game model, forwarded to the registry. The lookups answer from
// the built-in world, so the user record's history works before the leagues are populated.
class CompetitionsService : public CompetitionsRegistry {
public:
    // Installs the one instance and the competitions' saved parts; the app and tests call it at
    // start-up.
    static void Register();

    int GetLeagueCountForCountry(Country country) override;
    int GetCupCountForCountry(Country country) override;
    std::optional<CompetitionPlace> CompetitionManagerGetLeagueByID(const std::string& leagueID) override;
    // Returns no value for a competition without a country, but throws for a domestic id missing
    // from the built-in tables.
    std::optional<CompetitionPlace> CompetitionManagerGetCompetition(const std::string& competitionID) override;
    std::string CompetitionManagerGetLeagueID(Country country, int tier) override;
    std::string CompetitionManagerGetCupID(Country country, int cupTier) override;
    void CompetitionManagerUpdateClubRanks() override;
    // Also answers before the leagues are built, unlike the other league questions taking a
    // country and tier.
    std::optional<LeagueShape> CompetitionManagerGetLeagueShape(Country country, int tier) override;
    std::vector<FixtureScore> FixtureManagerGetAllFixturesForClub(int32_t clubID) override;
    std::vector<FixtureScore> FixtureManagerGetLastXFixturesForClub(int32_t clubID, int count) override;
    std::vector<FixtureScore> FixtureManagerGetLastXFixturesForClubAndCompetition(int32_t clubID,
                                                                                const std::string& competitionID,
                                                                                int count) override;
    // The result is a club id, or -1 when there is no winner.
    int32_t CompetitionManagerGetCompetitionWinner(const std::string& competitionID) override;
    bool CompetitionManagerIsInBottomTier(const Club& club) override;
    int32_t LeaguePromotionPlayoffWinner(Country country, int tier) override;
    int32_t LeagueRelegationPlayoffLoser(Country country, int tier) override;
    bool LeagueAllPlayed(Country country, int tier) override;
    std::vector<Club*> LeagueGetLeagueTable(Country country, int tier) override;
    // Zero also means that the league was not found.
    int32_t LeagueGetAverageSquadRating(Country country, int tier) override;
    std::string CompetitionManagerGetCompetitionName(const std::string& competitionID) override;
    ClubCompetitionProgress ClubProgressInCompetition(int32_t clubID, const std::string& competitionID) override;
    std::vector<Club*> ChampionsLeagueQualifiersFromMajorLeagues() override;
    // Takes the Champions League participants, so ask for those first.
    std::vector<Club*> EuropaLeagueQualifiersFromMajorLeagues(const std::vector<Club*>& championsLeagueParticipants) override;
    std::vector<Club*> CopaLibertadoresQualifiersFromMajorLeagues() override;
    std::vector<uint8_t> CompetitionManagerSerialiseCompetitionNames() override;
    void CompetitionManagerSetCompetitionName(const std::string& id, const std::string& name) override;
};
