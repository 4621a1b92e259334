/*
 * Builds a group of three sliders with a colour swatch and converts between slider positions and a
 * colour. Part names the sliders, and Channel finds them again by the same names once the layout
 * is built.
 */
#include "screens/services/ColourSliders.h"

#include "host/ui/Slider.h"

#include <array>
#include <vector>

namespace ColourSliders {

namespace {

// The order fixes the channel numbers: 0 is red, 1 green and 2 blue. Channel must be given one of
// these.
constexpr std::array<const char*, 3> kChannels = {"Red", "Green", "Blue"};

} // namespace

ui::Part Part(const std::string& name, const char* labelTerm, host::Vector2 min, host::Vector2 max)
{
    using ui::Between;
    using ui::MakePart;
    using ui::PartKind;
    std::vector<ui::Part> parts = {
        MakePart(PartKind::Text, name + " Label", Between({0, 0.75f}, {1, 1})).Term(labelTerm).Style("Body"),
        MakePart(PartKind::Image, name + " Preview", Between({0.82f, 0.05f}, {1, 0.7f})),
    };
    for (size_t i = 0; i < kChannels.size(); ++i) {
        // The sliders go downwards: bottom is 0.5, 0.27 and 0.04, so red spans 0.54 to 0.70 and
        // blue 0.08 to 0.24.
        const float bottom = 0.5f - 0.23f * static_cast<float>(i);
        parts.push_back(MakePart(PartKind::Slider, name + " " + kChannels[i], Between({0, bottom + 0.04f}, {0.78f, bottom + 0.2f}))
                            .Style(i == 0 ? "ButtonGold" : "ButtonBlue"));
    }
    return MakePart(PartKind::Rect, name, Between(min, max)).Children(std::move(parts));
}

host::Slider* Channel(const ui::BuiltLayout& built, const std::string& name, int channel)
{
    return built.Get<host::Slider>(name + " " + kChannels[static_cast<size_t>(channel)]);
}

host::Color ColourOf(const host::Slider* red, const host::Slider* green, const host::Slider* blue)
{
    // Alpha is fixed at 1 and Show leaves it out, so a colour's own alpha doesn't survive the
    // sliders.
    return host::Color(red->value(), green->value(), blue->value(), 1.0f);
}

void Show(host::Slider* red, host::Slider* green, host::Slider* blue, const host::Color& colour)
{
    red->SetValueWithoutNotify(colour.r);
    green->SetValueWithoutNotify(colour.g);
    blue->SetValueWithoutNotify(colour.b);
}

} // namespace ColourSliders
