#include "screens/services/UserCreation.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "simulation/NewCareer.h"
#include "ui/framework/BasePanel.h"

void UserCreation::Awake()
{
    if (Instance && Instance.Get() != this) {
        host::GameObject::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void UserCreation::OnDestroy()
{
    if (Instance.Get() == this) Instance = nullptr;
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
    m_created = true;
    if (_nextPanel) _nextPanel->BringIn();
    return {};
}
