#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include <cstdint>
#include <string>

class Avatar;
class Player;
class Staff;
namespace host {
class GameObject;
class Text;
} // namespace host
namespace ui {
struct ScreenLayout;
}

// The warning: a title, a message, maybe a face, the tier upgrade and, about a person whose agent
// refused, the offer to bribe that agent.
class WarningsPopUp : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::WarningsPopUp; }

    static const ui::ScreenLayout& Layout();
    static void Register();
    static WarningsPopUp* Create(host::GameObject* parent, bool landscape);

    // Shown at once, past the queue. A title or message is a term key or a finished text.
    void ShowWarning(const std::string& title, const std::string& message, int32_t avatar, bool isPlayer,
                     bool offerTierUpgrade, Player* player, Staff* staff);
    // The close button: the next queued warning follows once this one has gone.
    void OnDismiss();
    // The bribe button.
    void OnWarningBypass();

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void DismissCompleteEvent() override;

    host::Text* titleText = nullptr;
    host::Text* bodyText = nullptr;
    host::GameObject* upgradeTierBtn = nullptr;
    Avatar* warningAvatar = nullptr;
    host::GameObject* bribeButton = nullptr;
    Player* paramPlayer = nullptr;
    Staff* paramStaff = nullptr;

    // The warning shown, as posted (a key or a text); empty when none.
    const std::string& ShownTitle() const { return m_shownTitle; }
    const std::string& ShownMessage() const { return m_shownMessage; }

private:
    ui::BuiltLayout m_layout;
    std::string m_shownTitle;
    std::string m_shownMessage;
    bool m_showNextOnClose = false;
};
