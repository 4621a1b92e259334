#include "services/StoreManager.h"

#include "model/Club.h"
#include "model/ConstructionJob.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "markets/transfers/TransferMarket.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/ConstructionController.h"
#include "simulation/GameController.h"

#include <optional>

namespace {

int32_t BaseCoins(StoreManager::PurchaseID purchaseID)
{
    using ID = StoreManager::PurchaseID;
    switch (purchaseID) {
    case ID::StadiumUpgrade: return 25000;
    case ID::StadiumExpedite: return 50;
    case ID::ConstructionExpedite: return 40;
    case ID::StadiumAdvertisingPush: return 2000;
    case ID::ScoreboardPartner: return 5000;
    case ID::DigitalPartner: return 4000;
    case ID::NamingRights: return 25000;
    default: return 0;
    }
}

std::optional<FinanceController::InvestmentType> InvestmentFor(StoreManager::PurchaseID id)
{
    using ID = StoreManager::PurchaseID;
    using Type = FinanceController::InvestmentType;
    switch (id) {
    case ID::BillionaireInvestment: return Type::Billionaire;
    case ID::GlobalInvestment: return Type::Global;
    case ID::LocalInvestment: return Type::Local;
    case ID::SupportersInvestment: return Type::Supporters;
    case ID::CelebrityInvestment: return Type::Celebrity;
    case ID::MultiMillionareInvestment: return Type::MultiMillionaire;
    default: return std::nullopt;
    }
}

} // namespace

int32_t StoreManager::GetBasePrice(PurchaseID purchaseID)
{
    const TRVUser* user = World::CurrentUser();
    const int32_t multiplier = user ? user->GetStoreMultiplier() : 1;
    return BaseCoins(purchaseID) * multiplier;
}

bool StoreManager::MakeCurrencyPurchase(PurchaseID purchaseID)
{
    const std::optional<FinanceController::InvestmentType> investment = InvestmentFor(purchaseID);
    Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    if (!investment || !club) return false;
    club->GetFinanceController().ClubInvestment(*investment);
    return true;
}

bool StoreManager::HireAgent(int agent)
{
    TRVUser* user = World::CurrentUser();
    if (!user) return false;
    // Stored as the agent whose price was paid, so the save keeps him.
    const int chosen = Utils::GetAgentIndex(agent);
    if (!user->SpendCoins(Utils::GetAgentCost(chosen))) return false;
    user->SetAgent(chosen);
    return true;
}

bool StoreManager::PurchaseExpeditedConstruction(const ConstructionJob& job, int32_t cost)
{
    TRVUser* user = World::CurrentUser();
    if (!user || !ConstructionController::JobExists(job._clubID, job._jobType)) return false;
    if (cost < 0 || !user->SpendCoins(cost)) return false;
    ConstructionController::ExpediteConstruction(job._clubID, job._jobType);
    return true;
}

namespace {

bool Spend(int32_t price)
{
    TRVUser* user = World::CurrentUser();
    return user && price >= 0 && user->SpendCoins(price);
}

} // namespace

bool StoreManager::PurchaseAdvertisingPush() { return Spend(GetBasePrice(PurchaseID::StadiumAdvertisingPush)); }

int32_t StoreManager::GetPlayerRehabPrice(const Player& player)
{
    return GetBasePrice(PurchaseID::PlayerRehab) * player.GetEstimatedDaysLeftUntilRecovery() + 1500;
}

bool StoreManager::PurchasePlayerRehab(Player& player)
{
    if (!player.IsInjured() || player._fitness >= 60.0f) return false;
    if (!Spend(GetPlayerRehabPrice(player))) return false;
    player.HalfDaysToRecovery();
    return true;
}

int32_t StoreManager::GetStaffTrainingPrice(const Staff* staff)
{
    if (!staff) return 0;
    return (Staff::GetCoachingLevelFromRating(staff->_rating) + 1) * GetBasePrice(PurchaseID::TrainStaff);
}

bool StoreManager::PurchaseStaffTraining(const Staff& staff) { return Spend(GetStaffTrainingPrice(&staff)); }

bool StoreManager::PurchaseExpeditedScoutSearch(int32_t position)
{
    if (!Spend(GetBasePrice(PurchaseID::SpeedUpScout))) return false;
    TransferMarket::OptimizeScoutSearch(static_cast<PlayingPosition>(position));
    return true;
}

bool StoreManager::PurchasePlayerFitnessProgram(Player* player)
{
    if (!player || !Spend(GetBasePrice(PurchaseID::PlayerFitnessProgram))) return false;
    player->_fitness = 100.0f;
    return true;
}

int32_t StoreManager::GetAgentBribeCost(int agent)
{
    const TRVUser* user = World::CurrentUser();
    return user && user->currentAgent == agent ? 2000 : 4000;
}

bool StoreManager::BribeAgent(int agent) { return Spend(GetAgentBribeCost(agent)); }

bool StoreManager::PurchaseScoreboardPartner() { return Spend(GetBasePrice(PurchaseID::ScoreboardPartner)); }

bool StoreManager::PurchaseDigitalPartner() { return Spend(GetBasePrice(PurchaseID::DigitalPartner)); }

bool StoreManager::PurchaseNamingRights() { return Spend(GetBasePrice(PurchaseID::NamingRights)); }
