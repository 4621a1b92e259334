#pragma once

#include "ui/framework/ScreenLayout.h"

#include <string>
#include <vector>

namespace ui {

// A pop-up of a dimmed screen with one centred card holding `contents` (taller in portrait).
ScreenLayout CardLayout(std::string name, std::string rootName, std::string cardName, std::vector<Part> contents);

} // namespace ui
