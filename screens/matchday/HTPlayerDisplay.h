#pragma once

#include "host/core/Component.h"

#include <vector>

class Avatar;
class Player;
class RatingColour;
namespace host {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace host

// One player's row on the records screens: his face in his club's kit, his match's bookings,
// goals, assist and substitution, his rating and fitness. Any widget may be absent.
class HTPlayerDisplay : public host::Component {
public:
    // `cameOn`: he started on the bench and came on, at whatever time (a kick-off change comes on
    // at 0:00, the starters' own time).
    void SetPlayer(Player* player, bool starPlayer, bool cameOn);
    Player* GetPlayer() const { return _player; }

    host::Text* _playerName = nullptr;
    host::Text* _position = nullptr;
    host::Text* _matchRating = nullptr;
    host::Text* _playerRating = nullptr;
    RatingColour* _playerRatingCol = nullptr;
    Avatar* _playerAvatar = nullptr;
    host::GameObject* _visuals = nullptr;
    host::Image* _bookingIcon = nullptr;
    host::Image* _redcardIcon = nullptr;
    host::Image* _injuryIcon = nullptr;
    host::Image* _subIcon = nullptr;
    host::Image* _assistIcon = nullptr;
    host::Image* _matchRatingBG = nullptr;
    host::Image* _positionBG = nullptr;
    std::vector<host::Image*> _goalIcons;
    host::Image* starPlayerIcon = nullptr;
    host::Slider* _fitnessSlider = nullptr;

private:
    void ShowIcons(const Player& player, bool cameOn);

    Player* _player = nullptr;
};
