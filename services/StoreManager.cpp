#include "services/StoreManager.h"

#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

int32_t StoreManager::GetBasePrice(PurchaseID) { return 0; }

bool StoreManager::HireAgent(int agent)
{
    TRVUser* user = World::CurrentUser();
    if (!user) return false;
    const int chosen = agent >= 0 && agent < Utils::AgentCount ? agent : Utils::AgentCount;
    if (!user->SpendCoins(Utils::GetAgentCost(chosen))) return false;
    user->SetAgent(chosen);
    return true;
}
