#pragma once

#include "host/core/Component.h"
#include "host/core/ObjectRef.h"

#include <vector>

namespace host {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching all off is allowed).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool v) { m_allowSwitchOff = v; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Whether `toggle` may be turned off by the user (not the last one on, unless allowed).
    bool CanSwitchOff(const Toggle* toggle) const;

    std::unique_ptr<Component> Clone() const override;

private:
    std::vector<ObjectRef<Toggle>> Live() const;

    bool m_allowSwitchOff = false;
    std::vector<ObjectRef<Toggle>> m_toggles;
};

} // namespace host
