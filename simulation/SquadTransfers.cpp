// A club's business in the transfer windows: the planning run, signings and departures.
#include "simulation/SquadController.h"

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "markets/transfers/TransferMarket.h"
#include "model/DateManager.h"
#include "model/FormationManager.h"
#include "model/MailType.h"
#include "model/MoneyValue.h"
#include "media/MatchDayPrePressConference.h"
#include "messages/MailManager.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"
#include "model/NewsPaperHeadline.h"
#include "model/PreConferenceType.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "simulation/MoraleManager.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <string_view>

namespace {

// A club sells no weak surplus below this many players.
constexpr int kSquadFloor = 18;
// December releases stop below this many players.
constexpr int kReleaseFloor = 20;
// The comparison is strict, so a fee of exactly 20,000,000 makes no headline.
constexpr int32_t kBigSigningFee = 20000000;
// A player with more contract left than this is worth a word from the manager before he goes.
constexpr int kWorthTellingMonths = 11;
// A club this big files no search unless it has an under-23 manager.
constexpr int kFullSquad = 29;
// A window run at the user's club also waits for the month's last days.
constexpr int kUserDaysLeft = 4;
// Scholars of the user's academy come with this club id.
constexpr int16_t kScholarClubID = -10;
// From this id (read unsigned) a player no longer belongs to the world.
constexpr uint16_t kFirstOutsideID = 28001;

// None is counted as well, so a table of this size can be indexed with it.
constexpr size_t kPositionCount = static_cast<size_t>(PlayingPosition::None) + 1;

// ManagerPlayerNotInPlans's second parameter: why the manager lets him go.
enum NotInPlans : int32_t { Listed = 0, Warning = 1, AboveTarget = 2, ShortOfMoney = 3 };

// The fee must exceed the threshold, which is why the tables hold one less than the round sum:
// 9,999,999 lets a fee of 10,000,000 through.
struct FeeAchievement {
    int32_t above;
    Achievement achievement;
};
constexpr std::array<FeeAchievement, 3> kSaleAchievements{{{9999999, Achievement::SellPlayerFor10Mil},
                                                           {19999999, Achievement::SellPlayerFor20Mil},
                                                           {39999999, Achievement::SellPlayerFor40Mil}}};
constexpr std::array<FeeAchievement, 4> kSigningAchievements{{{999999, Achievement::SignPlayer1Mil},
                                                              {9999999, Achievement::SignPlayer10Mil},
                                                              {29999999, Achievement::SignPlayer30Mil},
                                                              {49999999, Achievement::SignPlayer50Mil}}};

// The steps add up, as the walk does not stop at a match: a sale for 25,000,000 unlocks both the
// 10 and the 20 million achievements.
template <size_t N>
void UnlockFeeAchievements(const std::array<FeeAchievement, N>& table, int32_t fee)
{
    for (const FeeAchievement& step : table)
        if (fee > step.above) AchievementManager::UnlockAchievement(step.achievement);
}

// The mails about a player that his departure makes pointless.
constexpr std::array<MailType, 11> kDepartureMails{
    MailType::LoanEnquiryPlayer,      MailType::TransferOfferReceived1, MailType::TransferOfferReceived2,
    MailType::TransferOfferReceived3, MailType::OfferWithNoFee,         MailType::PlayerSuspended,
    MailType::PlayerSuspendedManyYellows, MailType::ScoutPlayerRecommend, MailType::AgentPlayerOffer,
    MailType::TransferOfferWithdrawn, MailType::TransferAgreePayement};

void PostHeadline(NewsPaperHeadline kind, int32_t param1, int32_t param2 = -1)
{
    Newspaper::SetPendingNewspaper(kind, param1, std::nullopt, param2, -1, 1);
}

void PostTicker(const Staff& speaker, TickerTapePanelType kind, int32_t param1, int32_t param2, int32_t delay)
{
    TickerTapeList::NewMessage(&speaker, kind, std::nullopt, "ButtonOkay", delay, param1, param2);
}

// Without a current user the answer is false.
bool UserPlaysManager()
{
    const TRVUser* user = World::CurrentUser();
    return user && user->PlayingInManagerRole;
}

// Free to go: not blocked, not on loan here, not about to retire.
bool IsSellable(const Player* player)
{
    return !player->IsTransferLocked() && !player->IsOnLoan() && !player->IsRetiring();
}

bool ContractEndsByNextYear(const Player* player)
{
    // In a game year of 2030, contracts ending in 2031 or earlier qualify.
    return player->GetContractExpiryYear() <= DateManager::gameDate.Year() + 1;
}

// Stable and in place: the planning's short lists are sorted without a buffer, so a run allocates
// nothing, and equal keys keep squad order, so a seeded run repeats.
template <typename It, typename Less>
void StableSortInPlace(It first, It last, Less less)
{
    // Insertion by neighbouring swaps. A swap needs a strict less, which is what leaves equal
    // elements in their order; the cost grows with the square of the length.
    for (It i = first; i != last; ++i)
        for (It j = i; j != first && less(*j, *std::prev(j)); --j) std::iter_swap(j, std::prev(j));
}

// In the first nine days of a month other than August clubs only look at players near their level.
bool EarlyInMonth(const host::Date& today) { return today.Day() <= 9 && today.Month() != 8; }

// One planning run of a club: who holds the formation's places, who is sold, what is searched for.
class WindowPlan {
public:
    // The figures that steer the plan are read once here, so later listings do not shift them
    // within the run. The scratch lists belong to the squad and are refilled here, so two plans
    // must not use the same scratch at once. Run has to come before Search, which reads the places
    // and counts that Run works out.
    WindowPlan(SquadController& squad, Club& club, SquadController::PlanScratch& scratch, bool warningRun)
        : m_squad(squad), m_club(club), m_s(scratch), m_warningRun(warningRun), m_today(DateManager::gameDate),
          m_rating(club.GetClubRating()), m_userClub(club.IsUsersClub()),
          m_hasU23Manager(club.GetStaffMember(StaffType::U23Manager) != nullptr), m_target(squad.GetTargetSquadSize())
    {
        // The places are filled from this copy, so taking players out of it leaves the club's own
        // list alone.
        m_s.pool.assign(club._squad._allPlayers.begin(), club._squad._allPlayers.end());
        std::erase(m_s.pool, nullptr);
        m_s.surplus.clear();
        m_s.prospects.clear();
    }

    // The order matters: places are filled first, those left over are sorted into surplus and
    // prospects, and the sales then work through these two lists. What remains in the lists at the
    // end is what the club keeps.
    void Run()
    {
        Requirements();
        // For a club rated 70, the first string takes nobody below 67 on 5 March. Later in the
        // month, or in August, the bound of -1 lets anyone in.
        const float bound = EarlyInMonth(m_today) ? static_cast<float>(m_rating - 3) : -1.0f;
        FirstString(bound);
        Reserves();
        SortOutTheRest();

        FinanceController& finance = m_club.GetFinanceController();
        // The places the club means to fill: the first string's empty ones.
        m_projected = static_cast<int>(m_club._squad._allPlayers.size()) + m_emptyFirst;
        // Read before the sales, which then add each departing player's wage to it in TakeOut.
        m_wageRoom = finance.GetRemainingWageBudget(true);
        m_avgWage = finance.GetAverageWage();
        const int target = m_target;

        SellWeakSurplus();
        SellProspects(m_hasU23Manager ? 10 : 2, target);
        // The wage goal is out of reach here, so the squad size is what stops this round.
        SellSurplus(AboveTarget, target, std::numeric_limits<int64_t>::max());
        // Widened to 64 bits before adding, so that large budgets cannot overflow the sum.
        const int64_t money = static_cast<int64_t>(finance.GetTotalWageBudget()) + finance._transferBudget -
                              finance.GetProjectedAnnualSpend();
        // Enough room to pay the average wage at each empty place: with an average of 10,000 and 2
        // plus 3 empty places, the goal is 50,000.
        const int64_t wageGoal = static_cast<int64_t>(m_avgWage) * (m_emptyFirst + m_emptyReserve);
        // SellSurplus goes on while the squad is at least the given size, so passing one more than
        // the floor lets it end at the floor and no lower.
        if (money < 0 && m_projected > kSquadFloor && m_wageRoom < wageGoal)
            SellSurplus(ShortOfMoney, kSquadFloor + 1, wageGoal);
        // Keeping one fewer than in the first round lets a further prospect go if the squad is
        // still at its target after the surplus sales.
        SellProspects(m_hasU23Manager ? 9 : 1, target);

        // Players sold by this run have left the two lists, so this takes back the listing of
        // those the club keeps after all.
        for (Player* player : m_s.surplus)
            if (player->IsTransferListed()) player->Unlist();
        for (Player* player : m_s.prospects)
            if (player->IsTransferListed()) player->Unlist();
        // Values are refreshed last, once statuses and listings are settled.
        for (Player* player : m_club._squad._allPlayers)
            if (player) player->UpdateValue();
    }

    // The one search of the run, when the club has none open.
    void Search() { SearchFor(m_target); }

    static constexpr int Index(PlayingPosition position) { return static_cast<int>(position); }

    // Each slot asks for two players, one for the first string and one for the reserves, so a
    // position with two slots needs four. Fraction divides by these counts.
    void Requirements()
    {
        const FormationID formation = m_squad.PlanningFormation();
        for (int slot = 0; slot < MatchSquad::SlotCount; ++slot) {
            const PlayingPosition position = FormationManager::GetRoleForPos(formation, slot);
            m_positions[slot] = position;
            m_needed[Index(position)] += 2;
        }
    }

    // The first of the pool's players of the position with the highest overall, end() for none.
    std::vector<Player*>::iterator BestOfPosition(PlayingPosition position, float minOverall)
    {
        auto best = m_s.pool.end();
        int64_t bestScore = 0;
        for (auto it = m_s.pool.begin(); it != m_s.pool.end(); ++it) {
            const Player* player = *it;
            if (player->_position != position || player->_overall < minOverall) continue;
            // Scores are compared as integers with a strict greater, so the earlier player in the
            // pool wins a tie.
            const int64_t score = Utils::ToBigInt(player->_overall);
            if (best == m_s.pool.end() || score > bestScore) {
                best = it;
                bestScore = score;
            }
        }
        return best;
    }

    // Accepting end() and answering null lets callers pass a search result straight in.
    Player* TakeFromPool(std::vector<Player*>::iterator at)
    {
        if (at == m_s.pool.end()) return nullptr;
        Player* taken = *at;
        m_s.pool.erase(at);
        return taken;
    }

    // Exact fits come first, then one challenge per slot from the last to the first. A player
    // below the bound is passed over and the place counts as empty, so it can be searched for;
    // Reserves may still pick him up.
    void FirstString(float bound)
    {
        for (int slot = 0; slot < MatchSquad::SlotCount; ++slot)
            m_first[slot] = TakeFromPool(BestOfPosition(m_positions[slot], bound));
        for (int slot = MatchSquad::SlotCount - 1; slot >= 0; --slot) {
            const PlayingPosition position = m_positions[slot];
            Player*& holder = m_first[slot];
            const auto challenger = BestOfPosition(position, bound);
            // Overall finds the challenger, but his rating at the position must beat the holder's
            // overall by more than two points. An empty place needs no margin.
            const bool takesOver = challenger != m_s.pool.end() &&
                                   (!holder || (*challenger)->GetRatingForPosition(position) > holder->_overall + 2.0f);
            if (takesOver) {
                // The newcomer leaves the pool before the old holder goes back in, because
                // push_back may move the storage and invalidate the challenger's iterator.
                Player* newcomer = TakeFromPool(challenger);
                if (holder) m_s.pool.push_back(holder);
                holder = newcomer;
            }
            if (holder) {
                holder->SetSquadStatus(SquadStatus::FirstString);
            } else {
                // The count by position decides what is searched for, and the total decides how
                // urgent it is and how large the squad is meant to be.
                ++m_missing[Index(position)];
                ++m_emptyFirst;
            }
        }
    }

    // The reserves take the best of what the first string left, with no challenge and no bound to
    // speak of, so a place is empty only when nobody of its position remains.
    void Reserves()
    {
        for (int slot = 0; slot < MatchSquad::SlotCount; ++slot)
            m_reserve[slot] = TakeFromPool(BestOfPosition(m_positions[slot], -1.0f));
        for (int slot = MatchSquad::SlotCount - 1; slot >= 0; --slot) {
            if (Player* holder = m_reserve[slot]) {
                holder->SetSquadStatus(SquadStatus::Reserves);
            } else {
                ++m_missing[Index(m_positions[slot])];
                ++m_emptyReserve;
            }
        }
    }

    // Whoever holds no place and is below the squad's rating: surplus, or a prospect while young.
    void SortOutTheRest()
    {
        const int squadRating = m_squad.GetClubRating();
        for (Player* player : m_s.pool) {
            // Someone this good without a place keeps his present status and joins neither list,
            // so this run does not sell him.
            if (player->GetRoundedOverallRating() >= squadRating) continue;
            const bool young = player->GetAge() <= 22;
            player->SetSquadStatus(young ? SquadStatus::Prospects : SquadStatus::Surplus);
            (young ? m_s.prospects : m_s.surplus).push_back(player);
        }
        // A computer club wants its place holders off the market; at the user's club their
        // listings are left as they are.
        if (!m_userClub) {
            for (Player* holder : m_first)
                if (holder && holder->IsTransferListed()) holder->Unlist();
            for (Player* holder : m_reserve)
                if (holder && holder->IsTransferListed()) holder->Unlist();
        }
        // Weakest first, and the sales walk from the back, so the best player of a list is offered
        // first.
        StableSortInPlace(m_s.surplus.begin(), m_s.surplus.end(),
                          [](const Player* a, const Player* b) { return a->_overall < b->_overall; });
        StableSortInPlace(m_s.prospects.begin(), m_s.prospects.end(),
                          [](const Player* a, const Player* b) { return a->_potential < b->_potential; });
    }

    // One player out of the plan: his wage is free and the squad one smaller.
    void TakeOut(std::vector<Player*>& list, size_t index)
    {
        // The wage has to be read before the erase. Callers walk the list from the back, so
        // removing an entry does not shift those they still have to visit.
        m_wageRoom += list[index]->_wage();
        --m_projected;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // This does nothing at a computer club or with 11 months or fewer left on the contract, and
    // that holds for the search for buyers too.
    void TellNotInPlans(Player* player, NotInPlans reason)
    {
        if (!m_userClub || player->GetRemainingContractMonths() <= kWorthTellingMonths) return;
        if (Staff* manager = m_club.GetStaffMember(StaffType::Manager))
            PostTicker(*manager, TickerTapePanelType::ManagerPlayerNotInPlans, player->_pID, reason, 0);
        // A warning is only a word in advance, so no buyers are sought for it.
        if (reason != Warning)
            TransferMarket::FindImmediateBuyersForPlayer(*player, player->GetGenericPlayerValuation(), false);
    }

    void List(Player* player, NotInPlans reason)
    {
        // A player already listed keeps his asking price, and his manager does not speak up a
        // second time.
        if (player->IsTransferListed() || !m_squad.CanTransferListPlayer(player)) return;
        player->TransferListPlayer(player->GetMinTransferFee(true));
        TellNotInPlans(player, reason);
    }

    void SellWeakSurplus()
    {
        // A squad planned at 18 or fewer sells nobody here, however weak its surplus is.
        if (m_s.surplus.empty() || m_projected <= kSquadFloor) return;
        // At a club rated 70, only surplus players with an overall below 67 go.
        const float below = static_cast<float>(m_rating - 3);
        for (size_t i = m_s.surplus.size(); i-- > 0 && m_projected > kSquadFloor;) {
            Player* player = m_s.surplus[i];
            if (!IsSellable(player) || player->_overall >= below) continue;
            // In a warning run nobody is listed, but the player is still counted as leaving below,
            // so the rest of the plan reckons without him.
            if (m_warningRun) {
                if (!player->IsTransferListed() && m_squad.CanTransferListPlayer(player)) TellNotInPlans(player, Warning);
            } else {
                List(player, Listed);
            }
            TakeOut(m_s.surplus, i);
        }
    }

    // Prospects above the `kept` lowest potentials, best first, while the squad stays at its target.
    void SellProspects(size_t kept, int target)
    {
        // The list is sorted by rising potential. With 12 prospects and 10 kept, entries 11 and 10
        // are looked at, and the one with the highest potential comes first.
        if (m_projected < target || m_s.prospects.size() <= kept) return;
        for (size_t i = m_s.prospects.size(); i-- > kept && m_projected >= target;) {
            Player* player = m_s.prospects[i];
            if (!IsSellable(player)) continue;
            if (m_squad.CanTransferListPlayer(player)) player->TransferListPlayer(player->GetMinTransferFee(true));
            // He leaves the plan even when he could not be listed, so the projected size falls
            // either way.
            TakeOut(m_s.prospects, i);
        }
    }

    // Surplus players, best first, while the squad is at least `minProjected` and the freed wages
    // stay below `wageGoal`.
    void SellSurplus(NotInPlans reason, int minProjected, int64_t wageGoal)
    {
        // Three things can end the walk: no surplus left, a squad below the minimum, or enough
        // wage room. Each sale changes the last two through TakeOut, so they are tested again for
        // every player.
        for (size_t i = m_s.surplus.size(); i-- > 0 && m_projected >= minProjected && m_wageRoom < wageGoal;) {
            Player* player = m_s.surplus[i];
            if (!IsSellable(player)) continue;
            List(player, reason);
            TakeOut(m_s.surplus, i);
        }
    }

private:
    // Empty places come first; a club without any may look for an extra player or an upgrade. At
    // most one request results from a call.
    void SearchFor(int target)
    {
        // Positions with empty places, the largest share of their places empty first.
        std::array<PlayingPosition, MatchSquad::SlotCount> open{};
        size_t openCount = 0;
        // Positions are gathered in the order of their values, which the stable sort keeps among
        // equal shares.
        for (int p = 0; p < static_cast<int>(m_missing.size()); ++p)
            if (m_missing[p] > 0) open[openCount++] = static_cast<PlayingPosition>(p);
        StableSortInPlace(open.begin(), open.begin() + static_cast<std::ptrdiff_t>(openCount),
                          [this](PlayingPosition a, PlayingPosition b) { return Fraction(a) > Fraction(b); });

        const int32_t budget = m_club.GetFinanceController().GetRemainingTransferBudget(true);
        if (openCount > 0) {
            const int top = GetTarget(true);
            if (m_emptyFirst > 0 && (m_emptyFirst == 1 || openCount >= 2)) {
                // The early limit matches the bound used to fill the first string: at a rating of
                // 70 the search starts at 67 early in the month and at 60 otherwise.
                const int minRating = m_rating - (EarlyInMonth(m_today) ? 3 : 10);
                // The second entry is read only when the condition above has made sure of two open
                // positions; a single empty place uses its own position as the backup.
                const PlayingPosition backup = m_emptyFirst == 1 ? open[0] : open[1];
                File(open[0], backup, TransferPrio::FirstString, minRating, top, budget);
            } else if (m_emptyReserve == 1 || (m_emptyReserve >= 2 && openCount >= 2)) {
                const PlayingPosition backup = m_emptyReserve == 1 ? open[0] : open[1];
                File(open[0], backup, TransferPrio::Reserve, m_rating - 10, top, budget);
            }
            // While any place is empty no upgrade is looked for, even if neither case above filed
            // a search.
            return;
        }
        // The comparison is strict, so a squad of 29 may still search and one of 30 may not.
        if (static_cast<int>(m_club._squad._allPlayers.size()) > kFullSquad && !m_hasU23Manager) return;
        // A computer club that cannot afford one more average wage goes on only if money can be
        // moved. The user's club skips this test.
        if (!m_userClub && m_wageRoom < m_avgWage && !MoveMoneyToWages(budget)) return;
        const int t = GetTarget(false);
        if (m_projected >= target) {
            if (m_hasU23Manager) return;
            // Held as the club's search, never handed to the market: it blocks the club's searches.
            m_squad.SetActiveSearch(std::make_shared<PlayerSearchRequest>(
                &m_club, PlayingPosition::None, PlayingPosition::None, TransferPrio::U23Squad, t - 15, t - 5, budget));
            return;
        }
        Upgrade(t, budget);
    }

    // Needed counts of 4 with 1 missing give 0.25, and of 2 with 1 missing give 0.5, so the second
    // position is searched first. Missing places are counted only at the formation's own
    // positions, so the divisor is not zero.
    double Fraction(PlayingPosition position) const
    {
        return static_cast<double>(m_missing[Index(position)]) / m_needed[Index(position)];
    }

    int GetTarget(bool premBooster) const { return m_squad.GetTargetTransferRating(premBooster); }

    // A computer club short of wage room takes it from the transfer budget, only in the window's
    // first or last days; false when planning stops here.
    bool MoveMoneyToWages(int32_t budget)
    {
        // With an average wage of 10,000 and 4,000 of room left, 330,000 is moved. Amounts that
        // reach the budget are refused, so the narrowing below cannot overflow.
        const int64_t amount = 55LL * (m_avgWage - m_wageRoom);
        // True on 1 January and from 25 January to the end of that month.
        const bool windowEdge = m_today.Month() == 1 && (m_today.Day() == 1 || m_today.Day() >= 25);
        if (!windowEdge || amount >= budget) return false;
        m_club.GetFinanceController().TransferToWageBudget(static_cast<int32_t>(amount), false);
        return true;
    }

    // The weakest holder of the slots; the earlier slot on a tie.
    int Weakest(const std::array<Player*, MatchSquad::SlotCount>& holders) const
    {
        // Stays at -1 when no slot is held, which the caller must test before using it as an
        // index.
        int weakest = -1;
        for (int slot = 0; slot < MatchSquad::SlotCount; ++slot)
            if (holders[slot] && (weakest < 0 || holders[slot]->_overall < holders[weakest]->_overall)) weakest = slot;
        return weakest;
    }

    // The first string is improved unless the weakest reserve lags at least twice as far behind
    // the club's rating. At a rating of 70, a weakest starter of 68.5 has a gap of 2: a reserve of
    // 67, with a gap of 3, leaves the search to the first string, while one of 64, with a gap of
    // 6, turns it to the reserves.
    void Upgrade(int t, int32_t budget)
    {
        const int w = Weakest(m_first);
        const int v = Weakest(m_reserve);
        if (w < 0 || v < 0) return;
        const Player* weakFirst = m_first[w];
        const Player* weakReserve = m_reserve[v];
        const int firstGap = m_rating - static_cast<int>(std::floor(weakFirst->_overall));
        const int reserveGap = m_rating - static_cast<int>(std::floor(weakReserve->_overall));
        if (reserveGap < 2 * firstGap && weakFirst->_overall < static_cast<float>(t)) {
            // The newcomer must be better than the man he replaces and within eight points of the
            // target: with a target of 76 and a starter of 68.5, the search begins at 69.
            const int minRating = std::max(static_cast<int>(weakFirst->_overall) + 1, t - 8);
            File(m_positions[w], m_positions[w], TransferPrio::FirstStringUpgrade, minRating, t, budget);
        } else if (static_cast<float>(t) > weakReserve->_overall) {
            const int minRating = std::max(static_cast<int>(weakReserve->_overall) + 1, t - 8);
            File(m_positions[v], m_positions[v], TransferPrio::ReserveUpgrade, minRating, t, budget);
        }
    }

    void File(PlayingPosition position, PlayingPosition backup, TransferPrio prio, int minRating, int target,
              int32_t budget)
    {
        // The club and the market are given the same request object, which is how SearchAnswered
        // can later withdraw it from the market.
        auto request = std::make_shared<PlayerSearchRequest>(&m_club, position, backup, prio, minRating, target, budget);
        m_squad.SetActiveSearch(request);
        TransferMarket::AddSearchRequest(request);
    }

    // The plan holds references and borrowed player pointers, so it must not outlive the squad,
    // the club or the scratch it was built with.
    SquadController& m_squad;
    Club& m_club;
    SquadController::PlanScratch& m_s;
    const bool m_warningRun;
    const host::Date m_today;
    const int m_rating;
    const bool m_userClub;
    const bool m_hasU23Manager;
    const int m_target;

    // This and the two arrays below share the slot index: a slot's position, its first-string
    // holder and its reserve, null for an empty place.
    std::array<PlayingPosition, MatchSquad::SlotCount> m_positions{};
    std::array<Player*, MatchSquad::SlotCount> m_first{};
    std::array<Player*, MatchSquad::SlotCount> m_reserve{};
    std::array<int, kPositionCount> m_needed{};
    std::array<int, kPositionCount> m_missing{};
    int m_emptyFirst = 0;
    int m_emptyReserve = 0;
    // The squad size the plan expects: the present squad plus the first string's empty places,
    // less each player taken out. Empty reserve places are not included.
    int m_projected = 0;
    int64_t m_wageRoom = 0;
    int32_t m_avgWage = 0;
};

} // namespace

// ---- Queries.

int SquadController::GetTargetTransferRating(bool premBooster) const
{
    const int clubRating = _parentClub->GetClubRating();
    Staff* manager = _parentClub->GetStaffMember(StaffType::Manager);
    const int managerRating = manager ? manager->_rating : clubRating;
    // A club rated 70 with a manager rated 80 aims for 81. With a manager rated 50 the mean gives
    // 66, and the lower limit raises it to 67. Without a manager the result is the club's rating
    // plus 6.
    int target = std::max((clubRating + managerRating) / 2 + 6, clubRating - 3);
    // Only targets above 80 are raised: 81 becomes 96, while 80 stays.
    if (premBooster && target > 80) target += 15;
    return target;
}

bool SquadController::CanTransferListPlayer(const Player* player) const
{
    // Only the players of the user's club are held back, and only while the user is the manager
    // and decides himself. For a null player or one without a club the answer is true.
    return !(player && player->GetClub() && player->GetClub()->IsUsersClub() && UserPlaysManager());
}

void SquadController::ResetTransferStates()
{
    for (Player* player : _parentClub->_squad._allPlayers)
        if (player) player->ResetPlayerTransferState();
}

std::vector<Player*> SquadController::GetSurplusAndReservePlayers() const
{
    std::vector<Player*> found;
    for (Player* player : _parentClub->_squad._allPlayers)
        if (player && (player->_squadStatus == SquadStatus::Surplus || player->_squadStatus == SquadStatus::Reserves))
            found.push_back(player);
    return found;
}

FormationID SquadController::PlanningFormation()
{
    // Without a manager the plan follows the formation of the current match squad.
    Staff* manager = _parentClub->GetStaffMember(StaffType::Manager);
    return MatchSquad::CheckedFormation(manager ? manager->_preferredFormation : _matchSquad._formation);
}

// ---- The window.

void SquadController::TransferWindowUpdate(int searchDay)
{
    const host::Date today = DateManager::gameDate;
    const bool userClub = _parentClub->IsUsersClub();
    bool warningRun = false;
    // A search day of 0 skips the calendar limits for the user's club and makes it a full run, not
    // a warning one.
    if (userClub && searchDay != 0) {
        const int month = today.Month();
        if (month != 7 && month != 8 && month != 12) return;
        // In a month of 31 days the run takes place from the 27th on, as 31 less 27 is exactly 4.
        if (host::Date::DaysInMonth(today.Year(), month) - today.Day() > kUserDaysLeft) return;
        // In July the manager only gives notice of weak surplus players.
        warningRun = month == 7;
    }
    WindowPlan plan(*this, *_parentClub, m_planScratch, warningRun);
    plan.Run();
    // Tested after the planning, so statuses and listings are renewed even while an earlier search
    // is still open.
    if (_activeSearch) return;
    if (userClub && TransferMarket::IsManagerReqActive()) return;
    plan.Search();
}

void SquadController::ForceReleaseSurplus()
{
    // The release rules below go by status, so statuses are brought up to date first; this also
    // happens at the user's club, which then releases nobody.
    UpdateSquadStatuses();
    if (_parentClub->IsUsersClub() || GetPlayerCount() < kReleaseFloor) return;
    const int rating = _parentClub->GetClubRating();
    ReleaseEach([rating](const Player* p) {
        return p->_squadStatus == SquadStatus::Surplus && p->_overall < static_cast<float>(rating - 1);
    }, kReleaseFloor);
    // The second round is for squads still above target size. It lets go reserves more than three
    // points below the club's rating who have played at most 9 matches this season.
    const int target = GetTargetSquadSize();
    if (GetPlayerCount() <= target) return;
    ReleaseEach([rating](const Player* p) {
        return p->_squadStatus == SquadStatus::Reserves && p->_overall < static_cast<float>(rating - 3) &&
               p->GetSeasonStats()._matchesPlayed <= 9;
    }, target);
}

// Each player of the squad as it stood is looked at once, in list order, however many go before him.
template <typename Qualifies>
void SquadController::ReleaseEach(Qualifies qualifies, int floor)
{
    // ReleasePlayer erases from the squad's list during the walk, so the walk uses a copy in the
    // scratch, whose storage is reused between calls.
    std::vector<Player*>& walk = m_planScratch.walk;
    walk.assign(_parentClub->_squad._allPlayers.begin(), _parentClub->_squad._allPlayers.end());
    for (Player* player : walk) {
        // The size is read again before each player, and the test is strict: with a floor of 20, a
        // squad of 20 can still lose one.
        if (GetPlayerCount() < floor) return;
        if (player && !player->IsOnLoan() && ContractEndsByNextYear(player) && qualifies(player))
            ReleasePlayer(player, true, nullptr, 0);
    }
}

// ---- Signing.

void SquadController::Hire(Player* hiree, int32_t wage, int32_t fee, int term, int32_t withAlternateSigningOnFee)
{
    if (!hiree) return;
    if (hiree->IsOnLoan()) {
        // His lender still lists him as loaned out: a sale must end the loan first.
        host::Log::Error("ERROR: Loaned out player sold to another club!!!");
        return;
    }
    // The old club and the player's former state are read up front, since the steps below hand him
    // over and reset his status.
    Club* seller = hiree->GetClub();
    const bool scholar = hiree->_clubID == kScholarClubID;
    const bool cameOnOptionToBuy = hiree->_optionToBuy;
    const SquadStatus statusBefore = hiree->_squadStatus;
    // This must come before the new club, wage and list entry are set, because the seller's
    // ReleasePlayer zeroes the wage and clears his value and status. A player without a club has
    // no seller, so no transfer fee is paid.
    if (seller) SellerSide(*seller, *hiree, fee, statusBefore);

    hiree->BlockTransfers();
    hiree->SetClub(_parentClub);
    hiree->_wage(wage);
    hiree->ResetSeasonStats();
    hiree->_totalMatchesPlayedForClub = 0;
    _parentClub->_squad._allPlayers.push_back(hiree);

    // The upper bound is excluded: players over 32 get one year, those under 22 two to four, and
    // the others two or three.
    if (term == -1) term = hiree->GetAge() > 32 ? 1 : host::Random::Range(2, hiree->GetAge() < 22 ? 5 : 4);
    const host::Date today = DateManager::gameDate;
    // Every contract ends on 30 June, so the exact-day warnings read the same date after a reload.
    hiree->SetContract(today, host::Date(today.Year() + term, 6, 30));

    FinanceController& finance = _parentClub->GetFinanceController();
    // A given alternate signing-on fee replaces the agent's fee; the regular signing-on fee below
    // is paid in both cases.
    if (withAlternateSigningOnFee <= 0)
        finance.PayAgentFee(wage, term);
    else
        finance.PaySigningOnFee(withAlternateSigningOnFee);
    finance.PaySigningOnFee(wage, term, seller != nullptr && !scholar);

    if (fee > kBigSigningFee) PostHeadline(NewsPaperHeadline::BigSigning, hiree->_pID, fee);
    if (_parentClub->IsUsersClub()) {
        UserClubSigning(*hiree, seller, fee, scholar, cameOnOptionToBuy);
    } else {
        // A computer club starts every newcomer in the first string; its next planning run can
        // give him another status.
        hiree->SetSquadStatus(SquadStatus::FirstString);
        hiree->_morale = host::Random::Range(75.0f, 95.0f);
    }

    hiree->UpdateValue();
    TransferMarket::AddToGlobalTransferHistory(*hiree, today, seller, _parentClub, fee);
    // By now the newcomer is in the squad's list and has his status, so the rating can take him
    // into account.
    _parentClub->UpdateClubRating();
    MailManager::ClearMailForPlayer(MailType::LoanToBuy, hiree);
    MailManager::ClearMailForPlayer(MailType::LoanToBuyOutOfContract, hiree);
    if (TRVUser* user = World::CurrentUser()) user->ClearLoanOffersForPlayer(*hiree);
    ++tally.signings;
    // Raised last, when the move is complete. A transfer raises it once, as ReleasePlayer stays
    // silent when it is given a new club.
    PlayerMoved.Invoke(hiree, seller, _parentClub, fee);
}

void SquadController::SellerSide(Club& seller, Player& player, int32_t fee, SquadStatus statusBefore)
{
    if (seller.IsUsersClub()) {
        if (TRVUser* user = World::CurrentUser()) AddToMoneyTotal(user->playerSales, fee, "playerSales");
        // With a valuation of 10,000,000, selling a first-string player for 12,000,000 or more
        // brings up a press question.
        const auto soldHigh = static_cast<int32_t>(player.GetGenericPlayerValuation() * 1.2);
        if (statusBefore == SquadStatus::FirstString && fee >= soldHigh)
            MatchDayPrePressConference::SetPendingPreMatchQuestion(PreConferenceType::SoldFirstStringPlayer,
                                                                   player._pID);
        UnlockFeeAchievements(kSaleAchievements, fee);
    }
    _parentClub->GetFinanceController().PayTransferFee(&seller, fee, false);
    // Naming the new club tells ReleasePlayer that this is a move, so it neither detaches the
    // player from his club nor considers retirement. It comes last because it resets what the
    // steps above look at.
    seller._squadController->ReleasePlayer(&player, false, _parentClub, fee);
}

void SquadController::UserClubSigning(Player& player, Club* seller, int32_t fee, bool scholar, bool cameOnOptionToBuy)
{
    if (TRVUser* user = World::CurrentUser()) {
        ++user->PlayersSigned;
        // Tested for equality after counting up, so each milestone is met at one signing.
        if (user->PlayersSigned == 50) AchievementManager::UnlockAchievement(Achievement::Sign50Players);
        if (user->PlayersSigned == 100) AchievementManager::UnlockAchievement(Achievement::Sign100Players);
        AddToMoneyTotal(user->playerPurchases, fee, "playerPurchases");
    }
    UnlockFeeAchievements(kSigningAchievements, fee);
    // The newcomer is already in the squad's list, so he can compete for a place now.
    UpdateSquadStatuses();
    MoraleManager::UpdateMoraleAfterHiringPlayer(player);

    // Hire updates the club's rating after this call, so the newcomer is measured against the
    // rating from before that update.
    const int rating = _parentClub->GetClubRating();
    const int rounded = player.GetRoundedOverallRating();
    // At most one headline is posted. For a club rated 70, a newcomer rounded to 72 or more
    // pleases the fans, one of 67 or less does not, and those between make no news.
    if (scholar)
        PostHeadline(NewsPaperHeadline::YouthPlayerPromoted, player._pID);
    else if (cameOnOptionToBuy)
        PostHeadline(NewsPaperHeadline::LoanSigningPermanent, player._pID, _parentClub->_clubID);
    else if (rounded > rating + 1)
        PostHeadline(NewsPaperHeadline::NewSigningFans1, player._pID);
    else if (rounded < rating - 2)
        PostHeadline(NewsPaperHeadline::NewSigningFans3, player._pID);

    // The manager's reaction asks the market about his requests, so it comes before the search is
    // closed below.
    ManagerOnSigning(player, cameOnOptionToBuy);

    TransferMarket::AddToTransferHistory(player, DateManager::gameDate, seller, _parentClub, fee);
    TransferMarket::RemoveShortlistedPlayer(player);
    SearchAnswered(player._position);

    const float active = player.GetActiveRating();
    const float gap = active - static_cast<float>(rating);
    // A gap of 6 gives a factor of 1.006 and one of -6 gives 0.994. A weak signing aged 21 or
    // younger costs no fans.
    if (gap > 4.0f || (gap < -4.0f && player.GetAge() > 21)) _parentClub->AdjustFanbaseByPercentage(1.0 + 0.001 * gap, false);
    _parentClub->CheckBudgets(false);
}

void SquadController::ManagerOnSigning(const Player& player, bool cameOnOptionToBuy)
{
    Staff* manager = _parentClub->GetStaffMember(StaffType::Manager);
    if (!manager) return;
    const bool managerRole = UserPlaysManager();
    const bool wanted = TransferMarket::WasPlayerRecentManagerRequest(player._pID).has_value() ||
                        TransferMarket::WasTransferTarget(player._pID);
    // With a manager rated 70, a newcomer needs 73 or more. A player the manager asked for gets
    // the other message below, unless the user holds that role.
    if ((managerRole || !wanted) && player.GetRoundedOverallRating() >= manager->_rating + 3 && !cameOnOptionToBuy) {
        Staff* assistant = managerRole ? _parentClub->GetStaffMember(StaffType::AssistantManager) : nullptr;
        // When the user is the manager, the assistant speaks if there is one; otherwise the
        // manager on the staff does.
        PostTicker(assistant ? *assistant : *manager, TickerTapePanelType::ManagerLikesNewSigning, player._pID, -1, 1);
    } else if (wanted && !managerRole) {
        PostTicker(*manager, TickerTapePanelType::ManagerHappyPlayerSigned, player._pID, -1, 1);
    }
}

// A player of the searched position ends the search; one of its backup position leaves the main one.
void SquadController::SearchAnswered(PlayingPosition position)
{
    if (!_activeSearch) return;
    if (_activeSearch->_position == position) {
        // The local pointer keeps the request alive until both the market and the club have
        // dropped it.
        const PlayerSearchRequestPtr search = _activeSearch;
        TransferMarket::RemoveSearchRequest(search);
        ClearActiveSearch();
    } else if (_activeSearch->_backupPosition == position) {
        // The backup is now the same as the main position, so the search goes on for that one
        // alone.
        _activeSearch->_backupPosition = _activeSearch->_position;
    }
}

// ---- Departure.

void SquadController::ReleasePlayer(Player* firee, bool severance, Club* movingToClub, int32_t feePaid)
{
    if (!firee) return;
    std::vector<Player*>& players = _parentClub->_squad._allPlayers;
    const auto found = std::find(players.rbegin(), players.rend(), firee);
    // Nothing has been touched yet, so releasing someone who is not here costs no severance and
    // leaves him unchanged.
    if (found == players.rend()) {
        host::Log::Warning("Releasing a player who is not at " + _parentClub->_clubName + ": " + firee->_playerName);
        return;
    }
    // Worked out while his wage still stands; it is set to zero a few steps below.
    if (severance) _parentClub->GetFinanceController().PaySeverance(GetDefaultSeverence(firee));
    for (MailType type : kDepartureMails) MailManager::ClearMailForPlayer(type, firee);
    if (TRVUser* user = World::CurrentUser()) user->ClearLoanOffersForPlayer(*firee);
    if (firee->IsTransferListed()) firee->Unlist();
    firee->ClearValue();
    firee->_wage(0);
    // For a transfer the old club stays set here, and Hire replaces it once this call is done.
    if (!movingToClub) firee->SetClub(nullptr);
    // A reverse iterator's base points one past its element, so it is advanced first to erase the
    // player himself. The list must not change between the search and this line.
    players.erase(std::next(found).base());

    const bool userClub = _parentClub->IsUsersClub();
    // Decided before the retiring mark is cleared below, because RetiresOnRelease reads it.
    if (!movingToClub && RetiresOnRelease(*firee, userClub)) firee->Retire();
    firee->SetSquadStatus(SquadStatus::None);
    firee->SetRetiring(false);
    // After the erase, so the rating is that of the remaining squad; the headline below compares
    // him with this new figure.
    _parentClub->UpdateClubRating();

    if (userClub) {
        MoraleManager::UpdateMoraleAfterLosingPlayer(*firee);
        TransferMarket::AddToTransferHistory(*firee, DateManager::gameDate, _parentClub, movingToClub, feePaid);
        TickerTapeList::RemoveEntriesFromPlayer(firee);
        if (movingToClub && firee->GetRoundedOverallRating() > _parentClub->GetClubRating() + 1)
            PostHeadline(NewsPaperHeadline::PlayerSold, firee->_pID, movingToClub->_clubID);
        _parentClub->CheckBudgets(false);
    }
    firee->ClearTransferState();
    // A move to another club is raised by its Hire.
    if (!movingToClub) {
        // Releases are counted here and signings in Hire, so a transfer between clubs is not
        // counted as a release.
        ++tally.releases;
        PlayerMoved.Invoke(firee, _parentClub, nullptr, feePaid);
    }
}

bool SquadController::RetiresOnRelease(Player& player, bool userClub)
{
    if (userClub && player.IsRetiring()) return true;
    // Read as unsigned, a negative id becomes a large one and also retires: -1 turns into 65535.
    if (static_cast<uint16_t>(player._pID) >= kFirstOutsideID) return true;
    const int age = player.GetAge();
    if (age < 33) return false;
    // The chance grows each year from 33: at 34 it is 60 percent for an outfield player and 32 for
    // a goalkeeper. It is certain from 36 and from 39, where the product passes 100.
    const int perYear = player._position == PlayingPosition::GK ? 16 : 30;
    return host::Random::Range(0, 100) < perYear * (age - 32);
}
