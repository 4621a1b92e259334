#include "screens/matchday/MatchDayScene.h"

#include "host/core/GameObject.h"
#include "host/core/SceneManager.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/SceneID.h"
#include "screens/matchday/MatchDay_Controller.h"
#include "screens/matchday/PrematchPanel.h"
#include "screens/matchday/SquadPreviewPanel.h"
#include "screens/matchday/TodaysFixturesPanel.h"
#include "screens/matchday/StandInLivePanel.h"
#include "services/Avatar.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/framework/ChangeScene.h"
#include "ui/framework/CommonButtonFunctions.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/StandInWarningPopUp.h"
#include "ui/framework/UIManager.h"
#include "ui/hub/ClubBadge.h"

using ui::At;
using ui::Fill;
using ui::MakePart;
using ui::PartKind;

namespace {

ui::Part GoldButton(const char* name, const char* term, ui::Placement place)
{
    return MakePart(PartKind::Button, name, place).Term(term).Sprite("RoundedPanel").Style("ButtonGold");
}

ui::ScreenLayout MakePrematch()
{
    ui::ScreenLayout layout;
    layout.name = "Prematch Panel";
    layout.root = MakePart(PartKind::Image, "Prematch Panel", Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Prematch Card", At({0.5f, 0.5f}, {0, 0}, {1500, 900})).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Image, "Prematch Comp Badge", At({0.5f, 1}, {0, -30}, {120, 120})),
            MakePart(PartKind::Text, "Prematch Competition", At({0.5f, 1}, {0, -160}, {1400, 70})).Style("Body"),
            MakePart(PartKind::Image, "Prematch Home Badge", At({0.25f, 0.55f}, {0, 20}, {200, 200})),
            MakePart(PartKind::Text, "Prematch Home Name", At({0.25f, 0.55f}, {0, -140}, {640, 80})).Style("Body"),
            MakePart(PartKind::Text, "Prematch Versus", At({0.5f, 0.55f}, {0, 20}, {120, 80})).Term("MatchDayVersus").Style("Body"),
            MakePart(PartKind::Image, "Prematch Away Badge", At({0.75f, 0.55f}, {0, 20}, {200, 200})),
            MakePart(PartKind::Text, "Prematch Away Name", At({0.75f, 0.55f}, {0, -140}, {640, 80})).Style("Body"),
            MakePart(PartKind::Text, "Prematch Date", At({0.5f, 0}, {0, 180}, {1300, 70})).Style("Body"),
            GoldButton("Prematch Continue", "MatchDayContinue", At({0.5f, 0}, {0, 40}, {520, 110})),
        }),
    });
    layout.portrait = {
        {"Prematch Card", At({0.5f, 0.5f}, {0, 0}, {1000, 1500})},
        {"Prematch Home Badge", At({0.5f, 0.72f}, {0, 20}, {200, 200})},
        {"Prematch Home Name", At({0.5f, 0.72f}, {0, -140}, {900, 80})},
        {"Prematch Versus", At({0.5f, 0.55f}, {0, 0}, {120, 80})},
        {"Prematch Away Badge", At({0.5f, 0.38f}, {0, 20}, {200, 200})},
        {"Prematch Away Name", At({0.5f, 0.38f}, {0, -140}, {900, 80})},
        {"Prematch Competition", At({0.5f, 1}, {0, -160}, {900, 70})},
        {"Prematch Date", At({0.5f, 0}, {0, 180}, {900, 70})},
    };
    layout.handlers = {"Prematch Continue"};
    return layout;
}

ui::ScreenLayout MakePreview()
{
    ui::ScreenLayout layout;
    layout.name = "Squad Preview Panel";
    layout.root = MakePart(PartKind::Image, "Squad Preview Panel", Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Preview Pitch", At({0, 0.5f}, {40, 0}, {1100, 1000})).Style("Pitch"),
        MakePart(PartKind::Image, "Preview Badge", At({1, 1}, {-620, -30}, {120, 120})),
        MakePart(PartKind::Text, "Preview Team Name", At({1, 1}, {-40, -30}, {560, 70})).Style("Title"),
        MakePart(PartKind::Text, "Preview League Position", At({1, 1}, {-40, -100}, {560, 60})).Style("Title"),
        MakePart(PartKind::Rect, "Preview Manager", At({1, 1}, {-560, -170}, {110, 147})),
        MakePart(PartKind::Text, "Preview Manager Name", At({1, 1}, {-40, -200}, {420, 60})).Style("Title"),
        MakePart(PartKind::Text, "Preview Match History", At({1, 1}, {-40, -330}, {560, 60})).Style("Title"),
        MakePart(PartKind::Text, "Preview Bench Title", At({1, 1}, {-40, -400}, {560, 60})).Term("MatchDayBench").Style("Title"),
        MakePart(PartKind::VerticalGroup, "Preview Subs", At({1, 1}, {-40, -470}, {560, 420})),
        GoldButton("Preview Begin Match", "MatchDayKickOff", At({1, 0}, {-40, 40}, {520, 110})),
    });
    layout.portrait = {
        {"Preview Pitch", At({0.5f, 1}, {0, -40}, {1000, 1000})},
        {"Preview Badge", At({0, 0}, {40, 700}, {120, 120})},
        {"Preview Team Name", At({0, 0}, {180, 760}, {860, 70})},
        {"Preview League Position", At({0, 0}, {180, 690}, {860, 60})},
        {"Preview Manager", At({1, 0}, {-40, 420}, {110, 147})},
        {"Preview Manager Name", At({1, 0}, {-40, 370}, {420, 50})},
        {"Preview Match History", At({0, 0}, {40, 620}, {1000, 60})},
        {"Preview Bench Title", At({0, 0}, {40, 550}, {560, 60})},
        {"Preview Subs", At({0, 0}, {40, 170}, {560, 370})},
        {"Preview Begin Match", At({0.5f, 0}, {0, 40}, {520, 110})},
    };
    layout.handlers = {"Preview Begin Match"};
    return layout;
}

ui::ScreenLayout MakeLive()
{
    ui::ScreenLayout layout;
    layout.name = "Live Match Panel";
    layout.root = MakePart(PartKind::Image, "Live Match Panel", Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Live Card", At({0.5f, 0.5f}, {0, 0}, {1500, 600})).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "Live Score", At({0.5f, 0.5f}, {0, 80}, {1400, 200})).Style("Body"),
            GoldButton("Live Continue", "SceneBackToHub", At({0.5f, 0}, {0, 40}, {520, 110})),
        }),
    });
    layout.portrait = {{"Live Card", At({0.5f, 0.5f}, {0, 0}, {1000, 700})},
                       {"Live Score", At({0.5f, 0.5f}, {0, 80}, {900, 300})}};
    layout.handlers = {"Live Continue"};
    return layout;
}

// A button with the common sound.
void BindButton(const ui::BuiltLayout& built, const char* part, std::function<void()> action)
{
    auto* sound = built.Find(part)->AddComponent<CommonButtonFunctions>();
    built.Bind(part, [sound, action = std::move(action)] {
        sound->PlayButtonSound();
        action();
    });
}

PrematchPanel* MakePrematchPanel(host::GameObject* root, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(MatchDayScene::PrematchLayout(), root, landscape);
    auto* panel = built.root()->AddComponent<PrematchPanel>();
    panel->_competitionText = built.Get<host::Text>("Prematch Competition");
    panel->_homeName = built.Get<host::Text>("Prematch Home Name");
    panel->_awayName = built.Get<host::Text>("Prematch Away Name");
    panel->_dateText = built.Get<host::Text>("Prematch Date");
    panel->_homeBadge = built.Find("Prematch Home Badge")->AddComponent<ClubBadge>();
    panel->_awayBadge = built.Find("Prematch Away Badge")->AddComponent<ClubBadge>();
    panel->_competitionBadge = built.Find("Prematch Comp Badge")->AddComponent<CompetitionBadge>();
    BindButton(built, "Prematch Continue", [panel] { panel->OnContinue(); });
    return panel;
}

SquadPreviewPanel* MakePreviewPanel(host::GameObject* root, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(MatchDayScene::PreviewLayout(), root, landscape);
    auto* panel = built.root()->AddComponent<SquadPreviewPanel>();
    panel->_teamNameText = built.Get<host::Text>("Preview Team Name");
    panel->_leaguePositionText = built.Get<host::Text>("Preview League Position");
    panel->_managerNameText = built.Get<host::Text>("Preview Manager Name");
    panel->_matchHistoryText = built.Get<host::Text>("Preview Match History");
    panel->_pitchDisplay = host::RectTransform::Of(built.Find("Preview Pitch"));
    panel->_subContainer = host::RectTransform::Of(built.Find("Preview Subs"));
    panel->_badge = built.Find("Preview Badge")->AddComponent<ClubBadge>();
    panel->_manager = Avatar::Create(built.Find("Preview Manager"), 110.0f);
    auto* group = built.Find("Preview Subs")->GetComponent<host::VerticalLayoutGroup>();
    if (group) {
        group->childControlWidth = group->childControlHeight = true;
        group->childForceExpandHeight = false;
    }
    BindButton(built, "Preview Begin Match", [panel] { panel->OnBeginMatch(); });
    return panel;
}

StandInLivePanel* MakeLivePanel(host::GameObject* root, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(MatchDayScene::LiveLayout(), root, landscape);
    auto* panel = built.root()->AddComponent<StandInLivePanel>();
    panel->_scoreText = built.Get<host::Text>("Live Score");
    BindButton(built, "Live Continue", [panel] { panel->OnContinue(); });
    return panel;
}

void AddGroup(PanelManager& manager, const char* id, std::vector<BasePanel*> panels)
{
    PanelGroup group;
    group.m_groupID = id;
    group.m_panels = std::move(panels);
    manager.m_panelGroups.push_back(group);
}

} // namespace

const ui::ScreenLayout& MatchDayScene::PrematchLayout()
{
    static const ui::ScreenLayout layout = MakePrematch();
    return layout;
}

const ui::ScreenLayout& MatchDayScene::PreviewLayout()
{
    static const ui::ScreenLayout layout = MakePreview();
    return layout;
}

const ui::ScreenLayout& MatchDayScene::LiveLayout()
{
    static const ui::ScreenLayout layout = MakeLive();
    return layout;
}

void MatchDayScene::Register()
{
    for (const ui::ScreenLayout* layout : {&PrematchLayout(), &PreviewLayout(), &LiveLayout()})
        ui::DeclaredScreens::Register(*layout);
    TodaysFixturesPanel::Register();
    for (const bool landscape : {true, false})
        host::SceneManager::RegisterScene(SceneName(SceneID::MatchDay, landscape), [landscape] { Build(landscape); });
}

void MatchDayScene::Build(bool landscape)
{
    host::RectTransform* canvas = host::RectTransform::CreateObject("Match Day Canvas");
    canvas->gameObject()->AddComponent<host::Canvas>();
    canvas->gameObject()->AddComponent<host::CanvasGroup>();
    canvas->gameObject()->AddComponent<UIManager>();
    // A scene opened without the data store goes back to the start-up.
    canvas->gameObject()->AddComponent<ChangeScene>();
    host::RectTransform* screens = host::RectTransform::CreateObject("Panel Manager", canvas->gameObject());
    screens->SetAnchors({0, 0}, {1, 1});
    screens->SetSizeDelta({0, 0});
    auto* manager = screens->gameObject()->AddComponent<PanelManager>();
    host::GameObject* root = screens->gameObject();

    PrematchPanel* prematch = MakePrematchPanel(root, landscape);
    SquadPreviewPanel* home = MakePreviewPanel(root, landscape);
    StandInLivePanel* live = MakeLivePanel(root, landscape);
    TodaysFixturesPanel* todays = TodaysFixturesPanel::Create(root, landscape);
    prematch->homePreview = home;
    prematch->todaysFixtures = todays;
    todays->_homePreviewPanel = home;
    home->activeMatchPanel = live;
    AddGroup(*manager, "MatchDay", {prematch, home, live, todays});
    AddGroup(*manager, "WarningPopUp", {ui::StandInWarningPopUp::Create(root, landscape)});

    auto* controller = root->AddComponent<MatchDay_Controller>();
    controller->PrematchPanel = prematch;
    // Set as the controller wakes, before the panels show.
    live->_fixture = controller->_matchFixture;
}
