#pragma once

#include "screens/markets/AmountPopUp.h"

#include "model/StaffType.h"

#include <cstdint>

class Staff;

// The user's approach for another club's staff member: the compensation his club asks for, which
// the user offers as it stands. The club and the staff member answer at once by mail.
class StaffAgreeCompensationPopUp : public AmountPopUp {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::StaffAgreeCompensationPopUp; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    void SetStaffType(StaffType role);
    void SetStaffMember(Staff* newStaff) { staff = newStaff; }
    Staff* StaffMember() const { return staff; }
    void OnAccept() override { ProcessOffer(); }
    static int32_t RoundCompensation(double amount) { return StaffContractRules::RoundCompensation(amount); }

    static constexpr const char* GroupID = "StaffAgreeCompensationPopUp";

    static const ui::ScreenLayout& Layout();
    static void Register();
    static StaffAgreeCompensationPopUp* Create(host::GameObject* parent, bool landscape);

private:
    void ProcessOffer();

    Staff* staff = nullptr;
};
