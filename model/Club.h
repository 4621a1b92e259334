#pragma once

#include "host/core/Date.h"
#include "host/core/Event.h"
#include "model/Country.h"
#include "model/ExpectedFinish.h"
#include "model/FinanceController.h"
#include "model/LeagueInfo.h"
#include "model/StaffType.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Fixture;
class League;
class Player;
class Staff;
class StaffController;
class SquadController;

// One football club of the world. The data store owns every club; others hold pointers, and the
// save files refer to a club by _clubID. Its record in the clubs file is followed at once by the
// record of its finances.
class Club {
public:
    // The club's totals over all competitive matches of the current season.
    struct SeasonStats {
        int8_t played = 0;
        int8_t won = 0;
        int8_t drawn = 0;
        int8_t lost = 0;
        // 0 until the first home match.
        int32_t highestAttendance = 0;
        int32_t lowestAttendance = 0;
        // Goals per competition id, in the order the competitions were first entered this season.
        std::vector<std::pair<std::string, int32_t>> goalsScored;

        bool operator==(const SeasonStats&) const = default;
    };

    // The club's players as the squad rules keep them; the rules are the season simulation's, the
    // lists are read everywhere.
    struct Squad {
        // Every player registered at the club, loaned-in players included, own players out on loan not.
        std::vector<Player*> _allPlayers;
        // The club's own players on loan elsewhere.
        std::vector<Player*> _loanedOut;
        std::vector<Player*> _lastStartingEleven;
        std::vector<Player*> _lastStartingSubs;

        // The mean overall of the best fifteen, truncated; 0 for an empty squad.
        int32_t GetClubRating() const;
        // The best last-match rating of the last line-up (starters, then substitutes who came on)
        // and its player; -1 and none when nobody played.
        std::pair<int32_t, Player*> GetLastMatchStarPlayer() const;
    };

    static constexpr int16_t FREE_AGENT = 5000;
    static constexpr int endSeaeonReviewDay = 7;
    static constexpr int endSeaeonReviewMonth = 6;
    static constexpr int32_t minFanbase = 50000;
    static constexpr int32_t maxFanbase = 5000000;
    static constexpr int8_t maxStadiumLevel = 35;

    // Raised whenever any club's league row changes.
    static host::Event<> LeagueInfoUpdated;

    Club();
    // The controllers point back at their club: a club is never copied.
    Club(const Club&) = delete;
    Club& operator=(const Club&) = delete;

    std::vector<uint8_t> Serialize() const;
    // Reads the club and its finance record; returns the index after the finance record.
    int Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion);

    // Load-time step of every club; the season simulation then sets up its controllers.
    void Initialise(bool newGame);

    int GetTier(bool applyLowerLimit = false) const;
    Country GetCountry() const { return _countryID; }
    League* GetCurrentLeague() const { return _currentLeague; }
    void SetCurrentLeague(League* league);
    int GetCurrentRank() const { return _leagueRank; }
    void SetCurrentRank(int rank) { _leagueRank = static_cast<int8_t>(rank); }
    LeagueInfo& GetLeagueInfo() { return _leagueInfo; }
    const LeagueInfo& GetLeagueInfo() const { return _leagueInfo; }
    Staff* GetStaffMember(StaffType type);
    int GetGamesPlayed() const { return _seasonStats.played; }
    // Term keys; empty for a value outside 1 to 5.
    std::string GetBoardStyleString() const;
    std::string GetBoardTypeString() const;

    FinanceController& GetFinanceController() { return *_financeController; }
    const FinanceController& GetFinanceController() const { return *_financeController; }

    static void HardReset();

    // League row: one played league match added; raises LeagueInfoUpdated.
    void AddLeagueResult(int32_t goalsFor, int32_t goalsAgainst);
    void ClearLeagueInfo();
    // The cached rating; computed first when not yet known.
    int32_t GetClubRating();
    // The squad's rating cached again; a read that finds none calls it first.
    void UpdateClubRating();

    // ---- The club's periodic work, run by the day loop. Bodies are filled with the club rules.
    // Contracts of the new season: expiries, renewals, releases.
    void StartOfSeasonContractsUpdate() {}
    // Month end: the board's staff reviews and the contract rounds (not built yet), then the
    // club's rating from its squad as it now stands.
    void MonthlyUpdate() { UpdateClubRating(); }
    // Weekly processing day: finances of the week, training, morale.
    void WeeklyUpdate() {}
    // Every day; dayOfWeek 0 is Sunday, 6 Saturday.
    void DailyUpdate(int /*dayOfWeek*/) {}
    // The season's last weekly update, before the end-of-year update.
    void FinalWeeklyUpdate() {}
    // End of season: promotion, relegation, prize money, the board's verdict.
    void EndOfYearUpdate() {}
    // The league's final television money.
    void AwardFinalTvMoney() {}
    // Clears the season's totals for the new season.
    void ResetSeasonStats() {}
    // Tells the user what the new season's television deal brings.
    void SendTVMoneyEmail() {}
    // New season: expected finish, fan base, stadium.
    void StartOfSeasonUpdate() {}
    // Finds clubs that would take the user's prospects on loan.
    void FindLoanTargetsForProspects() {}
    // A club the user founded.
    bool IsCustomClub() const { return false; }
    // Goals scored and conceded in the club's fixtures of the store.
    std::pair<int, int> GetGoalsScoredAndConceededThisSeason() const;
    // The band of league positions the board expects of the club.
    ExpectedFinish GetExpectedFinish() const { return GetExpectedFinish(_expectedRank, _tier, _countryID); }
    static ExpectedFinish GetExpectedFinish(int expectedRank, int tier, Country country);
    // The lowest league position that still meets the board's expectation.
    int GetExpectedFinishLowerBound() const { return GetExpectedFinishLowerBound(GetExpectedFinish(), _tier, _countryID); }
    static int GetExpectedFinishLowerBound(ExpectedFinish expectedFinish, int tier, Country country);

    // ---- Promotion and relegation: the league calls SetLastSeasonRank, then Promote or Relegate.
    bool CheckForPromotion() const;
    bool CheckForRelegation() const;
    void SetLastSeasonRank() { _lastSeasonRank = _leagueRank; }
    void Promote(int newTier);
    void Relegate(bool twoLeagueRelegation);
    void AdjustStaffRatingsAfterPromotion();
    void AdjustStaffRatingsAfterRelegation();
    // Positive when the club stands below the lowest position its board accepts.
    int GetRankDifference() const { return _leagueRank - GetExpectedFinishLowerBound(); }

    // ---- Honours of the season just played.
    bool HasWonLeague() const;
    bool HasWonDomesticCup() const;
    bool HasWonInternationalCup() const;
    bool HasWonCup() const { return HasWonDomesticCup() || HasWonInternationalCup(); }
    bool HasWonTreble() const { return HasWonLeague() && HasWonDomesticCup() && HasWonInternationalCup(); }

    // ---- Fans.
    bool CanIncreaseFanbase() const { return _fanbase < 4500000; }
    // A change damped by the size of the fanbase, kept within minFanbase and maxFanbase.
    void AdjustFanbase(int32_t amount);
    // amount is a factor (1.05 for +5 %).
    void AdjustFanbaseByPercentage(double amount, bool withDampening);

    // The user's club, as the game controller keeps it.
    bool IsUsersClub() const;

    // ---- Advisory messages of the user's club.
    // The daily advisory messages.
    void CheckDailyMessage() {}
    void CheckForMonthlyMessages() {}
    void CheckAgentRecommendations(const host::Date& /*today*/) {}
    // A takeover: the club gets a new board.
    void SetupNewBoard() {}
    void CheckManagersTacticsStartOfSeason() {}
    void CheckManagersTacticsMidSeason() {}
    void TransferWindowOpenCheckManagersThoughts() {}
    void TransferWindowOpenCheckSquad() {}
    void CheckForBiWeeklyFeedbackMessages(bool /*inTransferWindow*/) {}
    // The training focus for the next fixture, which may be none.
    void CheckTrainingFocus(Fixture* /*nextFixture*/) {}

    // Saved fields, in record order.
    int16_t _clubID = 0;
    std::string _clubName;
    Country _countryID = Country::SouthAmerica;
    int8_t _tier = 0;
    int8_t _lastTier = 0;
    std::string _ground;
    int8_t _boardStyle = 0;
    int8_t _boardType = 0;
    int8_t _playingStyle = 0;
    int8_t _stadiumLevel = 0;
    int8_t _facilitiesLevel = 0;
    int8_t _trainingLevel = 0;
    int8_t _youthLevel = 0;
    int8_t _fitnessLevel = 0;
    int8_t _medicalLevel = 0;
    int8_t _kitStyle = 0;
    std::string _color1;
    std::string _color2;
    int32_t _fanbase = 0;
    int8_t _expectedRank = 0;
    int8_t _oldRank = 0;
    int8_t _lastSeasonRank = 0;
    SeasonStats _seasonStats;

    // Not saved.
    std::unique_ptr<FinanceController> _financeController;
    Squad _squad;
    // The ten staff posts, indexed by StaffType; an element may be empty.
    std::array<Staff*, static_cast<int>(StaffType::Max)> _allStaff{};
    // The rules over the squad and the posts; made by the season simulation when it sets the world
    // up (none in a world without it).
    std::shared_ptr<StaffController> _staffController;
    std::shared_ptr<SquadController> _squadController;
    int32_t _clubRating = -1;
    int32_t _staffRating = -1;
    LeagueInfo _leagueInfo;
    bool _initialised = false;
    League* _currentLeague = nullptr;
    int8_t _leagueRank = 1;
    int32_t daysTakenToChangePlayStyleMultiplier = 120;
    int32_t caclulatedJobDifficulty = -1;

    // The club entry of a name pack: id, name, ground, kit style and the two colour texts.
    static std::vector<uint8_t> SerializeEditorExportData(const Club& club);
    static int DeserializeEditorExportData(const std::vector<uint8_t>& data, int index, int16_t& clubID,
                                           std::string& name, std::string& groundName, int8_t& kitStyle,
                                           std::string& colour1, std::string& colour2);
};
