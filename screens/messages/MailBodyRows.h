#pragma once

#include "host/core/Component.h"

#include <string>

class Avatar;
class BasePanel;
class MyStaffDataCard;
class Player;
class RatingColour;
class Staff;
namespace host {
class GameObject;
class Image;
class Text;
} // namespace host

// A player's row in a mail: face, position, rating, name and club. Tapped, it opens the player
// information screen it was given; without one the row is not tappable.
class SquadComparerEntry : public host::Component {
public:
    Avatar* _avatar = nullptr;
    host::Text* _position = nullptr;
    host::Image* positionBackground = nullptr;
    RatingColour* _rating = nullptr;
    host::Text* _name = nullptr;
    host::Text* _clubName = nullptr;
    Player* _player = nullptr;
    // A ui::PlayerInfoScreen, or none.
    BasePanel* infoPanel = nullptr;

    void SetPlayer(Player* player, BasePanel* playerPanel);
    void OnClick();
};

// The rows of the mail display's lists, made one at a time under a list's object.
namespace MailBodyRows {

// Every row is this tall, so a skipped item's gap is one row.
float RowHeight(bool landscape);
// A player's row (the comparison's and the player lists').
SquadComparerEntry* MakePlayerRow(host::GameObject* parent, bool landscape);
// A staff member's row, opening his card (the market's for another club's staff).
host::GameObject* MakeStaffRow(host::GameObject* parent, bool landscape, Staff* staff, BasePanel* otherCard, MyStaffDataCard* myCard);
// An empty row keeping a skipped item's place.
host::GameObject* MakeGap(host::GameObject* parent, bool landscape);
// What a row reads: its name, position, rating and club, two spaces apart; empty for a gap.
std::string RowText(const host::GameObject* row);

} // namespace MailBodyRows
