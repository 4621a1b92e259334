/*
 * Keeps the staff market's shared registry: open searches in one list per role, and unanswered
 * offers keyed by staff id. Install hooks it into the program, giving the reset to the saved parts
 * and the daily update to the day's steps. AddSearchRequest numbers and files a request, which
 * leaves through RemoveSearchRequest or when the lists are cleared. The daily, matching and
 * history members do nothing or answer that nothing was found.
 */
#include "markets/StaffTransferMarket.h"

#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "model/Staff.h"
#include "simulation/DaySteps.h"

#include <algorithm>

namespace {

// Request ids run from 0 to this and start again.
constexpr int32_t kLastRequestID = 1000000;

// Gives null for a role number outside the array, so callers must test the result. A negative
// number becomes a huge size_t and fails the same comparison.
std::vector<std::shared_ptr<StaffSearchRequest>>* ListOf(StaffType type)
{
    const auto role = static_cast<size_t>(type);
    return role < StaffTransferMarket::SearchRequests.size() ? &StaffTransferMarket::SearchRequests[role] : nullptr;
}

} // namespace

void StaffTransferMarket::HardReset()
{
    ClearSearchRequests();
    ActiveOffers.clear();
    IDIter = 0;
}

void StaffTransferMarket::DailyUpdate() {}

void StaffTransferMarket::ProcessSearches() {}

void StaffTransferMarket::ProcessSearchesForMyClub() {}

void StaffTransferMarket::ProcessOffers() {}

void StaffTransferMarket::AddSearchRequest(const std::shared_ptr<StaffSearchRequest>& request)
{
    if (!request) return;
    auto* list = ListOf(request->_type);
    if (!list) return;
    // Numbered only after both refusals above, so a request that is turned away uses up no id.
    request->_requestID = IDIter;
    // The id 1000000 is still handed out; the one after it is 0 again.
    if (++IDIter > kLastRequestID) IDIter = 0;
    request->_stage = TransferStage::Searching;
    list->push_back(request);
}

void StaffTransferMarket::RemoveSearchRequest(const std::shared_ptr<StaffSearchRequest>& request)
{
    if (!request) return;
    // Marked even when it is in no list, so whoever still shares the request can see that it is
    // withdrawn.
    request->_stage = TransferStage::AwaitingDeletion;
    if (auto* list = ListOf(request->_type)) {
        // Matches the pointer, not the request id, so a copy with the same id is not removed.
        const auto it = std::find(list->begin(), list->end(), request);
        if (it != list->end()) list->erase(it);
    }
}

void StaffTransferMarket::ClearSearchRequests()
{
    // The requests keep their stage here, unlike in RemoveSearchRequest.
    for (auto& list : SearchRequests) list.clear();
}

std::shared_ptr<StaffSearchRequest> StaffTransferMarket::DoesRequestExistForClub(const Club& /*club*/,
                                                                                 StaffType /*staffType*/)
{
    return nullptr;
}

std::vector<Staff*> StaffTransferMarket::GetPotentialStaffForRole(Club& /*club*/, StaffType /*staffType*/,
                                                                  bool /*interestedOnly*/, bool /*freeAgentsOnly*/,
                                                                  bool /*forceHireForMyClub*/,
                                                                  bool /*restrictByFacilities*/)
{
    return {};
}

Staff* StaffTransferMarket::FindNextBestStaffMemberForClub(Club& /*club*/, StaffType /*staffType*/,
                                                           const std::vector<int32_t>& /*rejected*/,
                                                           bool /*forceHireForMyClub*/)
{
    return nullptr;
}

void StaffTransferMarket::SetUpStaffApplicants(StaffType /*staffType*/) {}

void StaffTransferMarket::MakeOffer(Staff& staff, const std::shared_ptr<StaffTransferOffer>& offer)
{
    if (staff._staffID < 0 || !offer) return;
    // The first offer for a staff member creates his entry.
    StaffOfferList& list = ActiveOffers[staff._staffID];
    list.offeree = &staff;
    list.offers.push_back(offer);
}

void StaffTransferMarket::AddToGlobalTransferHistory(const Staff& /*staff*/, const host::Date& /*date*/,
                                                     const Club* /*from*/, const Club* /*to*/, int /*term*/)
{
}

void StaffTransferMarket::Install()
{
    // Static, so the part is built once and outlives this call.
    static ResetOnlyPart part("StaffMarket", &StaffTransferMarket::HardReset);
    SavedParts::Register(part);
    // Once per program: the body stays registered across careers.
    if (DaySteps::HasBody("StaffTransferMarketDailyUpdate")) return;
    DaySteps::Register("StaffTransferMarketDailyUpdate", [](DayState&) { DailyUpdate(); });
}
