#pragma once

// The mailbox first: the day-loop recorder names a helper after the mail class.
#include "messages/MailManager.h"
#include "messages/Newspaper.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"

#include "HubWorld.h"

#include "ui/hub/GameHubScene.h"
#include "ui/hub/HomeScreen_Panel.h"

// The hub over the small world with the real queues and a manager to speak, in landscape or (the
// test's parameter true) in portrait: what the day loop queues comes up on the hub's screens.
class QueuedHubWorld : public HubWorld, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        // The world's queues start empty with the ticker pop-up held.
        ShownPopUps::HardReset();
        MakeLeagueOfThree(today);
        coach = &AddStaff(*mine, StaffType::Manager, 60);
        landscape = !GetParam();
        if (!landscape) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
        DataManager::Landscape = landscape;
    }

    void TearDown() override
    {
        MailManager::HardReset();
        TickerTapeList::HardReset();
        Newspaper::HardReset();
        HubWorld::TearDown();
        DataManager::Landscape = true;
    }

    // The hub scene built over the world, its home screen found.
    void BuildHubScene()
    {
        CreateController();
        GameHubScene::Build(landscape);
        host::App::Step();
        home = dynamic_cast<HomeScreen_Panel*>(PanelManager::Instance->GetPanelByName("Home Screen"));
        ASSERT_NE(home, nullptr);
    }

    // Advances until the day loop stops and the strip has gone, then lets `settle` frames pass.
    void AdvanceUntilStopped(int settle)
    {
        home->AdvancePressed();
        ASSERT_TRUE(RunUntilStopped(20000));
        ASSERT_TRUE(host::App::RunUntil([] { return !ScreenRequests::CalendarStripActive(); }, 2000));
        host::App::RunFrames(settle);
    }

    const host::Date today{2020, 9, 14};
    bool landscape = true;
    Staff* coach = nullptr;
    HomeScreen_Panel* home = nullptr;
};
