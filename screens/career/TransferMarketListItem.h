#pragma once

#include "screens/career/MarketListRow.h"
#include "ui/framework/ScreenLayout.h"

#include <string>

class Avatar;
class ClubBadge;
class Player;
class RatingColour;
namespace host {
class GameObject;
class Image;
class Text;
} // namespace host
namespace ui {
class BuiltLayout;
}

// A player of the market or the shortlist: face, name, age, rating, position, role, style, club,
// wage, value, nation, contract, whether he would come or be lent, who shortlisted him and his
// injury and ban. A press opens his information screen.
class TransferMarketListItem : public MarketListRow {
public:
    // Configured; the position background optional.
    host::Text* _targetWage = nullptr;
    host::Text* _targetPosition = nullptr;
    host::Text* _targetValue = nullptr;
    host::Text* _targetCountry = nullptr;
    host::Text* _preferStyle = nullptr;
    host::Text* _shortlistedText = nullptr;
    RatingColour* _targetRating = nullptr;
    host::Image* attractedToYourClubImg = nullptr;
    host::Image* loanableImg = nullptr;
    host::Image* positionBackground = nullptr;
    host::GameObject* _shortlistedAvatarHolder = nullptr;
    host::GameObject* injured = nullptr;
    host::GameObject* suspended = nullptr;

    void SetPlayer(Player* player);
    Player* GetPlayer() const { return _player; }
    void Pressed() override;

    void UpdateData(IListData* data) override;
    void RemapReferences(const host::ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TransferMarketListItem>(*this); }

    // The row template "<list> Row" of a list named `list`, filling the list's width.
    static ui::Part MakeTemplate(const std::string& list, bool landscape);
    // The template's row, its widgets found; the template is hidden, its copies show.
    static TransferMarketListItem* Bind(const ui::BuiltLayout& built, const std::string& list);

private:
    void ShowShortlisted(const Player& player);

    Player* _player = nullptr;
    // Made on the row's first player, so a copied template never shares it.
    Avatar* _shortlistedAvatar = nullptr;
};
