/*
 * Moves staff into and out of a club's posts and runs what follows: payments, contracts, history,
 * mail, headlines and morale. A hire from another club first goes through the seller's own firing,
 * so the leaving is finished before the joining starts. Both directions end by refreshing the
 * club's staff rating, and at the user's club they branch into reactions that need a current user.
 * The computer clubs' manager review, the automatic hires and the first-staff hires feed the same
 * two entry points. The user's own spell as manager instead writes the post directly.
 */
#include "simulation/StaffController.h"

#include "host/core/Random.h"
#include "markets/negotiation/AgentTerms.h"
#include "markets/staff/StaffTransferMarket.h"
#include "media/MatchDayPrePressConference.h"
#include "messages/MailManager.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"
#include "model/BoardStyle.h"
#include "model/Club.h"
#include "model/ClubMessages.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/NewsPaperHeadline.h"
#include "model/Player.h"
#include "model/PreConferenceType.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "simulation/MoraleManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffRules.h"

#include <cmath>

using namespace StaffRules;

namespace {

void PostHeadline(NewsPaperHeadline kind, int32_t intparam1, int32_t intparam2 = -1)
{
    Newspaper::SetPendingNewspaper(kind, intparam1, std::nullopt, intparam2, -1, 1);
}

// A null club stands for the pool, so a dismissal is logged with no destination and a term of 0.
void AddToHistory(Staff& staff, Club* from, Club* to, int term)
{
    StaffTransferMarket::AddToGlobalTransferHistory(staff, DateManager::gameDate, from, to, term);
}

// A departing member's wish not to stay: the contract review and the resignations read it.
bool WouldNotRenew(Staff& staff)
{
    // One of the three is enough. The contract test is strict: with exactly as many days left as
    // the deadline, the member still counts as willing to stay.
    return staff._retiring || staff._wontRenew || staff.GetRemainingContractDays() < staff.GetDaysToContractDeadline();
}

bool PlayingAsManager(const TRVUser* user) { return user && user->PlayingInManagerRole; }

Player* HighestRatedPlayer(const Club& club)
{
    Player* best = nullptr;
    // Null entries are skipped and a tie keeps the earlier player; an empty squad gives null,
    // which the caller must test.
    for (Player* player : club._squad._allPlayers)
        if (player && (best == nullptr || player->GetRoundedOverallRating() > best->GetRoundedOverallRating())) best = player;
    return best;
}

constexpr MailType StaffJobMailFor(StaffType role)
{
    switch (role) {
    case StaffType::Manager:
    case StaffType::AssistantManager:
    case StaffType::Coach:
    case StaffType::AcademyManager: return MailType::StaffJobApply;
    default: return MailType::StaffJobApply2;
    }
}

} // namespace

// ---- Hire.

// A fifth more than the colleague, to the nearest 50 (a half to the even one).
int32_t StaffController::ImprovedDealAsk(int32_t colleagueWage)
{
    // The factor and the division are done in floating point, so the rounding happens once, on the
    // count of fifties. A colleague on 1030 gives 1236, which is 24.72 fifties, so 25 of them and
    // an ask of 1250.
    return static_cast<int32_t>(std::nearbyint(colleagueWage * 1.2 / 50.0)) * 50;
}

// Does nothing for a null hiree or one without a valid role. The post filled is the one named by
// the hiree's own position, so that must be right before the call.
void StaffController::Hire(Staff* hiree, int32_t wage, int32_t fee, int term, int32_t withAlternateSigningOnFee)
{
    if (hiree == nullptr || !IsRole(hiree->_position)) return;
    Club* seller = hiree->GetClub();
    const StaffType role = hiree->_position;
    FinanceController& finance = _parentClub->GetFinanceController();
    // The seller's own controller empties its post, with no severance since the member is bought,
    // not dismissed. If the seller is the user's club, its morale and message reactions run inside
    // this call.
    if (seller != nullptr) {
        finance.PayTransferFee(seller, fee, true);
        seller->_staffController->Fire(hiree, false, false, false);
    }
    // Must follow the seller's Fire, which reads the member's current club to know whom he leaves
    // and then sends him to the pool.
    hiree->SetClub(_parentClub);
    // The old holder goes without severance; a caretaker simply ends.
    std::unique_ptr<Staff> caretaker = TakeCaretaker(role);
    // A hiree who already stands in the post must not be released, or he would go to the pool just
    // after joining.
    if (Staff* old = Post(role); old != nullptr && old != hiree) ReleaseToPool(*old);
    Post(role) = hiree;
    hiree->_wage(static_cast<int32_t>(Utils::RoundToSignificantFigure(wage)));
    // Every stored contract ends on 30 June: the reload rebuilds the same day.
    const host::Date today = DateManager::gameDate;
    // The term counts calendar years, not full ones: a term of 2 signed in March or October 2030
    // ends on 30 June 2032 either way.
    hiree->SetContract(today, host::Date(today.Year() + term, 6, 30));
    // The fees are worked out from the stored, rounded wage rather than the wage passed in, so
    // they match what the contract pays.
    finance.PayAgentFee(hiree->_wage(), term);
    // A positive alternate fee replaces the usual signing-on fee; zero or less, such as the -1 of
    // the automatic hires, leaves it to be worked out from wage and term.
    if (withAlternateSigningOnFee <= 0)
        finance.PaySigningOnFee(hiree->_wage(), term, seller != nullptr);
    else
        finance.PaySigningOnFee(withAlternateSigningOnFee);
    // The filled role's search ends here. The shared pointer is copied first so that the request
    // outlives its erasure and can still be taken off the market. Erasing invalidates the
    // iterator, so the loop must stop at once.
    for (auto it = _currentSearches.begin(); it != _currentSearches.end(); ++it) {
        if ((*it)->_type != role) continue;
        std::shared_ptr<StaffSearchRequest> search = *it;
        search->_stage = TransferStage::AwaitingDeletion;
        _currentSearches.erase(it);
        StaffTransferMarket::RemoveSearchRequest(search);
        break;
    }
    if (IsMyClub()) HireAtMyClub(*hiree, role);
    AddToHistory(*hiree, seller, _parentClub, term);
    StaffMoved.Invoke(hiree, seller, _parentClub, fee);
    _parentClub->UpdateStaffRating();
}

// Without a current user nothing here runs, the closing budget check included. A manager takes his
// own path; the other roles share the morale update and the manager's possible wage complaint.
void StaffController::HireAtMyClub(Staff& hiree, StaffType role)
{
    TRVUser* found = World::CurrentUser();
    if (found == nullptr) return;
    TRVUser& user = *found;
    const int clubRating = _parentClub->GetClubRating();
    if ((role == StaffType::AssistantManager || role == StaffType::Coach) && hiree._rating > clubRating)
        PostHeadline(NewsPaperHeadline::StaffSign, hiree._staffID);
    if (role == StaffType::Manager) {
        HireManagerAtMyClub(hiree, user);
    } else {
        if (role == StaffType::Coach) user.ForceCoachToMatchYourPlayStyle = 0;
        if (role == StaffType::CommercialManager) _parentClub->GetFinanceController().RecalculateRemainingAdvertisingOffers(true);
        if (role == StaffType::OverseasScout) AchievementManager::UnlockAchievement(Achievement::HireOverseasScout);
        if (role == StaffType::U23Manager) {
            AchievementManager::UnlockAchievement(Achievement::HireU23Manager);
            ClubMessages::FromStaff(hiree, TickerTapePanelType::U23ManagerHired, "ButtonOkay", 1);
        }
        MoraleManager::UpdateMoraleAfterHiringStaff(hiree);
        const Staff* manager = RealHolder(StaffType::Manager);
        // A manager on a lower wage than the newcomer asks for a better deal, based on the
        // newcomer's wage and not his own. While one such request is pending no second is sent, so
        // several hires in a row don't pile them up.
        if (manager != nullptr && !user.PlayingInManagerRole && manager->_wage() < hiree._wage() &&
            !TickerTapeList::IsTickerTapePending(TickerTapePanelType::ManagerWantsImprovedDeal)) {
            ClubMessages::FromStaff(*manager, TickerTapePanelType::ManagerWantsImprovedDeal, "AGREE", 1,
                                    {ImprovedDealAsk(hiree._wage())}, "Decline");
        }
    }
    // Clears the job mail of every post, not just the one filled, so applications for other roles
    // go too.
    for (int post = 0; post < PostCount; ++post) {
        const auto forRole = static_cast<StaffType>(post);
        MailManager::ClearMailForRole(StaffJobMailFor(forRole), forRole);
        MailManager::ClearMailForRole(MailType::ManagerStaffRecommend, forRole);
        MailManager::ClearMailForRole(MailType::MultipleStaffJobApply, forRole);
    }
    _parentClub->CheckBudgets(false);
}

void StaffController::HireManagerAtMyClub(Staff& hiree, TRVUser& user)
{
    const int clubRating = _parentClub->GetClubRating();
    // For a club rated 70, a manager of 73 or more gets the first headline and one of 71 or less
    // the third; exactly 72 gets none.
    if (hiree._rating > clubRating + 2)
        PostHeadline(NewsPaperHeadline::NewManagerAppointment1, -1);
    else if (hiree._rating < clubRating + 2)
        PostHeadline(NewsPaperHeadline::NewManagerAppointment3, -1);
    MoraleManager::UpdateMoraleAfterHiringManager();
    user.userMessageData.ManagerQuitThreatInterferenceIssued = false;
    user.TeamMeddlingCostToDate = 0;
    user.ClearCurrentManagerRecords();
    ClubMessages::FromStaff(hiree, TickerTapePanelType::ManagerThanks, "ButtonOkay", 1);
    user.ForceManagerToMatchYourPlayStyle = 0;
    if (!IsCaretaker(&hiree) && user.PreferredPlaystyle != hiree._preferredPlaystyle() && user.GetTimeInCurrentJob() > 1) {
        if (hiree._personality == 5)
            ClubMessages::FromStaff(hiree, TickerTapePanelType::ManagerWontAdoptPlaystyle, "ButtonOkay", 1);
        else
            ClubMessages::FromStaff(hiree, TickerTapePanelType::ManagerAdoptPlaystyle, "BtnYes", 1, {}, "BtnNo");
    }
    // While the user manages the team himself, the new manager neither judges the staff nor
    // impresses a player.
    if (user.PlayingInManagerRole) return;
    CheckManagerWantsStaff(hiree, false);
    if (hiree._rating > clubRating + 4) {
        const std::vector<Player*> firstString = _parentClub->_squadController->GetFirstStringPlayers();
        if (!firstString.empty()) {
            // The range's upper end is exclusive, so the size itself is never drawn; the empty
            // test above keeps the range valid.
            Player* fan = firstString[static_cast<size_t>(host::Random::Range(0, static_cast<int>(firstString.size())))];
            TickerTapeList::NewMessage(fan, TickerTapePanelType::ImpressedWithManager, std::nullopt, "ButtonOkay", 7,
                                       hiree._staffID);
        }
    }
}

// ---- Fire.

void StaffController::Fire(Staff* firee, bool severance, bool retiring, bool firedByBoard)
{
    if (firee == nullptr) return;
    // Read before the release and any retirement, either of which may change the flags or contract
    // it looks at. The club is kept for the same reason, as the release sends him to the pool.
    const bool wouldNotRenew = WouldNotRenew(*firee);
    Club* firedFrom = firee->GetClub();
    // A fired caretaker lives until this call returns: the messages below still read him.
    std::unique_ptr<Staff> leavingCaretaker;
    if (const int post = FindPost(*firee); post >= 0) {
        const auto role = static_cast<StaffType>(post);
        if (severance) _parentClub->GetFinanceController().PaySeverance(GetDefaultSeverence(*firee));
        leavingCaretaker = TakeCaretaker(role);
        ReleaseToPool(*firee);
        Post(role) = nullptr;
        if (ShouldHireCaretaker(role)) CreateCaretakerFromAssistantManager(role);
        StaffMoved.Invoke(firee, firedFrom, nullptr, 0);
    }
    // Age retires a member whatever the caller asked: at 66 he goes, at 65 the flag decides.
    if (retiring || firee->GetAge() > 65) RetireStaff(*firee);
    Club* myClub = World::MyClub();
    if (firedFrom != nullptr && firedFrom == myClub) {
        // Another club's manager makes news when he was dismissed, not hired away, from a top-tier
        // club in the user's country. A hire passes both flags as false and so stays silent here.
        FireAtMyClub(*firee, firee->_position, severance, firedByBoard, wouldNotRenew);
    } else if (firedFrom != nullptr && myClub != nullptr && (severance || firedByBoard) &&
               firee->_position == StaffType::Manager && firedFrom->GetTier(true) == 1 &&
               firedFrom->GetCountry() == myClub->GetCountry()) {
        PostHeadline(NewsPaperHeadline::TopTierManagerSacked, firee->_staffID, firedFrom->_clubID);
    }
    _parentClub->UpdateStaffRating();
}

void StaffController::FireAtMyClub(Staff& firee, StaffType role, bool severance, bool firedByBoard, bool wouldNotRenew)
{
    if (role != StaffType::Manager) {
        // A member hired away is logged by the buying club's Hire, so adding him here as well
        // would list the move twice.
        if (firedByBoard) AddToHistory(firee, _parentClub, nullptr, 0);
        if (role == StaffType::AssistantManager)
            TickerTapeList::RemoveEntriesOfType(TickerTapePanelType::PromoteAssistantManagerToManager, -1, -1, -1);
        MoraleManager::UpdateMoraleAfterLosingStaff(firee, firedByBoard);
    } else if (TRVUser* found = World::CurrentUser()) {
        TRVUser& user = *found;
        // The career must be checked for records before the current manager's figures are cleared
        // below.
        user.CheckManagersCareerForRecords(&firee);
        MoraleManager::UpdateMoraleAfterSackingManager(firedByBoard, firee._rating, severance);
        user.ClearCurrentManagerRecords();
        user.userMessageData.PromotedAssistantManagerToManager = false;
        if (IsStoredStaff(RealHolder(StaffType::AssistantManager)))
            ClubMessages::FromClub(*_parentClub, TickerTapePanelType::PromoteAssistantManagerToManager, "ViewProfile", 1, {},
                                   "Okay");
        CheckAssistantAndCoachAfterFiringManager(wouldNotRenew);
        if (firee._rating > _parentClub->GetClubRating() + 3) {
            if (Player* star = HighestRatedPlayer(*_parentClub))
                TickerTapeList::NewMessage(star, TickerTapePanelType::PlayerReactionToManagerLeaving, std::nullopt,
                                           "ButtonOkay", 1, firee._staffID);
        }
        FiredManagerPress(firee, severance, firedByBoard, user.PlayingInManagerRole);
        TickerTapeList::RemoveEntriesOfType(TickerTapePanelType::ManagerContractExpireWontRenew, -1, -1, -1);
        TickerTapeList::RemoveEntriesOfType(TickerTapePanelType::ManagerContractExpireRenew, -1, -1, -1);
    }
    TickerTapeList::RemoveEntriesFromStaff(&firee);
    _parentClub->CheckBudgets(false);
}

void StaffController::FiredManagerPress(Staff& firee, bool severance, bool firedByBoard, bool playingAsManager)
{
    if (severance || firedByBoard) {
        const int month = DateManager::gameDate.Month();
        // From April to August, or with a rank difference above 5, the press accepts the sacking.
        // For a club rated 70, a manager of 73 then gets the third headline and one of 74 the
        // first. Otherwise it says he deserved more time.
        if ((month >= 4 && month <= 8) || _parentClub->GetRankDifference() > 5) {
            const bool weak = firee._rating < _parentClub->GetClubRating() + 4;
            PostHeadline(weak ? NewsPaperHeadline::Managersacked3 : NewsPaperHeadline::Managersacked1, firee._staffID);
        } else {
            PostHeadline(NewsPaperHeadline::SackedManagerMoreTime, firee._staffID, _parentClub->_clubID);
        }
        AddToHistory(firee, _parentClub, nullptr, 0);
    } else if (!playingAsManager) {
        PostHeadline(NewsPaperHeadline::Managerleaves, firee._staffID);
    }
    if (!playingAsManager)
        MatchDayPrePressConference::SetPendingPreMatchQuestion(PreConferenceType::ManagerChange, -1);
}

// ---- The staff's own reactions.

void StaffController::CheckAssistantAndCoachAfterFiringManager(bool wouldNotRenew)
{
    // One roll from 0 to 99 serves both men, and each resigns if his morale is at or below it. A
    // departing manager who would not have renewed lowers it by 10: at morale 40 a roll of 45
    // brings a resignation, but not once it has become 35.
    int x = host::Random::Range(0, 100);
    if (wouldNotRenew) x -= 10;
    auto resigns = [x](Staff* staff) {
        return IsStoredStaff(staff) && staff->_morale <= static_cast<float>(x) && !staff->_retiring && !staff->_wontRenew &&
               staff->GetRemainingContractDays() >= staff->GetDaysToContractDeadline();
    };
    if (Staff* coach = GetStaffMember(StaffType::Coach); resigns(coach))
        ClubMessages::FromStaff(*coach, TickerTapePanelType::CoachResigns, "ButtonOkay", 1);
    if (Staff* assistant = GetStaffMember(StaffType::AssistantManager); resigns(assistant))
        ClubMessages::FromStaff(*assistant, TickerTapePanelType::AssistantResigns, "", 1);
}

void StaffController::CheckManagerWantsStaff(Staff& newManager, bool /*forNewManager*/)
{
    TRVUser* user = World::CurrentUser();
    if (user == nullptr) return;
    int32_t& lastCheck = user->userMessageData.LastManagerStaffCheck;
    // The stored week is one ahead, so a check in week 10 stores 11 and blocks further ones
    // through week 16; week 17 gives 6 and runs. The extra week also keeps a check in week 0 from
    // looking like none at all.
    if (lastCheck > 0 && DateManager::GetWeek() - lastCheck < 6) return;
    bool first = true;
    for (int post = 1; post < PostCount; ++post) {
        Staff* staff = RealHolder(static_cast<StaffType>(post));
        if (!IsStoredStaff(staff)) continue;
        // Names those rated 80 or less and more than 4 below the manager, at least 180 days in the
        // job and with over 30 days of contract left. Under a manager of 75, a member of 70 is
        // named and one of 71 is not.
        if (staff->_rating > 80 || staff->_rating >= newManager._rating - 4 || staff->GetTimeInJob() < 180 ||
            staff->GetRemainingContractDays() <= 30)
            continue;
        const auto kind = first ? TickerTapePanelType::ManagerStaffNotWanted : TickerTapePanelType::ManagerStaffNotWanted2;
        ClubMessages::FromStaff(newManager, kind, "AGREE", 3, {staff->_staffID}, "Reject");
        first = false;
    }
    lastCheck = DateManager::GetWeek() + 1;
}

// ---- Computer clubs' manager review and automatic hires.

void StaffController::StaffReview(int reviewIndex)
{
    Staff* manager = PostHolder(StaffType::Manager);
    if (_parentClub->IsDummy() || manager == nullptr || IsCaretaker(manager) || IsMyClub()) return;
    const LeagueInfo& row = _parentClub->GetLeagueInfo();
    // A real number: in whole numbers every club under a point a game would fail the test.
    const float pointsPerGame = row.played == 0 ? 1.0f : static_cast<float>(row.points) / static_cast<float>(row.played);
    if (!(pointsPerGame < 0.7f || _parentClub->GetRankDifference() >= 8)) return;
    if (manager->GetTimeInJob() <= DateManager::GetDayIndex()) return;
    // The chance in percent grows with the review and the board style: review 2 with a style value
    // of 1 gives 2 * 2 * 5 = 20, so rolls 0 to 19 sack him.
    if (host::Random::Range(0, 100) >= reviewIndex * (ValidBoardStyle(*_parentClub) + 1) * 5) return;
    Fire(manager, true, manager->RetirementRoll(), false);
    ++tally.managersSackedByComputerClubs;
    for (StaffType role : {StaffType::AssistantManager, StaffType::Coach}) {
        Staff* holder = PostHolder(role);
        // Each of the two follows the manager out on his own even chance, rolls 0 to 49 of 100.
        if (holder != nullptr && host::Random::Range(0, 100) <= 49) Fire(holder, true, holder->RetirementRoll(), false);
    }
}

namespace {

// The member's demands come back through the two reference arguments; the agent's figure is not
// used. The hire carries no transfer fee.
void HireAtMinimumWage(StaffController& controller, Club& club, Staff& staff)
{
    int32_t agentDemands = 0;
    int32_t minWage = 0;
    staff.GetNewMinimumAndAgentDemands(&club, agentDemands, minWage);
    const int term = AgentTerms::GetRandomAgentTerm(staff);
    controller.Hire(&staff, minWage, 0, term, -1);
}

} // namespace

void StaffController::ForceHireManagerIfPositionVacant()
{
    if (!IsVacant(StaffType::Manager)) return;
    Staff* manager = StaffTransferMarket::FindNextBestStaffMemberForClub(*_parentClub, StaffType::Manager, {}, false);
    // Just the single best candidate is considered. If he is under contract elsewhere nobody is
    // hired and the post stays as it was.
    if (manager != nullptr && manager->_clubID == Club::FREE_AGENT) HireAtMinimumWage(*this, *_parentClub, *manager);
}

void StaffController::HireFirstStaffForAnyClubMode()
{
    for (StaffType role : {StaffType::Physiotherapist, StaffType::AcademyManager, StaffType::Scout, StaffType::SportsScientist}) {
        const std::vector<Staff*> found =
            StaffTransferMarket::GetPotentialStaffForRole(*_parentClub, role, true, true, false, false);
        // A role without candidates is passed over and keeps whatever holder it has.
        if (found.empty()) continue;
        Staff* pick = found[static_cast<size_t>(host::Random::Range(0, static_cast<int>(found.size())))];
        if (pick) HireAtMinimumWage(*this, *_parentClub, *pick);
    }
}

// ---- The user as manager.

namespace {

void ClearUserMessages()
{
    MailManager::ClearMail(true);
    TickerTapeList::ClearAllMessages();
    Newspaper::ClearNewspaperHeadlines();
}

} // namespace

void StaffController::SetPlayerAsManager()
{
    TRVUser* user = World::CurrentUser();
    if (user == nullptr) return;
    // The returned caretaker is not kept, so he ends with this statement.
    TakeCaretaker(StaffType::Manager);
    Staff* you = user->GetYourselfAsManager();
    you->SetClubForYouAsManager(_parentClub);
    // A real manager is displaced without being released: his record keeps its club and role,
    // which is how RestoreNonPlayerManager finds him again.
    Post(StaffType::Manager) = you;
    ClearUserMessages();
}

void StaffController::RestoreNonPlayerManager()
{
    TRVUser* user = World::CurrentUser();
    TakeCaretaker(StaffType::Manager);
    // The playing flag decides who gets the post, so it must be cleared before the call for the
    // user to hand it back.
    if (PlayingAsManager(user) && IsMyClub()) {
        Post(StaffType::Manager) = user->GetYourselfAsManager();
    } else {
        Staff* found = nullptr;
        // Searches the staff records for the club's manager, the first match winning; with none
        // the post is left empty.
        for (const auto& staff : World::StaffList()) {
            if (staff && staff->_clubID == _parentClub->_clubID && staff->_position == StaffType::Manager) {
                found = staff.get();
                break;
            }
        }
        Post(StaffType::Manager) = found;
    }
    ClearUserMessages();
}
