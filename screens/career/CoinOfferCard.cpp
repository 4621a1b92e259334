/*
 * Builds the pieces of a card that sells something for coins and wires its two buttons. A screen
 * puts Title and Price among its contents, hands them to Layout, and calls Bind on the built
 * result with the same Names, since parts and handlers are matched by name.
 */
#include "screens/career/CoinOfferCard.h"

#include "ui/framework/BasePanel.h"
#include "ui/framework/CardLayout.h"

#include "host/ui/Text.h"

namespace CoinOfferCard {

ui::Part Title(const char* name, ui::Placement where)
{
    return ui::MakePart(ui::PartKind::Text, name, where).Style("Body");
}

ui::Part Price(const char* name, ui::Placement where)
{
    // The text keeps the plain name and the badge gets a suffix, so Bind's lookup of names.cost
    // finds the text and not its background.
    return ui::MakePart(ui::PartKind::Image, std::string(name) + " Badge", where).Sprite("RoundedPanel").Style("TitleBar").Children({
        ui::MakePart(ui::PartKind::Text, name, ui::Fill()).Style("Badge"),
    });
}

ui::ScreenLayout Layout(std::string name, std::string rootName, std::string cardName, std::vector<ui::Part> contents,
                        const Names& names)
{
    ui::ScreenLayout layout = ui::CardLayout(std::move(name), std::move(rootName), std::move(cardName), std::move(contents));
    layout.handlers = {names.buy, names.close};
    return layout;
}

host::Text* Bind(const ui::BuiltLayout& built, const Names& names, BasePanel* panel, std::function<void()> onBuy)
{
    built.Bind(names.buy, std::move(onBuy));
    // The handler holds a bare pointer, so the panel must outlive the button.
    built.Bind(names.close, [panel] { panel->Dismiss(); });
    return built.Get<host::Text>(names.cost);
}

} // namespace CoinOfferCard
