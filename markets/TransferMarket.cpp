#include "markets/TransferMarket.h"

#include "host/core/Log.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "model/Staff.h"
#include "model/World.h"
#include "simulation/DaySteps.h"

#include <algorithm>

namespace {

// The steps of the window cycle; the fifth decides the offers and starts it again.
constexpr int32_t kCycleSteps = 5;

} // namespace

void TransferMarket::HardReset()
{
    s_transferList.clear();
    s_searchDay = 0;
    s_searchRequests.clear();
    _currentManagerRequest = SearchRequest();
    transferHistory.clear();
    scoutReports.clear();
}

// ---- The day and the window.

void TransferMarket::DailyUpdate() {}

void TransferMarket::Reset() { s_searchDay = 0; }

void TransferMarket::ClearPlayerBids() {}

void TransferMarket::TransferWindowUpdate()
{
    if (++s_searchDay < kCycleSteps) return;
    ProcessOffers(false);
    s_searchDay = 0;
}

void TransferMarket::OutOfTransferWindowUpdate() {}

void TransferMarket::ProcessOffers(bool /*endOfWindow*/) {}

bool TransferMarket::NeedToAdvanceNow() { return false; }

// ---- Club searches and the manager's requests.

void TransferMarket::AddSearchRequest(const PlayerSearchRequestPtr& request)
{
    // A search without its club is reported and filed all the same; only a missing one cannot be.
    if (!request || !request->_requestee) host::Log::Error("Null request");
    if (!request) return;
    s_searchRequests[request->_position].push_back(request);
}

void TransferMarket::RemoveSearchRequest(const PlayerSearchRequestPtr& request)
{
    if (!request) return;
    auto list = s_searchRequests.find(request->_position);
    if (list == s_searchRequests.end()) return;
    auto& requests = list->second;
    requests.erase(std::remove(requests.begin(), requests.end(), request), requests.end());
}

void TransferMarket::WipeSearches()
{
    // The positions stay, their lists empty.
    for (auto& [position, requests] : s_searchRequests) requests.clear();
}

bool TransferMarket::IsManagerReqActive() { return _currentManagerRequest.playerID >= 0; }

void TransferMarket::ClearManagerRequest(bool adjustMorale)
{
    Club* club = World::MyClub();
    if (!club) return;
    if (adjustMorale) {
        // Pleased when the user signed the player he asked for, let down when not.
        const auto& players = club->_squad._allPlayers;
        const bool signedHim = std::any_of(players.begin(), players.end(), [](const Player* player) {
            return player && player->_pID == _currentManagerRequest.playerID;
        });
        if (Staff* manager = club->GetStaffMember(StaffType::Manager))
            manager->AdjustMorale(signedHim ? 0.25f : -0.25f);
    }
    _currentManagerRequest.playerID = -1;
}

std::optional<TransferPrio> TransferMarket::WasPlayerRecentManagerRequest(int32_t /*playerID*/) { return std::nullopt; }

bool TransferMarket::WasTransferTarget(int32_t /*transferredPlayerID*/) { return false; }

// ---- The transfer list and immediate buyers.

void TransferMarket::ListPlayer(Player& player)
{
    if (std::find(s_transferList.begin(), s_transferList.end(), &player) != s_transferList.end()) {
        host::Log::Error("Player already listed");
        return;
    }
    s_transferList.push_back(&player);
}

void TransferMarket::UnlistPlayer(Player& player)
{
    const auto it = std::find(s_transferList.begin(), s_transferList.end(), &player);
    if (it != s_transferList.end()) s_transferList.erase(it);
}

bool TransferMarket::FindImmediateBuyersForPlayer(Player& /*player*/, int32_t /*valuation*/, bool /*sellByBoard*/)
{
    return false;
}

// ---- Loans, recommendations and free youth.

void TransferMarket::QuickLoanPlayer(Player* /*player*/) {}

void TransferMarket::FindLoanTargetsForPlayer(Player& /*player*/, int32_t /*delay*/) {}

void TransferMarket::FindLoaneeOffer() {}

void TransferMarket::FindYouthPlayerToRecommend() {}

void TransferMarket::FindU23PlayerToRecommend(bool /*inTransferWindow*/) {}

void TransferMarket::RecommendOverseasPlayer() {}

void TransferMarket::DistributeFreeYouth() {}

// ---- Scout reports.

void TransferMarket::AddScoutReport(int32_t playerID, int32_t duration) { scoutReports.push_back({playerID, duration}); }

void TransferMarket::UpdateScoutReports() {}

void TransferMarket::RemoveScoutReportForRetiredPlayer(int32_t playerID)
{
    const auto it = std::find_if(scoutReports.begin(), scoutReports.end(),
                                 [playerID](const PlayerScoutReport& report) { return report.playerID == playerID; });
    if (it != scoutReports.end()) scoutReports.erase(it);
}

// ---- Histories and the shortlist.

void TransferMarket::AddToTransferHistory(const Player& /*transferPlayer*/, const host::Date& /*transferDate*/,
                                          const Club* /*transferFrom*/, const Club* /*transferTo*/,
                                          int32_t /*transferFee*/)
{
}

void TransferMarket::AddToGlobalTransferHistory(const Player& /*transferPlayer*/, const host::Date& /*transferDate*/,
                                                const Club* /*transferFrom*/, const Club* /*transferTo*/,
                                                int32_t /*transferFee*/)
{
}

void TransferMarket::ClearTransferHistory() { transferHistory.clear(); }

void TransferMarket::AddShortlistedPlayer(Player& /*player*/, StaffType /*staff*/) {}

void TransferMarket::RemoveShortlistedPlayer(const Player& /*player*/) {}

// ---- The day's rows.

void TransferMarket::Install()
{
    static ResetOnlyPart part("TransferMarket", &TransferMarket::HardReset);
    SavedParts::Register(part);
    // Once per program: the bodies stay registered across careers.
    if (DaySteps::HasBody("TransferMarketDailyUpdate")) return;
    DaySteps::Register("FindYouthPlayerToRecommend", [](DayState&) { FindYouthPlayerToRecommend(); });
    DaySteps::Register("FindLoaneeOffer", [](DayState&) { FindLoaneeOffer(); });
    DaySteps::Register("UpdateScoutReports", [](DayState&) { UpdateScoutReports(); });
    DaySteps::Register("RecommendOverseasPlayer", [](DayState&) { RecommendOverseasPlayer(); });
    DaySteps::Register("OutOfTransferWindowUpdate", [](DayState&) { OutOfTransferWindowUpdate(); });
    DaySteps::Register("TransferMarketDailyUpdate", [](DayState&) { DailyUpdate(); });
}
