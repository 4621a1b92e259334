#pragma once

#include "model/IListData.h"
#include "screens/career/MarketListRow.h"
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
class StaffTransferMarket_ListItem : public MarketListRow {
public:
    // Configured; the rating, its colour and the attraction mark optional.
    host::Text* _targetRating = nullptr;
    RatingColour* _targetRatingCol = nullptr;
    host::Text* _prefstyle = nullptr;
    host::Text* _prefform = nullptr;
    host::Text* wage = nullptr;
    host::Text* _contractStatus = nullptr;
    host::GameObject* attractedToYourClubImg = nullptr;
    // Kept for the scene's wiring; the press finds the card in its hub slot.
    BasePanel* goToStaffDataCard = nullptr;

    void UpdateData(IListData* data) override;

    void SetStaff(Staff* staff);
    void Pressed() override;
    void SetStaffDataCard(Staff* /*staff*/, BasePanel* card) { goToStaffDataCard = card; }
    Staff* Shown() const { return _staff; }

    // The row template "<list> Row" with its parts, and its item bound to them (left inactive).
    static ui::Part MakeTemplate(const std::string& list, bool landscape);
    static StaffTransferMarket_ListItem* Bind(const ui::BuiltLayout& built, const std::string& list);

    void RemapReferences(const host::ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StaffTransferMarket_ListItem>(*this); }

private:
    Staff* _staff = nullptr;
};
