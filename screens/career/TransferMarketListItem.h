#pragma once

#include "host/core/ObjectCloner.h"
#include "ui/framework/ManagedScrollItem.h"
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
class TransferMarketListItem : public ManagedScrollItem, public host::IReferenceRemap {
public:
    // Configured; the badge, the contract and the position background optional.
    host::GameObject* _avatarHolder = nullptr;
    host::Text* _targetName = nullptr;
    host::Text* _targetAge = nullptr;
    host::Text* _targetWage = nullptr;
    host::Text* _targetPosition = nullptr;
    host::Text* _targetRole = nullptr;
    host::Text* _targetClub = nullptr;
    host::Text* _targetValue = nullptr;
    host::Text* _targetCountry = nullptr;
    host::Text* _contractExp = nullptr;
    host::Text* _preferStyle = nullptr;
    host::Text* _shortlistedText = nullptr;
    RatingColour* _targetRating = nullptr;
    ClubBadge* _badge = nullptr;
    host::Image* attractedToYourClubImg = nullptr;
    host::Image* loanableImg = nullptr;
    host::Image* positionBackground = nullptr;
    host::GameObject* _shortlistedAvatarHolder = nullptr;
    host::GameObject* injured = nullptr;
    host::GameObject* suspended = nullptr;
    host::RectTransform* _rect = nullptr;

    void SetPlayer(Player* player);
    Player* GetPlayer() const { return _player; }
    void Pressed();

    host::RectTransform* GetRect() override { return _rect; }
    void UpdateData(IListData* data) override;
    void Destroy() override;
    void RemapReferences(const host::ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TransferMarketListItem>(*this); }

    // The row template "<list> Row" of a list named `list`, filling the list's width.
    static ui::Part MakeTemplate(const std::string& list, bool landscape);
    // The template's row, its widgets found; the template is hidden, its copies show.
    static TransferMarketListItem* Bind(const ui::BuiltLayout& built, const std::string& list);

private:
    void ShowShortlisted(const Player& player);

    Player* _player = nullptr;
    // Made on the row's first player, so a copied template never shares them.
    Avatar* _avatar = nullptr;
    Avatar* _shortlistedAvatar = nullptr;
    bool m_bound = false;
};
