#pragma once

#include "markets/negotiation/StaffContractRules.h"
#include "model/StaffType.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/Typewriter.h"

#include <cstdint>

class Avatar;
class Staff;
namespace ui {
class NotificationPopUp;
}

// The user's approach for another club's staff member: the compensation his club asks for, which
// the user offers as it stands. The club and the staff member answer at once by mail.
class StaffAgreeCompensationPopUp : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::StaffAgreeCompensationPopUp; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    void SetStaffType(StaffType role);
    void SetStaffMember(Staff* newStaff) { staff = newStaff; }
    Staff* StaffMember() const { return staff; }
    const StaffContractRules::Compensation& Amounts() const { return compensation; }

    void UpdateCompensationText();
    void OnIncrease();
    void OnDecrease();
    void OnAccept() { ProcessOffer(); }
    static int32_t RoundCompensation(double amount) { return StaffContractRules::RoundCompensation(amount); }

    static const ui::ScreenLayout& Layout();
    static void Register();
    static StaffAgreeCompensationPopUp* Create(host::GameObject* parent, bool landscape);

    Avatar* avatar = nullptr;
    // Brought in at the end; found in the scene when not set.
    ui::NotificationPopUp* notification = nullptr;

protected:
    void Update() override;

private:
    void ProcessOffer();

    Staff* staff = nullptr;
    StaffContractRules::Compensation compensation;
    Typewriter typewriter;
    ui::BuiltLayout m_layout;
};
