/*
 * Builds a pop-up that offers a player up to two new positions, each on a card with its rating and
 * price, and sells the chosen one for coins. GetPotentialPositions loads a player: it stores his
 * ID and the two positions, then ShowOption fills or hides each card. Buy finds the player again
 * by that ID, charges him at the price GetRetrainingCost gives, starts the retraining timer,
 * saves, signals the purchase and closes. GetPotentialPositions therefore has to run before the
 * cards or Buy mean anything.
 */
#include "screens/career/PlayerRetraining_Popup.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/markets/TalkView.h"
#include "services/StoreManager.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"

#include <algorithm>
#include <string>

namespace {

using TalkView::Label;
using TalkView::Press;
using ui::At;

// One option's card: the position, its rating, the price and the button that buys it.
ui::Part OptionCard(int option, float x)
{
    const std::string n = std::to_string(option);
    // Create and the portrait overrides look parts up by these exact strings. The card is "Retrain
    // Option 1 Back" while the button inside it is "Retrain Option 1", so a renamed part has to
    // change in all three places.
    return ui::MakePart(ui::PartKind::Image, "Retrain Option " + n + " Back", At({0.5f, 0.5f}, {x, 0}, {560, 420}))
        .Sprite("RoundedPanel")
        .Style("Card")
        .Children({
            Label("Retrain Position " + n, ui::Between({0.05f, 0.78f}, {0.95f, 0.95f})),
            Label("Retrain Rating " + n, ui::Between({0.05f, 0.6f}, {0.95f, 0.77f})),
            Label("Retrain Price " + n, ui::Between({0.05f, 0.42f}, {0.95f, 0.59f})),
            Press("Retrain Option " + n, ui::Between({0.15f, 0.06f}, {0.85f, 0.32f}), "RetrainChoose"),
        });
}

ui::ScreenLayout MakeLayout()
{
    std::vector<ui::Part> parts{
        Label("Retrain Title", At({0.5f, 1}, {0, -70}, {1300, 80})),
        OptionCard(1, -330),
        OptionCard(2, 330),
        Label("Retrain None", At({0.5f, 0.5f}, {0, 0}, {1200, 80})),
        Press("Retrain Back", At({0.5f, 0}, {0, 50}, {400, 100}), "Back", "ButtonBlue"),
    };
    // Landscape sets the 560 wide cards side by side, their centres 660 apart, which leaves a gap
    // of 100. Portrait stacks them instead: centres 480 apart and 420 high, a gap of 60.
    std::vector<ui::PartOverride> portrait{
        {"Retrain Title", At({0.5f, 1}, {0, -70}, {900, 80})},
        {"Retrain Option 1 Back", At({0.5f, 0.5f}, {0, 260}, {700, 420})},
        {"Retrain Option 2 Back", At({0.5f, 0.5f}, {0, -220}, {700, 420})},
        {"Retrain None", At({0.5f, 0.5f}, {0, 0}, {900, 80})},
    };
    return TalkView::TalkLayout("PlayerRetraining_Popup", std::move(parts), std::move(portrait),
                                {"Retrain Option 1", "Retrain Option 2", "Retrain Back"});
}

void Show(host::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

} // namespace

const ui::ScreenLayout& PlayerRetraining_Popup::Layout()
{
    // Built on the first call and kept for the rest of the run, so Register and Create share one
    // layout and the returned reference stays valid.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void PlayerRetraining_Popup::Register() { ui::DeclaredScreens::Register(Layout()); }

PlayerRetraining_Popup* PlayerRetraining_Popup::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<PlayerRetraining_Popup>();
    built.Get<host::Text>("Retrain Title")->SetText(host::Localisation::Get("RetrainPlayer"));
    popUp->_posOption1 = built.Get<host::Text>("Retrain Position 1");
    popUp->_posRating1 = built.Get<host::Text>("Retrain Rating 1");
    popUp->_priceOption1 = built.Get<host::Text>("Retrain Price 1");
    popUp->_bgOption1 = built.Get<host::Image>("Retrain Option 1 Back");
    popUp->_posOption2 = built.Get<host::Text>("Retrain Position 2");
    popUp->_posRating2 = built.Get<host::Text>("Retrain Rating 2");
    popUp->_priceOption2 = built.Get<host::Text>("Retrain Price 2");
    popUp->_bgOption2 = built.Get<host::Image>("Retrain Option 2 Back");
    popUp->_noOption = built.Get<host::Text>("Retrain None");
    popUp->_noOption->SetText(host::Localisation::Get("RetrainNoOption"));
    popUp->_option1 = built.Find("Retrain Option 1 Back");
    popUp->_option2 = built.Find("Retrain Option 2 Back");
    built.Bind("Retrain Option 1", [popUp] { popUp->Option1_Pressed(); });
    built.Bind("Retrain Option 2", [popUp] { popUp->Option2_Pressed(); });
    built.Bind("Retrain Back", [popUp] { popUp->Dismiss(); });
    // Moved last, because the lookups and bindings above still need the built layout.
    popUp->m_layout = std::move(built);
    return popUp;
}

int PlayerRetraining_Popup::GetRole(int position)
{
    // Indexed by position: 0 gives role 0, 1 and 2 give 1, 3 to 6 give 2, 7 and 8 give 3. A
    // position outside the table falls back to role 0.
    static constexpr int kRoles[] = {0, 1, 1, 2, 2, 2, 2, 3, 3};
    return position >= 0 && position < 9 ? kRoles[position] : 0;
}

// Younger than 1 counts as 1.
float PlayerRetraining_Popup::GetRetrainingModifier(const Player& player)
{
    const int age = const_cast<Player&>(player).GetAgeForRules();
    // Each year of age adds a tenth: 16 gives about 0.1, 26 gives 1.1 and 30 gives 1.5.
    return static_cast<float>(26 - age) * -0.1f + 1.1f;
}

// Never below 0: a modifier below 0 (players under 15) would pay the user.
int32_t PlayerRetraining_Popup::GetRetrainingCost(const Player& player, int retrainOpt)
{
    // Any option other than 1 is priced as the second.
    const auto id = retrainOpt == 1 ? StoreManager::PurchaseID::RetrainPlayerFirstPos : StoreManager::PurchaseID::RetrainPlayerSecondPos;
    const float cost = GetRetrainingModifier(player) * static_cast<float>(StoreManager::GetBasePrice(id));
    // The cast drops the fraction: a base price of 25 at age 28 is about 32.5 and costs 32.
    return std::max(static_cast<int32_t>(cost), 0);
}

void PlayerRetraining_Popup::ShowOption(int option, PlayingPosition position, int rating)
{
    host::GameObject* card = option == 1 ? _option1 : _option2;
    const bool shown = position != PlayingPosition::None;
    Show(card, shown);
    // A hidden card keeps its old texts; they are overwritten when it is next shown.
    if (!shown) return;
    Player* player = World::PlayerByID(_playerID);
    SetText(option == 1 ? _posOption1 : _posOption2, host::Localisation::Get(Player::GetExactRoleString(position)));
    SetText(option == 1 ? _posRating1 : _posRating2, std::to_string(rating));
    // The same function sets the charge in Buy, so the price shown and the price paid follow one
    // rule.
    if (player) SetText(option == 1 ? _priceOption1 : _priceOption2, std::to_string(GetRetrainingCost(*player, option)));
    host::Image* back = option == 1 ? _bgOption1 : _bgOption2;
    if (back) back->SetColor(Utils::GetRoleColour(static_cast<PlayerRole>(GetRole(static_cast<int>(position)))));
}

void PlayerRetraining_Popup::GetPotentialPositions(Player* player)
{
    // Both options start empty: an option without a position keeps nothing of the last player.
    op1 = op2 = PlayingPosition::None;
    // Set before the ShowOption calls, which look the player up by this ID to work out the price.
    _playerID = player ? player->_pID : -1;
    Player::PotentialPositions positions;
    if (player) positions = player->GetPotentialPositions();
    op1 = positions.option1;
    op2 = positions.option2;
    ShowOption(1, op1, positions.option1Rating);
    ShowOption(2, op2, positions.option2Rating);
    // The "no option" text appears only when both cards are hidden.
    if (_noOption) _noOption->gameObject()->SetActive(op1 == PlayingPosition::None && op2 == PlayingPosition::None);
}

void PlayerRetraining_Popup::Buy(int option, PlayingPosition position)
{
    Player* player = World::PlayerByID(_playerID);
    TRVUser* user = World::CurrentUser();
    if (position == PlayingPosition::None || !player || !user) return;
    // Payment comes first, so a failed one adds no timer and leaves the pop-up open behind the
    // coin shop.
    if (!user->SpendCoins(GetRetrainingCost(*player, option))) {
        if (PanelManager* manager = PanelManager::Instance.Get()) manager->ShowBuyCoinsPanel(true);
        return;
    }
    user->AddRetrainingTimer(player->_pID, RetrainingDays, position);
    // Saved after both the payment and the timer, so one save holds the two together.
    PanelManager::DoNotifiedSave();
    retrainTriggered.Invoke();
    Dismiss();
}
