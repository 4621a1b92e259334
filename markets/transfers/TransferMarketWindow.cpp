// The window's five-day cycle: the squads' reviews, two search steps on which every open search
// looks among free agents, listed and poachable players (bidding, borrowing, recommending to the
// user or moving to its backup position), and the offers resolved on the fifth day.
#include "markets/transfers/TransferMarket.h"
#include "markets/transfers/TransferMarketRules.h"

#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/MailType.h"
#include "model/MoneyValue.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

using transfer_rules::SigningRule;
using transfer_rules::kSellerSquadFloor;

constexpr int32_t kReviewStep = 1;
constexpr int32_t kFirstSearchStep = 2;
constexpr int32_t kSecondSearchStep = 4;
constexpr int32_t kResolveStep = 5;
constexpr int kPositions = static_cast<int>(PlayingPosition::CF) + 1;
// A player newer at his club than this is not poached.
constexpr int kSettledDays = 90;
// A bid for a player this far below the club is logged as a fault of the search.
constexpr int kLowBidGap = 25;
// Searches without candidates: a loan tried on these active steps, then the backup, then gone.
constexpr int32_t kFirstLoanStep = 6;
constexpr int32_t kLastLoanStep = 9;
constexpr int32_t kBackupStep = 10;
constexpr int32_t kGiveUpStep = 20;
constexpr int32_t kLoanMailExpiry = 7;
// The user answers at most this many loan offers for one player.
constexpr int kMaxLoanOffersPerPlayer = 2;
constexpr int kUnder23Age = 23;

using Players = std::vector<Player*>;

// A search weighs a player by his rating; an under-23 search by his potential.
double Measure(const Player& player, bool u23)
{
    return u23 ? static_cast<double>(player._potential) : static_cast<double>(player.GetRoundedOverallRating());
}

bool ClubCanSpare(const Club& seller) { return seller._squadController->GetPlayerCount() > kSellerSquadFloor; }

bool NotFromClub(const Player& player, const Club& club);

// What a club's rule and his base value to it read of a poachable player: none of it changes
// during a step while he stays at his club.
struct ValueFacts {
    Club* seller = nullptr;
    Club::SigningFacts signing;
    int32_t listedValue = 0;
    double overall = 0;
    double potential = 0;
    int age = 1;
    int rounded = 0;
    // A player still without a squad status is valued on himself: that assesses his club's squad.
    bool assessed = false;
};

ValueFacts TakeValueFacts(Player& player)
{
    return {player.GetClub(),
            Club::GetSigningFacts(player),
            player.GetListedValue(),
            player._overall,
            player._potential,
            player.GetAgeForRules(),
            player.GetRoundedOverallRating(),
            player._squadStatus != SquadStatus::None};
}

// A poachable player with what a search's walk tests of him, read in one visit to his record.
struct Poachable {
    Player* player = nullptr;
    double measure = 0;
    int32_t value = 0;
    int32_t club = 0;
    int32_t last = 0;
    bool settled = false;
    ValueFacts facts;
};
using PoachableList = std::vector<Poachable>;

// The first day of the step on which a player joining would not yet be settled: comparing his
// joining date with it is his time in the job against the settled days, without counting them.
host::Date SettledBefore()
{
    return host::Date::FromDayNumber(DateManager::gameDate.DayNumber() - kSettledDays);
}

Poachable Describe(Player& player, bool u23, const host::Date& settledBefore)
{
    const bool settled = !player.IsUnattached() && player._contractStartDate < settledBefore;
    return {&player,          Measure(player, u23), player.GetListedValue(), player._clubID,
            player._lastClubID, settled,             TakeValueFacts(player)};
}

// Of a player within the request's band, settled at a club that can spare him when the step began.
// One sold since is not for sale.
bool WorthPoaching(Player& player, const PlayerSearchRequest& r, const SigningRule& rule)
{
    Club& club = *r._requestee;
    if (player.GetListedValue() >= r._maxPrice) return false;
    if (!NotFromClub(player, club) || player.IsTransferLocked()) return false;
    return rule.Allows(player) && player.GetListedValue() < player.GetBaseValueToClub(&club);
}

// Whether a seller can spare a player, worked out once per club until a squad changes.
class SellerRoom {
public:
    void SquadsChanged() { ++m_walk; }
    bool CanSpare(const Club& seller)
    {
        if (seller._clubID < 0) return ClubCanSpare(seller);
        const auto id = static_cast<size_t>(seller._clubID);
        if (id >= m_entries.size()) m_entries.resize(id + 1);
        Entry& entry = m_entries[id];
        if (entry.walk != m_walk) {
            entry.spare = ClubCanSpare(seller);
            entry.walk = m_walk;
        }
        return entry.spare;
    }

private:
    struct Entry {
        // Walk 0 is never current.
        uint32_t walk = 0;
        bool spare = false;
    };
    std::vector<Entry> m_entries;
    uint32_t m_walk = 1;
};

// The poachable players of a position in pool order. Their measure, listed value and clubs are
// kept together and bucketed by whole measure, so that a request looks only at the players
// within its band and price; what may change during a step is tested on the player himself.
class PoachablePool {
public:
    PoachablePool() = default;
    explicit PoachablePool(const PoachableList& list) : m_facts(list.size()), m_gone(list.size(), 0)
    {
        const size_t count = list.size();
        m_players.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            const Poachable& entry = list[i];
            m_players.push_back(entry.player);
            m_facts[i] = entry.facts;
            m_buckets[Bucket(entry.measure)].push_back({entry.facts.seller, entry.measure, entry.value, entry.club,
                                                         entry.last, static_cast<uint32_t>(i), entry.settled});
        }
        // Cheapest first within a whole measure: a walk stops at the first one above its price.
        for (std::vector<Slot>& bucket : m_buckets)
            std::sort(bucket.begin(), bucket.end(), [](const Slot& a, const Slot& b) { return a.value < b.value; });
        m_hits.resize((count + 63) / 64);
    }

    // The players still in the pool with a measure above `low` and below the request's target and a
    // listed value below its price, in pool order, who are worth poaching for it: not the searching
    // club's own or former players, settled at a club that can spare a player, allowed by the club's
    // rule and listed below their base value to it. Nobody in the pool moves during a step: a player
    // sold meanwhile is taken out of it.
    Players Poach(double low, const PlayerSearchRequest& r, const SigningRule& rule)
    {
        Club& club = *r._requestee;
        MarkBetween(low, r._targetRating, r._maxPrice, club._clubID);
        Players found;
        for (size_t word = 0; word < m_hits.size(); ++word)
            for (uint64_t bits = m_hits[word]; bits != 0; bits &= bits - 1) {
                const size_t index = word * 64 + static_cast<size_t>(std::countr_zero(bits));
                if (IsWorth(index, r, rule)) found.push_back(m_players[index]);
            }
        return found;
    }

    // Every player still in the pool, in pool order.
    Players All() const
    {
        Players found;
        for (size_t i = 0; i < m_players.size(); ++i)
            if (!m_gone[i]) found.push_back(m_players[i]);
        return found;
    }

    // A player moved: his clubs' squads are counted again.
    void SquadsChanged() { m_room.SquadsChanged(); }

    void Remove(const Player* player)
    {
        const auto it = std::find(m_players.begin(), m_players.end(), player);
        if (it != m_players.end()) m_gone[static_cast<size_t>(it - m_players.begin())] = 1;
    }

private:
    void MarkBetween(double low, double high, int32_t price, int32_t clubID)
    {
        std::fill(m_hits.begin(), m_hits.end(), 0);
        for (size_t bucket = Bucket(low); bucket <= Bucket(high); ++bucket)
            for (const Slot& slot : m_buckets[bucket]) {
                if (slot.value >= price) break;
                if (slot.measure <= low || slot.measure >= high) continue;
                if (slot.club == clubID || slot.last == clubID || !slot.settled || m_gone[slot.index]) continue;
                if (!slot.seller || !m_room.CanSpare(*slot.seller)) continue;
                m_hits[slot.index / 64] |= uint64_t{1} << (slot.index % 64);
            }
    }

    bool IsWorth(size_t index, const PlayerSearchRequest& r, const SigningRule& rule)
    {
        const ValueFacts& facts = m_facts[index];
        if (!facts.assessed) return WorthPoaching(*m_players[index], r, rule);
        if (!rule.Allows(facts.signing)) return false;
        const bool star = Player::IsStarRating(facts.rounded, *facts.seller);
        const int32_t base = Player::BaseValueToClub(facts.overall, facts.potential, facts.age, star, *r._requestee);
        return facts.listedValue < base;
    }

    // What the walk tests of one player, kept together in his bucket.
    struct Slot {
        const Club* seller = nullptr;
        double measure = 0;
        int32_t value = 0;
        int32_t club = 0;
        int32_t last = 0;
        uint32_t index = 0;
        bool settled = false;
    };
    static constexpr size_t kBuckets = 128;

    static size_t Bucket(double measure)
    {
        return static_cast<size_t>(std::clamp(measure, 0.0, static_cast<double>(kBuckets - 1)));
    }

    Players m_players;
    std::vector<ValueFacts> m_facts;
    std::vector<uint8_t> m_gone;
    std::array<std::vector<Slot>, kBuckets> m_buckets;
    std::vector<uint64_t> m_hits;
    SellerRoom m_room;
};

// A player with the measure a search weighs him by, kept so that a walk reads no player's record
// until he is within its band.
struct Entry {
    Player* player = nullptr;
    double measure = 0;
};
using Entries = std::vector<Entry>;

void SortByMeasure(Entries& entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.measure > b.measure; });
}

// A position's players as the search step sees them; the loan attempts take theirs out.
struct Pools {
    // Highest measure first.
    Entries free;
    Entries listed;
    PoachablePool poachable;
    // The loanable of the poachable and listed, highest rating first, in pool order within one.
    Entries loanable;
    bool loanableBuilt = false;
};

// The free agents and poachable players of the step, by position. A search moves only players of
// its own position, so what the walk tests of a position's poachable players holds from the step's
// start until its searches run.
struct StepPlayers {
    host::Date settledBefore = SettledBefore();
    std::array<Entries, kPositions> free;
    std::array<PoachableList, kPositions> poachable;
};

bool NotFromClub(const Player& player, const Club& club)
{
    return player._clubID != club._clubID && player._lastClubID != club._clubID;
}

bool SellerCanSpare(const Player& player)
{
    const Club* seller = player.GetClub();
    return seller && ClubCanSpare(*seller);
}

StepPlayers CollectStepPlayers()
{
    StepPlayers step;
    for (const auto& held : World::Players()) {
        Player* player = held.get();
        const int pos = static_cast<int>(player->_position);
        if (pos < 0 || pos >= kPositions) continue;
        if (player->_clubID == Club::FREE_AGENT)
            step.free[pos].push_back({player, Measure(*player, false)});
        else if (player->IsPoachable() && player->GetClub())
            step.poachable[pos].push_back(Describe(*player, false, step.settledBefore));
    }
    for (Entries& free : step.free) SortByMeasure(free);
    return step;
}

Pools PositionPools(const StepPlayers& step, int pos)
{
    Pools pools;
    pools.free = step.free[pos];
    pools.poachable = PoachablePool(step.poachable[pos]);
    for (Player* player : TransferMarket::s_transferList)
        if (player && static_cast<int>(player->_position) == pos) pools.listed.push_back({player, Measure(*player, false)});
    return pools;
}

PoachableList Under23(const Players& players, const host::Date& settledBefore)
{
    PoachableList young;
    for (Player* player : players)
        if (player->GetAge() < kUnder23Age) young.push_back(Describe(*player, true, settledBefore));
    return young;
}

// The entries' players under 23, weighed by their potential.
Entries Under23(const Entries& entries)
{
    Entries young;
    for (const Entry& entry : entries)
        if (entry.player->GetAge() < kUnder23Age) young.push_back({entry.player, Measure(*entry.player, true)});
    return young;
}

Pools Under23Pools(const Pools& position, const host::Date& settledBefore)
{
    Pools pools;
    pools.free = Under23(position.free);
    SortByMeasure(pools.free);
    pools.listed = Under23(position.listed);
    pools.poachable = PoachablePool(Under23(position.poachable.All(), settledBefore));
    return pools;
}

// What one request's search found, and the measure of the best of it.
struct Found {
    Players candidates;
    int best = 0;
};

void TakeFreeAgents(const PlayerSearchRequest& r, const SigningRule& rule, const Pools& pools, Found& found)
{
    const double target = r._targetRating;
    const auto first = std::partition_point(pools.free.begin(), pools.free.end(),
                                            [target](const Entry& entry) { return entry.measure >= target; });
    for (auto it = first; it != pools.free.end(); ++it) {
        const double m = it->measure;
        // Sorted: below the bound here, every later one is too.
        if (m < found.best - 1 || m < r._minRating) break;
        if (!rule.Allows(*it->player)) continue;
        found.candidates.push_back(it->player);
        found.best = std::max(found.best, static_cast<int>(m));
    }
}

void TakeListed(const PlayerSearchRequest& r, const SigningRule& rule, const Pools& pools, Found& found)
{
    Club& club = *r._requestee;
    if (found.best >= r._targetRating - 1) return;
    if (!found.candidates.empty() && found.candidates.front()->GetBaseValueToClub(&club) >= r._maxPrice) return;
    const int floor = std::max(found.best + 1, r._minRating);
    Entries listed;
    for (const Entry& entry : pools.listed) {
        if (entry.measure < floor || entry.measure >= r._targetRating) continue;
        Player& player = *entry.player;
        if (player.GetListedValue() <= r._maxPrice && NotFromClub(player, club) && rule.Allows(player))
            listed.push_back(entry);
    }
    if (listed.empty()) return;
    SortByMeasure(listed);
    found.candidates.clear();
    for (const Entry& entry : listed) {
        if (entry.measure < found.best - 2) break;
        found.candidates.push_back(entry.player);
        found.best = static_cast<int>(entry.measure);
    }
}

void TakePoachable(const PlayerSearchRequest& r, const SigningRule& rule, Pools& pools, Found& found)
{
    Club& club = *r._requestee;
    if (found.best >= r._targetRating - 1) return;
    if (!found.candidates.empty() &&
        1.1 * found.candidates.front()->GetBaseValueToClub(&club) >= static_cast<double>(r._maxPrice))
        return;
    found.best = std::max(found.best, r._minRating);
    Players poached = pools.poachable.Poach(found.best, r, rule);
    if (!poached.empty()) found.candidates = std::move(poached);
}

void Bid(const PlayerSearchRequestPtr& r, const Players& candidates, bool u23, Pools& pools)
{
    Club& club = *r->_requestee;
    Player& player = *candidates[static_cast<size_t>(host::Random::Range(0, static_cast<int>(candidates.size())))];
    const Club* before = player.GetClub();
    if (Measure(player, u23) < club.GetClubRating() - kLowBidGap) host::Log::Error("Club bidding for low player");
    PlayerTransferOffer offer;
    offer._linkedRequest = r;
    offer._linkedRequestID = r->_requestID;
    offer._club = &club;
    offer._clubID = club._clubID;
    offer._wageAmount = player.GetWageEstimateForClub(&club);
    TransferMarket::MakeOffer(player, offer);
    // A club forced to sell lets him go at once: he is no longer at the club the pool describes.
    if (player.GetClub() != before) {
        pools.poachable.Remove(&player);
        pools.poachable.SquadsChanged();
    }
    r->_active = false;
}

// The user's club: its manager recommends one candidate he has not recommended this window.
void Recommend(const PlayerSearchRequestPtr& r, Players candidates)
{
    std::erase_if(candidates, [](const Player* player) {
        const auto& past = TransferMarket::_prevManagerRequests;
        return std::any_of(past.begin(), past.end(),
                           [player](const SearchRequest& entry) { return entry.playerID == player->_pID; });
    });
    if (candidates.empty()) return;
    Player& player = *candidates[static_cast<size_t>(host::Random::Range(0, static_cast<int>(candidates.size())))];
    TransferMarket::SetManagerRequest(player, r->_requestPriority);
    TransferMarket::RemoveSearchRequest(r);
}

// The wage share a borrowing club pays; none when the player's wage gives no step to bargain in.
std::optional<int32_t> LoanWagePortion(Player& player, Club& club)
{
    const int32_t step = player._wage() / 20;
    if (step <= 0) return std::nullopt;
    double w = Utils::RoundToIncrement(player.GetWageEstimateForClub(&club) * 1.3, step);
    if (w < 4.0 * step || w < player.GetMinimumWage()) return std::nullopt;
    if (static_cast<int64_t>(w / step) >= 41) w = 40.0 * step;
    const double s = w > 100000 ? 5000 : w > 10000 ? 500 : w > 1000 ? 100 : 50;
    const double portion = std::min(Utils::RoundToIncrement(w, s), static_cast<double>(player._wage()));
    return ToMoney(portion);
}

void BuildLoanable(Pools& pools)
{
    if (pools.loanableBuilt) return;
    for (Player* player : pools.poachable.All())
        if (player->IsPlayerLoanable()) pools.loanable.push_back({player, Measure(*player, false)});
    for (const Entry& entry : pools.listed)
        if (entry.player->IsPlayerLoanable()) pools.loanable.push_back({entry.player, Measure(*entry.player, false)});
    SortByMeasure(pools.loanable);
    pools.loanableBuilt = true;
}

bool IsLoanCandidate(Player& player, const PlayerSearchRequest& r, const SigningRule& rule)
{
    Club& club = *r._requestee;
    const int rating = player.GetRoundedOverallRating();
    if (rating <= r._minRating || rating >= r._targetRating || player.IsOnLoan()) return false;
    if (!NotFromClub(player, club) || !SellerCanSpare(player)) return false;
    return !TransferMarket::s_activeOffers.contains(player._pID) && rule.Allows(player);
}

// Before he is loaned out: he moves, and two squads change.
void RemoveFromPools(Pools& pools, Player* player)
{
    if (player->IsTransferListed())
        std::erase_if(pools.listed, [player](const Entry& entry) { return entry.player == player; });
    else
        pools.poachable.Remove(player);
    pools.poachable.SquadsChanged();
}

void RemoveIfStillFiled(const PlayerSearchRequestPtr& r)
{
    // Borrowing a player of the sought position has ended the search already.
    if (r->_requestee->_squadController->IsActiveRequest(r.get())) TransferMarket::RemoveSearchRequest(r);
}

// The user answers loan offers himself: one more offer for him to consider.
void OfferLoanToUser(Player& player, Club& borrower)
{
    TRVUser* user = World::CurrentUser();
    if (!user || !borrower.GetStaffMember(StaffType::Manager)) return;
    if (user->GetNumLoanOffersForPlayer(player) > kMaxLoanOffersPerPlayer) return;
    int32_t increments = 0;
    int32_t maxOffer = 0;
    const int32_t base = TransferMarket::GetLoanFeeBaseOffer(player, borrower, increments, maxOffer);
    user->AddLoanOffer(&player, &borrower, TransferMarket::GetRandomLoanExpireMonth(), base, increments, maxOffer);
    if (!MailManager::DoesUnreadMailExist(MailType::LoanOffers))
        MailManager::AddMail(MailType::LoanOffers, Utils::StringFormat(host::Localisation::Get("The_Board")),
                             kLoanMailExpiry, 0, -1);
}

// Loaning out left to the staff: the manager lends him at once.
void StaffLendUsersPlayer(const PlayerSearchRequestPtr& r, Player& player, Club& myClub)
{
    Club& borrower = *r->_requestee;
    if (!myClub._squadController->CanLoanOutPlayer(&player)) return;
    int32_t increments = 0;
    int32_t maxOffer = 0;
    const int32_t base = TransferMarket::GetLoanFeeBaseOffer(player, borrower, increments, maxOffer);
    const int32_t month = TransferMarket::GetRandomLoanExpireMonth();
    if (Staff* manager = myClub.GetStaffMember(StaffType::Manager))
        MailManager::AddMail(MailType::ManagerAgreeLoan, manager->_name, kLoanMailExpiry, 0, -1, &player, nullptr,
                             &borrower, base, std::nullopt, month);
    borrower._squadController->Loan(&player, base, true, false, month);
    MailManager::ClearMailForPlayer(MailType::LoanEnquiryPlayer, &player);
    if (TRVUser* user = World::CurrentUser()) user->ClearLoanOffersForPlayer(player);
    RemoveIfStillFiled(r);
}

void DealLoan(const PlayerSearchRequestPtr& r, Player& player, int32_t wagePortion)
{
    Club& borrower = *r->_requestee;
    Club* myClub = World::MyClub();
    if (!myClub || player.GetClub() != myClub) {
        borrower._squadController->Loan(&player, wagePortion, true, false, 0);
        RemoveIfStillFiled(r);
        return;
    }
    if (borrower._countryID != myClub->_countryID && myClub->GetTier(true) != 1) return;
    const TRVUser* user = World::CurrentUser();
    if (user && user->leaveLoaningOutPlayersToStaff)
        StaffLendUsersPlayer(r, player, *myClub);
    else
        OfferLoanToUser(player, borrower);
}

void TryLoan(const PlayerSearchRequestPtr& r, const SigningRule& rule, Pools& pools)
{
    Club& club = *r->_requestee;
    if (club.IsUsersClub() || !club._squadController->CanLoan()) return;
    BuildLoanable(pools);
    // Best first: only the players rated within the request's band are looked at.
    const double target = r->_targetRating;
    const auto first = std::partition_point(pools.loanable.begin(), pools.loanable.end(),
                                            [target](const Entry& entry) { return entry.measure >= target; });
    for (auto it = first; it != pools.loanable.end() && it->measure > r->_minRating; ++it) {
        Player* player = it->player;
        if (!IsLoanCandidate(*player, *r, rule)) continue;
        const std::optional<int32_t> portion = LoanWagePortion(*player, club);
        if (!portion) continue;
        RemoveFromPools(pools, player);
        DealLoan(r, *player, *portion);
        return;
    }
}

void NothingFound(const PlayerSearchRequestPtr& r, const SigningRule& rule, Pools& pools, bool u23)
{
    const int32_t steps = r->_searchDuration;
    if (!u23 && steps >= kFirstLoanStep && steps <= kLastLoanStep)
        TryLoan(r, rule, pools);
    else if (steps == kBackupStep)
        TransferMarket::SwapToBackupSearch(r);
    else if (steps == kGiveUpStep)
        TransferMarket::RemoveSearchRequest(r);
}

void SearchOne(const PlayerSearchRequestPtr& r, Pools& pools, bool u23)
{
    if (TransferMarket::s_searchDay == kFirstSearchStep) r->_active = true;
    if (!r->_active) return;
    if (!r->_requestee) {
        host::Log::Error("Search request " + std::to_string(r->_requestID) + " of a club that is gone skipped");
        return;
    }
    ++r->_searchDuration;
    Found found;
    const SigningRule rule(*r->_requestee);
    TakeFreeAgents(*r, rule, pools, found);
    if (r->_maxPrice < 1) return;
    TakeListed(*r, rule, pools, found);
    TakePoachable(*r, rule, pools, found);
    if (found.candidates.empty())
        NothingFound(r, rule, pools, u23);
    else if (r->_requestee->IsUsersClub())
        Recommend(r, std::move(found.candidates));
    else
        Bid(r, found.candidates, u23, pools);
}

size_t RequestCount(PlayingPosition key)
{
    const auto it = TransferMarket::s_searchRequests.find(key);
    return it == TransferMarket::s_searchRequests.end() ? 0 : it->second.size();
}

// Last to first, so that a removal leaves the requests still to visit where they are. The list is
// found again each time: a move to a backup position may add a list to the map.
void VisitRequests(PlayingPosition key, Pools& pools, bool u23)
{
    for (size_t i = RequestCount(key); i-- > 0;) {
        const auto it = TransferMarket::s_searchRequests.find(key);
        if (i >= it->second.size()) continue;
        const PlayerSearchRequestPtr request = it->second[i];
        if (request) SearchOne(request, pools, u23);
    }
}

void CountDownManagerRequest()
{
    if (!TransferMarket::IsManagerReqActive() || TransferMarket::_manReqDeadline <= 0) return;
    if (--TransferMarket::_manReqDeadline == 0) TransferMarket::ClearManagerRequest(true);
}

void SearchStep()
{
    CountDownManagerRequest();
    const StepPlayers step = CollectStepPlayers();
    for (int pos = 0; pos < kPositions; ++pos) {
        const auto key = static_cast<PlayingPosition>(pos);
        if (!TransferMarket::s_searchRequests.contains(key)) continue;
        const bool under23 = RequestCount(PlayingPosition::None) > 0;
        if (RequestCount(key) == 0 && !under23) continue;
        Pools pools = PositionPools(step, pos);
        VisitRequests(key, pools, false);
        if (!under23) continue;
        Pools young = Under23Pools(pools, step.settledBefore);
        VisitRequests(PlayingPosition::None, young, true);
    }
}

} // namespace

void TransferMarket::TransferWindowUpdate()
{
    UpdateScoutSearches();
    ++s_searchDay;
    if (s_searchDay == kReviewStep) {
        for (const auto& club : World::Clubs()) club->_squadController->TransferWindowUpdate(kReviewStep);
    } else if (s_searchDay == kFirstSearchStep || s_searchDay == kSecondSearchStep) {
        SearchStep();
    } else if (s_searchDay >= kResolveStep) {
        ProcessOffers(false);
        s_searchDay = 0;
    }
}
