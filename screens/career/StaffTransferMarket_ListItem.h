#pragma once

#include "host/core/ObjectCloner.h"
#include "model/IListData.h"
#include "ui/framework/ManagedScrollItem.h"
#include "ui/framework/ScreenLayout.h"

#include <memory>
#include <string>

class Avatar;
class BasePanel;
class ClubBadge;
class RatingColour;
class Staff;
namespace host {
class GameObject;
class Image;
class Text;
} // namespace host
namespace ui {
class BuiltLayout;
}

// One staff member as the market's list holds him.
struct StaffListRecord : IListData {
    explicit StaffListRecord(Staff* shown) : staff(shown) {}
    Staff* staff = nullptr;
};

// One candidate of the staff market's list; a press opens his card.
class StaffTransferMarket_ListItem : public ManagedScrollItem, public host::IReferenceRemap {
public:
    // Configured; the rating, its colour, the badge, the expiry and the attraction mark optional.
    host::GameObject* _avatarHolder = nullptr;
    host::Text* _targetName = nullptr;
    host::Text* _targetRating = nullptr;
    RatingColour* _targetRatingCol = nullptr;
    host::Text* _targetAge = nullptr;
    host::Text* _targetRole = nullptr;
    ClubBadge* _badge = nullptr;
    host::Text* _targetClub = nullptr;
    host::Text* _prefstyle = nullptr;
    host::Text* _prefform = nullptr;
    host::Text* wage = nullptr;
    host::Text* _contractExp = nullptr;
    host::Text* _contractStatus = nullptr;
    host::GameObject* attractedToYourClubImg = nullptr;
    host::RectTransform* _rect = nullptr;
    // Kept for the scene's wiring; the press finds the card in its hub slot.
    BasePanel* goToStaffDataCard = nullptr;

    host::RectTransform* GetRect() override { return _rect; }
    void UpdateData(IListData* data) override;
    void Destroy() override;

    void SetStaff(Staff* staff);
    void Pressed();
    void SetStaffDataCard(Staff* /*staff*/, BasePanel* card) { goToStaffDataCard = card; }
    Staff* Shown() const { return _staff; }

    // The row template "<list> Row" with its parts, and its item bound to them (left inactive).
    static ui::Part MakeTemplate(const std::string& list, bool landscape);
    static StaffTransferMarket_ListItem* Bind(const ui::BuiltLayout& built, const std::string& list);

    void RemapReferences(const host::ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StaffTransferMarket_ListItem>(*this); }

private:
    Staff* _staff = nullptr;
    Avatar* _avatar = nullptr;
    bool m_bound = false;
};
