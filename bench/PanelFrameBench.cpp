/*
 * Measures what the panel framework costs per frame when many screens exist and some are always
 * moving. BuildScene puts a canvas with the managers at the root and hangs the panels under it,
 * dealt out among the groups, each with its own transitions. The benchmark then switches one group
 * per frame and steps the app. The host's global state is cleared before and after, so neither
 * this run nor the next inherits objects.
 */
#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/core/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiSystem.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/TransitionManager.h"
#include "ui/framework/UIManager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int Groups = 12;
constexpr int Panels = 150;

Transition Slide()
{
    Transition t;
    t.m_type = Transition::TransitionType::Translate;
    t.m_easing = Tweener::Type::Quadratic_EaseOut;
    t.m_startVec2 = {-1920, 0};
    t.m_time = 0.3f;
    return t;
}

Transition Fade(float from, float to)
{
    Transition t;
    t.m_type = Transition::TransitionType::Fade;
    t.m_startValue = from;
    t.m_endValue = to;
    t.m_time = 0.3f;
    return t;
}

// A scene of 150 screens in 12 groups, each screen sliding and fading in and fading out.
PanelManager* BuildScene()
{
    host::RectTransform* canvas = host::RectTransform::CreateObject("Canvas");
    canvas->gameObject()->AddComponent<host::Canvas>();
    canvas->gameObject()->AddComponent<host::CanvasGroup>();
    canvas->gameObject()->AddComponent<UIManager>();
    auto* manager = canvas->gameObject()->AddComponent<PanelManager>();
    // Sized before the panels are made, because the loop below indexes the groups directly.
    manager->m_panelGroups.resize(Groups);
    for (int g = 0; g < Groups; ++g) manager->m_panelGroups[g].m_groupID = "Group " + std::to_string(g);
    for (int i = 0; i < Panels; ++i) {
        host::RectTransform* rt = host::RectTransform::CreateObject("Panel " + std::to_string(i), canvas->gameObject());
        rt->SetAnchors({0, 0}, {1, 1});
        rt->gameObject()->AddComponent<host::CanvasGroup>();
        auto* transitions = rt->gameObject()->AddComponent<TransitionManager>();
        transitions->Transitions(TransitionPlacement::BringIn) = {Slide(), Fade(0, 1)};
        transitions->Transitions(TransitionPlacement::Dismiss) = {Fade(1, 0)};
        auto* panel = rt->gameObject()->AddComponent<BasePanel>();
        // Panels are dealt round the groups, so the first 12 are the first of each group and every
        // group starts with one active. With 150 panels, groups 0 to 5 hold 13 and groups 6 to 11
        // hold 12.
        panel->m_startActive = i < Groups;
        manager->m_panelGroups[i % Groups].m_panels.push_back(panel);
    }
    return manager;
}

// One frame of the framework with a panel switched in one group after another every frame, so
// arrivals and departures are always running; no drawing.
void BM_PanelSwitchFrame(benchmark::State& state)
{
    host::GameObject::DestroyAll();
    host::App::Reset();
    host::Screen::Reset();
    host::UiSystem::Reset();
    host::UiSystem::Install(nullptr);
    PanelManager* manager = BuildScene();
    // One untimed step, so the scene's first frame stays out of the figures.
    host::App::Step();
    int group = 0;
    for (auto _ : state) {
        manager->m_panelGroups[group].NextPanel();
        // A group's turn comes every twelfth frame. At sixty frames a second a transition of 0.3
        // seconds lasts 18, so it is still running when its group is switched again.
        group = (group + 1) % Groups;
        host::App::Step();
    }
    state.counters["panels"] = Panels;
    host::GameObject::DestroyAll();
    host::UiSystem::Uninstall();
    host::App::Reset();
}

} // namespace

BENCHMARK(BM_PanelSwitchFrame)->Unit(benchmark::kMicrosecond);
