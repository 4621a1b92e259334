#pragma once

#include "host/core/Component.h"
#include "host/core/ObjectRef.h"
#include "model/Country.h"

#include <string>

class BasePanel;

// The one object of the user creation scene that turns the name entry's texts into the new
// manager; the screen that follows is brought in once he exists.
class UserCreation : public host::Component {
public:
    static inline host::ObjectRef<UserCreation> Instance;

    // Configured: the screen after the name entry.
    BasePanel* _nextPanel = nullptr;

    // Empty when the manager was made (once: a second press changes nothing), else why not.
    std::string CreateUser(const std::string& firstName, const std::string& lastName, Country prefCountry,
                           const std::string& nationality);
    bool UserCreated() const { return m_created; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_created = false;
};
