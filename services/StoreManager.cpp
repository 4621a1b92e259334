#include "services/StoreManager.h"

#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/GameController.h"

#include <optional>

namespace {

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

int32_t StoreManager::GetBasePrice(PurchaseID) { return 0; }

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
    const int chosen = agent >= 0 && agent < Utils::AgentCount ? agent : Utils::AgentCount;
    if (!user->SpendCoins(Utils::GetAgentCost(chosen))) return false;
    user->SetAgent(chosen);
    return true;
}
