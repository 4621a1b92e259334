#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenLayout.h"

class Staff;
class StaffDataCard;
namespace host {
class GameObject;
class Text;
} // namespace host

// The course that lifts one of the user's staff a qualification, bought with coins.
class StaffTrainingPopUp : public BasePanel {
public:
    host::Text* titleText = nullptr;
    host::Text* courseName = nullptr;
    host::Text* bodyText = nullptr;
    host::Text* cost = nullptr;
    host::GameObject* CoachingBadge = nullptr;
    host::GameObject* PhysioBadge = nullptr;
    host::GameObject* commercialBadge = nullptr;

    Staff* _staffMember = nullptr;
    StaffDataCard* _staffDataCard = nullptr;

    // The days the course runs before his rating rises.
    static constexpr int CourseDays = 60;

    void SetStaffType(Staff* staff, StaffDataCard* staffDataCard);
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void PurchasePressed();

    static constexpr const char* GroupID = "StaffTrainingPopUp";
    static const ui::ScreenLayout& Layout();
    static void Register();
    static StaffTrainingPopUp* Create(host::GameObject* parent, bool landscape);

private:
    void Fill();
};
