#pragma once

#include "model/StaffType.h"
#include "ui/framework/ScreenLayout.h"

#include "host/core/Component.h"
#include "host/core/Event.h"

#include <array>
#include <cstdint>
#include <vector>

class Avatar;
class Club;
class ClubBadge;
class ForceTacticsPopUp;
class MyStaffDataCard;
class RatingColour;
class Staff;
class StaffRenewContractPopUp;
class StaffTerminateContractPopUp;
class StaffTrainingPopUp;
namespace host {
class GameObject;
class Text;
} // namespace host
namespace ui {
class BuiltLayout;
}

// The summary of one staff member of a club, with the actions the user may take on his own staff.
class StaffDataCard : public host::Component {
public:
    static constexpr int MoraleBands = 5;

    // Configured; every widget is optional.
    StaffType _staffType = StaffType::Manager;
    int32_t _clubID = 0;
    Avatar* _avatar = nullptr;
    host::GameObject* silhouetteAvatar = nullptr;
    host::Text* _staffRoleText = nullptr;
    host::Text* _clubNameText = nullptr;
    host::Text* _nameText = nullptr;
    host::Text* _ratingText = nullptr;
    RatingColour* _ratingTextCol = nullptr;
    host::Text* _ageText = nullptr;
    host::Text* _nationalityText = nullptr;
    host::Text* _moraleText = nullptr;
    host::Text* _wageText = nullptr;
    host::Text* _contractExpiryText = nullptr;
    ClubBadge* _badge = nullptr;
    host::Text* levelText = nullptr;
    host::Text* status = nullptr;
    host::GameObject* moraleUp = nullptr;
    host::GameObject* moraleDown = nullptr;
    host::GameObject* moraleLevel = nullptr;
    std::array<host::GameObject*, MoraleBands> staffMoraleStates{};
    host::GameObject* traingBtn = nullptr;
    host::Text* traingBtnText = nullptr;
    host::Text* debugMoraleValue = nullptr;
    host::Text* joinedClubText = nullptr;
    host::Text* agentName = nullptr;
    Avatar* agentAvatar = nullptr;
    host::GameObject* uEFABadge = nullptr;
    host::GameObject* nonUEFABadge = nullptr;
    // The buttons that act on the holder; shown only on a card of the user's own staff.
    std::vector<host::GameObject*> actionButtons;

    StaffTrainingPopUp* trainingPopUp = nullptr;
    StaffRenewContractPopUp* renewContractPopUp = nullptr;
    StaffTerminateContractPopUp* terminateContractPopUp = nullptr;
    ForceTacticsPopUp* forceTacticsPopUp = nullptr;

    MyStaffDataCard* parentDataCard = nullptr;

    void UpdateDisplayData();
    Club* GetClub() const;
    void SetBlankCard();
    StaffType GetStaffType() const;
    void OnClickTraining();
    void OnClickRenewContract();
    void OnClickTerminateContract();
    void OnSetPlayingStyle();
    void OnSuggestTactics();
    void OnMeetManager();
    void AvatarChanged() { UpdateDisplayData(); }

    // The card's parts (named "Card ..."), filling `min` to `max` of its parent.
    static ui::Part CardPart(host::Vector2 min, host::Vector2 max);
    // Finds the card's widgets in a built layout holding `CardPart` and binds its buttons.
    void Attach(const ui::BuiltLayout& built);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The shown club's holder of the role, looked up again at every use: he may have left.
    Staff* Holder() const;
    // The holder when the user may act on him: a member of the user's club, no caretaker. Else
    // logged and the card refilled.
    Staff* ActionableHolder(const char* action);
    void FillStaff(Club& club, Staff& staff);
    void ShowMoraleBand(int band);
    void ShowTrend(float change);
    void BoardWarning(const char* message) const;
    void AgentWarning(Staff& staff, const char* message) const;

    std::vector<host::Event<>::Token> m_tokens;
};
