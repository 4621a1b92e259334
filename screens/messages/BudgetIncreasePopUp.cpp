/*
 * Builds the pop-up in which the user asks the board for money, and sends the request to the
 * club's finance controller. Create wires each button to the pop-up: two of them make a request
 * and then close it, while the third only closes it. The club is looked up again at every press,
 * not remembered from creation.
 */
#include "screens/messages/BudgetIncreasePopUp.h"

#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"

#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/World.h"
#include "services/Avatar.h"

namespace {

using ui::At;
using ui::MakePart;
using ui::PartKind;

ui::Part Button(const char* name, ui::Placement place, const char* term)
{
    return MakePart(PartKind::Button, name, place).Term(term).Sprite("RoundedPanel").Style("ButtonGold");
}

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "BudgetIncreasePopUp";
    layout.root = MakePart(PartKind::Image, BudgetIncreasePopUp::ScreenName, ui::Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Budget Increase Card", At({0.5f, 0.5f}, {0, 0}, {1100, 600}))
            .Sprite("RoundedPanel")
            .Style("Paper")
            .Children({
                MakePart(PartKind::Rect, "Budget Increase Face", At({0, 0.5f}, {170, 40}, {240, 240})),
                MakePart(PartKind::Text, "Budget Increase Text", At({0.5f, 0.5f}, {200, 60}, {640, 300}))
                    .Term("BudgetIncreaseText")
                    .Style("Body"),
                Button("Budget Increase Wages", At({0.5f, 0}, {-360, 30}, {320, 100}), "BudgetIncreaseWages"),
                Button("Budget Increase All", At({0.5f, 0}, {0, 30}, {320, 100}), "BudgetIncreaseAll"),
                Button("Budget Increase Back", At({0.5f, 0}, {360, 30}, {320, 100}), "Back"),
            }),
    });
    // The landscape row would not fit here: its outer buttons reach 360 + 160 = 520 from the
    // centre, past the card's half width of 500. So the two requests share a row, each 440 wide
    // and reaching 250 + 220 = 470, and Back goes below. The rows are 120 apart and 100 high,
    // which leaves a gap of 20.
    layout.portrait = {{"Budget Increase Card", At({0.5f, 0.5f}, {0, 0}, {1000, 900})},
                       {"Budget Increase Face", At({0.5f, 1}, {0, -120}, {240, 240})},
                       {"Budget Increase Text", At({0.5f, 0.5f}, {0, -95}, {900, 300})},
                       {"Budget Increase Wages", At({0.5f, 0}, {-250, 150}, {440, 100})},
                       {"Budget Increase All", At({0.5f, 0}, {250, 150}, {440, 100})},
                       {"Budget Increase Back", At({0.5f, 0}, {0, 30}, {440, 100})}};
    // These names must match the parts above and the bindings in Create.
    layout.handlers = {"Budget Increase Wages", "Budget Increase All", "Budget Increase Back"};
    return layout;
}

} // namespace

const ui::ScreenLayout& BudgetIncreasePopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void BudgetIncreasePopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

BudgetIncreasePopUp* BudgetIncreasePopUp::Create(host::GameObject* parent, bool landscape)
{
    // The built layout is local to this method; the pop-up keeps only the pointers to its face and
    // text.
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<BudgetIncreasePopUp>();
    // The face is seeded once, at creation. This class has no BringIn of its own, so showing the
    // pop-up again does not change it.
    popUp->boardAvatar = Avatar::Create(built.Find("Budget Increase Face"), 170.0f);
    // The face is part of the screen: the board member of the club the hub was built for.
    if (const Club* club = World::MyClub()) popUp->boardAvatar->SetFromSeed(Avatar::GetSeedForBoard(club));
    popUp->increaseBudgetText = built.Get<host::Text>("Budget Increase Text");
    built.Bind("Budget Increase Wages", [popUp] { popUp->OnRequestWageBudgetIncrease(); });
    built.Bind("Budget Increase All", [popUp] { popUp->OnRequestAllBudgetIncrease(); });
    built.Bind("Budget Increase Back", [popUp] { popUp->Dismiss(); });
    return popUp;
}

void BudgetIncreasePopUp::OnRequestWageBudgetIncrease()
{
    Club* club = World::MyClub();
    if (!club) return;
    // The request goes out before the pop-up closes, and nothing is read back from it here, so the
    // pop-up closes whatever the board will decide.
    club->GetFinanceController().RequestWageBudgetIncrease();
    Dismiss();
}

void BudgetIncreasePopUp::OnRequestAllBudgetIncrease()
{
    Club* club = World::MyClub();
    if (!club) return;
    // Same path as the wage request; only the call to the finance controller differs.
    club->GetFinanceController().RequestAllBudgetsIncrease();
    Dismiss();
}
