#pragma once

#include "host/Event.h"
#include "model/CompetitionHistoryManager.h"
#include "model/ConstructionJob.h"
#include "model/Country.h"
#include "model/FanbaseCampaignController.h"
#include "model/PlayerRetrainingTimer.h"
#include "model/Staff.h"
#include "model/TargetsController.h"
#include "model/TrophiesWon.h"
#include "model/UserMessageData.h"
#include "model/UserMoraleData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The user's career profile: identity, coins, club and contract, standing, records and trophies,
// loans of the user's club, settings and the owned sub-records. One per game, saved alone in
// "UserBinary.trv".
class TRVUser {
public:
    // The record book of one spell at one club.
    class ClubRecord {
    public:
        int32_t _played = 0;
        int32_t _won = 0;
        int32_t _drawn = 0;
        int32_t _lost = 0;
        int32_t _goalsFor = 0;
        int32_t _goalsAgainst = 0;
        int32_t _leaguePlayed = 0;
        int32_t _points = 0;
        int32_t _clubID = -1;
        std::string _startDate;
        std::string _endDate;
        int32_t leagueTitles = 0;
        int32_t cupWins = 0;
        int32_t promotions = 0;
        int32_t relegations = 0;
        int32_t transfersInValue = 0;
        int32_t transfersOutValue = 0;
        int32_t highestAttendanceAmount = 0;
        int32_t highestAttendanceSeason = 0;
        int32_t highestAttendanceOpponent = 0;
        int32_t recordWinOpponent = 0;
        int32_t recordWinHomeScore = 0;
        int32_t recordWinAwayScore = 0;
        int32_t recordWinSeason = 0;
        int32_t recordLossOpponent = 0;
        int32_t recordLossHomeScore = 0;
        int32_t recordLossAwayScore = 0;
        int32_t recordLossSeason = 0;
        int32_t leadingScorerAvatar = 0;
        std::string leadingScorerName;
        int32_t leadingScorerGoals = 0;
        int32_t leadingScorerSeason = 0;
        int32_t mostGoalsScoredAmount = 0;
        int32_t mostGoalsScoredSeason = 0;
        int32_t leastGoalsConceededAmount = 0;
        int32_t leastGoalsConceededSeason = -1;
        int32_t mostPlayedGamesAvatar = 0;
        std::string mostPlayedGamesName;
        int32_t mostPlayedGamesAmount = 0;
        int32_t longestManagerAvatar = 0;
        std::string longestManagerName;
        int32_t longestManagerGames = 0;
        int32_t recordSigningAvatar = 0;
        std::string recordSigningName;
        int32_t recordSigningFee = 0;
        int32_t recordSaleAvatar = 0;
        std::string recordSaleName;
        int32_t recordSaleFee = 0;
        int32_t longestwinningStreak = 0;
        int32_t longestwinningStreakSeason = 0;
        int32_t longestUnbeatenStreak = 0;
        int32_t longestUnbeatenStreakSeason = 0;
        int32_t mostSuccessfulManagerAvatar = 0;
        std::string mostSuccessfulManagerName;
        float mostSuccessfulManagerPtsPerGame = 0.0f;

        // Fixed part of the record; each of its eight texts adds its UTF-8 bytes.
        static constexpr int FixedBytes = 204;

        // result 1 a win, 0 a draw, anything else a loss.
        void AddResult(int result, bool leagueGame, int goalsFor, int goalsAgainst);
        // Copies every field but the end date.
        void SetFromRecord(const ClubRecord& oldRecord);
        // Adds the match counts and the totals of another spell (career totals).
        void AddToRecord(const ClubRecord& oldRecord);

        std::vector<uint8_t> Serialize() const;
        int Deserialize(const std::vector<uint8_t>& data, int index);

        bool operator==(const ClubRecord&) const = default;
    };

    // An offer of another club to take one of the user's players on loan.
    class LoanOffer {
    public:
        int32_t playerID = 0;
        int32_t clubID = 0;
        int32_t daysRemaining = 0;
        int32_t expiryMonth = 0;
        int32_t baseWage = 0;
        int32_t increments = 0;
        int32_t maxOffer = 0;

        static constexpr int RecordBytes = 28;
        // Offers exist from save version 4, with 3 values; 4 values at version 5.
        static int StoredBytes(int saveVersion);

        std::vector<uint8_t> Serialize() const;
        int Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion);

        bool operator==(const LoanOffer&) const = default;
    };

    class LoanedPlayerMatchStats {
    public:
        int32_t minutesPlayed = 0;
        int32_t goals = 0;
        int32_t assists = 0;
        bool startPlayer = false;
        float rating = 0.0f;

        static constexpr int RecordBytes = 17;

        LoanedPlayerMatchStats() = default;
        LoanedPlayerMatchStats(int32_t minutes, int32_t goalsScored, int32_t assistsMade, bool started, float matchRating)
            : minutesPlayed(minutes), goals(goalsScored), assists(assistsMade), startPlayer(started), rating(matchRating)
        {
        }

        bool operator==(const LoanedPlayerMatchStats&) const = default;
    };

    // Matches of a player the user's club has loaned out.
    class LoanedPlayerData {
    public:
        int32_t playerID = 0;
        std::vector<LoanedPlayerMatchStats> matchStats;

        static constexpr int MinBytes = 4 + 2;

        void AddMatchStats(const LoanedPlayerMatchStats& stats) { matchStats.push_back(stats); }

        std::vector<uint8_t> Serialize() const;
        int Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion);

        bool operator==(const LoanedPlayerData&) const = default;
    };

    class TopScorerInfo {
    public:
        int32_t playerID = 0;
        int32_t leagueGoals = 0;
        int32_t totalGoals = 0;

        static constexpr int RecordBytes = 12;

        TopScorerInfo() = default;
        TopScorerInfo(int32_t player, int32_t league, int32_t total) : playerID(player), leagueGoals(league), totalGoals(total) {}

        bool operator==(const TopScorerInfo&) const = default;
    };

    // The monthly awards of one league.
    class MonthlyLeagueAwards {
    public:
        std::string competitionId;
        int32_t managerOfTheMonthID = -1;
        std::vector<TopScorerInfo> topScorerInfo;

        static constexpr int MinBytes = 2 + 4 + 2;

        MonthlyLeagueAwards() = default;
        MonthlyLeagueAwards(std::string compID, int32_t managerID, std::vector<TopScorerInfo> topScorers)
            : competitionId(std::move(compID)), managerOfTheMonthID(managerID), topScorerInfo(std::move(topScorers))
        {
        }

        std::vector<uint8_t> Serialize() const;
        int Deserialize(const std::vector<uint8_t>& data, int index);

        bool operator==(const MonthlyLeagueAwards&) const = default;
    };

    enum class GatePriceEnum : int32_t { VeryLow = 80, Low = 90, Medium = 100, High = 110, VeryHigh = 120 };

    static constexpr int AchievementCount = 100;
    static constexpr int CompetitionNameCount = 100;
    static constexpr int UpgradeTypeCount = 7;
    static constexpr int32_t NoCustomClub = -1000;
    static constexpr int32_t Unemployed = -100;

    std::string _firstName;
    std::string _lastName;
    std::string _nationality;
    std::string _gameDate;
    Country _prefCountry = Country::England;
    int32_t _avatar = 0;
    int32_t _coins = 0;
    int32_t _club = 0;
    int32_t _clubBadge = 0;
    int32_t _wage = 0;
    int32_t contractExpiry = 0;
    int32_t coachingLevel = 0;
    int32_t experience = 0;
    int32_t managerialRating = 0;
    int32_t playerSales = 0;
    int32_t playerPurchases = 0;
    float reputation = 0.0f;
    int32_t repBoosts = 0;
    uint8_t PreferredPlaystyle = 0;
    float hittingTargetBonus = 0.0f;
    int32_t ForceManagerToMatchYourPlayStyle = 0;
    int32_t ForceCoachToMatchYourPlayStyle = 0;
    int32_t CustomClub = NoCustomClub;
    bool HitTargets = false;
    bool FinanceSuitableForJobOffers = false;
    bool DailyBonusStarted = false;
    std::string lastSaveDate;
    int32_t TrainingFocus = 0;
    bool RelegatedLastSeason = false;
    int32_t ConsecutiveDaysPlayed = 0;
    std::vector<ConstructionJob> constructionJobs;
    std::optional<ClubRecord> _currentManagerRecords;
    std::optional<ClubRecord> _currentClubRecords;
    std::optional<std::vector<ClubRecord>> _playerClubRecords;
    TargetsController targets;
    int32_t uefaWinner = 14;
    int32_t champsWinner = 90;
    int32_t copaWinner = 182;
    // Cup id -> club id, in the order the entries were first stored (the order they are saved in).
    std::vector<std::pair<std::string, int32_t>> domCupWinners;
    int32_t currentAgent = 0;
    int32_t LastPromotionYear = 0;
    int32_t PlayersSigned = 0;
    std::array<bool, AchievementCount> achievementAwardGiven{};
    // Empty: the competition's built-in name.
    std::array<std::string, CompetitionNameCount> competitionNames;
    int32_t TeamMeddlingCostToDate = 0;
    int32_t agentContractExpireYear = 0;
    int32_t monthlyWage = 0;
    int32_t winBonus = 0;
    int32_t hitTargetBonus = 0;
    bool restPlayersForNextMatch = false;
    bool playingAnyClubMode = false;
    int32_t trainingIntensity = 0;
    std::vector<PlayerRetrainingTimer> _retrainingTimers;
    std::vector<TrophiesWon> trophiesWon;
    int32_t U23OpponentClubID = 0;
    bool AnyClubModePurchased = false;
    std::array<bool, UpgradeTypeCount> upgradesThisSeason{};
    bool PlayingInManagerRole = false;
    int32_t LastSeasonTargetRankDiff = 0;
    std::optional<std::vector<Country>> IntTournamentQualifiers;
    FanbaseCampaignController campaignController;
    CompetitionHistoryManager competitionHistoryManager;
    bool leaveAddBoardsToStaff = false;
    bool leaveLoaningOutPlayersToStaff = false;
    int32_t matchSpeed = 0;
    int32_t highlightMode = 0;
    int32_t reviewScoreOneYearAgo = 0;
    int32_t reviewScoreTwoYearsAgo = 0;
    UserMessageData userMessageData;
    UserMoraleData userMoraleData;
    std::vector<LoanedPlayerData> loanedPlayerData;
    std::vector<LoanOffer> loanOffers;
    std::vector<MonthlyLeagueAwards> monthlyLeagueAwards;
    // Only in the JSON form "User.txt".
    std::string contractExpiryDate;
    int32_t gatePrice = 0;
    host::Event<> ReputationChanged;
    int32_t _additionalCoins = 0;
    // Stands for the user as manager; made on first use, not saved.
    std::unique_ptr<Staff> youAsManager;
    int32_t paidToApproachPlayerStaff = 0;
    bool firedFromJob = false;
    host::Event<> BalanceChanged;
    host::Event<> BadgeChanged;

    TRVUser() = default;
    TRVUser(const TRVUser&) = delete;
    TRVUser& operator=(const TRVUser&) = delete;

    // A price of 0 (never set) becomes the medium price.
    int32_t GatePrice();
    void SetGatePrice(int32_t value) { gatePrice = value; }

    std::vector<ConstructionJob>& GetConstructionJobs() { return constructionJobs; }
    void RegisterConstructionJob(const ConstructionJob& newJob) { constructionJobs.push_back(newJob); }

    // Coins.
    int32_t GetCoinBalance() const { return _coins; }
    bool CanAfford(int32_t amount) const { return _coins >= amount; }
    bool SpendCoins(int32_t amount);
    void OverrideCoinBalance(int32_t amount);

    // Contract and agent.
    int32_t GetMonthlyWage() const { return monthlyWage; }
    int32_t GetWinBonus() const { return winBonus; }
    int32_t GetHitTargetBonus() const { return hitTargetBonus; }
    int32_t GetDrawBonus() const { return winBonus / 4; }
    int32_t GetAgent() const { return currentAgent; }
    int32_t GetAgentContractExpire() const { return agentContractExpireYear; }
    void SetPaidToApproachPlayerStaff(int32_t id) { paidToApproachPlayerStaff = id; }
    int32_t GetPaidToApproachPlayerStaff() const { return paidToApproachPlayerStaff; }
    void ResetPaidToApproachPlayerStaff() { paidToApproachPlayerStaff = -1; }
    void SetFiredFromJob(bool fired) { firedFromJob = fired; }
    bool GetFiredFromJob() const { return firedFromJob; }
    bool RunningCustomClub() const { return _club == CustomClub; }

    // Cup winners and monthly awards.
    void SetDomCupWinner(const std::string& comp, int32_t clubID);
    // -1 for a cup without a stored winner; an empty map first gets the initial winners.
    int32_t GetDomCupWinner(const std::string& cupID);
    void SetInitialDomCupWinners();
    void AddMonthlyAward(const std::string& compID, int32_t managerID, std::vector<TopScorerInfo> topScorers);
    std::vector<MonthlyLeagueAwards>& GetMonthlyLeagueAwards() { return monthlyLeagueAwards; }
    void ClearMonthlyAwards() { monthlyLeagueAwards.clear(); }

    // Loans.
    std::vector<LoanedPlayerData>& GetLoanPlayerData() { return loanedPlayerData; }
    void ClearLoanPlayerData() { loanedPlayerData.clear(); }
    std::vector<LoanOffer>& GetLoanOffers() { return loanOffers; }
    void ClearLoanOffers() { loanOffers.clear(); }
    // Ages every offer; an offer whose days reach exactly 0 is withdrawn.
    void AdvanceLoanOffers(int numDays);
    bool IsPlayerRetraining(int32_t pID) const;
    PlayerRetrainingTimer* GetPlayerRetrainingTimer(int32_t pID);

    // The record in the layout of the current save version.
    std::vector<uint8_t> Serialize();
    // Reads the whole file from its first byte; older versions end earlier.
    void Deserialize(const std::vector<uint8_t>& data, int saveVersion);
};
