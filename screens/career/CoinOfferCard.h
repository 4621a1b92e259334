#pragma once

#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenLayout.h"

#include <functional>
#include <string>
#include <vector>

class BasePanel;
namespace host {
class Text;
}

// A card offering something for coins: its own words, the price and two buttons, one buying and
// one going back.
namespace CoinOfferCard {

struct Names {
    const char* cost;
    const char* buy;
    const char* close;
};

// The offer's title, written dark on the light card.
ui::Part Title(const char* name, ui::Placement where);
// The coin price, written white on a dark badge.
ui::Part Price(const char* name, ui::Placement where);

// The card with `contents` (which hold the named parts) on the dimmed screen.
ui::ScreenLayout Layout(std::string name, std::string rootName, std::string cardName, std::vector<ui::Part> contents,
                        const Names& names);
// Buying calls `onBuy`, going back dismisses `panel`; returns the price's text.
host::Text* Bind(const ui::BuiltLayout& built, const Names& names, BasePanel* panel, std::function<void()> onBuy);

} // namespace CoinOfferCard
