/*
 * Declares the card panel that shows one staff member and from which an approach to him starts. A
 * row of the staff market finds the card by its slot in the panel group, hands it the person
 * through SetStaff and then calls BringIn, in that order, so the card comes in with the new person
 * already set. What was filled is remembered by ID and club ID, beside the pointer itself.
 */
#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenInterfaces.h"

#include <array>
#include <cstdint>

class Avatar;
class ClubBadge;
class RatingColour;
class Staff;
class StaffAgreeCompensationPopUp;
class StaffRenewContractPopUp;
namespace host {
class GameObject;
class Text;
} // namespace host

// The card of another club's staff member or a free agent, with the approach and its rules.
class StaffSearchDataCard : public BasePanel, public ui::StaffMarketCardScreen {
public:
    // Its place in the hub's "MainNav" group.
    static constexpr int Slot = 38;
    // Sets the length of staffMoraleStates, so a change here must go with the morale widgets that
    // are put into that array.
    static constexpr int MoraleBands = 5;

    // Configured; every widget is optional.
    Avatar* _avatar = nullptr;
    host::Text* _roleText = nullptr;
    host::Text* _teamText = nullptr;
    host::Text* _nameText = nullptr;
    host::Text* _ageText = nullptr;
    host::Text* _nationalityText = nullptr;
    ClubBadge* _badge = nullptr;
    RatingColour* _ratingTextCol = nullptr;
    host::Text* levelText = nullptr;
    host::GameObject* uEFABadge = nullptr;
    host::GameObject* nonUEFABadge = nullptr;
    host::Text* _moraleText = nullptr;
    host::GameObject* moraleUp = nullptr;
    host::GameObject* moraleDown = nullptr;
    host::GameObject* moraleLevel = nullptr;
    // The empty braces set each entry to null; without them the pointers would hold indeterminate
    // values until assigned.
    std::array<host::GameObject*, MoraleBands> staffMoraleStates{};
    host::Text* _wageText = nullptr;
    host::Text* _contractExpiryText = nullptr;
    host::Text* joinedClubText = nullptr;
    host::Text* status = nullptr;
    host::Text* extraInfo = nullptr;
    host::Text* agentName = nullptr;
    Avatar* agentAvatar = nullptr;
    host::Text* managementStyle = nullptr;
    host::Text* playingStyle = nullptr;
    host::Text* prefferedFormation = nullptr;
    host::Text* possesionMentality = nullptr;
    host::Text* defensiveStratergy = nullptr;
    host::GameObject* tacticleInfoPanel = nullptr;
    host::GameObject* extraInfoPanel = nullptr;
    host::Text* staffRatingText = nullptr;
    host::Text* wageBudgetText = nullptr;
    host::Text* availableFundsText = nullptr;
    host::Text* playingSTyleText = nullptr;
    Avatar* boardAvatar = nullptr;
    host::Text* makeApproachBtnText = nullptr;
    StaffRenewContractPopUp* offerContractPopUp = nullptr;
    StaffAgreeCompensationPopUp* agreeCompensationPopUp = nullptr;

    // SetStaff overwrites this without deleting the previous person, so the card does not own him.
    Staff* staffMember = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::StaffSearchDataCard; }
    using BasePanel::BringIn;
    // The using line above keeps the base overloads callable; this override alone would hide them,
    // and the market row calls BringIn with no argument.
    void BringIn(bool calledByManager) override;

    // Stores the pointer and redraws nothing, so a caller sets the person first and brings the
    // card in afterwards.
    void SetStaff(Staff* staff) { staffMember = staff; }
    void SetStaffMember(Staff* staff) override { SetStaff(staff); }
    void UpdateDisplayData();
    void OnMakeApproach();
    void GoToSalary();
    void GoToCompensation();
    void ShowWaitingForResponseWarning();
    void ShowTooManyBidsWarning();

    // Returned by reference, so the layout behind it has to outlive the call.
    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static StaffSearchDataCard* Create(host::GameObject* parent, bool landscape);

protected:
    void Update() override;

private:
    // The candidate as he was when the card was filled; a press finds out whether he has moved.
    bool CandidateUnchanged() const;
    void FillIdentity(Staff& staff);
    void FillComparisons(Staff& staff);
    void ApproachAs(Staff& staff, bool paid);
    void BoardWarning(const std::string& message) const;
    void AgentWarning(Staff& staff, const char* message, bool offerBribe) const;

    ui::BuiltLayout m_layout;
    int32_t m_filledID = 0;
    int32_t m_filledClubID = 0;
};
