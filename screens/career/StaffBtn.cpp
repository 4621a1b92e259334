/*
 * Shows one staff member on a list button and decides which card a press opens. SetStaff stores
 * the member with both possible cards and draws at once, and enabling the button draws again from
 * the stored member.
 */
#include "screens/career/StaffBtn.h"

#include "screens/career/MyStaffDataCard.h"
#include "ui/framework/RatingColour.h"
#include "ui/framework/ScreenInterfaces.h"

#include "host/core/Log.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Staff.h"
#include "model/World.h"
#include "services/Avatar.h"

#include <string>

void StaffBtn::OnEnable()
{
    if (staff) UpdateButton();
}

void StaffBtn::SetStaff(Staff* staffMember, BasePanel* genStaffDataCard, MyStaffDataCard* onlyMyStaffDataCards)
{
    staff = staffMember;
    staffDataCard = genStaffDataCard;
    myStaffDataCards = onlyMyStaffDataCards;
    UpdateButton();
}

void StaffBtn::UpdateButton()
{
    if (!staff) return;
    if (staffName) staffName->SetText(staff->_name);
    if (rating) rating->SetText(std::to_string(staff->_rating));
    if (ratingCol) ratingCol->SetRating(staff->_rating);
    if (staffAvatar) staffAvatar->SetFromSeed(staff->_avatarID);
}

void StaffBtn::OnClick()
{
    // An ID of -1 is treated like an empty button: the press is logged and no card opens.
    if (!staff || staff->_staffID == -1) {
        host::Log::Info("Staff button: no staff member to open");
        return;
    }
    const Club* club = World::MyClub();
    if (club && staff->GetClub() != club) {
        // The cast gives null both for a missing card and for one without the market interface,
        // and the press then ends here. The member is set before the card is brought in.
        auto* card = dynamic_cast<ui::StaffMarketCardScreen*>(staffDataCard);
        if (!card) return;
        card->SetStaffMember(staff);
        staffDataCard->BringIn();
        return;
    }
    if (!myStaffDataCards) return;
    myStaffDataCards->SetStaff(staff);
    myStaffDataCards->BringIn();
}
