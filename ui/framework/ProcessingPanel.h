#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include <cstdint>

namespace host {
class Text;
}

// Shows how far the new season's preparation has gone, and leaves by itself at its end. It
// hears the stages only while its object is shown.
class ProcessingPanel : public BasePanel {
public:
    // Configured.
    host::Text* _currentStage = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::ProcessingPanel; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void StageUpdated(int32_t stage);
    // The term key shown for a stage; empty for the last, which sends the panel away.
    static const char* StageTerm(int32_t stage);

    static const ui::ScreenLayout& Layout();
    static void Register();
    // Builds the panel's parts under `parent` (its group's object).
    static ProcessingPanel* Create(host::GameObject* parent, bool landscape);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t m_stageToken = 0;
};
