// "StaffTransfers.txt": the registry written whole, and read back whole after a check of every
// value, so that a damaged file changes nothing and goes to the data store's recovery.
#include "markets/staff/StaffSaveData.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/staff/StaffTransferMarketPart.h"

#include "host/core/JsonTextReader.h"
#include "markets/SaveChecks.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/Staff.h"
#include "simulation/StaffController.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using namespace SaveChecks;

// Shared by ReadChecked and the Dropped wrapper, so that a refused file and a dropped entry are
// both reported under the same name.
constexpr const char* kFileName = "StaffTransfers.txt";

// `role` is the index of the list that held the search. The checks cover the saved values alone:
// whether the club still exists is left to RestoreRole, which drops the search without refusing
// the file.
void CheckRequest(const StaffSearchRequest& request, size_t role)
{
    CheckEnum(request._stage, TransferStage::AwaitingDeletion, "_stage");
    CheckEnum(request._type, StaffType::U23Manager, "_type");
    // Filed under another role, it could never be taken off its list.
    if (static_cast<size_t>(request._type) != role) Damaged("a search filed under role " + std::to_string(role) + " is for another role");
    CheckID(request._requesteeID, "_requesteeID");
    for (const StaffKeyPair& applicant : request._applicants) CheckID(applicant._staffID, "_staffID");
    for (const int32_t rejectee : request._rejectees) CheckID(rejectee, "a rejectee");
    // Zero is valid for both: a new search has not been counted yet, and a search that finds
    // nobody sets _searchDuration back to 0 while _totalDays runs on.
    if (request._searchDuration < 0 || request._totalDays < 0) Damaged("a search's day count is negative");
}

// Only the position is checked. The staff id and the clubs are looked up in RestoreHistory, where
// a missing one costs that entry and not the whole file.
void CheckHistory(const StaffTransferHistorySave& entry)
{
    CheckEnum(entry.staff._position, StaffType::U23Manager, "_position");
}

// Every value the registry could not hold is refused here, before anything is restored.
void Check(const StaffTransferSave& data)
{
    // Absent, no role has a list; present, every role has its entry.
    if (data._searchRequests && data._searchRequests->size() != StaffTransferMarket::RoleCount)
        Damaged(std::to_string(data._searchRequests->size()) + " role entries, not " +
                std::to_string(StaffTransferMarket::RoleCount));
    // Only the lower bound is checked. AddSearchRequest hands this value out as the next request
    // id and returns to 0 once the count passes its limit, so a high value corrects itself after
    // one request.
    if (data.IDIter < 0) Damaged("IDIter " + std::to_string(data.IDIter) + " is negative");
    // A null list belongs to a role that had none when the file was written, and there is nothing
    // in it to check.
    if (data._searchRequests)
        for (size_t role = 0; role < data._searchRequests->size(); ++role)
            if (const auto& list = (*data._searchRequests)[role])
                for (const StaffSearchRequest& request : *list) CheckRequest(request, role);
    for (const auto& [key, list] : data._activeOffers) {
        // The result is not used: the call is here for its check of the key, so that a bad one is
        // met before Restore has emptied the registry and converts the same keys again.
        IdFromKey(key);
        for (const StaffTransferOffer& offer : list.offers) {
            CheckID(offer._clubID, "_clubID");
            if (offer._feeAmount < 0) Damaged("an offer's fee is negative");
        }
    }
    for (const auto& [key, bid] : data._openPlayerBids) {
        IdFromKey(key);
        CheckEnum(bid.state, StaffTransferState::wagesProposed, "state");
    }
    for (const StaffTransferHistorySave& entry : data.globalStaffTransferHistory) CheckHistory(entry);
}

// Check runs inside the read, so the caller gets either data that has passed it or no data at all.
StaffTransferSave Parse(const std::string& text) { return ReadChecked<StaffTransferSave>(text, kFileName, Check); }

void Dropped(const std::string& what, int32_t id) { SaveChecks::Dropped(kFileName, what, id); }

// MakeRoleList is called even when `saved` is empty, so a role without searches still gets its
// list. Each record is copied and given its club pointer, then offered to the club's own staff
// controller before it joins the list.
void RestoreRole(size_t role, const std::vector<StaffSearchRequest>& saved)
{
    StaffTransferMarket::RoleList& list = StaffTransferMarket::MakeRoleList(static_cast<StaffType>(role));
    for (const StaffSearchRequest& record : saved) {
        Club* club = World::ClubByID(record._requesteeID);
        if (!club) {
            Dropped("the search's club", record._requesteeID);
            continue;
        }
        auto request = std::make_shared<StaffSearchRequest>(record);
        request->_requestee = club;
        for (StaffKeyPair& applicant : request->_applicants) applicant.Load();
        // The club's own search of the role wins: this one goes.
        if (!club->_staffController->AddSearchRequest(request)) {
            request->_stage = TransferStage::AwaitingDeletion;
            continue;
        }
        // Added directly and not through StaffTransferMarket::AddSearchRequest, which would give
        // it a new id and set its stage back to Searching. The saved id must stay, because the
        // offers find their search by it.
        list.push_back(std::move(request));
    }
}

// Returns null when no search of the role has that id. The role's searches must be restored before
// this is called.
StaffTransferMarket::RequestPtr FindRequest(StaffType role, int32_t requestID)
{
    for (const auto& request : StaffTransferMarket::SearchRequests[static_cast<size_t>(role)])
        if (request->_requestID == requestID) return request;
    return nullptr;
}

// A request whose offeree is gone: his role is not known any more.
StaffTransferMarket::RequestPtr FindRequestInAnyRole(int32_t requestID)
{
    // Ids come from one counter shared by the roles, so the id alone identifies a search. If the
    // counter has wrapped and two searches share an id, the lower role wins.
    for (size_t role = 0; role < StaffTransferMarket::RoleCount; ++role)
        if (auto request = FindRequest(static_cast<StaffType>(role), requestID)) return request;
    return nullptr;
}

// Runs after the searches are restored, since each offer is linked to its search by id.
void RestoreOffers(const StaffTransferSave& data)
{
    for (const auto& [key, saved] : data._activeOffers) {
        const int32_t staffID = IdFromKey(key);
        Staff* offeree = World::StaffByID(staffID);
        if (!offeree) {
            Dropped("the offers' staff member", staffID);
            // The offering clubs get their money back and search again.
            for (const StaffTransferOffer& record : saved.offers) {
                StaffTransferOffer offer = record;
                offer._club = World::ClubByID(record._clubID);
                offer._linkedRequest = FindRequestInAnyRole(record._linkedRequestID);
                StaffTransferMarket::OfferDropped(offer);
            }
            continue;
        }
        StaffOfferList list{offeree, {}};
        for (const StaffTransferOffer& record : saved.offers) {
            auto offer = std::make_shared<StaffTransferOffer>(record);
            offer->_club = World::ClubByID(record._clubID);
            // The role is not saved with the offer, so the offeree's current position decides
            // which list is searched. A search that was dropped leaves the link null.
            offer->_linkedRequest = FindRequest(offeree->_position, record._linkedRequestID);
            list.offers.push_back(std::move(offer));
        }
        StaffTransferMarket::ActiveOffers.emplace(staffID, std::move(list));
    }
}

// An entry points at the store's records again; one whose staff member or club has gone is dropped.
void RestoreHistory(const std::vector<StaffTransferHistorySave>& saved)
{
    // No club in the entry is a valid state and gives null without setting `lost`; only a saved id
    // that finds no club sets it. With `from` absent and `to` found, the entry is kept with a null
    // `from`.
    const auto clubOf = [](const std::optional<ClubIdJson>& club, bool& lost) -> Club* {
        if (!club) return nullptr;
        Club* found = World::ClubByID(club->_clubID);
        if (!found) lost = true;
        return found;
    };
    for (const StaffTransferHistorySave& entry : saved) {
        // Of the saved staff details only the id is used here; the rest comes from the store's
        // current record.
        Staff* staff = World::StaffByID(entry.staff._staffID);
        bool lost = staff == nullptr;
        Club* from = clubOf(entry.from, lost);
        Club* to = clubOf(entry.to, lost);
        if (lost) {
            Dropped("the history entry of staff member", entry.staff._staffID);
            continue;
        }
        StaffTransferMarket::globalStaffTransferHistory.emplace_back().AddTransfer(*staff, entry.timeStamp, from, to, entry.term);
    }
}

// The order matters: the reset comes first, and the searches come before the offers that link to
// them. Call it only with data that Check has passed, as the role entries are indexed without a
// further size test.
void Restore(const StaffTransferSave& data)
{
    StaffTransferMarket::HardReset();
    if (data._searchRequests) {
        for (size_t role = 0; role < StaffTransferMarket::RoleCount; ++role) {
            const auto& saved = (*data._searchRequests)[role];
            RestoreRole(role, saved ? *saved : std::vector<StaffSearchRequest>{});
        }
    } else {
        // A file without searches: no role's list exists yet.
        StaffTransferMarket::s_roleListMade.fill(false);
    }
    RestoreOffers(data);
    // Bids are taken over as saved, without looking up the staff member.
    for (const auto& [key, bid] : data._openPlayerBids) StaffTransferMarket::openPlayerBids.emplace(IdFromKey(key), bid);
    RestoreHistory(data.globalStaffTransferHistory);
    // Set last, so that the saved counter stands whatever the steps before did to it.
    StaffTransferMarket::IDIter = data.IDIter;
}

} // namespace

// Copies the values as they are now, so a history entry is written with the staff member's details
// at the time of saving, not at the time of his transfer.
StaffJson StaffJson::Of(const Staff& staff)
{
    StaffJson json;
    json._staffID = staff._staffID;
    json._name = staff._name;
    json._dateOfBirth = staff._dateOfBirth;
    json._position = staff._position;
    json._clubID = staff._clubID;
    json._wage = staff._wage();
    json._nationality = staff._nationality;
    json._personality = staff._personality;
    json._preferredFormation = staff._preferredFormation;
    json._preferredPlaystyle = staff.GetPreferredPlaystyle(true);
    json._mentality = staff._mentality;
    json._tactic = staff._tactic;
    json._rating = staff._rating;
    json._avatarID = staff._avatarID;
    json._morale = staff._morale;
    json._lastClub = staff._lastClub;
    json._contractStart = staff._contractStart;
    json._contractEnd = staff._contractEnd;
    json._wontRenew = staff._wontRenew;
    json._retiring = staff._retiring;
    return json;
}

const Club& ClubJson::Blank()
{
    // Kept to the end of the program: a club's controllers are not to be torn down at exit.
    static const Club* const blank = new Club();
    return *blank;
}

std::string StaffTransferMarket::SaveText()
{
    StaffTransferWritten data;
    // Always sized to RoleCount, as Check demands on reading, with each role null until its list
    // is written below.
    auto& roles = data._searchRequests.emplace(RoleCount);
    for (size_t role = 0; role < RoleCount; ++role) {
        // The role stays null in the file, which sets it apart from a list that exists but is
        // empty. Restore treats both alike and makes an empty list.
        if (!s_roleListMade[role]) continue;
        auto& saved = roles[role].emplace();
        saved.reserve(SearchRequests[role].size());
        for (const RequestPtr& request : SearchRequests[role]) saved.push_back(*request);
    }
    for (const auto& [staffID, list] : ActiveOffers) {
        StaffOfferListSave saved;
        saved.offers.reserve(list.offers.size());
        for (const auto& offer : list.offers) saved.offers.push_back(*offer);
        // JSON object keys are text, so staff id 42 is written as "42" and IdFromKey turns it back
        // into a number.
        data._activeOffers.emplace(std::to_string(staffID), std::move(saved));
    }
    for (const auto& [staffID, bid] : openPlayerBids) data._openPlayerBids.emplace(std::to_string(staffID), bid);
    for (const StaffTransferHistory& entry : globalStaffTransferHistory) {
        // Without a staff record there is nothing to describe or to look up on loading, so the
        // entry is left out.
        if (!entry.staff) continue;
        StaffTransferHistoryWritten& saved = data.globalStaffTransferHistory.emplace_back();
        saved.staff = StaffJson::Of(*entry.staff);
        saved.timeStamp = entry.timeStamp;
        // Left unset when there was no club, which RestoreHistory reads as no club and not as a
        // lost one.
        if (entry.from) saved.from = ClubJson{entry.from};
        if (entry.to) saved.to = ClubJson{entry.to};
        saved.term = entry.term;
    }
    data.IDIter = IDIter;
    return host::Json::ToJSON(data);
}

// Parse has to finish before Restore starts, so an exception from reading or checking leaves the
// present registry as it was.
void StaffTransferMarket::LoadText(const std::string& text) { Restore(Parse(text)); }

// ---- The saved part.

void StaffTransferMarketPart::HardReset() { StaffTransferMarket::HardReset(); }

std::string StaffTransferMarketPart::Text() { return StaffTransferMarket::SaveText(); }

void StaffTransferMarketPart::Read(const std::string& text) { StaffTransferMarket::LoadText(text); }

void StaffTransferMarketPart::SetComplete(bool complete)
{
    // With or without a file the registry reads the store's staff in place.
    if (complete) {
        // Holds the address of the store's own list, not a copy, so later changes to that list are
        // seen here too.
        StaffTransferMarket::s_transferList = &World::StaffList();
        host::Log::Info("Staff Transfers Deserialized");
    }
    // Setting false clears only this flag; s_transferList keeps its value.
    StaffTransferMarket::loadComplete = complete;
}

// The flag belongs to the registry, not to this object, so code that asks the registry directly
// gets the same answer.
bool StaffTransferMarketPart::Complete() const { return StaffTransferMarket::loadComplete; }
