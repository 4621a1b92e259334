#pragma once

#include <array>

#include "model/StaffType.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenLayout.h"

class AcademyManager_Panel;
class ClubBadge;
class CoachAssiantInfoPanel;
class Staff;
class StaffDataCard;
class StaffDataCardCommercial;
class StaffDataCardInjuredPlayers;
class StaffDataCardManagerRecord;
class StaffDataCardTactical;
class ScoutedPlayersPanel;
class SearchDisplay;
class SportsScientistPanel;
class U23ManagerPanel;
namespace host {
class GameObject;
}

// The card of one of the user's own staff: the summary and the sections of his role.
class MyStaffDataCard : public BasePanel {
public:
    // Sections, on this object.
    StaffDataCard* dataCard = nullptr;
    StaffDataCardTactical* tactical = nullptr;
    StaffDataCardCommercial* commercial = nullptr;
    StaffDataCardInjuredPlayers* injuries = nullptr;
    CoachAssiantInfoPanel* coachAssistantPanel = nullptr;
    StaffDataCardManagerRecord* managerRecord = nullptr;
    SportsScientistPanel* scientist = nullptr;
    U23ManagerPanel* u23Panel = nullptr;
    ScoutedPlayersPanel* scoutedPlayers = nullptr;
    // The chief scout's searches, shown on the scouts' cards.
    std::array<SearchDisplay*, 3> scoutSlots{};
    // The academy's scholars, listed in the youth players' box.
    AcademyManager_Panel* academyPanel = nullptr;

    // Boxes.
    host::GameObject* tacticalBox = nullptr;
    host::GameObject* injuriesBox = nullptr;
    host::GameObject* sportsScientistBox = nullptr;
    host::GameObject* scoutBox = nullptr;
    host::GameObject* commercialBox = nullptr;
    host::GameObject* managersStats = nullptr;
    host::GameObject* extraInfo = nullptr;
    host::GameObject* youthPlayers = nullptr;
    host::GameObject* u23Players = nullptr;
    host::GameObject* coachAssistantBox = nullptr;
    host::GameObject* managerRecordBox = nullptr;
    host::GameObject* scoutedPlayersBox = nullptr;
    // The coach's training focus, intensity and the squad's fitness, opened by his schedule button.
    host::GameObject* trainingBox = nullptr;

    // Buttons.
    host::GameObject* meetManagerBtn = nullptr;
    host::GameObject* setPlayingStyleBtn = nullptr;
    host::GameObject* trainingScheduleBtn = nullptr;
    host::GameObject* boostSquadMoraleBtn = nullptr;
    host::GameObject* boostSquadFitnessBtn = nullptr;
    host::GameObject* shortlistedPlayersBtn = nullptr;
    host::GameObject* squadRehabBtn = nullptr;
    host::GameObject* financesBtn = nullptr;
    host::GameObject* promoteStaffBtn = nullptr;
    host::GameObject* demoteStaffBtn = nullptr;

    Staff* staffMember = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::MyStaffDataCard; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override { BasePanel::BringIn(calledByManager); }

    void SetStaff(Staff* staff);
    // Brings in the card of any staff member: this card for the user's own club, the search's card
    // for another's. False when there is no staff member or no card on this scene.
    static bool Open(Staff* staff);
    void UpdatePanels();
    StaffType GetStaffType() const;
    void OnPromoteStaffMember();
    void OnDemoteStaffMember();

    static constexpr const char* GroupID = "MainNav";
    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static MyStaffDataCard* Create(host::GameObject* parent, bool landscape);

private:
    void HideEverything();
    // The pop-ups the card's buttons open, while any is still unknown.
    void FindPopUps();
    void ShowForRole(StaffType role);
    // The coach's training in place of his tactics, or back.
    void ShowTraining(bool shown);
    void ShowAcademy();
    void Bind(const ui::BuiltLayout& built);

    ClubBadge* m_badge = nullptr;
};
