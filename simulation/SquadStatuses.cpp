// Squad statuses from the manager's formation, the under-23 squad's needs, youth promotion and the
// random roster of a founded club.
#include "simulation/SquadController.h"

#include "competitions/CompetitionManager.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/ClubMessages.h"
#include "model/DataManager.h"
#include "model/FormationManager.h"
#include "model/MailType.h"
#include "messages/Newspaper.h"
#include "model/NewsPaperHeadline.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadPicks.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using squadpicks::FirstBest;

constexpr int kSlots = FormationManager::SlotCount;
// A player this effective at another position can hold its slot.
constexpr float kVersatile = 0.93f;
// How much better at the slot a versatile player must be to displace its holder.
constexpr float kDisplaceMargin = 2.0f;
// Inclusive: a leftover player of 22 becomes a prospect, one of 23 is surplus.
constexpr int kOldestProspect = 22;
// Inclusive as well, so a player of 23 still counts towards the under-23 elevens although he is
// too old for a prospect.
constexpr int kOldestU23 = 23;
constexpr int kYouthAge = 17;

using Positions = std::array<PlayingPosition, kSlots>;
using Slots = std::array<Player*, kSlots>;

Positions PositionsOf(FormationID formation)
{
    // The formation is checked before it drives the table, because callers pass in a staff
    // member's preference as it stands.
    const FormationID checked = MatchSquad::CheckedFormation(formation);
    Positions positions{};
    for (int slot = 0; slot < kSlots; ++slot)
        positions[static_cast<size_t>(slot)] = FormationManager::GetRoleForPos(checked, slot);
    return positions;
}

// The iterator must point at a player, not at end(). The erase keeps the order of the rest but
// invalidates iterators from that point on, so a caller has to search again after each take.
Player* Take(std::vector<Player*>& pool, std::vector<Player*>::iterator it)
{
    Player* player = *it;
    pool.erase(it);
    return player;
}

float Overall(const Player& player) { return player._overall; }

// Each slot in order takes the best player of exactly its position; false when a slot found none.
template <typename Key>
bool FillExactFits(Slots& slots, const Positions& positions, std::vector<Player*>& pool, Key key)
{
    // A slot that finds nobody stays null and the pass goes on, so later slots still get their
    // players. Players taken here leave the pool and cannot hold two slots.
    bool complete = true;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const PlayingPosition position = positions[slot];
        auto best = FirstBest(pool, [position](const Player& p) { return p._position == position; }, key);
        if (best == pool.end())
            complete = false;
        else
            slots[slot] = Take(pool, best);
    }
    return complete;
}

// Two measures are at work: effectiveness above 0.93 decides who may play the position, and plain
// overall decides who is best among those.
std::vector<Player*>::iterator BestVersatile(std::vector<Player*>& pool, PlayingPosition position)
{
    return FirstBest(pool, [position](const Player& p) { return p.GetPositionalEffectiveness(position) > kVersatile; },
                     Overall);
}

// From the last slot to the first, a versatile player clearly better at a slot displaces its holder,
// who goes back to the pool; whoever ends on a slot gets the status.
void ChallengeHolders(Slots& slots, const Positions& positions, std::vector<Player*>& pool, SquadStatus status)
{
    for (size_t slot = slots.size(); slot-- > 0;) {
        const PlayingPosition position = positions[slot];
        Player*& holder = slots[slot];
        auto challenger = BestVersatile(pool, position);
        // An empty slot takes the challenger without any margin. A held one needs a clear gain:
        // against a holder of overall 74 the challenger must rate above 76 at this position.
        if (challenger != pool.end() &&
            (!holder || (*challenger)->GetRatingForPosition(position) > holder->_overall + kDisplaceMargin)) {
            Player* displaced = holder;
            holder = Take(pool, challenger);
            // The displaced player can still win a slot with a lower index in this same pass, or
            // be left for whatever the caller does with the pool next.
            if (displaced) pool.push_back(displaced);
        }
        // The status is written after the challenge, so a displaced holder does not get it from
        // this slot.
        if (holder) holder->_squadStatus = status;
    }
}

// One eleven of young players: the positions of its empty slots when it cannot be completed.
std::optional<std::vector<PlayingPosition>> U23Shortfall(const Positions& positions, std::vector<Player*>& pool)
{
    // Players used for this eleven leave the caller's pool, whatever the result. Exact fits go
    // first, and versatile players then fill holes without displacing anyone.
    Slots slots{};
    const auto hundredths = [](const Player& p) { return Utils::ToBigInt(p._overall); };
    bool complete = FillExactFits(slots, positions, pool, hundredths);
    if (!complete && !pool.empty()) {
        complete = true;
        for (size_t slot = slots.size(); slot-- > 0 && !pool.empty();) {
            if (slots[slot]) continue;
            auto best = BestVersatile(pool, positions[slot]);
            if (best == pool.end()) {
                complete = false;
                // The first hole that nobody can fill ends the pass, so empty slots below it that
                // were not tried are reported as missing too.
                break;
            }
            slots[slot] = Take(pool, best);
        }
    }
    if (complete) return std::nullopt;
    std::vector<PlayingPosition> missing;
    for (size_t slot = 0; slot < slots.size(); ++slot)
        if (!slots[slot]) missing.push_back(positions[slot]);
    return missing;
}

// A pick of the random roster: mostly a domestic player, a foreign one on a fifth of the draws.
Player* TakeRosterPick(std::vector<Player*>& domestic, std::vector<Player*>& foreign)
{
    // The upper bound of the draw is excluded, so 800 to 999 are 200 of 1000 values. The draw
    // comes before the empty check, so a random number is used up either way.
    const bool wantForeign = host::Random::Range(0, 1000) >= 800 || domestic.empty();
    std::vector<Player*>* list = wantForeign ? &foreign : &domestic;
    // The other list steps in when the chosen one is empty; null means that both have run out.
    if (list->empty()) list = wantForeign ? &domestic : &foreign;
    if (list->empty()) return nullptr;
    return Take(*list, list->begin() + host::Random::Range(0, static_cast<int>(list->size())));
}

// The wage is a multiple of the club's average, set by the distance from three points above the
// roster's average. With a roster average of 70, a star of 80 gets a factor of 1.7 to 1.77 and
// about 2.1 to 2.27 times the average wage, while a player of 70 gets about 0.83 to 0.88 times.
int32_t RosterWage(float overall, float average, float clubAverageWage)
{
    const bool star = overall > average + 3.0f;
    const float scale = star ? host::Random::Range(1.24f, 1.28f) : host::Random::Range(0.98f, 1.02f);
    const float slope = star ? host::Random::Range(0.1f, 0.11f) : host::Random::Range(0.045f, 0.05f);
    const float cap = star ? 3.0f : 1.9f;
    // The floor of 0.1 keeps the wage positive for players some 18 to 20 points or more below the
    // reference, where the straight line would approach zero.
    const float factor = std::clamp((overall - (average + 3.0f)) * slope + 1.0f, 0.1f, cap);
    return static_cast<int32_t>(scale * clubAverageWage * factor);
}

} // namespace

// ---- Squad statuses.

void SquadController::AssignSquadStatuses(const std::vector<Player*>& players, FormationID formation)
{
    // Both elevens draw on one pool: the reserves are picked from what the first string left,
    // including holders it displaced. Null entries are dropped first because the picks dereference
    // the pool's players.
    const Positions positions = PositionsOf(formation);
    std::vector<Player*> pool;
    pool.reserve(players.size());
    for (Player* player : players)
        if (player) pool.push_back(player);
    for (SquadStatus status : {SquadStatus::FirstString, SquadStatus::Reserves}) {
        Slots slots{};
        FillExactFits(slots, positions, pool, Overall);
        ChallengeHolders(slots, positions, pool, status);
    }
    for (Player* player : pool)
        player->_squadStatus = player->GetAge() > kOldestProspect ? SquadStatus::Surplus : SquadStatus::Prospects;
}

void SquadController::UpdateSquadStatuses()
{
    const Staff* manager = _parentClub->GetStaffMember(StaffType::Manager);
    // Without a manager there is no formation to fill, so the players keep the statuses they had.
    if (!manager) {
        host::Log::Warning("No manager to set the squad statuses of " + _parentClub->_clubName);
        return;
    }
    AssignSquadStatuses(GetPlayers(), manager->_preferredFormation);
}

std::vector<Player*> SquadController::GetProspectPlayers() const
{
    // This reads the statuses as last assigned and does not refresh them.
    std::vector<Player*> prospects;
    for (Player* player : _parentClub->_squad._allPlayers)
        if (player && player->_squadStatus == SquadStatus::Prospects && !player->IsOnLoan()) prospects.push_back(player);
    return prospects;
}

// ---- Under-23 needs.

std::vector<PlayingPosition> SquadController::GetU23Requirements()
{
    const Staff* u23Manager = _parentClub->GetStaffMember(StaffType::U23Manager);
    // An empty answer means that nothing is asked for: there is nobody to run the under-23 squad,
    // or the squad has already reached its target size.
    if (!u23Manager || static_cast<int>(GetPlayers().size()) >= GetTargetSquadSize()) return {};
    const Positions positions = PositionsOf(u23Manager->_preferredFormation);
    // One pool serves both elevens, so the second is filled from what the first left, and its gaps
    // are reported once the first is complete.
    std::vector<Player*> pool;
    for (Player* player : GetPlayers())
        if (player && player->_squadStatus != SquadStatus::FirstString && player->_squadStatus != SquadStatus::Reserves &&
            player->GetAge() <= kOldestU23)
            pool.push_back(player);
    // The young players must make up two elevens.
    for (int attempt = 0; attempt < 2; ++attempt)
        if (auto missing = U23Shortfall(positions, pool)) return *missing;
    return {};
}

// ---- Youth promotion.

PlayerRole SquadController::DrawYouthRole()
{
    // Of the 100 values, 8 give a goalkeeper, 27 a defender, 50 a midfielder and 15 a forward.
    const int r = host::Random::Range(0, 100);
    if (r < 8) return PlayerRole::GoalKeeper;
    if (r < 35) return PlayerRole::Defender;
    if (r >= 85) return PlayerRole::Forward;
    return PlayerRole::Midfielder;
}

Player* SquadController::PromoteYouthPlayer(PlayerRole role, bool emergencyCallUp)
{
    Player* youth = DataManager::Instance ? DataManager::Instance->GetEmptyPlayer(_parentClub) : nullptr;
    if (!youth) {
        host::Log::Error("No player record to promote a youth player at " + _parentClub->_clubName);
        return nullptr;
    }
    if (role == PlayerRole::None) role = DrawYouthRole();
    // The draw runs from -8 to 4, so a club rated 70 gets a potential of 62 to 74. At a club rated
    // 55 the low draws are raised to 50.
    const int potential = std::clamp(GetClubRating() + host::Random::Range(-8, 5), 50, 95);
    youth->GenerateAsNewPlayer(static_cast<float>(potential), role, false, kYouthAge);

    Country country = _parentClub->_countryID;
    // Youths of the user's club keep the club's country. Elsewhere 201 of 1000 draws, about a
    // fifth, pick a random one.
    if (!_parentClub->IsUsersClub() && host::Random::Range(0, 1000) <= 200) country = CompetitionManager::GetRandomCountry();
    youth->_countryID = country;
    youth->_nationality = Utils::GetNationality(country);

    // The term of -1 leaves the contract length to Hire, and the zero for the alternate fee makes
    // it pay the agent's fee instead.
    Hire(youth, youth->GetWageEstimateForClub(_parentClub), 0, -1, 0);
    // This has to follow Hire, which can post this very headline for a scholar joining the user's
    // club.
    if (emergencyCallUp) Newspaper::ClearNewspaperHeadline(NewsPaperHeadline::YouthPlayerPromoted);
    return youth;
}

void SquadController::SendYouthPlayerPromotedMail(Player* youthPlayer)
{
    if (!youthPlayer || !_parentClub->IsUsersClub()) return;
    const TRVUser* user = World::CurrentUser();
    const bool managerRole = user && user->PlayingInManagerRole;
    // When the user is the manager, the assistant writes instead; without a sender no mail goes
    // out.
    const Staff* sender = _parentClub->GetStaffMember(managerRole ? StaffType::AssistantManager : StaffType::Manager);
    if (!sender) return;
    NewMail mail = ClubMessages::FromTheBoard(MailType::YouthPlayerPromoted, 7, 0);
    mail.sender = sender->_name;
    mail.actionFlag = -2;
    mail.playerID = youthPlayer->_pID;
    MailManager::AddMail(mail);
}

// ---- The random roster of a founded club.

void SquadController::RandomizeRoster(int min, int max)
{
    // ReleasePlayer erases from the club's list, so the walk needs a copy of its own.
    const std::vector<Player*> leaving = GetPlayers();
    for (auto it = leaving.rbegin(); it != leaving.rend(); ++it) ReleasePlayer(*it, false, nullptr, 0);

    // One group per role. The upper bound is excluded, so the draws give 1 goalkeeper, 4
    // defenders, 4 or 5 midfielders and 2 or 3 forwards: 11 to 13 players when enough are
    // available.
    struct Group {
        PlayerRole role;
        int minPicks, maxPicksExcluded;
        std::vector<Player*> domestic, foreign;
    };
    std::array<Group, 4> groups = {{{PlayerRole::GoalKeeper, 1, 2, {}, {}},
                                    {PlayerRole::Defender, 4, 5, {}, {}},
                                    {PlayerRole::Midfielder, 4, 6, {}, {}},
                                    {PlayerRole::Forward, 2, 4, {}, {}}}};
    for (const auto& player : World::Players()) {
        if (player->_clubID != Club::FREE_AGENT || player->_overall < static_cast<float>(min) ||
            player->_overall > static_cast<float>(max))
            continue;
        // The role is used as an index, so the groups must stay in the order of the role values;
        // capping at Forward keeps higher values inside the array.
        Group& group = groups[static_cast<size_t>(std::min(player->GetRole(), PlayerRole::Forward))];
        (player->_countryID == _parentClub->_countryID ? group.domestic : group.foreign).push_back(player.get());
    }

    std::vector<Player*> picks;
    float sum = 0.0f;
    for (Group& group : groups) {
        const int wanted = host::Random::Range(group.minPicks, group.maxPicksExcluded);
        for (int i = 0; i < wanted; ++i) {
            Player* pick = TakeRosterPick(group.domestic, group.foreign);
            // Null means that both lists of this role are empty, so the group stays short and the
            // next role goes on.
            if (!pick) break;
            sum += pick->_overall;
            picks.push_back(pick);
        }
    }
    // Leaving here also avoids dividing by zero for the average below.
    if (picks.empty()) return;
    const float average = sum / static_cast<float>(picks.size());
    // Hiring waits until the picks are complete, because each wage depends on the average of the
    // whole roster.
    for (Player* pick : picks) {
        const float clubAverage = static_cast<float>(_parentClub->GetFinanceController().GetAverageWage());
        Hire(pick, RosterWage(pick->_overall, average, clubAverage), 0, -1, 0);
    }
}
