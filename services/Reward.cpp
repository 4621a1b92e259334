#include "services/Reward.h"

#include "model/TRVUser.h"
#include "model/World.h"

#include <iterator>

namespace {

using Type = Reward::RewardType;

// What a kind pays: fixed coins, or one of the user's bonuses at the moment of asking.
enum class Pay { Fixed, WinBonus, TargetBonus, DrawBonus, Wage };

struct KindRow {
    Pay pay;
    int32_t coins;
    const char* title;
};

// In RewardType order; badges, achievements and trophies are shown by the badge pop-up.
constexpr KindRow kKinds[] = {
    {Pay::Fixed, 0, ""},                               // None
    {Pay::Fixed, 400, "RewardDaily"},                  // Daily
    {Pay::WinBonus, 0, "RewardWinBonus"},              // MatchWin
    {Pay::Fixed, 250, "RewardManagerOfTheMonth"},      // ManagerOfTheMonth
    {Pay::TargetBonus, 0, "RewardHitSeasonTarget"},    // HitSeasonTarget
    {Pay::Fixed, 750, "RewardPromotion"},              // Promotion
    {Pay::Fixed, 1000, "RewardWinLeague"},             // WinLeague
    {Pay::Fixed, 750, "RewardCupWin"},                 // WinMinorCup
    {Pay::Fixed, 1000, "RewardCupWin"},                // WinMajorCup
    {Pay::Fixed, 2000, "RewardChampionsLeagueWin"},    // WinChampionsLeague
    {Pay::Fixed, 1000, "RewardReturnBonus"},           // ReturnBonus
    {Pay::DrawBonus, 0, "RewardDrawBonus"},            // MatchDraw
    {Pay::Wage, 0, "MonthlySalary"},                   // MonthlyWage
    {Pay::Fixed, 0, ""},                               // Badge
    {Pay::Fixed, 0, ""},                               // Achievement
    {Pay::Fixed, 0, ""},                               // Trophy
};
static_assert(std::size(kKinds) == Reward::KindCount);

const KindRow* Row(Type type)
{
    const auto index = static_cast<size_t>(type);
    return index < std::size(kKinds) ? &kKinds[index] : nullptr;
}

} // namespace

int32_t Reward::GetRewardAmount(RewardType type)
{
    const KindRow* row = Row(type);
    if (!row) return 0;
    if (row->pay == Pay::Fixed) return row->coins;
    const TRVUser* user = World::CurrentUser();
    if (!user) return 0;
    switch (row->pay) {
    case Pay::WinBonus: return user->GetWinBonus();
    case Pay::TargetBonus: return user->GetHitTargetBonus();
    case Pay::DrawBonus: return user->GetDrawBonus();
    case Pay::Wage: return user->GetMonthlyWage();
    case Pay::Fixed: break;
    }
    return 0;
}

const char* Reward::GetRewardTitleTerm(RewardType type)
{
    const KindRow* row = Row(type);
    return row ? row->title : "";
}

bool Reward::ShownByBadgePopUp(RewardType type)
{
    return type == RewardType::Badge || type == RewardType::Achievement || type == RewardType::Trophy;
}
