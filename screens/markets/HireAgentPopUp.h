#pragma once

#include "markets/negotiation/AgentChoice.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include <array>

class Avatar;

// The user's choice of agent, on screen: one slot per agent.
class HireAgentPopUp : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::HireAgentPopUp; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    AgentChoice& Choice() { return choice; }

    // The hub makes it alone in a pop-up group of this name.
    static constexpr const char* GroupID = "HireAgentPopUp";
    static const ui::ScreenLayout& Layout();
    static void Register();
    static HireAgentPopUp* Create(host::GameObject* parent, bool landscape);

private:
    void Select(int agent);
    void Refresh();

    AgentChoice choice;
    ui::BuiltLayout m_layout;
    std::array<Avatar*, Utils::AgentCount> m_faces{};
};
