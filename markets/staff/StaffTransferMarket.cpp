// The staff market's registry: its role lists, the daily upkeep, the history of moves and its day row.
#include "markets/staff/StaffTransferMarket.h"

#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "markets/staff/StaffTransferMarketPart.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/SavedParts.h"
#include "model/Staff.h"
#include "simulation/DaySteps.h"

#include <algorithm>

namespace {

// History entries older than this many whole days go.
constexpr int kHistoryDays = 3;

bool Counts(const Club* club, Country country)
{
    const League* league = club ? club->GetCurrentLeague() : nullptr;
    return league && (league->_country == country || league->_tier == 1);
}

} // namespace

void StaffTransferHistory::AddTransfer(Staff& movedStaff, const host::Date& date, Club* fromClub, Club* toClub, int32_t years)
{
    staff = &movedStaff;
    timeStamp = date;
    from = fromClub;
    to = toClub;
    term = years;
}

void StaffTransferMarket::HardReset()
{
    // The lists made so far stay, empty: they are saved as empty lists from now on.
    ClearSearchRequests();
    s_transferList = nullptr;
    ActiveOffers.clear();
    openPlayerBids.clear();
    globalStaffTransferHistory.clear();
    IDIter = 0;
}

void StaffTransferMarket::DailyUpdate()
{
    UpdatePlayerBids();
    UpdateGlobalStaffTransferHistory();
}

void StaffTransferMarket::AddToGlobalTransferHistory(Staff& staff, const host::Date& date, Club* from, Club* to, int term)
{
    const Club* myClub = World::MyClub();
    const League* reference = myClub ? myClub->GetCurrentLeague() : CompetitionManager::GetLeague(Country::England, 1);
    // Without a reference league nothing is of interest.
    if (!reference) return;
    if (!Counts(to, reference->_country) && !Counts(from, reference->_country)) return;
    globalStaffTransferHistory.emplace_back().AddTransfer(staff, date, from, to, term);
}

void StaffTransferMarket::UpdateGlobalStaffTransferHistory()
{
    std::erase_if(globalStaffTransferHistory, [](const StaffTransferHistory& entry) {
        return host::Date::DaysBetween(entry.timeStamp, DateManager::gameDate) > kHistoryDays;
    });
}

StaffTransferMarket::RoleList& StaffTransferMarket::MakeRoleList(StaffType type)
{
    const auto role = static_cast<size_t>(type);
    s_roleListMade[role] = true;
    return SearchRequests[role];
}

bool StaffTransferMarket::RoleListExists(StaffType type)
{
    const auto role = static_cast<size_t>(type);
    return role < RoleCount && s_roleListMade[role];
}

void StaffTransferMarket::RemoveSearchRequest(const RequestPtr& request)
{
    if (!request) return;
    request->_stage = TransferStage::AwaitingDeletion;
    if (!RoleListExists(request->_type)) return;
    if (s_removalsHeld) {
        s_heldRemovals.push_back(request);
        return;
    }
    RoleList& list = SearchRequests[static_cast<size_t>(request->_type)];
    const auto it = std::find(list.begin(), list.end(), request);
    if (it != list.end()) list.erase(it);
}

void StaffTransferMarket::HoldRemovals() { s_removalsHeld = true; }

void StaffTransferMarket::ReleaseHeldRemovals()
{
    s_removalsHeld = false;
    if (s_heldRemovals.empty()) return;
    // Each held removal takes the first of its request's places still on its role's list, as it
    // would have one by one: one walk of each list instead of one per removal.
    const auto byAddress = [](const RequestPtr& a, const RequestPtr& b) { return a.get() < b.get(); };
    std::sort(s_heldRemovals.begin(), s_heldRemovals.end(), byAddress);
    std::vector<bool> done(s_heldRemovals.size(), false);
    for (size_t role = 0; role < RoleCount; ++role)
        std::erase_if(SearchRequests[role], [&done, &byAddress, role](const RequestPtr& request) {
            if (static_cast<size_t>(request->_type) != role) return false;
            const auto [first, last] = std::equal_range(s_heldRemovals.begin(), s_heldRemovals.end(), request, byAddress);
            for (auto it = first; it != last; ++it) {
                const auto held = static_cast<size_t>(it - s_heldRemovals.begin());
                if (done[held]) continue;
                done[held] = true;
                return true;
            }
            return false;
        });
    s_heldRemovals.clear();
}

void StaffTransferMarket::ClearSearchRequests()
{
    for (RoleList& list : SearchRequests) list.clear();
}

void StaffTransferMarket::Install()
{
    static StaffTransferMarketPart part;
    SavedParts::Register(part);
    // Once per program: the body stays registered across careers.
    if (DaySteps::HasBody("StaffTransferMarketDailyUpdate")) return;
    DaySteps::Register("StaffTransferMarketDailyUpdate", [](DayState&) { DailyUpdate(); });
}
