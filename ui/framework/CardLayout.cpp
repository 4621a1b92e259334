/*
 * Assembles the layout of a full-screen scrim with one centred card around the caller's parts.
 */
#include "ui/framework/CardLayout.h"

namespace ui {

ScreenLayout CardLayout(std::string name, std::string rootName, std::string cardName, std::vector<Part> contents)
{
    ScreenLayout layout;
    layout.name = std::move(name);
    layout.root = MakePart(PartKind::Image, std::move(rootName), Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, cardName, At({0.5f, 0.5f}, {0, 0}, {900, 300}))
            .Sprite("RoundedPanel")
            .Style("Paper")
            .Children(std::move(contents)),
    });
    // Finds the card by name and raises its height from 300 to 400; cardName is therefore copied
    // above, not moved.
    layout.portrait = {{cardName, At({0.5f, 0.5f}, {0, 0}, {900, 400})}};
    return layout;
}

} // namespace ui
