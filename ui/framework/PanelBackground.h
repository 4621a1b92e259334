#pragma once

#include "host/core/Component.h"

class TransitionManager;

// A backdrop shared by groups: up while any group using it shows a panel.
class PanelBackground : public host::Component {
public:
    void Show();
    void Hide();
    bool IsUp() const { return m_active; }
    int ShowCount() const { return m_showCount; }

protected:
    void Awake() override;

private:
    TransitionManager* m_transMan = nullptr;
    int32_t m_showCount = 0;
    bool m_active = false;
};
