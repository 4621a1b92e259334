#pragma once

#include "host/core/Vector2.h"

#include <string>
#include <vector>

namespace ui {

// What a declared part becomes.
enum class PartKind {
    Rect,             // an empty rectangle that holds other parts
    Image,            // a sprite or a plain colour
    Text,             // a term key's text (or a fixed text that is never translated)
    Button,           // a pressable image with its label; its handler is bound by the part's name
    HorizontalGroup,  // children placed left to right
    VerticalGroup,    // children placed top to bottom
    Dropdown,         // a choice among options, its caption a text part of it
    Slider,           // a value 0-1 shown by a fill, in the part's style colour
    Toggle,           // an on/off box with its check mark and label
    InputField,       // one line of typed text, its term key the placeholder
    RecyclingList,    // a scroll view whose rows are recycled from one template (set by code)
};

// Where a part sits in its parent: anchors, pivot, position from the anchors and size (a size of 0
// along a stretched axis fills the anchors).
struct Placement {
    host::Vector2 anchorMin{0.5f, 0.5f};
    host::Vector2 anchorMax{0.5f, 0.5f};
    host::Vector2 pivot{0.5f, 0.5f};
    host::Vector2 position;
    host::Vector2 size{100, 100};
};

// Fills the parent, `inset` in from each side.
Placement Fill(float inset = 0.0f);
// Pinned at one anchor point of the parent (pivot at the same point), `position` from it.
Placement At(host::Vector2 anchor, host::Vector2 position, host::Vector2 size);
// Stretched between two anchor points, `inset` in from each side.
Placement Between(host::Vector2 anchorMin, host::Vector2 anchorMax, float inset = 0.0f);
// A row of a list: the list's full width, `height` tall, hung from the top.
Placement ListRow(float height);

// One part of a screen and the parts below it.
struct Part {
    PartKind kind = PartKind::Rect;
    std::string name;
    Placement place;
    std::string termKey;
    // A text that is never translated (the product's name); used when there is no term key.
    std::string fixedText;
    std::string sprite;
    std::string style;
    // Read by hit tests (the drop zones of the match day), else "Untagged".
    std::string tag;
    // Gap between the children of a layout group.
    float spacing = 0.0f;
    std::vector<Part> children;

    // Declarations read as one chain: MakePart(PartKind::Text, "Title", place).Term("...").Style("...").
    Part& Term(std::string key) { termKey = std::move(key); return *this; }
    Part& Fixed(std::string text) { fixedText = std::move(text); return *this; }
    Part& Sprite(std::string name) { sprite = std::move(name); return *this; }
    Part& Style(std::string name) { style = std::move(name); return *this; }
    Part& Tag(std::string name) { tag = std::move(name); return *this; }
    Part& Spacing(float gap) { spacing = gap; return *this; }
    Part& Children(std::vector<Part> parts) { children = std::move(parts); return *this; }
};

inline Part MakePart(PartKind kind, std::string name, Placement place)
{
    Part part;
    part.kind = kind;
    part.name = std::move(name);
    part.place = place;
    return part;
}

// A part placed differently in portrait.
struct PartOverride {
    std::string part;
    Placement place;
};

// A screen: its parts as laid out in landscape, what portrait moves, and the buttons whose
// handlers the screen's code binds by name.
struct ScreenLayout {
    std::string name;
    Part root;
    std::vector<PartOverride> portrait;
    std::vector<std::string> handlers;
};

} // namespace ui
