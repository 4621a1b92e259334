/*
 * Shows one slot per agent and passes the user's pick to AgentChoice, which holds the slot data
 * and decides when the pop-up is done. MakeLayout, Create and Refresh all loop over the same agent
 * numbers and reach their parts through SlotPart names. Create builds the parts, binds the buttons
 * and makes the faces, and must run before Refresh can fill them. Opening by the manager reopens
 * the choice and then refreshes the slots from it.
 */
#include "screens/markets/HireAgentPopUp.h"

#include "screens/markets/TalkView.h"
#include "ui/framework/DeclaredScreens.h"

#include "host/ui/Button.h"
#include "services/Avatar.h"

namespace {

using TalkView::Label;
using ui::At;

// Joins field and number, so "cost" and 2 give "cost2".
std::string SlotPart(const char* field, int agent) { return std::string(field) + std::to_string(agent); }

ui::ScreenLayout MakeLayout()
{
    std::vector<ui::Part> parts;
    std::vector<ui::PartOverride> portrait;
    std::vector<std::string> handlers;
    for (int agent = 0; agent < Utils::AgentCount; ++agent) {
        // Landscape puts agents side by side: agent 0 at x -570, agent 1 at -190. Portrait stacks
        // them instead, with y at 520 and then 220.
        const float x = -570.0f + 380.0f * agent;
        const float y = 520.0f - 300.0f * agent;
        parts.push_back(ui::MakePart(ui::PartKind::Rect, SlotPart("avatar", agent), At({0.5f, 0.5f}, {x, 340}, {140, 170})));
        parts.push_back(Label(SlotPart("names", agent), At({0.5f, 0.5f}, {x, 200}, {360, 60})));
        parts.push_back(Label(SlotPart("cost", agent), At({0.5f, 0.5f}, {x, 110}, {360, 60})));
        parts.push_back(Label(SlotPart("repBoost", agent), At({0.5f, 0.5f}, {x, 20}, {360, 60})));
        parts.push_back(TalkView::Press(SlotPart("agentBtns", agent), At({0.5f, 0.5f}, {x, -120}, {320, 90}), "HireAgentBtn"));
        // In portrait each agent is a row, with face left, texts in the middle and button right.
        // For agent 1 the name sits at 220, the cost at 160 and the boost at 100, with face and
        // button level with the cost.
        portrait.push_back({SlotPart("avatar", agent), At({0.5f, 0.5f}, {-410, y - 60}, {100, 120})});
        portrait.push_back({SlotPart("names", agent), At({0.5f, 0.5f}, {-110, y}, {440, 56})});
        portrait.push_back({SlotPart("cost", agent), At({0.5f, 0.5f}, {-110, y - 60}, {440, 56})});
        portrait.push_back({SlotPart("repBoost", agent), At({0.5f, 0.5f}, {-110, y - 120}, {440, 56})});
        portrait.push_back({SlotPart("agentBtns", agent), At({0.5f, 0.5f}, {270, y - 60}, {320, 90})});
        handlers.push_back(SlotPart("agentBtns", agent));
    }
    parts.push_back(TalkView::Press("backBtn", At({0.5f, 0}, {0, 50}, {420, 100}), "Back", "ButtonBlue"));
    handlers.push_back("backBtn");
    return TalkView::TalkLayout("HireAgentPopUp", std::move(parts), std::move(portrait), std::move(handlers));
}

} // namespace

const ui::ScreenLayout& HireAgentPopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void HireAgentPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

HireAgentPopUp* HireAgentPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<HireAgentPopUp>();
    for (int agent = 0; agent < Utils::AgentCount; ++agent) {
        // The agent number is captured by value, because the loop variable is gone by the time the
        // button is pressed.
        built.Bind(SlotPart("agentBtns", agent), [popUp, agent] { popUp->Select(agent); });
        popUp->m_faces[static_cast<size_t>(agent)] = Avatar::Create(built.Find(SlotPart("avatar", agent)), 100.0f);
    }
    built.Bind("backBtn", [popUp] { popUp->Dismiss(); });
    // Moved only after the last Find and Bind on built. The handlers hold popUp, not built, so the
    // move does not affect them.
    popUp->m_layout = std::move(built);
    // The name the conversations open it by.
    popUp->gameObject()->SetName("Hire Agent Pop Up");
    return popUp;
}

void HireAgentPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // The choice is reopened only on the manager's call; otherwise just the base class's part
    // runs.
    if (!calledByManager) return;
    choice.Open();
    Refresh();
}

void HireAgentPopUp::Select(int agent)
{
    choice.OnAgentSelected(agent);
    // The choice only raises a flag; closing the panel is done here, and only while it is active.
    if (choice.dismissed && IsActive()) Dismiss();
}

void HireAgentPopUp::Refresh()
{
    for (int agent = 0; agent < Utils::AgentCount; ++agent) {
        const AgentChoice::Slot& slot = choice.slots[static_cast<size_t>(agent)];
        m_faces[static_cast<size_t>(agent)]->SetFromSeed(slot.avatar);
        TalkView::SetText(m_layout, SlotPart("names", agent), slot.name);
        TalkView::SetText(m_layout, SlotPart("cost", agent), slot.cost);
        TalkView::SetText(m_layout, SlotPart("repBoost", agent), slot.repBoost);
        // A disabled slot keeps its texts on screen but its button cannot be pressed.
        if (auto* button = m_layout.Get<host::Button>(SlotPart("agentBtns", agent))) button->SetInteractable(slot.enabled);
    }
}
