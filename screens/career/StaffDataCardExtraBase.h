#pragma once

#include "model/StaffType.h"

#include "host/core/Component.h"

class Club;
class Staff;

// Base of a staff card's role sections: it knows only which role to show.
class StaffDataCardExtraBase : public host::Component {
public:
    StaffType staffType = StaffType::Manager;

    // The role of the staff card on the same object (`Manager` when it shows no one).
    void UpdateCardData();

protected:
    // The user's club's holder of the section's role; none without a club or a holder.
    Staff* UserClubHolder() const;
};
