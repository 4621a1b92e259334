/*
 * Builds a small card for one squad slot and fills it from a player, or from nothing when the slot
 * is empty. Create lays out the parts once and keeps pointers to them; each SetPlayer call then
 * repaints the card through ShowPlayer or ShowEmpty, and after that sets the advice icon and the
 * injury mark. The player, priority and advice of the last call stay on the row, so the getters
 * and a press answer for what is on show. The drawing helpers skip parts that are null.
 */
#include "screens/messages/PlayerAdvice_Display.h"

#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutStyles.h"
#include "ui/framework/RatingColour.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "services/Avatar.h"

#include <algorithm>
#include <cmath>

namespace {

using ui::Between;
using ui::MakePart;
using ui::PartKind;

constexpr float kWidth = 120.0f;
constexpr float kHeight = 168.0f;

ui::Part Bar(const std::string& name, float bottom)
{
    // The coloured bar is a child of its back, so its anchors are fractions of the back and SetBar
    // can set the length by moving the right anchor alone. Each bar is 0.05 of the card high, 8.4
    // units of 168.
    return MakePart(PartKind::Image, name + " Back", Between({0.06f, bottom}, {0.94f, bottom + 0.05f})).Style("Backdrop").Children({
        MakePart(PartKind::Image, name, Between({0, 0}, {1, 1})).Style("Card"),
    });
}

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "PlayerAdviceRow";
    // The row's own size is fixed, while the parts inside it are placed by fractions of it, so
    // they scale with the card if its rectangle changes.
    layout.root = MakePart(PartKind::Button, "Advice Row", ui::At({0.5f, 0.5f}, {0, 0}, {kWidth, kHeight}))
                      .Sprite("RoundedPanel")
                      .Style("Backdrop")
                      .Children({
                          MakePart(PartKind::Image, "Advice Row Position Back", Between({0, 0.86f}, {1, 1})).Style("Card").Children({
                              MakePart(PartKind::Text, "Advice Row Position", Between({0, 0}, {1, 1})).Style("Caption"),
                          }),
                          MakePart(PartKind::Rect, "Advice Row Face", Between({0.18f, 0.36f}, {0.82f, 0.86f})),
                          MakePart(PartKind::Image, "Advice Row Rating Back", Between({0.66f, 0.64f}, {0.98f, 0.85f}))
                              .Sprite("RoundedPanel")
                              .Style("Card")
                              .Children({
                                  MakePart(PartKind::Text, "Advice Row Rating", Between({0, 0}, {1, 1})).Style("Line"),
                              }),
                          MakePart(PartKind::Image, "Advice Row Icon", Between({0.02f, 0.64f}, {0.3f, 0.85f})),
                          MakePart(PartKind::Image, "Advice Row Injury", Between({0.02f, 0.38f}, {0.24f, 0.54f})).Sprite("IconClose"),
                          MakePart(PartKind::Image, "Advice Row Listed", Between({0.76f, 0.38f}, {0.98f, 0.54f})).Style("Progress"),
                          MakePart(PartKind::Text, "Advice Row Name", Between({0.02f, 0.17f}, {0.98f, 0.36f})).Style("Caption"),
                          Bar("Advice Row Fitness", 0.1f),
                          Bar("Advice Row Sharpness", 0.03f),
                      });
    layout.handlers = {"Advice Row"};
    return layout;
}

void Show(host::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

void SetText(host::Text* text, const std::string& value, host::Color colour)
{
    if (!text) return;
    text->SetText(value);
    text->SetColor(colour);
}

constexpr host::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};
constexpr host::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

std::string PositionName(PlayingPosition position) { return host::Localisation::Get(Player::GetExactRoleString(position)); }

} // namespace

const ui::ScreenLayout& PlayerAdvice_Display::Layout()
{
    // Built on the first call and kept for the whole run, so Register and Create work from the
    // same description.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void PlayerAdvice_Display::Register() { ui::DeclaredScreens::Register(Layout()); }

PlayerAdvice_Display* PlayerAdvice_Display::Create(host::GameObject* parent)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, true);
    auto* row = built.root()->AddComponent<PlayerAdvice_Display>();
    built.Bind("Advice Row", [row] { row->OnPressed(); });
    // The face area runs from 0.18 to 0.82 of the width, hence 0.64: 76.8 units on a card 120
    // wide.
    row->_avatar = Avatar::Create(built.Find("Advice Row Face"), kWidth * 0.64f);
    row->_playerName = built.Get<host::Text>("Advice Row Name");
    // Long names shrink to the card rather than vanish.
    row->_playerName->SetResizeTextForBestFit(true);
    row->_playerName->SetAlignment(host::TextAnchor::MiddleCenter);
    row->_playerRating = built.Get<host::Text>("Advice Row Rating");
    // The rating goes through this component, which is given both the number's text and the frame
    // behind it; ShowPlayer only hands it the value.
    row->_playerRatingCol = built.Find("Advice Row Rating Back")->AddComponent<RatingColour>();
    row->_playerRatingCol->rating = row->_playerRating;
    row->_playerRatingCol->imageToColour = built.Get<host::Image>("Advice Row Rating Back");
    row->ratingFrame = built.Find("Advice Row Rating Back");
    row->_playerPos = built.Get<host::Text>("Advice Row Position");
    row->positionBackground = built.Get<host::Image>("Advice Row Position Back");
    row->_adviceIcon = built.Get<host::Image>("Advice Row Icon");
    row->_injuryIcon = built.Get<host::Image>("Advice Row Injury");
    row->_injuryIcon->SetColor(kRed);
    row->transferListed = built.Find("Advice Row Listed");
    row->fitness = built.Get<host::Image>("Advice Row Fitness");
    row->sharpness = built.Get<host::Image>("Advice Row Sharpness");
    // The order must match the indices ShowIcon uses for each advice.
    row->_icons = {ui::LayoutStyles::Sprite("IconPlay"), ui::LayoutStyles::Sprite("IconBack"),
                   ui::LayoutStyles::Sprite("IconCalendar"), ui::LayoutStyles::Sprite("IconClose"),
                   ui::LayoutStyles::Sprite("IconStar")};
    // Moved last, because the lookups above still read from it.
    row->m_layout = std::move(built);
    return row;
}

host::Color PlayerAdvice_Display::BarColour(float v)
{
    // Red stays full up to v = 0.625 and then falls to 0.25 at v = 1, while green climbs from
    // nothing at 0.3 to full at 1. For v = 0.8 that gives red 2.25 - 1.6 = 0.65 and green 0.5 /
    // 0.7, about 0.71.
    return {std::min(2.25f - 2.0f * v, 1.0f), std::min((v - 0.3f) / 0.7f, 1.0f), 0.0f, 1.0f};
}

void PlayerAdvice_Display::SetBar(host::Image* bar, float v)
{
    if (!bar) return;
    // Only the length is clamped, so a value above 1 cannot push the bar past its back; the colour
    // is worked out from v as given. A fitness of 75 arrives as 0.75 and fills three quarters.
    const float filled = std::clamp(v, 0.0f, 1.0f);
    bar->gameObject()->GetComponent<host::RectTransform>()->SetAnchors({0, 0}, {filled, 1});
    bar->SetColor(BarColour(v));
}

void PlayerAdvice_Display::SetPlayer(Player* player) { SetPlayer(player, SquadStatus::None, 0.0f, PlayingPosition::None, Advice::None); }

// A null player means an empty slot, which takes priority 2 and no advice whatever the caller
// passed. For a real player the advice kept is the one AdviceShown returns, which need not be the
// argument.
void PlayerAdvice_Display::SetPlayer(Player* player, SquadStatus /*status*/, float prio, PlayingPosition activePos,
                                     Advice advice)
{
    if (player) {
        ShowPlayer(*player, activePos);
        _upgradePriority = prio;
        _advice = ManagerAdvice::AdviceShown(player, prio, advice);
    } else {
        ShowEmpty(activePos);
        _upgradePriority = 2.0f;
        _advice = Advice::None;
    }
    _player = player;
    // Comes after the branches above, since ShowIcon reads the _advice they set.
    ShowIcon(prio);
    if (_injuryIcon) Show(_injuryIcon->gameObject(), player && player->IsInjured());
}

void PlayerAdvice_Display::ShowPlayer(Player& player, PlayingPosition activePos)
{
    if (_avatar) {
        _avatar->SetFromSeed(player._avatarID);
        _avatar->SetPlayerClothes(1, player.GetKitColor(1), player.GetKitColor(2));
    }
    // The cast drops the fraction, so 78.9 shows as 78.
    const int32_t rating = static_cast<int32_t>(player._overall);
    SetText(_playerName, player._playerName, host::Color::White());
    if (_playerRatingCol) _playerRatingCol->SetRating(rating);
    // White when the player's own position is the one the slot asks for, yellow when it differs.
    SetText(_playerPos, PositionName(player._position), player._position == activePos ? host::Color::White() : kYellow);
    SetBar(fitness, player._fitness / 100.0f);
    SetBar(sharpness, static_cast<float>(player._matchSharpness) / 100.0f);
    if (positionBackground) positionBackground->SetColor(Utils::GetRoleColour(player._position));
    Show(transferListed, player.IsTransferListed());
    Show(ratingFrame, true);
}

// Undoes what ShowPlayer may have left on the card, as the same row can be given a player first
// and nothing later. The position shown is the slot's, there being no player to take it from.
void PlayerAdvice_Display::ShowEmpty(PlayingPosition activePos)
{
    if (_avatar) _avatar->SetNullAvatar();
    SetText(_playerName, "???", kRed);
    if (_playerRating) _playerRating->SetText("");
    SetText(_playerPos, PositionName(activePos), host::Color::White());
    SetBar(fitness, 0.0f);
    SetBar(sharpness, 0.0f);
    if (positionBackground) positionBackground->SetColor(host::Color::Black());
    Show(transferListed, false);
    Show(ratingFrame, false);
}

void PlayerAdvice_Display::ShowIcon(float prio)
{
    if (!_adviceIcon) return;
    std::shared_ptr<host::Sprite> sprite;
    host::Color colour = host::Color::White();
    // Buy and None leave the sprite null, and a null sprite hides the icon at the end.
    switch (_advice) {
    case Advice::Upgrade:
        sprite = _icons[0];
        // The scale is turned round so that urgent upgrades look red: priority 1 gives
        // BarColour(0), while priority 0.2 gives BarColour(0.8), which is mostly green.
        colour = BarColour(1.0f - prio);
        break;
    case Advice::Sell: sprite = _icons[1]; break;
    case Advice::OneToWatch: sprite = _icons[2]; break;
    case Advice::Release: sprite = _icons[3]; break;
    case Advice::Star: sprite = _icons[4]; break;
    case Advice::Buy:
    case Advice::None: break;
    }
    _adviceIcon->SetSprite(sprite);
    _adviceIcon->SetColor(colour);
    Show(_adviceIcon->gameObject(), sprite != nullptr);
}

bool PlayerAdvice_Display::IconShown() const { return _adviceIcon && _adviceIcon->gameObject()->activeSelf(); }

host::Color PlayerAdvice_Display::PositionColour() const { return _playerPos ? _playerPos->color() : host::Color::Clear(); }

void PlayerAdvice_Display::OnPressed()
{
    // An empty slot ignores the press. With a player, managerParent is asked first and ssParent
    // only when there is no manager parent.
    if (!_player) return;
    if (managerParent) managerParent->PlayerPressed(_player);
    else if (ssParent) ssParent->PlayerPressed(_player);
}

// Read from the live rectangle and not from kWidth, so a row that has been resized reports its
// present size.
float PlayerAdvice_Display::GetWidth() const { return gameObject()->GetComponent<host::RectTransform>()->rect().width; }

float PlayerAdvice_Display::GetHeight() const { return gameObject()->GetComponent<host::RectTransform>()->rect().height; }
