/*
 * Prices the coin store's items and carries out their purchases. GetPurchaseData builds an offer
 * with its price and texts, and MakeCurrencyPurchase takes that offer back, checks that the item
 * can work now, takes the coins and applies the effect. Items bound to a player, a staff member,
 * an agent or a building job have their own purchase methods, which share the price table and
 * mostly the Spend helper. Coins are taken before an effect is applied, so a refused payment
 * changes nothing. The season counters in the user's message data feed back into the next price.
 */
#include "services/StoreManager.h"

#include "model/Club.h"
#include "model/ConstructionJob.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "markets/transfers/TransferMarket.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/ConstructionController.h"
#include "simulation/MoraleManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Mathf.h"

#include <iterator>
#include <optional>
#include <vector>

namespace {

using ID = StoreManager::PurchaseID;

// A price: its base, and for the repeatable items the counter of this season's uses that raises it.
struct PriceRow {
    int32_t base;
    // Points to a member of the user's message data, so one formula in GetBasePrice serves all
    // rows; nullptr means that use does not raise the price.
    int32_t UserMessageData::*usesThisSeason;
};

// In PurchaseID order.
constexpr PriceRow kPrices[] = {
    {25, nullptr},                                                // PlayerRehab, per recovery day
    {5000, nullptr},                                              // BoostReputation
    {2000, &UserMessageData::FitnessCampsThisSeason},             // FitnessCamp
    {2000, &UserMessageData::SquadMoraleCampsThisSeason},         // MoraleCamp
    {4000, &UserMessageData::LuxuryRetreatsThisSeason},           // LuxuryRetreat
    {4000, &UserMessageData::SquadRehabilitationsThisSeason},     // SquadRehabilitation
    {10000, nullptr},                                             // TrainStaff, per coaching level
    {250, nullptr},                                               // MoraleBoost
    {1000, nullptr},                                              // SpeedUpScout
    {3000, nullptr},                                              // PRCampaign
    {25000, &UserMessageData::BillionaireInvestmentsThisSeason},  // BillionaireInvestment
    {10000, nullptr},                                             // LocalInvestment
    {10000, nullptr},                                             // GlobalInvestment
    {14000, nullptr},                                             // SupportersInvestment
    {18000, nullptr},                                             // CelebrityInvestment
    {10000, nullptr},                                             // FanbaseIncrease
    {25000, nullptr},                                             // StadiumUpgrade, per level
    {50, nullptr},                                                // StadiumExpedite
    {40, nullptr},                                                // ConstructionExpedite, per day
    {1500, nullptr},                                              // PlayerTraining
    {2000, &UserMessageData::ManagerAwayTripsThisSeason},         // ManagerAwayTrip
    {2000, nullptr},                                              // StadiumAdvertisingPush
    {25000, nullptr},                                             // NamingRights
    {5000, nullptr},                                              // ScoreboardPartner
    {4000, nullptr},                                              // DigitalPartner
    {1000, nullptr},                                              // LuxuryStay
    {500, nullptr},                                               // PlayerFitnessProgram
    {15000, nullptr},                                             // RetrainPlayerFirstPos
    {12000, nullptr},                                             // RetrainPlayerSecondPos
    {20000, nullptr},                                             // MultiMillionareInvestment
    {10000, nullptr},                                             // ChooseAnyClubMode
    {15000, nullptr},                                             // EmergingMarketsCampaign
};
constexpr size_t kPurchaseCount = std::size(kPrices);
// Catches a missing or extra row when the list ends in EmergingMarketsCampaign, but not two rows
// swapped: the order must be kept by hand.
static_assert(kPurchaseCount == static_cast<size_t>(ID::EmergingMarketsCampaign) + 1);

const PriceRow* PriceOf(ID purchaseID)
{
    // A negative id turns into a huge index here, so the one upper check below refuses both ends.
    const auto index = static_cast<size_t>(purchaseID);
    return index < kPurchaseCount ? &kPrices[index] : nullptr;
}

// The offer texts by term; MultiMillionare borrows the billionaire's description and info.
struct OfferTerms {
    ID id;
    const char* name;
    const char* description;
    const char* info;
};

// Searched by id, so the order is free; an item without a row gets an offer with empty texts.
constexpr OfferTerms kOffers[] = {
    {ID::FitnessCamp, "PurchaseFitnessCampName", "PurchaseFitnessCampDescription", "PurchaseFitnessCampInfo"},
    {ID::MoraleCamp, "PurchaseMoraleCampName", "PurchaseMoraleCampDescription", "PurchaseMoraleCampInfo"},
    {ID::LuxuryRetreat, "PurchaseLuxuryRetreatName", "PurchaseLuxuryRetreatDescription", "PurchaseLuxuryRetreatInfo"},
    {ID::SquadRehabilitation, "PurchaseSquadRehabilitationName", "PurchaseSquadRehabilitationDescription",
     "PurchaseSquadRehabilitationInfo"},
    {ID::PRCampaign, "PurchasePRCampaignName", "PurchasePRCampaignDescription", "PurchasePRCampaignInfo"},
    {ID::BillionaireInvestment, "PurchaseBillionaireInvestmentName", "PurchaseBillionaireInvestmentDescription",
     "PurchaseBillionaireInvestmentInfo"},
    {ID::LocalInvestment, "PurchaseLocalInvestmentName", "PurchaseLocalInvestmentDescription",
     "PurchaseLocalInvestmentInfo"},
    {ID::GlobalInvestment, "PurchaseGlobalInvestmentName", "PurchaseGlobalInvestmentDescription",
     "PurchaseGlobalInvestmentInfo"},
    {ID::SupportersInvestment, "PurchaseSupportersInvestmentName", "PurchaseSupportersInvestmentDescription",
     "PurchaseSupportersInvestmentInfo"},
    {ID::CelebrityInvestment, "PurchaseCelebrityInvestmentName", "PurchaseCelebrityInvestmentDescription",
     "PurchaseCelebrityInvestmentInfo"},
    {ID::FanbaseIncrease, "PurchaseFanbaseIncreaseName", "PurchaseFanbaseIncreaseDescription",
     "PurchaseFanbaseIncreaseInfo"},
    {ID::ManagerAwayTrip, "PurchaseManagerAwayTripName", "PurchaseManagerAwayTripDescription",
     "PurchaseManagerAwayTripInfo"},
    {ID::MultiMillionareInvestment, "MultiMillionaireInvestment", "PurchaseBillionaireInvestmentDescription",
     "PurchaseBillionaireInvestmentInfo"},
};

// Doubles as the test for an investment: NeedsClub and Apply both ask it, so a new investment
// added here is covered in both.
std::optional<FinanceController::InvestmentType> InvestmentFor(ID id)
{
    using Type = FinanceController::InvestmentType;
    switch (id) {
    case ID::BillionaireInvestment: return Type::Billionaire;
    case ID::GlobalInvestment: return Type::Global;
    case ID::LocalInvestment: return Type::Local;
    case ID::SupportersInvestment: return Type::Supporters;
    case ID::CelebrityInvestment: return Type::Celebrity;
    case ID::MultiMillionareInvestment: return Type::MultiMillionaire;
    default: return std::nullopt;
    }
}

bool Spend(int32_t price)
{
    // A false answer means nothing was bought: there is no user, the price is negative, or
    // SpendCoins refused. Callers must stop there and leave the effect out.
    TRVUser* user = World::CurrentUser();
    return user && price >= 0 && user->SpendCoins(price);
}

// Those paid through their own operations; MakeCurrencyPurchase refuses them.
bool PaidElsewhere(ID id)
{
    switch (id) {
    case ID::PlayerRehab:
    case ID::TrainStaff:
    case ID::MoraleBoost:
    case ID::SpeedUpScout:
    case ID::ConstructionExpedite:
    case ID::PlayerTraining:
    case ID::StadiumAdvertisingPush:
    case ID::NamingRights:
    case ID::ScoreboardPartner:
    case ID::DigitalPartner:
    case ID::PlayerFitnessProgram: return true;
    default: return false;
    }
}

// Items whose whole effect is on the user's club: refused before paying without one, so no coins go
// for nothing.
bool NeedsClub(ID id)
{
    switch (id) {
    case ID::FitnessCamp:
    case ID::MoraleCamp:
    case ID::LuxuryRetreat:
    case ID::SquadRehabilitation:
    case ID::PRCampaign:
    case ID::FanbaseIncrease:
    case ID::StadiumUpgrade:
    case ID::StadiumExpedite:
    case ID::ManagerAwayTrip:
    case ID::LuxuryStay:
    case ID::EmergingMarketsCampaign: return true;
    // Investments pay into the club's finances, so they need a club as well.
    default: return InvestmentFor(id).has_value();
    }
}

// Keeps a confidence within 0 to 100: 70 raised by 20 gives 90, but 90 raised by 20 stops at 100.
float Raised(float value, float amount) { return host::Mathf::Clamp(value + amount, 0.0f, 100.0f); }

void ApplyPRCampaign(TRVUser& user)
{
    UserMoraleData& morale = user.userMoraleData;
    morale.BoardConfidenceInYou(Raised(morale.BoardConfidenceInYou(), 20.0f));
    morale.FansConfidenceInYou(Raised(morale.FansConfidenceInYou(), 20.0f));
}

void ApplyLuxuryStay(Club& club)
{
    club._squadController->BoostSquadFitnessByAmount(10.0f);
    club._squadController->BoostSquadMoraleByAmount(20.0f);
    club._staffController->BoostStaffMoraleByAmount(20.0f);
}

// The effect of a paid item; the counters of the repeatable ones (the billionaire's is counted by
// the investment itself).
void Apply(ID id, TRVUser& user, Club* club)
{
    // The club is used without a null check here and in the club items below; CanApply must have
    // accepted the item first.
    if (const auto investment = InvestmentFor(id)) {
        club->GetFinanceController().ClubInvestment(*investment);
        return;
    }
    switch (id) {
    case ID::BoostReputation: user.AdjustReputation(5.0f, false); break;
    case ID::FitnessCamp:
        club->_squadController->SendPlayersToFitnessCamp();
        // The count goes up after the payment, so this camp is charged at the old price and the
        // next one at the raised price.
        ++user.userMessageData.FitnessCampsThisSeason;
        break;
    case ID::MoraleCamp:
        MoraleManager::SendStaffAndPlayersOnMoraleCamp();
        ++user.userMessageData.SquadMoraleCampsThisSeason;
        break;
    case ID::LuxuryRetreat:
        club->_squadController->BoostSquadFitness();
        club->_squadController->MaxSquadMorale();
        club->_staffController->MaxStaffMorale();
        ++user.userMessageData.LuxuryRetreatsThisSeason;
        break;
    case ID::PRCampaign: ApplyPRCampaign(user); break;
    // Adds a twentieth of the present fanbase: 10000 fans gain 500.
    case ID::FanbaseIncrease: club->AdjustFanbase(club->_fanbase / 20); break;
    case ID::StadiumUpgrade:
        // Asks for the tier one above the present one; CanApply has already checked that a stadium
        // job may begin.
        ConstructionController::BeginNewConstructionJob(*club, ConstructionType::stadium, club->GetStadiumTier() + 1, 0,
                                                        false, 1);
        break;
    case ID::StadiumExpedite: ConstructionController::ExpediteConstruction(club->_clubID, ConstructionType::stadium); break;
    case ID::ManagerAwayTrip:
        MoraleManager::SendManagerAway();
        ++user.userMessageData.ManagerAwayTripsThisSeason;
        break;
    case ID::LuxuryStay: ApplyLuxuryStay(*club); break;
    case ID::ChooseAnyClubMode: user.AnyClubModePurchased = true; break;
    case ID::EmergingMarketsCampaign:
        user.campaignController.StartCampaign(FanbaseCampaignController::CampaignType::EmergingMarkets);
        break;
    default: break; // the retraining screen applies its own
    }
}

// Whether the item can take effect now; checked before anything is paid.
bool CanApply(ID id, const Club* club)
{
    // Comes before the switch, whose cases read the club without checking it.
    if (NeedsClub(id) && !club) return false;
    switch (id) {
    case ID::FanbaseIncrease: return club->CanIncreaseFanbase();
    case ID::StadiumUpgrade: return ConstructionController::CanBeginNewConstructionJob(club->_clubID, ConstructionType::stadium);
    // There must be a stadium job under way, or the coins would buy a speed-up of nothing.
    case ID::StadiumExpedite: return ConstructionController::JobExists(club->_clubID, ConstructionType::stadium);
    default: return true;
    }
}

// Half the recovery of every injured player still below 60 fitness, for a price taken now.
bool BuySquadRehabilitation(TRVUser& user, Club& club)
{
    // Looked up before paying, so a squad without injuries costs nothing.
    const std::vector<Player*> injured = club._squadController->GetInjuredPlayers();
    if (injured.empty()) {
        host::Log::Info("Purchase failed no injured players");
        return false;
    }
    // The price is worked out again here, so the one stored in the offer is not used for this
    // item.
    if (!Spend(StoreManager::GetBasePrice(ID::SquadRehabilitation))) return false;
    // An injured player at 60 fitness or more is left as he is; PurchasePlayerRehab keeps the same
    // limit.
    for (Player* player : injured)
        if (player->IsInjured() && player->_fitness < 60.0f) player->HalfDaysToRecovery();
    ++user.userMessageData.SquadRehabilitationsThisSeason;
    return true;
}

} // namespace

StoreManager::CurrencyPurchase::CurrencyPurchase(PurchaseID type, std::string name, std::string description,
                                                 std::string info, int32_t price)
    : _type(type), _name(std::move(name)), _description(std::move(description)), _info(std::move(info)),
      _basePrice(price)
{
}

// Base times one plus this season's uses, times the user's store multiplier. A fitness camp with
// base 2000, two earlier camps and a multiplier of 1 costs 2000 * 3 = 6000. An id outside the
// table costs 0, and without a user the plain base is returned.
int32_t StoreManager::GetBasePrice(PurchaseID purchaseID)
{
    const PriceRow* row = PriceOf(purchaseID);
    if (!row) return 0;
    const TRVUser* user = World::CurrentUser();
    if (!user) return row->base;
    // Items without a counter count as unused, which leaves the factor at 1.
    const int32_t uses = row->usesThisSeason ? user->userMessageData.*(row->usesThisSeason) : 0;
    return row->base * (1 + uses) * user->GetStoreMultiplier();
}

StoreManager::CurrencyPurchase StoreManager::GetPurchaseData(PurchaseID purchaseID)
{
    // The price is fixed in the offer at this moment; MakeCurrencyPurchase charges this figure
    // even if a counter has moved since.
    CurrencyPurchase purchase(purchaseID, {}, {}, {}, GetBasePrice(purchaseID));
    for (const OfferTerms& offer : kOffers) {
        if (offer.id != purchaseID) continue;
        purchase._name = host::Localisation::Get(offer.name);
        purchase._description = host::Localisation::Get(offer.description);
        purchase._info = host::Localisation::Get(offer.info);
        // This item's info text is a format string, filled with the manager's morale as it would
        // stand after the trip.
        if (purchaseID == ID::ManagerAwayTrip)
            purchase._info = Utils::StringFormat(purchase._info, MoraleManager::GetManagerMoraleStringAfterSendManagerAway());
    }
    return purchase;
}

// True only when the coins were taken and the item was handed to its effect. The checks run from
// the id to the user and club, then to whether the item can work now, and payment comes last.
bool StoreManager::MakeCurrencyPurchase(const CurrencyPurchase& purchase)
{
    const ID id = purchase._type;
    const auto index = static_cast<int32_t>(id);
    // Index 0 is PlayerRehab, which has its own purchase; values outside the table are refused
    // before they can reach Apply, where they would take coins and do nothing.
    if (index < 1 || index >= static_cast<int32_t>(kPurchaseCount) || PaidElsewhere(id)) return false;
    TRVUser* user = World::CurrentUser();
    Club* club = World::MyClub();
    if (!user || !CanApply(id, club)) return false;
    // Branches off before the common payment, because this purchase takes its own coins and must
    // not be charged twice.
    if (id == ID::SquadRehabilitation) return BuySquadRehabilitation(*user, *club);
    if (!Spend(purchase._basePrice)) return false;
    Apply(id, *user, club);
    return true;
}

bool StoreManager::PurchaseScoutReport(Player& player)
{
    // Paid first: a refused payment leaves no report, email or shortlist entry behind.
    if (!Spend(TransferMarket::GetScoutReportCost(&player))) return false;
    const int32_t duration = TransferMarket::GetScoutReportDuration(player);
    TransferMarket::AddScoutReport(player._pID, duration);
    // With no days to wait, the report is complete at once, so its email goes out now.
    if (duration == 0) TransferMarket::SendScoutingCompleteEmail(&player);
    // Guards against listing a player a second time when he was shortlisted before the report was
    // bought.
    if (!TransferMarket::IsShortlisted(player)) TransferMarket::AddShortlistedPlayer(player, StaffType::Max);
    return true;
}

bool StoreManager::HireAgent(int agent)
{
    TRVUser* user = World::CurrentUser();
    if (!user) return false;
    // Stored as the agent whose price was paid, so the save keeps him.
    const int chosen = Utils::GetAgentIndex(agent);
    // The cost is looked up for the converted index, the same one that is stored below.
    if (!user->SpendCoins(Utils::GetAgentCost(chosen))) return false;
    user->SetAgent(chosen);
    return true;
}

bool StoreManager::PurchaseExpeditedConstruction(const ConstructionJob& job, int32_t cost)
{
    TRVUser* user = World::CurrentUser();
    // The caller's job may have finished since its screen was filled, so it is looked up again by
    // club and type before any coins go.
    if (!user || !ConstructionController::JobExists(job._clubID, job._jobType)) return false;
    // The cost comes from the caller, not the price table; a negative one is refused before it
    // reaches SpendCoins.
    if (cost < 0 || !user->SpendCoins(cost)) return false;
    ConstructionController::ExpediteConstruction(job._clubID, job._jobType);
    return true;
}

// Takes the coins only; the push itself is left to the caller on true.
bool StoreManager::PurchaseAdvertisingPush() { return Spend(GetBasePrice(PurchaseID::StadiumAdvertisingPush)); }

int32_t StoreManager::GetPlayerRehabPrice(const Player& player)
{
    // A price per remaining day plus a flat 1500: at a daily price of 25, ten days cost 25 * 10 +
    // 1500 = 1750.
    return GetBasePrice(PurchaseID::PlayerRehab) * player.GetEstimatedDaysLeftUntilRecovery() + 1500;
}

bool StoreManager::PurchasePlayerRehab(Player& player)
{
    // Checked before paying: a player who is fit, or already at 60 fitness or more, is not
    // charged.
    if (!player.IsInjured() || player._fitness >= 60.0f) return false;
    if (!Spend(GetPlayerRehabPrice(player))) return false;
    player.HalfDaysToRecovery();
    return true;
}

int32_t StoreManager::GetPotentialReportCost(const Player* player)
{
    const Club* myClub = World::MyClub();
    // Without a player or a club of the user's own there is nothing to compare, and the price is
    // 0.
    if (!player || !myClub) return 0;
    // The lowest price covers the user's own players and those whose club id is below -9.
    if (player->_clubID == myClub->_clubID || player->_clubID < -9) return 750;
    const Club* club = player->GetClub();
    // The club's country decides, not the player's nationality: a foreigner at a club in the
    // user's country costs 1500, a countryman playing abroad 2000. Only a player without a club is
    // judged by his own country.
    const Country country = club ? club->_countryID : player->_countryID;
    return country == myClub->_countryID ? 1500 : 2000;
}

bool StoreManager::PurchasePotentialReport(Player& player)
{
    if (!Spend(GetPotentialReportCost(&player))) return false;
    player.PotentialScouted();
    return true;
}

int32_t StoreManager::GetStaffTrainingPrice(const Staff* staff)
{
    if (!staff) return 0;
    // Each coaching level makes the next training dearer: at a base price of 10000, level 2 costs
    // (2 + 1) * 10000 = 30000.
    return (Staff::GetCoachingLevelFromRating(staff->_rating) + 1) * GetBasePrice(PurchaseID::TrainStaff);
}

// Charges for the training without changing the staff member, who is passed as const; the caller
// applies the rest.
bool StoreManager::PurchaseStaffTraining(const Staff& staff) { return Spend(GetStaffTrainingPrice(&staff)); }

bool StoreManager::PurchaseExpeditedScoutSearch(int32_t position)
{
    // The search is sped up only once the coins are gone, so a refused payment leaves it running
    // as before.
    if (!Spend(GetBasePrice(PurchaseID::SpeedUpScout))) return false;
    TransferMarket::OptimizeScoutSearch(static_cast<PlayingPosition>(position));
    return true;
}

bool StoreManager::PurchasePlayerFitnessProgram(Player* player)
{
    // The null check stands first, so a missing player is refused before any coins are taken.
    if (!player || !Spend(GetBasePrice(PurchaseID::PlayerFitnessProgram))) return false;
    player->_fitness = 100.0f;
    return true;
}

int32_t StoreManager::GetAgentBribeCost(int agent)
{
    const TRVUser* user = World::CurrentUser();
    // The user's current agent takes half of what another asks. Without a user the answer is 4000,
    // but BribeAgent then fails in Spend.
    return user && user->currentAgent == agent ? 2000 : 4000;
}

// Reports only whether the bribe was paid; what the agent does for it is not decided here.
bool StoreManager::BribeAgent(int agent) { return Spend(GetAgentBribeCost(agent)); }

// This and the two partner deals below only take the price; on true the caller sets up the deal.
bool StoreManager::PurchaseScoreboardPartner() { return Spend(GetBasePrice(PurchaseID::ScoreboardPartner)); }

bool StoreManager::PurchaseDigitalPartner() { return Spend(GetBasePrice(PurchaseID::DigitalPartner)); }

bool StoreManager::PurchaseNamingRights() { return Spend(GetBasePrice(PurchaseID::NamingRights)); }
