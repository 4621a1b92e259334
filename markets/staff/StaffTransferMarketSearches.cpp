// The clubs' staff searches, the candidate queries and the board's list of applicants.
#include "markets/staff/StaffTransferMarket.h"

#include "host/core/Localisation.h"
#include "host/core/Random.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/MoneyValue.h"
#include "model/Staff.h"
#include "model/Utils.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Request ids run from 0 to this and start again.
constexpr int32_t kLastRequestID = 1000000;
// A computer club searches once more than this many passes have gone by.
constexpr int32_t kPassesBeforeSearch = 3;
// An employed staff member applies only after this many days in his job.
constexpr int kDaysInJobBeforeApplying = 240;
constexpr size_t kMostRejectees = 30;
constexpr int kLowestBand = 50;
constexpr size_t kEnoughCandidates = 3;

// A rating bound: real, truncated toward zero before it meets a rating.
int Bound(double value) { return static_cast<int>(value); }

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

bool InPool(const Staff& staff) { return staff._clubID == Club::FREE_AGENT; }

// Held by a real staff member: the user's own record and a caretaker are nobody's to hire.
bool Hireable(const Staff& staff) { return staff._staffID >= 0; }

Staff* ManagerRecord(const Club& club) { return club._allStaff[static_cast<size_t>(StaffType::Manager)]; }

int ReferenceRating(Club& club)
{
    const Staff* manager = ManagerRecord(club);
    return manager && manager->_staffID != -1 ? manager->_rating : club.GetClubRating();
}

// One search's rejectees by staff id, for a test in constant time while it walks its pool.
class RejecteeMarks {
public:
    void Mark(const std::vector<int32_t>& ids, bool on)
    {
        for (const int32_t id : ids)
            if (id >= 0 && static_cast<size_t>(id) < m_marked.size()) m_marked[static_cast<size_t>(id)] = on;
    }
    bool Marked(int32_t id) const { return id >= 0 && static_cast<size_t>(id) < m_marked.size() && m_marked[static_cast<size_t>(id)]; }

private:
    // Staff ids are 16-bit.
    std::vector<bool> m_marked = std::vector<bool>(size_t{1} << 15);
};

// A nationality's first eight bytes and its length: equal keys are almost always the same
// nationality, and only then is the text itself compared.
struct NationalityKey {
    uint64_t head = 0;
    size_t size = 0;

    explicit NationalityKey(const std::string& text) : size(text.size())
    {
        std::memcpy(&head, text.data(), std::min(text.size(), sizeof head));
    }
    bool operator==(const NationalityKey&) const = default;
};

// A member of a searcher's pool, what a walk tests at hand: most of it never reads the record.
struct PoolEntry {
    int rating;
    bool free;
    int32_t staffID;
    int32_t lastClub;
    NationalityKey nationality;
    Staff* staff;

    bool OfNationality(const NationalityKey& key, const std::string& text) const
    {
        return nationality == key && (key.size <= sizeof key.head || staff->_nationality == text);
    }
};

// The bits set in a word, inline: without the popcnt instruction std::popcount is a library call.
int Bits(uint64_t word)
{
#ifdef __POPCNT__
    return std::popcount(word);
#else
    word -= (word >> 1) & 0x5555555555555555ULL;
    word = (word & 0x3333333333333333ULL) + ((word >> 2) & 0x3333333333333333ULL);
    word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((word * 0x0101010101010101ULL) >> 56);
#endif
}

// Places in a role's pool, one bit each: walked, counted and indexed in the store's order.
class PlaceSet {
public:
    // Emptied to hold places 0 to places - 1; the words are kept from one pass to the next.
    void Reset(size_t places) { m_words.assign((places + 63) / 64, 0); }
    void Set(size_t place) { m_words[place / 64] |= Bit(place); }
    void Clear(size_t place) { m_words[place / 64] &= ~Bit(place); }
    size_t Count() const
    {
        size_t count = 0;
        for (const uint64_t word : m_words) count += static_cast<size_t>(Bits(word));
        return count;
    }
    // The index-th place held, counted from 0; index must be below Count().
    size_t Select(size_t index) const
    {
        for (size_t i = 0;; ++i) {
            uint64_t word = m_words[i];
            const auto held = static_cast<size_t>(Bits(word));
            if (index >= held) {
                index -= held;
                continue;
            }
            for (; index > 0; --index) word &= word - 1;
            return i * 64 + static_cast<size_t>(std::countr_zero(word));
        }
    }
    // Calls visit(place) for each place held by both sets, in order, until it returns false.
    template <typename Visit>
    void ForEachAlsoIn(const PlaceSet& other, Visit visit) const
    {
        for (size_t i = 0; i < m_words.size(); ++i)
            for (uint64_t word = m_words[i] & other.m_words[i]; word != 0; word &= word - 1)
                if (!visit(i * 64 + static_cast<size_t>(std::countr_zero(word)))) return;
    }
    // Calls visit(place) for each place below `limit` held by this set, a and b, in order.
    template <typename Visit>
    void ForEachInAllBelow(const PlaceSet& a, const PlaceSet& b, size_t limit, Visit visit) const
    {
        for (size_t i = 0; i * 64 < limit; ++i) {
            uint64_t word = m_words[i] & a.m_words[i] & b.m_words[i];
            if (limit - i * 64 < 64) word &= (uint64_t{1} << (limit - i * 64)) - 1;
            for (; word != 0; word &= word - 1) visit(i * 64 + static_cast<size_t>(std::countr_zero(word)));
        }
    }
    // This set: the places of both a and b, less those of `without` when given.
    void Both(const PlaceSet& a, const PlaceSet& b, const PlaceSet* without)
    {
        m_words.resize(a.m_words.size());
        for (size_t i = 0; i < m_words.size(); ++i)
            m_words[i] = a.m_words[i] & b.m_words[i] & (without ? ~without->m_words[i] : ~uint64_t{0});
    }
    void Add(const PlaceSet& other)
    {
        for (size_t i = 0; i < m_words.size(); ++i) m_words[i] |= other.m_words[i];
    }

private:
    static uint64_t Bit(size_t place) { return uint64_t{1} << (place % 64); }
    std::vector<uint64_t> m_words;
};

// A role's pool in the store's order, with its places by rating: a search takes its rating band
// whole and still meets its members in the store's order, as its draws need.
struct RolePool {
    static constexpr int Ratings = 256;
    static constexpr int LowestRating = -128;

    std::vector<PoolEntry> entries;
    // By rating: the places rated at least it, and at most it.
    std::vector<PlaceSet> atLeast = std::vector<PlaceSet>(Ratings);
    std::vector<PlaceSet> atMost = std::vector<PlaceSet>(Ratings);
    PlaceSet free;
    // The places of the searchers' nationalities by the pass's nationality slot, made on first use.
    std::vector<PlaceSet> nationals;
    std::vector<bool> nationalsMade;
    // The places by last club (a club id above 0), and where each club's run starts.
    std::vector<uint32_t> byLastClub;
    std::vector<uint32_t> firstOfLastClub;
    std::vector<uint32_t> scratch;

    void Index()
    {
        for (PlaceSet& set : atLeast) set.Reset(entries.size());
        for (PlaceSet& set : atMost) set.Reset(entries.size());
        free.Reset(entries.size());
        nationalsMade.clear();
        for (size_t i = 0; i < entries.size(); ++i) {
            atLeast[Row(entries[i].rating)].Set(i);
            atMost[Row(entries[i].rating)].Set(i);
            if (entries[i].free) free.Set(i);
        }
        for (size_t r = 1; r < atMost.size(); ++r) atMost[r].Add(atMost[r - 1]);
        for (size_t r = atLeast.size() - 1; r-- > 0;) atLeast[r].Add(atLeast[r + 1]);
        IndexLastClubs();
    }

    void IndexLastClubs()
    {
        int32_t highest = 0;
        for (const PoolEntry& entry : entries) highest = std::max(highest, entry.lastClub);
        firstOfLastClub.assign(static_cast<size_t>(highest) + 2, 0);
        for (const PoolEntry& entry : entries)
            if (entry.lastClub > 0) ++firstOfLastClub[static_cast<size_t>(entry.lastClub) + 1];
        for (size_t c = 1; c < firstOfLastClub.size(); ++c) firstOfLastClub[c] += firstOfLastClub[c - 1];
        byLastClub.resize(firstOfLastClub.back());
        std::vector<uint32_t>& next = scratch;
        next.assign(firstOfLastClub.begin(), firstOfLastClub.end() - 1);
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].lastClub > 0) byLastClub[next[static_cast<size_t>(entries[i].lastClub)]++] = static_cast<uint32_t>(i);
    }

    // `excluded`: the places of the request's rejectees and of those whose last club is the
    // searcher. `placeOf` gives a staff id's place in his role's pool of this pass.
    void Exclusions(const std::vector<int32_t>& rejectees, int32_t clubID, const std::vector<uint32_t>& placeOf,
                    PlaceSet& excluded) const
    {
        excluded.Reset(entries.size());
        for (const int32_t id : rejectees) {
            if (id < 0 || static_cast<size_t>(id) >= placeOf.size()) continue;
            const uint32_t place = placeOf[static_cast<size_t>(id)];
            if (place < entries.size() && entries[place].staffID == id) excluded.Set(place);
        }
        if (clubID <= 0 || static_cast<size_t>(clubID) + 1 >= firstOfLastClub.size()) return;
        for (uint32_t i = firstOfLastClub[static_cast<size_t>(clubID)]; i < firstOfLastClub[static_cast<size_t>(clubID) + 1]; ++i)
            excluded.Set(byLastClub[i]);
    }

    // The candidates that were the best so far when the store's order reached them, rated lo to hi:
    // the only ones the choice of the best meets. Filled highest rating first, each rating's
    // places in the store's order, with the start of each rating's run in `runs`.
    void Leaders(const PlaceSet& candidates, int lo, int hi, std::vector<uint32_t>& places, std::vector<size_t>& runs) const
    {
        places.clear();
        runs.clear();
        size_t limit = entries.size();
        for (int r = std::min(hi, LowestRating + Ratings - 1); r >= std::max(lo, LowestRating) && limit > 0; --r) {
            const size_t start = places.size();
            candidates.ForEachInAllBelow(atLeast[Row(r)], atMost[Row(r)], limit,
                                         [&places](size_t place) { places.push_back(static_cast<uint32_t>(place)); });
            if (places.size() == start) continue;
            runs.push_back(start);
            // A lower rating leads only before this one's first.
            limit = places[start];
        }
    }

    // `band`: the places rated lo to hi, less those of `without` when given.
    void Band(int lo, int hi, const PlaceSet* without, PlaceSet& band) const
    {
        lo = std::max(lo, LowestRating);
        hi = std::min(hi, LowestRating + Ratings - 1);
        if (lo > hi) band.Reset(entries.size());
        else band.Both(atLeast[Row(lo)], atMost[Row(hi)], without);
    }

    // The places of staff of the nationality in that slot of the pass's table.
    const PlaceSet& Nationals(size_t slot, const std::string& nationality)
    {
        if (slot >= nationals.size()) nationals.resize(slot + 1);
        if (slot >= nationalsMade.size()) nationalsMade.resize(slot + 1);
        PlaceSet& set = nationals[slot];
        if (nationalsMade[slot]) return set;
        nationalsMade[slot] = true;
        set.Reset(entries.size());
        const NationalityKey key(nationality);
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].OfNationality(key, nationality)) set.Set(i);
        return set;
    }

    static size_t Row(int rating) { return static_cast<size_t>(rating - LowestRating); }
};

// The searchers' pools of one pass, by role: the pool's staff and those long enough in their job.
struct SearchPools {
    std::array<RolePool, StaffTransferMarket::RoleCount> byRole;
    RejecteeMarks rejectees;
    // The searching clubs' nationalities, looked up once a pass: each country's slot in `nationalities`
    // by its number (one more slot for numbers beyond the table), -1 while not looked up.
    static constexpr size_t CountrySlots = 1024;
    std::vector<int16_t> slotOfCountry = std::vector<int16_t>(CountrySlots + 1, -1);
    std::vector<Country> countries;
    std::vector<std::string> nationalities;
    // Each pooled staff id's place in his role's pool; stale ids are told by the place's own id.
    std::vector<uint32_t> placeOf = std::vector<uint32_t>(size_t{1} << 15);
    // A search's scratch, kept between searches.
    PlaceSet candidates;
    PlaceSet freeBand;
    PlaceSet excluded;
    std::vector<uint32_t> leaders;
    std::vector<size_t> runs;

    // The country's slot in this pass's table of nationalities.
    size_t NationalitySlot(Country country)
    {
        const auto number = static_cast<size_t>(static_cast<uint32_t>(country));
        int16_t& slot = slotOfCountry[std::min(number, CountrySlots)];
        if (slot < 0) {
            slot = static_cast<int16_t>(nationalities.size());
            countries.push_back(country);
            nationalities.push_back(Utils::GetNationality(country));
        }
        return static_cast<size_t>(slot);
    }

    // The pools of the roles marked `due`; the others are left empty.
    void Fill(const std::array<bool, StaffTransferMarket::RoleCount>& due)
    {
        for (const Country country : countries)
            slotOfCountry[std::min(static_cast<size_t>(static_cast<uint32_t>(country)), CountrySlots)] = -1;
        countries.clear();
        nationalities.clear();
        for (RolePool& pool : byRole) pool.entries.clear();
        // Days in the job counted from today's number, taken once.
        const int today = DateManager::gameDate.DayNumber();
        for (const auto& staff : World::StaffList()) {
            const auto role = static_cast<size_t>(staff->_position);
            if (role >= byRole.size() || !due[role] || staff->_clubID <= 0 || !Hireable(*staff)) continue;
            if (InPool(*staff) || today - staff->ContractStartDate().DayNumber() > kDaysInJobBeforeApplying)
                byRole[role].entries.push_back({staff->_rating, InPool(*staff), staff->_staffID, staff->_lastClub,
                                                NationalityKey(staff->_nationality), staff.get()});
        }
        for (size_t role = 0; role < byRole.size(); ++role) {
            if (!due[role]) continue;
            RolePool& pool = byRole[role];
            pool.Index();
            for (size_t i = 0; i < pool.entries.size(); ++i)
                if (static_cast<size_t>(pool.entries[i].staffID) < placeOf.size())
                    placeOf[static_cast<size_t>(pool.entries[i].staffID)] = static_cast<uint32_t>(i);
        }
    }
};

// Not again: a rejectee, or a member whose last club is the searcher.
bool Excluded(const RejecteeMarks& rejectees, const PoolEntry& entry, int32_t clubID)
{
    return rejectees.Marked(entry.staffID) || entry.lastClub == clubID;
}

// One search's walk: its candidates as places of its pool, each taken or dropped in turn.
struct SearchWalk {
    StaffSearchRequest& request;
    const RolePool& pool;
    PlaceSet& candidates;
    const RejecteeMarks& rejectees;
    int32_t clubID;
    size_t left = 0;
    int count = 0;

    bool Excludes(size_t place) const { return Excluded(rejectees, pool.entries[place], clubID); }
    void Drop(size_t place)
    {
        candidates.Clear(place);
        --left;
    }
    void Take(size_t place)
    {
        // Room for a whole list at the first: a new search's list would otherwise grow four times.
        if (request._applicants.empty()) request._applicants.reserve(StaffTransferMarket::ApplicantCount);
        // From the pool's own copy of the id: the record itself is read only when the offer is made.
        StaffKeyPair& applicant = request._applicants.emplace_back();
        applicant._staff = pool.entries[place].staff;
        applicant._staffID = pool.entries[place].staffID;
        Drop(place);
        ++count;
    }
};

// The highest rated free candidate, in the store's order; each later one of the same rating, as
// the order reaches him, takes his place on a coin flip. None: the pool's size.
size_t BestFree(const PlaceSet& freeCandidates, const RolePool& pool, int lo, int hi, SearchPools& pools)
{
    pool.Leaders(freeCandidates, lo, hi, pools.leaders, pools.runs);
    size_t best = pool.entries.size();
    // The lowest rating's run first: the order in which the store meets them.
    for (size_t run = pools.runs.size(); run-- > 0;) {
        const size_t end = run + 1 < pools.runs.size() ? pools.runs[run + 1] : pools.leaders.size();
        best = pools.leaders[pools.runs[run]];
        for (size_t i = pools.runs[run] + 1; i < end; ++i)
            if (host::Random::Range(0, 2) == 1) best = pools.leaders[i];
    }
    return best;
}

// Employed staff rated from the lower bound to the upper, free staff up to two more and not
// excluded; the best free agent first (a coin flip between equals, in the store's order), then
// the first of the club's nationality, then drawn at random up to six.
void Search(StaffSearchRequest& request, Club& club, SearchPools& pools, RolePool& pool)
{
    const int r = club.GetClubRating();
    const double s = club.GetClubSizeRating();
    const double k = static_cast<double>(request._rejectees.size());
    const double d = request._totalDays;
    const double upper = (s + r) * 0.5 * 1.05;
    const int lower = Bound(((d / 7.0 + k) * -0.01 + 0.95) * r);
    const int freeUpper = Bound(upper + 2.0);
    const int upperBound = Bound(upper);
    SearchWalk walk{request, pool, pools.candidates, pools.rejectees, club._clubID};
    pool.Band(lower, upperBound, &pool.free, walk.candidates);
    pool.Band(lower, freeUpper, nullptr, pools.freeBand);
    pool.Exclusions(request._rejectees, club._clubID, pools.placeOf, pools.excluded);
    pools.freeBand.Both(pools.freeBand, pool.free, &pools.excluded);
    walk.candidates.Add(pools.freeBand);
    const size_t bestFree = BestFree(pools.freeBand, pool, lower, freeUpper, pools);
    walk.left = walk.candidates.Count();
    if (bestFree != pool.entries.size()) walk.Take(bestFree);
    const size_t slot = pools.NationalitySlot(club.GetCountry());
    walk.candidates.ForEachAlsoIn(pool.Nationals(slot, pools.nationalities[slot]), [&walk](size_t place) {
        if (walk.Excludes(place)) {
            walk.Drop(place);
            return true;
        }
        walk.Take(place);
        return false;
    });
    while (walk.left > 0 && walk.count < StaffTransferMarket::ApplicantCount) {
        const size_t place = walk.candidates.Select(static_cast<size_t>(host::Random::Range(0, static_cast<int>(walk.left))));
        if (walk.Excludes(place)) walk.Drop(place);
        else walk.Take(place);
    }
    if (request._applicants.empty()) {
        request._searchDuration = 0;
    } else {
        request._active = false;
        request._stage = TransferStage::ApplicantsFound;
    }
}

bool PassesBaseTest(const Staff& staff, StaffType role, int lo, int hi, const Club& club, bool freeAgentsOnly)
{
    if (staff._position != role || !Hireable(staff) || staff._rating < lo || staff._rating > hi) return false;
    if (staff._lastClub == club._clubID) return false;
    return freeAgentsOnly ? InPool(staff) : staff._clubID > 0 && staff._clubID != club._clubID;
}

bool SharesStyle(const Staff& staff, const Staff* manager)
{
    return manager && staff._preferredPlaystyle() == manager->_preferredPlaystyle();
}

struct PotentialQuery {
    Club& club;
    StaffType role;
    bool interestedOnly;
    bool freeAgentsOnly;
    bool restrictByFacilities;

    std::vector<Staff*> Run(double lo, double hi, const Staff* styleOf) const
    {
        std::vector<Staff*> found;
        for (const auto& staff : World::StaffList())
            if (PassesBaseTest(*staff, role, Bound(lo), Bound(hi), club, freeAgentsOnly) &&
                (!styleOf || SharesStyle(*staff, styleOf)))
                found.push_back(staff.get());
        return StaffTransferMarket::FilterPotentialStaffForRole(std::move(found), club, interestedOnly,
                                                                restrictByFacilities);
    }
};

bool StyleMatters(StaffType role)
{
    return role == StaffType::AssistantManager || role == StaffType::Coach || role == StaffType::AcademyManager;
}

} // namespace

void StaffTransferMarket::AddSearchRequest(const RequestPtr& request)
{
    if (!request || static_cast<size_t>(request->_type) >= RoleCount) return;
    RoleList& list = MakeRoleList(request->_type);
    request->_requestID = IDIter;
    if (++IDIter > kLastRequestID) IDIter = 0;
    request->_stage = TransferStage::Searching;
    list.push_back(request);
}

StaffTransferMarket::RequestPtr StaffTransferMarket::DoesRequestExistForClub(const Club& club, StaffType staffType)
{
    if (!RoleListExists(staffType)) return nullptr;
    const RoleList& list = SearchRequests[static_cast<size_t>(staffType)];
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->_requesteeID == club._clubID) return *it;
    return nullptr;
}

namespace {

// Whether the pass lets this request search: the test of ProcessSearches, before its counts rise.
bool SearchesThisPass(const StaffSearchRequest& request, const Club* myClub)
{
    return request._requestee && request._requestee != myClub && request._stage != TransferStage::AwaitingDeletion &&
           request._active && request._searchDuration + 1 > kPassesBeforeSearch;
}

} // namespace

void StaffTransferMarket::ProcessSearches()
{
    // Kept between passes: a pass is a hot step of every other day.
    static SearchPools pools;
    const Club* myClub = World::MyClub();
    // Most passes search in few roles, or none: only those roles' pools are gathered.
    std::array<bool, RoleCount> due{};
    for (size_t role = 0; role < RoleCount; ++role)
        if (s_roleListMade[role])
            for (const RequestPtr& request : SearchRequests[role])
                if (SearchesThisPass(*request, myClub)) {
                    due[role] = true;
                    break;
                }
    pools.Fill(due);
    for (size_t role = 0; role < RoleCount; ++role) {
        if (!s_roleListMade[role]) continue;
        RoleList& list = SearchRequests[role];
        for (size_t i = list.size(); i-- > 0;) {
            StaffSearchRequest& request = *list[i];
            if (!request._requestee || request._requestee == myClub) continue;
            if (request._stage == TransferStage::AwaitingDeletion) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (!request._active) continue;
            ++request._searchDuration;
            ++request._totalDays;
            if (request._searchDuration <= kPassesBeforeSearch) continue;
            pools.rejectees.Mark(request._rejectees, true);
            Search(request, *request._requestee, pools, pools.byRole[role]);
            pools.rejectees.Mark(request._rejectees, false);
            if (request._rejectees.size() > kMostRejectees) request._rejectees.clear();
        }
    }
}

std::vector<Staff*> StaffTransferMarket::GetPotentialStaffForRole(Club& club, StaffType staffType, bool interestedOnly,
                                                                  bool freeAgentsOnly, bool forceHireForMyClub,
                                                                  bool restrictByFacilities)
{
    const double reference = ReferenceRating(club);
    double lo = reference - 0.1 * reference;
    double hi = reference + 0.05 * reference;
    if (forceHireForMyClub) {
        const double r = club.GetClubRating();
        lo = std::min(lo, r - 0.12 * r);
        hi = std::min(hi, r - 0.06 * r);
    }
    lo = std::max(lo, static_cast<double>(kLowestBand));
    hi = std::max(hi, static_cast<double>(kLowestBand));
    const double widened = reference - 0.2 * reference;
    const PotentialQuery query{club, staffType, interestedOnly, freeAgentsOnly, restrictByFacilities};
    if (StyleMatters(staffType)) {
        if (const Staff* manager = ManagerRecord(club)) {
            std::vector<Staff*> styled = query.Run(lo, hi, manager);
            if (styled.size() > kEnoughCandidates) return styled;
        }
        std::vector<Staff*> any = query.Run(lo, hi, nullptr);
        if (any.size() > kEnoughCandidates) return any;
        return query.Run(widened, hi, nullptr);
    }
    std::vector<Staff*> any = query.Run(lo, hi, nullptr);
    if (any.size() > kEnoughCandidates || forceHireForMyClub) return any;
    return query.Run(widened, hi, nullptr);
}

std::vector<Staff*> StaffTransferMarket::FilterPotentialStaffForRole(std::vector<Staff*> pool, Club& club,
                                                                     bool interestedOnly, bool restrictByFacilities)
{
    if (interestedOnly)
        std::erase_if(pool, [&club](const Staff* staff) { return !staff->IsStaffMemberAtractedToClub(&club); });
    if (restrictByFacilities)
        std::erase_if(pool, [&club](const Staff* staff) { return !staff->AreFacilitiesGoodEnoughForStaff(&club); });
    return pool;
}

Staff* StaffTransferMarket::FindNextBestStaffMemberForClub(Club& club, StaffType staffType,
                                                           const std::vector<int32_t>& rejected, bool forceHireForMyClub)
{
    const bool mine = &club == World::MyClub();
    const std::vector<Staff*> pool = GetPotentialStaffForRole(club, staffType, false, !mine, forceHireForMyClub, mine);
    const int clubRating = club.GetClubRating();
    const double wageBudget = club.GetFinanceController()._wageBudget;
    Staff* best = nullptr;
    int32_t bestScore = 0;
    for (Staff* staff : pool) {
        if (staff->GetClub()) {
            const double share = ((staff->_rating - clubRating) * 0.0025 + 0.065) * wageBudget / 52.0 *
                                 Staff::GetWageModifier(staff->_position);
            const auto affordable = static_cast<double>(ToMoney(share));
            if (affordable * 1.2 < staff->_wage()) continue;
        }
        if (Contains(rejected, staff->_staffID)) continue;
        const int32_t score = GetStaffSuitability(*staff, &club);
        if (!best || score < bestScore) {
            best = staff;
            bestScore = score;
        }
    }
    return best;
}

int32_t StaffTransferMarket::GetStaffSuitability(const Staff& staff, Club* club)
{
    if (!club) return 0;
    const Staff* manager = ManagerRecord(*club);
    int64_t score = std::abs(ReferenceRating(*club) - staff._rating);
    if (manager) {
        if (staff._preferredPlaystyle() != manager->_preferredPlaystyle()) score += 2;
        if (staff._nationality != manager->_nationality) score += 1;
    }
    if (staff.GetClub()) score += 1;
    const FinanceController& finance = club->GetFinanceController();
    const int64_t compensation = staff.GetCompensationValue(club);
    const int64_t remaining = finance.GetRemainingTransferBudget(true);
    if (compensation > remaining && finance._transferBudget != 0)
        score += (compensation - remaining) / finance._transferBudget * 100;
    return ToMoney(static_cast<double>(score));
}

void StaffTransferMarket::SetUpStaffApplicants(StaffType staffType)
{
    Club* myClub = World::MyClub();
    if (!myClub) return;
    const std::vector<Staff*> candidates = GetPotentialStaffForRole(*myClub, staffType, true, false, false, true);
    constexpr int kListed = 5;
    std::string ids;
    int listed = 0;
    for (const Staff* staff : candidates) {
        if (staff->GetClub()) continue;
        ids += std::to_string(staff->_staffID) + ",";
        if (++listed == kListed) break;
    }
    if (listed == 0) return;
    MailManager::AddMail(MailType::MultipleStaffJobApply, Utils::StringFormat(host::Localisation::Get("The_Board")), 7, 1,
                         -2, nullptr, candidates.front(), nullptr, 0, ids);
}

Staff* StaffTransferMarket::FindRumouredManagerForRole(Club& club)
{
    const double r = club.GetClubRating();
    const int lo = Bound(r - 0.1 * r);
    const int hi = Bound(r + 0.05 * r);
    Staff* kept = nullptr;
    int keptScore = 0;
    for (const auto& staff : World::StaffList()) {
        if (staff->_position != StaffType::Manager || !Hireable(*staff) || staff->_clubID == club._clubID) continue;
        if (staff->_rating < lo || staff->_rating > hi || staff->_lastClub == club._clubID) continue;
        if (!staff->IsStaffMemberAtractedToClub(&club)) continue;
        int score = std::abs(static_cast<int>(r) - staff->_rating);
        if (const Club* current = staff->GetClub()) score += current->GetCountry() == club.GetCountry() ? 2 : 4;
        if (staff->_preferredPlaystyle() != club._playingStyle) score += 2;
        // The highest score, the worst fit, as the rumour mill has always had it.
        if (!kept || score > keptScore) {
            kept = staff.get();
            keptScore = score;
        }
    }
    return kept;
}
