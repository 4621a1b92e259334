#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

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

    // Sets the season's budgets from the club's own data (budget rules, filled in with them).
    void CalculateBudgets();
    // ---- The money rules the club's steps use; minimal until the finance rules are built, and
    // virtual so the club's tests can record them.
    virtual int32_t GetRemainingTransferBudget(bool /*excludeWitheld*/) const { return _transferBudget; }
    virtual int32_t GetWeeklyWageBudget() const { return _wageBudget / 52; }
    virtual int32_t GetTotalWageBill(bool /*includeLoanees*/) const { return 0; }
    // The annual wage budget at an expectation modifier.
    virtual int32_t GetWageBudget(float /*expectationsModifier*/) const { return _wageBudget; }
    virtual float GetExpectationsModifier(int /*expectedFinish*/) const { return 1.0f; }
    virtual int32_t GetTotalWageBudget() const { return _wageBudget; }
    virtual int64_t GetTransferProfitLoss() const { return 0; }
    virtual int32_t GetAnnualNet() const { return _lastYearsNet; }
    virtual int32_t GetThreshold() const { return 0; }
    // A larger number is worse, as the stored financial health.
    virtual int GetCurrentFinancialHealth() const { return _financialHealth; }
    virtual void SpendDevFunds(int32_t /*amount*/) {}
    virtual void ProcessEndOfSeasonCosts(bool /*developStadium*/) {}
    virtual void UpdateWeeklyFinances() {}
    virtual void ProcessTaxAndDividends(bool /*developStadium*/) {}
    virtual void AdjustFinancialHealth() {}
    virtual void UpdateBalance(int64_t amount) { _balance = static_cast<int32_t>(_balance + amount); }
    virtual void ReceiveFunds(int32_t amount) { _balance += amount; }
    virtual void ClubInvestment(InvestmentType /*type*/) {}
    // ---- Values and payments the player and staff contracts use.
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
    // Minimal until the finance rules are built; the bodies are in model/PlayerContract.cpp.
    virtual void PayAgentFee(int32_t wage, int32_t term);
    virtual void PaySigningOnFee(int32_t wage, int32_t term, bool signingFromAnotherClub);
    virtual void PaySigningOnFee(int32_t amount);
    // The weekly wage the club's board advises for a staff member; body in model/StaffContract.cpp.
    static int32_t GetBoardRecommendWageForStaffFromClub(const Staff& staff, Club& fromClub);
    virtual void SetSponsorsForNewManager() {}

    // The parachute payment of a relegated club; 0 ends it.
    virtual void SetSupplementaryPayment(float amount) { _supplementaryMoney = amount; }
    // 15 June: the season-ticket income of the new season.
    void FinaliseSeasonTicketSales() {}
    // The new season's sponsorship deals.
    void StartSeasonSponsorship() {}
    // Daily: sponsors whose deals run out ask to renew.
    void CheckSponsorshipRenewals() {}
    // Daily: mails about the stadium advertisers' boards.
    void UpdateStadiumAdvertoserEmails() {}
    // Television money into the current week's television income.
    void AwardTvMoney(int32_t amount) { _twTVIncome += amount; }
    // Prize money into the current week's competition income, booked by the weekly finance step.
    void GrantAwardMoney(int32_t amount) { _twCompetitionIncome += amount; }
    // The season-target bonus goes out with the next weekly wages.
    void PayEndOfSeasonRewardBonus() { _payHitSeasonTargetBonus = true; }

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
    SponsorshipArray m_workingSponsorshipIds;
    SponsorshipArray m_workingSponsorshipExpiryYears;
    SponsorshipArray m_workingSponsorshipRevenueWeekly;
};
