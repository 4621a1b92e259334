#pragma once

#include "support/UiFixture.h"

#include "host/core/Log.h"
#include "host/ui/CanvasGroup.h"
#include "ui/framework/WarningPopUpList.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/PanelBackground.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/TransitionManager.h"
#include "ui/framework/UIManager.h"

#include <string>
#include <vector>

// A fade of the group's alpha from `from` to `to` over `seconds`.
inline Transition FadeTransition(float from, float to, float seconds)
{
    Transition t;
    t.m_type = Transition::TransitionType::Fade;
    t.m_startValue = from;
    t.m_endValue = to;
    t.m_time = seconds;
    return t;
}

// A scene root with a lock and a panel manager; panels are added as plain objects below it, with
// or without a fade, and grouped before the first frame binds them.
class PanelFixture : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The warning queue outlives scenes: each test starts with none waiting.
        WarningPopUpList::HardReset();
        canvasRect->gameObject()->AddComponent<host::CanvasGroup>();
        lock = canvasRect->gameObject()->AddComponent<UIManager>();
        root = host::GameObject::Create("Panels", canvasRect->gameObject());
        manager = root->AddComponent<PanelManager>();
    }

    // A fade of `seconds` each way; 0: no transitions at all (completions run at once).
    template <typename Panel = BasePanel>
    Panel* AddPanel(const std::string& name, float seconds = 0.0f, host::GameObject* parent = nullptr)
    {
        host::GameObject* object = host::GameObject::Create(name, parent ? parent : root);
        if (seconds > 0) AddFade(object, seconds);
        return object->AddComponent<Panel>();
    }

    static TransitionManager* AddFade(host::GameObject* object, float seconds)
    {
        object->AddComponent<host::CanvasGroup>();
        auto* transitions = object->AddComponent<TransitionManager>();
        transitions->Transitions(TransitionPlacement::BringIn) = {Fade(0, 1, seconds)};
        transitions->Transitions(TransitionPlacement::Dismiss) = {Fade(1, 0, seconds)};
        return transitions;
    }

    static Transition Fade(float from, float to, float seconds) { return FadeTransition(from, to, seconds); }

    PanelGroup& AddGroup(const std::string& id, std::vector<BasePanel*> panels, PanelBackground* background = nullptr)
    {
        PanelGroup group;
        group.m_groupID = id;
        group.m_panels = std::move(panels);
        group.m_background = background;
        manager->m_panelGroups.push_back(group);
        return manager->m_panelGroups.back();
    }

    // Runs the manager's start (the binding).
    void Bind() { host::App::Step(); }

    static int Warnings() { return host::Log::Count(host::Log::Level::Warning); }
    static int Errors() { return host::Log::Count(host::Log::Level::Error); }
    static std::string LastError() { return host::Log::LastMessage(host::Log::Level::Error); }
    static std::string LastWarning() { return host::Log::LastMessage(host::Log::Level::Warning); }

    UIManager* lock = nullptr;
    host::GameObject* root = nullptr;
    PanelManager* manager = nullptr;
};
