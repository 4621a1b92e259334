#include "screens/services/UserCreationScene.h"

#include "host/core/GameObject.h"
#include "screens/career/CareerOptionsPanel.h"
#include "screens/career/JobsScreen_Panel.h"
#include "screens/services/ClubCreation_Panel.h"
#include "screens/services/CreateAvatar_Panel.h"
#include "screens/services/SmallSettingsScreens.h"
#include "screens/services/NewGame_Panel.h"
#include "screens/services/StartScreens.h"
#include "screens/media/InterviewPanel.h"
#include "ui/club/ClubOverviewPanel.h"
#include "screens/services/UserCreation.h"
#include "ui/framework/PanelGroup.h"
#include "ui/framework/PanelManager.h"

void UserCreationScene::Register()
{
    StartScreenPanel::Register();
    NewGame_Panel::Register();
    CareerOptionsPanel::Register();
    ClubCreation_Panel::Register();
    CreateAvatar_Panel::Register();
    GameIntro::Register();
}

void UserCreationScene::Build(PanelManager& manager, bool landscape)
{
    host::GameObject* parent = manager.gameObject();
    // Every way into a new game (the first start, a restart, a cloud copy without a career)
    // lands here: the start screen first, the name entry behind its button.
    StartScreenPanel* start = StartScreenPanel::Create(parent, landscape);
    BasePanel* startScreen = start->gameObject()->GetComponent<BasePanel>();
    startScreen->m_startActive = true;
    NewGame_Panel* names = NewGame_Panel::Create(parent, landscape);
    start->newGamePanel = names;
    GameIntro* intro = GameIntro::Create(parent, landscape);
    CareerOptionsPanel* options = CareerOptionsPanel::Create(parent, landscape);
    JobsScreen_Panel* jobs = JobsScreen_Panel::Create(parent, landscape);
    ClubOverviewPanel* jobView = ClubOverviewPanel::Create(parent, landscape);
    ClubCreation_Panel* founding = ClubCreation_Panel::Create(parent, landscape);
    // Made last, so that they show over the name entry and the jobs.
    CreateAvatar_Panel* face = CreateAvatar_Panel::Create(parent, landscape);
    InterviewPanel* interview = InterviewPanel::Create(parent, landscape);
    OrientationSelectPanel* orientation = OrientationSelectPanel::Create(parent, landscape);
    AndroidPermissionsPanel* permissions = AndroidPermissionsPanel::Create(parent, landscape);
    start->permissionsPanel = permissions;
    founding->_orientationSelection = orientation;
    jobView->_orientationPanel = orientation;
    options->jobsScreen = jobs;
    options->clubCreation = founding;
    interview->careerOptionsPanel = options;
    interview->jobTargetPanel = jobView;
    intro->interviewPanel = interview;
    auto* creation = host::GameObject::Create("UserCreation", parent)->AddComponent<UserCreation>();
    creation->_avatarCreationPanel = face;
    creation->_nextPanel = intro;

    PanelGroup group;
    group.m_groupID = "UserCreation";
    group.m_panels = {startScreen, names, intro, options, jobs, jobView, founding};
    PanelGroup editor;
    editor.m_groupID = "AvatarEditorPopUp";
    editor.m_panels = {face};
    PanelGroup talk;
    talk.m_groupID = "InterviewPopUp";
    talk.m_panels = {interview};
    PanelGroup layoutChoice;
    layoutChoice.m_groupID = "OrientationPopUp";
    layoutChoice.m_panels = {orientation};
    // Over the start screen, which stays behind it until the name entry comes.
    PanelGroup asking;
    asking.m_groupID = "PermissionsPopUp";
    asking.m_panels = {permissions};
    // Before the warnings, which stay on top of these screens.
    manager.m_panelGroups.insert(manager.m_panelGroups.begin(), {group, editor, talk, layoutChoice, asking});
}
