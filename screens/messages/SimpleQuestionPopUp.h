#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenInterfaces.h"

#include <cstdint>

namespace host {
class GameObject;
class Text;
} // namespace host
namespace ui {
struct ScreenLayout;
}

// The restart question: a full restart, or a soft one that keeps the user's reputation for a
// fifth of his coins.
class SimpleQuestionPopUp : public BasePanel, public ui::SimpleQuestionScreen {
public:
    enum class SimpleQuestions : int32_t { RestartGame = 0 };

    ui::ScreenKind Kind() const override { return ui::ScreenKind::SimpleQuestionPopUp; }

    static const ui::ScreenLayout& Layout();
    static void Register();
    static SimpleQuestionPopUp* Create(host::GameObject* parent, bool landscape);

    // A fifth of the coins, whole division.
    static int32_t SoftRestartCost(int32_t coins) { return coins / 5; }

    void SetQuestion(int32_t askQuestion) override;
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    // Full restart.
    void OnOkay1();
    // Soft restart: paid first; without the coins the coins pop-up says so and nothing else happens.
    void OnOkay2();
    void OnDecline();

    host::Text* questionText = nullptr;
    host::Text* okayText1Title = nullptr;
    host::Text* okayText1SubText = nullptr;
    host::Text* okayText2Title = nullptr;
    host::Text* okayText2SubText = nullptr;
    host::Text* declineText = nullptr;
    host::Text* softRestartCostTxt = nullptr;
    int32_t question = -1;
    int32_t softRestartCost = 0;

private:
    bool AsksRestart() const { return question == static_cast<int32_t>(SimpleQuestions::RestartGame); }

    ui::BuiltLayout m_layout;
};
