/*
 * Rates a club's squad against its manager's preferred formation and turns the result into rows,
 * priorities and two thoughts. The first string is picked from a pool of the squad's players, the
 * reserves from what that leaves, and the remainder becomes the surplus. Each stage feeds the next
 * through the shared pool and counters, so their order in Run matters. Analyse only returns the
 * result, while InitialiseDisplay also stores the thoughts as text for the user's club. The
 * manager's ticker messages are posted separately.
 */
#include "messages/ManagerAdvice.h"

#include "messages/MessageTexts.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/FormationManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/World.h"

#include "host/core/Mathf.h"

#include <algorithm>

namespace {

using Advice = ManagerAdvice::Advice;
using AdvicePriority = ManagerAdvice::AdvicePriority;
using Row = ManagerAdvice::Row;

constexpr int kSlots = 11;
// Effectiveness must be above this, not equal to it, for a player to be considered for a role.
constexpr float kFits = 0.93f;

// One half of the squad being picked: the first string or the reserves.
struct Half {
    std::array<Row, 11>& rows;
    SquadStatus status;
    AdvicePriority holes;
    AdvicePriority upgrades;
    // How far below the club rating a rating starts to count as in need of an upgrade.
    float offset;
    float maxPriority = 0.0f;
};

// Meant for a single Run: the pool is used up and the counters are not reset. The pool is a copy
// of the squad's list, so picking and erasing leave the club's own list alone. The club and the
// analysis are held by reference and must outlive the object.
class Analyser {
public:
    Analyser(Club& club, ManagerAdvice::Analysis& out) : m_club(club), m_out(out), m_pool(club._squad._allPlayers)
    {
        m_clubRating = static_cast<float>(club.GetClubRating());
        // Each at most once: four priorities, eleven positions.
        out.priorities.reserve(4);
        out.rolesNeedFilling.reserve(11);
    }

    void Run(bool findMaxSlots)
    {
        // Without a manager the formation keeps the default it has in Analysis, and the picks go
        // ahead with that.
        m_out.manager = m_club.GetStaffMember(StaffType::Manager);
        if (m_out.manager) m_out.formation = m_out.manager->_preferredFormation;
        for (int slot = 0; slot < kSlots; ++slot) m_roles[slot] = FormationManager::GetRoleForPos(m_out.formation, slot);

        Half first{m_out.firstString, SquadStatus::FirstString, AdvicePriority::FirstStringHoles,
                   AdvicePriority::FirstStringUpgrades, 18.0f};
        Half reserves{m_out.reserves, SquadStatus::Reserves, AdvicePriority::ReserveHoles,
                      AdvicePriority::ReserveUpgrades, 19.0f};
        Pick(first);
        Pick(reserves);
        // Holes carry 2 and come first; equal priorities keep their slot order.
        std::stable_sort(m_out.reserves.begin(), m_out.reserves.end(),
                         [](const Row& a, const Row& b) { return a.upgradePriority > b.upgradePriority; });
        // Must follow both picks, since it takes what is left in the pool, and precede Thoughts,
        // which reads the counts made here.
        Surplus();
        Thoughts(first.maxPriority, reserves.maxPriority);
        // Three listed roles are left at three, but with two or fewer TopUp aims for four.
        if (findMaxSlots && m_out.rolesNeedFilling.size() < 3) TopUp();
    }

private:
    float UpgradePriority(const Half& half, float rating) const
    {
        // Runs from 1 for weak ratings down to 0 for good ones. With a club rating of 70 and the
        // first string's offset of 18, a rating of 52 or less gives 1, 59.5 gives 0.5, and 67 or
        // more gives 0. The reserves' offset of 19 moves these points down by one.
        return 1.0f - host::Mathf::Clamp((rating - (m_clubRating - half.offset)) / 15.0f, 0.0f, 1.0f);
    }

    void AddPriority(AdvicePriority prio, PlayingPosition pos)
    {
        auto& priorities = m_out.priorities;
        if (std::find(priorities.begin(), priorities.end(), prio) == priorities.end()) priorities.push_back(prio);
        auto& roles = m_out.rolesNeedFilling;
        if (std::find(roles.begin(), roles.end(), pos) != roles.end()) return;
        // Holes in the first string are listed however long the list is; other roles only while it
        // has fewer than four. The priority itself is recorded above even if the role is left out.
        if (prio == AdvicePriority::FirstStringHoles || roles.size() < 4) roles.push_back(pos);
    }

    void SetRow(Half& half, int slot, Player* player, float prio)
    {
        Row& row = half.rows[slot];
        row.player = player;
        row.status = half.status;
        row.role = m_roles[slot];
        // An empty slot gets 2, above the 0 to 1 that UpgradePriority can give, which puts holes
        // first when the reserves are sorted.
        row.upgradePriority = player ? prio : 2.0f;
        row.advice = ManagerAdvice::AdviceShown(player, prio, Advice::None);
    }

    // The first player in pool order with the highest overall among those the test accepts.
    template <typename Accept>
    Player* Best(Accept accept) const
    {
        Player* best = nullptr;
        for (Player* player : m_pool)
            if (accept(*player) && (!best || player->_overall > best->_overall)) best = player;
        return best;
    }

    // The player must be in the pool, because erasing at end() is undefined. Callers pass a player
    // that Best has just found there.
    void TakeFromPool(Player* player) { m_pool.erase(std::find(m_pool.begin(), m_pool.end(), player)); }

    void Pick(Half& half)
    {
        // Natural players are placed in all slots before anyone is tried out of position;
        // otherwise an early slot could take the natural choice of a later one. The second pass
        // runs from the last slot back. Slots without a role count as filled, so they are not
        // reported as holes.
        std::array<bool, 11> filled{};
        for (int slot = 0; slot < kSlots; ++slot) filled[slot] = m_roles[slot] == PlayingPosition::None;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (filled[slot]) continue;
            const PlayingPosition role = m_roles[slot];
            Player* natural = Best([role](const Player& p) { return p._position == role; });
            if (!natural) continue;
            SetRow(half, slot, natural, UpgradePriority(half, natural->_overall));
            TakeFromPool(natural);
            filled[slot] = true;
        }
        for (int slot = kSlots - 1; slot >= 0; --slot) OtherCandidates(half, slot, filled[slot]);
    }

    void OtherCandidates(Half& half, int slot, bool& filled)
    {
        const PlayingPosition role = m_roles[slot];
        Player* best = Best([role](const Player& p) { return p.GetPositionalEffectiveness(role) > kFits; });
        if (!best) {
            if (filled) return;
            AddPriority(half.holes, role);
            SetRow(half, slot, nullptr, 0.0f);
            return;
        }
        float prio = 0.0f;
        if (!filled) {
            prio = UpgradePriority(half, best->_overall);
        } else {
            Row& row = half.rows[slot];
            // A slot without a role has no player to compare with.
            if (!row.player) return;
            const float rating = best->GetRatingForPosition(role);
            // A challenger must be better by more than 2: against a holder at 70, a 72 changes
            // nothing and a 73 takes the slot. If the holder stays, his own need for an upgrade is
            // noted here, as the first pass records none.
            if (rating <= row.player->_overall + 2.0f) {
                if (row.upgradePriority > 0.0f) {
                    AddPriority(half.upgrades, role);
                    half.maxPriority = std::max(half.maxPriority, row.upgradePriority);
                }
                return;
            }
            // Puts the displaced player back for later slots, the reserves or the surplus. This
            // has to come before SetRow, which overwrites row.player.
            m_pool.push_back(row.player);
            prio = UpgradePriority(half, rating);
        }
        SetRow(half, slot, best, prio);
        if (prio > 0.0f) {
            AddPriority(half.upgrades, role);
            half.maxPriority = std::max(half.maxPriority, prio);
        }
        TakeFromPool(best);
        filled = true;
    }

    void Surplus()
    {
        m_out.surplus.reserve(m_pool.size());
        for (Player* player : m_pool) {
            Row row;
            row.player = player;
            row.status = SquadStatus::Surplus;
            row.role = player->_position;
            Advice advice = Advice::None;
            if (!player->IsOnLoan() && player->GetAge() < 21) {
                row.status = SquadStatus::Prospects;
                advice = Advice::OneToWatch;
                ++m_prospects;
            } else if (!player->IsOnLoan() && player->_overall < m_clubRating - 2.0f) {
                // With a club rating of 70, a player of 21 or over who is rated 67 is released
                // with 51 contract weeks left and sold with 52. Players on loan get neither
                // advice.
                advice = player->GetRemainingContractWeeks() < 52 ? Advice::Release : Advice::Sell;
                ++m_sales;
            }
            row.advice = ManagerAdvice::AdviceShown(player, 0.0f, advice);
            m_out.surplus.push_back(row);
        }
        // Rows are grouped by the order of the Advice enumerators, so reordering that enumeration
        // changes the list.
        std::stable_sort(m_out.surplus.begin(), m_out.surplus.end(),
                         [](const Row& a, const Row& b) { return a.advice < b.advice; });
    }

    void Thoughts(float firstMax, float reserveMax)
    {
        auto& priorities = m_out.priorities;
        std::sort(priorities.begin(), priorities.end());
        if (priorities.empty()) {
            m_out.thoughts1Key = "ManagersAdvHappy";
        } else {
            switch (priorities.front()) {
            case AdvicePriority::FirstStringHoles: m_out.thoughts1Key = "ManagersAdvFirstStringHoles"; break;
            case AdvicePriority::ReserveHoles: m_out.thoughts1Key = "ManagersAdvReserveHoles"; break;
            case AdvicePriority::FirstStringUpgrades:
                // With a first string maximum of 0.2, reserves at 0.5 choose the first wording and
                // reserves at 0.3 the second.
                m_out.thoughts1Key = reserveMax > 2.0f * firstMax ? "ManagersAdvFirstStringUpgrades1"
                                                                  : "ManagersAdvFirstStringUpgrades2";
                break;
            case AdvicePriority::ReserveUpgrades: m_out.thoughts1Key = "ManagersAdvReserveUpgrades"; break;
            }
        }
        m_out.thoughts2Key = m_prospects > 3 ? "ManagersAdvProspects1"
                             : m_sales > 0   ? "ManagersAdvProspects2"
                                             : "ManagersAdvProspects3";
    }

    // The weakest-covered roles of the formation, until four positions are listed.
    void TopUp()
    {
        auto& roles = m_out.rolesNeedFilling;
        // Each round adds the unlisted role whose lowest-rated natural player is the weakest; on a
        // tie the earlier slot wins. It reads the whole squad, as the pool has been thinned by the
        // picks. Roles without a natural player are passed over, and the loop ends early when no
        // role qualifies.
        while (roles.size() <= 3) {
            PlayingPosition pick = PlayingPosition::None;
            int lowest = 0;
            for (int slot = 0; slot < kSlots; ++slot) {
                const PlayingPosition role = m_roles[slot];
                if (role == PlayingPosition::None || std::find(roles.begin(), roles.end(), role) != roles.end()) continue;
                bool any = false;
                int weakest = 0;
                for (const Player* player : m_club._squad._allPlayers) {
                    if (player->_position != role) continue;
                    const int rating = player->GetRoundedOverallRating();
                    if (!any || rating < weakest) weakest = rating;
                    any = true;
                }
                if (any && (pick == PlayingPosition::None || weakest < lowest)) {
                    pick = role;
                    lowest = weakest;
                }
            }
            if (pick == PlayingPosition::None) return;
            roles.push_back(pick);
        }
    }

    Club& m_club;
    ManagerAdvice::Analysis& m_out;
    std::vector<Player*> m_pool;
    std::array<PlayingPosition, 11> m_roles{};
    float m_clubRating = 0.0f;
    int m_prospects = 0;
    int m_sales = 0;
};

} // namespace

ManagerAdvice::Analysis ManagerAdvice::Analyse(Club& club, bool findMaxSlots)
{
    Analysis out;
    Analyser(club, out).Run(findMaxSlots);
    return out;
}

ManagerAdvice::Analysis ManagerAdvice::InitialiseDisplay(bool findMaxSlots)
{
    Club* club = World::MyClub();
    // Without a club the stored thoughts keep their earlier text.
    if (!club) return {};
    Analysis out = Analyse(*club, findMaxSlots);
    _managersThoughts1 = MessageTexts::Term(out.thoughts1Key);
    _managersThoughts2 = MessageTexts::Term(out.thoughts2Key);
    return out;
}

// An upgrade outranks the advice passed in, and Star is considered only when there is neither. At
// a club rating of 70 a player needs more than 74 to be a star. A player without a club is
// measured against the user's.
ManagerAdvice::Advice ManagerAdvice::AdviceShown(Player* player, float prio, Advice advice)
{
    if (!player) return Advice::None;
    if (prio > 0.0f) return Advice::Upgrade;
    if (advice != Advice::None) return advice;
    Club* club = player->GetClub() ? player->GetClub() : World::MyClub();
    if (club && player->_overall > static_cast<float>(club->GetClubRating()) + 4.0f) return Advice::Star;
    return Advice::None;
}

void ManagerAdvice::OnManagersReport()
{
    Club* club = World::MyClub();
    Staff* manager = club ? club->GetStaffMember(StaffType::Manager) : nullptr;
    if (!manager) return;
    using K = TickerTapePanelType;
    TickerTapeList::NewMessage(manager, K::ManagersThoughtsIntro, std::nullopt, std::string("Okay"), -1);
    for (const K kind : {K::ManagersThoughts1, K::ManagersThoughts2, K::ManagersThoughts3})
        TickerTapeList::NewMessage(manager, kind, std::nullopt, std::string("Okay"), 0);
}

void ManagerAdvice::HardReset()
{
    _managersThoughts1.clear();
    _managersThoughts2.clear();
}
