#pragma once

#include "host/core/Component.h"

#include <string>

class Avatar;
class Player;
class RatingColour;
namespace host {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace host

// One player's marker on the live match's drawn pitch: face in his side's kit, name, position,
// rating, bookings, injury and fitness. Any widget may be absent.
class MatchPlayerDisplay : public host::Component {
public:
    // A marker of the live screen's look under `parent`.
    static MatchPlayerDisplay* Create(host::GameObject* parent, const std::string& name);

    void SetPlayer(Player* player);
    // Hidden without a player or once he is sent off.
    void UpdateDisplay();
    Player* GetPlayer() const { return _player; }

    host::Slider* _fitnessSlider = nullptr;
    host::Text* _nameText = nullptr;
    host::Text* _ratingText = nullptr;
    RatingColour* _ratingTextCol = nullptr;
    host::Text* _positionText = nullptr;
    host::Text* _matchRating = nullptr;
    host::Image* _injuryIcon = nullptr;
    host::Image* _bookingIcon = nullptr;
    host::Image* _matchRatingBG = nullptr;
    Avatar* _avatar = nullptr;

private:
    Player* _player = nullptr;
};
