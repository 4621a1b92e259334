// The user's vacant posts: the manager's recommendations, the board's warning and forced hires;
// and the staff-market screen's list.
#include "markets/staff/StaffTransferMarket.h"

#include "host/core/Localisation.h"
#include "host/core/Random.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/ClubMessages.h"
#include "model/DateManager.h"
#include "model/MailType.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "simulation/StaffController.h"

#include <cctype>

namespace {

// The manager recommends on every third search day up to this one.
constexpr int32_t kLastRecommendationDay = 14;
// A candidate with fewer whole months left joins without compensation.
constexpr int kMonthsForCompensation = 3;

// Closed for all of June and up to 7 July; 8 July is open again. Days keep being counted
// meanwhile, so a hire day that falls in the closed weeks is passed over and the next one is used.
bool OpenSeason(const host::Date& date)
{
    return !(date.Month() == 6 || (date.Month() == 7 && date.Day() <= 7));
}

// The board hires on the role's first day, then on every third day after it.
bool HireDay(int32_t d, int32_t first) { return d == first || (d % 3 == 0 && d > first); }

// Fed to HireDay, 17 gives days 17, 18, 21, 24; 15 gives 15, 18, 21; 13 gives 13, 15, 18. A role
// with 0 is never filled by the board, as Step asks for a first day above 0.
int32_t FirstHireDay(StaffType role)
{
    switch (role) {
    case StaffType::Manager: return 17;
    case StaffType::AssistantManager:
    case StaffType::Coach:
    case StaffType::AcademyManager:
    case StaffType::Scout: return 15;
    case StaffType::Physiotherapist:
    case StaffType::CommercialManager:
    case StaffType::SportsScientist: return 13;
    default: return 0;
    }
}

bool Recommends(StaffType role)
{
    return role == StaffType::AssistantManager || role == StaffType::Coach || role == StaffType::AcademyManager ||
           role == StaffType::Scout;
}

std::string BoardText() { return Utils::StringFormat(host::Localisation::Get("The_Board")); }

// Anyone over 21 gets a term of 2. For the younger a draw decides, and a contract near its end
// makes the longer term likelier: a draw of 50 gives 2 with 12 months left, but 1 with 13.
int ContractTerm(Staff& candidate)
{
    constexpr int kAdultAge = 21;
    if (candidate.GetAge() > kAdultAge) return 2;
    const int draw = host::Random::Range(0, 100);
    const int threshold = candidate.GetRemainingContractMonths() <= 12 ? 40 : 60;
    return draw > threshold ? 2 : 1;
}

void ForceHire(Club& club, StaffSearchRequest& request)
{
    Staff* candidate = StaffTransferMarket::FindNextBestStaffMemberForClub(club, request._type, request._rejectees, true);
    if (!candidate) {
        // A failed search still uses up the day, because Step leaves the counting to this method
        // on hire days.
        ++request._searchDuration;
        return;
    }
    int32_t wage = 0;
    int32_t minimumWage = 0;
    candidate->GetNewMinimumAndAgentDemands(&club, wage, minimumWage);
    // With 2 months left he comes free, with 3 his club is paid. Fee and term are worked out
    // before Hire, while his old club and contract still stand.
    const bool compensated = candidate->GetClub() && candidate->GetRemainingContractMonths() >= kMonthsForCompensation;
    const int32_t fee = compensated ? candidate->GetCompensationValue(&club) : 0;
    const int term = ContractTerm(*candidate);
    club._staffController->Hire(candidate, wage, fee, term, -1);
    MailManager::AddMail(MailType::ManagerForceHire, BoardText(), 7, 0, -1, nullptr, candidate, &club, fee, std::nullopt,
                         wage);
    ++StaffTransferMarket::tally.forcedHires;
}

void Recommend(Club& club, const Staff& manager, StaffSearchRequest& request)
{
    Staff* candidate = StaffTransferMarket::FindNextBestStaffMemberForClub(club, request._type, request._rejectees, false);
    if (!candidate) return;
    MailManager::AddMail(MailType::ManagerStaffRecommend, manager._name, 14, 0, -1, nullptr, candidate, &club);
    // Whoever was recommended goes on the request's rejected list, which is handed to the next
    // recommendation and to ForceHire as well, so each mail can name someone new.
    request._rejectees.push_back(candidate->_staffID);
    ++StaffTransferMarket::tally.recommendations;
}

// What holds for the whole day, fixed before the first request is stepped, so that a hire made
// during the walk does not change the rules for the requests after it.
struct MyClubDay {
    Club& club;
    bool open;
    bool playingAsManager;
    // The manager as the day began, none when the post was vacant or held by a caretaker: a
    // manager hired today moves the other posts from tomorrow on. A real manager record is never
    // deleted, a caretaker's is when the post is filled, so he is not kept.
    const Staff* manager;

    // Moves one request on by a day. The count rises once on each path, here or in ForceHire,
    // except after a successful hire and while there is no manager, when the other roles' counts
    // stand still.
    void Step(StaffSearchRequest& request) const
    {
        const StaffType role = request._type;
        int32_t& d = request._searchDuration;
        if (role == StaffType::Manager) {
            // The warning comes nine days before the first forced hire and does not depend on the
            // season.
            if (d == 8) ClubMessages::FromClub(club, TickerTapePanelType::WarnManagerForceHire, "ButtonOkay", 0);
            if (open && HireDay(d, FirstHireDay(role))) ForceHire(club, request);
            else ++d;
            return;
        }
        // Under a caretaker manager nobody is appointed or recommended.
        if (!manager) return;
        const int32_t first = FirstHireDay(role);
        if (first > 0 && open && HireDay(d, first)) {
            ForceHire(club, request);
            return;
        }
        // With the count starting at 0 this falls on days 0, 3, 6, 9 and 12, ahead of the first
        // hire day of these roles, 15. A user who is the manager himself gets no recommendations,
        // though the board still hires for him.
        if (Recommends(role) && !playingAsManager && d <= kLastRecommendationDay && d % 3 == 0)
            Recommend(club, *manager, request);
        ++d;
    }
};

// Only the text is lowered, so the word must be given in lower case. The cast to unsigned char is
// needed because std::tolower is undefined for negative values.
bool EqualsIgnoringCase(const std::string& text, const char* word)
{
    std::string lowered = text;
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered == word;
}

// Each test can only rule a person out. An empty name, the role Max, play style 5 and a contract
// status other than the two tested rule out nobody.
bool PassesFilter(Staff& staff, const StaffFilter& filter, Club* myClub)
{
    if (myClub && staff._clubID == myClub->_clubID) return false;
    if (!filter._name.empty() && staff._name.find(filter._name) == std::string::npos) return false;
    if (filter._staffRole != StaffType::Max && staff._position != filter._staffRole) return false;
    const bool employed = staff.GetClub() != nullptr;
    if (EqualsIgnoringCase(filter.contractStatus, "under contract") && !employed) return false;
    if (filter.contractStatus == "Free Agent" && employed) return false;
    const int32_t wage = staff._wage();
    // A wage of 0 passes whatever the wage limits are.
    if (wage != 0 && (wage < filter._minWage || wage > filter._maxWage)) return false;
    // At the full range of 0 to 100 the rating is not looked at.
    if ((filter._minRating > 0 || filter._maxRating < 100) &&
        (staff._rating < filter._minRating || staff._rating > filter._maxRating))
        return false;
    if (filter._playStyle != 5 && staff._preferredPlaystyle() != filter._playStyle) return false;
    return !filter._interested || staff.IsStaffMemberAtractedToClub(myClub);
}

} // namespace

void StaffTransferMarket::ProcessSearchesForMyClub()
{
    Club* myClub = World::MyClub();
    if (!myClub) return;
    const TRVUser* user = World::CurrentUser();
    const Staff* manager = myClub->_allStaff[static_cast<size_t>(StaffType::Manager)];
    // An id of -1 marks a caretaker, who counts as no manager here.
    if (manager && manager->_staffID == -1) manager = nullptr;
    const MyClubDay day{*myClub, OpenSeason(DateManager::gameDate), user && user->PlayingInManagerRole, manager};
    for (size_t role = 0; role < RoleCount; ++role) {
        // While the user's club has an offer open to someone of this role, the role's requests are
        // skipped and their days do not count.
        if (!s_roleListMade[role] || OpenOffersForStaffInThisRole(static_cast<StaffType>(role))) continue;
        RoleList& list = SearchRequests[role];
        // From the last to the first: a forced hire takes its request off the list.
        for (size_t i = list.size(); i-- > 0;) {
            // Checked again because a hire may have shortened the list by more than one entry.
            if (i >= list.size()) continue;
            // A copy of the shared pointer, not a reference: it keeps the request alive when the
            // hire removes it from the list during Step.
            const RequestPtr request = list[i];
            if (request->_active && request->_requesteeID == myClub->_clubID) day.Step(*request);
        }
    }
}

std::vector<Staff*> StaffTransferMarket::GetAvailableStaff(const StaffFilter* filter)
{
    Club* myClub = World::MyClub();
    std::vector<Staff*> found;
    for (const auto& staff : World::StaffList()) {
        // Staff with a club id of 0 or below are left out even without a filter. The pointers
        // returned still belong to the world's staff list.
        if (staff->_clubID <= 0) continue;
        if (!filter || PassesFilter(*staff, *filter, myClub)) found.push_back(staff.get());
    }
    return found;
}
