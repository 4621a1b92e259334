// A player's match ratings and form, his season statistics, and his morale.
#include "model/Player.h"

#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/NumberFormat.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <algorithm>
#include <array>

namespace {

constexpr int MinMatchRating = 300;
constexpr int MaxMatchRating = 950;
constexpr int16_t NewRating = 650;

// What each event adds to the running rating (times 100), by the role of the slot he holds:
// goalkeeper, defender, midfielder, forward.
constexpr std::array<std::array<int16_t, 4>, 10> EventAmounts = {{
    {10, 10, 15, 10},         // SuccessfulPass
    {-70, -25, -25, -15},     // FailedPass
    {40, 50, 50, 20},         // Assist
    {225, 135, 135, 100},     // Goal
    {-140, 0, 0, 0},          // Conceded
    {0, 20, 15, 10},          // OnTargetShot
    {0, -10, -10, -20},       // MissedShot
    {0, 20, 13, 10},          // Tackle
    {40, 0, 0, 0},            // Save
    {-300, -300, -300, -300}, // RedCard
}};

int EventAmount(Player::MatchRatingEvent source, PlayerRole role)
{
    const auto event = static_cast<size_t>(source);
    const auto column = static_cast<size_t>(role);
    // A player without a role (or a damaged value) is not rated.
    if (event >= EventAmounts.size() || column >= EventAmounts[0].size()) return 0;
    return EventAmounts[event][column];
}

// Whole minutes on the pitch, counting the minute he came on.
int32_t MinutesPlayed(const PlayerMatchStats& match, int matchDuration)
{
    if (match._startTime < 0) return 0;
    const int end = match._endTime == -1 ? matchDuration : match._endTime;
    return std::max((end - match._startTime) / 60 + 1, 1);
}

} // namespace

void Player::NewMatchRating()
{
    _matchRating[2] = _matchRating[1];
    _matchRating[1] = _matchRating[0];
    _matchRating[0] = NewRating;
}

void Player::AdjustMatchRating(MatchRatingEvent source)
{
    int rating = _matchRating[0];
    // A player already above 9 keeps climbing with everything he does.
    if (rating >= 901) rating += 5;
    rating += EventAmount(source, _lastActiveRole);
    _matchRating[0] = static_cast<int16_t>(std::clamp(rating, MinMatchRating, MaxMatchRating));
}

float Player::GetAverageMatchRating() const
{
    const int sum = _matchRating[0] + _matchRating[1] + _matchRating[2];
    return static_cast<float>(sum / 3) / 100.0f;
}

std::string Player::GetAverageMatchRatingString() const { return NumberFormat::Shortest(GetAverageMatchRating()); }

host::Color Player::GetAverageMatchRatingColor(float rating)
{
    const float a = rating / 10.0f;
    return host::Color(std::min(2.25f - 2.0f * a, 1.0f), std::min((a - 0.3f) / 0.7f, 1.0f), 0.0f, 1.0f);
}

void Player::UpdateSeasonStats(bool wasLeague, bool /*wasStarPlayer*/, int /*matchDuration*/)
{
    const PlayerMatchStats& match = _lastMatchStats;
    PlayerSeasonStats& season = _seasonStats;
    if (match._startTime >= 0) {
        ++season._matchesPlayed;
        // A loanee plays for the borrowing club, not for his own.
        if (!IsOnLoan()) ++_totalMatchesPlayedForClub;
    }
    season._shots += match._shots;
    season._assists += match._assists;
    season._successfulPasses += match._successfulPasses;
    season._failedPasses += match._failedPasses;
    season._yellowCards += match._yellowCards;
    season._redCards += match._redCards;
    season._fouls += match._fouls;
    (wasLeague ? season._leagueGoals : season._nlGoals) += match._goals;
    if (match._startTime > 0) ++season._subbedOn;
}

void Player::UpdateAvailabilityStat()
{
    if (!IsSuspended() && !IsInjured()) ++_seasonStats._matchesAvailableForSelection;
}

void Player::UpdateLoanPlayerStats(bool wasStarPlayer, int matchDuration)
{
    if (!IsOnLoan()) return;
    Club* lender = World::MyClub();
    TRVUser* user = World::CurrentUser();
    if (!lender || !user) return;
    const std::vector<Player*>& loanedOut = lender->_squad._loanedOut;
    if (std::find(loanedOut.begin(), loanedOut.end(), this) == loanedOut.end()) return;
    user->AddLoanedPlayerMatchData(*this, MinutesPlayed(_lastMatchStats, matchDuration), _lastMatchStats._goals,
                                   _lastMatchStats._assists, wasStarPlayer, static_cast<float>(_matchRating[0]) / 100.0f);
}

bool Player::IsCaptain() const
{
    if (!_currentClub) return false;
    const Player* captain = _currentClub->_squadController->GetCaptain();
    return captain && captain->_pID == _pID;
}

void Player::AdjustMorale(float moraleChange)
{
    _morale = std::clamp(_morale + moraleChange, 0.0f, 100.0f);
    _moraleChange = moraleChange;
    // A happier player with time left before his deadline will talk about a new contract again.
    if (_wontRenew && moraleChange > 0.0f && _morale > 61.0f &&
        GetRemainingContractDays() >= GetDaysToContractDeadline()) {
        _wontRenew = false;
        return;
    }
    // The prospects are too young to sulk about their contracts.
    if (_morale < 20.0f && _squadStatus != SquadStatus::Prospects) {
        TickerTapeList::NewMessage(this, TickerTapePanelType::PlayerVeryUnhappy, std::nullopt, "ButtonOkay", 0);
        SetWontRenewContract();
    }
}

void Player::ApplyMoraleChange(float change)
{
    _morale = std::clamp(_morale + change, 0.0f, 100.0f);
    _moraleChange = change;
    _statModifier = MatchMultiplierWithoutWorkRate();
}
