/*
 * Asks for a rating in two views of one panel, with one of them active at a time. A yes opens the
 * store page and closes; a no records the refusal and swaps to the feedback view, whose two
 * buttons both close. While it is up, a shared flag marks it as showing and the navigation buttons
 * are off. Each way out has to undo both, whether a button closes it or its object is disabled or
 * destroyed.
 */
#include "screens/services/RateAppPopUp.h"

#include "screens/markets/TalkView.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"

#include "host/core/GameObject.h"
#include "host/core/Platform.h"
#include "host/core/RatingPrompt.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"

namespace {

using TalkView::Label;
using TalkView::Press;
using ui::At;
using ui::MakePart;
using ui::PartKind;

ui::ScreenLayout MakeLayout()
{
    std::vector<ui::Part> parts{
        MakePart(PartKind::Rect, "ratingDlg", ui::Fill()).Children({
            Label("Rating Question", At({0.5f, 0.5f}, {0, 150}, {1300, 200})).Term("RateAppQuestion"),
            Press("OnLikeApp", At({0.5f, 0.5f}, {-280, -220}, {460, 110}), "RateAppYes"),
            Press("OnDislikeApp", At({0.5f, 0.5f}, {280, -220}, {460, 110}), "RateAppNo", "ButtonBlue"),
        }),
        MakePart(PartKind::Rect, "lowRatingDlg", ui::Fill()).Children({
            Label("Feedback Question", At({0.5f, 0.5f}, {0, 150}, {1300, 200})).Term("RateAppFeedbackQuestion"),
            Press("OnSendFeedback", At({0.5f, 0.5f}, {-280, -220}, {460, 110}), "RateAppSendFeedback"),
            Press("OnDismissFeeback", At({0.5f, 0.5f}, {280, -220}, {460, 110}), "RateAppNoThanks", "ButtonBlue"),
        }),
    };
    std::vector<ui::PartOverride> portrait{
        {"Rating Question", At({0.5f, 0.5f}, {0, 250}, {900, 300})},
        {"OnLikeApp", At({0.5f, 0.5f}, {0, -150}, {600, 120})},
        {"OnDislikeApp", At({0.5f, 0.5f}, {0, -320}, {600, 120})},
        {"Feedback Question", At({0.5f, 0.5f}, {0, 250}, {900, 300})},
        {"OnSendFeedback", At({0.5f, 0.5f}, {0, -150}, {600, 120})},
        {"OnDismissFeeback", At({0.5f, 0.5f}, {0, -320}, {600, 120})},
    };
    return TalkView::TalkLayout("RateAppPopUp", std::move(parts), std::move(portrait),
                                {"OnLikeApp", "OnDislikeApp", "OnSendFeedback", "OnDismissFeeback"});
}

// Does nothing in a scene without a panel manager, so closing and teardown can call it at any
// time.
void EnableNav(bool enable)
{
    if (PanelManager* manager = PanelManager::Instance.Get()) manager->EnableNavButtons(enable);
}

} // namespace

const ui::ScreenLayout& RateAppPopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void RateAppPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

RateAppPopUp* RateAppPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<RateAppPopUp>();
    popUp->ratingDlg = built.Find("ratingDlg");
    popUp->lowRatingDlg = built.Find("lowRatingDlg");
    built.Bind("OnLikeApp", [popUp] { popUp->OnLikeApp(); });
    built.Bind("OnDislikeApp", [popUp] { popUp->OnDislikeApp(); });
    built.Bind("OnSendFeedback", [popUp] { popUp->OnSendFeedback(); });
    built.Bind("OnDismissFeeback", [popUp] { popUp->OnDismissFeeback(); });
    // Moved last, because the Find and Bind calls above still need the built layout.
    popUp->m_layout = std::move(built);
    return popUp;
}

bool RateAppPopUp::IsShowingPopUp() { return ShownPopUps::showingRatingPopUp; }

void RateAppPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // A call not made by the manager goes no further than the base class. The flag, the navigation
    // lock and the views wait for the manager's own call, so a pop-up that has merely been
    // requested does not block navigation.
    if (!calledByManager) return;
    ShownPopUps::showingRatingPopUp = true;
    EnableNav(false);
    // Both views are set each time, since an earlier showing that ended in a no leaves the
    // feedback view active.
    ratingDlg->SetActive(true);
    lowRatingDlg->SetActive(false);
}

void RateAppPopUp::OnLikeApp()
{
    host::RatingPrompt::Current().OpenStorePage();
    DismissPopUp();
}

void RateAppPopUp::OnDislikeApp()
{
    ratingDlg->SetActive(false);
    lowRatingDlg->SetActive(true);
    // The refusal counts from the no itself, so it is recorded even if the feedback question is
    // never answered.
    OnRefuseRateApp();
}

void RateAppPopUp::OnRefuseRateApp() { host::RatingPrompt::Current().UserRefused(); }

void RateAppPopUp::OnSendFeedback()
{
    host::Platform::Current().OpenLink(kFeedbackPage);
    DismissPopUp();
}

void RateAppPopUp::OnDismissFeeback() { DismissPopUp(); }

void RateAppPopUp::DismissPopUp()
{
    Dismiss();
    EnableNav(true);
    // Cleared before the next message is asked for, so that IsShowingPopUp no longer reports this
    // one while the ticker picks what follows.
    ShownPopUps::showingRatingPopUp = false;
    TickerTapeList::ShowNextMessage();
}

void RateAppPopUp::StopShowing()
{
    // Disabling and destroying can both lead here, and a normal close has already cleared the
    // flag. The check makes the later calls do nothing, so they cannot switch navigation back on
    // while another panel holds it off.
    if (!ShownPopUps::showingRatingPopUp) return;
    ShownPopUps::showingRatingPopUp = false;
    EnableNav(true);
}

void RateAppPopUp::OnDisable()
{
    BasePanel::OnDisable();
    StopShowing();
}

void RateAppPopUp::OnDestroy()
{
    BasePanel::OnDestroy();
    StopShowing();
}
