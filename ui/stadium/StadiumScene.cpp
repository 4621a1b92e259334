/*
 * Declares three screens as trees of named parts and assembles the stadium scene from them.
 * Register hands the layouts and the scene's Build callback to their registries; when Build runs,
 * it makes the canvas, the screen, the grounds, the building windows and the pop-ups, then groups
 * the panels. Part names are the link between a layout and the code that fetches or binds its
 * parts, so a rename has to be made in both places. Stadium_Panel is the shared hub: the other
 * pieces are given it, and it keeps pointers to the grounds, the windows and the facilities
 * pop-up. Later steps of Build read pointers set by earlier ones, so their order matters.
 */
#include "ui/stadium/StadiumScene.h"

#include "host/core/GameObject.h"
#include "host/core/SceneManager.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/SceneView3D.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "model/DataManager.h"
#include "model/SceneID.h"
#include "ui/framework/ChangeScene.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelGroup.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/SceneCanvas.h"
#include "ui/framework/SegmentedProgressBar.h"
#include "ui/framework/WarningsPopUp.h"
#include "ui/framework/UIManager.h"
#include "ui/stadium/AcademyWindow.h"
#include "ui/stadium/FacilitiesUpgradePopUp.h"
#include "ui/stadium/FacilitiesWindow.h"
#include "ui/stadium/FitnessWindow.h"
#include "ui/stadium/MedicalWindow.h"
#include "ui/stadium/SeatingWindow.h"
#include "ui/stadium/CameraController.h"
#include "ui/stadium/StadiumController.h"
#include "ui/stadium/StadiumModel.h"
#include "ui/stadium/StadiumUpgrade_Popup.h"
#include "ui/stadium/StadiumWindows.h"
#include "ui/stadium/Stadium_Panel.h"
#include "ui/stadium/TrainingWindow.h"

#include <array>
#include <string>
#include <vector>

using ui::At;
using ui::Between;
using ui::Fill;
using ui::MakePart;
using ui::PartKind;

namespace {

// Each button made here is the child of a HorizontalGroup, which is why all of them can share one
// centred position and size.
ui::Part Button(const std::string& name, const char* term, const char* style = "ButtonGold")
{
    return MakePart(PartKind::Button, name, At({0.5f, 0.5f}, {0, 0}, {340, 100})).Term(term).Sprite("RoundedPanel").Style(style);
}

// y is measured from the top edge of the card, so lower lines have larger negative values. A line
// whose text is written while running, such as a capacity, leaves out the term.
ui::Part Line(const std::string& name, float y, const char* term = "")
{
    return MakePart(PartKind::Text, name, At({0.5f, 1}, {0, y}, {600, 60})).Term(term).Style("Body");
}

// A figure with what it is on its left: "Build time    392 days".
ui::Part LabelledLine(const std::string& name, float y, const char* term)
{
    // The row and its label take the suffixes " Line" and " Label", which leaves the plain name to
    // the figure itself: Get<Text>("Stadium Build Time") finds the value, not its label. Of the
    // 900 units across, the label takes 540 and the figure 360.
    return MakePart(PartKind::Rect, name + " Line", At({0.5f, 1}, {0, y}, {900, 60})).Children({
        MakePart(PartKind::Text, name + " Label", Between({0, 0}, {0.6f, 1})).Term(term).Style("Body"),
        MakePart(PartKind::Text, name, Between({0.6f, 0}, {1, 1})).Style("Body"),
    });
}

// The view is sized by shares of the screen, the header and bar in fixed units. On a canvas 1080
// high the view runs from about 130 to 961, which clears the bar (top at 120) and the header
// (bottom at 970). A taller bar or header needs these shares changed too.
ui::ScreenLayout MakePanelLayout()
{
    ui::ScreenLayout layout;
    layout.name = "Stadium_Panel";
    layout.root = MakePart(PartKind::Rect, "Stadium Panel", Fill()).Children({
        MakePart(PartKind::Rect, "Stadium View", Between({0, 0.12f}, {0.64f, 0.89f}, 16)),
        MakePart(PartKind::Image, "Stadium Header", At({0.5f, 1}, {0, 0}, {1920, 110})).Style("TitleBar").Children({
            MakePart(PartKind::Text, "Stadium Location", At({0, 0.5f}, {30, 0}, {620, 80})).Style("Caption"),
            MakePart(PartKind::Text, "Stadium Capacity", At({0.5f, 0.5f}, {-60, 0}, {520, 80})).Style("Caption"),
            MakePart(PartKind::Text, "Stadium Funds", At({1, 0.5f}, {-30, 0}, {700, 80})).Style("Caption"),
        }),
        MakePart(PartKind::HorizontalGroup, "Stadium Bar", At({0.5f, 0}, {0, 10}, {1880, 110})).Spacing(20).Children({
            Button("Stadium Previous", "BuildingPrevious", "ButtonSmall"),
            Button("Stadium Next", "BuildingNext", "ButtonSmall"),
            Button("Stadium Upgrade", "NewStadiumButton", "ButtonSmall"),
            Button("Stadium Switch", "SwitchViewButton", "ButtonSmall"),
            Button("Stadium Home", "StadiumHomeButton", "ButtonSmall"),
        }),
    });
    // Portrait entries replace the placement of parts by name, so each must match a part declared
    // above. The header becomes two rows: 5 + 60 for the location and 60 + 5 for capacity and
    // funds fill its 130 units exactly, and 20 + 440 + 580 + 20 leaves only 20 between the lower
    // two.
    layout.portrait = {
        {"Stadium View", Between({0, 0.45f}, {1, 0.93f}, 16)},
        {"Stadium Header", At({0.5f, 1}, {0, 0}, {1080, 130})},
        {"Stadium Location", At({0.5f, 1}, {0, -5}, {1040, 60})},
        {"Stadium Capacity", At({0, 0}, {20, 5}, {440, 60})},
        {"Stadium Funds", At({1, 0}, {-20, 5}, {580, 60})},
        {"Stadium Bar", At({0.5f, 0}, {0, 10}, {1060, 110})},
    };
    // The same five names that Build binds to actions; keep the two lists in step when adding or
    // removing a button.
    layout.handlers = {"Stadium Previous", "Stadium Next", "Stadium Upgrade", "Stadium Switch", "Stadium Home"};
    return layout;
}

// Two pairs of parts share one place: "Upgrade Costs" with "Expedite Costs", and "Not Enough
// Funds" with "Upgrade Refusal". Only one of each pair can be shown legibly at a time, so whoever
// shows one has to hide the other.
ui::ScreenLayout MakeUpgradePopUpLayout()
{
    ui::ScreenLayout layout;
    layout.name = "FacilitiesUpgradePopUp";
    layout.root = MakePart(PartKind::Image, "Facilities Upgrade PopUp", Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Upgrade Card", At({0.5f, 0.5f}, {0, 0}, {1100, 760})).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "Upgrade Title", At({0.5f, 1}, {0, -24}, {1000, 80})).Style("Body"),
            MakePart(PartKind::Text, "Upgrade What", At({0.5f, 1}, {0, -120}, {1000, 70})).Style("Body"),
            MakePart(PartKind::Text, "Upgrade Description", At({0.5f, 1}, {0, -200}, {1000, 110})).Style("Body"),
            MakePart(PartKind::Rect, "Upgrade Costs", At({0.5f, 0.5f}, {0, -40}, {1000, 180})).Children({
                MakePart(PartKind::Text, "Upgrade Development", At({0.5f, 1}, {0, 0}, {1000, 70})).Style("Body"),
                // The coin price is written in white (red when short), so it sits on a dark badge.
                MakePart(PartKind::Image, "Upgrade Coin Badge", At({0.5f, 0}, {0, 40}, {320, 70})).Sprite("RoundedPanel").Style("TitleBar").Children({
                    MakePart(PartKind::Text, "Upgrade Coin Cost", Fill()).Style("Body"),
                }),
            }),
            MakePart(PartKind::Rect, "Expedite Costs", At({0.5f, 0.5f}, {0, -40}, {1000, 180})).Children({
                MakePart(PartKind::Text, "Expedite Cost", At({0.5f, 0.5f}, {0, 0}, {1000, 70})).Style("Body"),
            }),
            MakePart(PartKind::Text, "Not Enough Funds", At({0.5f, 0}, {0, 150}, {1000, 60})).Term("NotEnoughFunds").Style("Body"),
            MakePart(PartKind::Text, "Upgrade Refusal", At({0.5f, 0}, {0, 150}, {1000, 60})).Style("Body"),
            MakePart(PartKind::HorizontalGroup, "Upgrade Buttons", At({0.5f, 0}, {0, 30}, {1040, 100})).Spacing(20).Children({
                Button("Upgrade Pay Money", "PayWithMoney"),
                Button("Upgrade Pay Coins", "PayWithCoins"),
                Button("Upgrade Close", "CloseButton", "ButtonBlue"),
            }),
        }),
    });
    // Only the card changes: 60 narrower to fit a 1080-wide screen and 140 taller. Its children
    // keep their places relative to its top, middle and bottom, so the added height opens up
    // between them.
    layout.portrait = {{"Upgrade Card", At({0.5f, 0.5f}, {0, 0}, {1040, 900})}};
    layout.handlers = {"Upgrade Pay Money", "Upgrade Pay Coins", "Upgrade Close"};
    return layout;
}

// Rows are 60 high and hang from the top of the card, while the buttons stand on its bottom. The
// last row ends at 550 + 60 = 610 and the buttons begin at 820 - 130 = 690, so there is room for
// just one more row in landscape.
ui::ScreenLayout MakeStadiumUpgradeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "StadiumUpgrade_Popup";
    layout.root = MakePart(PartKind::Image, "Stadium Upgrade PopUp", Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Stadium Upgrade Card", At({0.5f, 0.5f}, {0, 0}, {1100, 820})).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "Stadium Upgrade Header", At({0.5f, 1}, {0, -24}, {1000, 80})).Style("Body"),
            Line("Stadium Starting Capacity Label", -120, "StartingCapacityLabel"),
            Line("Stadium Starting Capacity", -180),
            Line("Stadium Max Capacity Label", -240, "MaxCapacityLabel"),
            Line("Stadium Max Capacity", -300),
            LabelledLine("Stadium Build Time", -370, "StadiumBuildTimeLabel"),
            LabelledLine("Stadium Price", -430, "StadiumCoinPriceLabel"),
            LabelledLine("Stadium Ticket Demand", -490, "StadiumTicketDemandLabel"),
            LabelledLine("Stadium Fanbase Increase", -550, "StadiumFanbaseGainLabel"),
            MakePart(PartKind::HorizontalGroup, "Stadium Upgrade Buttons", At({0.5f, 0}, {0, 30}, {1040, 100})).Spacing(16).Children({
                Button("Stadium Tier Previous", "BuildingPrevious", "ButtonBlue"),
                Button("Stadium Tier Next", "BuildingNext", "ButtonBlue"),
                Button("Stadium Tier Build", "UpgradeButton"),
                Button("Stadium Upgrade Close", "CloseButton", "ButtonBlue"),
            }),
        }),
    });
    // With 160 more height, the gap between the last row and the buttons grows from 80 to 240.
    layout.portrait = {{"Stadium Upgrade Card", At({0.5f, 0.5f}, {0, 0}, {1040, 980})}};
    layout.handlers = {"Stadium Tier Previous", "Stadium Tier Next", "Stadium Tier Build", "Stadium Upgrade Close"};
    return layout;
}

// Builds the pop-up that serves both upgrades and speed-ups. The component sits on the layout's
// root, the full-screen scrim, so it covers the card and everything in it.
FacilitiesUpgradePopUp* MakeUpgradePopUp(host::GameObject* parent, bool landscape, Stadium_Panel* panel)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(StadiumScene::UpgradePopUpLayout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<FacilitiesUpgradePopUp>();
    popUp->titleText = built.Get<host::Text>("Upgrade Title");
    popUp->upgradeString = built.Get<host::Text>("Upgrade What");
    popUp->descString = built.Get<host::Text>("Upgrade Description");
    popUp->developmentText = built.Get<host::Text>("Upgrade Development");
    popUp->coinDevCostText = built.Get<host::Text>("Upgrade Coin Cost");
    popUp->expediteCostText = built.Get<host::Text>("Expedite Cost");
    popUp->refusalText = built.Get<host::Text>("Upgrade Refusal");
    // Only the money button is handed over as a field; the coin button is reached through its
    // binding alone.
    popUp->upgradeButton = built.Get<host::Button>("Upgrade Pay Money");
    // These three are handed over as whole objects, not texts, so that a block can be switched on
    // or off together with its children.
    popUp->_notEnoughFundsDisplay = built.Find("Not Enough Funds");
    popUp->_realCosts = built.Find("Upgrade Costs");
    popUp->_expediteCosts = built.Find("Expedite Costs");
    popUp->_stadiumPanel = panel;
    // The callbacks hold a plain pointer to the pop-up. It lives on the root of the same tree as
    // the buttons, so moving it to another object would mean checking which is destroyed first.
    built.Bind("Upgrade Pay Money", [popUp] { popUp->FinancePurchasePress(); });
    built.Bind("Upgrade Pay Coins", [popUp] { popUp->CoinPurchasePressed(); });
    built.Bind("Upgrade Close", [popUp] { popUp->Dismiss(); });
    return popUp;
}

// Leaves _stadDisplay null, since the grounds are not passed in; the caller has to set it before
// the pop-up previews a tier.
StadiumUpgrade_Popup* MakeStadiumUpgrade(host::GameObject* parent, bool landscape, Stadium_Panel* panel)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(StadiumScene::StadiumUpgradeLayout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<StadiumUpgrade_Popup>();
    popUp->_parent = panel;
    popUp->_headerText = built.Get<host::Text>("Stadium Upgrade Header");
    popUp->_startingCapacity = built.Get<host::Text>("Stadium Starting Capacity");
    popUp->_maxCapacity = built.Get<host::Text>("Stadium Max Capacity");
    popUp->_timeText = built.Get<host::Text>("Stadium Build Time");
    popUp->_price = built.Get<host::Text>("Stadium Price");
    popUp->_ticketDemand = built.Get<host::Text>("Stadium Ticket Demand");
    popUp->_fanbaseIncrease = built.Get<host::Text>("Stadium Fanbase Increase");
    // The three buttons are kept as fields as well as bound below, so the pop-up can change their
    // state and not only receive their presses.
    popUp->_prevRankBtn = built.Get<host::Button>("Stadium Tier Previous");
    popUp->_nextRankBtn = built.Get<host::Button>("Stadium Tier Next");
    popUp->_upgradeBtn = built.Get<host::Button>("Stadium Tier Build");
    built.Bind("Stadium Tier Previous", [popUp] { popUp->PrevRankPressed(); });
    built.Bind("Stadium Tier Next", [popUp] { popUp->NextRankPressed(); });
    built.Bind("Stadium Tier Build", [popUp] { popUp->PurchasePressed(); });
    built.Bind("Stadium Upgrade Close", [popUp] { popUp->Dismiss(); });
    return popUp;
}

} // namespace

// The model is filled while its object is inactive, so the stadium controller sets itself up
// with everything in place once shown.
StadiumController* StadiumScene::BuildGrounds(host::GameObject* view, Stadium_Panel* panel)
{
    auto* scene = view->AddComponent<host::SceneView3D>();
    scene->camera.position = StadiumModel::CameraStart();
    scene->camera.fieldOfView = 40.0f;
    auto* camera = view->AddComponent<CameraController>();
    // The controller steers the camera held inside the scene view. Both components are on the same
    // object, which keeps this address valid for as long as they live together.
    camera->_camera = &scene->camera;
    host::GameObject* object = host::GameObject::Create("Stadium Grounds");
    // Has to come before AddComponent: on an active object the controller could set itself up with
    // empty areas and no camera.
    object->SetActive(false);
    auto* grounds = object->AddComponent<StadiumController>();
    StadiumModel::Build(grounds->_model, *grounds, *camera);
    // Both pointers are set before the object is activated, as the controller hands the buildings'
    // focus points to this camera.
    grounds->_camCont = camera;
    grounds->_stadiumPanel = panel;
    // The mesh is a member of the controller and is passed by address. The grounds object is
    // created without a parent, so nothing here ties its lifetime to the view's.
    scene->AddMesh(&grounds->_model);
    object->SetActive(true);
    return grounds;
}

const ui::ScreenLayout& StadiumScene::PanelLayout()
{
    // Made on the first call and kept for the whole run, so registration and every later build
    // read the same layout and the returned reference stays valid.
    static const ui::ScreenLayout layout = MakePanelLayout();
    return layout;
}

const ui::ScreenLayout& StadiumScene::UpgradePopUpLayout()
{
    static const ui::ScreenLayout layout = MakeUpgradePopUpLayout();
    return layout;
}

const ui::ScreenLayout& StadiumScene::StadiumUpgradeLayout()
{
    static const ui::ScreenLayout layout = MakeStadiumUpgradeLayout();
    return layout;
}

// Has to run before the scene is asked for by name. Build is only passed as a callback here, so no
// canvas or club is needed yet.
void StadiumScene::Register()
{
    ui::DeclaredScreens::Register(PanelLayout());
    ui::DeclaredScreens::Register(UpgradePopUpLayout());
    ui::DeclaredScreens::Register(StadiumUpgradeLayout());
    StadiumWindows::Register();
    host::SceneManager::RegisterScene(SceneName(SceneID::Stadium), Build);
}

void StadiumScene::Build()
{
    // Read once and passed to every builder, so that all parts of the scene are laid out for the
    // same orientation.
    const bool landscape = DataManager::IsLandscape();
    PanelManager* manager = SceneCanvas::CreateWithPanelManager("Stadium Canvas");
    host::GameObject* root = manager->gameObject();

    // Built first under the root, as the screen lies beneath its building windows.
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(PanelLayout(), root, landscape);
    auto* panel = built.root()->AddComponent<Stadium_Panel>();
    panel->m_startActive = true;
    panel->m_allowBackOnEsc = false;
    panel->location = built.Get<host::Text>("Stadium Location");
    panel->capacitySmall = built.Get<host::Text>("Stadium Capacity");
    panel->developmentBudgetRemaining = built.Get<host::Text>("Stadium Funds");
    panel->_upgradeStadiumBtns = {built.Get<host::Button>("Stadium Upgrade")};
    // The screen and the grounds point at each other: the grounds get the panel here, and the
    // panel then takes the grounds and shares their camera controller.
    StadiumController* grounds = BuildGrounds(built.Find("Stadium View"), panel);
    panel->_stadController = grounds;
    panel->_camCont = grounds->_camCont;

    // Fills the panel's six window pointers. The lines below dereference _stadiumDisplay and group
    // all six, so they cannot move above this call.
    StadiumWindows::Build(*panel, root, landscape);
    // The seating window starts open because the panel's first target is the stadium.
    panel->_stadiumDisplay->m_startActive = true;
    StadiumUpgrade_Popup* stadiumUpgrade = MakeStadiumUpgrade(root, landscape, panel);
    stadiumUpgrade->_stadDisplay = grounds;
    // The button is optional, so it is checked first. It opens the same pop-up as the "Stadium
    // Upgrade" button in the bar.
    if (host::Button* develop = panel->_stadiumDisplay->_devStadiumBtn)
        develop->onClick.Subscribe([stadiumUpgrade] { stadiumUpgrade->BringIn(); });
    panel->facilitiesUpgradePopUp = MakeUpgradePopUp(root, landscape, panel);

    built.Bind("Stadium Previous", [panel] { panel->PreviousTarget(); });
    built.Bind("Stadium Next", [panel] { panel->NextTarget(); });
    // The callback copies the pointer's value, so the pop-up has to be made before this line.
    built.Bind("Stadium Upgrade", [stadiumUpgrade] { stadiumUpgrade->BringIn(); });
    built.Bind("Stadium Switch", [panel] { panel->SwitchDisplay(); });
    built.Bind("Stadium Home", [panel] { panel->HomePressed(); });

    manager->AddPanelGroup("Stadium", {panel});
    // Listed in the order of ActiveDisplay, 0 to 5. The windows share a group of their own, apart
    // from the screen and from each pop-up.
    manager->AddPanelGroup("StadiumWindows",
             {panel->_stadiumDisplay, panel->_facilitiesDisplay, panel->_trainingDisplay, panel->_youthDisplay,
              panel->_fitnessDisplay, panel->_medicalDisplay});
    manager->AddPanelGroup("StadiumUpgradePopUp", {stadiumUpgrade});
    manager->AddPanelGroup("FacilitiesUpgradePopUp", {panel->facilitiesUpgradePopUp});
    manager->AddPanelGroup("WarningPopUp", {WarningsPopUp::Create(root, landscape)});
}
