/*
 * Makes the new user once, then leads from the name entry through the avatar editor to the next
 * panel. CreateUser hands the texts to NewCareer and opens the editor on success; the editor's
 * DismissComplete event runs GoOn, while its change event separately runs SaveAvatar. The
 * surviving instance holds the change subscription from Awake to OnDestroy.
 */
#include "screens/services/UserCreation.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "screens/services/CreateAvatar_Panel.h"
#include "simulation/NewCareer.h"
#include "ui/framework/BasePanel.h"

void UserCreation::Awake()
{
    if (Instance && Instance.Get() != this) {
        host::GameObject::Destroy(gameObject());
        return;
    }
    Instance = this;
    m_avatarChanged = CreateAvatar_Panel::OnUserAvatarChanged.Subscribe([this] { SaveAvatar(); });
}

void UserCreation::OnDestroy()
{
    // A duplicate turned away by Awake never subscribed, so it must leave the live instance alone.
    if (Instance.Get() != this) return;
    Instance = nullptr;
    CreateAvatar_Panel::OnUserAvatarChanged.Unsubscribe(m_avatarChanged);
}

std::string UserCreation::CreateUser(const std::string& firstName, const std::string& lastName, Country prefCountry,
                                     const std::string& nationality)
{
    if (m_created) return "the manager is already made";
    std::string refusal = NewCareer::CreateUser({firstName, lastName, nationality, prefCountry});
    if (!refusal.empty()) {
        host::Log::Warning("No manager made: " + refusal);
        return refusal;
    }
    // Set only after success, so a refused name can be tried again; it also keeps ShowAvatarEditor
    // from subscribing GoOn twice.
    m_created = true;
    ShowAvatarEditor();
    return {};
}

void UserCreation::ShowAvatarEditor()
{
    // Without an editor there is no dismissal to wait for.
    if (!_avatarCreationPanel) {
        GoOn();
        return;
    }
    // Confirmed or discarded, the road goes on once the editor has closed.
    _avatarCreationPanel->DismissComplete.Subscribe([this] { GoOn(); });
    _avatarCreationPanel->EditUser();
    _avatarCreationPanel->BringIn();
}

void UserCreation::GoOn()
{
    if (_nextPanel && !_nextPanel->IsActive()) _nextPanel->BringIn();
}

void UserCreation::SaveAvatar()
{
    if (!_avatarCreationPanel || !DataManager::Instance || !DataManager::Instance->CurrentUser) return;
    _avatarCreated = true;
    DataManager::Instance->CurrentUser->SetAvatarID(_avatarCreationPanel->GetAvatarID());
}
