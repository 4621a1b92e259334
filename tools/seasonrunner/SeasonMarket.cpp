#include "SeasonMarket.h"

#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/World.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"

#include <cstdio>

SeasonMarket::SeasonMarket()
{
    m_moved = SquadController::PlayerMoved.Subscribe(
        [this](Player*, Club* from, Club* to, int32_t fee) { Moved(from, to, fee); });
}

SeasonMarket::~SeasonMarket() { SquadController::PlayerMoved.Unsubscribe(m_moved); }

void SeasonMarket::Moved(const Club* from, const Club* to, int32_t fee)
{
    if (!m_inWindow) return;
    if (fee == -1) {
        ++m_current.loans;
        return;
    }
    if (fee == 0) {
        if (to) ++m_current.free;
        return;
    }
    m_current.feesTotal += fee;
    if (from)
        m_current.feesReceived += fee;
    else
        m_current.feesOutside += fee;
    if (from && to && !from->IsUsersClub() && !to->IsUsersClub()) ++m_current.transfers;
}

// Ids are unique within a window, so each search is counted once however long it stays.
void SeasonMarket::NoteSearches()
{
    for (const auto& [position, requests] : TransferMarket::s_searchRequests)
        for (const PlayerSearchRequestPtr& request : requests) {
            const auto priority = static_cast<size_t>(request->_requestPriority);
            if (priority < m_current.searches.size() && m_seenRequests.insert(request->_requestID).second)
                ++m_current.searches[priority];
        }
}

void SeasonMarket::DateChanged(const host::Date& date)
{
    if (GameController::IsTransferWindowOpen()) {
        m_inWindow = true;
        m_lastWindowDay = date;
        NoteSearches();
        return;
    }
    if (!m_inWindow) return;
    for (const auto& [position, requests] : TransferMarket::s_searchRequests)
        m_current.searchesLeft += static_cast<int64_t>(requests.size());
    m_current.offerListsLeft = static_cast<int64_t>(TransferMarket::s_activeOffers.size());
    m_current.closed = m_lastWindowDay;
    m_closed.push_back(m_current);
    m_current = Window{};
    m_seenRequests.clear();
    m_inWindow = false;
}

std::vector<std::string> SeasonMarket::CheckOutsideWindow()
{
    std::vector<std::string> faults;
    for (const auto& [position, requests] : TransferMarket::s_searchRequests)
        if (!requests.empty()) faults.push_back(std::to_string(requests.size()) + " searches left");
    if (!TransferMarket::s_activeOffers.empty())
        faults.push_back(std::to_string(TransferMarket::s_activeOffers.size()) + " offer lists left");
    const Club* myClub = World::MyClub();
    const auto known = [](int32_t clubID) { return clubID == -1 || World::ClubByID(clubID) != nullptr; };
    for (const TransferHistory& entry : TransferMarket::transferHistory) {
        const bool ours = myClub && (entry.fromClubID == myClub->_clubID || entry.toClubID == myClub->_clubID);
        if (!ours || !known(entry.fromClubID) || !known(entry.toClubID))
            faults.push_back("history entry of player " + std::to_string(entry.playerID) + " from " +
                             std::to_string(entry.fromClubID) + " to " + std::to_string(entry.toClubID));
    }
    for (const TransferHistory& entry : TransferMarket::globalTransferHistory)
        if (host::Date::DaysBetween(entry.timeStamp, DateManager::gameDate) > 7)
            faults.push_back("global entry of player " + std::to_string(entry.playerID) + " from " +
                             entry.timeStamp.ToString());
    return faults;
}

std::string SeasonMarket::Window::Line() const
{
    char line[320];
    std::snprintf(line, sizeof line,
                  "market window=%04d-%02d searches=%lld/%lld/%lld/%lld/%lld left=%lld offers_left=%lld transfers=%lld "
                  "fees_total=%lld fees_received=%lld fees_outside=%lld loans=%lld free=%lld",
                  closed.Year(), closed.Month(), static_cast<long long>(searches[0]), static_cast<long long>(searches[1]),
                  static_cast<long long>(searches[2]), static_cast<long long>(searches[3]),
                  static_cast<long long>(searches[4]), static_cast<long long>(searchesLeft),
                  static_cast<long long>(offerListsLeft), static_cast<long long>(transfers),
                  static_cast<long long>(feesTotal), static_cast<long long>(feesReceived),
                  static_cast<long long>(feesOutside), static_cast<long long>(loans), static_cast<long long>(free));
    return line;
}
