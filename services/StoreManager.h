#pragma once

#include <cstdint>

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

    // The coin price of an item. Will be the item's base (grown with this season's uses for the
    // repeatable ones) times the user's store multiplier; until the store exists, nothing is priced.
    static int32_t GetBasePrice(PurchaseID purchaseID);
    // Spends the agent's cost in coins and makes him the user's agent; false, with nothing spent,
    // when the coins do not suffice. Any index but 0 to 3 is the fifth agent.
    static bool HireAgent(int agent);
    // Pays for an item and applies it; false (nothing changed) when it cannot be bought. Applies
    // the six outside investments to the user's club; the coins and the other items will follow.
    static bool MakeCurrencyPurchase(PurchaseID purchaseID);
};
