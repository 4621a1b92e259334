/*
 * Builds the investors screen and keeps its buttons in step with the club's balance. The
 * kInvestors table drives the grid of cells, the handler names and the wiring of each button to
 * its lock text and purchase offer. SetButtons first lets RaiseFinanceScreenUtil apply its rules,
 * then switches the billionaire's button off if the club is too rich. It runs when the manager
 * brings the panel in, and from Update when m_balance reports a change; OnEnable starts that watch
 * and OnDisable stops it.
 */
#include "ui/club/InvestmentPanel.h"

#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "screens/services/PurchasePopup_Button.h"
#include "simulation/GameController.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/club/RaiseFinanceScreenUtil.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include <array>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;
using Offer = PurchasePopup_Button::PopupTypes;

// Above this balance a club is rich enough: no billionaire buys into it.
constexpr int32_t kBillionaireBalanceLimit = 500000000;

struct Investor {
    const char* part;
    const char* term;
    PurchasePopup_Button::PopupTypes offer;
    // Members of RaiseFinanceScreenUtil, not of this panel: Create fills them in one loop, so an
    // investor added here needs a button and a lock field there.
    host::Button* RaiseFinanceScreenUtil::*button;
    host::GameObject* RaiseFinanceScreenUtil::*lock;
};
// Table order is grid order, left to right and then down. The number of entries has to divide by
// both 3 and 2, because MakeLayout gets its row count by integer division: six give 2 rows in
// landscape and 3 in portrait.
const std::array<Investor, 6> kInvestors = {{
    {"Local Investment", "PurchaseLocalInvestmentName", Offer::LocalInvestment, &RaiseFinanceScreenUtil::localInvestmentBtn,
     &RaiseFinanceScreenUtil::localInvestmentLock},
    {"Supporters Investment", "PurchaseSupportersInvestmentName", Offer::SupportersInvestment,
     &RaiseFinanceScreenUtil::supportersInvestmentBtn, &RaiseFinanceScreenUtil::supportersInvestmentLock},
    {"Celebrity Investment", "PurchaseCelebrityInvestmentName", Offer::CelebrityInvestment, &RaiseFinanceScreenUtil::celebrityInvestmentBtn,
     &RaiseFinanceScreenUtil::celebrityInvestmentLock},
    {"Global Investment", "PurchaseGlobalInvestmentName", Offer::GlobalInvestment, &RaiseFinanceScreenUtil::globalInvestmentBtn,
     &RaiseFinanceScreenUtil::globalInvestmentLock},
    {"Millionaire Investment", "MultiMillionaireInvestment", Offer::MultiMillionaireInvestment,
     &RaiseFinanceScreenUtil::millionaireInvestmentBtn, &RaiseFinanceScreenUtil::millionaireInvestmentLock},
    {"Billionaire Investment", "PurchaseBillionaireInvestmentName", Offer::BillionaireInvestment,
     &RaiseFinanceScreenUtil::billionaireInvestmentBtn, &RaiseFinanceScreenUtil::billionaireInvestmentLock},
}};

// Used both to name the lock part and to find it again in Create.
std::string LockName(const Investor& investor) { return std::string(investor.part) + " Lock"; }

// The investor's button over the funds he adds and his price (or the wage-cap boost).
Part InvestorCell(const Investor& investor, host::Vector2 min, host::Vector2 max)
{
    const std::string name = investor.part;
    Part button = ClubScreenParts::Button(name, investor.term, {0, 0.45f}, {1, 1});
    // The lock caption is a child of the button, so its 0 to 0.3 is measured within the button,
    // which itself covers 0.45 to 1 of the cell. It has to be added before the button is moved
    // into the cell below.
    button.children.push_back(MakePart(PartKind::Text, LockName(investor), Between({0, 0}, {1, 0.3f})).Term("InvestmentLocked").Style("Caption"));
    return MakePart(PartKind::Rect, name + " Cell", Between(min, max)).Children({
        std::move(button),
        MakePart(PartKind::Text, name + " Funds", Between({0, 0.23f}, {1, 0.44f})).Style("Caption"),
        MakePart(PartKind::Text, name + " Price", Between({0, 0}, {1, 0.22f})).Style("Field"),
    });
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    const float top = ClubScreenParts::BarBottom(landscape) - 0.02f;
    const int columns = landscape ? 3 : 2;
    const int rows = static_cast<int>(kInvestors.size()) / columns;
    // The grid stops at 0.2 so that the strip beneath it stays free for the closed notice, which
    // takes 0.03 to 0.17.
    const float height = (top - 0.2f) / static_cast<float>(rows);
    const float width = 0.96f / static_cast<float>(columns);
    std::vector<Part> children{ClubScreenParts::TopBar("Investments", "Investments", landscape)};
    for (size_t i = 0; i < kInvestors.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        // Heights count upwards, so rows are subtracted from top. In landscape a column is 0.32
        // wide, and entry 4 falls in column 1 of row 1, from 0.35 to 0.65 across. The 0.01 taken
        // off each side leaves 0.02 between neighbours.
        const host::Vector2 min{0.02f + width * static_cast<float>(column) + 0.01f, top - height * static_cast<float>(row + 1) + 0.01f};
        const host::Vector2 max{0.02f + width * static_cast<float>(column + 1) - 0.01f, top - height * static_cast<float>(row) - 0.01f};
        children.push_back(InvestorCell(kInvestors[i], min, max));
    }
    children.push_back(MakePart(PartKind::Image, "Investments Closed", Between({0.1f, 0.03f}, {0.9f, 0.17f}))
                           .Sprite("RoundedPanel")
                           .Style("Paper")
                           .Children({MakePart(PartKind::Text, "Investments Closed Text", ui::Fill(8)).Term("InvestmentsClosed").Style("Body")}));
    ui::ScreenLayout layout;
    layout.name = landscape ? "Investments" : "InvestmentsPort";
    layout.root = MakePart(PartKind::Image, "Investments", ui::Fill()).Style("Backdrop").Children(std::move(children));
    layout.handlers = {"Investments Back"};
    // The investors' buttons are listed as handlers too, but Create gives them a
    // PurchasePopup_Button where the back button gets a Bind call.
    for (const Investor& investor : kInvestors) layout.handlers.push_back(investor.part);
    return layout;
}

} // namespace

const ui::ScreenLayout& InvestmentPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void InvestmentPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

InvestmentPanel* InvestmentPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Kept inactive until the buttons, locks and offers are all connected, since the panel's
    // enable and update steps work with them.
    root->SetActive(false);
    auto* panel = root->AddComponent<InvestmentPanel>();
    panel->raiseFinance = root->AddComponent<RaiseFinanceScreenUtil>();
    for (const Investor& investor : kInvestors) {
        panel->raiseFinance->*investor.button = built.Get<host::Button>(investor.part);
        panel->raiseFinance->*investor.lock = built.Find(LockName(investor));
        // The offer pop-up confirms and buys; what the money changed (the balance, the wage cap)
        // may close other investors, so the buttons follow the balance.
        auto* offer = built.Find(investor.part)->AddComponent<PurchasePopup_Button>();
        // The offer sits on the button's own object and is given the type and the two captions of
        // the same table entry, so the texts and the purchase can't drift apart.
        offer->_purchaseType = investor.offer;
        offer->_descriptionText = built.Get<host::Text>(std::string(investor.part) + " Funds");
        offer->_price = built.Get<host::Text>(std::string(investor.part) + " Price");
    }
    panel->raiseFinance->lockedObject = built.Find("Investments Closed");
    // The same button that raiseFinance already holds. The panel keeps its own pointer so that
    // SetBillionaireButton can apply the balance rule to it.
    panel->BillionaireInvestmentBtn = built.Get<host::Button>("Billionaire Investment");
    built.Find("Investments Badge")->AddComponent<ClubBadge>();
    built.Bind("Investments Back", [panel] { panel->GoToLastPanel(); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

void InvestmentPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    const Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    if (auto* badge = gameObject()->GetComponentInChildren<ClubBadge>(true)) badge->SetBadge(club);
    // A screen already up is not enabled again: its buttons follow today's date all the same.
    SetButtons();
}

void InvestmentPanel::OnEnable()
{
    BasePanel::OnEnable();
    // Started after the base class is enabled and stopped before it is disabled, so the watch runs
    // only inside the base's enabled span.
    m_balance.Start();
}

void InvestmentPanel::Update()
{
    BasePanel::Update();
    // The buttons are worked out again only in a frame where the balance is reported as changed,
    // not in every frame.
    if (!m_balance.TakeChange()) return;
    SetButtons();
}

void InvestmentPanel::OnDisable()
{
    m_balance.Stop();
    BasePanel::OnDisable();
}

void InvestmentPanel::SetButtons()
{
    // This must come first. In the opposite order, raiseFinance could switch the billionaire's
    // button back on after the balance rule had switched it off.
    if (raiseFinance) raiseFinance->SetButtons();
    SetBillionaireButton();
}

// Never enables the button; that is left to raiseFinance->SetButtons, so calling this alone after
// the balance falls would not reopen the offer.
void InvestmentPanel::SetBillionaireButton()
{
    if (!BillionaireInvestmentBtn) return;
    const Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    // The limit itself still passes: at exactly 500,000,000 the button is left alone, at
    // 500,000,001 it is switched off. Without a club, rich is false and nothing changes.
    const bool rich = club && club->GetFinanceController()._balance > kBillionaireBalanceLimit;
    // The investors' own rules (the date, the wage cap) have the first word: the balance only
    // takes the button away.
    if (rich) BillionaireInvestmentBtn->SetInteractable(false);
}
