/*
 * Gives a staff card's sections their role and the person who holds it. UpdateCardData has to run
 * first, since UserClubHolder looks up whatever role is stored.
 */
#include "screens/career/StaffDataCardExtraBase.h"

#include "screens/career/MyStaffDataCard.h"
#include "screens/career/StaffDataCard.h"

#include "host/core/GameObject.h"
#include "model/Club.h"
#include "model/World.h"

void StaffDataCardExtraBase::UpdateCardData()
{
    // The detailed card wins over the summary; with neither on the object the stored role stays.
    if (const auto* card = gameObject()->GetComponent<MyStaffDataCard>()) staffType = card->GetStaffType();
    else if (const auto* summary = gameObject()->GetComponent<StaffDataCard>()) staffType = summary->GetStaffType();
}

Staff* StaffDataCardExtraBase::UserClubHolder() const
{
    const Club* club = World::MyClub();
    const int role = static_cast<int>(staffType);
    if (!club || role < 0 || role >= static_cast<int>(StaffType::Max)) return nullptr;
    return club->_allStaff[static_cast<size_t>(role)];
}
