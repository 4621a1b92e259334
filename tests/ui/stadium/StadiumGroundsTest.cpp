/*
 * Tests the generated 3D grounds, the orbit camera over them, the stadium screen that drives both,
 * and the capacity display. The club's levels decide which model parts are visible, running works
 * add fences, and the screen moves the camera from building to building and previews the next
 * level. Levels count from one on the club but from zero in the grounds, so most expectations are
 * one lower than the level set. Tests change the club first, then call Build, and let the opening
 * flight finish before they steer the camera.
 */
#include "simulation/SimulationWorld.h"

#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/core/Input.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/SceneView3D.h"
#include "host/ui/Text.h"
#include "model/DataManager.h"
#include "model/NumberFormat.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/StoreManager.h"
#include "simulation/ConstructionController.h"
#include "ui/stadium/CameraController.h"
#include "ui/stadium/StadiumController.h"
#include "ui/stadium/StadiumDisplay.h"
#include "ui/stadium/StadiumScene.h"
#include "ui/stadium/Stadium_Panel.h"

#include <gtest/gtest.h>

namespace {

using host::Input;
using host::TouchPhase;
using T = ConstructionType;
// A fixed step keeps flights and zooming independent of how fast the test runs.
constexpr float kFrame = 1.0f / 60.0f;

// The generated grounds of the user's club under the orbit camera, with the stadium screen that
// keeps track of the club's works.
class StadiumGroundsTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        ScreenRequests::SetServer(nullptr);
        // Input is static, so touches or keys left by another test have to go, here and again in
        // TearDown.
        Input::Reset();
        // Portrait leaves the camera distances as configured, while landscape halves them. The
        // flag is static, and TearDown sets it to true again.
        DataManager::Landscape = false;
        club = &AddClub();
        club->_stadiumLevel = 12;  // stadium tier 3, seating tier 2
        // Five different levels, so that a building reading another one's level would show the
        // wrong stage.
        club->_facilitiesLevel = 2;
        club->_youthLevel = 3;
        club->_trainingLevel = 4;
        club->_fitnessLevel = 5;
        club->_medicalLevel = 6;
        club->_color1 = "FF0000";
        SetMyClub(*club);
        World::SetMyClub(club);
        CreateController();
    }
    void TearDown() override
    {
        World::SetMyClub(nullptr);
        DataManager::Landscape = true;
        Input::Reset();
        SimulationWorld::TearDown();
    }

    // Left to each test instead of SetUp, so that levels, jobs or the game controller can be
    // changed before the grounds read them. The panel must exist first because BuildGrounds takes
    // it; the links back to the grounds and the camera are then set by hand.
    void Build()
    {
        panel = host::GameObject::Create("Stadium Panel")->AddComponent<Stadium_Panel>();
        panel->SetupPanel();
        view = host::GameObject::Create("Stadium View");
        grounds = StadiumScene::BuildGrounds(view, panel);
        camera = grounds->_camCont;
        panel->_stadController = grounds;
        panel->_camCont = camera;
    }

    // Flies until the camera rests on its focus.
    void Land()
    {
        // The bound, about 28 minutes of simulated time, turns a flight that never ends into a
        // failure instead of a hang. The assertion leaves only this helper, not the test that
        // called it.
        for (int i = 0; i < 100000 && camera->IsFlying(); ++i) camera->Step(kFrame);
        ASSERT_FALSE(camera->IsFlying());
    }

    // Input is injected before this call: BeginFrame starts the new input frame and the camera
    // step then reads it.
    void Frame()
    {
        Input::BeginFrame();
        camera->Step(kFrame);
    }

    const host::Mesh3D& Model() const { return grounds->_model; }
    // True only if all the parts are visible. An empty list counts as not visible, so a stage
    // without any model can't pass as shown.
    bool Visible(const std::vector<int>& parts) const
    {
        for (int p : parts)
            if (!Model().IsVisible(p)) return false;
        return !parts.empty();
    }
    // One visible fence is enough. Negative entries stand for no part and are skipped, as they
    // can't be used as an index.
    bool FencesShown(const StadiumController::StadiumArea& area) const
    {
        for (int f : area._constructionFences)
            if (f >= 0 && Model().IsVisible(f)) return true;
        return false;
    }

    Club* club = nullptr;
    Stadium_Panel* panel = nullptr;
    host::GameObject* view = nullptr;
    StadiumController* grounds = nullptr;
    CameraController* camera = nullptr;
};

} // namespace

TEST_F(StadiumGroundsTest, EachFamilyShowsTheClubsLevelAlone)
{
    Build();
    // Five seating steps make up a tier, so level 12 splits as 11 / 5 = 2 for the stadium and a
    // remainder of 1 for the seating, both counted from zero.
    EXPECT_EQ(grounds->_activeStadium, 2);
    EXPECT_EQ(grounds->_activeSeating, 1);
    // The areas are held by reference but the active index is copied, so the table has to be made
    // after Build.
    const struct {
        const StadiumController::LevelAreas& areas;
        int32_t active;
        int level;
    } families[] = {{grounds->_facilities, grounds->_activeFacilities, 2}, {grounds->_youthGrounds, grounds->_activeYouthGrounds, 3},
                    {grounds->_trainingGrounds, grounds->_activeTrainingGrounds, 4}, {grounds->_fitness, grounds->_activeFitness, 5},
                    {grounds->_medical, grounds->_activeMedical, 6}};
    for (const auto& f : families) {
        EXPECT_EQ(f.active, f.level - 1);
        // Tests every stage, not just the active one, so two stages shown at once would fail.
        for (int i = 0; i < StadiumController::kLevels; ++i) EXPECT_EQ(Visible(f.areas[static_cast<size_t>(i)]._objects), i == f.level - 1) << i;
    }
    for (int t = 0; t < StadiumController::kStadiumTiers; ++t) EXPECT_EQ(Visible(grounds->_stadiums[static_cast<size_t>(t)]._objects), t == 2);
    for (int s = 0; s < StadiumController::kSeatingTiers; ++s) EXPECT_EQ(Visible(grounds->GetSeatingArea(2, s)->_objects), s == 1);
    // No works run: no fence anywhere.
    for (int t = 0; t < StadiumController::kStadiumTiers; ++t) EXPECT_FALSE(FencesShown(grounds->_stadiums[static_cast<size_t>(t)]));
    // Index 5 is the stage in use here, the club's medical level being 6.
    EXPECT_FALSE(FencesShown(grounds->_medical[5]));
    // The biggest grounds, the top stadium and every building at its top, stay inside what one
    // frame may draw.
    grounds->SetStadiumLevel(6, 0);
    // Runs the five setters through member pointers; they take an index from zero, so 5 is the
    // sixth and highest level.
    for (auto set : {&StadiumController::SetFacilityLevel, &StadiumController::SetYouthLevel, &StadiumController::SetTrainingLevel,
                     &StadiumController::SetFitnessLevel, &StadiumController::SetMedicalLevel})
        (grounds->*set)(5);
    size_t shown = 0;
    // Only visible parts are counted, since the model holds every stage of every building at once.
    for (int p = 0; p < Model().PartCount(); ++p)
        if (Model().IsVisible(p)) shown += Model().part(p).triangles.size();
    EXPECT_LE(shown, 12000u);
}

TEST_F(StadiumGroundsTest, TopTiersHaveNoSeatingStagesNorSeatingFences)
{
    // These levels lie in the two tiers above the five that have seating stages.
    for (int level : {26, 35}) {
        SCOPED_TRACE(level);
        club->_stadiumLevel = static_cast<int8_t>(level);
        // A seating job may be on the books from the tier below.
        ConstructionController::BeginNewConstructionJob(*club, T::seating, 5, 1000, false, 1);
        Build();
        const int tier = club->GetStadiumTier() - 1;
        EXPECT_EQ(grounds->_activeStadium, tier);
        // A caller has to check for null here; only tiers 0 to 4 have seating areas.
        EXPECT_EQ(grounds->GetSeatingArea(tier, 0), nullptr);
        EXPECT_TRUE(Visible(grounds->_stadiums[static_cast<size_t>(tier)]._objects));
        // The seats of these tiers are kept in an array of their own that starts at tier index 5,
        // hence the subtraction.
        EXPECT_TRUE(Visible({grounds->_topStadiumSeats[static_cast<size_t>(tier - 5)]}));
        // Asks for seating fences outright. The loop then looks at all 25 lower seating areas,
        // because the call must not fall back on one of them.
        grounds->EnableConstruction(T::seating);
        for (int t = 0; t < 5; ++t)
            for (int s = 0; s < 5; ++s) {
                EXPECT_FALSE(Visible(grounds->GetSeatingArea(t, s)->_objects));
                EXPECT_FALSE(FencesShown(*grounds->GetSeatingArea(t, s)));
            }
    }
}

TEST_F(StadiumGroundsTest, SeatingFencesCoverEachStepBeingBuilt)
{
    // Level 7 gives 6 / 5 = 1 with a remainder of 1, so both the stadium and the seating index are
    // 1.
    club->_stadiumLevel = 7;  // tier 2, seating 2
    // Asserted because a refused job would leave nothing to fence.
    ASSERT_TRUE(ConstructionController::BeginNewConstructionJob(*club, T::seating, 4, 1000, false, 1));
    Build();
    // Carries the club's running jobs over to the fences on the grounds.
    panel->UpdateConstructionDisplays();
    ASSERT_EQ(grounds->_activeSeating, 1);
    // With stage 1 in use and 4 given to the job, the fences belong at 1 and 2, and not at 3.
    for (int s = 0; s < 5; ++s) EXPECT_EQ(FencesShown(*grounds->GetSeatingArea(1, s)), s == 1 || s == 2) << s;
    grounds->DisableConstruction(T::seating);
    for (int s = 0; s < 5; ++s) EXPECT_FALSE(FencesShown(*grounds->GetSeatingArea(1, s)));
}

TEST_F(StadiumGroundsTest, APreviewShowsTheNextLevelAndResetBringsTheClubsBack)
{
    Build();
    panel->PreviewNextRank();
    EXPECT_TRUE(panel->IsPreviewActive());
    // The next rank is a whole tier up, from index 2 to 3, and its seating starts again at the
    // first stage.
    EXPECT_EQ(grounds->_activeStadium, 3);
    EXPECT_EQ(grounds->_activeSeating, 0);
    EXPECT_TRUE(Visible(grounds->_stadiums[3]._objects));
    EXPECT_FALSE(Visible(grounds->_stadiums[2]._objects));
    EXPECT_TRUE(Visible(grounds->GetSeatingArea(3, 0)->_objects));
    // The same call ends a preview that is active. Both indexes have to return, the seating to 1
    // and not to the 0 shown in the preview.
    panel->PreviewNextRank();
    EXPECT_EQ(grounds->_activeStadium, 2);
    EXPECT_EQ(grounds->_activeSeating, 1);
    EXPECT_TRUE(Visible(grounds->GetSeatingArea(2, 1)->_objects));

    // Another building: the preview goes with the camera's target, the stadium is left alone.
    panel->NextTarget();
    // The expectations below only make sense for this target. Facility level 2 is index 1, so its
    // preview shows index 2.
    ASSERT_EQ(camera->CurrentFocusTarget(), FocusTarget::Facilities);
    panel->PreviewNextRank();
    EXPECT_EQ(grounds->_activeFacilities, 2);
    EXPECT_EQ(grounds->_activeStadium, 2);
    panel->NextTarget();  // leaving ends it
    EXPECT_EQ(grounds->_activeFacilities, 1);
}

TEST_F(StadiumGroundsTest, ALevelOutsideTheAreasShowsTheNearestAndSaysSo)
{
    // Levels 0 and 7 would be indexes -1 and 6, outside the six stages, and are drawn as 0 and 5.
    club->_facilitiesLevel = 0;
    club->_medicalLevel = 7;
    // Cleared just before Build, so the warnings counted below come from it: at least one for each
    // bad level.
    host::Log::ResetCounts();
    Build();
    EXPECT_EQ(grounds->_activeFacilities, 0);
    EXPECT_EQ(grounds->_activeMedical, 5);
    EXPECT_TRUE(Visible(grounds->_medical[5]._objects));
    EXPECT_GE(host::Log::Count(host::Log::Level::Warning), 2);
}

TEST_F(StadiumGroundsTest, SeatsTakeTheClubsColour)
{
    Build();
    // The colour is looked at only after a frame has run.
    host::App::RunFrames(1);
    const int seat = Model().FindMaterial("Seat");
    // A negative index means the material was not found, and it must not be used in the lookup
    // below.
    ASSERT_GE(seat, 0);
    EXPECT_EQ(Model().material(seat).color, host::Color(1, 0, 0));
    // A second material as a check that the tint is not spread over the whole model.
    EXPECT_NE(Model().material(Model().FindMaterial("Concrete")).color, host::Color(1, 0, 0));
}

TEST_F(StadiumGroundsTest, LandscapeHalvesTheDistancesOnly)
{
    // In order: the farthest and nearest distance, the lower and upper pitch limit, the default
    // pitch, the default yaw and the default distance. In landscape 40, 4 and 24 become 20, 2 and
    // 12, while the angles stay.
    const CameraSettings s{40, 4, -20, 70, 30, 15, 24};
    for (bool landscape : {false, true}) {
        DataManager::Landscape = landscape;
        const CameraSettings a = CameraController::AlterSettingsForOrientation(s);
        const float k = landscape ? 0.5f : 1.0f;
        EXPECT_EQ(a.maxDistance, 40 * k);
        EXPECT_EQ(a.minDistance, 4 * k);
        EXPECT_EQ(a.defaultDistance, 24 * k);
        EXPECT_EQ(a.yMinLimit, -20);
        EXPECT_EQ(a.yMaxLimit, 70);
        EXPECT_EQ(a.defaultYAngle, 30);
        EXPECT_EQ(a.defaultXAngle, 15);
    }
    struct Case { float in, out; };
    // Whole turns are taken off before the limits apply: -400 becomes -40 and 400 becomes 40, both
    // within range, while -100 and 100 are held at -80 and 80.
    const Case clamps[] = {{-400, -40}, {400, 40}, {10, 10}, {-100, -80}, {100, 80}};
    for (const Case& c : clamps) EXPECT_EQ(CameraController::ClampAngle(c.in, -80, 80), c.out) << c.in;
}

TEST_F(StadiumGroundsTest, AFlightEndsOnTheTargetsDefaultView)
{
    Build();
    panel->NextTarget();
    ASSERT_TRUE(camera->IsFlying());
    Land();
    const CameraSettings& s = camera->_facilitySettings;
    EXPECT_EQ(camera->_activeSettings.defaultDistance, s.defaultDistance);  // portrait: as configured
    // The distance is allowed a small remainder at the end of the flight, whereas the angles must
    // match exactly.
    EXPECT_NEAR(camera->currentDistance, s.defaultDistance, 0.2f);
    EXPECT_EQ(camera->xDeg, s.defaultXAngle);
    EXPECT_EQ(camera->yDeg, s.defaultYAngle);
    // Facility level 2 is index 1, so the camera must rest on the focus of the stage that is
    // shown.
    EXPECT_EQ(camera->target, grounds->_facilities[1]._cameraFocus);
}

TEST_F(StadiumGroundsTest, NoInputIsReadDuringAFlight)
{
    Build();
    // Build itself starts a flight, so none has to be requested here.
    ASSERT_TRUE(camera->IsFlying());
    const float yaw = camera->xDeg;
    const float wanted = camera->desiredDistance;
    // Touch, scroll and mouse are all tried over two frames, since a drag needs a first position
    // and then a move. Neither the yaw nor the wanted distance may react.
    Input::InjectTouch(1, TouchPhase::Began, {100, 100});
    Input::InjectScroll({0, 0}, {0, 5});
    Frame();
    Input::InjectTouch(1, TouchPhase::Moved, {400, 300});
    Input::InjectPointerDown({10, 10});
    Frame();
    EXPECT_EQ(camera->xDeg, yaw);
    EXPECT_EQ(camera->desiredDistance, wanted);
}

TEST_F(StadiumGroundsTest, PinchZoomsAndDragTurnsWithinTheTargetsLimits)
{
    Build();
    Land();
    const CameraSettings& s = camera->_activeSettings;
    const float start = camera->desiredDistance;
    // The fingers start 200 apart and then spread to 400. The frame in between gives the camera a
    // first gap to compare with.
    Input::InjectTouch(1, TouchPhase::Began, {400, 500});
    Input::InjectTouch(2, TouchPhase::Began, {600, 500});
    Frame();
    Input::InjectTouch(1, TouchPhase::Moved, {300, 500});
    Input::InjectTouch(2, TouchPhase::Moved, {700, 500});
    Frame();
    EXPECT_LT(camera->desiredDistance, start);  // spreading fingers come nearer

    // Each round widens the gap by another 40, far more than the zoom range needs, so the distance
    // must stop exactly at its minimum.
    for (int i = 0; i < 400; ++i) {  // spread on and on: the nearest it allows
        Input::InjectTouch(1, TouchPhase::Moved, {300.0f - i * 20.0f, 500});
        Input::InjectTouch(2, TouchPhase::Moved, {700.0f + i * 20.0f, 500});
        Frame();
    }
    EXPECT_EQ(camera->desiredDistance, s.minDistance);
    // The comma puts the injection and the frame into one loop body, so each scroll gets a frame
    // of its own. The fingers are still down but no longer move, so only the scrolling zooms out.
    for (int i = 0; i < 2000; ++i) Input::InjectScroll({0, 0}, {0, -50}), Frame();
    EXPECT_EQ(camera->desiredDistance, s.maxDistance);
    EXPECT_GE(camera->currentDistance, s.minDistance);
    // The current distance follows the wanted one in floating point, so it may pass the maximum by
    // a tiny rounding error.
    EXPECT_LE(camera->currentDistance, s.maxDistance + 1e-3f);

    Input::InjectTouch(1, TouchPhase::Ended, {0, 0});
    Input::InjectTouch(2, TouchPhase::Ended, {0, 0});
    // The count is asserted to be zero before the next finger goes down, because a leftover touch
    // would turn the drag into a pinch.
    Frame();
    Frame();
    ASSERT_EQ(Input::TouchCount(), 0);
    // A one-finger drag down tips the camera up, never past the limit.
    Input::InjectTouch(3, TouchPhase::Began, {500, 900});
    Frame();
    const float yaw = camera->xDeg;
    // Moves right and down at once, so the yaw must grow while the pitch runs into its upper
    // limit.
    for (int i = 1; i <= 200; ++i) {
        Input::InjectTouch(3, TouchPhase::Moved, {500.0f + i * 10, 900.0f - i * 40});
        Frame();
    }
    EXPECT_GT(camera->xDeg, yaw);
    EXPECT_EQ(camera->yDeg, static_cast<float>(s.yMaxLimit));
    // The mouse turns it the same way.
    Input::InjectTouch(3, TouchPhase::Ended, {0, 0});
    // The finger is lifted before the mouse button goes down, so the two don't steer together.
    Frame();
    Input::InjectPointerDown({500, 500});
    Frame();
    // Moves up this time. The pitch starts at its upper limit, so the drag has to carry it across
    // the whole range to the lower one.
    for (int i = 1; i <= 400; ++i) {
        Input::InjectPointerMove({500, 500.0f + i * 40});
        Frame();
    }
    EXPECT_EQ(camera->yDeg, static_cast<float>(s.yMinLimit));
}

TEST_F(StadiumGroundsTest, TheOKeyLogsWhereTheCameraIs)
{
    Build();
    Land();
    std::string logged;
    // The observer keeps only the latest line and captures a local by reference, so it has to be
    // removed before the test ends.
    host::Log::SetObserver([&](host::Log::Level, std::string_view line) { logged = line; });
    Input::InjectKeyPress(host::KeyCode::O);
    Input::BeginFrame();
    // Runs the objects' own updates instead of stepping the camera directly as Frame does.
    host::GameObject::UpdateAll();
    host::Log::SetObserver(nullptr);
    // A search from the back limited to position 0 matches only if the line starts with this text.
    EXPECT_EQ(logged.rfind("x angle = ", 0), 0u) << logged;
    EXPECT_NE(logged.find(" y Angle = "), std::string::npos);
    EXPECT_NE(logged.find(" Distance = "), std::string::npos);
}

TEST_F(StadiumGroundsTest, WithoutAGameControllerTheGroundsStayUnset)
{
    // World still has the club at this point, so the null club below shows that the grounds depend
    // on the game controller. No opening flight starts either.
    GameController::Instance = nullptr;
    Build();
    EXPECT_EQ(grounds->myClub, nullptr);
    EXPECT_FALSE(camera->IsFlying());
}

TEST_F(StadiumGroundsTest, TheCapacityPanelShowsTheNextWorksResult)
{
    auto* display = host::GameObject::Create("Stadium Display")->AddComponent<StadiumDisplay>();
    display->_currentCapacityText = host::GameObject::Create("Current")->AddComponent<host::Text>();
    display->_newCapacityText = host::GameObject::Create("New")->AddComponent<host::Text>();
    display->_costText = host::GameObject::Create("Cost")->AddComponent<host::Text>();
    const auto grouped = [](int64_t v) { return NumberFormat::Format(v, "#,#"); };
    const auto Term = [](const char* key) { return host::Localisation::Get(key) + ": "; };
    club->_fanbase = 200000;

    club->_stadiumLevel = 12;  // a seating step to come: the capacity it leaves
    display->BringIn(true);
    // The one-argument capacity takes an overall level, so the next seating step from 12 is simply
    // 13.
    EXPECT_EQ(display->_currentCapacityText->text(), Term("CurrentCapacityAmount") + grouped(Club::GetCapacity(12)));
    EXPECT_EQ(display->_newCapacityText->text(), Term("NewCapacityAmount") + grouped(Club::GetCapacity(13)));
    EXPECT_EQ(display->_costText->text(), Term("UpgradeCostAmount") + Utils::GetFormattedPriceCurrency(600000.0f));

    club->_stadiumLevel = 15;  // seating at its top: the next tier, priced in coins
    display->BringIn(true);
    // Level 15 is the last step of tier 3, so the next work is tier 4 with its first seating; this
    // form of the call counts both from one. The price in coins stands without the cost label.
    EXPECT_EQ(display->_newCapacityText->text(), Term("NewCapacityAmount") + grouped(Club::GetCapacity(4, 1)));
    EXPECT_EQ(display->_costText->text(), grouped(StoreManager::GetBasePrice(StoreManager::PurchaseID::StadiumUpgrade)));

    club->_stadiumLevel = 35;  // the top: the last figures stay
    display->BringIn(true);
    EXPECT_EQ(display->_currentCapacityText->text(), Term("CurrentCapacityAmount") + grouped(Club::GetCapacity(35)));
    // This text is left over from the level 15 case above, so the order of the three cases
    // matters: the current capacity is renewed at the top level but the new one is not.
    EXPECT_EQ(display->_newCapacityText->text(), Term("NewCapacityAmount") + grouped(Club::GetCapacity(4, 1)));
}
