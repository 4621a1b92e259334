#pragma once

#include "host/core/Date.h"
#include "host/core/Event.h"
#include "model/ConstructionType.h"
#include "model/Country.h"
#include "model/ExpectedFinish.h"
#include "model/FinanceController.h"
#include "model/LeagueInfo.h"
#include "model/StaffType.h"
#include "model/Utils.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Fixture;
class League;
class Player;
class RecordStream;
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
        int32_t GetClubRating() const { return static_cast<int32_t>(GetBestFifteenMean()); }
        float GetBestFifteenMean() const;
        // Players aged 20 or less.
        int GetNumU21Players() const;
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
    // Raised with the message kind when the season review decides the user's contract; its
    // subscribers (the headless runner's count) outlive a reset of the records.
    static host::Event<int32_t> ContractDecided;

    Club();
    // The controllers point back at their club: a club is never copied.
    Club(const Club&) = delete;
    Club& operator=(const Club&) = delete;

    std::vector<uint8_t> Serialize() const;
    // Reads the club and its finance record; returns the index after the finance record.
    int Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion);
    // The record's fields in file order, read or written; the finance record follows them.
    void Serialise(RecordStream& s);

    // The JSON form: the saved fields but for the season's results, and the finances (the staff
    // market writes clubs so in its history).
    static constexpr const char* JsonTypeName = "Club";
    template <class V>
    void Visit(V& v)
    {
        v("_clubID", _clubID);
        v("_clubName", _clubName);
        v("_countryID", _countryID);
        v("_tier", _tier);
        v("_lastTier", _lastTier);
        v("_ground", _ground);
        v("_boardStyle", _boardStyle);
        v("_boardType", _boardType);
        v("_playingStyle", _playingStyle);
        v("_stadiumLevel", _stadiumLevel);
        v("_facilitiesLevel", _facilitiesLevel);
        v("_trainingLevel", _trainingLevel);
        v("_youthLevel", _youthLevel);
        v("_fitnessLevel", _fitnessLevel);
        v("_medicalLevel", _medicalLevel);
        v("_kitStyle", _kitStyle);
        v("_color1", _color1);
        v("_color2", _color2);
        v("_fanbase", _fanbase);
        v("_expectedRank", _expectedRank);
        v("_oldRank", _oldRank);
        v("_lastSeasonRank", _lastSeasonRank);
        v("_financeController", *_financeController);
    }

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

    // ---- The club's periodic work, run by the day loop.
    // Contracts of the new season: nothing of the club's own on 30 June.
    void StartOfSeasonContractsUpdate() {}
    // Month end: the board's staff reviews, the contract rounds, then the club's rating.
    void MonthlyUpdate();
    // Weekly processing day: the week's finances.
    void WeeklyUpdate();
    // Every day; dayOfWeek 0 is Sunday, 6 Saturday.
    void DailyUpdate(int dayOfWeek);
    // The user's club's daily counts of days over its budgets; newDay false only starts or clears a count.
    void CheckBudgets(bool newDay);
    float GetBudgetMargin() const;
    // A player whose injury ends his career joins the staff pool; none when no record can be had.
    Staff* CreateStaffMemberFromPlayer(const Player& player);
    // The season's last weekly update, with the board's review of the user's season.
    void FinalWeeklyUpdate();
    bool WillBoardDevelopNewStadiumAfterReview();
    // End of season: the loans come back.
    void EndOfYearUpdate();
    // The league's final television money by position.
    void AwardFinalTvMoney();
    int32_t GetTVRewardMoney(int forRank) const;
    // Tells the user what the new season's television deal brings; a club outside the leagues
    // costs the user his job.
    void SendTVMoneyEmail();
    // New season: retirements, the user's wage mail after a tier change, youth promotions.
    void StartOfSeasonUpdate();
    // Finds clubs that would take the user's prospects on loan.
    void FindLoanTargetsForProspects();

    // ---- The board's end-of-season review of the user's club.
    void EndOfSeasonReview();
    int GetSeasonReviewScore();
    int GetSeasonReviewUpgradesScore() const;
    bool WillBeFiredOrReleased(int score);
    // Days from the game date to the review day, 7 June of the game year.
    static int DaysToEndOfSeasonReview();

private:
    void FinalReviewAndStadium(bool develop);
    void MoveExpectedRank();
    int CurrentLeagueTeamCount() const;
    // Lowers a stored stadium level above 35 (only a damaged file holds one) to 35.
    void LowerStadiumLevel() { _stadiumLevel = std::min(_stadiumLevel, maxStadiumLevel); }
    // A new board's money: invest, leave the budgets, or cut them, by its draw b.
    void NewBoardBudgets(int b);

public:
    // The club the user founded.
    bool IsCustomClub() const;
    // Goals scored and conceded in the club's fixtures of the store.
    std::pair<int, int> GetGoalsScoredAndConceededThisSeason() const;
    // The band of league positions the board expects of the club.
    ExpectedFinish GetExpectedFinish() const { return GetExpectedFinish(_expectedRank, _tier, _countryID); }
    static ExpectedFinish GetExpectedFinish(int expectedRank, int tier, Country country);
    // The lowest league position that still meets the board's expectation.
    int GetExpectedFinishLowerBound() const { return GetExpectedFinishLowerBound(GetExpectedFinish(), _tier, _countryID); }
    static int GetExpectedFinishLowerBound(ExpectedFinish expectedFinish, int tier, Country country);

    // ---- Ratings and derived values; the ratings are cached, and a new one clears the job difficulty.
    int32_t GetStaffRating();
    // The mean rating of the occupied posts.
    void UpdateStaffRating();
    float GetClubSizeRating();
    // 0 to 97: how attractive the club is to players.
    float GetClubAttractiveness();
    float GetFacilitiesReputation();
    int32_t GetAcademyRating();
    // Factor on the players' daily recovery.
    float GetHealingModifier();
    // The tier that prices, budgets, thresholds and television money use.
    int GetFinancialTier() const { return std::min<int>(_tier, 5); }

    // ---- Tickets.
    // The share of the fanbase that wants a ticket for a home match.
    float FanDesire();
    float GetFanDesireForPlayerClub(int32_t withGatePrice) const;
    int32_t GetTicketDemand();
    int32_t GetTicketDemand(int32_t withGatePrice) const;
    int32_t GetOptimalTicketPrice() const;

    // ---- Season statistics and form. result: -1 a defeat, 0 a draw, 1 a win.
    void UpdateSeasonStats(int result, int32_t attendance, bool hosting, int32_t goalsScored, const std::string& compID);
    // The user's club's reactions to the fixture the match end has just closed (result as above):
    // rewards, records, headlines, press questions and ticker messages.
    void CheckForPostMatchMessages(Fixture* fixture, int result, int matchDurationInMins, int meddlingCost);
    // The manager fines a player sent off: his message, the morale cost, twice the wages to the club.
    void FinePlayerForBadDiscipline(Player& player);
    // The manager's requests for the club's next fixture.
    void CheckForNextFixtureMessages();
    // The cup headlines after one of the user's matches (ranks: lower is better).
    void CheckForCompetitionMessages(int result, Fixture* fixture, int ourRank, Club* opponent, int opponentRank);
    // Clears the season's totals for the new season.
    void ResetSeasonStats();
    // "WonShort", "DrawnShort" or "LostShort" per fixture, newest first, three spaces apart.
    std::string GetMatchHistory(int count) const;
    // -1 when fewer than numGames fixtures have been played.
    int GetPointsEarnedInLastXGames(int numGames, bool leagueOnly) const;

    // ---- Expectations one band up or down, and the position texts.
    int GetNextHighestExpectedRank() const;
    int GetNextLowestExpectedRank() const;
    ExpectedFinish GetNextHighestExpectedFinish() const
    {
        return GetExpectedFinish(GetNextHighestExpectedRank(), _tier, _countryID);
    }
    // The position and its ordinal term key ("21OridnalIndicatorSt").
    static std::string GetPositionString(int pos);
    std::string GetExpectedRankString() const { return GetPositionString(_expectedRank); }
    std::string GetCurrentPositionString() const { return GetPositionString(_leagueRank); }
    std::string GetExpectedFinishAsString() const
    {
        return Utils::GetExpectedFinishAsString(GetExpectedFinish(), _countryID);
    }

    // ---- The squad and the league's foreign-player rule.
    int GetNumForeignPlayers() const;
    int GetNumNationalPlayers() const;
    int GetNumNonEUPlayers() const;
    // NoRestriction when the club may sign him, otherwise the policy that forbids it.
    Utils::ForeignPlayerPolicy CanClubSignPlayer(Player& player) const;
    // The squad's counts the rule weighs, taken once where many players are weighed for one club
    // whose squad does not change meanwhile.
    struct ForeignCounts {
        int national = 0;
        int foreign = 0;
        int nonEU = 0;
    };
    ForeignCounts GetForeignCounts() const;
    Utils::ForeignPlayerPolicy CanClubSignPlayer(Player& player, const ForeignCounts& counts) const;
    // What the rule reads of a player, taken once where he is weighed for many clubs on one day.
    struct SigningFacts {
        Country countryID = Country::SouthAmerica;
        bool eu = false;
        // Only read where the league asks for one.
        bool workPermit = false;
    };
    static SigningFacts GetSigningFacts(Player& player);
    Utils::ForeignPlayerPolicy CanClubSignPlayer(const SigningFacts& player, const ForeignCounts& counts) const;

    // ---- The ground: 35 stadium levels, 7 stadium tiers of 5 seating tiers, facility levels to 6.
    // The tier, upgrade and rating members first lower a stored level above 35.
    static int GetMaxStadiumTier() { return 7; }
    static int GetMaxSeatingTier() { return 5; }
    static int GetMaxFacilityTier() { return 6; }
    int GetStadiumTier();
    int GetSeatingTier();
    // The capacity of a level; 0 (logged) outside 1 to 35.
    static int32_t GetCapacity(int level);
    static int32_t GetCapacity(int stadiumTier, int seatingTier) { return GetCapacity(5 * stadiumTier + seatingTier - 5); }
    // With duringSeatingWorks, four fifths while a seating job is under way.
    int32_t GetCapacity(bool duringSeatingWorks) const;
    // A construction job of that type is under way at the club.
    bool ConstructionJobExists(ConstructionType type) const;
    void SetStadiumTier(int newTier, int seatingLevel);
    // The fan base a finished stadium of newTier leaves, so a preview can promise what the works give.
    int32_t GetFanbaseAfterNewStadium(int newTier);
    void SetSeatingTier(int seatingLevel);
    bool CanUpgradeStadium();
    // The cost of building stadium tier newLevel; 0 for the top tier.
    static int32_t GetNewStadiumCost(int newLevel);
    bool CanUpgradeSeating(int32_t& extraSeats, int32_t& cost);
    void GetSeatingUpgradeDetails(int upgradeToSeatingTier, int32_t& extraSeats, int32_t& cost);
    int32_t GetSeatingUpgradeCost(int upgradeToSeatingTier);
    int32_t GetTrainingGroundUpgradeCost() const;
    int32_t GetAcademyUpgradeCost() const;
    int32_t GetMedicalUpgradeCost() const;
    int32_t GetFitnessUpgradeCost() const;
    int32_t GetFacilitiesUpgradeCost() const;
    // One of the facility or seating upgrades costs less than the remaining transfer budget.
    bool CanAffordUpgrade();
    float GetMatchdayRevenuePerHead(int facilitiesLevel);
    float GetMatchdayRevenuePerHead() { return GetMatchdayRevenuePerHead(_facilitiesLevel); }
    // The ground's name, the naming-rights sponsor's at the user's club.
    std::string GetGroundName() const;
    // Term keys, or with includePrefix the texts formatted into their prefix terms.
    std::string GetStadiumRatingString(bool includePrefix);
    std::string GetStadiumFacilitiesRatingString(bool includePrefix);
    std::string GetTrainingGroundRatingString(bool includePrefix);
    std::string GetAcademyRatingString(bool includePrefix);
    std::string GetFitnessFacilitiesRatingString(bool includePrefix) const;
    std::string GetMedicalFacilitiesRatingString(bool includePrefix) const;

    // ---- The manager's terms and how hard the job is.
    int32_t GetMonthlyWageCalc() const;
    int32_t GetWinBonusCalc() const;
    int32_t GetDrawBonusCalc() const;
    int32_t GetHitTargetBonusCalc();
    // 1 to 100, cached; 0 (not cached) without a current league.
    int32_t GetJobDifficulty();
    void ResetJobDifficulty() { caclulatedJobDifficulty = -1; }
    // The factor on the user's current terms in a new contract after the season's review.
    static float GetNewContractScoreMultiplier(int endSeasonReviewScore, int tierChange, bool finalOffer);
    int32_t GetNewContractMonthlyWageCalc(int endSeasonReviewScore, int tierChange, bool finalOffer) const;
    int32_t GetNewContractWinBonusCalc(int endSeasonReviewScore, int tierChange, bool finalOffer) const;
    int32_t GetNewContractDrawBonusCalc(int endSeasonReviewScore, int tierChange, bool finalOffer) const;
    int32_t GetNewContractHitTargetBonusCalc(int endSeasonReviewScore, int tierChange, bool finalOffer);
    void SetSponsorsForNewManager() { _financeController->SetSponsorsForNewManager(); }
    // A job taken through the end-of-season offers comes with the owner's money.
    void SetUpNewJobWithFunding();
    // Outside the country's league pyramid.
    bool IsDummy() const;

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
    // Half way through the league season the user's manager may say the targets are too hard.
    void CheckManagerTargetsAtHalfway();

    // ---- Advisory messages of the user's club.
    // Monday: first-team players long enough under the coach take his playing style.
    void CheckPlayerPlayStylesAgainstCoach();
    // The board's season-start messages (targets, budgets, an agent, the manager's contract).
    void ShowNewSeasonMessages(int delay);
    // The daily advisory messages.
    void CheckDailyMessage();
    // Near a window's end: sells the first surplus or reserve player an immediate buyer takes.
    void ForceSellPlayer();
    // The month end's behaviour, fans, dressing-room and praise messages and the budget review.
    void CheckForMonthlyMessages();
    // A new job: the appointment headline, the staff's and the board's welcome, the season's
    // targets unless it is late in the season (whether the user came from another club, and his
    // contract's years).
    void SetupNewClubMessage(bool hadClubBefore, int contractYears);
    // June, April and December month ends: the user's agent mails players for the needed positions.
    void CheckAgentRecommendations(const host::Date& today);
    // A takeover: the club gets a new board, which keeps or dismisses the user.
    void SetupNewBoard();
    void CheckManagersTacticsStartOfSeason();
    void CheckManagersTacticsMidSeason();
    // 30 June: the manager's transfer targets for the positions the squad needs.
    void TransferWindowOpenCheckManagersThoughts();
    // The winter window: surplus players on short contracts are listed and their release asked for.
    void TransferWindowOpenCheckSquad();
    // The players' ids joined by ","; the first playerLimit of them (all for 0 or less) shortlisted
    // and scouted as asked.
    static std::string GetPlayersStringFromPlayerList(const std::vector<Player*>& allPotentialCandidates,
                                                      bool shortlistPlayers, bool soutReportPlayers, int playerLimit);
    // Every second Monday: players' and staff's feedback, requests and complaints.
    void CheckForBiWeeklyFeedbackMessages(bool inTransferWindow);
    // A weighted pick favouring the worst-behaved; none for an empty list.
    static Player* GetRandomPoorlyBehavedPlayer(const std::vector<Player*>& players);
    // ---- The under-23 side's weekly friendly.
    bool CanPlayU23GameThisWeek();
    // Monday: arranges this week's friendly, or none.
    void CheckForU23Game();
    Club* SelectU23OpponentAndSendMail();
    // Up to three young reserves short of match sharpness.
    std::vector<Player*> GetFirstTeamPlayersInU23Match() const;
    std::string GetFirstTeamPlayersInU23MatchString() const;
    // The prospects, the approved reserves and the scholars; may be empty.
    std::vector<Player*> GetAllPlayersInU23Match() const;
    // Friday: the arranged friendly is played and its result mailed.
    void CheckForU23Result();
    // The training focus for the next fixture, which may be none.
    void CheckTrainingFocus(Fixture* nextFixture);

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
    // The rules over the posts and the squad, made with the club and bound to it.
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
