#pragma once

#include "markets/negotiation/StaffContractRules.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/Typewriter.h"

#include <string>
#include <vector>

class Avatar;
namespace ui {
class NotificationPopUp;
}

// What the compensation and termination pop-ups share: a face, one typed line, an amount that
// steps between 0 and its maximum by two buttons (hidden: the amount is fixed on screen), a cancel
// and an accept button, and the notice they end in.
class AmountPopUp : public BasePanel {
public:
    const StaffContractRules::Compensation& Amounts() const { return compensation; }
    void UpdateCompensationText();
    void OnIncrease();
    void OnDecrease();
    virtual void OnAccept() = 0;

    // The layout named `name`: the face "<prefix> Face", the amount, its change buttons and the
    // buttons "<prefix> Cancel" and "<prefix> Accept", around the pop-up's own texts.
    static ui::ScreenLayout AmountLayout(const std::string& name, const std::string& prefix, std::vector<ui::Part> texts,
                                       std::vector<ui::PartOverride> portrait);

    Avatar* avatar = nullptr;
    // Brought in at the end; found in the scene when not set.
    ui::NotificationPopUp* notification = nullptr;

protected:
    // Takes the built layout, puts the face in its place and binds the buttons.
    void Attach(ui::BuiltLayout built, const std::string& prefix, const char* linePart);
    // Types `text` into the line's part from its first letter.
    void StartLine(const std::string& text);
    void HideChangeButtons();
    // The notice, titled by the board and showing the term `messageKey`, brought in; none when
    // the scene has no notice.
    void Notify(const char* messageKey);
    void Update() override;

    StaffContractRules::Compensation compensation;
    ui::BuiltLayout m_layout;

private:
    Typewriter typewriter;
    const char* m_linePart = "";
};
