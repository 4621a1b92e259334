#pragma once

#include "markets/negotiation/StaffContractRules.h"
#include "model/StaffType.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/Typewriter.h"

#include <cstdint>

class Avatar;
class Player;
class Staff;
namespace ui {
class NotificationPopUp;
}

// The user asks the board to end the contract of one of his staff or players, paying the
// severance. The board answers at once by mail; then the hub.
class StaffTerminateContractPopUp : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::StaffTerminateContractPopUp; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    void SetStaffType(StaffType role);
    void SetPlayer(Player* newPlayer);
    Staff* StaffMember() const { return staff; }
    Player* PlayerMember() const { return player; }
    const StaffContractRules::Compensation& Amounts() const { return compensation; }

    void UpdateCompensationText();
    void OnIncrease();
    void OnDecrease();
    void OnAccept();
    static bool AreWeOnALosingStreak(const Club& club) { return StaffContractRules::AreWeOnALosingStreak(club); }

    static const ui::ScreenLayout& Layout();
    static void Register();
    static StaffTerminateContractPopUp* Create(host::GameObject* parent, bool landscape);

    Avatar* avatar = nullptr;
    // Brought in at the end; found in the scene when not set.
    ui::NotificationPopUp* notification = nullptr;
    BasePanel* homeScreen = nullptr;

protected:
    void Update() override;

private:
    // The person's agent, wage, months left and severance.
    void Fill(const std::string& name, int32_t agentAvatar, const char* agentName, int32_t wage, int months,
              int32_t severance);

    Staff* staff = nullptr;
    Player* player = nullptr;
    StaffContractRules::Compensation compensation;
    Typewriter typewriter;
    ui::BuiltLayout m_layout;
};
