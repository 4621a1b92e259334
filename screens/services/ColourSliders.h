#pragma once

#include "host/core/Color.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenLayout.h"

#include <string>

namespace host {
class Slider;
}

// A kit colour as the founding screen and the kit editor take it: three sliders (red, green and
// blue, 0 to 1) beside a swatch of the colour.
namespace ColourSliders {

// The part named `name` between two anchor points: its label, the sliders "<name> Red", "Green"
// and "Blue", and the swatch "<name> Preview".
ui::Part Part(const std::string& name, const char* labelTerm, host::Vector2 min, host::Vector2 max);
host::Slider* Channel(const ui::BuiltLayout& built, const std::string& name, int channel);
host::Color ColourOf(const host::Slider* red, const host::Slider* green, const host::Slider* blue);
// The sliders at the colour's channels, without telling their listeners.
void Show(host::Slider* red, host::Slider* green, host::Slider* blue, const host::Color& colour);

} // namespace ColourSliders
