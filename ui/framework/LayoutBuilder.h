#pragma once

#include "ui/framework/ScreenLayout.h"

#include "host/core/GameObject.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

// The objects one declaration was built into, found by part name.
class BuiltLayout {
public:
    host::GameObject* root() const { return m_root; }
    // nullptr when no part has that name.
    host::GameObject* Find(std::string_view part) const;
    template <typename T>
    T* Get(std::string_view part) const
    {
        host::GameObject* object = Find(part);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Binds a button part's press to `handler`; false (and an error log) when there is no such button.
    bool Bind(std::string_view button, std::function<void()> handler) const;
    const std::vector<std::pair<std::string, host::GameObject*>>& parts() const { return m_parts; }

private:
    friend class LayoutBuilder;
    host::GameObject* m_root = nullptr;
    std::vector<std::pair<std::string, host::GameObject*>> m_parts;
};

// Turns a declaration into screen objects: one object per part, with its rectangle, widget,
// text, sprite and style, laid out for the current or the given orientation.
class LayoutBuilder {
public:
    static BuiltLayout Build(const ScreenLayout& layout, host::GameObject* parent, bool landscape);

    // The placement of a part in an orientation (its portrait override, if any).
    static const Placement& PlacementOf(const ScreenLayout& layout, const Part& part, bool landscape);
};

} // namespace ui
