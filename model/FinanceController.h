#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "host/core/Color.h"
#include "host/core/Date.h"
#include "model/VisitArray.h"

class Club;
class RecordStream;
class Staff;

// A club's money: balance, budgets, the this-week / last-week / season ledgers, financial health,
// sponsorship slots and stadium advertising boards. Its fixed-length record follows the club's own
// record in the clubs file. The money rules work on these fields directly.
class FinanceController {
public:
    static constexpr int RecordSize = 470;
    static constexpr int SponsorshipSlots = 6;
    static constexpr int AdvertisingSlots = 10;

    enum class FinancialHealthMod : int32_t { Wage = 0, Transfer = 1, TransferReinvest = 2, Development = 3 };
    enum class InvestmentType : int32_t {
        Billionaire = 0,
        Global = 1,
        Local = 2,
        Supporters = 3,
        Celebrity = 4,
        MultiMillionaire = 5,
    };

    using SponsorshipArray = std::array<int32_t, SponsorshipSlots>;
    using AdvertisingArray = std::array<int32_t, AdvertisingSlots>;

    FinanceController();
    virtual ~FinanceController() = default;
    // The working sponsorship references point into this object: a copy would share them.
    FinanceController(const FinanceController&) = delete;
    FinanceController& operator=(const FinanceController&) = delete;

    // Binds the owning club and points the working sponsorship references at the saved arrays.
    void Initialise(Club* parentClub);

    std::vector<uint8_t> Serialize() const;
    // Reads the 470-byte record at index; the save version does not change the layout.
    int Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion);
    void Serialise(RecordStream& s);

    // Non-finite money becomes 0 and a health outside 1 to 5 is worked out again, logged: only a
    // damaged file holds them.
    void RepairAfterLoad(Club& owner);

    // A saved integer with its name in the JSON form.
    struct NamedField {
        const char* name;
        int32_t FinanceController::*field;
    };
    // The saved integers in record order: the budgets, the ledger, last season's figures and
    // those after the advertising boards. The record and the JSON form both walk them.
    static std::span<const NamedField> Budgets();
    static std::span<const NamedField> Ledger();
    static std::span<const NamedField> LastYear();
    static std::span<const NamedField> Tail();

    // The JSON form, written inside its club's (the staff market's history).
    static constexpr const char* JsonTypeName = "FinanceController";
    template <class V>
    void Visit(V& v)
    {
        v("_financialHealth", _financialHealth);
        for (const NamedField& f : Budgets()) v(f.name, this->*f.field);
        v("_tvMoney", _tvMoney);
        v("_supplementaryMoney", _supplementaryMoney);
        for (const NamedField& f : Ledger()) v(f.name, this->*f.field);
        VisitArray(v, "_sponsorshipIds", _sponsorshipIds);
        VisitArray(v, "_sponsorshipExpiryYears", _sponsorshipExpiryYears);
        VisitArray(v, "_sponsorshipRevenueWeekly", _sponsorshipRevenueWeekly);
        for (const NamedField& f : LastYear()) v(f.name, this->*f.field);
        v("_payHitSeasonTargetBonus", _payHitSeasonTargetBonus);
        VisitArray(v, "_stadiumAdvertisingIds", _stadiumAdvertisingIds);
        VisitArray(v, "_stadiumAdvertisingRevenue", _stadiumAdvertisingRevenue);
        for (const NamedField& f : Tail()) v(f.name, this->*f.field);
    }

    // ---- Values the player and staff contracts use.
    // The squad's mean weekly wage budget: d is the default target squad size (31 - health).
    int32_t GetAverageWage() const
    {
        const int divisor = (31 - _financialHealth + 7) * 52;
        return divisor == 0 ? 0 : _wageBudget / divisor;
    }
    int32_t GetAverageWageForValuations() const
    {
        const double divisor = (31 - _financialHealth + 7) * 52.0;
        return divisor == 0 ? 0 : static_cast<int32_t>(std::min(_wageBudget / divisor, 200000.0));
    }

    // What a fixture brings a club at the gate, as the match engine reads it off the fixture.
    struct FixtureRevenue {
        // A cup, play-off or continental tie (competition id longer than three characters).
        bool competitionTie = false;
        int32_t prematchAward = 0;
        // 0 the home club takes the gate, 1 shared, 2 neutral venue.
        int32_t revenueType = 0;
        int32_t attendance = 0;
        bool leagueFixture = false;
        Club* home = nullptr;
        Club* away = nullptr;
    };

    // ---- Threshold, health and balance.
    // fanbase x 20 at financial tier 1, else x 5: the scale of every rich-or-poor test.
    virtual int32_t GetThreshold() const;
    // 1 very good .. 5 very poor, from the balance against the threshold (contiguous bands).
    virtual int GetCurrentFinancialHealth() const;
    static int HealthForBalance(int64_t balance, int64_t threshold);
    static std::string GetFinancialHealthString(int financialHealth);
    std::string GetFinancialHealthString() const { return GetFinancialHealthString(_financialHealth); }
    static host::Color GetFinancialHealthStringColour(int financialHealth);
    // Every change of balance goes through here; the balance stays within +-999,999,999.
    virtual void UpdateBalance(int64_t amount);
    virtual void AdjustFinancialHealth();

    // ---- Bookings of the week.
    virtual void ReceiveFunds(int32_t amount);
    void AwardTvMoney(int32_t amount);
    void GrantAwardMoney(int32_t amount);
    void RecieveSponshordhipBonus(int32_t amount);
    virtual void SpendDevFunds(int32_t amount);
    void PaySeverance(int32_t amount);
    virtual void PaySigningOnFee(int32_t amount);
    virtual void PaySigningOnFee(int32_t wage, int32_t term, bool signingFromAnotherClub);
    void PayAgentFee(int32_t amount);
    virtual void PayAgentFee(int32_t wage, int32_t term);
    // The buyer's side; a payee club books the sale (fee, reinvested budget, its agent's cut).
    void PayTransferFee(Club* payee, int32_t amount, bool usingWitheldFunds);
    void ReceiveTransferFee(int32_t amount);
    void WitholdTransferFunds(int32_t amount);
    void ReleaseWitheldTransferFunds(int32_t amount);
    // Taken off the next week's wages.
    void FinePlayer(int32_t fineAmount);
    // The season-target bonus goes out with the next weekly wages.
    void PayEndOfSeasonRewardBonus() { _payHitSeasonTargetBonus = true; }
    // The parachute payment of a relegated club; 0 ends it.
    virtual void SetSupplementaryPayment(float amount) { _supplementaryMoney = amount; }
    void AddLoaneeWage(int32_t wage);
    void RemoveLoaneeWage(int32_t wage);
    void ResetTransferCosts() { _twTransferCosts = 0; }
    void SetCreateAClubBalance();

    // ---- Fees.
    // The agents' share of a fee: the user's agent's, 0.1 without one; every club pays the same.
    static float GetAgentRate();
    static int32_t GetAgentFee(int64_t amount);
    static int32_t GetAgentFee(int32_t wage, int32_t term);
    static int32_t GetSigningOnFee(int32_t wage, int32_t term, bool signingFromAnotherClub);

    // ---- Queries.
    virtual int32_t GetTotalWageBill(bool includeLoanees) const;
    int32_t GetTotalPlayerWageBill(bool includeLoanees) const;
    int32_t GetAveragePlayerWageBill() const;
    int64_t GetAnnualIncome() const;
    int64_t GetAnnualOutgoings() const;
    virtual int32_t GetAnnualNet() const;
    int64_t GetLastWeekIncome() const;
    int64_t GetLastWeekOutgoings() const;
    int64_t GetLastWeekNet() const { return GetLastWeekIncome() - GetLastWeekOutgoings(); }
    int64_t GetTransferIncome() const;
    int64_t GetTransferOutgoings() const;
    virtual int64_t GetTransferProfitLoss() const { return GetTransferIncome() - GetTransferOutgoings(); }
    float GetGateReceiptsPerGame() const;
    float GetMerchRevenuePerGame() const;
    float GetAverageTicketPrice() const;
    int32_t GetFinancialFairPlay() const;
    int32_t GetEndOfSeasoRewardBonus() const;
    int64_t GetProjectedAnnualWage() const;
    int64_t GetProjectedAnnualSpend() const;
    int32_t GetWeeklyCommercialIncome() const;
    // 0.01 x the commercial manager's rating, 0.0075 x the manager's without one.
    float GetCommercialLevel() const;

    // ---- Ticket prices.
    static int32_t GetBaseVenueTicketPrice(const Club& ground);
    // forGatePrice is a percentage of the user's club's base price.
    static float GetActualTicketPrice(int32_t forGatePrice);
    static int32_t GetHomeVenueTicketPrice(const Club& ground);
    static int32_t GetNeutralVenueTicketPrice(const Club& homeTeam, const Club& awayTeam);

    // ---- The week, the match and the season.
    virtual void UpdateWeeklyFinances();
    // Called for the home club, then for the away club.
    void AddFixtureRevenue(const FixtureRevenue& fixture);
    // 15 June, the user's club.
    void FinaliseSeasonTicketSales();
    virtual void ProcessEndOfSeasonCosts(bool boradWillDevelopNewStadium);
    virtual void ProcessTaxAndDividends(bool boradWillDevelopNewStadium);

    // ---- Sponsorship and stadium advertising. A slot holds a weekly amount, except naming rights,
    // which holds the whole deal's value (paid in thirds); a board or premium partner holds what was
    // booked for the rest of the season when it was let.
    static constexpr int StadiumBoards = 8;
    int32_t GetSponsor(int type) const;
    host::Date GetSponsorExpiry(int type) const;
    void UpdateSponsorship(int type, int32_t sponsor, int32_t expiryYear, int32_t revenue);
    int32_t GetSponsorshipRevenue(int type, bool annual) const;
    int32_t GetBaseSponsorshipAmount(int type, bool annual) const;
    // type a PremiumAdvertisingType value; its max is the naming-rights value.
    int32_t GetPremiumSponsorshipAmount(int type, bool annual) const;
    static int32_t RoundSponsorship(float sponsorship);
    int32_t GetBaseAmountForNewContract(int type) const;
    float GetBoardExpectations(int type) const;
    int32_t GetBoardSponsorshipExpectations(int type, bool annual) const;
    static void CheckForSponsorshipAchievements(int64_t totalRevenue);
    virtual void SetSponsorsForNewManager();
    // Daily, the user's club: expiries, renewals and offers for vacant slots.
    void CheckSponsorshipRenewals();
    void GenerateNewSponsorshipOffers(int type);
    void CreateSponsorOffer(int type, int32_t startSponsor, int numOffers, bool finalOffer, int mailDelay);
    // Accepting a naming-rights offer: the deal is stored and its first third paid.
    void AcceptNamingRightsOffer(int32_t sponsor, int32_t value, int32_t expiryYear);
    // The new season's advertising: boards cleared, board offers counted, the naming-rights third.
    void StartSeasonSponsorship();
    // Daily, the user's club: board, premium partner and naming-rights offers.
    void UpdateStadiumAdvertoserEmails();
    int GetNumStadiumAdvertisingSlots() const;
    bool IsStadiumAdvertisingSlotAvailable() const;
    int GetStadiumAdvertisingSlotsAvailable() const;
    void ClearAllAdvertiseringSlots();
    int32_t RecalculateRemainingAdvertisingOffers(bool renewal);
    int32_t GetRemaingAdvertisingOffers() const { return _remainingStadiumAdvertisingOffers; }
    void UseAdvertisingOffer();
    int32_t GetRemainingPremiumAdvertisingOffers(int advertisingType) const;
    void SetRemainingAdvertisingOffers(int advertisingType, int32_t amount);
    // Lets the first free usable board; false (nothing booked) when none is free.
    bool UpdateStadiumAdvertiser(int32_t sponsor, int32_t revenue);
    bool UpdatePremiumStadiumAdvertiser(int type, int32_t sponsor, int32_t revenue);
    int32_t GetStadiumAdvertiser(int slot) const;
    int32_t GetStadiumAdvertiserRevenue(int slot) const;
    int32_t GetPremiumStadiumAdvertiser(int type) const;
    int32_t GetPremiumStadiumAdvertiserRevenue(int type) const;
    // The ground's name under a naming-rights deal; empty without one.
    std::string GetNamingRightsGroundName() const;

    // ---- Budgets (W the season wage budget, C this season's changes to it).
    // Sets the season's budgets from the club's own data; the peers' fanbase is summed here.
    void CalculateBudgets();
    // The same with the fanbase of the club's television peers already summed.
    void CalculateBudgets(int64_t peerFanbase);
    // Every club's budgets in one pass, the peers' sums built once per country and tier.
    static void CalculateAllBudgets(const std::vector<Club*>& clubs);
    // The clubs whose fanbase makes up a club's television money: its country's clubs of its tier,
    // or of the bottom league for a club outside the pyramid.
    int GetTVPeerTier() const;
    float GetTVMoney() const;
    float GetTVMoney(int64_t peerFanbase) const;
    virtual float GetExpectationsModifier(int expectedFinish) const;
    virtual int32_t GetWageBudget(float expMod) const;
    int32_t GetTransferBudget(float expMod) const;
    static float GetWageModifier(int tier);
    static float GetTVModifier(int tier);
    static float GetTransferModifier(int tier);
    static float GetFinancialHealthModifier(FinancialHealthMod type, const Club* forClub);
    static int32_t GetBoardRecommendWageForStaffFromClub(const Staff& staff, Club& fromClub);

    virtual int32_t GetTotalWageBudget() const;
    virtual int32_t GetWeeklyWageBudget() const;
    int32_t GetInitialWageBudget() const { return _wageBudget; }
    int32_t GetInitialWeeklyWageBudget() const { return _wageBudget / 52; }
    int32_t GetRemainingWageBudget(bool perWeek) const;
    // The season's transfer-side spending: fees, development and agents.
    int64_t GetTransferSpending() const;
    virtual int32_t GetRemainingTransferBudget(bool excludeWitheld) const;

    // Moves between the budgets; false and nothing moved for a negative amount or one beyond the
    // remaining budget (unless ignoreBudgetLimit).
    bool TransferToWageBudget(int32_t amount, bool ignoreBudgetLimit);
    bool WageToTransferBudget(int32_t amount);
    void AdjustWageBudget(float percent);
    void NewBoardInvestment(int32_t transferBudgetIncrease, int32_t wageBudgetIncrease);
    int32_t NewBoardInvestmentReduction();

    int32_t GetBaseInvestment() const;
    int32_t GetInvestmentForType(InvestmentType type) const;
    // The wage cap percentage, the funds and the fanbase percentage of a type; all 0 for no type.
    void GetInvestmentIncrease(InvestmentType type, int32_t& wageCapIncrease, int32_t& addedFunds, float& fanbase) const;
    virtual void ClubInvestment(InvestmentType type);
    float GetWageCapMultiplier() const;
    std::string GetWageCapMultiplierText() const;

    bool GetNewBudgetsIfWageIncreaseRequestAccepted(int32_t& newWageBudget, int32_t& newTransferBudget) const;
    bool CanAffordWageBudgetIncrease() const;
    void AcceptWageBudgetIncreaseRequest();
    void AcceptEmergencyWageBudgetIncreaseRequest(float emergencyAmount);
    void RequestWageBudgetIncrease();

    bool CanIncreaseBudgets() const;
    void GetNewBudgetsIfIncreaseAccepted(int32_t& newWageBudget, int32_t& newTransferBudget) const;
    void GetNewBudgetsIfTargetsLowered(int32_t& newWageBudget, int32_t& newTransferBudget) const;
    void GiveAllBudgetBoost();
    void AcceptAllBudgetIncreaseRequest();
    void AcceptAllBudgetDecreaseRequest();
    void RequestAllBudgetsIncrease();
    void RequestBudgetIncreaseForSeating();

    bool ForceWageBudgetIncreaseWhenOverBudget();
    bool ForceTransferBudgetIncreaseWhenOverBudget();
    void ClampBudgetsToCurrentSpending();
    // 5 to 99: the board's confidence in the club's money.
    int GetFinancialConfidence() const;
    bool ShouldForceSell() const;

    Club* _parentClub = nullptr;

    int8_t _financialHealth = 0;
    int32_t _balance = 0;
    int32_t _wageBudget = 0;
    int32_t _devBudget = 0;
    int32_t _initialTransferBudget = 0;
    int32_t _transferBudget = 0;
    float _tvMoney = 0.0f;
    float _supplementaryMoney = 0.0f;

    // The 58 ledger integers, in record order (see LedgerFields in the source).
    int32_t _lwCommercialIncome = 0;
    int32_t _lwCompetitionIncome = 0;
    int32_t _lwMerchIncome = 0;
    int32_t _lwSponsorshipIncome = 0;
    int32_t _twSponsorshipIncome = 0;
    int32_t _lwTVIncome = 0;
    int32_t _twTVIncome = 0;
    int32_t _lwGateIncome = 0;
    int32_t _lwTransferFeesIncome = 0;
    int32_t _lwOtherIncome = 0;
    int32_t _twMerchIncome = 0;
    int32_t _twGateIncome = 0;
    int32_t _homeGateReceiptsCollected = 0;
    int32_t _awayGateReceiptsCollected = 0;
    int32_t _neutralGateReceiptsCollected = 0;
    int32_t _netHomeGateReceiptsCollected = 0;
    int32_t _netAwayGateReceiptsCollected = 0;
    int32_t _netNeutralGateReceiptsCollected = 0;
    int32_t _twTransferFeesIncome = 0;
    int32_t _twCompetitionIncome = 0;
    int32_t _twOtherIncome = 0;
    int32_t _netCommercialIncome = 0;
    int32_t _netMerchIncome = 0;
    int32_t _netCompetitionIncome = 0;
    int32_t _netSponsorshipIncome = 0;
    int32_t _netTVIncome = 0;
    int32_t _netGateIncome = 0;
    int32_t _seasonTotalTicketPrice = 0;
    int32_t _netSeasonTotalTicketPrice = 0;
    int32_t _netTransferFeesIncome = 0;
    int32_t _netOtherIncome = 0;
    int32_t _lwDevCosts = 0;
    int32_t _lwTransferCosts = 0;
    int32_t _lwAgentCosts = 0;
    int32_t _lwWageCosts = 0;
    int32_t _lwWageFines = 0;
    int32_t _lwOtherWageCosts = 0;
    int32_t _lwOperatingCosts = 0;
    int32_t _lwStadCosts = 0;
    int32_t _lwCommercialCosts = 0;
    int32_t _lwTrainingCosts = 0;
    int32_t _lwAcademyCosts = 0;
    int32_t _twDevCosts = 0;
    int32_t _twTransferCosts = 0;
    int32_t _twAgentCosts = 0;
    int32_t _netDevCosts = 0;
    int32_t _netTransferCosts = 0;
    int32_t _netAgentCosts = 0;
    int32_t _netWageCosts = 0;
    int32_t _netOtherWageCosts = 0;
    int32_t _netOperatingCosts = 0;
    int32_t _netStadCosts = 0;
    int32_t _netCommercialCosts = 0;
    int32_t _netTrainingCosts = 0;
    int32_t _netAcademyCosts = 0;
    int32_t _witheldWages = 0;
    int32_t _witheldTransfer = 0;
    int32_t _netWageChanges = 0;

    SponsorshipArray _sponsorshipIds;
    SponsorshipArray _sponsorshipExpiryYears;
    SponsorshipArray _sponsorshipRevenueWeekly;

    int32_t _lastYearsTVRevenue = 0;
    int32_t _lastYearsSponsorshipRevenue = 0;
    int32_t _lastYearsGateReceipts = 0;
    int32_t _lastYearsMerchandiseRevenue = 0;
    int32_t _lastYearsCommercialSalesRevenue = 0;
    int32_t _lastYearsCompetitionIncome = 0;
    bool _payHitSeasonTargetBonus = false;

    // Elements 0 to 7 are the boards, 8 the scoreboard partner, 9 the digital partner.
    AdvertisingArray _stadiumAdvertisingIds;
    AdvertisingArray _stadiumAdvertisingRevenue;

    int32_t _remainingStadiumAdvertisingOffers = 0;
    int32_t _remainingStadiumNamingRightsOffers = 0;
    int32_t _remainingStadiumScoreboardPartnerOffers = 0;
    int32_t _remainingStadiumDigitalPartnerOffers = 0;
    int32_t _lastYearsRevenue = 0;
    int32_t _lastYearsNet = 0;
    int32_t _additionalBudgetFromFunds = 0;
    int32_t _seasonTicketSales = 0;

    // Not saved: rebuilt when the loans are registered after a load.
    int32_t _loanedOutWages = 0;

    // Working references of the sponsorship rules. Until Initialise they point at arrays of their
    // own; from then on at the saved arrays, so a club has exactly one set, the one that is saved.
    SponsorshipArray* sponsorshipIds;
    SponsorshipArray* sponsorshipExpiryYears;
    SponsorshipArray* sponsorshipRevenueWeekly;

    // Called at the end of every weekly update when set.
    std::function<void()> FinancesUpdated;

private:
    // The stored health, or the one the balance gives when a damaged file holds another.
    int ValidHealth() const;
    int32_t WeeklyStadiumCosts(Club& club) const;
    void UnlockRevenueAchievements() const;
    // A mail from "The Board" about the budgets of the user's club.
    void BudgetMail(int mailType, int32_t actionFlag, int32_t value1, int32_t value2, int32_t value3) const;
    // The season's budgets at an expectations modifier, rounded as the board sets them.
    int32_t RoundedWageBudget(float expMod) const;
    int32_t RoundedTransferBudget(float expMod) const;
    // The new season clears the week's and the season's ledger but for the sponsorship and
    // television money still to come, the fines and the held-back wages.
    void ClearSeasonLedger();
    // W + C in 64 bits.
    int64_t TotalWageBudget64() const { return static_cast<int64_t>(_wageBudget) + _netWageChanges; }

    SponsorshipArray m_workingSponsorshipIds;
    SponsorshipArray m_workingSponsorshipExpiryYears;
    SponsorshipArray m_workingSponsorshipRevenueWeekly;
};
