/*
 * Works out how the user stands as a manager and what follows from it: reputation, managerial
 * rating, coaching badge, the jobs open to him, his contract and his agent. Reputation and
 * managerial rating are averaged into one overall rating, which in turn weighs later reputation
 * changes and limits job applications. A rise in reputation can award a badge, and a badge lifts
 * the managerial rating. Badge changes pass through StoreBadge, which announces them and saves the
 * level in the preferences.
 */
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "host/core/Random.h"
#include "host/core/SceneManager.h"
#include "messages/Newspaper.h"
#include "model/Achievement.h"
#include "model/Club.h"
#include "model/ClubMessages.h"
#include "model/DateManager.h"
#include "model/NewsPaperHeadline.h"
#include "model/PrefKeys.h"
#include "model/RewardType.h"
#include "model/SceneID.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "services/RewardsList.h"
#include "simulation/GameController.h"
#include "simulation/JobManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr float kMaxStanding = 100.0f;
constexpr float kMinReputation = 50.0f;
// A reputation rises at most this far above the rating of the user's club.
constexpr float kReputationAboveClub = 10.0f;
constexpr float kJobRatingMargin = 6.0f;
constexpr float kNewManagerJobBonus = 8.0f;
constexpr float kNewManagerRating = 50.0f;
constexpr float kAnyClubJobRating = 58.0f;
constexpr int kTopLevel = Staff::CoachingLevels;
constexpr int kFirstFreeBadge = 2;
constexpr int kLastFreeBadge = 4;

// a / b held within [low, high]; a zero b counts as the largest share.
float ClampedShare(float a, float b, float low, float high) { return b > 0.0f ? std::clamp(a / b, low, high) : high; }

float RatingOf(Club& club) { return static_cast<float>(club.GetClubRating()); }

// A term of 0 means not agreed yet and is worked out by the club; terms already set are kept.
void FillMissingTerms(TRVUser& user, Club& club)
{
    if (user.monthlyWage == 0) user.monthlyWage = club.GetMonthlyWageCalc();
    if (user.winBonus == 0) user.winBonus = club.GetWinBonusCalc();
    if (user.hitTargetBonus == 0) user.hitTargetBonus = club.GetHitTargetBonusCalc();
}

// The increase is a factor, not a percentage: 1200 with 1.5 becomes 1800. The product is computed
// as a double and cut to an integer only after rounding.
int32_t RaisedTerm(int32_t term, float increase)
{
    return static_cast<int32_t>(Utils::RoundToIncrement(static_cast<double>(term) * increase, 10.0));
}

void UnlockNewContract()
{
    AchievementManager::UnlockAchievement(Achievement::EarnNewContract);
}

bool InUserCreation()
{
    return IsScene(host::SceneManager::GetActiveScene().name, SceneID::UserCreation);
}

// The first character of a UTF-8 text, all of its bytes.
std::string FirstCharacter(const std::string& text)
{
    // Starts at 1 so the lead byte is taken without a test; the loop then adds continuation bytes,
    // those of the form 10xxxxxx. A two-byte letter such as C3 89 is kept whole, and an empty text
    // stays empty.
    size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
    return text.substr(0, length);
}

} // namespace

// ---- The new user

void TRVUser::ResetForNewJob()
{
    userMoraleData.ResetConfidenceForNewJob();
    gatePrice = static_cast<int32_t>(GatePriceEnum::Medium);
}

void TRVUser::Initialise()
{
    int badge = PrefKeys::Badge.Get();
    // The preference lies outside the save and may hold any number, so it is brought into range
    // before it sets a rating: -3 becomes 0.
    if (badge < 0 || badge > kTopLevel) {
        host::Log::Warning("The stored coaching badge " + std::to_string(badge) + " is no coaching level");
        badge = std::clamp(badge, 0, kTopLevel);
    }
    UpgradeToLevel(badge);
    SetInitialDomCupWinners();
    managerialRating = std::min(managerialRating, 100);
}

std::string TRVUser::GetFormalName() const
{
    if (_firstName.empty()) return _lastName;
    return FirstCharacter(_firstName) + "." + _lastName;
}

Staff* TRVUser::GetYourselfAsManager()
{
    if (!youAsManager) {
        // The character is drawn once; the rest follows the user below.
        youAsManager = std::make_unique<Staff>();
        Staff& you = *youAsManager;
        you._preferredPlaystyle(static_cast<int8_t>(host::Random::Range(1, 5)));
        you._dateOfBirth = DateManager::GetDate().AddDays(-365 * host::Random::Range(30, 61)).ToString();
        you._preferredFormation = static_cast<FormationID>(host::Random::Range(0, 16));
        you._mentality = static_cast<int8_t>(host::Random::Range(0, 3));
        you._tactic = static_cast<int8_t>(host::Random::Range(0, 3));
        you._personality = static_cast<int8_t>(host::Random::Range(1, 6));
        you._nationality = _nationality;
        // Differs from -1, the caretaker's ID, which CheckManagersCareerForRecords turns away.
        you._staffID = -2;
        you._morale = host::Random::Range(50.0f, 75.0f);
        you._position = StaffType::Manager;
    }
    // Name, rating, wage, club and avatar are refreshed on each call, so a caller should ask again
    // rather than rely on an earlier result. The user owns the object.
    Staff& you = *youAsManager;
    you._name = GetFormalName();
    you._rating = static_cast<int8_t>(GetRating());
    you._wage(monthlyWage);
    you.SetClubForYouAsManager(World::MyClub());
    you._avatarID = _avatar;
    return &you;
}

// ---- Standing

float TRVUser::GetReputation(bool withAgentBoost) const
{
    // The agent's boost goes into the returned value only; the stored reputation is untouched, so
    // it disappears with the agent.
    float value = reputation;
    if (withAgentBoost && currentAgent != -1) value += static_cast<float>(Utils::GetAgentRepBoost(currentAgent));
    return std::min(value, kMaxStanding);
}

float TRVUser::GetRating()
{
    managerialRating = std::min(managerialRating, 100);
    // as_const picks the const overload; a plain call would recurse into this one.
    return std::as_const(*this).GetRating();
}

float TRVUser::GetRating() const
{
    const float rating = static_cast<float>(std::min(managerialRating, 100));
    // The mean is rounded down: reputation 63 and managerial rating 58 give 60.5, so 60.
    return std::min(std::floor((GetReputation(true) + rating) * 0.5f), kMaxStanding);
}

void TRVUser::AdjustReputation(float amount, bool useModifiers)
{
    // Without a club there is no club rating to weigh the change against or to cap it at.
    Club* club = World::MyClub();
    if (club && useModifiers) {
        // A gain shrinks when the user outranks his club and a loss grows. With a club at 60 and a
        // user at 80, a gain of 4 is multiplied by 0.75 and becomes 3; a loss of 5 would take
        // 1.33, is held at 1.2 and becomes 6.
        if (amount > 0.0f) amount *= ClampedShare(RatingOf(*club), GetRating(), 0.5f, 1.1f);
        else if (amount < 0.0f) amount *= ClampedShare(GetRating(), RatingOf(*club), 0.5f, 1.2f);
    }
    if (club && amount > 0.0f) {
        // The club rating is brought up to date first because the cap is built on it. For a club
        // at 60 the cap is 70: a reputation of 69 gaining 3 stops at 70, and one already above 70
        // is left as it is.
        club->UpdateClubRating();
        const float cap = RatingOf(*club) + kReputationAboveClub;
        if (reputation > cap) return;
        if (reputation + amount > cap) {
            reputation = cap;
            return;
        }
    }
    reputation += amount;
    if (reputation < kMinReputation) {
        reputation = kMinReputation;
    } else {
        // Levels are tried upwards, so one large rise can award several badges. The coaching level
        // is read afresh for each, as an award raises it.
        for (int level = kFirstFreeBadge; level <= kLastFreeBadge; ++level)
            if (reputation >= static_cast<float>(GetRepNeededForFreeBadgeUpgrade(level)) && GetCoachingLevel() < level)
                AwardFreeBadge(level, club);
        reputation = std::min(reputation, kMaxStanding);
    }
    ReputationChanged.Invoke();
    AchievementManager::PostToLeaderboard(static_cast<int32_t>(reputation));
}

void TRVUser::AwardFreeBadge(int level, Club* club)
{
    UpgradeToLevel(level);
    // The badge itself is granted even without a club; only the reward and the message are left
    // out.
    if (!club) return;
    if (GameController::Instance != nullptr)
        RewardsList::NewReward(RewardType::Badge, level, std::string(), -1);
    const TickerTapePanelType message =
        level == kFirstFreeBadge ? TickerTapePanelType::AwardCoachingBadge : TickerTapePanelType::AwardCoachingBadgeType;
    ClubMessages::FromClub(*club, message, "ButtonOkay", 0, {level});
}

void TRVUser::BoostReputation()
{
    AdjustReputation(5.0f, true);
    ++repBoosts;
}

void TRVUser::AdjustManagerialRating(int32_t amount)
{
    managerialRating = std::min(managerialRating + amount, 100);
    StoreBadge(GetCoachingLevel());
}

void TRVUser::UpgradeToLevel(int toLevel)
{
    const int level = std::min(toLevel, kTopLevel);
    // The lowest rating a level guarantees: level 2 gives 55, level 4 gives 75. A rating already
    // there is kept, so an upgrade does not lower it to the floor.
    const int floor = level * 10 + 35;
    if (managerialRating < floor) managerialRating = floor;
    else host::Log::Error("The managerial rating " + std::to_string(managerialRating) + " already reaches coaching level " +
                          std::to_string(level));
    if (toLevel > kTopLevel - 1 && reputation < 75.0f) reputation = 80.0f;
    if (managerialRating >= 100) managerialRating = 99;
    StoreBadge(level);
}

void TRVUser::StoreBadge(int level)
{
    BadgeChanged.Invoke();
    PrefKeys::Badge.Set(level);
    host::Prefs::Save();
}

int TRVUser::GetCoachingLevel() const { return Staff::GetCoachingLevelFromRating(managerialRating) + 1; }

std::string TRVUser::GetCoachingLevelString() const { return Staff::GetCoachingQualification(managerialRating); }

int TRVUser::GetRepNeededForFreeBadgeUpgrade(int level)
{
    // Level 2 needs a reputation of 55, level 3 needs 75 and level 4 needs 95. The -1 marks levels
    // that are not given free.
    return level >= kFirstFreeBadge && level <= kLastFreeBadge ? level * 20 + 15 : -1;
}

bool TRVUser::CanApplyForJob(Club* club)
{
    if (!club || !club->GetCurrentLeague()) return false;
    const float rating = GetRating();
    float limit = rating + kJobRatingMargin;
    // The scene is looked at only for a new manager: the vacancies ask for every club of the world.
    if (rating <= kNewManagerRating && InUserCreation()) limit += kNewManagerJobBonus;
    const float clubRating = RatingOf(*club);
    // At rating 50 the limit is 56, or 64 during user creation. Outside creation the fixed 58
    // still opens clubs up to that rating, so the margin matters only above a rating of 52.
    return clubRating <= limit || clubRating <= kAnyClubJobRating;
}

float TRVUser::MaxRatedJobYouCanApplyFor() { return GetRating() + kJobRatingMargin; }

// ---- Contract and agent

void TRVUser::SignContract(int numYears) { contractExpiry = DateManager::GetDate().Year() + numYears; }

void TRVUser::ExtendContract(int numYears, bool moveOutOfAnyClubIfApplicabe)
{
    // Years are added to the present expiry, whereas SignContract counts from the current year.
    contractExpiry += numYears;
    UnlockNewContract();
    Club* club = World::MyClub();
    if (!club || !moveOutOfAnyClubIfApplicabe) return;
    playingAnyClubMode = false;
    FillMissingTerms(*this, *club);
}

void TRVUser::ExtendContract(int numYears, int32_t newMonthlyWage, int32_t newWinBonus, int32_t newHitTargetBonus)
{
    contractExpiry += numYears;
    UnlockNewContract();
    if (!World::MyClub()) return;
    playingAnyClubMode = false;
    monthlyWage = newMonthlyWage;
    winBonus = newWinBonus;
    hitTargetBonus = newHitTargetBonus;
}

void TRVUser::ExtendContractAfterInvestment(int investmentType)
{
    constexpr int kBillionaire = 0;
    const Club* club = World::MyClub();
    // Only investment type 0 brings a new deal, and not for a custom club or in any-club mode.
    if (investmentType != kBillionaire || !club || playingAnyClubMode || club->IsCustomClub()) return;
    ExtendContract(1, true);
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::ContractNewDealYou, 1, std::nullopt, -1, -1, 1);
}

void TRVUser::IncreaseSalaryWithNewContract(float increase)
{
    // Missing terms must be filled before the raise, since a term of 0 would stay 0 whatever the
    // factor.
    if (playingAnyClubMode) {
        playingAnyClubMode = false;
        if (Club* club = World::MyClub()) FillMissingTerms(*this, *club);
    }
    monthlyWage = RaisedTerm(monthlyWage, increase);
    winBonus = RaisedTerm(winBonus, increase);
    hitTargetBonus = RaisedTerm(hitTargetBonus, increase);
}

// Whole calendar years: an expiry of 2027 seen in 2025 gives 2. It is 0 in the expiry year and
// negative after it.
int32_t TRVUser::GetRemainingContractYears() const { return contractExpiry - DateManager::GetDate().Year(); }

void TRVUser::SetAgent(int32_t agent)
{
    currentAgent = agent;
    if (agent != -1) {
        const host::Date today = DateManager::GetDate();
        // An agent signed in January or February serves to the end of that year.
        agentContractExpireYear = today.Month() <= 2 ? today.Year() : today.Year() + 1;
    }
    // The agent's boost feeds GetRating and so the job limit, which is why the vacancies are
    // rebuilt after currentAgent has changed.
    JobManager::ClearJobs();
    JobManager::GenerateVacancies();
}
