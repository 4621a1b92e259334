#include "ui/framework/DeclaredScreens.h"

#include <algorithm>

namespace ui {

void DeclaredScreens::Register(const ScreenLayout& layout)
{
    if (std::find(s_layouts.begin(), s_layouts.end(), &layout) == s_layouts.end()) s_layouts.push_back(&layout);
}

const std::vector<const ScreenLayout*>& DeclaredScreens::All() { return s_layouts; }

void DeclaredScreens::HardReset() { s_layouts.clear(); }

} // namespace ui
