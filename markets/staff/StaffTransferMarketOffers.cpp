// The clubs' offers to staff members, their answers, and the user's own approaches.
#include "markets/staff/StaffTransferMarket.h"

#include "host/core/Log.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/MoneyValue.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "simulation/StaffController.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Ranks are the expected ones until this season day, the table's after.
constexpr int32_t kRankFromTableDay = 150;
// An approach with no new step for this many days lapses.
constexpr int kApproachDays = 4;
constexpr int kOfferTerm = 2;

const char* AgentOf(const Staff& staff) { return Utils::GetAgentName(staff._preferredPlaystyle(), false); }

// An offer with no linked request does not count as awaiting deletion: it has no search that could
// have ended.
bool AwaitingDeletion(const StaffTransferOffer& offer)
{
    return offer._linkedRequest && offer._linkedRequest->_stage == TransferStage::AwaitingDeletion;
}

// An offer left without a hire gives its club back the money set aside for it.
void Release(const StaffTransferOffer& offer)
{
    if (offer._club) offer._club->GetFinanceController().ReleaseWitheldTransferFunds(offer._feeAmount);
}

// Day 149 still gives the expected rank, day 150 the league rank.
int Rank(const Club& club) { return DateManager::GetDayIndex() < kRankFromTableDay ? club._expectedRank : club._leagueRank; }

// With a minimum wage of 1000, an offer of 1250 from a tier 1 club scores floor(0.25 * 10) = 2,
// plus 1, plus 12 - 2 = 10: 13 in all. From tier 6 down the club's share stays at 1. ChooseOffer
// has already passed over wages below the minimum, so the wage part is not negative here and the
// score beats its starting best of 0.
int32_t FreeAgentScore(const StaffTransferOffer& offer, double minimumWage)
{
    const int32_t wage = ToMoney(std::floor((offer._wageAmount / minimumWage - 1.0) * 10.0));
    return wage + 1 + std::max(1, 12 - 2 * offer._club->GetTier(true));
}

// None when the fee is below what his club would let him go for.
std::optional<int32_t> EmployedScore(Staff& offeree, Club& current, const StaffTransferOffer& offer, double minimumWage)
{
    // A wage of 0 or less would divide by nothing: his minimum stands in for it.
    const double w = offeree._wage() > 0 ? offeree._wage() : minimumWage;
    const int p = offeree._rating;
    const int c = current.GetClubRating();
    // Rated 70 at a club rated 60, on a wage of 1000, he counts as (10 * 0.1 + 1) * 1000 = 2000 a
    // week. With 30 left on his contract the threshold is (30 + 10) * 2000 / 2 = 40000, and a fee
    // of 39999 is refused. Ten or more points below his club's rating, the threshold is 0 or less.
    const int64_t perWeek = ToMoney(((p - c) * 0.1 + 1.0) * w);
    const int64_t threshold = (static_cast<int64_t>(offeree.GetRemainingContract()) + 10) * perWeek / 2;
    if (offer._feeAmount < threshold) return std::nullopt;
    Club& bidder = *offer._club;
    // A wage of 1250 against 1000 gives 5, and a bidder rated 66 against 60 gives 6 more. The sum
    // can be negative, which ChooseOffer treats as a refusal.
    int64_t score = ToMoney(std::floor((offer._wageAmount / w - 1.0) * 20.0)) + (bidder.GetClubRating() - c);
    const int currentTier = current.GetTier(true);
    const int bidderTier = bidder.GetTier(true);
    // In the same tier, moving from rank 12 to rank 4 adds 8 * 0.25 = 2. Between tiers the ranks
    // do not compare, so each tier counts 4 instead: from tier 3 to tier 1 adds 8, the way back
    // takes 8 off.
    if (currentTier == bidderTier)
        score += ToMoney(std::nearbyint((Rank(current) - Rank(bidder)) * 0.25));
    else
        score += (currentTier - bidderTier) * 4;
    return ToMoney(static_cast<double>(score));
}

// What ChooseOffer hands to Settle. The accepted offer is an index into the offers, -1 for none,
// so both must be given the same unchanged list.
struct Answer {
    int accepted = -1;
    bool anyFromMyClub = false;
};

Answer ChooseOffer(Staff& offeree, const StaffOfferList& list, const Club* myClub)
{
    Answer answer;
    // A score must be above 0 to win, and a later offer must beat the best outright: between
    // equals the earlier one stands.
    int32_t best = 0;
    const double minimumWage = offeree.GetMinimumWage();
    for (size_t i = 0; i < list.offers.size(); ++i) {
        const StaffTransferOffer& offer = *list.offers[i];
        if (!offer._club || AwaitingDeletion(offer)) continue;
        // Noted before the wage and fee tests, so that the user also hears of an offer that was
        // too low to be scored.
        if (myClub && offer._club == myClub) answer.anyFromMyClub = true;
        if (offer._wageAmount < minimumWage) continue;
        int32_t score = 0;
        if (offeree._clubID == Club::FREE_AGENT) {
            score = FreeAgentScore(offer, minimumWage);
        } else {
            Club* current = offeree.GetClub();
            if (!current) {
                host::Log::Error("Null Club");
                continue;
            }
            const std::optional<int32_t> employed = EmployedScore(offeree, *current, offer, minimumWage);
            if (!employed) continue;
            score = *employed;
        }
        if (score > best) {
            best = score;
            answer.accepted = static_cast<int>(i);
        }
    }
    return answer;
}

void Reopen(StaffSearchRequest& request)
{
    request._stage = TransferStage::Searching;
    // The count starts again, so ProcessSearches lets three passes go by and searches on the
    // fourth. The rejectees and the total days are kept, and they widen the next search's rating
    // band downward.
    request._searchDuration = 0;
    // A search that found applicants switched itself off; ProcessSearches would pass over it
    // without this.
    request._active = true;
}

// The rejectee keeps the next search from finding the same person. This does not last for good:
// ProcessSearches empties the list after a search that had more than 30 of them.
void Restart(StaffSearchRequest& request, int32_t rejectee)
{
    request._rejectees.push_back(rejectee);
    Reopen(request);
}

// An offer that goes unanswered for one already asked: his club's search looks again without him.
void DropOfferFor(const StaffTransferOffer& offer, const Staff& staff)
{
    if (offer._linkedRequest && !AwaitingDeletion(offer)) offer._linkedRequest->_rejectees.push_back(staff._staffID);
    StaffTransferMarket::OfferDropped(offer);
}

// Carries out the answer for one staff member. The accepted offer's fee goes on to the hire; every
// other offer with a club gives its money back, and its search starts again without him.
void Settle(Staff& offeree, const StaffOfferList& list, const Answer& answer, const Club* myClub,
            std::vector<Staff*>& movedToMyClub)
{
    for (size_t i = 0; i < list.offers.size(); ++i) {
        const StaffTransferOffer& offer = *list.offers[i];
        if (!offer._club) continue;
        // An earlier hire of the same pass may have ended this search. Its money still goes back,
        // but the search must not be reopened by Restart.
        if (AwaitingDeletion(offer)) {
            Release(offer);
            continue;
        }
        if (static_cast<int>(i) != answer.accepted) {
            Release(offer);
            if (offer._linkedRequest) Restart(*offer._linkedRequest, offeree._staffID);
            continue;
        }
        offer._club->_staffController->Hire(&offeree, offer._wageAmount, offer._feeAmount, kOfferTerm, -1);
        StaffTransferMarket::InformMyClubIfNeeded(offer._club, answer.anyFromMyClub, offeree);
        if (myClub && offer._club == myClub) movedToMyClub.push_back(&offeree);
        // The hire has most often let the club's search go already: a second look would walk the
        // whole list to find nothing.
        if (offer._linkedRequest && !AwaitingDeletion(offer)) StaffTransferMarket::RemoveSearchRequest(offer._linkedRequest);
    }
    // No club won him, so the null club leads InformMyClubIfNeeded to the rejection mail.
    if (answer.accepted < 0 && answer.anyFromMyClub) StaffTransferMarket::InformMyClubIfNeeded(nullptr, true, offeree);
}

// The user's club is tested first: otherwise a user without a club and a staff member without one
// would match, null against null.
bool AtMyClub(const Staff& staff, const Club* myClub) { return myClub && staff.GetClub() == myClub; }

void AgentMail(MailType type, int32_t expiry, int32_t actionFlag, Staff& staff)
{
    MailManager::AddMail(type, AgentOf(staff), expiry, 0, actionFlag, nullptr, &staff);
}

} // namespace

// The offer's fee must have been set aside before this call, since an offer turned away here
// releases it. Offers for the user's own staff wait for him; ProcessOffers answers the rest.
void StaffTransferMarket::MakeOffer(Staff& staff, const std::shared_ptr<StaffTransferOffer>& offer)
{
    if (!offer) return;
    if (staff._staffID < 0) {
        // No one of the store to offer for.
        OfferDropped(*offer);
        return;
    }
    const Club* myClub = World::MyClub();
    const bool ofMyClub = AtMyClub(staff, myClub);
    // One walk of the offers: the entry is new when the walk had to add it.
    const size_t before = ActiveOffers.size();
    // A new entry comes with a null offeree and no offers, and is filled below before anything
    // else can read it.
    StaffOfferList& list = ActiveOffers[staff._staffID];
    if (ActiveOffers.size() == before) {
        // The user is asked once: a second offer for his staff member goes back to its club.
        if (ofMyClub) DropOfferFor(*offer, staff);
        else list.offers.push_back(offer);
        return;
    }
    list = StaffOfferList{&staff, {offer}};
    if (ofMyClub && offer->_club)
        MailManager::AddMail(MailType::StaffApproachRequest, offer->_club->_clubName, 14, 0, 0, nullptr, &staff,
                             offer->_club, offer->_feeAmount, std::nullopt, offer->_wageAmount);
}

bool StaffTransferMarket::HasOfferBeenMadeForStaffMember(const Staff& staff) { return ActiveOffers.contains(staff._staffID); }

bool StaffTransferMarket::OpenOffersForStaffInThisRole(StaffType role)
{
    const Club* myClub = World::MyClub();
    // Without this, an offer that has no club would match a null club of the user.
    if (!myClub) return false;
    for (const auto& [staffID, list] : ActiveOffers) {
        if (!list.offeree || list.offeree->_position != role) continue;
        for (const auto& offer : list.offers)
            if (offer->_club == myClub) return true;
    }
    return false;
}

namespace {

// The searches the answers end leave their lists together, once the answers are given.
struct RemovalsHeld {
    // Tied to a scope, so that the lists are released on every way out, an exception included.
    RemovalsHeld() { StaffTransferMarket::HoldRemovals(); }
    ~RemovalsHeld() { StaffTransferMarket::ReleaseHeldRemovals(); }
    // A copy would release the held removals a second time, and too early.
    RemovalsHeld(const RemovalsHeld&) = delete;
    RemovalsHeld& operator=(const RemovalsHeld&) = delete;
};

} // namespace

void StaffTransferMarket::ProcessOffers()
{
    // Declared first and so destroyed last: the ended searches leave their lists after the offers
    // have been cleared.
    const RemovalsHeld held;
    const Club* myClub = World::MyClub();
    std::vector<Staff*> movedToMyClub;
    // By index: a hire may file nothing here, but the entries must not be walked by reference.
    for (size_t e = 0; e < ActiveOffers.size(); ++e) {
        // The copy keeps the offers alive and in place while the hire runs other code.
        const StaffOfferList list = (ActiveOffers.begin() + static_cast<std::ptrdiff_t>(e))->second;
        if (!list.offeree) {
            for (const auto& offer : list.offers) OfferDropped(*offer);
            continue;
        }
        // The user answers for his own staff, so the entry stays for him.
        if (AtMyClub(*list.offeree, myClub)) continue;
        const Answer answer = ChooseOffer(*list.offeree, list, myClub);
        Settle(*list.offeree, list, answer, myClub, movedToMyClub);
    }
    ClearActiveOffers(movedToMyClub);
}

// No rejectee is recorded here, so the reopened search may find the same person again;
// DropOfferFor adds him first where that is not wanted.
void StaffTransferMarket::OfferDropped(const StaffTransferOffer& offer)
{
    Release(offer);
    if (offer._linkedRequest && !AwaitingDeletion(offer)) Reopen(*offer._linkedRequest);
}

void StaffTransferMarket::InformMyClubIfNeeded(const Club* joiningClub, bool anyBidsFromOurClub, Staff& staff)
{
    const Club* myClub = World::MyClub();
    if (myClub && joiningClub == myClub) {
        AgentMail(MailType::ContractOfferAccepted, 7, -1, staff);
    } else if (anyBidsFromOurClub) {
        AgentMail(MailType::ContractRejectedOutBid, 7, -1, staff);
        // A lost approach is forgotten at once, with its count of bids. After an acceptance the
        // entry is left for UpdatePlayerBids.
        ClearPlayerBid(staff);
    }
}

void StaffTransferMarket::ClearActiveOffers(const std::vector<Staff*>& staffMoveToMyClub)
{
    const Club* myClub = World::MyClub();
    // What stays are the offers still waiting for the user's answer. Someone hired by him in this
    // pass is at his club too by now, but his offers are settled, so he has to be told apart by
    // the list of moves.
    ActiveOffers.erase_if([&](const auto& entry) {
        const Staff* offeree = entry.second.offeree;
        const bool justMoved = std::find(staffMoveToMyClub.begin(), staffMoveToMyClub.end(), offeree) != staffMoveToMyClub.end();
        return !(offeree && AtMyClub(*offeree, myClub) && !justMoved);
    });
}

// ---- The user's approaches.

void StaffTransferMarket::PlayerBidMade(const Staff& staff, int32_t fee, bool accepted)
{
    // The first bid creates the entry. A refused bid also records its fee and raises the count,
    // and puts an earlier accepted state back to none.
    StaffBidDetails& bid = openPlayerBids[staff._staffID];
    bid.state = accepted ? StaffTransferState::feeAccepted : StaffTransferState::none;
    bid.timeStamp = DateManager::gameDate;
    bid.fee = fee;
    ++bid.numBids;
}

void StaffTransferMarket::PlayerWagesProposed(const Staff& staff, bool rejectedOutright)
{
    StaffBidDetails& bid = openPlayerBids[staff._staffID];
    // Wages proposed with no accepted fee before them open an approach of their own, counted as a
    // bid with a fee of 0. After an accepted fee only the state moves on, and the days still run
    // from the fee.
    if (bid.state == StaffTransferState::none) {
        bid.timeStamp = DateManager::gameDate;
        bid.fee = 0;
        ++bid.numBids;
        bid.state = rejectedOutright ? StaffTransferState::none : StaffTransferState::wagesProposed;
    } else if (bid.state == StaffTransferState::feeAccepted) {
        bid.state = StaffTransferState::wagesProposed;
    }
}

void StaffTransferMarket::PlayerWagesRejected(const Staff& staff)
{
    const auto it = openPlayerBids.find(staff._staffID);
    if (it == openPlayerBids.end() || it->second.state != StaffTransferState::wagesProposed) return;
    // With a club behind him the agreed fee still stands and new wages can follow. Without one
    // there is no fee to fall back on.
    it->second.state = staff.GetClub() ? StaffTransferState::feeAccepted : StaffTransferState::none;
}

void StaffTransferMarket::ClearPlayerBid(const Staff& staff) { openPlayerBids.erase(staff._staffID); }

void StaffTransferMarket::ClearPlayerBids() { openPlayerBids.clear(); }

void StaffTransferMarket::UpdatePlayerBids()
{
    Club* myClub = World::MyClub();
    // Gathered first, because erasing from the map while walking it would upset the walk. An
    // approach of day 10 lapses on day 14; those in state none are left alone, so their counts of
    // bids last.
    std::vector<int32_t> lapsed;
    for (const auto& [staffID, bid] : openPlayerBids)
        if (bid.state != StaffTransferState::none &&
            host::Date::DaysBetween(bid.timeStamp, DateManager::gameDate) >= kApproachDays)
            lapsed.push_back(staffID);
    for (const int32_t staffID : lapsed) {
        Staff* staff = World::StaffByID(staffID);
        if (!staff) continue;
        if (AtMyClub(*staff, myClub)) {
            openPlayerBids.erase(staffID);
        } else if (staff->GetClub()) {
            AgentMail(MailType::StaffTransferFailed, 14, -2, *staff);
            openPlayerBids.erase(staffID);
        } else if (!myClub) {
            // Without a club of his own the user has no post to fill.
            openPlayerBids.erase(staffID);
        } else {
            const Staff* holder = myClub->_allStaff[static_cast<size_t>(staff->_position)];
            // An approach for someone without a club stays open past its days while the user's
            // post for that role is empty. A record with id -1 does not count as holding it.
            if (holder && holder->_staffID != -1) openPlayerBids.erase(staffID);
        }
    }
}

// 0 stands both for no approach and for one that began with wages.
int32_t StaffTransferMarket::GetLastPlayerBidAmount(const Staff& staff)
{
    const auto it = openPlayerBids.find(staff._staffID);
    return it == openPlayerBids.end() ? 0 : it->second.fee;
}

// Also true once wages are proposed, even where no fee came first.
bool StaffTransferMarket::HasHadBidAccepted(const Staff& staff)
{
    const auto it = openPlayerBids.find(staff._staffID);
    return it != openPlayerBids.end() && it->second.state != StaffTransferState::none;
}

// The state is written on every call, none included, so the caller's old value does not survive a
// false.
bool StaffTransferMarket::IsPlayerBidOpen(const Staff& staff, StaffTransferState& state)
{
    const auto it = openPlayerBids.find(staff._staffID);
    state = it == openPlayerBids.end() ? StaffTransferState::none : it->second.state;
    return state != StaffTransferState::none;
}

// Counts refused bids too, since the entry was last cleared.
int32_t StaffTransferMarket::GetNumPlayerBids(const Staff& staff)
{
    const auto it = openPlayerBids.find(staff._staffID);
    return it == openPlayerBids.end() ? 0 : it->second.numBids;
}
