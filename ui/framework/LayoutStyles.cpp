/*
 * Resolves the style and sprite names used in screen declarations. Two fixed tables hold the
 * names, and FindIn searches either of them. Styles come back as pointers into their table, while
 * sprites are requested from ProceduralArt when asked for. An unknown name gives null or false
 * instead of an error, so callers have to check.
 */
#include "ui/framework/LayoutStyles.h"

#include "host/ui/ProceduralArt.h"

#include <algorithm>
#include <array>
#include <string_view>

using host::Color;
using host::ProceduralArt;

namespace ui {

namespace {

// Navy is both a background, as in Backdrop and TitleBar, and the text colour for light cards, as
// in Body and Line. Changing it affects both uses, so contrast has to be checked on each.
constexpr Color Navy = Color::FromBytes(0x1B, 0x26, 0x3B);
constexpr Color Blue = Color::FromBytes(0x2F, 0x6F, 0xD6);
constexpr Color Gold = Color::FromBytes(0xF2, 0xB1, 0x34);
constexpr Color Paper = Color::FromBytes(0xEE, 0xF1, 0xF5);

// The key must be called name here and in NamedSprite, because FindIn reads that member from
// either table.
struct NamedStyle {
    std::string_view name;
    PartStyle style;
};

// The size is written out: a row beyond 22 does not compile until it is raised, and a size larger
// than the list leaves blank rows at the end. Names should be unique, since a search stops at the
// first match. Each row gives colour, font size, bold and text alignment.
const std::array<NamedStyle, 22> Styles = {{
    {"Backdrop", {Navy, 40, false, host::TextAnchor::MiddleCenter}},
    {"Paper", {Paper, 40, false, host::TextAnchor::MiddleCenter}},
    {"Scrim", {Color(0, 0, 0, 0.55f), 40, false, host::TextAnchor::MiddleCenter}},
    {"Badge", {Color::White(), 40, false, host::TextAnchor::MiddleCenter}},
    {"TitleBar", {Navy, 40, false, host::TextAnchor::MiddleCenter}},
    {"Heading", {Color::White(), 110, true, host::TextAnchor::MiddleCenter}},
    {"Title", {Color::White(), 56, true, host::TextAnchor::MiddleLeft}},
    // The large figure of a pop-up's light card (the heading's white would vanish on it).
    {"Figure", {Navy, 110, true, host::TextAnchor::MiddleCenter}},
    {"Body", {Navy, 40, false, host::TextAnchor::MiddleCenter}},
    {"Progress", {Gold, 40, false, host::TextAnchor::MiddleCenter}},
    {"ButtonGold", {Gold, 44, true, host::TextAnchor::MiddleCenter}},
    {"ButtonBlue", {Blue, 44, true, host::TextAnchor::MiddleCenter}},
    {"Card", {Color::White(), 40, false, host::TextAnchor::MiddleCenter}},
    {"Pitch", {Color::FromBytes(0x2E, 0x7D, 0x32), 40, false, host::TextAnchor::MiddleCenter}},
    // A place to drop a player's marker, faint over the pitch.
    {"DropZone", {Color(1, 1, 1, 0.16f), 28, false, host::TextAnchor::MiddleCenter}},
    {"Caption", {Color::White(), 28, false, host::TextAnchor::MiddleLeft}},
    // Controls packed in a side column.
    {"Field", {Color::White(), 30, false, host::TextAnchor::MiddleCenter}},
    {"ButtonSmall", {Blue, 26, true, host::TextAnchor::MiddleCenter}},
    // One line of a dense list or pane on a light card.
    {"Line", {Navy, 26, false, host::TextAnchor::MiddleLeft}},
    {"Handle", {Blue, 26, false, host::TextAnchor::MiddleLeft}},
    {"Counter", {Navy, 16, false, host::TextAnchor::MiddleLeft}},
    {"CounterNumber", {Navy, 16, true, host::TextAnchor::MiddleRight}},
}};

enum class SpriteKind { Panel, GameBadge, Icon };
struct NamedSprite {
    std::string_view name;
    SpriteKind kind;
    // Read for the Icon kind alone. The panel and badge rows hold Count as a filler, which Sprite
    // never passes on.
    ProceduralArt::Icon icon;
};

// A new icon needs just a row here. A new kind of art also needs a SpriteKind and a case in
// Sprite.
const std::array<NamedSprite, 13> Sprites = {{
    {"RoundedPanel", SpriteKind::Panel, ProceduralArt::Icon::Count},
    {"GameBadge", SpriteKind::GameBadge, ProceduralArt::Icon::Count},
    {"IconBack", SpriteKind::Icon, ProceduralArt::Icon::Back},
    {"IconClose", SpriteKind::Icon, ProceduralArt::Icon::Close},
    {"IconHome", SpriteKind::Icon, ProceduralArt::Icon::Home},
    {"IconPlay", SpriteKind::Icon, ProceduralArt::Icon::Play},
    {"IconBall", SpriteKind::Icon, ProceduralArt::Icon::Ball},
    {"IconMail", SpriteKind::Icon, ProceduralArt::Icon::Mail},
    {"IconCalendar", SpriteKind::Icon, ProceduralArt::Icon::Calendar},
    {"IconStar", SpriteKind::Icon, ProceduralArt::Icon::Star},
    {"IconPlus", SpriteKind::Icon, ProceduralArt::Icon::Plus},
    {"IconMinus", SpriteKind::Icon, ProceduralArt::Icon::Minus},
    {"IconCheck", SpriteKind::Icon, ProceduralArt::Icon::Check},
}};

// A linear search with an exact, case-sensitive comparison: "Body" is found, "body" is not. The
// return type follows the table's element type, so one function serves both tables. It points into
// the table itself, which is why the table is taken by reference.
template <typename Table>
auto FindIn(const Table& table, std::string_view name) -> decltype(&table[0])
{
    for (const auto& entry : table)
        if (entry.name == name) return &entry;
    return nullptr;
}

} // namespace

// The pointer refers to the constant table, so it stays valid while the program runs and must not
// be freed.
const PartStyle* LayoutStyles::Find(std::string_view name)
{
    const NamedStyle* found = FindIn(Styles, name);
    return found ? &found->style : nullptr;
}

// Takes the maximum over the styles of one weight: 110 for bold, from Heading and Figure, and 40
// for regular. The result follows the table when a style is added or resized, and would be 0 if no
// style had that weight.
int LayoutStyles::LargestFontSize(bool bold)
{
    int largest = 0;
    for (const NamedStyle& entry : Styles)
        if (entry.style.bold == bold) largest = std::max(largest, entry.style.fontSize);
    return largest;
}

// Answers from the table alone, so a name can be checked without producing any art.
bool LayoutStyles::HasSprite(std::string_view name) { return FindIn(Sprites, name) != nullptr; }

std::shared_ptr<host::Sprite> LayoutStyles::Sprite(std::string_view name)
{
    const NamedSprite* found = FindIn(Sprites, name);
    // Must come before the switch, which reads the found row.
    if (!found) return nullptr;
    switch (found->kind) {
    case SpriteKind::Panel: return ProceduralArt::RoundedPanel(16);
    case SpriteKind::GameBadge: return ProceduralArt::Badge(Blue, Gold, 256);
    case SpriteKind::Icon: return ProceduralArt::IconSprite(found->icon);
    }
    // Each current kind returns inside the switch. A kind added without a case would end here and
    // give null, the same answer as an unknown name.
    return nullptr;
}

} // namespace ui
