/*
 * Keeps a row of toggles and one stored integer in step. Setting up turns on the toggle whose
 * index equals the stored value, and a toggle turned on later stores its own index.
 */
#include "screens/career/UserChoiceToggles.h"

#include "host/ui/Toggle.h"

#include <utility>

namespace ui {

void UserChoiceToggles::Attach(std::vector<host::Toggle*> rowOfToggles)
{
    toggles = std::move(rowOfToggles);
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i]) toggles[i]->onValueChanged.Subscribe([this, i](bool) { OnToggleChanged(static_cast<int>(i)); });
}

void UserChoiceToggles::SetUpToggles()
{
    const int32_t* choice = Choice();
    if (!choice) return;
    // Held up during the loop, so that change events from SetIsOn cannot store a value half way
    // through.
    initialising = true;
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i]) toggles[i]->SetIsOn(static_cast<int32_t>(i) == *choice);
    initialising = false;
}

void UserChoiceToggles::OnToggleChanged(int index)
{
    if (initialising || index < 0 || index >= static_cast<int>(toggles.size())) return;
    int32_t* choice = Choice();
    const host::Toggle* toggle = toggles[static_cast<size_t>(index)];
    if (!choice || !toggle || !toggle->isOn() || *choice == index) return;
    *choice = index;
}

} // namespace ui
