#include "services/StoreManager.h"

#include "model/ConstructionJob.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/ConstructionController.h"

namespace {

int32_t BaseCoins(StoreManager::PurchaseID purchaseID)
{
    using ID = StoreManager::PurchaseID;
    switch (purchaseID) {
    case ID::StadiumUpgrade: return 25000;
    case ID::StadiumExpedite: return 50;
    case ID::ConstructionExpedite: return 40;
    default: return 0;
    }
}

} // namespace

int32_t StoreManager::GetBasePrice(PurchaseID purchaseID)
{
    const TRVUser* user = World::CurrentUser();
    const int32_t multiplier = user ? user->GetStoreMultiplier() : 1;
    return BaseCoins(purchaseID) * multiplier;
}

bool StoreManager::PurchaseExpeditedConstruction(const ConstructionJob& job, int32_t cost)
{
    TRVUser* user = World::CurrentUser();
    if (!user || !ConstructionController::JobExists(job._clubID, job._jobType)) return false;
    if (cost < 0 || !user->SpendCoins(cost)) return false;
    ConstructionController::ExpediteConstruction(job._clubID, job._jobType);
    return true;
}
