#pragma once

#include "markets/negotiation/LoanTalk.h"
#include "screens/markets/TalkView.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

// Another club's manager offering the user a player on loan, on screen.
class LoanAgreement_Popup : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::LoanAgreementPopUp; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    bool SetPlayer(Player* player) { return talk.SetPlayer(player); }
    LoanTalk& Talk() { return talk; }
    void Refresh();

    // The hub makes it alone in a pop-up group of this name.
    static constexpr const char* GroupID = "LoanAgreementPopUp";
    static const ui::ScreenLayout& Layout();
    static void Register();
    static LoanAgreement_Popup* Create(host::GameObject* parent, bool landscape);

protected:
    void Update() override;

private:
    void Press(void (LoanTalk::*action)());

    LoanTalk talk;
    ui::BuiltLayout m_layout;
    TalkView::Speaker m_speaker;
};
