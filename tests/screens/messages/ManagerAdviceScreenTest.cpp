/*
 * Tests the manager's advice screen: how it splits a squad into two elevens and a surplus, types
 * out the manager's thoughts letter by letter, and offers the report to a director but not to a
 * user who is the manager. The fixture fixes the frame time, so typing can be checked by counting
 * frames. One long test takes the same panel through opening, typing, reporting, a smaller squad
 * and a second opening.
 */
#include "ui/DrawnHubWorld.h"

#include "host/core/App.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "messages/ManagerAdvice.h"
#include "messages/TickerTapeList.h"
#include "model/FormationManager.h"
#include "model/World.h"
#include "screens/messages/ManagerAdvice_Panel.h"

#include <string>

namespace {

using Pos = PlayingPosition;

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

constexpr float kFrame = 1.0f / 60.0f;
constexpr FormationID kFormation = FormationID::_442;

// The advice screen over the user's club rated 60, its manager playing 4-4-2.
class ManagerAdviceScreenTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawScreen({{2021, 9, 1}, 9, 30, 0});
        // Each frame counts as one sixtieth of a second, however long it really takes; TearDown
        // sets this back to zero for later tests.
        host::App::SetFixedDeltaTime(kFrame);
        MakeLeagueOfThree(host::Date(2021, 9, 1));
        World::SetMyClub(mine);
        mine->_clubRating = 60;
        Staff& boss = AddStaff(*mine, StaffType::Manager, 70);
        boss._preferredFormation = kFormation;
        boss._name = "Alan Boss";
        ManagerAdvice::HardReset();
        TickerTapeList::ClearAllMessages();
        MakeScreens();
    }

    void TearDown() override
    {
        ManagerAdvice::HardReset();
        TickerTapeList::ClearAllMessages();
        host::App::SetFixedDeltaTime(0.0f);
        DrawnHubWorld::TearDown();
    }

    // All four outfield skills equal the overall, while a goalkeeper's skill is two below it, so
    // 60 gives 58. Birth date, contract, fitness and sharpness are the same for each player, which
    // keeps the picture steady.
    Player& Add(Pos position, float overall)
    {
        Player& p = AddPlayer(mine);
        p._position = position;
        p._overall = overall;
        if (position == Pos::GK) p._goalkeeping = overall - 2.0f;
        else p._defending = p._midfielding = p._attacking = p._finishing = overall;
        p._dateOfBirth = "1/1/1990";
        p._contractEndDate = host::Date(2024, 6, 30);
        p._fitness = 90.0f;
        p._matchSharpness = 40;
        p._playerName = "A.Player" + std::to_string(p._pID);
        return p;
    }

    ManagerAdvice_Panel* MakePanel()
    {
        ManagerAdvice_Panel* panel = ManagerAdvice_Panel::Create(screens->gameObject(), landscape);
        OpenInOwnGroups(panel);
        panel->Dismiss();
        host::App::RunFrames(30);
        return panel;
    }
};

TEST_P(ManagerAdviceScreenTest, TheScreenDrawsTheAnalysisAndTypesTheThoughts)
{
    // No goalkeeper: a hole in goal for both elevens; ten natural outfielders each and three left over.
    for (const float overall : {60.0f, 55.0f})
        for (int slot = 1; slot < 11; ++slot) Add(FormationManager::GetRoleForPos(kFormation, slot), overall);
    // With slots 1 to 10 filled twice, this makes 23 players: two tens and these three, who at 45
    // are weaker than all the others and end up in the surplus.
    for (int i = 0; i < 3; ++i) Add(Pos::CM, 45);
    ManagerAdvice_Panel* panel = MakePanel();

    panel->BringIn();
    host::App::RunFrames(1);
    EXPECT_TRUE(panel->ManagersReportBtn->activeSelf()) << "the director sends the report";
    ASSERT_NE(panel->FirstString()[0], nullptr);
    EXPECT_EQ(panel->FirstString()[0]->GetPlayer(), nullptr);
    EXPECT_EQ(panel->FirstString()[0]->GetUpgradePriority(), 2.0f);
    EXPECT_EQ(panel->Surplus().size(), 3u);
    const std::string thought = ManagerAdvice::GetManagersThoughts1();
    EXPECT_EQ(thought, host::Localisation::Get("ManagersAdvFirstStringHoles"));

    // 100 letters a second: half the first thought after half its time, the second still empty.
    const int half = static_cast<int>(thought.size() / 2);
    // A thought of 60 letters has a half of 30, which takes 0.3 seconds or about 18 frames. The
    // transparent colour tag marks the letters still to come.
    host::App::RunFrames(static_cast<int>(half * 0.01f / kFrame));
    EXPECT_NE(panel->_managersThoughts1Text->text().find("<color=#00000000>"), std::string::npos);
    EXPECT_TRUE(panel->_managersThoughts2Text->text().empty());
    // 600 frames are ten seconds, time for a thousand letters, so both thoughts have finished.
    host::App::RunFrames(600);
    EXPECT_EQ(panel->_managersThoughts2Text->text().find(ManagerAdvice::GetManagersThoughts2()) != std::string::npos, true);
    ExpectGolden(GoldenDir(), "advice-squad");

    // The report: the introduction, the two thoughts and the dressing room, from the manager.
    panel->OnManagersReport();
    EXPECT_EQ(TickerTapeList::Messages().size(), 4u);

    // A second run shows the same; a smaller squad destroys the surplus rows it no longer needs.
    mine->_squad._allPlayers.pop_back();
    // Three surplus players less the last one added leaves two.
    panel->InitialiseDisplay(false);
    EXPECT_EQ(panel->Surplus().size(), 2u);

    panel->Dismiss();
    host::App::RunFrames(30);
    EXPECT_TRUE(panel->_managersThoughts1Text->text().empty());
    // Changed while the panel is closed, so the next opening has to pick up the new role.
    store.CurrentUser->PlayingInManagerRole = true;
    panel->BringIn();
    host::App::RunFrames(1);
    EXPECT_FALSE(panel->ManagersReportBtn->activeSelf()) << "the user as manager has no one to report to";
}

INSTANTIATE_TEST_SUITE_P(Layouts, ManagerAdviceScreenTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
