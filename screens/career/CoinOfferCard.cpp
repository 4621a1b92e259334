#include "screens/career/CoinOfferCard.h"

#include "ui/framework/BasePanel.h"
#include "ui/framework/CardLayout.h"

#include "host/ui/Text.h"

namespace CoinOfferCard {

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
    built.Bind(names.close, [panel] { panel->Dismiss(); });
    return built.Get<host::Text>(names.cost);
}

} // namespace CoinOfferCard
