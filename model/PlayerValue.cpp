// What a player is worth and what he is paid: valuation, fees, minimum wage, demands, and which
// clubs attract him.
#include "model/Player.h"

#include "host/core/Random.h"
#include "model/Club.h"
#include "model/MoneyValue.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"

#include <algorithm>
#include <cmath>

namespace {

// Zero up to 29, negative beyond.
double AgeTerm(int age) { return std::min(0, 29 - age) * 0.05; }

// The factor of a rating gap to the club: capped above the club, floored below it.
double RatingFactor(double gap, double ageTerm, bool aboveClub)
{
    // Without an age term the cap binds from 7.5 points above the club (1 + 0.3). The floor keeps
    // a far weaker player's factor positive: 20 points below would give -0.2, and becomes 0.04.
    return aboveClub ? std::min(gap * 0.04 + 1 + ageTerm, 1.3) : std::max(gap * 0.06 + 1 + ageTerm, 0.04);
}

// The status once the club has assessed a player still without one.
SquadStatus SettledStatus(Player& player, Club& club)
{
    // The update works through the controller, so the field is read again afterwards. It may still
    // be None, and callers must cope with that.
    if (player._squadStatus == SquadStatus::None) club._squadController->UpdateSquadStatuses();
    return player._squadStatus;
}

int32_t RoundedMoney(double amount) { return ToMoney(Utils::RoundToSignificantFigure(std::trunc(amount))); }

double ClubRating(Club& club) { return static_cast<double>(club.GetClubRating()); }

double ValuationWage(Club& club) { return club.GetFinanceController().GetAverageWageForValuations(); }

// The last two are multiples of rating times the club's average wage, for a player who is not for
// sale and for one who is listed.
struct FeeTerms {
    double starFactor;
    double unlisted;
    double listed;
};

// Null for a player still without a status, which the fee calculation turns into a fee of 0.
const FeeTerms* FeeTermsFor(SquadStatus status)
{
    // Static, because the caller keeps a pointer to one of these after the function returns.
    static constexpr FeeTerms firstString{1.8, 8, 6}, reserves{1.5, 6, 5}, prospects{1.4, 4, 4}, surplus{1.4, 4, 3.5};
    switch (status) {
    case SquadStatus::FirstString: return &firstString;
    case SquadStatus::Reserves: return &reserves;
    case SquadStatus::Prospects: return &prospects;
    case SquadStatus::Surplus: return &surplus;
    default: return nullptr;
    }
}

} // namespace

bool Player::IsUnattached() const { return _clubID == Club::FREE_AGENT; }

// Not const: asking can make the club assess its whole squad. A player without a club is never a
// star.
bool Player::IsStarPlayer()
{
    if (_currentClub == nullptr) return false;
    SettledStatus(*this, *_currentClub);
    return IsStarRating(GetRoundedOverallRating(), *_currentClub);
}

// At a club rated 70 a star needs 75; from 85 a player is a star at whatever club he plays.
bool Player::IsStarRating(int rounded, Club& club) { return rounded > 84 || rounded >= club.GetClubRating() + 5; }

int32_t Player::GetGenericPlayerValuation()
{
    if (_currentClub == nullptr) return 0;
    Club& club = *_currentClub;
    const double O = _overall, P = _potential, CR = ClubRating(club);
    double f = _squadStatus == SquadStatus::Prospects ? std::max(((2 * O + P) / 3 - CR) * 0.03 + 1, 0.04)
                                                       : RatingFactor(O - CR, AgeTerm(GetAgeForRules()), O > CR);
    const SquadStatus status = SettledStatus(*this, club);
    f *= 0.9;
    const double s = IsStarPlayer() ? 1.5 : 1.0;
    const double W = ValuationWage(club);
    double value = 0;
    switch (status) {
    case SquadStatus::FirstString: value = s * f * O * W * 8; break;
    case SquadStatus::Reserves: value = s * f * O * W * 6; break;
    case SquadStatus::Surplus: value = s * f * O * W * 5; break;
    // Star standing adds nothing here. The rating leans one third on potential: 60 with a
    // potential of 75 counts as 65.
    case SquadStatus::Prospects: value = f * (2 * O + P) / 3 * W * 4; break;
    default: break;
    }
    return RoundedMoney(value);
}

int32_t Player::GetMinTransferFee(bool listed)
{
    if (_currentClub == nullptr) return 0;
    Club& club = *_currentClub;
    const FeeTerms* terms = FeeTermsFor(SettledStatus(*this, club));
    if (terms == nullptr) return 0;
    const double O = _overall, P = _potential, CR = ClubRating(club);
    // Potential weighs double in the gap: 70 with a potential of 76 counts as 74, so 2 above a
    // club rated 72. Whether the cap or the floor applies still depends on the current rating
    // alone.
    const double Q = (O + 2 * P) / 3 - CR;
    double f = _squadStatus == SquadStatus::Prospects ? std::max(Q * 0.04 + 1, 0.04)
                                                       : RatingFactor(Q, AgeTerm(GetAgeForRules()), O > CR);
    f *= 0.9;
    // Listing a player also shrinks the share of his potential: the same 70 and 76 count as 74
    // unlisted but 73 listed.
    double R = listed ? (O + P) / 2 : (O + 2 * P) / 3;
    // Nobody pays for the potential of a surplus player, listed or not.
    if (_squadStatus == SquadStatus::Surplus) R = O;
    const double s = IsStarPlayer() ? terms->starFactor : 1.0;
    return RoundedMoney(s * f * R * ValuationWage(club) * (listed ? terms->listed : terms->unlisted));
}

void Player::UpdateValue()
{
    // A listed player's value must stay as it is, since it caps the fee his club will accept.
    if (_transferState == kListed || IsOnLoan()) return;
    _listedValue = GetMinTransferFee(false);
}

int32_t Player::GetMinFeeThatTheClubWillAccept()
{
    const bool star = IsStarPlayer();
    // A short contract lowers the fee: 12 months left give 0.75, 24 give 1.0, and 36 or more the
    // full 1.25. A star never drops below 0.9.
    const double k = std::clamp(GetRemainingContractMonths() / 12.0 * 0.25 + 0.5, star ? 0.9 : 0.5, 1.25);
    double fee = k * GetMinTransferFee(IsTransferListed());
    if (IsTransferListed()) fee = std::min(fee, static_cast<double>(_listedValue));
    return RoundWage(fee);
}

int32_t Player::GetBaseValueToClub(Club* club)
{
    if (club == nullptr) return 0;
    // Star standing is measured at his present club, not at the one passed in.
    const bool star = IsStarPlayer();
    return BaseValueToClub(_overall, _potential, GetAgeForRules(), star, *club);
}

int32_t Player::BaseValueToClub(double O, double P, int age, bool star, Club& club)
{
    const double CR = ClubRating(club), W = ValuationWage(club);
    // Flat at 1/6 up to a rating of 85, then rising: 90 gives 1, and a star of 90 gives 3.
    const double top = std::max(O - 84, 1.0) / 6 + (star ? 2 : 0);
    const double r = (O + P) / 2;
    // Up to 20 the average of rating and potential is what gets priced, with no upper cap on the
    // gap. 70 with a potential of 80 at a club rated 70 gives e = 0.2.
    if (age <= 20) {
        const double e = std::max((r - CR) * 0.04, -0.96);
        return ToMoney((top + 6) * r * W * (e + 1));
    }
    const double T = AgeTerm(age);
    const bool above = O > CR;
    // Past 29 each year takes off 0.05: at 31, an average 5 points above the club gives 0.2 - 0.1
    // = 0.1.
    const double e = above ? std::min((r - CR) * 0.04 + T, 0.35) : std::max((r - CR) * 0.07 + T, -0.96);
    return ToMoney((top + (above ? 6 : 5.5)) * O * W * (e + 1));
}

double Player::GetMinimumWage()
{
    // This estimate contains random draws, so a youth's minimum can differ from one call to the
    // next.
    if (IsUserYouth()) return GetWageEstimateForClub(World::MyClub());
    // A damaged overall that is not a number asks the least wage rather than writing NaN.
    const double overall = std::isnan(_overall) ? 0.0 : _overall;
    // x is zero at a rating of 82, where the two wage curves meet, and stops growing at 88. Every
    // 3 points between 40 and 88 double a.
    const double x = std::clamp((overall - 40.0) / 30.0, 0.0, 1.6) - 1.4;
    const double a = std::pow(2.0, 10 * x);
    const double amount = x < 0 ? std::max(50000 * a + 50, 250.0) : std::max(20000 * (a + 2), 100.0);
    // The unrounded amount is the lower bound, so rounding can raise the wage but not cut it. The
    // amount peaks at 120,000 (x = 0.2, a = 4), which keeps the bounds in order.
    return std::clamp(Utils::RoundToSignificantFigure(amount), amount, 270000.0);
}

int32_t Player::GetWageEstimateForClub(Club* club) const
{
    if (club == nullptr) return _wages;
    const double O = _overall, CR = ClubRating(*club);
    const bool above = O > CR - 1;
    // Drawn anew on each call, so a caller that needs one consistent figure must keep the result.
    // For a player rated level with a club whose average wage is 10,000, it lands between 9,800
    // and 10,500.
    const double m = above ? host::Random::Range(1.4f, 1.5f) : host::Random::Range(1.2f, 1.24f);
    const double s = above ? host::Random::Range(0.15f, 0.2f) : host::Random::Range(0.05f, 0.06f);
    const double spread = above ? std::clamp(s * (O - CR) + 1, 0.1, 3.0) : std::clamp(s * (O - CR) + 1, 0.15, 1.9);
    const int32_t v = std::max(200, ToMoney(m * club->GetFinanceController().GetAverageWage() * spread * 0.7));
    if (!IsUserYouth()) return v;
    // A youth better than the club asks for less: 4 points above gives 0.8, 8 or more 0.6. The
    // discount can undercut the floor of 200, hence a second floor of 150.
    return std::max(ToMoney(std::clamp(1 - 0.05 * (O - CR), 0.6, 1.0) * v), 150);
}

void Player::GetNewMinimumAndAgentDemands(Club* biddingClub, int32_t& agentDemands, int32_t& minWage)
{
    // Cleared first, so both outputs are defined even when there is no bidding club.
    agentDemands = minWage = 0;
    if (biddingClub == nullptr) return;
    const auto& loaned = biddingClub->_squad._loanedOut;
    // A player out on loan has another current club, yet a deal with his owner is still a renewal.
    const bool renewing = _currentClub == biddingClub || std::find(loaned.begin(), loaned.end(), this) != loaned.end();
    const int rounded = GetRoundedOverallRating();
    double base;
    if (renewing) {
        baseRatingModifier = 1.1f;
        base = GetCurrentWage();
    } else if (IsUserYouth()) {
        base = GetWageEstimateForClub(World::MyClub());
        baseRatingModifier = 1.0f;
    } else if (_currentClub != nullptr && !IsUnattached()) {
        base = GetCurrentWage();
        baseRatingModifier = 1.2f;
    } else {
        // Weaker free agents ask for more over their minimum: twice it at a rating of 40, falling
        // evenly to just the minimum at 95.
        base = GetMinimumWage() * ((rounded - 40) / -55.0 + 2);
    }
    AskDemands(*this, biddingClub, rounded - biddingClub->GetClubRating(), {0.45f, 0.05f}, renewing, base, agentDemands,
               minWage);
}

void Player::SetPlayerMinWageFromModifier(Club* biddingClub, float rm, float minWageMod, bool renewing, double base,
                                          int32_t& agentDemands, int32_t& minWage)
{
    const double diff = GetWageEstimateForClub(biddingClub) - base;
    // In a renewal a low estimate cannot pull the offer below the base, while in a move it can.
    // With a base of 10,000, an estimate of 6,500 takes off 2,000 in a move and nothing in a
    // renewal.
    const double gap = renewing ? std::max(diff / 2.2, 0.0) : diff / 1.75;
    const double k = renewing ? (rm - 1) / 5 : (rm - 1) * 0.25;
    // Neutral at 28: a player of 18 gets 1.2, and from 33 it stays at 0.9.
    const double ageFactor = std::clamp((28 - GetAgeForRules()) / 50.0 + 1, 0.9, 1.25);
    const double offer = (base + gap) * (k + 1) * ageFactor;
    // Kept in a local because a youth's minimum is random: the agent's floor and the settlement
    // must use the same draw.
    const double minimum = GetMinimumWage();
    const int32_t agent = RoundWage(std::max(ToMoney(offer * rm), ToMoney(1.25 * minimum)));
    SettleDemands(offer, agent, minimum, minWageMod, renewing, _morale, agentDemands, minWage);
}

int32_t Player::GetDisgruntledWageDemand(Club* interestedClub)
{
    if (_currentClub == nullptr || interestedClub == nullptr) return 0;
    // Each rating point between the clubs moves the demand by 5% of his wage: 4 points up asks for
    // 1.6 times, 6 points down for 1.1 times.
    const double gap = ClubRating(*interestedClub) - ClubRating(*_currentClub);
    return RoundWage((1.4 + 0.05 * gap) * _wages);
}

int32_t Player::RoundWage(double wage, int /*roundBy*/) { return RoundToFifty(wage); }

// ---- Attraction.

int Player::GetAttractiveness(Club* club)
{
    if (club == nullptr) return 0;
    const int age = GetAgeForRules();
    // Integer division drops the fraction toward zero, so ages 24 to 30 change nothing; 31 adds 1
    // and 23 takes off 1.
    const int ageTerm = age > 28 ? (age - 28) / 3 : (age - 28) / 5;
    return host::Mathf::ClampToInt<int>(club->GetClubAttractiveness()) + ageTerm;
}

namespace {

// A released player does not go back to the club that let him go, unless he holds an option to buy.
bool ExcludedReturn(const Player& player, const Club& club)
{
    return player.IsUnattached() && player._lastClubID == club._clubID && !player._optionToBuy;
}

} // namespace

bool Player::IsPlayerAttractedToClub(Club* club)
{
    if (club == nullptr || World::CurrentUser() == nullptr || ExcludedReturn(*this, *club)) return false;
    // Attractiveness shares the scale of player ratings. An option to buy held with his last club
    // counts even when that club is otherwise too small for him.
    return GetAttractiveness(club) >= GetRoundedOverallRating() || (_lastClubID == club->_clubID && _optionToBuy);
}

bool Player::CanPlayerBePersuadedToJoinClub(Club* club)
{
    if (club == nullptr || World::CurrentUser() == nullptr || ExcludedReturn(*this, *club)) return false;
    // Looser than plain attraction: a club worth 70 to him can persuade a player rated 71, but not
    // 72.
    return GetAttractiveness(club) + 1.5 >= GetRoundedOverallRating();
}

bool Player::IsPlayerAttractedToNewContract()
{
    const TRVUser* user = World::CurrentUser();
    Club* mine = World::MyClub();
    if (user == nullptr || mine == nullptr || GetWontRenewContract() || _morale < 20) return false;
    const auto& loaned = mine->_squad._loanedOut;
    if (_currentClub != mine && std::find(loaned.begin(), loaned.end(), this) == loaned.end()) return false;
    const Staff* manager = mine->GetStaffMember(StaffType::Manager);
    if (manager == nullptr) return false;
    // The divided part is a weighted mean of user (1), club (2) and manager (3). Morale shifts the
    // score by 1.5 for every 10 points away from 50.
    const double score = (_morale - 50) * 0.15 + mine->GetFacilitiesReputation() + 3.5 +
                         (user->GetRating() + 2 * ClubRating(*mine) + 3.0 * manager->_rating) / 6;
    return score >= GetActiveRating();
}

bool Player::IsPlayerLoanable()
{
    return _currentClub != nullptr && IsTransferListed() && (GetRemainingContractDays() <= 365 || GetAgeForRules() <= 20);
}

bool Player::IsPlayerLoanableByClub(Club* club, bool includeUnlistedProspects)
{
    if (!GameController::IsTransferWindowOpen()) return false;
    const bool listed = IsTransferListed();
    // Unlisted prospects skip the contract and age condition below, which binds listed players
    // only.
    const bool prospect = includeUnlistedProspects && _transferState == kUnlisted && _squadStatus == SquadStatus::Prospects;
    if (!(listed || prospect) || _currentClub == nullptr || IsOnLoan()) return false;
    if (listed && GetRemainingContractDays() > 365 && GetAgeForRules() > 20) return false;
    return World::CurrentUser() != nullptr && GetAttractiveness(club) + 2 >= GetRoundedOverallRating();
}

host::Color Player::GetAttractedColour(Club* club)
{
    if (!IsPlayerAttractedToClub(club)) return notInterested;
    const float threshold = static_cast<float>(GetAttractiveness(club) - intesrestedRange);
    if (threshold >= GetRoundedOverallRating()) return veryInterested;
    // Runs from 0 at the threshold to 1 where his rating equals the club's attractiveness, fading
    // from the keenest colour to the uninterested one.
    const float t = (_overall - threshold) / static_cast<float>(intesrestedRange);
    return host::Color(veryInterested.r - t * (veryInterested.r - notInterested.r),
                       veryInterested.g - t * (veryInterested.g - notInterested.g),
                       veryInterested.b - t * (veryInterested.b - notInterested.b),
                       veryInterested.a - t * (veryInterested.a - notInterested.a));
}
