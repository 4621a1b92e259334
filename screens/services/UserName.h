#pragma once

#include "host/core/Component.h"
#include "host/core/Event.h"

// On a text: the manager's full name, written again whenever he renames himself.
class UserName : public host::Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    // 0 while not listening: the event never hands out 0.
    host::Event<>::Token m_renamed = 0;
};
