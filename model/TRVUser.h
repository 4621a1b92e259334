#pragma once

#include "host/core/Event.h"
#include "model/CompetitionHistoryManager.h"
#include "model/ConstructionJob.h"
#include "model/Country.h"
#include "model/FanbaseCampaignController.h"
#include "model/PlayerRetrainingTimer.h"
#include "model/SaveVersions.h"
#include "model/Staff.h"
#include "model/TargetsController.h"
#include "model/TRVUserClubRecord.h"
#include "model/TrophiesWon.h"
#include "model/UserMessageData.h"
#include "model/UserMoraleData.h"
#include "model/VisitArray.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The user's career profile: identity, coins, club and contract, standing, records and trophies,
// loans of the user's club, settings and the owned sub-records. One per game, saved alone in
// "UserBinary.trv".
class Player;
class RecordStream;

class TRVUser {
public:
    using ClubRecord = TRVUserClubRecord;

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
        void Serialise(RecordStream& s);

        static constexpr const char* JsonTypeName = "LoanOffer";
        template <class V>
        void Visit(V& v)
        {
            v("playerID", playerID);
            v("clubID", clubID);
            v("daysRemaining", daysRemaining);
            v("expiryMonth", expiryMonth);
            v("baseWage", baseWage);
            v("increments", increments);
            v("maxOffer", maxOffer);
        }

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

        static constexpr const char* JsonTypeName = "LoanedPlayerMatchStats";
        template <class V>
        void Visit(V& v)
        {
            v("minutesPlayed", minutesPlayed);
            v("goals", goals);
            v("assists", assists);
            v("startPlayer", startPlayer);
            v("rating", rating);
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
        void Serialise(RecordStream& s);

        static constexpr const char* JsonTypeName = "LoanedPlayerData";
        template <class V>
        void Visit(V& v)
        {
            v("playerID", playerID);
            v("matchStats", matchStats);
        }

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

        static constexpr const char* JsonTypeName = "TopScorerInfo";
        template <class V>
        void Visit(V& v)
        {
            v("playerID", playerID);
            v("leagueGoals", leagueGoals);
            v("totalGoals", totalGoals);
        }

        bool operator==(const TopScorerInfo&) const = default;
    };

    // The monthly awards of one league.
    class MonthlyLeagueAwards {
    public:
        std::string competitionId;
        // -1 when the league had no manager of the month. A new award holds 0: the JSON form leaves
        // 0 out, and staff id 0 must come back as itself.
        int32_t managerOfTheMonthID = 0;
        std::vector<TopScorerInfo> topScorerInfo;

        static constexpr int MinBytes = 2 + 4 + 2;

        MonthlyLeagueAwards() = default;
        MonthlyLeagueAwards(std::string compID, int32_t managerID, std::vector<TopScorerInfo> topScorers)
            : competitionId(std::move(compID)), managerOfTheMonthID(managerID), topScorerInfo(std::move(topScorers))
        {
        }

        std::vector<uint8_t> Serialize() const;
        int Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion = SaveVersion::kCurrent);
        void Serialise(RecordStream& s);

        static constexpr const char* JsonTypeName = "MonthlyLeagueAwards";
        template <class V>
        void Visit(V& v)
        {
            v("competitionId", competitionId);
            v("managerOfTheMonthID", managerOfTheMonthID);
            v("topScorerInfo", topScorerInfo);
        }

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
    // Players and staff share the id space of the paid approach: this says which one was paid for.
    // Not saved, like the flag beside it that asks the open screen to run the approach again.
    bool paidToApproachIsStaff = false;
    bool SetupPaidForBid = false;
    bool firedFromJob = false;
    host::Event<> BalanceChanged;
    host::Event<> BadgeChanged;

    TRVUser() = default;
    TRVUser(const TRVUser&) = delete;
    TRVUser& operator=(const TRVUser&) = delete;

    // A price of 0 (never set) becomes the medium price.
    int32_t GatePrice();
    void SetGatePrice(int32_t value) { gatePrice = value; }

    // The avatar editor and user creation store the user's face seed.
    void SetAvatarID(int32_t id) { _avatar = id; }

    // ==== Standing, contract, agent and the new user.
    // A new job (and a new career): the confidence values start again and the gate price is medium.
    void ResetForNewJob();
    // A new career's record after its starting values: the badge of an earlier career is restored,
    // the initial cup winners stored and the rating capped.
    void Initialise();
    // "J.Smith"; the surname alone without a first name.
    std::string GetFormalName() const;
    // The user as the manager in post 0 of his club (staff id -2), made on first use. Its drawn
    // character stays; name, rating, wage, club and face follow the user on every call.
    Staff* GetYourselfAsManager();

    // The reputation, with the agent's boost when asked; at most 100.
    float GetReputation(bool withAgentBoost) const;
    // The manager rating that clubs and the job market compare with club ratings. The non-const
    // form also caps a stored managerial rating above 100.
    float GetRating();
    float GetRating() const;
    // The one way the reputation changes; awards the free badges on its way up.
    void AdjustReputation(float amount, bool useModifiers);
    void BoostReputation();
    void AdjustManagerialRating(int32_t amount);
    // Raises the managerial rating to the floor of the coaching level.
    void UpgradeToLevel(int toLevel);
    // 1 to 6, from the managerial rating.
    int GetCoachingLevel() const;
    std::string GetCoachingLevelString() const;
    // The reputation that awards coaching level 2, 3 or 4 for free; -1 for other levels.
    static int GetRepNeededForFreeBadgeUpgrade(int level);
    // Whether the user may apply for the club's vacancy.
    bool CanApplyForJob(Club* club);
    bool CanApplyForJob(Club& club) { return CanApplyForJob(&club); }
    float MaxRatedJobYouCanApplyFor();

    // Contract.
    void SignContract(int numYears);
    // With moveOutOfAnyClubIfApplicabe the any-club mode ends and missing terms get the club's own.
    void ExtendContract(int numYears, bool moveOutOfAnyClubIfApplicabe);
    void ExtendContract(int numYears, int32_t newMonthlyWage, int32_t newWinBonus, int32_t newHitTargetBonus);
    // An investor's money comes with a longer contract for the manager (FinanceController::InvestmentType).
    void ExtendContractAfterInvestment(int investmentType);
    // Multiplies the three terms by the increase.
    void IncreaseSalaryWithNewContract(float increase);
    int32_t GetRemainingContractYears() const;
    // -1 for none; a new agent brings new vacancies.
    void SetAgent(int32_t agent);
    // ==== end of standing

    std::vector<ConstructionJob>& GetConstructionJobs() { return constructionJobs; }
    void RegisterConstructionJob(const ConstructionJob& newJob) { constructionJobs.push_back(newJob); }

    // Coins.
    int32_t GetCoinBalance() const { return _coins; }
    // With storeBackup the coins also count towards those kept aside for the JSON form.
    void AddCoins(int32_t amount, bool storeBackup);
    bool CanAfford(int32_t amount) const { return _coins >= amount; }
    bool SpendCoins(int32_t amount);
    // The factor on every coin price: the richer the balance, the dearer the store.
    int32_t GetStoreMultiplier() const;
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

    // ==== Records, trophies, loan offers and retraining.
    // Cup winners and monthly awards.
    void SetDomCupWinner(const std::string& comp, int32_t clubID);
    // -1 for a cup without a stored winner; an empty map first gets the initial winners.
    int32_t GetDomCupWinner(const std::string& cupID);
    void SetInitialDomCupWinners();
    void AddMonthlyAward(const std::string& compID, int32_t managerID, std::vector<TopScorerInfo> topScorers);
    std::vector<MonthlyLeagueAwards>& GetMonthlyLeagueAwards() { return monthlyLeagueAwards; }
    void ClearMonthlyAwards() { monthlyLeagueAwards.clear(); }

    // Records and trophies.
    // A match of the user's club (result 1 won, 0 drawn, anything else lost) in the current club
    // and manager records, made when missing; the club's longest-serving manager follows.
    void AddResultToRecords(int result, bool leagueGame, int goalsFor, int goalsAgainst);
    // A departing manager's points per game against the club's most successful manager; nothing
    // for no manager.
    void CheckManagersCareerForRecords(const Staff* manager);
    // The manager record starts again (a manager hired or fired).
    void ClearCurrentManagerRecords();
    // The user leaves a club: its record is archived with today's end date and starts again.
    void ClearCurrentClubRecords();
    // Days from the current club record's start to the game date; 0 without a readable record.
    int GetTimeInCurrentJob() const;
    // Whether the current or any former club of the user lies outside the country.
    bool HasManagedInAnotherCountry(Country country) const;
    // Keeps the user away from the clubs he left recently (and from the one he left last).
    bool HasManangedClubInTheLastYear(const Club& club) const;
    // A trophy: both current records, the trophy list, the career achievements and the reward.
    void IncreaseCupWins(const std::string& cupID, int32_t year);
    void IncreaseLeagueTitles(const std::string& leagueID, int32_t year);

    // Loaned-out players.
    std::vector<LoanedPlayerData>& GetLoanPlayerData() { return loanedPlayerData; }
    void ClearLoanPlayerData() { loanedPlayerData.clear(); }
    // Starts the match records of a player the user's club has loaned out; once per player.
    void LoanOutPlayer(const Player& player);
    // The loan ended or the player was recalled.
    void RecallLoanedPlayer(const Player& player);
    // One match of a player on loan from the user's club; nothing without his loan record.
    void AddLoanedPlayerMatchData(const Player& player, int32_t minsPlayed, int32_t goalsScored, int32_t assistsMade,
                                  bool wasStartPlayer, float matchRating);

    // Loan offers, each valid for three days; one per player and club.
    std::vector<LoanOffer>& GetLoanOffers() { return loanOffers; }
    void ClearLoanOffers() { loanOffers.clear(); }
    void AddLoanOffer(const Player* loanee, const Club* offerClub, int32_t expireMonth, int32_t baseWage,
                      int32_t increments, int32_t maxOffer);
    void RemoveLoanOffer(const Player* loanee, const Club* offerClub);
    // Every offer for the player (he was loaned, sold, released or retired).
    void ClearLoanOffersForPlayer(const Player& player);
    int GetNumLoanOffersForPlayer(const Player& player) const;
    // Ages every offer; an offer whose days run out is withdrawn.
    void AdvanceLoanOffers(int numDays);

    // Retraining.
    bool IsPlayerRetraining(int32_t pID) const;
    PlayerRetrainingTimer* GetPlayerRetrainingTimer(int32_t pID);
    void AddRetrainingTimer(int32_t playerID, int32_t duration, PlayingPosition newPos);
    // The daily step of the retraining timers: players switch position when theirs runs out.
    void UpdateRetraining();
    // ==== end of records

    // The record in the layout of the current save version.
    std::vector<uint8_t> Serialize();
    // Reads the whole file from its first byte; older versions end earlier.
    void Deserialize(const std::vector<uint8_t>& data, int saveVersion);
    // The whole file in record order, read or written.
    void Serialise(RecordStream& s);

    // The older JSON form "User.txt" of the slot in use.
    void SaveClassObject(const std::function<void(bool)>& callback);
    // Passes the user read from "User.txt", or nullptr when there is none to read.
    static void LoadUser(const std::function<void(std::unique_ptr<TRVUser>)>& callback);
    static constexpr const char* JsonFileName = "User.txt";

    static constexpr const char* JsonTypeName = "TRVUser";

    // The members of the JSON form "User.txt": the data fields in declaration order (the events
    // and the in-memory manager stand-in are no data).
    template <class V>
    void Visit(V& v)
    {
        v("_firstName", _firstName);
        v("_lastName", _lastName);
        v("_nationality", _nationality);
        v("_gameDate", _gameDate);
        v("_prefCountry", _prefCountry);
        v("_avatar", _avatar);
        v("_coins", _coins);
        v("_club", _club);
        v("_clubBadge", _clubBadge);
        v("_wage", _wage);
        v("contractExpiry", contractExpiry);
        v("coachingLevel", coachingLevel);
        v("experience", experience);
        v("managerialRating", managerialRating);
        v("playerSales", playerSales);
        v("playerPurchases", playerPurchases);
        v("reputation", reputation);
        v("repBoosts", repBoosts);
        v("PreferredPlaystyle", PreferredPlaystyle);
        v("hittingTargetBonus", hittingTargetBonus);
        v("ForceManagerToMatchYourPlayStyle", ForceManagerToMatchYourPlayStyle);
        v("ForceCoachToMatchYourPlayStyle", ForceCoachToMatchYourPlayStyle);
        v("CustomClub", CustomClub);
        v("HitTargets", HitTargets);
        v("FinanceSuitableForJobOffers", FinanceSuitableForJobOffers);
        v("DailyBonusStarted", DailyBonusStarted);
        v("lastSaveDate", lastSaveDate);
        v("TrainingFocus", TrainingFocus);
        v("RelegatedLastSeason", RelegatedLastSeason);
        v("ConsecutiveDaysPlayed", ConsecutiveDaysPlayed);
        v("constructionJobs", constructionJobs);
        v("_currentManagerRecords", _currentManagerRecords);
        v("_currentClubRecords", _currentClubRecords);
        v("_playerClubRecords", _playerClubRecords);
        v("targets", targets);
        v("uefaWinner", uefaWinner);
        v("champsWinner", champsWinner);
        v("copaWinner", copaWinner);
        VisitDomCupWinners(v);
        v("currentAgent", currentAgent);
        v("LastPromotionYear", LastPromotionYear);
        v("PlayersSigned", PlayersSigned);
        VisitArray(v, "achievementAwardGiven", achievementAwardGiven);
        VisitArray(v, "competitionNames", competitionNames);
        v("TeamMeddlingCostToDate", TeamMeddlingCostToDate);
        v("agentContractExpireYear", agentContractExpireYear);
        v("monthlyWage", monthlyWage);
        v("winBonus", winBonus);
        v("hitTargetBonus", hitTargetBonus);
        v("restPlayersForNextMatch", restPlayersForNextMatch);
        v("playingAnyClubMode", playingAnyClubMode);
        v("trainingIntensity", trainingIntensity);
        v("_retrainingTimers", _retrainingTimers);
        VisitTrophies(v);
        v("U23OpponentClubID", U23OpponentClubID);
        v("AnyClubModePurchased", AnyClubModePurchased);
        VisitArray(v, "upgradesThisSeason", upgradesThisSeason);
        v("PlayingInManagerRole", PlayingInManagerRole);
        v("LastSeasonTargetRankDiff", LastSeasonTargetRankDiff);
        v("IntTournamentQualifiers", IntTournamentQualifiers);
        v("campaignController", campaignController);
        v("competitionHistoryManager", competitionHistoryManager);
        v("leaveAddBoardsToStaff", leaveAddBoardsToStaff);
        v("leaveLoaningOutPlayersToStaff", leaveLoaningOutPlayersToStaff);
        v("matchSpeed", matchSpeed);
        v("highlightMode", highlightMode);
        v("reviewScoreOneYearAgo", reviewScoreOneYearAgo);
        v("reviewScoreTwoYearsAgo", reviewScoreTwoYearsAgo);
        v("userMessageData", userMessageData);
        v("userMoraleData", userMoraleData);
        v("loanedPlayerData", loanedPlayerData);
        v("loanOffers", loanOffers);
        v("monthlyLeagueAwards", monthlyLeagueAwards);
        v("contractExpiryDate", contractExpiryDate);
        v("gatePrice", gatePrice);
        v("_additionalCoins", _additionalCoins);
        v("paidToApproachPlayerStaff", paidToApproachPlayerStaff);
        v("firedFromJob", firedFromJob);
    }

private:
    // A free coaching badge of the reputation's rise, with its reward and message at a club.
    void AwardFreeBadge(int level, Club* club);
    // The badge reached is told to the screens and kept for a later career.
    void StoreBadge(int level);
    void SerialiseCupWinners(RecordStream& s);
    // One cup winner of the JSON form.
    struct CupWinnerEntry {
        std::string Key;
        int32_t Value = 0;
        template <class V>
        void Visit(V& v)
        {
            v("Key", Key);
            v("Value", Value);
        }
    };

    struct TrophyEntry {
        std::string competitionID;
        int32_t year = 0;
        template <class V>
        void Visit(V& v)
        {
            v("competitionID", competitionID);
            v("year", year);
        }
    };

    template <class V>
    void VisitDomCupWinners(V& v)
    {
        std::vector<CupWinnerEntry> entries;
        for (const auto& [cup, club] : domCupWinners) entries.push_back({cup, club});
        v("domCupWinners", entries);
        domCupWinners.clear();
        for (const CupWinnerEntry& e : entries) SetDomCupWinner(e.Key, e.Value);
    }

    template <class V>
    void VisitTrophies(V& v)
    {
        std::vector<TrophyEntry> entries;
        for (const TrophiesWon& t : trophiesWon) entries.push_back({t.competitionID, t.year});
        v("trophiesWon", entries);
        trophiesWon.clear();
        for (const TrophyEntry& e : entries) trophiesWon.emplace_back(e.competitionID, e.year);
    }
};
