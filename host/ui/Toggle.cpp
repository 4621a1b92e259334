/*
 * Keeps an on/off state, fades a graphic to match it and keeps a toggle group informed. Clicks and
 * state setters meet in Set, which stores the state, updates the graphic, lets the group turn the
 * others off and then invokes the event.
 */
#include "host/ui/Toggle.h"

#include "host/ui/Graphic.h"
#include "host/ui/ToggleGroup.h"

#include <algorithm>

namespace host {

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify)
{
    if (m_isOn == value) {
        ShowGraphic();
        return;
    }
    // Stored before the group is told, so callbacks of the toggles being turned off already see
    // this one on. Their own Set runs with false and does not call the group again, which ends the
    // chain.
    m_isOn = value;
    ShowGraphic();
    if (ToggleGroup* g = m_group.Get(); g && m_isOn) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(m_isOn);
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = m_group.Get()) old->UnregisterToggle(this);
    m_group = group;
    if (group) {
        group->RegisterToggle(this);
        // A toggle that joins while on turns the group's others off.
        if (m_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* g)
{
    m_graphic = g;
    ShowGraphic();
}

void Toggle::ShowGraphic()
{
    if (Graphic* g = m_graphic.Get()) g->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&)
{
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (m_isOn) {
        // The last toggle on in a group stays on unless the group allows none.
        if (ToggleGroup* g = m_group.Get(); g && !g->CanSwitchOff(this)) return;
    }
    SetIsOn(!m_isOn);
}

void Toggle::OnEnable()
{
    if (ToggleGroup* g = m_group.Get()) g->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDestroy()
{
    if (ToggleGroup* g = m_group.Get()) g->UnregisterToggle(this);
}

void Toggle::RemapReferences(const ReferenceMap& map)
{
    Selectable::RemapReferences(map);
    ToggleGroup* group = map.Map(m_group.Get());
    m_graphic = map.Map(m_graphic.Get());
    // Cleared so that SetGroup finds no old group to unregister from; a null mapping leaves the
    // toggle without a group.
    m_group.Reset();
    if (group) SetGroup(group);
    ShowGraphic();
}

std::unique_ptr<Component> Toggle::Clone() const
{
    auto copy = std::make_unique<Toggle>(*this);
    copy->onValueChanged.Clear();
    return copy;
}

} // namespace host
