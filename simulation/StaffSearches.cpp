/*
 * Fills a club's staff posts through searches shared with the staff transfer market, and moves an
 * assistant manager into the manager's post and back. A computer club opens searches for its empty
 * posts, scores the applicants found and makes an offer to the best, while the user's club opens
 * or retires searches as its posts empty and fill. Requests are shared pointers, handed to the
 * market and kept in _currentSearches. The promotion functions rely on a flag in the user's
 * message data that tells which post the assistant now holds.
 */
#include "simulation/StaffController.h"

#include "markets/staff/StaffTransferMarket.h"
#include "model/Club.h"
#include "model/ClubMessages.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/StaffRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace StaffRules;

namespace {

bool SearchedByComputerClub(StaffType role, int leagueTier)
{
    return (role != StaffType::OverseasScout && role != StaffType::U23Manager) || leagueTier == 1 || leagueTier == 2;
}

// A search day from the fifteenth on raises what the club pays by a fifth.
bool Raised(int totalDays) { return totalDays >= 15; }

} // namespace

void StaffController::ProcessStaffActions(bool myClub)
{
    if (myClub)
        ProcessSearchRequestsForMyClub();
    else
        ProcessSearchRequests(false);
}

// Keeps one search per role: a null request or a second one for a role already searched is refused
// with false. The request joins this club's list and is not passed to the market here.
bool StaffController::AddSearchRequest(const std::shared_ptr<StaffSearchRequest>& request)
{
    if (!request) return false;
    for (const auto& search : _currentSearches)
        if (search->_type == request->_type) return false;
    _currentSearches.push_back(request);
    return true;
}

void StaffController::ClearSearchRequests(bool /*removeFromMarket*/) { _currentSearches.clear(); }

// ---- Computer clubs.

void StaffController::ProcessSearchRequests(bool /*myClub*/)
{
    const int leagueTier = _parentClub->GetTier(false);
    for (int post = 0; post < PostCount; ++post) {
        const auto role = static_cast<StaffType>(post);
        if (!SearchedByComputerClub(role, leagueTier) || RealHolder(role) != nullptr) continue;
        const bool searching = std::any_of(_currentSearches.begin(), _currentSearches.end(),
                                           [role](const auto& search) { return search->_type == role; });
        if (searching) continue;
        auto request = std::make_shared<StaffSearchRequest>();
        request->_active = true;
        request->_requesteeID = _parentClub->_clubID;
        request->_requestee = _parentClub;
        request->_type = role;
        StaffTransferMarket::AddSearchRequest(request);
        _currentSearches.push_back(std::move(request));
    }
    // From the last to the first: an offer may end a search in the market's hands.
    for (size_t i = _currentSearches.size(); i-- > 0;) {
        StaffSearchRequest& request = *_currentSearches[i];
        if (request._active || request._applicants.empty() || request._stage != TransferStage::ApplicantsFound) continue;
        ScoreAndOffer(request);
    }
}


// A budget already spent counts against the applicant in proportion to the weekly budget; a budget
// of 0 or less is taken as 1 and the penalty bounded, so the sum stays a whole number.
int32_t StaffController::WageBudgetPenalty(double overspend, int32_t weeklyWageBudget)
{
    const double divisor = static_cast<double>(std::max(weeklyWageBudget, 1));
    // An overspend is negative, so dividing by -0.001 gives a positive count of thousandths of the
    // weekly budget: -550 against 100000 gives 5.5, cut to 5, and a result of 9. An overspend of
    // exactly 0 still costs 4.
    const double penalty = overspend / divisor / -0.001;
    return 4 + static_cast<int32_t>(std::clamp(penalty, 0.0, static_cast<double>(MaxWageBudgetPenalty)));
}

// Adds up points for each applicant and makes an offer to the highest; when nobody qualifies the
// search is reopened. The applicants are cleared either way.
void StaffController::ScoreAndOffer(StaffSearchRequest& request)
{
    const FinanceController& finance = _parentClub->GetFinanceController();
    const int clubRating = _parentClub->GetClubRating();
    const std::string nationality = Utils::GetNationality(_parentClub->GetCountry());
    const int d = request._totalDays;
    // Counted before the loop, so applicants turned away in this pass do not raise a free agent's
    // points.
    const int r = static_cast<int>(request._rejectees.size());
    const int32_t remainingWage = finance.GetRemainingWageBudget(true);
    const int32_t weeklyWage = finance.GetWeeklyWageBudget();
    const int32_t transferBudget = finance.GetRemainingTransferBudget(true);
    Staff* best = nullptr;
    int bestScore = -10000;
    for (const StaffKeyPair& applicant : request._applicants) {
        Staff* staff = applicant._staff;
        if (staff == nullptr) continue;
        const int a = staff->_rating;
        int s = staff->_nationality == nationality ? _parentClub->GetTier(true) : 0;
        if (staff->_preferredPlaystyle() == _parentClub->_playingStyle) s += 1;
        int32_t w = GetRoleWageEstimate(*staff, 0.06f);
        // An applicant whose minimum is above the estimate is noted in the rejectees, which also
        // raises what free agents score in later passes of this search, up to the cap of 7.
        if (staff->GetMinimumWage() > w) {
            request._rejectees.push_back(staff->_staffID);
            continue;
        }
        double v = static_cast<double>(remainingWage) - w;
        // The holder's wage would be freed by replacing him, so it counts as money in hand.
        if (const Staff* holder = PostHolder(staff->_position)) v += holder->_wage();
        s += v > 0 ? 2 : -WageBudgetPenalty(v, weeklyWage);
        if (staff->_clubID == Club::FREE_AGENT) {
            s += std::min(r + 2, 7);
        } else {
            // The remaining contract plus ten, times a wage adjusted by 5 percent per rating
            // point, then halved: contract 50, four points above the club and a wage of 1000 give
            // 60 * 1200 / 2 = 36000. The 64-bit product keeps long contracts and high wages from
            // overflowing.
            int64_t fee = static_cast<int64_t>(staff->GetRemainingContract() + 10) *
                          static_cast<int32_t>((static_cast<float>(a - clubRating) * 0.05f + 1.0f) * static_cast<float>(w)) / 2;
            if (Raised(d)) {
                w = static_cast<int32_t>(static_cast<float>(w) * 1.2f);
                fee = static_cast<int64_t>(static_cast<double>(fee) * 1.2);
            }
            // Too dear for now: he is passed over without joining the rejectees, unlike an
            // applicant whose minimum wage is too high.
            if (fee > transferBudget) continue;
            s += w < staff->_wage() ? -15 : -5;
        }
        const int k = a - clubRating;
        // Points below the club cost double: k = -3 gives -7, 0 gives -1, 1 gives 2 and 5 gives 6.
        s += k < 1 ? 2 * k - 1 : k + 1;
        // Strictly greater, so of equal scores the earlier applicant wins.
        if (s > bestScore) {
            bestScore = s;
            best = staff;
        }
    }
    if (best == nullptr) {
        request._stage = TransferStage::Searching;
        request._active = true;
    } else {
        MakeOffer(request, *best);
    }
    request._applicants.clear();
}

// Works out the wage and fee afresh from the yearly wage budget instead of taking them from the
// scoring, and holds the fee back from the transfer funds before the market sees the offer.
void StaffController::MakeOffer(StaffSearchRequest& request, Staff& applicant)
{
    FinanceController& finance = _parentClub->GetFinanceController();
    // The bound of -20 keeps the wage share at about 0.01 or more and the fee factor from going
    // below zero.
    const int f = std::max(applicant._rating - _parentClub->GetClubRating(), -20);
    const float share = Staff::GetWageModifier(applicant._position);
    auto offer = std::make_shared<StaffTransferOffer>();
    offer->_wageAmount = static_cast<int32_t>((static_cast<float>(f) * 0.0025f + 0.06f) *
                                              static_cast<float>(finance._wageBudget) / 52.0f * share);
    if (applicant._clubID != Club::FREE_AGENT) {
        const int weeks = std::min(applicant.GetRemainingContract(), 104) + 10;
        const auto perWeek = static_cast<int32_t>((static_cast<float>(f) * 0.05f + 1.0f) * static_cast<float>(offer->_wageAmount));
        const int64_t fee = static_cast<int64_t>(weeks) * perWeek / 2;
        // The fee is at least five weeks' wages; at f = -20 the factor is 0 and this floor
        // decides.
        offer->_feeAmount = static_cast<int32_t>(std::max<int64_t>(fee, 5LL * offer->_wageAmount));
    }
    // The same limit as Raised: day 15 is the first with the higher pay.
    if (request._totalDays > 14) {
        offer->_wageAmount = static_cast<int32_t>(offer->_wageAmount * 1.2);
        offer->_feeAmount = static_cast<int32_t>(offer->_feeAmount * 1.2);
    }
    // Rounded before the funds are withheld, so the sum held back equals the sum offered.
    offer->_feeAmount = static_cast<int32_t>(Utils::RoundToSignificantFigure(offer->_feeAmount));
    finance.WitholdTransferFunds(offer->_feeAmount);
    offer->_linkedRequestID = request._requestID;
    // The request came as a reference; the offer needs the shared pointer that owns it, found here
    // by address.
    for (const auto& search : _currentSearches)
        if (search.get() == &request) offer->_linkedRequest = search;
    offer->_clubID = _parentClub->_clubID;
    offer->_club = _parentClub;
    // Staged first: an offer the market cannot take starts the search again.
    request._stage = TransferStage::OfferMade;
    StaffTransferMarket::MakeOffer(applicant, offer);
}

// ---- The user's club: its searches follow the posts day by day.

void StaffController::ProcessSearchRequestsForMyClub()
{
    for (int post = 0; post <= static_cast<int>(StaffType::SportsScientist); ++post) {
        const auto role = static_cast<StaffType>(post);
        std::shared_ptr<StaffSearchRequest> request = StaffTransferMarket::DoesRequestExistForClub(*_parentClub, role);
        if (IsVacant(role)) {
            if (!request) {
                request = std::make_shared<StaffSearchRequest>();
                request->_active = true;
                request->_requesteeID = _parentClub->_clubID;
                request->_requestee = _parentClub;
                request->_type = role;
                request->_searchDuration = 3;
                StaffTransferMarket::AddSearchRequest(request);
                _currentSearches.push_back(std::move(request));
            } else if (!request->_active) {
                request->_active = true;
                request->_stage = TransferStage::Searching;
            }
        } else if (request) {
            // Marked finished before it leaves the market, since _currentSearches may still share
            // it.
            request->_active = false;
            request->_stage = TransferStage::AwaitingDeletion;
            request->_rejectees.clear();
            StaffTransferMarket::RemoveSearchRequest(request);
        }
    }
    StaffTransferMarket::ProcessSearchesForMyClub();
}

// ---- The interim manager.

// The holder of one post takes the other: its holder is paid off to the pool, a caretaker ends,
// and a new caretaker stands in the post he left.
void StaffController::MoveToPost(StaffType from, StaffType to)
{
    // The mover is used without a null check, so the from post must be held; both callers return
    // early when they find nobody there.
    Staff* mover = Post(from);
    // This local keeps an outgoing caretaker alive until the function ends.
    std::unique_ptr<Staff> replaced = TakeCaretaker(to);
    if (Staff* old = Post(to)) {
        _parentClub->GetFinanceController().PaySeverance(GetDefaultSeverence(*old));
        ReleaseToPool(*old);
    }
    // A caretaker who moves stays owned by the post he holds.
    if (std::unique_ptr<Staff> moving = TakeCaretaker(from)) m_caretakers[static_cast<size_t>(to)] = std::move(moving);
    Post(from) = nullptr;
    Post(to) = mover;
    mover->_position = to;
    CreateCaretaker(from);
}

void StaffController::PromoteAssistantManagerToManager()
{
    Staff* assistant = PostHolder(StaffType::AssistantManager);
    TRVUser* user = World::CurrentUser();
    if (assistant == nullptr || user == nullptr) return;
    user->userMessageData.PromotedAssistantManagerToManager = true;
    // Saved before the cut below, which cannot be undone by arithmetic: 70 becomes 66, and 66 /
    // 0.95 is about 69.5.
    user->userMessageData.AssistantManagerRestoreRating = assistant->_rating;
    MoveToPost(StaffType::AssistantManager, StaffType::Manager);
    assistant->_rating = static_cast<int8_t>(static_cast<float>(assistant->_rating) * 0.95f);
    assistant->_wage(static_cast<int32_t>(Utils::RoundToSignificantFigure(assistant->_wage() * wageMultiplierWhenPromotingToManager)));
    if (assistant->GetContractExpiryYear() <= DateManager::GetEndOfSeasonDate().Year()) assistant->ExtendContract(1, -1);
}

void StaffController::RestoreManagerToAssistantManager()
{
    Staff* manager = PostHolder(StaffType::Manager);
    TRVUser* user = World::CurrentUser();
    if (manager == nullptr || user == nullptr) return;
    const Staff* standIn = PostHolder(StaffType::AssistantManager);
    // Copied as a string because a caretaker standing in may be destroyed during MoveToPost,
    // leaving standIn dangling.
    const std::string standInName = standIn ? standIn->_name : std::string();
    user->userMessageData.PromotedAssistantManagerToManager = false;
    MoveToPost(StaffType::Manager, StaffType::AssistantManager);
    manager->_rating = static_cast<int8_t>(user->userMessageData.AssistantManagerRestoreRating);
    manager->_wage(static_cast<int32_t>(Utils::RoundToSignificantFigure(manager->_wage() / 2)));
    NewMail mail = ClubMessages::FromTheBoard(MailType::AssistantManagerReturns, 7, 1);
    mail.staffID = manager->_staffID;
    mail.fixedText = standInName;
    MailManager::AddMail(mail);
}

// Gives twice the base wage for equal ratings and 0.05 more or less per point of difference: an
// assistant on 1000, five points above his club, gets 2.25 * 1000 = 2250 before rounding. With no
// such staff member the result is 0.
int32_t StaffController::CalcManagerWageWhenPromotingAsssistant()
{
    const TRVUser* user = World::CurrentUser();
    const bool promoted = user && user->userMessageData.PromotedAssistantManagerToManager;
    Staff* staff = GetStaffMember(promoted ? StaffType::Manager : StaffType::AssistantManager);
    if (staff == nullptr) return 0;
    const Club* club = staff->GetClub();
    const int clubRating = club ? const_cast<Club*>(club)->GetClubRating() : _parentClub->GetClubRating();
    // A promoted assistant already draws a manager's wage, so it is halved first, as
    // RestoreManagerToAssistantManager does.
    const int32_t base = staff->_position == StaffType::Manager ? staff->_wage() / 2 : staff->_wage();
    const double wage = (static_cast<double>(staff->_rating - clubRating) / 20.0 + 2.0) * base;
    return static_cast<int32_t>(Utils::RoundToSignificantFigure(wage));
}

void StaffController::MakeAssistantManagerPromotionPermanent()
{
    TRVUser* user = World::CurrentUser();
    const bool promoted = user && user->userMessageData.PromotedAssistantManagerToManager;
    // Worked out while the flag still stands, because the calculation uses it to pick the post.
    const int32_t wage = CalcManagerWageWhenPromotingAsssistant();
    if (Staff* staff = GetStaffMember(promoted ? StaffType::Manager : StaffType::AssistantManager))
        staff->_wage(static_cast<int32_t>(Utils::RoundToSignificantFigure(wage)));
    if (user) user->userMessageData.PromotedAssistantManagerToManager = false;
}

// Sends a message and changes no post or wage itself. With a club rating of 70, a rating of 67
// brings the refusal and 68 the offer, which quotes the wage that
// MakeAssistantManagerPromotionPermanent works out the same way.
void StaffController::AskToMakeAssistantManagerPromotionPermanent(bool assistantOfferedResignation)
{
    const TRVUser* user = World::CurrentUser();
    const bool promoted = user && user->userMessageData.PromotedAssistantManagerToManager;
    Staff* staff = GetStaffMember(promoted ? StaffType::Manager : StaffType::AssistantManager);
    if (staff == nullptr) return;
    const int32_t resigned = assistantOfferedResignation ? 1 : 0;
    if (staff->_rating < _parentClub->GetClubRating() - 2) {
        ClubMessages::FromStaff(*staff, TickerTapePanelType::AssistantManPromoteNo, "ButtonOkay", -1, {resigned});
    } else {
        ClubMessages::FromStaff(*staff, TickerTapePanelType::AssistantManPromoteOfferYes, "BtnYes", -1,
                                {2, CalcManagerWageWhenPromotingAsssistant(), resigned}, "BtnNo");
    }
}
