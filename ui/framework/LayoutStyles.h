#pragma once

#include "host/core/Color.h"
#include "host/ui/TextAnchor.h"

#include <memory>
#include <string_view>

namespace host {
class Sprite;
}

namespace ui {

// A named look shared by the declared screens: the colour of an image or a text, and a text's size,
// weight and alignment.
struct PartStyle {
    host::Color color = host::Color::White();
    int fontSize = 40;
    bool bold = false;
    host::TextAnchor alignment = host::TextAnchor::MiddleCenter;
};

class LayoutStyles {
public:
    // nullptr for a name that is not in the table.
    static const PartStyle* Find(std::string_view name);
    // The art of a sprite name; nullptr for a name that is not in the table.
    static std::shared_ptr<host::Sprite> Sprite(std::string_view name);
    static bool HasSprite(std::string_view name);
    // The largest text size of the table's bold (or regular) styles: where a declared text's best
    // fit starts.
    static int LargestFontSize(bool bold);
};

} // namespace ui
