#pragma once

#include "ui/framework/WarningPopUpList.h"
#include "simulation/SimulationWorld.h"

#include "PanelFixture.h"

#include "host/core/App.h"
#include "host/core/Clock.h"
#include "host/core/Input.h"
#include "host/core/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiSystem.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/PanelGroup.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/PanelRequestServer.h"
#include "ui/framework/TransitionManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hub/CalendarDisplay.h"
#include "ui/hub/GameHubScene.h"

// The small world of the day-loop tests with a screen over it: a canvas with the input lock and a
// panel manager, the screen channel served by the panels (the recorder behind them).
class HubWorld : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        // The hub tests post mails of their own making.
        watch.checkMails = false;
        host::Screen::Reset();
        host::UiSystem::Reset();
        host::UiSystem::Install(nullptr);
        host::Input::Reset();
        ui::PanelRequestServer::Install();
        CalendarDisplay::ClearActive();
        // No warning left waiting by another test.
        WarningPopUpList::HardReset();
        // The hub's own placeholders, whatever another test registered.
        GameHubScene::ClearScreens();
    }

    // A canvas with the input lock and a panel manager, for screens made one by one.
    void MakeScreens()
    {
        canvasRect = host::RectTransform::CreateObject("Canvas");
        canvasRect->gameObject()->AddComponent<host::Canvas>()->UpdateRootRect();
        canvasRect->gameObject()->AddComponent<host::CanvasGroup>();
        lock = canvasRect->gameObject()->AddComponent<UIManager>();
        screens = host::RectTransform::CreateObject("Panel Manager", canvasRect->gameObject());
        screens->SetAnchors({0, 0}, {1, 1});
        screens->SetSizeDelta({0, 0});
        manager = screens->gameObject()->AddComponent<PanelManager>();
    }

    // Screens made one by one under the manager, each in a group of its own, brought in together.
    template <typename... Panels>
    void OpenInOwnGroups(Panels*... panels)
    {
        for (BasePanel* panel : {static_cast<BasePanel*>(panels)...}) {
            PanelGroup group;
            group.m_groupID = panel->gameObject()->name() + std::to_string(manager->m_panelGroups.size());
            group.m_panels = {panel};
            manager->m_panelGroups.push_back(group);
        }
        host::App::Step();
        for (BasePanel* panel : {static_cast<BasePanel*>(panels)...}) panel->BringIn();
        host::App::RunFrames(2);
    }

    void TearDown() override
    {
        host::Clock::SetNowSource(nullptr);
        ui::PanelRequestServer::Uninstall();
        CalendarDisplay::ClearActive();
        SimulationWorld::TearDown();
        host::UiSystem::Reset();
        host::Screen::Reset();
    }

    // The strip in a group of its own, with a fade of `fade` seconds each way (0: none).
    CalendarDisplay* AddStrip(float fade = 0.0f)
    {
        CalendarDisplay* strip = CalendarDisplay::Create(screens->gameObject(), true);
        if (fade > 0) {
            strip->gameObject()->AddComponent<host::CanvasGroup>();
            auto* transitions = strip->gameObject()->AddComponent<TransitionManager>();
            transitions->Transitions(TransitionPlacement::BringIn) = {FadeTransition(0, 1, fade)};
            transitions->Transitions(TransitionPlacement::Dismiss) = {FadeTransition(1, 0, fade)};
        }
        PanelGroup group;
        group.m_groupID = "Calendar";
        group.m_panels = {strip};
        manager->m_panelGroups.push_back(group);
        return strip;
    }

    // The user's club and two rivals in one league, on `date`.
    void MakeLeagueOfThree(const host::Date& date)
    {
        mine = &AddClub();
        rivalA = &AddClub();
        rivalB = &AddClub();
        league = &AddLeague({mine, rivalA, rivalB});
        SetMyClub(*mine);
        DateManager::SetDate(date);
    }

    static void Touch()
    {
        host::Input::InjectClick({960, 900});
        host::App::Step();
    }

    Club* mine = nullptr;
    Club* rivalA = nullptr;
    Club* rivalB = nullptr;
    League* league = nullptr;
    host::RectTransform* canvasRect = nullptr;
    host::RectTransform* screens = nullptr;
    UIManager* lock = nullptr;
    PanelManager* manager = nullptr;
};
