/*
 * Tracks toggles and keeps them exclusive. Toggles register themselves and report when they turn
 * on, and the group then turns the others off through their own setters. Loops that query or
 * change toggles run over the copy made by Live, so a callback may register or unregister toggles
 * meanwhile.
 */
#include "host/ui/ToggleGroup.h"

#include "host/ui/Toggle.h"

#include <algorithm>

namespace host {

std::vector<ObjectRef<Toggle>> ToggleGroup::Live() const
{
    std::vector<ObjectRef<Toggle>> live;
    for (const auto& t : m_toggles) {
        if (t) live.push_back(t);
    }
    return live;
}

void ToggleGroup::RegisterToggle(Toggle* toggle)
{
    if (!toggle) return;
    // Entries whose toggle is gone are dropped here, and the check below keeps a toggle from being
    // listed twice.
    std::erase_if(m_toggles, [](const ObjectRef<Toggle>& t) { return !t; });
    for (const auto& t : m_toggles) {
        if (t.Get() == toggle) return;
    }
    m_toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle)
{
    std::erase_if(m_toggles, [toggle](const ObjectRef<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback)
{
    for (const auto& t : Live()) {
        Toggle* other = t.Get();
        // Skipping those already off avoids needless fades, and skipping the caller keeps it on.
        if (!other || other == toggle || !other->isOn()) continue;
        if (sendCallback) other->SetIsOn(false);
        else other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    for (const auto& t : Live()) {
        if (t->isOn()) return true;
    }
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    for (const auto& t : Live()) {
        if (t->isOn()) on.push_back(t.Get());
    }
    return on;
}

// Does not consult m_allowSwitchOff, so it can leave a group with none on even where a click could
// not.
void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    for (const auto& t : Live()) {
        if (Toggle* toggle = t.Get()) {
            if (sendCallback) toggle->SetIsOn(false);
            else toggle->SetIsOnWithoutNotify(false);
        }
    }
}

// Asked before a click turns a toggle off: unless the group allows none, another toggle must be
// on.
bool ToggleGroup::CanSwitchOff(const Toggle* toggle) const
{
    if (m_allowSwitchOff) return true;
    for (const auto& t : Live()) {
        if (t.Get() != toggle && t->isOn()) return true;
    }
    return false;
}

std::unique_ptr<Component> ToggleGroup::Clone() const
{
    auto copy = std::make_unique<ToggleGroup>(*this);
    copy->m_toggles.clear();  // the copied toggles register themselves
    return copy;
}

} // namespace host
