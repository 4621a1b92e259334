#pragma once

#include "host/core/Component.h"

class BasePanel;

namespace host {
class GameObject;
}

// The handlers of three hub buttons: the club's playing philosophy, resigning, restarting.
class MainHubManager : public host::Component {
public:
    // Configured.
    BasePanel* resignPopUp = nullptr;
    host::GameObject* orientationBtn = nullptr;

    void OnChangePhilosophy();
    void OnResign();
    void OnRestartGame();

protected:
    void OnEnable() override;
};
