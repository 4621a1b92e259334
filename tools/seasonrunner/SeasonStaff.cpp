/*
 * Turns the running tallies of the staff rules and the staff market into figures per season. Both
 * tallies are copied when a season begins and subtracted when it is read, while hires and fees are
 * summed from the StaffMoved event, which SeasonStaff hears for as long as it lives. CloseSeason
 * files the result, checks the posts and takes new copies. CheckVacancies stands apart: it is
 * static and looks only at the present state.
 */
#include "SeasonStaff.h"

#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Staff.h"
#include "model/World.h"

#include <cstdio>

std::string SeasonStaff::Season::Line() const
{
    std::string line = "season=" + std::to_string(season) + " caretakers=";
    for (size_t role = 0; role < counts.caretakers.size(); ++role)
        line += (role ? "/" : "") + std::to_string(counts.caretakers[role]);
    line += " managersSacked=" + std::to_string(counts.managersSackedByComputerClubs);
    line += " staffRetired=" + std::to_string(counts.staffRetired);
    return line;
}

std::string SeasonStaff::Season::MarketLine() const
{
    char line[256];
    std::snprintf(line, sizeof line,
                  "staffmarket season=%d hires=%lld/%lld compensation=%lld approaches=%lld recommendations=%lld "
                  "forced=%lld withheld=%lld",
                  season, static_cast<long long>(market.hiresBetweenClubs), static_cast<long long>(market.hiresFromPool),
                  static_cast<long long>(market.compensation), static_cast<long long>(market.approaches),
                  static_cast<long long>(market.recommendations), static_cast<long long>(market.forced),
                  static_cast<long long>(market.withheld));
    return line;
}

SeasonStaff::SeasonStaff()
    : m_season(DateManager::GetSeasonYear(DateManager::gameDate)), m_start(StaffController::tally),
      m_marketStart(StaffTransferMarket::tally)
{
    m_moved = StaffController::StaffMoved.Subscribe(
        [this](Staff*, Club* from, Club* to, int32_t fee) { Moved(from, to, fee); });
}

SeasonStaff::~SeasonStaff() { StaffController::StaffMoved.Unsubscribe(m_moved); }

// A move without a new club is ignored, and one without an old club counts as a hire from the
// pool. Fees are added before the user's club is ruled out, so compensation includes his deals
// while the two hire counts do not.
void SeasonStaff::Moved(const Club* from, const Club* to, int32_t fee)
{
    if (!to) return;
    if (fee > 0) m_moves.compensation += fee;
    if (to->IsUsersClub() || (from && from->IsUsersClub())) return;
    if (from) ++m_moves.hiresBetweenClubs;
    else ++m_moves.hiresFromPool;
}

namespace {

// Withheld by every club, less what the open offers still hold back.
int64_t WithheldBeyondOffers()
{
    int64_t withheld = 0;
    for (const auto& club : World::Clubs()) withheld += club->GetFinanceController()._witheldTransfer;
    for (const auto& [staffID, list] : StaffTransferMarket::ActiveOffers)
        for (const auto& offer : list.offers) withheld -= offer->_feeAmount;
    return withheld;
}

} // namespace

// Stops at the first match. A holder with a negative _staffID counts as no real holder, and
// requests awaiting deletion are passed over.
std::string SeasonStaff::CheckVacancies()
{
    for (const auto& list : StaffTransferMarket::SearchRequests)
        for (const auto& request : list) {
            const Staff* holder = request->_requestee ? request->_requestee->_allStaff[static_cast<size_t>(request->_type)] : nullptr;
            if (holder && holder->_staffID >= 0 && request->_stage != TransferStage::AwaitingDeletion)
                return "club " + std::to_string(request->_requesteeID) + " searches for its filled post " +
                       std::to_string(static_cast<int>(request->_type));
        }
    return {};
}

SeasonStaff::Season SeasonStaff::Current() const
{
    const StaffController::Tally& now = StaffController::tally;
    Season season{m_season, {}, {}};
    for (size_t role = 0; role < now.caretakers.size(); ++role)
        season.counts.caretakers[role] = now.caretakers[role] - m_start.caretakers[role];
    season.counts.managersSackedByComputerClubs = now.managersSackedByComputerClubs - m_start.managersSackedByComputerClubs;
    season.counts.staffRetired = now.staffRetired - m_start.staffRetired;
    // Copies the whole struct, so it must come before the fields below, which it would otherwise
    // overwrite.
    season.market = m_moves;
    const StaffMarketTally& market = StaffTransferMarket::tally;
    season.market.approaches = market.approaches - m_marketStart.approaches;
    season.market.recommendations = market.recommendations - m_marketStart.recommendations;
    season.market.forced = market.forcedHires - m_marketStart.forcedHires;
    // This is an amount as it stands at the time of the call, not a difference since the season
    // began.
    season.market.withheld = WithheldBeyondOffers();
    return season;
}

void SeasonStaff::CloseSeason()
{
    m_closed.push_back(Current());
    // Runs before m_season moves on, so the fault carries the year of the season just closed.
    if (std::string fault = StaffController::CheckWorldPosts(); !fault.empty())
        m_faults.push_back(std::to_string(m_season) + ": " + fault);
    ++m_season;
    m_start = StaffController::tally;
    m_marketStart = StaffTransferMarket::tally;
    m_moves = Market{};
}

std::vector<SeasonStaff::Season> SeasonStaff::Seasons() const
{
    std::vector<Season> seasons = m_closed;
    // The open season is added every time, even right after a close, when its counts start again
    // from zero.
    seasons.push_back(Current());
    return seasons;
}
