/*
 * Prices, displays and carries out either a new building job or the speed-up of a running one at
 * the user's club. The caller first stores the request through one of the two Set...Details
 * methods, then opens the pop-up, which fills its widgets from the stored fields and the club's
 * current state. A press checks the request again before any payment. An upgrade takes its payment
 * and then starts the job; a speed-up pays coins and then marks the job expedited. The stadium
 * panel, when set, is told of either result before the pop-up is dismissed.
 */
#include "ui/stadium/FacilitiesUpgradePopUp.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/ClubMessages.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/NumberFormat.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/StoreManager.h"
#include "simulation/ConstructionController.h"
#include "ui/framework/PanelManager.h"
#include "ui/stadium/Stadium_Panel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr host::Color kAffordable = host::Color::White();
constexpr host::Color kTooDear = host::Color(1, 0, 0, 1);

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

std::string Term(const char* key) { return host::Localisation::Get(key); }

void SetShown(host::GameObject* object, bool shown)
{
    // SetActive is called only on a real change, so refilling the pop-up does not activate an
    // object that is already active.
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

const char* UpgradeTerm(ConstructionType type)
{
    switch (type) {
    case ConstructionType::stadium: return "UpgradeStadiumToLevel";
    case ConstructionType::seating: return "UpgradeSeatingCapacity";
    case ConstructionType::facilities: return "UpgradeStadiumFacilitiesLevel";
    case ConstructionType::trainingGround: return "UpgradeTrainingGroundLevel";
    case ConstructionType::academy: return "UpgradeAcademyLevel";
    case ConstructionType::fitness: return "UpgradeFitnessLevel";
    // Any kind without a case of its own gets the medical term.
    default: return "UpgradeMedicalLevel";
    }
}

// The lower clamp makes one increment the smallest price, so a speed-up never comes out free, even
// with no days left.
int32_t RoundedUp(int64_t price, int32_t increment)
{
    const auto rounded = static_cast<int64_t>(Utils::RoundToIncrement(static_cast<double>(price), increment));
    return static_cast<int32_t>(std::clamp<int64_t>(rounded, increment, INT32_MAX));
}

void OpenCoinStore()
{
    if (PanelManager* panels = PanelManager::Instance.Get()) panels->ShowBuyCoinsPanel(true);
    else host::Log::Warning("Not enough coins, and no coin store to open");
}

} // namespace

// The step into the top tier costs a flat 100000 in place of the base price. Going from two tiers
// below the top to the top costs one base price plus 100000; a climb of two tiers that ends lower
// costs two base prices.
int32_t FacilitiesUpgradePopUp::GetStadiumCoinPrice(int toTier, int currentTier)
{
    const int64_t perTier = StoreManager::GetBasePrice(StoreManager::PurchaseID::StadiumUpgrade);
    int64_t price = perTier * (toTier - currentTier);
    if (toTier == Club::GetMaxStadiumTier()) price = perTier * (toTier - currentTier - 1) + 100000;
    return static_cast<int32_t>(std::clamp<int64_t>(price, 0, INT32_MAX));
}

int32_t FacilitiesUpgradePopUp::GetExpediteCoinPrice(ConstructionType type, int remainingDays)
{
    // Negative days count as zero, which RoundedUp then lifts to one increment: -2 days cost 500
    // for a stadium and 250 for a medical job. The 64-bit type keeps the products below from
    // overflowing before the clamp.
    const int64_t days = std::max(remainingDays, 0);
    switch (type) {
    case ConstructionType::stadium:
        return RoundedUp(StoreManager::GetBasePrice(StoreManager::PurchaseID::StadiumExpedite) * days, 500);
    case ConstructionType::fitness:
    case ConstructionType::medical:
        return RoundedUp(StoreManager::GetBasePrice(StoreManager::PurchaseID::ConstructionExpedite) * days, 250);
    default: return RoundedUp(StoreManager::GetBasePrice(StoreManager::PurchaseID::ConstructionExpedite) * days, 500);
    }
}

// Must run before the pop-up is brought in, as the fill reads these fields. The last argument is
// ignored: a speed-up is requested through SetExpediteDetails.
void FacilitiesUpgradePopUp::SetUpgradeDetails(ConstructionType upgradeType, int32_t newLevel, int32_t totalCost,
                                               bool /*isForExpedite*/)
{
    upgrade = upgradeType;
    upgradeToLevel = newLevel;
    cost = totalCost;
    _isExpedite = false;
    job.reset();
    if (upgradeType == ConstructionType::stadium) {
        Club* club = World::MyClub();
        // Without a club the current tier is taken as the new one, a difference of no tiers.
        _coinCost = GetStadiumCoinPrice(newLevel, club ? club->GetStadiumTier() : newLevel);
        return;
    }
    const TRVUser* user = World::CurrentUser();
    // Level 3 with a multiplier of 1 gives 5000 * 4 = 20000 coins.
    const int64_t price = 5000LL * (newLevel + 1) * (user ? user->GetStoreMultiplier() : 1);
    _coinCost = static_cast<int32_t>(std::clamp<int64_t>(price, 0, INT32_MAX));
}

// Sets no price: cost keeps its earlier value until FillExpedite finds the job and works out the
// coins from its remaining time.
void FacilitiesUpgradePopUp::SetExpediteDetails(ConstructionType upgradeType)
{
    upgrade = upgradeType;
    _isExpedite = true;
    job.reset();
}

void FacilitiesUpgradePopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    Club* club = World::MyClub();
    const TRVUser* user = World::CurrentUser();
    // Only a call with true fills the widgets; with false, just the base class's part runs.
    if (!calledByManager || !club || !user) return;
    SetText(refusalText, "");
    if (_isExpedite) FillExpedite(*club);
    else FillUpgrade(*club, *user);
}

void FacilitiesUpgradePopUp::Open()
{
    // Without a group the argument has to be true, or BringIn would return before filling
    // anything.
    if (HasParentGroup()) BringIn();
    else BringIn(true);
}

void FacilitiesUpgradePopUp::FillUpgrade(Club& club, const TRVUser& user)
{
    const int32_t funds = club.GetFinanceController().GetRemainingTransferBudget(true);
    const bool moneyShown = cost != 0;
    // A cost equal to the funds is still payable. With a cost of 500 and funds of 300 the button
    // shows but is disabled and the notice appears; with a cost of 0 both are hidden.
    const bool moneyEnabled = moneyShown && cost <= funds;
    if (upgradeButton) {
        SetShown(upgradeButton->gameObject(), moneyShown);
        upgradeButton->SetInteractable(moneyEnabled);
    }
    SetShown(_notEnoughFundsDisplay, moneyShown && !moneyEnabled);
    if (coinDevCostText) coinDevCostText->SetColor(user.CanAfford(_coinCost) ? kAffordable : kTooDear);
    SetText(titleText, Term("DevelopmentConfirmation"));
    SetText(descString, Term("ThanksForInvestingInUpgrading"));
    ShowCostGroups(false);

    // For seating, upgradeToLevel is a seating tier, so the text shows the capacity that tier
    // gives in the current stadium.
    const int32_t shownLevel = upgrade == ConstructionType::seating
                                   ? Club::GetCapacity(club.GetStadiumTier(), upgradeToLevel)
                                   : upgradeToLevel;
    SetText(upgradeString, Utils::StringFormat(Term(UpgradeTerm(upgrade)), shownLevel));
    const bool freeStadium = upgrade == ConstructionType::stadium && cost == 0;
    SetText(developmentText, freeStadium ? std::string()
                                         : Utils::StringFormat(Term("DevelopmentWAvailableFunds"),
                                                               Utils::GetFormattedCurrency(cost),
                                                               Utils::GetFormattedCurrency(funds)));
    SetText(coinDevCostText, NumberFormat::Format(static_cast<int64_t>(_coinCost), "#,#"));
}

void FacilitiesUpgradePopUp::FillExpedite(Club& club)
{
    // An earlier upgrade may have left this button hidden or disabled, and the colour below red;
    // both are reset because the same widgets serve the speed-up.
    if (upgradeButton) {
        SetShown(upgradeButton->gameObject(), true);
        upgradeButton->SetInteractable(true);
    }
    if (coinDevCostText) coinDevCostText->SetColor(kAffordable);
    for (const ConstructionJob& running : ConstructionController::GetActiveJobsForClub(club._clubID))
        if (running._jobType == upgrade) {
            job = running;
            break;
        }
    if (!job || job->_expedited) return;
    SetText(titleText, Term("ExpediteRequest"));
    SetText(upgradeString, Term("The_Board"));
    SetText(descString, Term("ExpeditingDevelopmentSpeedUp"));
    ShowCostGroups(true);
    // From here cost holds coins, not money. PayExpedite charges this same figure, so the user
    // pays the price shown.
    cost = GetExpediteCoinPrice(upgrade, job->GetRemainingJobDuration());
    // Money plays no part in a speed-up, whatever the last upgrade shown said of the funds.
    SetShown(_notEnoughFundsDisplay, false);
    SetText(expediteCostText, NumberFormat::Format(static_cast<int64_t>(cost), "#,#"));
}

void FacilitiesUpgradePopUp::ShowCostGroups(bool expedite)
{
    SetShown(_expediteCosts, expedite);
    SetShown(_realCosts, !expedite);
}

void FacilitiesUpgradePopUp::FinancePurchasePress()
{
    // This must come before the budget check, which would compare a coin price with the club's
    // money.
    if (_isExpedite) {
        PayExpedite();
        return;
    }
    Club* club = World::MyClub();
    // A stadium with no money cost hides the money button: only coins pay for it.
    if (!club || cost <= 0 || cost > club->GetFinanceController().GetRemainingTransferBudget(true)) {
        Dismiss();
        return;
    }
    // Asked before the money is spent, so a refusal costs nothing; the pop-up stays open with the
    // reason shown.
    if (!JobAccepted(*club)) return;
    club->GetFinanceController().SpendDevFunds(cost);
    ProcessUpgrade(*club);
}

void FacilitiesUpgradePopUp::PayExpedite()
{
    if (!job || job->_expedited) {
        Dismiss();
        return;
    }
    // A failed purchase has two readings: if the job still exists, the coins were lacking and the
    // store opens; if it is gone, nothing is left to speed up and the pop-up closes.
    if (!StoreManager::PurchaseExpeditedConstruction(*job, cost)) {
        if (ConstructionController::JobExists(job->_clubID, job->_jobType)) OpenCoinStore();
        else Dismiss();
        return;
    }
    job->Expedite();
    if (_stadiumPanel) _stadiumPanel->JobExpedited();
    Dismiss();
}

void FacilitiesUpgradePopUp::CoinPurchasePressed()
{
    Club* club = World::MyClub();
    TRVUser* user = World::CurrentUser();
    // A speed-up is paid in coins only: the coin button pays it as the money button does, rather
    // than doing nothing under its price.
    if (_isExpedite) {
        FinancePurchasePress();
        return;
    }
    if (!club || !user) return;
    // The price shown in red does not block the press: a user short of coins is sent to the store
    // and the pop-up is not dismissed here.
    if (!user->CanAfford(_coinCost)) {
        OpenCoinStore();
        return;
    }
    if (!JobAccepted(*club)) return;
    user->SpendCoins(_coinCost);
    ProcessUpgrade(*club);
}

bool FacilitiesUpgradePopUp::JobAccepted(const Club& club)
{
    if (ConstructionController::CanBeginNewConstructionJob(club._clubID, upgrade)) return true;
    host::Log::Warning("Building job refused before payment: one of its kind runs or the list is full");
    SetText(refusalText, Term("UpgradeAlreadyUnderWay"));
    return false;
}

// Expects the payment to have been taken already, in money or coins.
void FacilitiesUpgradePopUp::ProcessUpgrade(Club& club)
{
    // Seating may rise several tiers in one job: from tier 2 to tier 5 is 3 steps. Every other
    // kind counts as one step, whatever the level asked for.
    const int steps = upgrade == ConstructionType::seating ? upgradeToLevel - club.GetSeatingTier() : 1;
    const std::optional<ConstructionJob> started =
        ConstructionController::BeginNewConstructionJob(club, upgrade, upgradeToLevel, cost, false, steps);
    if (started && _stadiumPanel) _stadiumPanel->JobStarted(*started);
    TRVUser* user = World::CurrentUser();
    // The contract extension and the board's mail come only with a stadium job that really
    // started, and not in playingAnyClubMode or at a custom club.
    if (started && upgrade == ConstructionType::stadium && user && !user->playingAnyClubMode && !club.IsCustomClub()) {
        user->ExtendContract(1, true);
        MailManager::AddMail(ClubMessages::FromTheBoard(MailType::StadiumUpgradeNewContract, 7, 0));
    }
    Dismiss();
}
