/*
 * Shows an injured player's condition and offers to buy his rehabilitation. ShowInjuredPlayer
 * stores the player's ID and brings the window in; BringIn then looks the player up and fills the
 * labels. A press on the buy button looks him up again, tries the purchase and either closes the
 * window or opens the panel for buying coins.
 */
#include "screens/messages/PhysioPopUp.h"

#include "screens/markets/TalkView.h"
#include "services/Avatar.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "messages/TickerAnswers.h"
#include "model/InjuryData.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/StoreManager.h"

namespace {

using TalkView::Label;
using TalkView::Press;
using ui::At;

// The part names double as keys for the label texts in BringIn and for the bindings in Create, so
// a rename has to be made in each place. The portrait list names every part and stacks the two
// buttons, which stand side by side in landscape.
ui::ScreenLayout MakeLayout()
{
    std::vector<ui::Part> parts{
        ui::MakePart(ui::PartKind::Rect, "Physio Face", At({0.5f, 0.5f}, {-560, 200}, {280, 280})),
        Label("playerName", At({0.5f, 0.5f}, {150, 330}, {1000, 70})),
        Label("injury", At({0.5f, 0.5f}, {150, 230}, {1000, 70})),
        Label("returnDate", At({0.5f, 0.5f}, {150, 130}, {1000, 70})),
        Label("returnToTrainingIn", At({0.5f, 0.5f}, {150, 30}, {1000, 70})),
        Label("costText", At({0.5f, 0.5f}, {150, -70}, {1000, 70})),
        Press("Physio Buy", At({0.5f, 0.5f}, {-220, -300}, {400, 100}), "PhysioBuyRehab"),
        Press("Physio Back", At({0.5f, 0.5f}, {220, -300}, {400, 100}), "Back", "ButtonBlue"),
    };
    std::vector<ui::PartOverride> portrait{
        {"Physio Face", At({0.5f, 0.5f}, {0, 520}, {280, 280})},
        {"playerName", At({0.5f, 0.5f}, {0, 300}, {900, 70})},
        {"injury", At({0.5f, 0.5f}, {0, 200}, {900, 70})},
        {"returnDate", At({0.5f, 0.5f}, {0, 100}, {900, 70})},
        {"returnToTrainingIn", At({0.5f, 0.5f}, {0, 0}, {900, 70})},
        {"costText", At({0.5f, 0.5f}, {0, -100}, {900, 70})},
        {"Physio Buy", At({0.5f, 0.5f}, {0, -400}, {500, 100})},
        {"Physio Back", At({0.5f, 0.5f}, {0, -540}, {500, 100})},
    };
    return TalkView::TalkLayout("Physio", std::move(parts), std::move(portrait), {"Physio Buy", "Physio Back"});
}

// A rehabilitation can be bought for an injured player below 60 fitness only.
bool CanRehab(const Player& player) { return player.IsInjured() && player._fitness < 60.0f; }

} // namespace

const ui::ScreenLayout& PhysioPopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void PhysioPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

PhysioPopUp* PhysioPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<PhysioPopUp>();
    built.Bind("Physio Buy", [popUp] { popUp->PurchasePressed(); });
    built.Bind("Physio Back", [popUp] { popUp->Dismiss(); });
    // The face is looked up before the layout is moved into the window below.
    popUp->avatar = Avatar::Create(built.Find("Physio Face"), 280.0f);
    popUp->m_layout = std::move(built);
    return popUp;
}

// Keeps the ID and not the pointer, so each later step asks the world for the player afresh. A
// null player is stored as -1.
void PhysioPopUp::ShowInjuredPlayer(Player* player)
{
    injuredPlayerID = player ? player->_pID : -1;
    BringIn();
}

// Any negative ID gives null without a lookup; callers must also expect null from the world for an
// ID it does not find.
Player* PhysioPopUp::InjuredPlayer() const { return injuredPlayerID < 0 ? nullptr : World::PlayerByID(injuredPlayerID); }

// The labels are filled only on the manager's call and only when the player is found.
void PhysioPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    const Player* injured = InjuredPlayer();
    if (!calledByManager || !injured) return;
    const Player& player = *injured;
    if (avatar) avatar->SetFromSeed(player._avatarID);
    TalkView::SetText(m_layout, "playerName", player._playerName);
    // A negative index stands for no injury entry, so no name is looked up for it.
    if (player._injuryIndex >= 0) TalkView::SetText(m_layout, "injury", InjuryData::GetInjuryName(player._injuryIndex));
    TalkView::SetText(m_layout, "returnDate", Utils::StringFormat("{0}", player.GetEstimatedDaysLeftUntilRecoveryString()));
    // The localised term is the format string, and the number of days is put into it.
    TalkView::SetText(m_layout, "returnToTrainingIn",
                      Utils::StringFormat(host::Localisation::Get("NumDays"), player.GetEstimatedDaysLeftUntilRecovery()));
    TalkView::SetText(m_layout, "costText", std::to_string(StoreManager::GetPlayerRehabPrice(player)));
    // Nothing to buy for a fit player, or one past 60 fitness: no button that would ask for coins.
    TalkView::Show(m_layout, "Physio Buy", CanRehab(player));
}

// The condition is checked again here and not left to the button's visibility: an injured player
// at 59.9 fitness can be treated, one at 60 cannot. If the purchase fails, the coins panel is
// opened and this window is not dismissed, so the player can try again.
void PhysioPopUp::PurchasePressed()
{
    Player* injured = InjuredPlayer();
    if (!injured || !CanRehab(*injured)) return;
    if (!StoreManager::PurchasePlayerRehab(*injured)) {
        if (PanelManager* manager = PanelManager::Instance.Get()) manager->ShowBuyCoinsPanel(true);
        return;
    }
    // Reached only after a successful purchase, so the report is never queued for a rehabilitation
    // that was not bought.
    TickerAnswers::QueueRehabReport(*injured);
    Dismiss();
}

std::string PhysioPopUp::TextOf(std::string_view part) const { return TalkView::TextOf(m_layout, part); }

// Reads the button's own active flag, which says nothing about whether the window around it is
// visible. A missing button counts as not shown.
bool PhysioPopUp::BuyShown() const
{
    const host::GameObject* buy = m_layout.Find("Physio Buy");
    return buy && buy->activeSelf();
}
