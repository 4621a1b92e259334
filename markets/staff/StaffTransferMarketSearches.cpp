// The clubs' staff searches, the candidate queries and the board's list of applicants.
#include "markets/staff/StaffTransferMarket.h"

#include "host/core/Localisation.h"
#include "host/core/Random.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/MoneyValue.h"
#include "model/Staff.h"
#include "model/Utils.h"

#include <algorithm>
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

// The searchers' pools of one pass, by role: the pool's staff and those long enough in their job.
struct SearchPools {
    std::array<std::vector<PoolEntry>, StaffTransferMarket::RoleCount> byRole;
    RejecteeMarks rejectees;
    // The searching clubs' nationalities by country, looked up once a pass.
    std::vector<std::pair<Country, std::string>> nationalities;

    const std::string& NationalityOf(Country country)
    {
        for (const auto& [known, nationality] : nationalities)
            if (known == country) return nationality;
        return nationalities.emplace_back(country, Utils::GetNationality(country)).second;
    }

    void Fill()
    {
        nationalities.clear();
        for (auto& pool : byRole) pool.clear();
        for (const auto& staff : World::StaffList()) {
            const auto role = static_cast<size_t>(staff->_position);
            if (role >= byRole.size() || staff->_clubID <= 0 || !Hireable(*staff)) continue;
            if (InPool(*staff) || staff->GetTimeInJob() > kDaysInJobBeforeApplying)
                byRole[role].push_back({staff->_rating, InPool(*staff), staff->_staffID, staff->_lastClub,
                                        NationalityKey(staff->_nationality), staff.get()});
        }
    }
};

// Not again: a rejectee, or a member whose last club is the searcher.
bool Excluded(const RejecteeMarks& rejectees, const PoolEntry& entry, int32_t clubID)
{
    return rejectees.Marked(entry.staffID) || entry.lastClub == clubID;
}

using Candidates = std::vector<const PoolEntry*>;

void TakeApplicant(StaffSearchRequest& request, Candidates& candidates, size_t index, int& count)
{
    request._applicants.emplace_back(candidates[index]->staff);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    ++count;
}

void Search(StaffSearchRequest& request, Club& club, SearchPools& pools, const std::vector<PoolEntry>& pool,
            Candidates& candidates)
{
    const RejecteeMarks& rejectees = pools.rejectees;
    const int r = club.GetClubRating();
    const double s = club.GetClubSizeRating();
    const double k = static_cast<double>(request._rejectees.size());
    const double d = request._totalDays;
    const double upper = (s + r) * 0.5 * 1.05;
    const int lower = Bound(((d / 7.0 + k) * -0.01 + 0.95) * r);
    const int freeUpper = Bound(upper + 2.0);
    const int upperBound = Bound(upper);
    candidates.clear();
    const PoolEntry* bestFree = nullptr;
    for (const PoolEntry& entry : pool) {
        const int rating = entry.rating;
        if (rating < lower) continue;
        if (!entry.free) {
            if (rating <= upperBound) candidates.push_back(&entry);
            continue;
        }
        if (rating > freeUpper || Excluded(rejectees, entry, club._clubID)) continue;
        candidates.push_back(&entry);
        if (!bestFree || rating > bestFree->rating || (rating == bestFree->rating && host::Random::Range(0, 2) == 1))
            bestFree = &entry;
    }
    int count = 0;
    if (bestFree) {
        const auto at = std::find(candidates.begin(), candidates.end(), bestFree);
        TakeApplicant(request, candidates, static_cast<size_t>(at - candidates.begin()), count);
    }
    const std::string& nationality = pools.NationalityOf(club.GetCountry());
    const NationalityKey key(nationality);
    for (size_t i = 0; i < candidates.size();) {
        if (!candidates[i]->OfNationality(key, nationality)) {
            ++i;
        } else if (Excluded(rejectees, *candidates[i], club._clubID)) {
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            TakeApplicant(request, candidates, i, count);
            break;
        }
    }
    while (!candidates.empty() && count < StaffTransferMarket::ApplicantCount) {
        const auto index = static_cast<size_t>(host::Random::Range(0, static_cast<int>(candidates.size())));
        if (Excluded(rejectees, *candidates[index], club._clubID))
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
        else
            TakeApplicant(request, candidates, index, count);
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

void StaffTransferMarket::ProcessSearches()
{
    // Kept between passes: a pass is a hot step of every other day.
    static SearchPools pools;
    static Candidates candidates;
    pools.Fill();
    const Club* myClub = World::MyClub();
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
            Search(request, *request._requestee, pools, pools.byRole[role], candidates);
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
