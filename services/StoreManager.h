#pragma once

#include <cstdint>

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

    // The coin price of an item: its base times the user's store multiplier. Only the building works
    // are priced yet; the rest of the list will be (grown with this season's uses for the repeatable
    // ones) when the store exists, and are free until then.
    static int32_t GetBasePrice(PurchaseID purchaseID);
    // Spends the agent's cost in coins and makes him the user's agent; false, with nothing spent,
    // when the coins do not suffice. Any index but 0 to 3 hires agent 3, at his price.
    static bool HireAgent(int agent);
    // Pays for an item and applies it; false (nothing changed) when it cannot be bought. Applies
    // the six outside investments to the user's club; the coins and the other items will follow.
    static bool MakeCurrencyPurchase(PurchaseID purchaseID);
    // Spends cost coins and speeds the club's running job of that kind up; false, nothing changed,
    // when the coins are short or no such job runs.
    static bool PurchaseExpeditedConstruction(const ConstructionJob& job, int32_t cost);
    // Spends the price of a stadium advertising push; false, nothing spent, when the coins are short.
    static bool PurchaseAdvertisingPush();

    // Each spends its price and applies its item; false, nothing changed, when the coins are short or
    // the item does not apply.
    // An injured player below 60 fitness: his recovery halves.
    static bool PurchasePlayerRehab(Player& player);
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
