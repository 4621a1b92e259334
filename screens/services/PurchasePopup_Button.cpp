/*
 * Keeps a button's texts in step with what its club extra costs or adds now, and opens the
 * matching offer when it is pressed. The configured type is turned into a store purchase, whose
 * current data is read again at start, at each enable and after a balance change. Investments take
 * their figures from the club's finances instead of the store's description.
 */
#include "screens/services/PurchasePopup_Button.h"

#include "screens/services/PurchasePopup.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/Utils.h"
#include "model/World.h"

#include <array>

namespace {

using ID = StoreManager::PurchaseID;
using T = PurchasePopup_Button::PopupTypes;

// Indexed by the numeric value of PopupTypes, so both lists must keep the same order:
// LocalInvestment is 7 there and entry 7 here. A type added in the middle of one list alone would
// sell the wrong offer.
const std::array<ID, PurchasePopup_Button::kPopupTypes> kPurchases = {
    ID::FitnessCamp,          ID::MoraleCamp,          ID::LuxuryRetreat,     ID::SquadRehabilitation,   ID::PRCampaign,
    ID::FanbaseIncrease,      ID::BillionaireInvestment, ID::LocalInvestment, ID::GlobalInvestment,      ID::SupportersInvestment,
    ID::CelebrityInvestment,  ID::ManagerAwayTrip,     ID::MultiMillionareInvestment};

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

std::string Price(int32_t coins) { return Utils::StringFormat("{0:n0}", coins); }

} // namespace

StoreManager::PurchaseID PurchasePopup_Button::PurchaseOf(PopupTypes type)
{
    return kPurchases[static_cast<size_t>(type)];
}

void PurchasePopup_Button::Start()
{
    if (auto* button = gameObject()->GetComponent<host::Button>()) button->onClick.Subscribe([this] { BringInPopup(); });
    ShowOffer();
}

void PurchasePopup_Button::OnEnable()
{
    m_balance.Start();
    ShowOffer();
}

void PurchasePopup_Button::OnDisable() { m_balance.Stop(); }

void PurchasePopup_Button::Update()
{
    // TakeChange gates the work, so frames without a balance change cost no store lookup or text
    // update.
    if (!m_balance.TakeChange()) return;
    ShowOffer();
}

void PurchasePopup_Button::ShowOffer()
{
    const StoreManager::CurrencyPurchase offer = StoreManager::GetPurchaseData(PurchaseOf(_purchaseType));
    switch (_purchaseType) {
    case T::LocalInvestment:
    case T::SupportersInvestment:
    case T::CelebrityInvestment:
        ShowInvestment(false);
        SetText(_price, Price(offer.GetPrice()));
        break;
    case T::BillionaireInvestment:
    case T::GlobalInvestment:
    case T::MultiMillionaireInvestment: ShowInvestment(true); break;
    default:
        SetText(_descriptionText, offer._description);
        SetText(_price, Price(offer.GetPrice()));
        break;
    }
}

// The funds an investment adds; the three big ones show their wage-cap boost in place of a price.
void PurchasePopup_Button::ShowInvestment(bool showWageCap)
{
    Club* club = World::MyClub();
    if (!club) return;
    int32_t wageCap = 0;
    int32_t funds = 0;
    float fans = 0.0f;
    // The optional is dereferenced unchecked: ShowOffer comes here only for the six investment
    // types, and a new caller must keep to that.
    club->GetFinanceController().GetInvestmentIncrease(*PurchasePopup::InvestmentOf(PurchaseOf(_purchaseType)), wageCap, funds, fans);
    SetText(_descriptionText, Utils::StringFormat(host::Localisation::Get("BoostsAvailableFundsAmount"), Utils::GetFormattedCurrency(funds)));
    if (showWageCap) SetText(_price, Utils::StringFormat(host::Localisation::Get("Wage Cap Boost"), wageCap));
}

void PurchasePopup_Button::BringInPopup()
{
    // With no panel configured, the scene's own offer pop-up is used.
    if (!_purchasePanel) {
        PurchasePopup::Offer(PurchaseOf(_purchaseType));
        return;
    }
    _purchasePanel->SetPurchaseType(PurchaseOf(_purchaseType));
    _purchasePanel->BringIn();
}
