/*
 * Presents one store offer, charges for it and posts the messages that follow. Offer finds the
 * pop-up in the scene, fills it through SetPurchaseType and brings it in; a press then pays,
 * closes it and hands the purchase type to PurchaseFollowUps. The chosen offer is held in
 * _purchase between these steps. Who speaks in the follow-ups depends on whether the user plays in
 * the manager role.
 */
#include "screens/services/PurchasePopup.h"

#include "screens/markets/TalkView.h"
#include "services/Avatar.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Text.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <array>
#include <utility>

namespace {

using ID = StoreManager::PurchaseID;
using K = TickerTapePanelType;
using TalkView::Label;
using TalkView::Press;
using ui::At;

// IconIndex returns positions in this array, so reordering it changes the indices.
const std::array<ID, 13> kIcons = {ID::FitnessCamp,           ID::MoraleCamp,       ID::PRCampaign,
                                   ID::FanbaseIncrease,       ID::BillionaireInvestment, ID::SquadRehabilitation,
                                   ID::LuxuryRetreat,         ID::ManagerAwayTrip,  ID::GlobalInvestment,
                                   ID::LocalInvestment,       ID::SupportersInvestment, ID::CelebrityInvestment,
                                   ID::MultiMillionareInvestment};

} // namespace

// Tells investments from all other purchases: an empty result makes ShowInfo use the offer's own
// info text instead of computed figures.
std::optional<FinanceController::InvestmentType> PurchasePopup::InvestmentOf(ID id)
{
    using I = FinanceController::InvestmentType;
    switch (id) {
    case ID::BillionaireInvestment: return I::Billionaire;
    case ID::GlobalInvestment: return I::Global;
    case ID::LocalInvestment: return I::Local;
    case ID::SupportersInvestment: return I::Supporters;
    case ID::CelebrityInvestment: return I::Celebrity;
    case ID::MultiMillionareInvestment: return I::MultiMillionaire;
    default: return std::nullopt;
    }
}

namespace {

ui::ScreenLayout MakeLayout()
{
    std::vector<ui::Part> parts{
        ui::MakePart(ui::PartKind::Image, "_icon", At({0.5f, 0.5f}, {-560, 250}, {140, 140})).Sprite("IconStar").Style("Progress"),
        Label("_nameText", At({0.5f, 0.5f}, {60, 250}, {1100, 110})),
        ui::MakePart(ui::PartKind::Rect, "Purchase Face", At({0.5f, 0.5f}, {-560, 40}, {150, 150})),
        Label("_descriptionText", At({0.5f, 0.5f}, {60, 100}, {1100, 130})),
        Label("_infoText", At({0.5f, 0.5f}, {60, -60}, {1100, 160})),
        Label("_costText", At({0.5f, 0.5f}, {0, -190}, {500, 90})),
        Press("PurchasePressed", At({0.5f, 0.5f}, {-280, -320}, {500, 110}), "BuyNow"),
        Press("Purchase Close", At({0.5f, 0.5f}, {280, -320}, {500, 110}), "Cancel", "ButtonBlue"),
    };
    std::vector<ui::PartOverride> portrait{
        {"_icon", At({0.5f, 0.5f}, {-330, 400}, {120, 120})},
        {"_nameText", At({0.5f, 0.5f}, {70, 400}, {700, 110})},
        {"Purchase Face", At({0.5f, 0.5f}, {0, 250}, {150, 150})},
        {"_descriptionText", At({0.5f, 0.5f}, {0, 90}, {900, 160})},
        {"_infoText", At({0.5f, 0.5f}, {0, -100}, {900, 200})},
        {"_costText", At({0.5f, 0.5f}, {0, -260}, {500, 90})},
        {"PurchasePressed", At({0.5f, 0.5f}, {0, -380}, {600, 110})},
        {"Purchase Close", At({0.5f, 0.5f}, {0, -510}, {600, 110})},
    };
    return TalkView::TalkLayout("Purchase", std::move(parts), std::move(portrait), {"PurchasePressed", "Purchase Close"});
}

Club* MyClub() { return World::MyClub(); }

// Posts nothing when the club has no such staff member, so callers pass GetStaffMember's result
// unchecked. By default there is no back caption and the advance caption is ButtonOkay.
void Say(const Staff* speaker, K kind, int32_t delay, TickerTapeList::Caption back = std::nullopt,
         TickerTapeList::Caption advance = std::string("ButtonOkay"))
{
    if (speaker) TickerTapeList::NewMessage(speaker, kind, std::move(back), std::move(advance), delay);
}

} // namespace

const ui::ScreenLayout& PurchasePopup::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void PurchasePopup::Register() { ui::DeclaredScreens::Register(Layout()); }

PurchasePopup* PurchasePopup::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<PurchasePopup>();
    popUp->avatar = Avatar::Create(built.Find("Purchase Face"), 150.0f);
    built.Bind("PurchasePressed", [popUp] { popUp->PurchasePressed(); });
    built.Bind("Purchase Close", [popUp] { popUp->Dismiss(); });
    popUp->m_layout = std::move(built);
    return popUp;
}

PurchasePopup* PurchasePopup::InScene()
{
    PanelManager* manager = PanelManager::Instance.Get();
    // The cast gives null when the panel of that name has another type, so callers see the same
    // result as for no panel.
    return manager ? dynamic_cast<PurchasePopup*>(manager->GetPanelByName("Purchase PopUp")) : nullptr;
}

// Fills the pop-up before bringing it in, so it never opens on the previous offer. False means
// that nothing was shown.
bool PurchasePopup::Offer(ID purchaseID)
{
    PurchasePopup* popUp = InScene();
    if (!popUp) {
        host::Log::Error("No offer pop-up in this scene");
        return false;
    }
    popUp->SetPurchaseType(purchaseID);
    popUp->BringIn();
    return true;
}

// PRCampaign, third in the list, gives 2; a purchase not listed gives -1, which hides the icon.
int PurchasePopup::IconIndex(ID purchaseID)
{
    for (size_t i = 0; i < kIcons.size(); ++i)
        if (kIcons[i] == purchaseID) return static_cast<int>(i);
    return -1;
}

void PurchasePopup::SetPurchaseType(ID purchaseID)
{
    _purchase = StoreManager::GetPurchaseData(purchaseID);
    TalkView::SetText(m_layout, "_nameText", _purchase->_name);
    // ShowInfo dereferences the club, hence the check; without a club the info text and the face
    // stay as they were.
    if (MyClub()) ShowInfo(*_purchase);
    TalkView::SetText(m_layout, "_descriptionText", _purchase->_description);
    TalkView::SetText(m_layout, "_costText", std::to_string(_purchase->GetPrice()));
    TalkView::Show(m_layout, "_icon", IconIndex(purchaseID) >= 0);
}

void PurchasePopup::ShowInfo(const StoreManager::CurrencyPurchase& purchase)
{
    Club& club = *MyClub();
    // Only the away trip has a face. For any other purchase, or a club without a manager, the
    // pointer is null and the face is hidden.
    const Staff* manager = purchase._type == ID::ManagerAwayTrip ? club.GetStaffMember(StaffType::Manager) : nullptr;
    if (manager && avatar) avatar->SetFromSeed(manager->_avatarID);
    TalkView::Show(m_layout, "Purchase Face", manager != nullptr);
    const auto investment = InvestmentOf(purchase._type);
    if (!investment) {
        TalkView::SetText(m_layout, "_infoText", purchase._info);
        return;
    }
    // Filled in by GetInvestmentIncrease through its reference parameters.
    int32_t wageCap = 0;
    int32_t funds = 0;
    float fans = 0.0f;
    club.GetFinanceController().GetInvestmentIncrease(*investment, wageCap, funds, fans);
    const std::string money = Utils::GetFormattedCurrency(funds);
    // The same sum goes in twice, followed by the wage cap and the fans. The cast drops the
    // fraction, so 3.7 fans would read as 3.
    TalkView::SetText(m_layout, "_infoText",
                      Utils::StringFormat(host::Localisation::Get("InvestmentBoostInfoNEW"), money, money, wageCap,
                                          static_cast<int32_t>(fans)));
}

void PurchasePopup::PurchasePressed()
{
    // Empty until SetPurchaseType has run; a press before that is ignored.
    if (!_purchase) return;
    // A failed payment opens the coins panel, with true for too few coins, and leaves this offer
    // open behind it with no follow-up posted.
    if (!StoreManager::MakeCurrencyPurchase(*_purchase)) {
        if (PanelManager* manager = PanelManager::Instance.Get()) manager->ShowBuyCoinsPanel(true);
        return;
    }
    host::Log::Info("Purchase successful");
    // Copied before Dismiss, so the follow-up does not depend on _purchase outliving the closing.
    const ID bought = _purchase->_type;
    Dismiss();
    PurchaseFollowUps::Post(bought);
}

std::string PurchasePopup::TextOf(std::string_view part) const { return TalkView::TextOf(m_layout, part); }

bool PurchasePopup::Shows(std::string_view part) const { return TalkView::Shown(m_layout, part); }

// Needs both a club and a user and otherwise posts nothing. The payment is already made by then,
// so leaving early costs only the messages.
void PurchaseFollowUps::Post(ID purchaseID)
{
    Club* club = MyClub();
    const TRVUser* user = World::CurrentUser();
    if (!club || !user) return;
    const bool managerRole = user->PlayingInManagerRole;
    const Staff* manager = club->GetStaffMember(StaffType::Manager);
    // Null when the club has no squad controller; fromCaptain then stays silent, as Say does for
    // missing staff.
    const Player* captain = club->_squadController ? club->_squadController->GetCaptain() : nullptr;
    // In the manager role the squad's voice is its captain's.
    const auto fromCaptain = [captain](K kind) {
        if (captain) TickerTapeList::NewMessage(captain, kind, std::nullopt, std::string("ButtonOkay"), 2);
    };
    switch (purchaseID) {
    case ID::FitnessCamp:
        // The manager's thanks are left out in the manager role, here and for the morale camp. The
        // coach's message is posted in both roles.
        if (!managerRole) Say(manager, K::ManagerThanksSupport, -1);
        Say(club->GetStaffMember(StaffType::Coach), K::SquadRecovery, 2);
        break;
    case ID::MoraleCamp:
        // One announcement, two voices: the captain's in the manager role, otherwise the
        // manager's, which comes after a thank-you.
        if (managerRole) {
            fromCaptain(K::SquadMoraleCamp);
        } else {
            Say(manager, K::ManagerThanksSupport, -1);
            Say(manager, K::SquadMoraleCamp, 2);
        }
        break;
    case ID::LuxuryRetreat:
        if (managerRole) fromCaptain(K::StaffSquadLuxuryBreak);
        else Say(manager, K::StaffSquadLuxuryBreak, 2);
        break;
    case ID::SquadRehabilitation:
        // The one message with a back caption: ButtonOkay moves to the back side and Physio takes
        // the advance side.
        Say(club->GetStaffMember(StaffType::Physiotherapist), K::SquadRehab, 2, std::string("ButtonOkay"), std::string("Physio"));
        break;
    // Every other purchase, the investments among them, ends without a message.
    default: break;
    }
}
