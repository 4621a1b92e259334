/*
 * Runs a pop-up with two ways out, a request to the board or a cancel, both ending in Dismiss.
 * Create builds it from a single layout with portrait overrides and keeps the built parts for
 * later lookups by name. Each bring-in by the manager renews the board's face and sets the request
 * button from CanRequest, which is asked again at the press.
 */
#include "screens/services/NotEnoughFundsPopUp.h"

#include "screens/markets/TalkView.h"
#include "ui/framework/DeclaredScreens.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/World.h"
#include "services/Avatar.h"

namespace {

using TalkView::Label;
using TalkView::Press;
using ui::At;

ui::ScreenLayout MakeLayout()
{
    std::vector<ui::Part> parts{
        Label("Not Enough Funds Title", At({0.5f, 0.5f}, {0, 260}, {1400, 110})),
        ui::MakePart(ui::PartKind::Rect, "Not Enough Funds Face", At({0.5f, 0.5f}, {-520, 60}, {180, 180})),
        ui::MakePart(ui::PartKind::Text, "Not Enough Funds Text", At({0.5f, 0.5f}, {100, 60}, {1000, 220})).Term("NotEnoughFundsText").Style("Body"),
        Press("boardRequestButton", At({0.5f, 0.5f}, {-280, -280}, {500, 110}), "RequestFundsFromBoard"),
        Press("Not Enough Funds Cancel", At({0.5f, 0.5f}, {280, -280}, {500, 110}), "Cancel", "ButtonBlue"),
    };
    // Overrides are matched to the parts above by name. The buttons stand side by side at x -280
    // and 280 in the base layout; here both move to x 0 and stack at y -340 and -500.
    std::vector<ui::PartOverride> portrait{
        {"Not Enough Funds Title", At({0.5f, 0.5f}, {0, 400}, {900, 110})},
        {"Not Enough Funds Face", At({0.5f, 0.5f}, {0, 220}, {180, 180})},
        {"Not Enough Funds Text", At({0.5f, 0.5f}, {0, -20}, {900, 260})},
        {"boardRequestButton", At({0.5f, 0.5f}, {0, -340}, {600, 120})},
        {"Not Enough Funds Cancel", At({0.5f, 0.5f}, {0, -500}, {600, 120})},
    };
    return TalkView::TalkLayout(NotEnoughFundsPopUp::kName, std::move(parts), std::move(portrait),
                                {"boardRequestButton", "Not Enough Funds Cancel"});
}

} // namespace

const ui::ScreenLayout& NotEnoughFundsPopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void NotEnoughFundsPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

NotEnoughFundsPopUp* NotEnoughFundsPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<NotEnoughFundsPopUp>();
    // The size repeats the 180 by 180 of the face part, so change both together.
    popUp->avatar = Avatar::Create(built.Find("Not Enough Funds Face"), 180.0f);
    popUp->boardRequestButton = built.Find("boardRequestButton");
    built.Bind("boardRequestButton", [popUp] { popUp->OnRequestFundsFromBoard(); });
    built.Bind("Not Enough Funds Cancel", [popUp] { popUp->OnCancel(); });
    TalkView::SetText(built, "Not Enough Funds Title", host::Localisation::Get("NotEnoughFunds"));
    // Moved last, because the lookups, bindings and title above still need the local layout.
    popUp->m_layout = std::move(built);
    return popUp;
}

bool NotEnoughFundsPopUp::CanRequest() const
{
    const Club* club = World::MyClub();
    // Without a club the answer is no, which also lets callers use MyClub after a yes.
    return club && club->GetFinanceController().CanIncreaseBudgets();
}

void NotEnoughFundsPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Any other call gets the base class's step alone; the face and button keep their state.
    if (!calledByManager) return;
    if (avatar) avatar->SetFromSeed(Avatar::GetSeedForBoard(World::MyClub()));
    if (auto* button = boardRequestButton ? boardRequestButton->GetComponent<host::Button>() : nullptr) button->SetInteractable(CanRequest());
}

// Asks CanRequest anew, since the budgets may have changed while the pop-up was open. It closes
// whether or not a request went out.
void NotEnoughFundsPopUp::OnRequestFundsFromBoard()
{
    // The board answers by mail.
    if (CanRequest()) World::MyClub()->GetFinanceController().RequestAllBudgetsIncrease();
    Dismiss();
}

void NotEnoughFundsPopUp::OnCancel() { Dismiss(); }

bool NotEnoughFundsPopUp::Shows(std::string_view part) const { return TalkView::Shown(m_layout, part); }
