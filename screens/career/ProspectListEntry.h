#pragma once

#include "host/core/Component.h"
#include "ui/framework/ScreenLayout.h"

class AcademyManager_Panel;
class U23ManagerPanel;
class Avatar;
class Player;
class RatingColour;
namespace host {
class GameObject;
class Image;
class Text;
}

// A youth prospect in the academy manager's list: face, rating, name and position; a press hands
// the player back to the list.
class ProspectListEntry : public host::Component {
public:
    Avatar* _avatar = nullptr;
    host::Text* _ratingText = nullptr;
    RatingColour* _ratingCol = nullptr;
    host::Text* _nameText = nullptr;
    host::Text* _positionText = nullptr;
    host::Image* positionBackground = nullptr;
    Player* _player = nullptr;
    AcademyManager_Panel* _academyParentPanel = nullptr;
    U23ManagerPanel* _u23ParentPanel = nullptr;

    void SetPlayer(Player* player, AcademyManager_Panel* parent);
    // The under-23 list's row.
    void SetPlayer(Player* player, U23ManagerPanel* parent);
    void Pressed();

    static const ui::ScreenLayout& Layout();
    static ProspectListEntry* Create(host::GameObject* parent);

private:
    void Show();
};
