#pragma once

#include "host/core/Component.h"
#include "host/ui/PointerEventData.h"
#include "screens/matchday/SelectionState.h"

class Avatar;
class Player;
class PlayerDropZone;
class RatingColour;
class TeamSelection_Panel;
namespace host {
class Image;
class Slider;
class Text;
}

// One player of the team selection: his face in his kit, name, position, rating and fitness. It
// is dragged onto a zone or another marker; what the drop means is read from the tags of the
// objects under the pointer.
class PlayerSelectMarker : public host::Component,
                           public host::IPointerClickHandler,
                           public host::IDragHandler,
                           public host::IEndDragHandler {
public:
    Player* _player = nullptr;
    host::Text* _playerNameText = nullptr;
    host::Text* _posName = nullptr;
    host::Text* _playerRatingText = nullptr;
    RatingColour* _playerRatingTextCol = nullptr;
    host::Slider* _fitnessSlider = nullptr;
    Avatar* _avatar = nullptr;
    host::Image* positionBackground = nullptr;
    PlayerDropZone* _currentDropZone = nullptr;
    SelectionState _state = SelectionState::Unpicked;
    TeamSelection_Panel* _selectionPanel = nullptr;
    bool interactable = true;
    host::GameObject* prevParent = nullptr;
    bool dragging = false;

    // A marker with all its parts, tagged "PlayerMarker", named `name`.
    static PlayerSelectMarker* Create(host::GameObject* parent, const std::string& name);

    void SetPlayer(Player* player, TeamSelection_Panel* panel);
    void SetSelectionState(SelectionState state);
    SelectionState GetSelectionState() const { return _state; }
    void SetInteractable(bool value) { interactable = value; }
    Player* GetPlayer() const { return _player; }
    void SetDropZone(PlayerDropZone* zone) { _currentDropZone = zone; }
    PlayerDropZone* GetDropZone() const { return _currentDropZone; }
    // Leaves its zone, if any.
    void ClearZone();

    // Follows the pointer; the first event of a drag lifts the marker out of its place.
    void OnDrag(host::PointerEventData& e) override;
    // The end of a drag: a move or a swap by what lies under the pointer, else back where it was.
    void PlayerDropped(host::Vector2 pointer);
    void OnEndDrag(host::PointerEventData& e) override;
    void OnPointerClick(host::PointerEventData& e) override;

    // The position's short name ("GK" ... "CF").
    static const char* PositionName(int position);

private:
    // The kit his side wears, by his state.
    void Dress();
    // Whether one of the hits is the tagged object of a drop zone.
    void DropOn(const std::vector<host::GameObject*>& hits, bool& handled);

    // The player the clothes were last put on for.
    const Player* m_dressedFor = nullptr;
};
