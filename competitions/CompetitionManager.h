#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Date.h"

#include "competitions/BuiltInCompetitions.h"
#include "competitions/ChampionsLeague.h"
#include "competitions/CopaLibertadores.h"
#include "competitions/CupData.h"
#include "competitions/EuropaLeague.h"
#include "competitions/FixtureType.h"
#include "competitions/League.h"
#include "model/PlayerRole.h"

class Club;
class Fixture;
class Player;
class TRVUser;

// The game-wide registry of competitions: turns a competition id into its competition, type,
// round count, name or winner, and answers the lookups by country and tier.
class CompetitionManager {
public:
    enum class InternationalType : int32_t {
        Friendly = 0,
        WorldCup = 1,
        EuroChamps = 2,
        AfricanCupOfNations = 3,
        CopaAmerica = 4,
    };

    static constexpr int32_t internatioalBreak1 = 8;
    static constexpr int32_t internatioalBreak2 = 13;
    static constexpr int32_t internatioalBreak3 = 19;
    static constexpr int32_t internatioalBreak4 = 37;

    // Longest user-chosen name an imported names block may carry, in UTF-8 bytes.
    static constexpr int MaxImportedNameBytes = 64;

    static void HardReset();
    static void InitialiseLoadedGame(bool newGame);
    static void InitialiseLeagues();
    static void InitialiseCups();
    static void UpdateClubRanks();
    // The bodies of the competitions' rows of the day's step table; once per program.
    static void RegisterDaySteps();
    // The international calendar: squads called up and released; it acts on Mondays.
    static void CheckInternationalSchedule(const host::Date& today);
    static bool IsInternationalBreak();
    // Europe 200-399, Africa 400-499 and 800-899, the Americas 0-199; breaks and the World Cup take all.
    static bool IsInTournamentRegion(InternationalType type, int nation);
    static void StartInternationalBreakForAllNations();
    static void SelectInternationalSquad(Country nation, InternationalType internationalType);
    static void SelectInternationalPlayersForPosition(const std::vector<Player*>& eligiblePlayers, PlayerRole role,
                                                      InternationalType internationalType, bool majorNation);
    static std::string GetSquadStringForPositionFromPlayerList(const std::vector<Player*>& squad, PlayerRole role);
    static std::string GetSquadStringFromPlayerList(const std::vector<Player*>& squad);
    static void SendSquadEmail(Country nation, InternationalType internationType);
    static void CheckForInternationalCallUpsForTournament(InternationalType internationalType);
    static void EndInternationalBreakForNation(Country nation);
    static void ReturnInternationalPlayersAndCheckInjures(InternationalType internationaltype);
    static void EndInternationalBreakForAllNations(InternationalType internationaltype);
    static void EndInternationalBreakForEuroChampionships();
    static void EndInternationalBreakForAfricanCupNations();
    static void EndInternationalBreakForCopaAmerica();

    // The tournaments: qualifiers picked in the autumn, squads away in May, a winner in July.
    static void SelectWorldCupQualifiers();
    static void SelectAfricanCupOfNationsQualifiers();
    static void SelectEuropeanChampsQualifiers();
    static void SelectCopaAmericaQualifiers();
    static void StartWorldCup();
    static void EndWorldCup();
    static void StartEuropeanChamps();
    static void EndEuropeanChamps();
    static void StartCopaAmerica();
    static void EndCopaAmerica();
    static void StartAfricanCupOfNations();
    static void EndAfricanCupOfNations();
    // Every duty flag still set is cleared and the qualifier list emptied.
    static void ForceEndAllInternationals();

    // Result routing: supporters, television money, then the fixture's own competition. A
    // fixture is reported once; a repeat is logged and ignored.
    static void ReportMatchResult(Fixture& fixture);
    // Whether the fixture is televised; with a club, its commercial manager mails the user.
    static bool WillFixtureBeTelevised(Fixture* fixture, Club* club);
    static int32_t GetBroadcastMatchTVMoney(const Fixture& fixture);
    static void CheckForCompetitionMessages(int32_t result, Fixture& fixture, int32_t ourRank, Club* opponent,
                                            int32_t opponentRank);
    static bool GoToExtraTime(const Fixture& fixture);
    static int32_t GetRevenueType(const Fixture& fixture);
    static std::string GetFixtureVenue(const Fixture& fixture);
    // numRounds and roundType of the fixture's cup or continental round; false for a group stage
    // or a fixture of no cup.
    static bool GetCupFixtureDetails(const Fixture& fixture, int32_t& numRounds, int32_t& roundType);
    static void CheckForClubCupDrawMessages(const std::vector<Fixture*>& fixtures);
    static bool CheckForClubCupDrawMessages(const Fixture& fixture);
    // The season turnover: titles, promotion and relegation of every league, the cup winners and
    // the leagues refilled. Every league is checked first; when one cannot settle its season no
    // club moves.
    static void HandlePromotionRelegation();
    static int32_t GetPrematchAward(const Fixture& /*fixture*/) { return 0; }
    static int32_t GetGuaranteedCLQualifiers(Country /*country*/) { return 0; }
    static int32_t GetGuaranteedEuropaQualifiers(Country /*country*/) { return 0; }
    static void ResetCups();

    // Leagues, cups and the continental competitions are the registry's own; friendlies, youth
    // matches and winners' cups are made fresh on every call.
    static std::shared_ptr<Competition> GetCompetition(std::string_view id);
    static FixtureType GetCompetitionType(std::string_view id);
    static bool IsWinnersCup(std::string_view id);
    static League* GetLeague(Country country, int32_t tier);
    static League* GetLeagueByID(std::string_view id);
    // The country's league of that tier as a row of the built-in table: the built league's own
    // figures, or before the leagues are built (a new game's budgets, the seed tool) its built-in
    // row. None for a tier without a league.
    static std::optional<BuiltInCompetitions::LeagueRow> GetLeagueRow(Country country, int32_t tier);
    static std::string GetLeagueID(Country country, int32_t tier);
    static std::string GetCupID(Country country, int32_t cupTier);
    static int32_t GetLeagueCountForCountry(Country country);
    static int32_t GetCupCountForCountry(Country country);
    static bool IsInBottomTier(const Club* club);
    static int32_t GetRoundCount(std::string_view id);
    static int32_t GetMatchCount(std::string_view id, int32_t round);
    static Club* GetCompetitionWinner(std::string_view id);
    static void StoreCupWinners();
    static const std::vector<CupEntry>& GetChampionsLeagueGroup(int group);
    static const std::vector<CupEntry>& GetEuropaLeagueGroup(int group);
    static const std::vector<CupEntry>& GetCopaGroup(int group);
    static std::string GetCountryName(Country country);
    static Country GetRandomCountry();
    static Club* GetTopRatedClubFromCountry(Country country);

    // Names.
    static std::string GetCompetitionName(std::string_view id);
    static std::string GetShortCompetitionName(std::string_view id);
    static std::optional<std::string> GetUserSetCompetitionName(std::string_view id);
    static void SetCompetitionName(std::string_view id, std::string_view newName);
    static int32_t GetCompetitionIndex(std::string_view id);
    static std::string GetRoundName(std::string_view id, int32_t round);

    // The names block: records of (id, user-chosen name), each text as a 16-bit byte count and UTF-8.
    static std::vector<uint8_t> SerialiseCompetitionName(std::string_view id, int32_t index);
    static std::vector<uint8_t> SerialiseCompetitionNames();
    // Reads one record at index and applies it; returns the index after it. Throws RecordError on
    // a record cut short.
    static int32_t DeserializeCompetitionName(const std::vector<uint8_t>& bytes, int32_t index);

    // The user whose record keeps the chosen names and the history; none before a career starts.
    static TRVUser* CurrentUser();

    // The enumeration name of a country, as error messages show it ("England").
    static std::string GetCountryEnumName(Country country);

    static inline std::vector<std::shared_ptr<League>> Leagues;
    static inline std::vector<std::shared_ptr<CupData>> Cups;
    static inline const std::shared_ptr<CopaLibertadores> Copa = std::make_shared<CopaLibertadores>();
    static inline const std::shared_ptr<ChampionsLeague> ChampsLeague = std::make_shared<ChampionsLeague>();
    static inline const std::shared_ptr<EuropaLeague> EuroLeague = std::make_shared<EuropaLeague>();

private:
    // The league (or its play-offs) and the cup of an id; none for an unknown or empty id.
    static std::shared_ptr<League> FindLeague(std::string_view id);
    static std::shared_ptr<CupData> FindCup(std::string_view id);
    // The competition a result or a message of that fixture type goes to; none when not routed.
    static Competition* RoutedCompetition(const Fixture& fixture);
    static std::string HostGround(Country country);
    static std::string* UserCompetitionNameSlot(int32_t index);
    static std::string Term(std::string_view key);
};
