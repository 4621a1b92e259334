#pragma once

#include "host/core/Date.h"
#include "model/StaffSearchRequest.h"
#include "model/StaffType.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class Club;
class Staff;

// The offers made to one staff member and not yet answered, in the order they came.
struct StaffOfferList {
    Staff* offeree = nullptr;
    std::vector<std::shared_ptr<StaffTransferOffer>> offers;
};

// The staff market, a static registry: every club's open searches by role and the offers waiting
// for an answer. Its rules are not built yet: each member keeps what it is handed where that is
// all it does, and otherwise answers as a game without a staff market.
class StaffTransferMarket {
public:
    // Empties the searches, the offers and the id counter for a reload or a new game.
    static void HardReset();

    // Will age the user's approaches and the global history of moves.
    static void DailyUpdate();
    // Will look for applicants for the computer clubs' active searches.
    static void ProcessSearches();
    // Will look for applicants for the user's club's searches and show them to him.
    static void ProcessSearchesForMyClub();
    // Will decide the offers to staff outside the user's club, moving those who accept.
    static void ProcessOffers();

    // Numbers the request, sets it searching and files it under its role.
    static void AddSearchRequest(const std::shared_ptr<StaffSearchRequest>& request);
    // Marks the request for deletion and takes it off its role's list.
    static void RemoveSearchRequest(const std::shared_ptr<StaffSearchRequest>& request);
    // Empties the searches of every role at the end of a season.
    static void ClearSearchRequests();
    // Will find the club's last request for the role.
    static std::shared_ptr<StaffSearchRequest> DoesRequestExistForClub(const Club& club, StaffType staffType);
    // Will give the candidates for the club's post, rated around its manager.
    static std::vector<Staff*> GetPotentialStaffForRole(Club& club, StaffType staffType, bool interestedOnly,
                                                        bool freeAgentsOnly, bool forceHireForMyClub,
                                                        bool restrictByFacilities);
    // Will give the most suitable candidate for the post, skipping the rejected and the too dear.
    static Staff* FindNextBestStaffMemberForClub(Club& club, StaffType staffType, const std::vector<int32_t>& rejected,
                                                 bool forceHireForMyClub);
    // Will mail the user up to five unattached candidates for his club's vacant post.
    static void SetUpStaffApplicants(StaffType staffType);
    // Files a club's offer for a staff member (the user will be asked when the member is his).
    static void MakeOffer(Staff& staff, const std::shared_ptr<StaffTransferOffer>& offer);
    // Will record a move that concerns the user's country or a top division.
    static void AddToGlobalTransferHistory(const Staff& staff, const host::Date& date, const Club* from, const Club* to,
                                           int term);

    // At start-up: the day's row that is the staff market's own work, and its emptying with the world.
    static void Install();

    // The open searches, one list per role, by the role's number.
    static inline std::array<std::vector<std::shared_ptr<StaffSearchRequest>>, static_cast<size_t>(StaffType::Max)>
        SearchRequests;
    // The offers waiting for an answer, by staff id.
    static inline std::map<int32_t, StaffOfferList> ActiveOffers;
    // The id of the next search request.
    static inline int32_t IDIter = 0;
};
