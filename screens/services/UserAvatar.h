#pragma once

#include "host/core/Component.h"
#include "host/core/Event.h"

// Keeps the avatar on its object drawn from the user's face seed, at start and after each edit.
class UserAvatar : public host::Component {
public:
    void SetupAvatar();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    host::Event<>::Token m_subscription = 0;
    bool m_subscribed = false;
};
