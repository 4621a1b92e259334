/*
 * Puts the talk with another club's manager about a transfer fee on screen. Create binds the four
 * buttons, and a touch on the speech, to FeeTalk methods, which all run through Press. Update
 * moves the talk's clock each frame and types the speech, while the remaining parts change in
 * Refresh, after the talk opens and after each press. Opening, updating and redrawing are skipped
 * while the talk has no player, so the player has to be set before the panel is brought in.
 */
#include "screens/markets/TransfersMakeOfferPopUp.h"

#include "screens/markets/TalkView.h"
#include "ui/framework/DeclaredScreens.h"

#include "host/core/Localisation.h"
#include "host/core/Time.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "model/Utils.h"

namespace {

using TalkView::Label;
using ui::At;

// The landscape parts come first, then the portrait places by part name. In portrait the club and
// player names, side by side in landscape, go one above the other, and the offer row rises from
// 250 to 330. Names must match those used in Create and Refresh exactly, including the leading
// underscore of _availableFunds.
ui::ScreenLayout MakeLayout()
{
    return TalkView::TalkLayout(
        "TransfersMakeOfferPopUp",
        {
            Label("teamName", At({0.5f, 1}, {-380, -60}, {700, 70})),
            Label("playerName", At({0.5f, 1}, {380, -60}, {700, 70})),
            Label("transferText", At({0.5f, 1}, {0, -150}, {1400, 70})),
            Label("avatarName", At({0.5f, 1}, {0, -250}, {1400, 60})),
            ui::MakePart(ui::PartKind::Rect, "avatar", At({0.5f, 0.5f}, {-620, 60}, {180, 220})),
            Label("avatarText", At({0.5f, 0.5f}, {110, 60}, {1180, 260})),
            Label("offerText", At({0.5f, 0}, {0, 250}, {500, 90})),
            TalkView::Adjust("decreaseOfferBtn", At({0.5f, 0}, {-380, 250}, {160, 100}), false),
            TalkView::Adjust("increaseOfferBtn", At({0.5f, 0}, {380, 250}, {160, 100}), true),
            Label("_availableFunds", At({0.5f, 0}, {0, 170}, {1000, 60})),
            TalkView::Press("backBtn", At({0.5f, 0}, {-300, 50}, {420, 100}), "Back", "ButtonBlue"),
            TalkView::Press("acceptBtn", At({0.5f, 0}, {300, 50}, {420, 100}), "SUBMIT_OFFER"),
        },
        {{"teamName", At({0.5f, 1}, {0, -60}, {940, 70})},
         {"playerName", At({0.5f, 1}, {0, -140}, {940, 70})},
         {"transferText", At({0.5f, 1}, {0, -220}, {940, 70})},
         {"avatarName", At({0.5f, 1}, {0, -320}, {940, 60})},
         {"avatar", At({0.5f, 0.5f}, {0, 290}, {150, 180})},
         {"avatarText", At({0.5f, 0.5f}, {0, 20}, {940, 380})},
         {"offerText", At({0.5f, 0}, {0, 330}, {440, 90})},
         {"decreaseOfferBtn", At({0.5f, 0}, {-340, 330}, {160, 100})},
         {"increaseOfferBtn", At({0.5f, 0}, {340, 330}, {160, 100})},
         {"_availableFunds", At({0.5f, 0}, {0, 230}, {940, 60})},
         {"backBtn", At({0.5f, 0}, {-240, 60}, {420, 100})},
         {"acceptBtn", At({0.5f, 0}, {240, 60}, {420, 100})}},
        {"decreaseOfferBtn", "increaseOfferBtn", "backBtn", "acceptBtn"});
}

} // namespace

const ui::ScreenLayout& TransfersMakeOfferPopUp::Layout()
{
    // Made on first use and kept, so the registered layout and the one built from are the same
    // object.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void TransfersMakeOfferPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

TransfersMakeOfferPopUp* TransfersMakeOfferPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<TransfersMakeOfferPopUp>();
    built.Bind("decreaseOfferBtn", [popUp] { popUp->Press(&FeeTalk::DecreaseOffer); });
    built.Bind("increaseOfferBtn", [popUp] { popUp->Press(&FeeTalk::IncreaseOffer); });
    built.Bind("backBtn", [popUp] { popUp->Press(&FeeTalk::OnBack); });
    built.Bind("acceptBtn", [popUp] { popUp->Press(&FeeTalk::OnAccept); });
    popUp->m_speaker.Attach(built, "avatar", "avatarText", 150.0f);
    // Needs the text part that Attach has just found, so the order of these two lines matters.
    // Touching the speech takes the same path as a button, redraw and dismissal included.
    popUp->m_speaker.BindTouch([popUp] { popUp->Press(&FeeTalk::OnClickThrough); });
    // The move comes after the last use of built; from here on the parts are reached through
    // m_layout.
    popUp->m_layout = std::move(built);
    return popUp;
}

void TransfersMakeOfferPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // With no player the panel still comes in through the base class, but the talk is not opened
    // and the parts keep their contents.
    if (!calledByManager || !talk.player) return;
    talk.Open();
    Refresh();
}

// Runs the action, then redraws, then closes, so the parts already show the result of the press
// when the panel leaves. IsActive stops a second dismissal once the panel is down.
void TransfersMakeOfferPopUp::Press(void (FeeTalk::*action)())
{
    (talk.*action)();
    Refresh();
    if (talk.dismissed && IsActive()) Dismiss();
}

void TransfersMakeOfferPopUp::Update()
{
    BasePanel::Update();
    // An inactive panel stops the talk's clock, so the speech does not run on while nobody can
    // read it.
    if (!IsActive() || !talk.player) return;
    talk.Update(host::Time::deltaTime);
    m_speaker.Show(talk.speech);
    // The clock can end the talk without a press, so dismissal is checked here as well. During a
    // transition it is put off: the flag stays set and a later frame tries again, which also
    // avoids dismissing repeatedly while the panel is still moving.
    if (talk.dismissed && !IsTransitioning()) Dismiss();
}

void TransfersMakeOfferPopUp::Refresh()
{
    Player* player = talk.player;
    if (!player) return;
    TalkView::SetText(m_layout, "teamName", talk.clubName);
    TalkView::SetText(m_layout, "playerName", player->_playerName);
    // The term is filled with the club's name first and the valuation second, so translations have
    // to expect them in that order.
    TalkView::SetText(m_layout, "transferText",
                      Utils::StringFormat(host::Localisation::Get("PlayerValuation"), talk.clubName,
                                          Utils::GetFormattedCurrency(player->GetGenericPlayerValuation())));
    TalkView::SetText(m_layout, "avatarName", talk.managerName);
    TalkView::SetText(m_layout, "offerText", Utils::GetFormattedCurrency(talk.GetActualOffer()));
    // The funds belong to no single talk, hence the static call. They are read anew on each
    // redraw, so a change shows up after the next press.
    TalkView::SetText(m_layout, "_availableFunds",
                      Utils::StringFormat(host::Localisation::Get("AvailableFundsAmount"),
                                          Utils::GetFormattedCurrency(FeeTalk::GetAvailableFunds())));
    // Both fee buttons follow one flag, so the offer can be changed in both directions or not at
    // all.
    TalkView::Show(m_layout, "decreaseOfferBtn", talk.feeButtonsShown);
    TalkView::Show(m_layout, "increaseOfferBtn", talk.feeButtonsShown);
    // An empty key hides the button, so the talk decides through its keys which answers are open.
    TalkView::SetCaption(m_layout, "backBtn", talk.backButtonKey);
    TalkView::SetCaption(m_layout, "acceptBtn", talk.acceptButtonKey);
    // Composed from the talk's current state before it is shown. The speaker starts typing again
    // if the text differs or its clock went back; otherwise it carries on from where it was.
    talk.ComposeSpeech();
    m_speaker.SetFace(talk.managerAvatar);
    m_speaker.Show(talk.speech);
}
