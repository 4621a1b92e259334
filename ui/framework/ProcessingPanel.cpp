/*
 * Builds a card with one line of text and changes that text as GameController announces the stages
 * of its processing. The panel subscribes when enabled and unsubscribes when disabled, with
 * m_stageToken recording the subscription. Stage 5 dismisses the panel instead of showing a text.
 */
#include "ui/framework/ProcessingPanel.h"

#include "ui/framework/CardLayout.h"
#include "ui/framework/DeclaredScreens.h"

#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "simulation/GameController.h"

namespace {

constexpr int32_t kLastStage = 5;

ui::ScreenLayout MakeLayout()
{
    return ui::CardLayout("ProcessingPanel", "Processing Panel", "Processing Card",
                          {ui::MakePart(ui::PartKind::Text, "Processing Stage", ui::At({0.5f, 0.5f}, {0, 0}, {820, 200}))
                               .Term("Preparing Fixtures")
                               .Style("Body")});
}

} // namespace

const ui::ScreenLayout& ProcessingPanel::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void ProcessingPanel::Register() { ui::DeclaredScreens::Register(Layout()); }

ProcessingPanel* ProcessingPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    // Hidden until brought in, so it hears no stage before it shows.
    built.root()->SetActive(false);
    auto* panel = built.root()->AddComponent<ProcessingPanel>();
    panel->_currentStage = built.Get<host::Text>("Processing Stage");
    return panel;
}

void ProcessingPanel::OnEnable()
{
    // A zero token means not subscribed, so a repeated enable does not add a second handler.
    if (!m_stageToken)
        m_stageToken = GameController::ProcessingStageChanged.Subscribe([this](int stage) { StageUpdated(stage); });
}

void ProcessingPanel::OnDisable()
{
    if (m_stageToken) GameController::ProcessingStageChanged.Unsubscribe(m_stageToken);
    m_stageToken = 0;
}

void ProcessingPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Resets the text, which may still be the one from an earlier run, such as "Cleaning Up" from
    // stage 4.
    if (calledByManager) StageUpdated(0);
}

const char* ProcessingPanel::StageTerm(int32_t stage)
{
    switch (stage) {
    case 0: return "Preparing Fixtures";
    case 1: return "Initialising Budgets";
    case 2: return "Resolving Contracts";
    case 3: return "Updating Rosters";
    case 4: return "Cleaning Up";
    case kLastStage: return "";
    default: return "Please Wait Processing";
    }
}

void ProcessingPanel::StageUpdated(int32_t stage)
{
    // Returns before the lookup, so the empty term of the last stage is never sent to
    // Localisation. Stage 7, say, would show "Please Wait Processing".
    if (stage == kLastStage) {
        Dismiss();
        return;
    }
    if (_currentStage) _currentStage->SetText(host::Localisation::Get(StageTerm(stage)));
}
