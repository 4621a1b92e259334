/*
 * Keeps three lists of the user: players out on loan with their match figures, loan offers
 * received, and retraining timers. Entries hold ids, not pointers, and UpdateRetraining looks the
 * player up afresh through World on each call. LoanOutPlayer has to come before
 * AddLoanedPlayerMatchData, which drops figures for a player without an entry. Time enters through
 * AdvanceLoanOffers, which takes a number of days, and UpdateRetraining, which counts one step per
 * call.
 */
#include "model/TRVUser.h"

#include "host/core/Log.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"

#include <algorithm>

namespace {

using LoanOffer = TRVUser::LoanOffer;

// Advanced one day at a time, an offer goes 3, 2, 1 and is removed on the third call.
constexpr int32_t kLoanOfferDays = 3;

// The coach of the user's club, who speaks for the retraining; none without club or coach.
Staff* UserCoach(const TRVUser& user)
{
    Club* club = World::ClubByID(user._club);
    return club ? club->GetStaffMember(StaffType::Coach) : nullptr;
}

// Both retraining messages pass through here with the player's id as param1; param2 is the new
// position at the start and -1 at the end.
void PostCoachTicker(const Staff& coach, TickerTapePanelType type, int32_t delay, int32_t param1, int32_t param2)
{
    TickerTapeList::NewMessage(&coach, type, std::nullopt, "ButtonOkay", delay, param1, param2);
}

} // namespace

// ---- Loaned-out players ----

void TRVUser::LoanOutPlayer(const Player& player)
{
    // One entry per player: a repeated call leaves the existing entry and its gathered figures
    // untouched.
    for (const LoanedPlayerData& data : loanedPlayerData)
        if (data.playerID == player._pID) return;
    LoanedPlayerData data;
    data.playerID = player._pID;
    loanedPlayerData.push_back(std::move(data));
}

// The match figures go with the entry, so read them before calling this. A player not listed
// changes nothing.
void TRVUser::RecallLoanedPlayer(const Player& player)
{
    const auto it = std::find_if(loanedPlayerData.begin(), loanedPlayerData.end(),
                                 [&](const LoanedPlayerData& data) { return data.playerID == player._pID; });
    if (it != loanedPlayerData.end()) loanedPlayerData.erase(it);
}

void TRVUser::AddLoanedPlayerMatchData(const Player& player, int32_t minsPlayed, int32_t goalsScored,
                                       int32_t assistsMade, bool wasStartPlayer, float matchRating)
{
    for (LoanedPlayerData& data : loanedPlayerData) {
        if (data.playerID != player._pID) continue;
        data.AddMatchStats(LoanedPlayerMatchStats(minsPlayed, goalsScored, assistsMade, wasStartPlayer, matchRating));
        return;
    }
}

// ---- Loan offers ----

void TRVUser::AddLoanOffer(const Player* loanee, const Club* offerClub, int32_t expireMonth, int32_t baseWage,
                           int32_t increments, int32_t maxOffer)
{
    if (!loanee || !offerClub) return;
    // Player and club together identify an offer. Several clubs may bid for one player, but a
    // second bid from the same club is ignored and neither changes the terms nor renews the days;
    // RemoveLoanOffer must come first for that.
    const bool made = std::any_of(loanOffers.begin(), loanOffers.end(), [&](const LoanOffer& offer) {
        return offer.playerID == loanee->_pID && offer.clubID == offerClub->_clubID;
    });
    if (made) return;
    LoanOffer offer;
    offer.playerID = loanee->_pID;
    offer.clubID = offerClub->_clubID;
    offer.daysRemaining = kLoanOfferDays;
    offer.expiryMonth = expireMonth;
    offer.baseWage = baseWage;
    offer.increments = increments;
    offer.maxOffer = maxOffer;
    loanOffers.push_back(offer);
}

void TRVUser::RemoveLoanOffer(const Player* loanee, const Club* offerClub)
{
    if (!loanee || !offerClub) return;
    const auto it = std::find_if(loanOffers.begin(), loanOffers.end(), [&](const LoanOffer& offer) {
        return offer.playerID == loanee->_pID && offer.clubID == offerClub->_clubID;
    });
    if (it != loanOffers.end()) loanOffers.erase(it);
}

void TRVUser::ClearLoanOffersForPlayer(const Player& player)
{
    std::erase_if(loanOffers, [&](const LoanOffer& offer) { return offer.playerID == player._pID; });
}

int TRVUser::GetNumLoanOffersForPlayer(const Player& player) const
{
    return static_cast<int>(std::count_if(loanOffers.begin(), loanOffers.end(),
                                          [&](const LoanOffer& offer) { return offer.playerID == player._pID; }));
}

void TRVUser::AdvanceLoanOffers(int numDays)
{
    // Runs backwards because erasing shifts only later entries, which are already done. With 1, 3
    // and 1 days left and numDays 1, the last and first go and the middle one stays with 2. The
    // cast comes before the subtraction so that an empty list gives -1 and skips the loop.
    for (int i = static_cast<int>(loanOffers.size()) - 1; i >= 0; --i) {
        loanOffers[i].daysRemaining -= numDays;
        // At or past its last day: an offer aged by more than one day at once must not linger.
        if (loanOffers[i].daysRemaining <= 0) loanOffers.erase(loanOffers.begin() + i);
    }
}

// ---- Retraining ----

bool TRVUser::IsPlayerRetraining(int32_t pID) const
{
    return std::any_of(_retrainingTimers.begin(), _retrainingTimers.end(),
                       [pID](const PlayerRetrainingTimer& t) { return t.pID == pID; });
}

// The pointer leads into the vector itself: adding or removing a timer can invalidate it, so do
// not keep it across AddRetrainingTimer or UpdateRetraining.
PlayerRetrainingTimer* TRVUser::GetPlayerRetrainingTimer(int32_t pID)
{
    for (PlayerRetrainingTimer& t : _retrainingTimers)
        if (t.pID == pID) return &t;
    return nullptr;
}

void TRVUser::AddRetrainingTimer(int32_t playerID, int32_t duration, PlayingPosition newPos)
{
    // No check for an existing timer is made here; IsPlayerRetraining answers that beforehand. The
    // id and duration are narrowed to 16 bits, so both must be at most 32767.
    PlayerRetrainingTimer timer;
    timer.pID = static_cast<int16_t>(playerID);
    timer.countdown = static_cast<int16_t>(duration);
    timer.newPos = newPos;
    _retrainingTimers.push_back(timer);
    if (const Staff* coach = UserCoach(*this))
        PostCoachTicker(*coach, TickerTapePanelType::SpecialistTrainingCommence, -1, playerID,
                        static_cast<int32_t>(newPos));
}

void TRVUser::UpdateRetraining()
{
    for (int i = static_cast<int>(_retrainingTimers.size()) - 1; i >= 0; --i) {
        PlayerRetrainingTimer& timer = _retrainingTimers[i];
        Player* player = World::PlayerByID(timer.pID);
        if (!player) {
            // A timer no player answers to would wait for ever.
            host::Log::Warning("Retraining dropped: no player " + std::to_string(timer.pID));
            _retrainingTimers.erase(_retrainingTimers.begin() + i);
            continue;
        }
        // A player away on loan is not trained by the user's staff: his timer waits.
        if (!player->IsOnLoan()) --timer.countdown;
        // A countdown of 3 goes to 2 and 1 on two calls and finishes on the third, when it reaches
        // 0.
        if (timer.countdown >= 1) continue;
        // Scholars of the academy (club ids below -9) are the user's too.
        if (player->_clubID == _club || player->_clubID < -9) {
            // The switch does not depend on the coach: without one the player still changes
            // position, only the message is left out.
            player->SwitchPosition(timer.newPos);
            if (const Staff* coach = UserCoach(*this))
                PostCoachTicker(*coach, TickerTapePanelType::PlayerTrainedNewPos, 0, player->_pID, -1);
        }
        // A player who left the club loses the retraining.
        _retrainingTimers.erase(_retrainingTimers.begin() + i);
    }
}
