#pragma once

#include "host/core/Component.h"

class Avatar;
class BasePanel;
class MyStaffDataCard;
class RatingColour;
class Staff;
namespace host {
class Text;
}

// A staff member's button in a list: name, rating and face; a press opens his card, the staff
// market's for another club's staff, the user's own card otherwise.
class StaffBtn : public host::Component {
public:
    host::Text* staffName = nullptr;
    host::Text* rating = nullptr;
    RatingColour* ratingCol = nullptr;
    Avatar* staffAvatar = nullptr;
    Staff* staff = nullptr;
    // The staff market's card (a ui::StaffMarketCardScreen).
    BasePanel* staffDataCard = nullptr;
    MyStaffDataCard* myStaffDataCards = nullptr;

    void SetStaff(Staff* staffMember, BasePanel* genStaffDataCard, MyStaffDataCard* onlyMyStaffDataCards);
    void UpdateButton();
    void OnClick();

protected:
    void OnEnable() override;
};
