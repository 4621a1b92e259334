/*
 * Fills one display slot per agent and carries out the user's pick. Open prepares the slots;
 * OnAgentSelected hires through the store, then either asks for the coin panel or announces the
 * change and marks the choice dismissed.
 */
#include "markets/negotiation/AgentChoice.h"

#include "host/core/Localisation.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "services/StoreManager.h"

void AgentChoice::Open()
{
    dismissed = false;
    const TRVUser* user = World::CurrentUser();
    for (int agent = 0; agent < Utils::AgentCount; ++agent) {
        Slot& slot = slots[static_cast<size_t>(agent)];
        slot.avatar = Utils::GetAgentAvatar(agent);
        slot.name = Utils::GetAgentName(agent);
        slot.cost = Utils::StringFormat("{0:n0}", Utils::GetAgentCost(agent));
        slot.repBoost = host::Localisation::Get("RepBoost") + " +" + std::to_string(Utils::GetAgentRepBoost(agent));
        // Without a current user every agent can be picked.
        slot.enabled = !user || user->currentAgent != agent;
    }
}

void AgentChoice::OnAgentSelected(int agent)
{
    const TRVUser* user = World::CurrentUser();
    if (user && user->currentAgent == Utils::GetAgentIndex(agent)) return;
    if (!StoreManager::HireAgent(agent)) {
        // The choice is not dismissed here, so the user can pick again.
        ScreenRequests::Post(ScreenRequest::ShowPanel{ScreenRequest::Panel::BuyCoins, true});
        return;
    }
    AgentChangedEvent.Invoke();
    dismissed = true;
}
