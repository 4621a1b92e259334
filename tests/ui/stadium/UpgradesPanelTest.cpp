/*
 * Checks when the upgrades panel lets its investment and squad rehabilitation buttons be pressed.
 * A test changes the date or a player's injury, brings the panel in again so that it reads the new
 * state, and looks at the button.
 */
#include "simulation/SimulationWorld.h"

#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "model/FinanceController.h"
#include "ui/stadium/UpgradesPanel.h"

#include <gtest/gtest.h>

namespace {

class UpgradesPanelTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        ScreenRequests::SetServer(nullptr);
        club = &AddClub();
        SetMyClub(*club);
        World::SetMyClub(club);
        panel = host::GameObject::Create("Upgrades")->AddComponent<UpgradesPanel>();
        panel->squadRehabButton = host::GameObject::Create("Rehab")->AddComponent<host::Button>();
        panel->investmentButton = host::GameObject::Create("Investment")->AddComponent<host::Button>();
    }
    void TearDown() override
    {
        // Cleared before the simulation goes, as the pointer is held outside the fixture.
        World::SetMyClub(nullptr);
        SimulationWorld::TearDown();
    }

    Club* club = nullptr;
    UpgradesPanel* panel = nullptr;
};

TEST_F(UpgradesPanelTest, InvestorsWaitFromMayToTheEighthOfJune)
{
    const struct {
        // Both ends of the closed period are tested with the day beside them: 1 May and 8 June are
        // closed, 30 April and 9 June are open.
        int month, day;
        bool open;
    } cases[] = {{4, 30, true}, {5, 1, false}, {6, 8, false}, {6, 9, true}};
    for (const auto& c : cases) {
        DateManager::SetDate({2021, c.month, c.day});
        panel->BringIn(true);
        EXPECT_EQ(panel->investmentButton->interactable(), c.open) << c.month << "/" << c.day;
    }
}

TEST_F(UpgradesPanelTest, TheSquadsRehabilitationNeedsAnInjuredPlayer)
{
    Player& player = AddPlayer(club);
    panel->BringIn(true);
    EXPECT_FALSE(panel->squadRehabButton->interactable());
    // The same player gains an injury between the two looks, so nothing else can account for the
    // button's change.
    player._injuryIndex = 2;
    panel->BringIn(true);
    EXPECT_TRUE(panel->squadRehabButton->interactable());
}

} // namespace
