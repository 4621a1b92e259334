/*
 * Scores the user's season, picks what the board does about it and queues the messages that say
 * so. EndOfSeasonReview reads finances, promotion and relegation first, sends the review in order,
 * then passes the score to a decision function and announces the outcome through ContractDecided.
 * It judges _leagueRank against the present _tier and _expectedRank, so it has to run before
 * Promote or Relegate changes them. WillBeFiredOrReleased keeps score limits of its own, so a
 * change to the decision functions' limits concerns it too.
 */
#include "model/Club.h"

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "host/core/Log.h"
#include "model/BoardStyle.h"
#include "model/ClubMessages.h"
#include "model/DateManager.h"
#include "model/TRVUser.h"
#include "model/TargetsController.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "services/RateAppManager.h"

#include <algorithm>
#include <array>

// Styles 1 to 5 pass through; anything else is logged and becomes 5. A higher style raises the
// scores ContractDecision asks for, so the fallback is the most demanding one.
int ValidBoardStyle(const Club& club)
{
    if (club._boardStyle >= 1 && club._boardStyle <= 5) return club._boardStyle;
    host::Log::Warning("Board style " + std::to_string(club._boardStyle) + " of " + club._clubName + " is out of range; taken as 5");
    return 5;
}

namespace {

using Type = TickerTapePanelType;

constexpr std::array<const char*, 3> Continental = {"UEFA_1", "UEFA_2", "COPA_1"};

// What the board decides: the message to send, whether it asks for Accept or Decline instead of a
// plain okay, and its parameters.
struct Decision {
    Type type;
    bool acceptDecline;
    ClubMessages::Params params;
};

bool Won(const std::string& competitionID, const Club& club)
{
    return CompetitionManager::GetCompetitionWinner(competitionID) == &club;
}

// The competitions won this season: the continental ones, then the country's cups by tier.
struct CupsWon {
    // firstParam stays -1 until a cup is won. 0 to 2 are the entries of Continental, whose order
    // therefore matters, and domestic cups follow from 3, tier plus 2.
    int count = 0;
    int firstParam = -1;
};

CupsWon CountCupsWon(const Club& club)
{
    CupsWon won;
    auto add = [&](int param) {
        if (won.count++ == 0) won.firstParam = param;
    };
    for (size_t i = 0; i < Continental.size(); ++i)
        if (Won(Continental[i], club)) add(static_cast<int>(i));
    const int cups = CompetitionManager::GetCupCountForCountry(club._countryID);
    for (int tier = 1; tier <= cups; ++tier)
        if (Won(CompetitionManager::GetCupID(club._countryID, tier), club)) add(tier + 2);
    return won;
}

bool IsContinentalTarget(TargetsController::TargetType type)
{
    using T = TargetsController::TargetType;
    return type == T::ChampsLeagueTarget || type == T::EuropaLeagueTarget || type == T::CopaLibatoresTarget;
}

// Call only for a type that IsContinentalTarget accepts, since every other type would come back as
// COPA_1.
const char* ContinentalOf(TargetsController::TargetType type)
{
    using T = TargetsController::TargetType;
    return type == T::ChampsLeagueTarget ? "UEFA_1" : type == T::EuropaLeagueTarget ? "UEFA_2" : "COPA_1";
}

int TargetsScore(const TRVUser& user, const Club& club)
{
    using T = TargetsController::TargetType;
    int score = 0;
    for (int slot = 0; slot < TargetsController::maxSlots; ++slot) {
        const T type = user.targets.GetTarget(slot);
        if (!user.targets.HasHitTarget(slot).complete) continue;
        // A continental target met without winning the cup gives 6. One met by winning it falls to
        // the second branch and gives 3, on top of the 12 or 15 that GetSeasonReviewScore adds for
        // the trophy.
        if (IsContinentalTarget(type) && !Won(ContinentalOf(type), club)) score += 6;
        else if (type != T::None && type != T::LeagueTarget && type != T::CupTarget) score += 3;
    }
    return score;
}

int DomesticCupScore(const Club& club)
{
    const int cups = CompetitionManager::GetCupCountForCountry(club._countryID);
    int score = 0;
    for (int tier = 1; tier <= cups; ++tier)
        if (Won(CompetitionManager::GetCupID(club._countryID, tier), club))
            score += tier == 1 ? 10 : tier == 2 ? 6 : 3;
    return score;
}

// The board's verdict in the any-club mode.
Decision AnyClubDecision(int score, bool ratedHighEnough, int tierChange)
{
    // Each test relies on those above having failed. A score of 44 brings a new deal offer when
    // rated high enough and a choice of clubs when not; 35 brings dismissal when rated high enough
    // and the low offer when not.
    if (score >= 48 || (score >= 40 && ratedHighEnough)) return {Type::ContractExpireNewDealOffer, false, {score, tierChange, 1}};
    if (score >= 40) return {Type::BoardOfferChooseAnyClub, true, {score, tierChange}};
    if (score <= 28 || ratedHighEnough) return {Type::EndSeasonExpireDismiss, false, {}};
    return {Type::BoardOfferChooseAnyClubLowOffer, true, {score, tierChange}};
}

// Each step of style raises the score limits by 2, and a good history can soften the outcome when
// the score falls short. With style 3 and no years left, 24 and 20 bring offers with 3 and 2 as
// last parameter, and 16 a new deal; below that, history must pass 13.4.
Decision ContractDecision(int score, int years, int style, float history, int32_t monthlyWage, int tierChange)
{
    const int k2 = 2 * style;
    if (years >= 1) {
        // Comes before the score is looked at, so a monthly wage of 6001 or more settles the
        // outcome while the contract runs.
        if (monthlyWage >= 6001) return {Type::ChooseAnyClubSalary, false, {score, tierChange, 0}};
        if (years == 1 && score >= 16 + k2) return {Type::ContractNew2YearOffer, false, {score, tierChange, 2}};
        if (score >= 12 + k2) return {Type::EndSeasonContractNewDeal, true, {}};
        if (score >= 8 + k2) return {Type::EndSeasonContractNoDeal, false, {years}};
        if (history > style / 1.25f + 10) return {Type::EndOfSeasonBoardBenefit, false, {years}};
        // 10000 for each year left, up to 30000: two years give 20000, five give 30000.
        return {Type::EndSeasonContractDismiss, false, {std::min(years * 10000, 30000)}};
    }
    if (score >= 18 + k2) return {Type::ContractExpireNewDealOffer, false, {score, tierChange, 3}};
    if (score >= 14 + k2) return {Type::ContractExpireNewDealOffer, false, {score, tierChange, 2}};
    if (score >= 10 + k2) return {Type::EndSeasonContractNewDeal, true, {}};
    if (history > style / 1.25f + 11) return {Type::EndOfSeasonBoardBenefit1YearDeal, true, {score, tierChange, 1}};
    return {Type::EndSeasonExpireDismiss, false, {}};
}

} // namespace

int Club::GetSeasonReviewUpgradesScore() const
{
    const TRVUser* user = World::CurrentUser();
    if (!user) return 0;
    // Entry 0 is the one EndOfSeasonReview reports as the stadium, and it weighs more than two of
    // the others together.
    int score = user->upgradesThisSeason[0] ? 10 : 0;
    for (size_t i = 1; i < user->upgradesThisSeason.size(); ++i)
        if (user->upgradesThisSeason[i]) score += 4;
    return score;
}

int Club::GetSeasonReviewScore()
{
    const std::optional<BuiltInCompetitions::LeagueRow> league = CompetitionManager::GetLeagueRow(_countryID, _tier);
    const TRVUser* user = World::CurrentUser();
    if (!league || !user) return 0;
    const int lowerBound = GetExpectedFinishLowerBound();
    const int rank = _leagueRank;
    int score = 0;
    // A bonus point for every four full places above the bound: with bound 10, rank 2 gives 14 + 2
    // and rank 8 just 14.
    if (rank <= lowerBound) score += 14 + static_cast<int>((lowerBound - rank) * 0.25);
    if (rank == 1) score += _tier == 1 ? 15 : 8;
    // Going up from below the bound gives 18, which makes up for the 14 points missed above.
    if (CheckForPromotion()) score += rank <= lowerBound ? 10 : 18;
    using enum ExpectedFinish;
    const ExpectedFinish finish = GetExpectedFinish();
    const bool modestAim = finish == MidTable || finish == LowerMid || finish == AvoidRelegation || finish == Playoffs ||
                           finish == UpperMid;
    if (_tier > 1 && modestAim && rank > league->automaticPromotion &&
        rank <= GetExpectedFinishLowerBound(Playoffs, _tier, _countryID))
        score += 6;
    if (CheckForRelegation()) score -= 5;
    if (user->targets.HasHitDomesticCupTarget()) score += 5;
    if (Won("UEFA_1", *this) || Won("COPA_1", *this)) score += 15;
    if (Won("UEFA_2", *this)) score += 12;
    score += DomesticCupScore(*this);
    const FinanceController& finance = *_financeController;
    const int storedHealth = finance._financialHealth;
    const int currentHealth = finance.GetCurrentFinancialHealth();
    // A lower figure counts as better here: falling below the stored one adds 8, rising above it
    // costs 10.
    if (storedHealth > currentHealth) score += 8;
    else if (storedHealth < currentHealth) score -= 10;
    // A loss costs points only when it is larger than the wage and transfer budgets together,
    // added in 64 bits so that the sum cannot overflow.
    const int32_t net = finance.GetAnnualNet();
    if (net > finance.GetThreshold()) score += 5;
    else if (static_cast<int64_t>(net) < -(static_cast<int64_t>(finance.GetTotalWageBudget()) + finance._transferBudget))
        score -= 5;
    score += TargetsScore(*user, *this);
    // One point for each full five of rating between user and club, up or down: 70 against 82
    // gives -2.4, cut to -2.
    if (!user->playingAnyClubMode)
        score += static_cast<int>((user->GetRating() - static_cast<float>(GetClubRating())) / 5.0f);
    return score + GetSeasonReviewUpgradesScore();
}

bool Club::WillBeFiredOrReleased(int score)
{
    // Must stay first: relegation from the bottom tier ends the job even at a custom club, which
    // the next line otherwise exempts.
    if (CompetitionManager::IsInBottomTier(this) && CheckForRelegation()) return true;
    if (IsCustomClub()) return false;
    const TRVUser* user = World::CurrentUser();
    if (!user) return false;
    if (user->playingAnyClubMode) {
        if (score > 30) return false;
        if (score < 25) return true;
        return user->GetRating() >= static_cast<float>(GetClubRating()) - 10.0f;
    }
    const int k2 = 2 * ValidBoardStyle(*this);
    // The same lowest scores that ContractDecision accepts, with and without years left, but
    // history is not considered here.
    return user->GetRemainingContractYears() <= 0 ? score < 10 + k2 : score < 8 + k2;
}

void Club::EndOfSeasonReview()
{
    TRVUser* user = World::CurrentUser();
    if (!user) return;
    const host::Date today = DateManager::GetDate();
    const int delay = DaysToEndOfSeasonReview();
    const int sinceFebruary = host::Date::DaysBetween(host::Date(today.Year(), 2, 1), today);
    const int lowerBound = GetExpectedFinishLowerBound();
    const int rank = _leagueRank;
    const FinanceController& finance = *_financeController;
    const int storedHealth = finance._financialHealth;
    const int currentHealth = finance.GetCurrentFinancialHealth();
    const bool promoted = CheckForPromotion();
    const bool relegated = CheckForRelegation();
    bool targetsMet = rank <= lowerBound || promoted;
    // Germany's 16th plays off to stay up: losing it misses the targets whatever the lower bound.
    if (_countryID == Country::Germany && _tier == 1 && rank == 16 && relegated) targetsMet = false;
    const bool droppedOut = CompetitionManager::IsInBottomTier(this) && relegated;
    bool financeGood = false;

    // The verdict is for a user whose time in the job reaches back past 1 February; a later
    // arrival gets it only when the club drops out of the bottom tier.
    if (user->GetTimeInCurrentJob() > sinceFebruary || droppedOut) {
        auto okay = [&](Type type, const ClubMessages::Params& params = {}) {
            ClubMessages::FromClub(*this, type, "ButtonOkay", delay, params);
        };
        okay(Type::EndSeasonReviewIntro);
        const int32_t net = finance.GetAnnualNet();
        // The second test matters when the threshold is above net: any profit still counts as
        // good.
        if (net > finance.GetThreshold() || net >= 1) {
            okay(net > finance.GetThreshold() ? Type::EndSeasonReviewFinance1 : Type::EndSeasonReviewFinance2);
            financeGood = true;
        } else {
            okay(storedHealth < currentHealth ? Type::EndSeasonReviewFinance4 : Type::EndSeasonReviewFinance3);
        }
        if (static_cast<int64_t>(finance.GetRemainingTransferBudget(true)) + finance.GetTotalWageBudget() -
                finance._netWageCosts < 0)
            okay(Type::EndSeasonReviewFinance5);

        if (targetsMet)
            okay(rank == 1 ? Type::EndSeasonReviewLgeWon : promoted ? Type::EndSeasonReviewPromotion : Type::EndSeasonReviewTarget1);
        else
            okay(rank <= lowerBound + 4 ? Type::EndSeasonReviewTarget2 : Type::EndSeasonReviewTarget3);

        const int score = droppedOut ? 0 : GetSeasonReviewScore();
        if (!WillBeFiredOrReleased(score)) {
            const int upgrades = GetSeasonReviewUpgradesScore();
            if (user->upgradesThisSeason[0]) okay(Type::EndSeasonReviewUpgradedStad);
            else if (upgrades >= 10) okay(Type::EndSeasonReviewUpgrades2);
            else if (upgrades >= 1) okay(Type::EndSeasonReviewUpgrades1);
            RateAppManager::RateOurApp();
        }

        const CupsWon cups = CountCupsWon(*this);
        if (cups.count == 1) okay(Type::EndSeasonReviewCupWin1, {cups.firstParam});
        else if (cups.count >= 2) okay(Type::EndSeasonReviewCupWin2);

        if (!IsCustomClub()) okay(Type::EndSeasonReviewSummary);

        if (droppedOut) {
            okay(Type::EndSeasonExpireDismiss);
            ContractDecided.Invoke(static_cast<int32_t>(Type::EndSeasonExpireDismiss));
        } else {
            // Half of last year's score and a fifth of the one before: 20 and 10 give 12. Scores
            // below 1 are left out rather than counted against the user.
            float history = 0.0f;
            if (user->reviewScoreOneYearAgo >= 1) history += 0.5f * user->reviewScoreOneYearAgo;
            if (user->reviewScoreTwoYearsAgo >= 1) history += 0.2f * user->reviewScoreTwoYearsAgo;
            // The older score moves first, or this season's would overwrite it. history is already
            // worked out by now, so it holds earlier seasons only.
            user->reviewScoreTwoYearsAgo = user->reviewScoreOneYearAgo;
            user->reviewScoreOneYearAgo = score;
            host::Log::Debug("endSeasonReviewScore = " + std::to_string(score));
            const int tierChange = promoted ? 1 : relegated ? -1 : 0;
            const bool ratedHighEnough = user->GetRating() >= static_cast<float>(GetClubRating()) - 10.0f;
            // Any-club mode is tested first, so it decides even at a custom club.
            const Decision decision =
                user->playingAnyClubMode ? AnyClubDecision(score, ratedHighEnough, tierChange)
                : IsCustomClub()         ? Decision{Type::ChooseAnyClubSalary, false, {score, tierChange, 0}}
                                         : ContractDecision(score, user->GetRemainingContractYears(),
                                                            ValidBoardStyle(*this), history, user->GetMonthlyWage(),
                                                            tierChange);
            if (decision.acceptDecline)
                ClubMessages::FromClub(*this, decision.type, "Accept", delay, decision.params, "Decline");
            else
                okay(decision.type, decision.params);
            ContractDecided.Invoke(static_cast<int32_t>(decision.type));
        }
    }

    // From here on everything runs even when the verdict was skipped, in which case financeGood is
    // still false.
    ShowNewSeasonMessages(delay + 1);
    if (Staff* manager = GetStaffMember(StaffType::Manager);
        storedHealth < currentHealth && manager && manager->_staffID != -1 && !manager->_wontRenew &&
        manager->GetRemainingContractDays() > 60)
        ClubMessages::FromStaff(*manager, Type::ManagerUnhappyAtBudgetCut, "ButtonOkay", delay + 5);
    user->HitTargets = targetsMet;
    user->FinanceSuitableForJobOffers = financeGood;
    // Positive when the club did better than expected: expected 10 and finished 7 gives 3.
    user->LastSeasonTargetRankDiff = _expectedRank - _leagueRank;
}
