// The player market's registry: its reset, the day's upkeep and the user's daily ration of offers.
#include "markets/transfers/TransferMarket.h"

#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "markets/transfers/TransferMarketPart.h"
#include "messages/MailManager.h"
#include "model/DateManager.h"
#include "model/SavedParts.h"
#include "model/World.h"
#include "simulation/DaySteps.h"

namespace {

// An unplayed fixture of the user's club today, both clubs known.
bool UserClubPlaysToday()
{
    const Club* myClub = World::MyClub();
    for (const Fixture* fixture : FixtureManager::GetFixturesForDate(DateManager::gameDate)) {
        // A fixture already played no longer holds the day back. One with a club still unknown is
        // passed over before InvolvesClub is asked.
        if (fixture->_played || !fixture->_homeTeam || !fixture->_awayTeam) continue;
        if (myClub && fixture->InvolvesClub(myClub)) return true;
    }
    return false;
}

} // namespace

// Of the current request only the player id is reset, to -1; its other fields keep their old
// values. The two events and loadComplete are left as they are.
void TransferMarket::HardReset()
{
    s_transferList.clear();
    // Ids may start from 0 again because the lists of searches are emptied in the same call.
    s_IDIter = 0;
    s_searchDay = 0;
    s_searchRequests.clear();
    s_activeOffers.clear();
    openPlayerBids.clear();
    s_scoutSearches.clear();
    offersMadeToday = 0;
    _prevManagerRequests.clear();
    _currentManagerRequest.playerID = -1;
    _manReqDeadline = 0;
    transferHistory.clear();
    globalTransferHistory.clear();
    playerShortlist.clear();
    scoutReports.clear();
}

void TransferMarket::Reset()
{
    s_searchDay = 0;
    _prevManagerRequests.clear();
}

// The bids go first and look at s_activeOffers, so offers still open at this point keep their
// approaches alive.
void TransferMarket::DailyUpdate()
{
    UpdatePlayerBids();
    ResetDailyOffers();
    UpdateShortListedPlayers();
    UpdateGlobalTransferHistory();
}

void TransferMarket::ResetDailyOffers() { offersMadeToday = 0; }

void TransferMarket::PlayerOrStaffOfferMade() { ++offersMadeToday; }

// With a limit of 4, counts 0 to 3 leave room and 4 is full. PlayerOrStaffOfferMade does not cap
// the count, hence the comparison with >=.
bool TransferMarket::HasReachedMaxDailyOffers() { return offersMadeToday >= maxDailyOffers; }

bool TransferMarket::NeedToAdvanceNow()
{
    if (offersMadeToday < maxDailyOffers) return false;
    if (MailManager::GetFirstMailAwaitingAnswer()) return false;
    const int month = DateManager::gameDate.Month();
    // In months 6 and 7 the fixtures are not consulted, so a match today does not hold the user
    // back.
    if (month == 6 || month == 7) return true;
    return !UserClubPlaysToday();
}

// ---- The day's rows.

void TransferMarket::Install()
{
    // Built at the first call and kept until the program ends; a later call hands over the same
    // object.
    static TransferMarketPart part;
    SavedParts::Register(part);
    // Once per program: the bodies stay registered across careers.
    if (DaySteps::HasBody("TransferMarketDailyUpdate")) return;
    DaySteps::Register("FindYouthPlayerToRecommend", [](DayState&) { FindYouthPlayerToRecommend(); });
    DaySteps::Register("FindLoaneeOffer", [](DayState&) { FindLoaneeOffer(); });
    DaySteps::Register("UpdateScoutReports", [](DayState&) { UpdateScoutReports(); });
    DaySteps::Register("RecommendOverseasPlayer", [](DayState&) { RecommendOverseasPlayer(); });
    DaySteps::Register("OutOfTransferWindowUpdate", [](DayState&) { OutOfTransferWindowUpdate(); });
    // The guard above looks for this name. It is registered last, so finding it means the five
    // rows before it are in place too.
    DaySteps::Register("TransferMarketDailyUpdate", [](DayState&) { DailyUpdate(); });
}
