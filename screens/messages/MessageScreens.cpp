/*
 * Tells the game hub how to make the message screens. For a real screen, its own Register is
 * called first, then a factory is handed to the hub that passes the parent and the orientation on
 * to the screen's Create. The factories are filed under a group name, a screen kind or both.
 * Screens that have no class here get a PlaceholderPanel under the name or kind by which they are
 * looked up.
 */
#include "screens/messages/MessageScreens.h"

#include "screens/media/InterviewPanel.h"
#include "screens/media/ResignPopup.h"
#include "screens/messages/BoardOfDirectorsPanel.h"
#include "screens/messages/BudgetIncreasePopUp.h"
#include "screens/messages/MailBox_Panel.h"
#include "screens/messages/HintsAndTipsPanel.h"
#include "screens/messages/MailDisplay_Panel.h"
#include "screens/messages/ManagerAdvice_Panel.h"
#include "screens/messages/PhoneCallPopUp.h"
#include "screens/messages/PhysioPopUp.h"
#include "screens/messages/SimpleQuestionPopUp.h"
#include "screens/messages/TextEntryPopUp.h"
#include "screens/messages/TickerTapePopUp.h"
#include "ui/hub/GameHubScene.h"
#include "ui/hub/PlaceholderPanel.h"

#include "host/core/GameObject.h"

#include <string>

namespace {

// Screens an answer opens by name, each in a group of its own until it is built.
constexpr const char* kPlaceholders[] = {"Transfers Player Search", "Transfers Targets", "Commercial Overview"};

// Drops spaces and hyphens and adds the ending: "Transfers Player Search" becomes
// "TransfersPlayerSearchPopUp". Names that differ only in spaces or hyphens would end up in the
// same group.
std::string GroupOf(const std::string& name)
{
    std::string group;
    for (char c : name)
        if (c != ' ' && c != '-') group += c;
    // A pop-up group: the placeholder's back closes it.
    return group + "PopUp";
}

// A card a mail opens, found by its kind among the main screens until it is built.
void RegisterStandIn(ui::ScreenKind kind, const char* objectName, const char* titleTerm)
{
    // The lambda copies the two pointers, not the characters, so callers must pass strings that
    // outlive the registration, such as literals. The kind goes to the placeholder too, so that
    // the panel made matches the kind it is registered under.
    GameHubScene::RegisterScreen("MainNav", kind, [kind, objectName, titleTerm](host::GameObject* parent, bool landscape) {
        return PlaceholderPanel::Create(parent, landscape, objectName, titleTerm, kind);
    });
}

void RegisterMailScreens()
{
    // Both mail layouts are declared before either factory is handed over.
    MailBox_Panel::Register();
    MailDisplay_Panel::Register();
    GameHubScene::RegisterScreen(ui::ScreenKind::InboxScreen, [](host::GameObject* parent, bool landscape) {
        return MailBox_Panel::Create(parent, landscape);
    });
    // The mail display joins the "MainNav" group, while the inbox above is registered by kind
    // alone.
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::MailDisplayPanel, [](host::GameObject* parent, bool landscape) {
        return MailDisplay_Panel::Create(parent, landscape);
    });
    // This is the kind that the advice panel asks for when a player is pressed. A placeholder made
    // here is brought in like any other card.
    RegisterStandIn(ui::ScreenKind::PlayerInfoPanel, "Player Info", "PlayerInfo");
}

// These screens are registered by group name alone, without a kind, so the name string is what
// identifies them to the hub.
void RegisterConversationScreens()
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
            // The name serves as both object name and title term. Capturing the pointer is enough,
            // because the array holds string literals that live as long as the program.
            return PlaceholderPanel::Create(parent, landscape, name, name);
        });
    PhoneCallPopUp::Register();
    GameHubScene::RegisterScreen("PhoneCallPopUp", [](host::GameObject* parent, bool landscape) {
        return PhoneCallPopUp::Create(parent, landscape);
    });
}

// The hub's restart question, resignation, the interview, renaming, the manager's advice, the
// club's health check, the board and its budgets.
void RegisterSmallPopUps()
{
    // Each screen below follows the same two steps, its own Register and then the factory, so a
    // new pop-up needs both.
    SimpleQuestionPopUp::Register();
    GameHubScene::RegisterScreen(ui::ScreenKind::SimpleQuestionPopUp, [](host::GameObject* parent, bool landscape) {
        return SimpleQuestionPopUp::Create(parent, landscape);
    });
    ResignPopup::Register();
    GameHubScene::RegisterScreen(ui::ScreenKind::ResignPopUp, [](host::GameObject* parent, bool landscape) {
        return ResignPopup::Create(parent, landscape);
    });
    ManagerAdvice_Panel::Register();
    // Over whichever screen opened it, as the squad report does.
    GameHubScene::RegisterScreen("ManagerRecommendationsPopUp", ui::ScreenKind::ManagerAdvicePanel, [](host::GameObject* parent, bool landscape) {
        return ManagerAdvice_Panel::Create(parent, landscape);
    });
    InterviewPanel::Register();
    GameHubScene::RegisterScreen("InterviewPopUp", ui::ScreenKind::InterviewPanel, [](host::GameObject* parent, bool landscape) {
        return InterviewPanel::Create(parent, landscape);
    });
    HintsAndTipsPanel::Register();
    GameHubScene::RegisterScreen("HintsAndTipsPopUp", ui::ScreenKind::HintsAndTipsPanel, [](host::GameObject* parent, bool landscape) {
        return HintsAndTipsPanel::Create(parent, landscape);
    });
    BoardOfDirectorsPanel::Register();
    // The board is the one screen in this function that goes into the "MainNav" group; the others
    // get a pop-up group of their own or are registered by kind alone.
    GameHubScene::RegisterScreen("MainNav", ui::ScreenKind::BoardOfDirectorsPanel, [](host::GameObject* parent, bool landscape) {
        return BoardOfDirectorsPanel::Create(parent, landscape);
    });
    BudgetIncreasePopUp::Register();
    GameHubScene::RegisterScreen("BudgetIncreasePopUp", ui::ScreenKind::BudgetIncreasePopUp, [](host::GameObject* parent, bool landscape) {
        return BudgetIncreasePopUp::Create(parent, landscape);
    });
    TextEntryPopUp::Register();
    GameHubScene::RegisterScreen("TextEntryPopUp", ui::ScreenKind::TextEntryPopUp, [](host::GameObject* parent, bool landscape) {
        return TextEntryPopUp::Create(parent, landscape);
    });
}

} // namespace

// The single entry point; the hub has none of these screens from here until it has run.
void MessageScreens::Register()
{
    RegisterMailScreens();
    RegisterConversationScreens();
    RegisterSmallPopUps();
}
