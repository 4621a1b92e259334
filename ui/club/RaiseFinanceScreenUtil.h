#pragma once

#include "host/core/Component.h"

namespace host {
class Button;
class GameObject;
}

// The investors' buttons of the investment screen, open or locked by the date and the club's
// wage cap each time the screen shows.
class RaiseFinanceScreenUtil : public host::Component {
public:
    // Configured.
    host::Button* localInvestmentBtn = nullptr;
    host::Button* supportersInvestmentBtn = nullptr;
    host::Button* celebrityInvestmentBtn = nullptr;
    host::Button* billionaireInvestmentBtn = nullptr;
    host::Button* millionaireInvestmentBtn = nullptr;
    host::Button* globalInvestmentBtn = nullptr;
    host::GameObject* localInvestmentLock = nullptr;
    host::GameObject* supportersInvestmentLock = nullptr;
    host::GameObject* celebrityInvestmentLock = nullptr;
    host::GameObject* billionaireInvestmentLock = nullptr;
    host::GameObject* millionaireInvestmentLock = nullptr;
    host::GameObject* globalInvestmentLock = nullptr;
    host::GameObject* lockedObject = nullptr;

    void OnEnable() override { SetButtons(); }
    void SetButtons();

private:
    static void Set(host::Button* button, host::GameObject* lock, bool open, bool lockShown);
};
