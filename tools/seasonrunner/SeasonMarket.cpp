/*
 * Gathers the figures of one transfer window at a time in m_current and files them in m_closed
 * once the window is over. Player moves and staff fees arrive through event subscriptions as they
 * happen, while searches, offers, mails and loan offers are polled by DateChanged. How a search
 * ended is inferred from its last seen state and the loans since the previous poll, so DateChanged
 * should run on each day: a search filed and gone between two calls is not seen.
 * CheckOutsideWindow shares none of this state and reads the market directly.
 */
#include "SeasonMarket.h"

#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/World.h"
#include "messages/Mail.h"
#include "messages/MailManager.h"
#include "model/MailType.h"
#include "model/TRVUser.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <algorithm>
#include <cstdio>

namespace {

// The club whose young players are handed out at each close.
constexpr int32_t kYouthPool = 159;
// These values index Window::ended, and DetailLine prints that array in order, so a change of
// order here changes the meaning of the logged columns.
enum Ended { kWon, kLoan, kRecommended, kBackup, kStep20, kWiped };
// NoteEndedSearches compares this with the duration last seen plus one, because the final step
// runs after the last poll that still saw the search.
constexpr int32_t kGiveUpStep = 20;
constexpr int32_t kResolveStep = 5;

} // namespace

// The handlers capture this, so the object must stay where it is while subscribed; the tokens are
// kept for the destructor.
SeasonMarket::SeasonMarket()
{
    m_moved = SquadController::PlayerMoved.Subscribe(
        [this](Player*, Club* from, Club* to, int32_t fee) { Moved(from, to, fee); });
    // Staff compensation is paid all year: a fee between windows counts in the next window's line.
    m_staffMoved = StaffController::StaffMoved.Subscribe([this](Staff*, Club* from, Club*, int32_t fee) {
        // A staff move without a fee leaves no trace here, and one with a fee reaches the totals
        // but not the list of single fees.
        if (fee > 0) FeePaid(from, fee);
    });
}

// Without this the events would go on calling handlers that point to a destroyed object.
SeasonMarket::~SeasonMarket()
{
    SquadController::PlayerMoved.Unsubscribe(m_moved);
    StaffController::StaffMoved.Unsubscribe(m_staffMoved);
}

// Keeps feesTotal equal to feesReceived plus feesOutside: a fee of 300 with a selling club adds
// 300 to the total and to received, one with no club adds it to the total and to outside.
void SeasonMarket::FeePaid(const Club* from, int32_t fee)
{
    m_current.feesTotal += fee;
    if (from)
        m_current.feesReceived += fee;
    else
        m_current.feesOutside += fee;
}

void SeasonMarket::Moved(const Club* from, const Club* to, int32_t fee)
{
    // Player moves outside a window are ignored, unlike staff fees, which the other handler books
    // all year.
    if (!m_inWindow) return;
    // Country and youth pool counts come before the split by fee, so loans and free moves are
    // included in them.
    if (to) ++m_current.movesByCountry[static_cast<int32_t>(to->_countryID)];
    if (from && from->_clubID == kYouthPool) ++m_current.youthOut;
    // A fee of -1 marks a loan. The borrowing club is remembered so that the next poll can tell a
    // search ended by a loan from one ended by a signing.
    if (fee == -1) {
        ++m_current.loans;
        if (to) m_borrowed.insert(to->_clubID);
        return;
    }
    // Tested before the free moves return, so a signing for nothing at the resolving step counts
    // as an offer won too.
    if (to && !to->IsUsersClub() && TransferMarket::s_searchDay == kResolveStep) ++m_current.offersWon;
    if (fee > 0) m_current.fees.push_back({to ? to->_clubID : -1, from ? from->_clubID : -1, fee});
    if (fee == 0) {
        if (to) ++m_current.free;
        return;
    }
    FeePaid(from, fee);
    // Narrower than the fee figures: a sale to the user's club raises feesTotal and enters the fee
    // list but is no transfer between computer clubs.
    if (from && to && !from->IsUsersClub() && !to->IsUsersClub()) ++m_current.transfers;
}

// Ids are unique within a window, so each search is counted once however long it stays.
void SeasonMarket::NoteSearches()
{
    // Ended searches are settled first, while m_tracked still holds the state of the previous
    // poll; the loop below overwrites it.
    NoteEndedSearches(false);
    for (const auto& [position, requests] : TransferMarket::s_searchRequests)
        for (const PlayerSearchRequestPtr& request : requests) {
            const auto priority = static_cast<size_t>(request->_requestPriority);
            // The bound check keeps a priority beyond the five columns out of the array, and
            // insert reports true just the first time an id is seen.
            if (priority < m_current.searches.size() && m_seenRequests.insert(request->_requestID).second)
                ++m_current.searches[priority];
            Tracked& tracked = m_tracked[request->_requestID];
            // The same request object filed under another position has moved on to its backup. A
            // new id has an empty weak pointer and so never matches. The search stays tracked, so
            // it can add a second ending later and the endings may sum to more than the searches.
            if (tracked.request.lock() == request && tracked.position != static_cast<int32_t>(request->_position))
                ++m_current.ended[kBackup];
            tracked = {request, static_cast<int32_t>(request->_position),
                       request->_requestee ? request->_requestee->_clubID : -1, request->_searchDuration,
                       request->_requestee && request->_requestee->IsUsersClub()};
        }
    // Cleared after the endings were settled, so a loan explains only searches that vanished since
    // the poll before it.
    m_borrowed.clear();
    NoteOffersAndMail();
}

// A search no longer filed ended by the last thing that happened to it; at the close the rest are wiped.
void SeasonMarket::NoteEndedSearches(bool closed)
{
    // Stays empty at the close, which makes each search still tracked count as wiped.
    std::set<int32_t> filed;
    if (!closed)
        for (const auto& [position, requests] : TransferMarket::s_searchRequests)
            for (const PlayerSearchRequestPtr& request : requests) filed.insert(request->_requestID);
    // The order of the tests decides when several fit: a search for the user's club counts as
    // recommended even if it also reached the last step. A search last seen at duration 19 gives
    // 19 + 1 >= 20 and counts as given up; at 18 it is a loan if its club borrowed, otherwise a
    // win.
    for (auto it = m_tracked.begin(); it != m_tracked.end();) {
        if (filed.contains(it->first)) {
            ++it;
            continue;
        }
        const Tracked& tracked = it->second;
        if (closed)
            ++m_current.ended[kWiped];
        else if (tracked.usersClub)
            ++m_current.ended[kRecommended];
        else if (tracked.duration + 1 >= kGiveUpStep)
            ++m_current.ended[kStep20];
        else if (m_borrowed.contains(tracked.clubID))
            ++m_current.ended[kLoan];
        else
            ++m_current.ended[kWon];
        // Erasing returns the next iterator, so the loop advances only by hand in the branch that
        // keeps an entry.
        it = m_tracked.erase(it);
    }
}

// The offers of a cycle are counted at their most, before the fifth step resolves them.
void SeasonMarket::NoteOffersAndMail()
{
    int64_t offers = 0;
    for (const auto& [playerID, list] : TransferMarket::s_activeOffers) offers += static_cast<int64_t>(list.offers.size());
    // Polls of 3, 7 and 2 offers in one cycle leave 7, which is added once when the search day is
    // back at 0.
    m_cycleOffers = std::max(m_cycleOffers, offers);
    if (TransferMarket::s_searchDay == 0) {
        m_current.offersMade += m_cycleOffers;
        m_cycleOffers = 0;
    }
    for (const Mail* mail : MailManager::GetMail(false)) {
        const bool offer = mail->_mailType == MailType::TransferOfferReceived1 || mail->_mailType == MailType::OfferWithNoFee;
        // The seen mail ids are kept across windows, so a mail still in the box when the next
        // window opens is not counted again.
        if (offer && m_seenMails.insert(mail->_mailID).second) ++m_current.userOfferMails;
    }
    if (TRVUser* user = World::CurrentUser())
        for (const TRVUser::LoanOffer& loan : user->GetLoanOffers())
            if (m_seenLoanOffers.insert({loan.playerID, loan.clubID}).second) ++m_current.userLoanOffers;
}

// Three cases: an open window is polled, the first closed day files the figures, and further
// closed days do nothing.
void SeasonMarket::DateChanged(const host::Date& date)
{
    if (GameController::IsTransferWindowOpen()) {
        m_inWindow = true;
        // Overwritten on each open day, so at the close it holds the last day the window was seen
        // open.
        m_lastWindowDay = date;
        NoteSearches();
        return;
    }
    if (!m_inWindow) return;
    NoteEndedSearches(true);
    // The cycle cut short by the close has not come back to day 0, so its highest count is added
    // here.
    m_current.offersMade += m_cycleOffers;
    m_cycleOffers = 0;
    m_seenLoanOffers.clear();
    // Read after the close, so a count above zero means that searches outlived the window.
    for (const auto& [position, requests] : TransferMarket::s_searchRequests)
        m_current.searchesLeft += static_cast<int64_t>(requests.size());
    m_current.offerListsLeft = static_cast<int64_t>(TransferMarket::s_activeOffers.size());
    m_current.closed = m_lastWindowDay;
    m_closed.push_back(m_current);
    // The fresh record starts at once, which is why staff fees paid before the next window land in
    // that window's line.
    m_current = Window{};
    m_seenRequests.clear();
    m_inWindow = false;
}

// Returns one text per fault and an empty list when the state is as expected. With no user club,
// each entry in the transfer history is reported, since none can be his.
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
    // An entry seven days old still passes; one of eight days is reported.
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

std::string SeasonMarket::Window::DetailLine() const
{
    // Sorts a copy, so the stored fees keep the order of the moves; the stable sort keeps that
    // order among equal fees as well.
    std::vector<Fee> top = fees;
    std::stable_sort(top.begin(), top.end(), [](const Fee& a, const Fee& b) { return a.fee > b.fee; });
    if (top.size() > 5) top.resize(5);
    std::string topFees;
    // Each entry reads buyer>seller:fee, so 12>-1:500 is a move to club 12 for 500 with no selling
    // club.
    for (const Fee& fee : top)
        topFees += (topFees.empty() ? "" : ",") + std::to_string(fee.buyer) + ">" + std::to_string(fee.seller) + ":" +
                   std::to_string(fee.fee);
    std::string countries;
    for (const auto& [country, moves] : movesByCountry)
        countries += (countries.empty() ? "" : ",") + std::to_string(country) + ":" + std::to_string(moves);
    std::string ends;
    for (const int64_t count : ended) ends += (ends.empty() ? "" : "/") + std::to_string(count);
    char head[64];
    std::snprintf(head, sizeof head, "market_detail window=%04d-%02d", closed.Year(), closed.Month());
    return std::string(head) + " top_fees=" + topFees + " youth_out=" + std::to_string(youthOut) + " ended=" + ends +
           " offers=" + std::to_string(offersMade) + "/" + std::to_string(offersWon) +
           " user_offer_mails=" + std::to_string(userOfferMails) + " user_loan_offers=" + std::to_string(userLoanOffers) +
           " moves_by_country=" + countries;
}
