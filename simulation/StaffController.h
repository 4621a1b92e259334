#pragma once

#include "host/core/Event.h"
#include "model/StaffSearchRequest.h"
#include "model/StaffType.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Club;
class Staff;
class TRVUser;

// What the world's staff rules did since the program started, for the headless run's figures.
struct StaffTally {
    std::array<int64_t, static_cast<size_t>(StaffType::Max)> caretakers{};
    int64_t managersSackedByComputerClubs = 0;
    int64_t staffRetired = 0;
};

// The rules over a club's ten staff posts: the only place where staff join or leave a club. The
// posts themselves are the club's (Club::_allStaff), so the club's own rules read them; a
// caretaker standing in a post is owned here, by its post, and never enters the data store.
class StaffController {
public:
    static constexpr int32_t wageMultiplierWhenPromotingToManager = 2;
    static constexpr int PostCount = static_cast<int>(StaffType::Max);
    using Posts = std::array<Staff*, static_cast<size_t>(StaffType::Max)>;

    // Made by the club, for the club; the posts are the club's own until Initialise fills them.
    explicit StaffController(Club& club);
    StaffController(const StaffController&) = delete;
    StaffController& operator=(const StaffController&) = delete;
    ~StaffController();

    // ---- Posts (StaffController.cpp).
    // Binds the club and fills the posts from the staff records of the club.
    void Initialise(Club& club);
    Club* GetClub() const { return _parentClub; }
    // Load of a new game: every holder without a wage gets a first one.
    void InitialiseWages();
    // The holder of a post; an empty post 0 to 7 gets a caretaker once the club is set up (before, the
    // post as it stands). None for any other role.
    Staff* GetStaffMember(StaffType type);
    Staff* GetStaffMember(int role) { return GetStaffMember(static_cast<StaffType>(role)); }
    // The posts as they are, without caretakers made.
    const Posts& GetAllStaff() const;
    // Puts a record into a post as it is (the load's and the tests' set-up); none empties it.
    void SetStaffMember(StaffType type, Staff* staff);
    static bool ShouldHireCaretaker(StaffType type);
    // Empty or held by a caretaker.
    bool IsVacant(StaffType type) const;

    Staff* CreateCaretaker(StaffType position);
    Staff* CreateCaretakerFromAssistantManager(StaffType position);

    // ---- Hiring and firing (StaffHiring.cpp).
    void Hire(Staff* hiree, int32_t wage, int32_t fee, int term, int32_t withAlternateSigningOnFee);
    void Fire(Staff* firee, bool severance, bool retiring, bool firedByBoard);
    void CheckAssistantAndCoachAfterFiringManager(bool wouldNotRenew);
    void CheckManagerWantsStaff(Staff& newManager, bool forNewManager);
    // A computer club's review of its manager (1 November, 2 December, 3 January).
    void StaffReview(int reviewIndex);
    void ForceHireManagerIfPositionVacant();
    void HireFirstStaffForAnyClubMode();
    // The user takes the manager's post as a player-manager, and hands it back.
    void SetPlayerAsManager();
    void RestoreNonPlayerManager();

    // ---- Ratings, levels, wages and morale (StaffController.cpp).
    int32_t GetStaffRating();
    float GetWeightedStaffRating();
    float GetCoachingLevel() const;
    float GetCommercialLevel() const;
    int32_t GetTotalStaffWage() const;
    int32_t GetAverageStaffWageExcludingManager() const;
    static int32_t GetDefaultSeverence(const Staff& staff);
    void MaxStaffMorale();
    void BoostStaffMoraleByAmount(float amount);
    void AdjustStaffMoraleForAnyClubMode();
    int32_t GetAverageStaffMorale() const;
    // The term of the role's title; empty for no role.
    static std::string GetStaffRoleString(int role);
    // What the club would pay a staff member in his role, at base b of the wage budget.
    int32_t GetRoleWageEstimate(const Staff& staff, float base) const;

    // ---- Searches and the interim manager (StaffSearches.cpp).
    void ProcessStaffActions(bool myClub);
    void ProcessSearchRequests(bool myClub);
    void ProcessSearchRequestsForMyClub();
    bool AddSearchRequest(const std::shared_ptr<StaffSearchRequest>& request);
    void ClearSearchRequests(bool removeFromMarket);
    const std::vector<std::shared_ptr<StaffSearchRequest>>& GetCurrentSearches() const { return _currentSearches; }
    // What an overspent wage budget v (0 or less) costs an applicant's score; a budget of 0 or
    // less counts as 1 and the cost is bounded.
    static constexpr int32_t MaxWageBudgetPenalty = 10000;
    static int32_t WageBudgetPenalty(double overspend, int32_t weeklyWageBudget);
    // The wage the manager asks for when a new colleague earns more than he does.
    static int32_t ImprovedDealAsk(int32_t colleagueWage);
    void PromoteAssistantManagerToManager();
    void RestoreManagerToAssistantManager();
    int32_t CalcManagerWageWhenPromotingAsssistant();
    void MakeAssistantManagerPromotionPermanent();
    void AskToMakeAssistantManagerPromotionPermanent(bool assistantOfferedResignation);

    // ---- Contracts (StaffContracts.cpp).
    void CheckForAndWarnAboutEndingContracts();
    void ManagerContractReminder(int delay);
    void FinalStaffContractsExpiringReminder();
    void RetireRetirees(bool firstSeason);
    void RenegotiateContractsAndDetermineRetirees(bool firstSeason);

    // Every move of a staff member: (staff, from, to, fee), the pool as none. A hire from a club
    // raises its leaving (to none, fee 0) and then its joining with the fee.
    static inline host::Event<Staff*, Club*, Club*, int32_t> StaffMoved;

    using Tally = StaffTally;
    static inline Tally tally;
    // A fault of the posts, or empty: a member in two posts or clubs, a holder whose role or club
    // is not his post's, or an empty post 0 to 7 after a read.
    static std::string CheckWorldPosts();

private:
    Staff*& Post(StaffType type);
    Staff* PostHolder(StaffType type) const;
    // The post's holder when he is a real staff member (not empty, no caretaker, not the user).
    Staff* RealHolder(StaffType type) const;
    bool IsMyClub() const;
    // The post's caretaker leaves it; he lives as long as the caller keeps him.
    std::unique_ptr<Staff> TakeCaretaker(StaffType type);
    // A caretaker made for a post takes it, ending the one it replaces.
    Staff* PlaceCaretaker(StaffType type, std::unique_ptr<Staff> caretaker);
    std::unique_ptr<Staff> NewCaretaker(StaffType position) const;
    // A holder leaves the post for the pool; a caretaker leaves by ending.
    void ReleaseToPool(Staff& staff);
    void MoveToPost(StaffType from, StaffType to);
    static void RetireStaff(Staff& staff);
    int FindPost(const Staff& staff) const;

    void HireAtMyClub(Staff& hiree, StaffType role);
    void HireManagerAtMyClub(Staff& hiree, TRVUser& user);
    void FireAtMyClub(Staff& firee, StaffType role, bool severance, bool firedByBoard, bool wouldNotRenew);
    void FiredManagerPress(Staff& firee, bool severance, bool firedByBoard, bool playingAsManager);
    void RenegotiateAtMyClub(bool firstSeason);
    void RenegotiateAtComputerClub();
    void ScoreAndOffer(StaffSearchRequest& request);
    void MakeOffer(StaffSearchRequest& request, Staff& applicant);
    void ContractWarning(Staff& staff, int managerRating, bool playingAsManager);

    Club* _parentClub = nullptr;
    // Initialise has filled the posts: from then on an empty post has its caretaker.
    bool m_postsFilled = false;
    std::vector<std::shared_ptr<StaffSearchRequest>> _currentSearches;
    // The caretaker of each post, while one stands in it.
    std::array<std::unique_ptr<Staff>, static_cast<size_t>(StaffType::Max)> m_caretakers;
};
