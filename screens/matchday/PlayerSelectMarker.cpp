/*
 * Builds a draggable player card for team selection, dresses it, and turns drags and clicks into
 * calls on the selection panel. A drag starts in OnDrag, which notes the old parent and tells the
 * panel; OnEndDrag passes the release point to PlayerDropped, which gathers what lies there and
 * lets DropOn choose between a swap and a move. The marker doesn't change the selection itself:
 * the panel does, and an unhandled drop puts the card back under its old parent. SetPlayer has to
 * come before any of this has an effect, since it supplies the panel.
 */
#include "screens/matchday/PlayerSelectMarker.h"

#include "host/core/GameObject.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Graphic.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "screens/matchday/PlayerDropZone.h"
#include "screens/matchday/TeamSelection_Panel.h"
#include "services/Avatar.h"
#include "ui/framework/RatingColour.h"

namespace {

// Create sets this tag and DropOn looks for it on other cards, so both must use the same constant.
constexpr const char* kMarkerTag = "PlayerMarker";

host::Text* AddLabel(host::GameObject* parent, const char* name, host::Vector2 at, host::Vector2 size, int fontSize)
{
    host::RectTransform* rect = host::RectTransform::CreateObject(name, parent);
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    auto* text = rect->gameObject()->AddComponent<host::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(host::Color::FromBytes(0x1B, 0x26, 0x3B));
    text->SetAlignment(host::TextAnchor::MiddleCenter);
    return text;
}

// Walks up the parents until it meets the ancestor or runs out. An object counts as under itself,
// which lets PlayerDropped leave out the card along with its parts.
bool IsUnder(const host::GameObject* object, const host::GameObject* ancestor)
{
    for (const host::GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

} // namespace

// Assembles the card in code and stores the parts that SetPlayer fills later. The new marker has
// no player and no panel, and starts as Unpicked.
PlayerSelectMarker* PlayerSelectMarker::Create(host::GameObject* parent, const std::string& name)
{
    host::RectTransform* rect = host::RectTransform::CreateObject(name, parent);
    rect->SetSizeDelta({150, 190});
    host::GameObject* object = rect->gameObject();
    object->SetTag(kMarkerTag);
    object->AddComponent<host::Image>()->SetColor(host::Color(1, 1, 1, 0.85f));
    auto* marker = object->AddComponent<PlayerSelectMarker>();

    host::RectTransform* role = host::RectTransform::CreateObject("Marker Position", object);
    role->SetAnchors({0, 1}, {0, 1});
    role->SetPivot({0, 1});
    role->SetSizeDelta({56, 34});
    marker->positionBackground = role->gameObject()->AddComponent<host::Image>();
    marker->_posName = AddLabel(role->gameObject(), "Marker Position Name", {0, 0}, {56, 34}, 22);
    marker->_posName->SetColor(host::Color::White());

    host::RectTransform* rating = host::RectTransform::CreateObject("Marker Rating", object);
    rating->SetAnchors({1, 1}, {1, 1});
    rating->SetPivot({1, 1});
    rating->SetSizeDelta({50, 34});
    rating->gameObject()->AddComponent<host::Image>();
    marker->_playerRatingText = AddLabel(rating->gameObject(), "Marker Rating Number", {0, 0}, {50, 34}, 24);
    marker->_playerRatingTextCol = marker->_playerRatingText->gameObject()->AddComponent<RatingColour>();

    marker->_avatar = Avatar::Create(object, 96.0f);
    host::RectTransform::Of(marker->_avatar->gameObject())->SetAnchoredPosition({0, 20});
    marker->_playerNameText = AddLabel(object, "Marker Name", {0, 16}, {146, 34}, 22);

    host::RectTransform* fitness = host::RectTransform::CreateObject("Marker Fitness", object);
    fitness->SetAnchors({0, 0}, {1, 0});
    fitness->SetPivot({0.5f, 0});
    // The bar stretches with the card and the size is added to it, so 150 - 16 leaves it 134 wide,
    // with 8 free on each side.
    fitness->SetSizeDelta({-16, 10});
    fitness->SetAnchoredPosition({0, 4});
    fitness->gameObject()->AddComponent<host::Image>()->SetColor(host::Color(0, 0, 0, 0.3f));
    host::RectTransform* fill = host::RectTransform::CreateObject("Marker Fitness Fill", fitness->gameObject());
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    fill->gameObject()->AddComponent<host::Image>();
    marker->_fitnessSlider = fitness->gameObject()->AddComponent<host::Slider>();
    marker->_fitnessSlider->SetFillRect(fill);
    // The slider only displays fitness; the user must not be able to change it by touch.
    marker->_fitnessSlider->SetInteractable(false);

    // Only the card takes hits: a drop reads the tag of the card, never of its parts.
    for (host::Graphic* graphic : object->GetComponentsInChildren<host::Graphic>(true))
        if (graphic->gameObject() != object) graphic->SetRaycastTarget(false);
    return marker;
}

const char* PlayerSelectMarker::PositionName(int position)
{
    return PlayingPositionName(static_cast<PlayingPosition>(position));
}

// Binds the card to a player and redraws it. Null drops the link but leaves the earlier face and
// texts as they were.
void PlayerSelectMarker::SetPlayer(Player* player, TeamSelection_Panel* panel)
{
    _player = player;
    _selectionPanel = panel;
    if (!player) return;
    if (_avatar) _avatar->SetFromSeed(player->_avatarID);
    // Uses the state held now. It also notes the player, so a following SetSelectionState with the
    // same state has nothing to do.
    Dress();
    if (_playerNameText) _playerNameText->SetText(player->_playerName);
    if (_posName) _posName->SetText(PositionName(static_cast<int>(player->_position)));
    const int rating = player->GetRoundedOverallRating();
    if (_playerRatingText) _playerRatingText->SetText(std::to_string(rating));
    if (_playerRatingTextCol) _playerRatingTextCol->SetRating(rating);
    if (_fitnessSlider) {
        // Fitness of 64 gives a slider value of 0.64 and the colour for 6.4 out of ten.
        _fitnessSlider->SetValueWithoutNotify(static_cast<float>(player->_fitness) / 100.0f);
        if (host::RectTransform* fill = _fitnessSlider->fillRect())
            if (auto* image = fill->gameObject()->GetComponent<host::Image>())
                image->SetColor(Player::GetAverageMatchRatingColor(_fitnessSlider->value() * 10.0f));
    }
    if (positionBackground) positionBackground->SetColor(Utils::GetRoleColour(player->_position));
}

void PlayerSelectMarker::SetSelectionState(SelectionState state)
{
    // The same player in the same place keeps his clothes: nothing to draw again.
    if (state == _state && m_dressedFor == _player) return;
    _state = state;
    if (_player) Dress();
}

// Chooses the clothes from position, state and kit, and notes whom they are for, which is what
// SetSelectionState compares against.
void PlayerSelectMarker::Dress()
{
    if (!_avatar || !_player) return;
    m_dressedFor = _player;
    // A goalkeeper looks the same in all three states, so the state is not consulted.
    if (_player->_position == PlayingPosition::GK) {
        _avatar->SetPlayerClothes(2);
        return;
    }
    const MatchKit& kit = TeamSelection_Panel::KitOf(*_player);
    switch (_state) {
    case SelectionState::Unpicked: _avatar->SetPlayerClothes(0, host::Color::White(), host::Color::White()); break;
    case SelectionState::Substitute: _avatar->SetPlayerClothes(1, kit.color1, kit.color2); break;
    // Number 0 is the unpicked look, so kit styles are shifted by one: style 0 is worn as 1, style
    // 2 as 3.
    case SelectionState::StartingEleven: _avatar->SetPlayerClothes(kit.kitStyle + 1, kit.color1, kit.color2); break;
    }
}

// Breaks the link from both sides. The zone is told first, because its pointer is lost once the
// marker's own link is cleared.
void PlayerSelectMarker::ClearZone()
{
    if (!_currentDropZone) return;
    _currentDropZone->ClearMarker();
    _currentDropZone = nullptr;
}

// Moves the card with the pointer. The first event also notes the parent to return to, before the
// panel is told and can rearrange anything.
void PlayerSelectMarker::OnDrag(host::PointerEventData& e)
{
    if (!interactable) return;
    if (!dragging) {
        dragging = true;
        prevParent = gameObject()->parent();
        if (_selectionPanel) _selectionPanel->PlayerGrabbed(this);
    }
    // Read after the grab, so the pointer is converted into the space of whichever parent the card
    // has by then. If the conversion fails, the card stays where it is for this event.
    host::RectTransform* parent = host::RectTransform::Of(gameObject())->ParentRect();
    host::Vector2 local;
    if (parent && parent->ScreenPointToLocal(e.position, local)) host::RectTransform::Of(gameObject())->SetLocalPosition(local);
}

void PlayerSelectMarker::OnEndDrag(host::PointerEventData& e) { PlayerDropped(e.position); }

void PlayerSelectMarker::OnPointerClick(host::PointerEventData&)
{
    if (interactable && _selectionPanel) _selectionPanel->PlayerPressed(this);
}

// Ends a drag: collects the objects under the pointer, lets DropOn act on them, and undoes the
// drag if nothing was done.
void PlayerSelectMarker::PlayerDropped(host::Vector2 pointer)
{
    if (!interactable) return;
    std::vector<host::GameObject*> hits;
    for (host::Graphic* graphic : host::EventSystem::RaycastAll(pointer))
        // The marker's own card and parts are under the pointer too.
        if (!IsUnder(graphic->gameObject(), gameObject())) hits.push_back(graphic->gameObject());
    bool handled = false;
    if (!hits.empty()) DropOn(hits, handled);
    // Cleared before the early return below, so that the next drag is again seen as a new one and
    // notes its own parent.
    dragging = false;
    if (handled) return;
    // Not handled: the card goes back to the middle of the parent it was lifted from. Clearing the
    // pointer keeps a later call from using it again.
    if (prevParent) {
        gameObject()->SetParent(prevParent);
        host::RectTransform::Of(gameObject())->SetLocalPosition({0, 0});
        prevParent = nullptr;
    }
}

// The first hit with a zone tag decides the drop. Hits without one are passed over, so a marker
// with no zone beneath it does not cause a swap.
void PlayerSelectMarker::DropOn(const std::vector<host::GameObject*>& hits, bool& handled)
{
    for (host::GameObject* hit : hits) {
        const bool pitch = hit->CompareTag("PlayerDropZone");
        const bool bench = hit->CompareTag("SubsDropZone");
        const bool unpicked = hit->CompareTag("UnpickedDropZone");
        if (!pitch && !bench && !unpicked) {
            host::RectTransform::Of(gameObject())->SetLocalPosition({0, 0});
            continue;
        }
        // Without a panel no move can be made; handled stays false and PlayerDropped puts the card
        // back.
        if (!_selectionPanel) return;
        // One move per drop: a second tagged hit would undo a swap.
        handled = true;
        // The whole list is searched, since another marker may come before or after its zone. With
        // another player's card and a pitch zone under the pointer, the zone is met first as a
        // tagged hit, then the card is found here and the two swap instead of moving into a taken
        // slot.
        for (host::GameObject* other : hits) {
            auto* marker = other->CompareTag(kMarkerTag) ? other->GetComponent<PlayerSelectMarker>() : nullptr;
            if (marker && marker != this) {
                _selectionPanel->SwitchMarkers(this, marker);
                return;
            }
        }
        // No other marker was hit, so this is a plain move. Pitch and bench need the zone
        // component, because the panel is told which place was meant; the unpicked area is passed
        // without one.
        auto* zone = hit->GetComponent<PlayerDropZone>();
        if (pitch && zone) _selectionPanel->MoveToActive(this, zone);
        if (bench && zone) _selectionPanel->MoveToSubs(this, zone);
        if (unpicked) _selectionPanel->MoveToUnpicked(this);
        return;
    }
}
