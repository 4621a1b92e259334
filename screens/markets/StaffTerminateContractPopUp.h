#pragma once

#include "screens/markets/AmountPopUp.h"

#include "model/StaffType.h"

#include <cstdint>
#include <string>

class Club;
class Player;
class Staff;

// The user asks the board to end the contract of one of his staff or players, paying the
// severance. The board answers at once by mail; then the hub.
class StaffTerminateContractPopUp : public AmountPopUp {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::StaffTerminateContractPopUp; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    void SetStaffType(StaffType role);
    void SetPlayer(Player* newPlayer);
    Staff* StaffMember() const { return staff; }
    Player* PlayerMember() const { return player; }
    void OnAccept() override;
    static bool AreWeOnALosingStreak(const Club& club) { return StaffContractRules::AreWeOnALosingStreak(club); }

    static constexpr const char* GroupID = "StaffTerminateContractPopUp";

    static const ui::ScreenLayout& Layout();
    static void Register();
    static StaffTerminateContractPopUp* Create(host::GameObject* parent, bool landscape);

    BasePanel* homeScreen = nullptr;

private:
    // The person's agent, wage, months left and severance.
    void Fill(const std::string& name, int32_t agentAvatar, const char* agentName, int32_t wage, int months,
              int32_t severance);

    Staff* staff = nullptr;
    Player* player = nullptr;
};
