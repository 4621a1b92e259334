#include "screens/messages/MessageScreens.h"

#include "screens/markets/HireAgentPopUp.h"
#include "screens/messages/PhysioPopUp.h"
#include "screens/messages/TickerTapePopUp.h"
#include "screens/services/PurchaseCoinsPlaceholder.h"
#include "ui/hub/GameHubScene.h"
#include "ui/hub/PlaceholderPanel.h"

#include "host/core/GameObject.h"

#include <string>

namespace {

// Screens an answer opens by name, each in a group of its own until it is built.
constexpr const char* kPlaceholders[] = {"Manager Recommendations", "Transfers Player Search", "Transfers Targets",
                                         "The Board - Main", "Commercial Overview"};

std::string GroupOf(const std::string& name)
{
    std::string group;
    for (char c : name)
        if (c != ' ' && c != '-') group += c;
    // A pop-up group: the placeholder's back closes it.
    return group + "PopUp";
}

} // namespace

void MessageScreens::Register()
{
    TickerTapePopUp::Register();
    PhysioPopUp::Register();
    GameHubScene::RegisterScreen("PhysioPopUp", [](host::GameObject* parent, bool landscape) {
        return PhysioPopUp::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("TickerTapePopUp", [](host::GameObject* parent, bool landscape) {
        return TickerTapePopUp::Create(parent, landscape);
    });
    for (const char* name : kPlaceholders)
        GameHubScene::RegisterScreen(GroupOf(name), [name](host::GameObject* parent, bool landscape) {
            return PlaceholderPanel::Create(parent, landscape, name, name);
        });
    GameHubScene::RegisterScreen("PurchaseCoinsPopUp", [](host::GameObject* parent, bool landscape) {
        return PurchaseCoinsPlaceholder::Create(parent, landscape);
    });
    GameHubScene::RegisterScreen("HireAgentPopUp", [](host::GameObject* parent, bool landscape) {
        HireAgentPopUp* agents = HireAgentPopUp::Create(parent, landscape);
        agents->gameObject()->SetName("Hire Agent Pop Up");
        return agents;
    });
}
