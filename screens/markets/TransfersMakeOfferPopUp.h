#pragma once

#include "markets/negotiation/FeeTalk.h"
#include "screens/markets/TalkView.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

class Player;

// The fee talk with a selling club's manager, on screen.
class TransfersMakeOfferPopUp : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::TransfersMakeOfferPopUp; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    bool SetPlayer(Player* newplayer, int32_t startValue) { return talk.SetPlayer(newplayer, startValue); }
    FeeTalk& Talk() { return talk; }

    // The hub makes it alone in a pop-up group of this name.
    static constexpr const char* GroupID = "TransfersMakeOfferPopUp";
    static const ui::ScreenLayout& Layout();
    static void Register();
    static TransfersMakeOfferPopUp* Create(host::GameObject* parent, bool landscape);

protected:
    void Update() override;

private:
    void Press(void (FeeTalk::*action)());
    void Refresh();

    FeeTalk talk;
    ui::BuiltLayout m_layout;
    TalkView::Speaker m_speaker;
};
