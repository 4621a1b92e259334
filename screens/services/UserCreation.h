#pragma once

#include "host/core/Component.h"
#include "host/core/ObjectRef.h"
#include "model/Country.h"

#include <cstdint>
#include <string>

class BasePanel;
class CreateAvatar_Panel;

// The one object of the user creation scene that turns the name entry's texts into the new
// manager, then brings in the avatar editor for his face; the screen that follows comes once the
// editor closes.
class UserCreation : public host::Component {
public:
    static inline host::ObjectRef<UserCreation> Instance;

    // Configured.
    CreateAvatar_Panel* _avatarCreationPanel = nullptr;
    // The screen after the face.
    BasePanel* _nextPanel = nullptr;
    bool _avatarCreated = false;

    // Empty when the manager was made (once: a second press changes nothing), else why not.
    std::string CreateUser(const std::string& firstName, const std::string& lastName, Country prefCountry,
                           const std::string& nationality);
    bool UserCreated() const { return m_created; }
    // The confirmed face becomes the user's.
    void SaveAvatar();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowAvatarEditor();
    void GoOn();

    bool m_created = false;
    uint64_t m_avatarChanged = 0;
};
