// The clubs' searches for players and the manager's recommendations to the user.
#include "markets/transfers/TransferMarket.h"

#include "host/core/Log.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/MailType.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

// Search steps a recommendation stays open.
constexpr int32_t kManagerRequestSteps = 5;
// Days the recommendation's mail stays.
constexpr int32_t kManagerRequestExpiry = 5;
// The latest entries of the history, under-23 ones aside, that still count as recent.
constexpr int kRecentRequests = 2;

// Decides who advises the user in SetManagerRequest: the scout when the user is the manager
// himself, otherwise the manager. No current user counts as not being the manager.
bool UserPlaysManager()
{
    const TRVUser* user = World::CurrentUser();
    return user && user->PlayingInManagerRole;
}

// An under-23 recommendation has no mail of its own, and the empty result makes SetManagerRequest
// skip only the mail.
std::optional<MailType> ManagerRequestMail(TransferPrio priority)
{
    switch (priority) {
    case TransferPrio::FirstString: return MailType::ManagerSigningReq1stString;
    case TransferPrio::Reserve: return MailType::ManagerSigningReqReserve;
    case TransferPrio::FirstStringUpgrade: return MailType::ManagerSigningReq1stStringUpgrade;
    case TransferPrio::ReserveUpgrade: return MailType::ManagerSigningReqReserveUpgrade;
    case TransferPrio::U23Squad: break;
    }
    return std::nullopt;
}

// A part of the targets mail that is a 32-bit whole number and nothing else.
std::optional<int32_t> ParseID(std::string_view part)
{
    int32_t id = 0;
    // Parsing stops at the first character that is not part of the number, so "12a" gives 12 with
    // the end short of the text and is refused by the second test. Empty text and numbers too
    // large for 32 bits come back as errors.
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
    if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return id;
}

// Finds the list through the request's current position, so it has to run before that position is
// changed.
void RemoveFromList(const PlayerSearchRequestPtr& request)
{
    const auto list = TransferMarket::s_searchRequests.find(request->_position);
    if (list == TransferMarket::s_searchRequests.end()) return;
    std::erase(list->second, request);
}

} // namespace

// Hands out the present value and then counts on, so the first id after WipeSearches is 0.
// Negative ids stay free to mean no request.
int32_t TransferMarket::GetNextRequestID() { return s_IDIter++; }

void TransferMarket::AddSearchRequest(const PlayerSearchRequestPtr& request)
{
    if (!request || !request->_requestee) {
        host::Log::Error("Null request");
        return;
    }
    // A position outside the field's and the under-23 key files nothing a search could find.
    if (request->_position < PlayingPosition::GK || request->_position > PlayingPosition::None) {
        host::Log::Error("Search request for no position from " + request->_requestee->_clubName);
        return;
    }
    // The club's squad controller should already hold this request as its active search. If it
    // does not, the mismatch is only logged and the request is filed all the same.
    if (!request->_requestee->_squadController->IsActiveRequest(request.get()))
        host::Log::Error("Additional club search created");
    s_searchRequests[request->_position].push_back(request);
}

// The club's active search is cleared only when it is this very request, so removing a stray one
// does not stop the search the club is really running.
void TransferMarket::RemoveSearchRequest(const PlayerSearchRequestPtr& request)
{
    if (!request) {
        host::Log::Warning("No search request to remove");
        return;
    }
    RemoveFromList(request);
    Club* club = request->_requestee;
    if (!club) return;
    SquadController& squad = *club->_squadController;
    if (squad.IsActiveRequest(request.get()))
        squad.ClearActiveSearch();
    else
        host::Log::Error("Request for club detected that is not current active request: " + club->_clubName);
}

// The request stays the club's active search throughout; only the list it is filed under changes.
// It must leave the old list first, since RemoveFromList looks it up by the position that is
// overwritten next.
void TransferMarket::SwapToBackupSearch(const PlayerSearchRequestPtr& request)
{
    if (!request) {
        host::Log::Warning("No search request to move");
        return;
    }
    if (request->_position == request->_backupPosition) return;
    RemoveFromList(request);
    request->_position = request->_backupPosition;
    AddSearchRequest(request);
}

// Offers go together with the searches because numbering restarts at 0: a surviving offer linked
// to request 3 would otherwise match the new request 3. Scout searches and reports are left alone.
void TransferMarket::WipeSearches()
{
    for (auto& [position, requests] : s_searchRequests) requests.clear();
    s_activeOffers.clear();
    s_IDIter = 0;
    _prevManagerRequests.clear();
}

// Player id 0 counts as a real player; ClearManagerRequest marks the absence of a request with -1.
bool TransferMarket::IsManagerReqActive() { return _currentManagerRequest.playerID >= 0; }

// The recommendation is recorded before the adviser is looked up, so it stands even when there is
// none; then the mail, the shortlist entry and the report are all left out. The report is filed
// with no days to wait, so the user can read it at once.
void TransferMarket::SetManagerRequest(Player& target, TransferPrio status)
{
    _currentManagerRequest.playerID = target._pID;
    _currentManagerRequest.priority = status;
    _prevManagerRequests.push_back(_currentManagerRequest);
    _manReqDeadline = kManagerRequestSteps;

    Club* club = World::MyClub();
    Staff* adviser = club ? club->GetStaffMember(UserPlaysManager() ? StaffType::Scout : StaffType::Manager) : nullptr;
    if (!adviser) return;
    if (const std::optional<MailType> mail = ManagerRequestMail(status))
        MailManager::AddMail(*mail, adviser->_name, kManagerRequestExpiry, 0, -1, &target);
    AddShortlistedPlayer(target, adviser->_position);
    AddScoutReport(target._pID, 0);
}

// Morale is settled first because the test compares the squad with the current player id, which is
// reset at the end. The history keeps the request, so WasPlayerRecentManagerRequest can still find
// it.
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
        if (Staff* manager = club->GetStaffMember(StaffType::Manager)) manager->AdjustMorale(signedHim ? 0.25f : -0.25f);
    }
    _currentManagerRequest.playerID = -1;
    _manReqDeadline = 0;
}

bool TransferMarket::WasU23ManagerRequest(int32_t playerID)
{
    return std::any_of(_prevManagerRequests.begin(), _prevManagerRequests.end(), [playerID](const SearchRequest& r) {
        return r.priority == TransferPrio::U23Squad && r.playerID == playerID;
    });
}

// The targets are ids separated by commas in the mail's text. In "12,x,45" the middle part parses
// to nothing, equals no id and is skipped, and the search goes on to 45. Without such a mail
// nobody was a target.
bool TransferMarket::WasTransferTarget(int32_t transferredPlayerID)
{
    const Mail* mail = MailManager::GetMail(MailType::TransferTargets);
    if (!mail || !mail->_fixedString1 || mail->_fixedString1->empty()) return false;
    std::string_view rest = *mail->_fixedString1;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        if (ParseID(part) == transferredPlayerID) return true;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return false;
}

// The current request is tried first, then the history from its newest entry. Under-23 entries are
// passed over without using up the limit: if the newest four are under-23, A, under-23 and B, both
// A and B are compared and nothing older is.
std::optional<TransferPrio> TransferMarket::WasPlayerRecentManagerRequest(int32_t playerID)
{
    if (_currentManagerRequest.playerID == playerID) return _currentManagerRequest.priority;
    int looked = 0;
    for (auto it = _prevManagerRequests.rbegin(); it != _prevManagerRequests.rend() && looked < kRecentRequests; ++it) {
        if (it->priority == TransferPrio::U23Squad) continue;
        ++looked;
        if (it->playerID == playerID) return it->priority;
    }
    return std::nullopt;
}
