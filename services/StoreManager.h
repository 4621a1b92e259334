#pragma once

#include <cstdint>
#include <string>

class ConstructionJob;
class Player;
class Staff;

// The coin price list and the coin purchases whose effect the store applies itself.
class StoreManager {
public:
    enum class PurchaseID : int32_t {
        PlayerRehab,
        BoostReputation,
        FitnessCamp,
        MoraleCamp,
        LuxuryRetreat,
        SquadRehabilitation,
        TrainStaff,
        MoraleBoost,
        SpeedUpScout,
        PRCampaign,
        BillionaireInvestment,
        LocalInvestment,
        GlobalInvestment,
        SupportersInvestment,
        CelebrityInvestment,
        FanbaseIncrease,
        StadiumUpgrade,
        StadiumExpedite,
        ConstructionExpedite,
        PlayerTraining,
        ManagerAwayTrip,
        StadiumAdvertisingPush,
        NamingRights,
        ScoreboardPartner,
        DigitalPartner,
        LuxuryStay,
        PlayerFitnessProgram,
        RetrainPlayerFirstPos,
        RetrainPlayerSecondPos,
        MultiMillionareInvestment,
        ChooseAnyClubMode,
        EmergingMarketsCampaign,
    };

    // One priced item as an offer shows it: a copy, so a screen charges the price it showed.
    class CurrencyPurchase {
    public:
        CurrencyPurchase(PurchaseID type, std::string name, std::string description, std::string info, int32_t price);

        void SetPrice(int32_t price) { _basePrice = price; }
        int32_t GetPrice() const { return _basePrice; }
        bool IsAvailable() const { return true; }

        PurchaseID _type;
        std::string _name;
        std::string _description;
        std::string _info;
        // Already multiplied by the store multiplier.
        int32_t _basePrice;
    };

    // The coin price of an item: its base (grown with this season's uses for the repeatable ones)
    // times the user's store multiplier; 0 for a value outside the list.
    static int32_t GetBasePrice(PurchaseID purchaseID);
    // The item's price now with its offer texts (empty where it has none).
    static CurrencyPurchase GetPurchaseData(PurchaseID purchaseID);
    // Spends the agent's cost in coins and makes him the user's agent; false, with nothing spent,
    // when the coins do not suffice. Any index but 0 to 3 hires agent 3, at his price.
    static bool HireAgent(int agent);
    // Pays the offer's price and applies the item; false (nothing changed) when the coins are short,
    // the item needs a club the user lacks, or it is paid through its own operation.
    static bool MakeCurrencyPurchase(const CurrencyPurchase& purchase);
    // Pays for a scout report on the player and shortlists him.
    static bool PurchaseScoutReport(Player& player);
    // Spends cost coins and speeds the club's running job of that kind up; false, nothing changed,
    // when the coins are short or no such job runs.
    static bool PurchaseExpeditedConstruction(const ConstructionJob& job, int32_t cost);
    // Coins only: the advertising screen applies the push.
    static bool PurchaseAdvertisingPush();

    // Each spends its price and applies its item; false, nothing changed, when the coins are short or
    // the item does not apply.
    // An injured player below 60 fitness: his recovery halves.
    static bool PurchasePlayerRehab(Player& player);
    // The price of a report on a player's potential: less for the user's own players and scholars,
    // less for a player of the club's own country; 0 without a player or a club.
    static int32_t GetPotentialReportCost(const Player* player);
    // Spends it and lets the user see the player's potential.
    static bool PurchasePotentialReport(Player& player);
    static int32_t GetPlayerRehabPrice(const Player& player);
    // Coins only: the caller applies the training.
    static bool PurchaseStaffTraining(const Staff& staff);
    static int32_t GetStaffTrainingPrice(const Staff* staff);
    static bool PurchaseExpeditedScoutSearch(int32_t position);
    static bool PurchasePlayerFitnessProgram(Player* player);
    // The agent's price for looking the other way: less from the user's own agent.
    static bool BribeAgent(int agent);
    static int32_t GetAgentBribeCost(int agent);
    // The premium advertising pushes: each spends its price; false, nothing spent, when the coins
    // are short. The offers they bring are counted by the caller.
    static bool PurchaseScoreboardPartner();
    static bool PurchaseDigitalPartner();
    static bool PurchaseNamingRights();
};
