/*
 * Puts the face of the user club's holder of one role on this object's avatar, when enabled and
 * again on each role change announced between Awake and OnDestroy.
 */
#include "screens/career/StaffAvatar.h"

#include "ui/hub/HomeScreen_Panel.h"

#include "host/core/GameObject.h"
#include "model/Club.h"
#include "model/Staff.h"
#include "model/World.h"
#include "services/Avatar.h"

void StaffAvatar::Awake()
{
    m_roleChanged = HomeScreen_Panel::OnPlayerRoleChanged.Subscribe([this] { Refresh(); });
}

void StaffAvatar::OnDestroy() { HomeScreen_Panel::OnPlayerRoleChanged.Unsubscribe(m_roleChanged); }

void StaffAvatar::Refresh()
{
    const Club* club = World::MyClub();
    // Max is no role and must not be used as an index below.
    if (_staffType == StaffType::Max) return;
    const Staff* staff = club ? club->_allStaff[static_cast<size_t>(_staffType)] : nullptr;
    Avatar* avatar = gameObject()->GetComponent<Avatar>();
    if (staff && avatar) avatar->SetFromSeed(staff->_avatarID);
}
