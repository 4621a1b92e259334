#pragma once

#include "host/core/Date.h"
#include "host/core/InsertionMap.h"
#include "model/StaffSearchRequest.h"
#include "model/StaffType.h"
#include "model/World.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Club;
class Staff;

// The offers made to one staff member and not yet answered, in the order they came.
struct StaffOfferList {
    Staff* offeree = nullptr;
    std::vector<std::shared_ptr<StaffTransferOffer>> offers;
};

// Where the user's approach for a staff member of another club stands.
enum class StaffTransferState : int32_t {
    none = 0,
    feeAccepted = 1,
    wagesProposed = 2,
};

// The user's approach for one staff member.
struct StaffBidDetails {
    static constexpr const char* JsonTypeName = "StaffBidDetails";

    StaffTransferState state = StaffTransferState::none;
    host::Date timeStamp;
    int32_t fee = 0;
    int32_t numBids = 0;

    template <class V>
    void Visit(V& v)
    {
        v("state", state);
        v("timeStamp", timeStamp);
        v("fee", fee);
        v("numBids", numBids);
    }
};

// One recent staff move; the clubs are absent for the pool.
struct StaffTransferHistory {
    Staff* staff = nullptr;
    host::Date timeStamp;
    Club* from = nullptr;
    Club* to = nullptr;
    int32_t term = 0;
    void AddTransfer(Staff& movedStaff, const host::Date& date, Club* fromClub, Club* toClub, int32_t years);
};

// The staff-market screen's search.
struct StaffFilter {
    std::string _name;
    bool _interested = true;
    int32_t _minAge = 0;
    int32_t _maxAge = 100;
    int32_t _minRating = 0;
    int32_t _maxRating = 100;
    int32_t _minWage = 0;
    int32_t _maxWage = 1000000;
    StaffType _staffRole = StaffType::Max;
    std::string contractStatus = "All";
    // 5: any style.
    int32_t _playStyle = 5;
    int32_t sortOrder = 0;
};

// What the staff market did since the program started, for the headless run's figures.
struct StaffMarketTally {
    int64_t approaches = 0;
    int64_t recommendations = 0;
    int64_t forcedHires = 0;
};

// The staff market, a static registry: every club's open searches by role, the offers waiting for
// an answer, the user's own approaches and the staff moves of the last days.
class StaffTransferMarket {
public:
    using RequestPtr = std::shared_ptr<StaffSearchRequest>;
    using RoleList = std::vector<RequestPtr>;
    static constexpr int ApplicantCount = 6;
    static constexpr size_t RoleCount = static_cast<size_t>(StaffType::Max);

    // ---- State, history and the file (StaffTransferMarket.cpp, StaffTransferMarketSave.cpp).
    // Empties the registry for a reload or a new game; the role lists made stay, empty.
    static void HardReset();
    // The user's approaches age, then the history.
    static void DailyUpdate();
    static void AddToGlobalTransferHistory(Staff& staff, const host::Date& date, Club* from, Club* to, int term);
    static void UpdateGlobalStaffTransferHistory();
    static std::vector<StaffTransferHistory>& GetGlobalStaffTransferHistory() { return globalStaffTransferHistory; }
    // Marks the request for deletion and takes it off its role's list (at the end of the answers
    // while they are given).
    static void RemoveSearchRequest(const RequestPtr& request);
    // From HoldRemovals on, RemoveSearchRequest only marks the request; ReleaseHeldRemovals takes
    // the marked ones off their lists.
    static void HoldRemovals();
    static void ReleaseHeldRemovals();
    // Empties every role list that exists.
    static void ClearSearchRequests();
    // The role's list, made on first use.
    static RoleList& MakeRoleList(StaffType type);
    static bool RoleListExists(StaffType type);
    // "StaffTransfers.txt": the registry as text, and read back whole after a check of every value
    // (throws naming the file; nothing is changed then).
    static std::string SaveText();
    static void LoadText(const std::string& text);

    // ---- Searches (StaffTransferMarketSearches.cpp).
    static void AddSearchRequest(const RequestPtr& request);
    static RequestPtr DoesRequestExistForClub(const Club& club, StaffType staffType);
    static void ProcessSearches();
    static std::vector<Staff*> GetPotentialStaffForRole(Club& club, StaffType staffType, bool interestedOnly,
                                                        bool freeAgentsOnly, bool forceHireForMyClub,
                                                        bool restrictByFacilities);
    static std::vector<Staff*> FilterPotentialStaffForRole(std::vector<Staff*> pool, Club& club, bool interestedOnly,
                                                           bool restrictByFacilities);
    static Staff* FindNextBestStaffMemberForClub(Club& club, StaffType staffType, const std::vector<int32_t>& rejected,
                                                 bool forceHireForMyClub);
    static int32_t GetStaffSuitability(const Staff& staff, Club* club);
    static void SetUpStaffApplicants(StaffType staffType);
    static Staff* FindRumouredManagerForRole(Club& club);

    // ---- Offers and the user's approaches (StaffTransferMarketOffers.cpp).
    static void MakeOffer(Staff& staff, const std::shared_ptr<StaffTransferOffer>& offer);
    static bool HasOfferBeenMadeForStaffMember(const Staff& staff);
    static bool OpenOffersForStaffInThisRole(StaffType role);
    static void ProcessOffers();
    static void InformMyClubIfNeeded(const Club* joiningClub, bool anyBidsFromOurClub, Staff& staff);
    static void ClearActiveOffers(const std::vector<Staff*>& staffMoveToMyClub);
    // An offer that leaves unanswered: its fee goes back to its club and its search starts again.
    static void OfferDropped(const StaffTransferOffer& offer);
    static void PlayerBidMade(const Staff& staff, int32_t fee, bool accepted);
    static void PlayerWagesProposed(const Staff& staff, bool rejectedOutright);
    static void PlayerWagesRejected(const Staff& staff);
    static void ClearPlayerBid(const Staff& staff);
    static void ClearPlayerBids();
    static void UpdatePlayerBids();
    static int32_t GetLastPlayerBidAmount(const Staff& staff);
    static bool HasHadBidAccepted(const Staff& staff);
    static bool IsPlayerBidOpen(const Staff& staff, StaffTransferState& state);
    static int32_t GetNumPlayerBids(const Staff& staff);

    // ---- The user's club (StaffTransferMarketMyClub.cpp).
    static void ProcessSearchesForMyClub();
    static std::vector<Staff*> GetAvailableStaff(const StaffFilter* filter);

    // At start-up: the day's row that is the staff market's own work, and its saved part.
    static void Install();

    // After a load, the data store's staff list itself; not saved.
    static inline const World::StaffVector* s_transferList = nullptr;
    // The open searches, one list per role, by the role's number; a list exists once made.
    static inline std::array<RoleList, RoleCount> SearchRequests;
    static inline std::array<bool, RoleCount> s_roleListMade{};
    // The offers waiting for an answer, by staff id, in the order they came.
    static inline host::InsertionMap<int32_t, StaffOfferList> ActiveOffers;
    static inline host::InsertionMap<int32_t, StaffBidDetails> openPlayerBids;
    static inline std::vector<StaffTransferHistory> globalStaffTransferHistory;
    // The id of the next search request.
    static inline int32_t IDIter = 0;
    static inline bool loadComplete = false;
    // While the answers are given, the searches they end, taken off their lists together after.
    static inline bool s_removalsHeld = false;
    static inline std::vector<RequestPtr> s_heldRemovals;
    static inline StaffMarketTally tally;
};
