/*
 * Keeps two static lists, the declared layouts and the buttons that open screens, which start-up
 * code fills and the lookups search from front to back. Layouts are held by address, so a
 * registered layout must outlive the lists or be dropped by HardReset.
 */
#include "ui/framework/DeclaredScreens.h"

#include <algorithm>

namespace ui {

void DeclaredScreens::Register(const ScreenLayout& layout)
{
    // Compares addresses, so two layouts with the same name both stay in the list.
    if (std::find(s_layouts.begin(), s_layouts.end(), &layout) == s_layouts.end()) s_layouts.push_back(&layout);
}

const std::vector<const ScreenLayout*>& DeclaredScreens::All() { return s_layouts; }

void DeclaredScreens::RegisterHubButton(const std::string& screen, const std::string& button)
{
    RegisterScreenButton(screen, "", button);
}

void DeclaredScreens::RegisterScreenButton(const std::string& screen, const std::string& from, const std::string& button)
{
    // A screen has one entry: registering it again replaces its button and origin but keeps its
    // place in the order.
    for (HubButtonEntry& entry : s_hubButtons)
        if (entry.screen == screen) {
            entry.button = button;
            entry.from = from;
            return;
        }
    s_hubButtons.push_back({screen, button, from});
}

const std::string* DeclaredScreens::HubButton(std::string_view screen)
{
    for (const HubButtonEntry& entry : s_hubButtons)
        if (entry.screen == screen) return &entry.button;
    return nullptr;
}

const std::string* DeclaredScreens::OpenedFrom(std::string_view screen)
{
    // An empty `from` marks a button of the hub itself.
    for (const HubButtonEntry& entry : s_hubButtons)
        if (entry.screen == screen) return entry.from.empty() ? nullptr : &entry.from;
    return nullptr;
}

std::vector<std::string> DeclaredScreens::Names()
{
    std::vector<std::string> names;
    auto add = [&names](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const ScreenLayout* layout : s_layouts) add(layout->name);
    for (const HubButtonEntry& entry : s_hubButtons) add(entry.screen);
    return names;
}

void DeclaredScreens::HardReset()
{
    s_layouts.clear();
    s_hubButtons.clear();
}

} // namespace ui
