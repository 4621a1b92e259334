/*
 * A panel that owns one contract talk together with the parts and the speaker that show it.
 * Callers choose the person through the setters, which hand straight on to the talk, and then have
 * the panel manager bring the panel in.
 */
#pragma once

#include "markets/negotiation/ContractTalk.h"
#include "screens/markets/TalkView.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

// The contract talk with a person's agent, on screen.
class StaffRenewContractPopUp : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::StaffRenewContractPopUp; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    void SetStaffType(StaffType newStaffType) { talk.SetStaffType(newStaffType); }
    // The answer is the talk's own, passed back unchanged; the parts are not redrawn until Refresh
    // runs.
    bool SetStaffMember(Staff* newStaffMember, int32_t compensationFee)
    {
        return talk.SetStaffMember(newStaffMember, compensationFee);
    }
    bool SetPlayer(Player* newplayer, int32_t transferFee) { return talk.SetPlayer(newplayer, transferFee); }
    ContractTalk& Talk() { return talk; }
    void Refresh();

    // The hub makes it alone in a pop-up group of this name.
    static constexpr const char* GroupID = "StaffRenewContractPopUp";
    static const ui::ScreenLayout& Layout();
    static void Register();
    static StaffRenewContractPopUp* Create(host::GameObject* parent, bool landscape);

protected:
    void Update() override;

private:
    // Takes any ContractTalk method without arguments or result, so every button shares one path.
    void Press(void (ContractTalk::*action)());

    // Held by value: a reference from Talk() is good for as long as the panel lives.
    ContractTalk talk;
    ui::BuiltLayout m_layout;
    TalkView::Speaker m_speaker;
};
