/*
 * Redraws the Avatar on the same object from the current user's stored seed, once in Start and
 * again on each change that CreateAvatar_Panel announces while this component is enabled.
 */
#include "screens/services/UserAvatar.h"

#include "host/core/GameObject.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "screens/services/CreateAvatar_Panel.h"
#include "services/Avatar.h"

void UserAvatar::Start() { SetupAvatar(); }

void UserAvatar::OnEnable()
{
    // The flag keeps a repeated enable from adding a second subscription whose token would replace
    // the first.
    if (m_subscribed) return;
    m_subscription = CreateAvatar_Panel::OnUserAvatarChanged.Subscribe([this] { SetupAvatar(); });
    m_subscribed = true;
}

void UserAvatar::OnDisable()
{
    if (!m_subscribed) return;
    CreateAvatar_Panel::OnUserAvatarChanged.Unsubscribe(m_subscription);
    m_subscribed = false;
}

void UserAvatar::SetupAvatar()
{
    Avatar* avatar = gameObject()->GetComponent<Avatar>();
    const DataManager* store = DataManager::Instance;
    if (avatar && store && store->CurrentUser) avatar->SetFromSeed(store->CurrentUser->_avatar);
}
