/*
 * Claims the reward pop-ups of a headless run. Serve takes each Reward request for itself, counts
 * it, and credits its coins to the current user unless the badge pop-up shows it. Without a
 * current user a reward counts as shown but not as claimed, so the two totals can differ.
 */
#include "ScriptedRewards.h"

#include "model/TRVUser.h"
#include "model/World.h"

ScriptedRewards::ScriptedRewards() { StepInFront(); }

ScriptedRewards::~ScriptedRewards() { StepAside(); }

void ScriptedRewards::Serve(const ScreenRequestVariant& request)
{
    const auto* shown = std::get_if<ScreenRequest::Reward>(&request);
    if (!shown) {
        PassOn(request);
        return;
    }
    ++m_tally.shown;
    const auto kind = static_cast<size_t>(shown->reward.rewardtype);
    // A kind beyond the table gets no row of its own, but it still counts in the overall totals.
    if (kind < m_tally.perKind.size()) ++m_tally.perKind[kind].first;
    // The badge pop-up's kinds pay nothing: its button only closes it.
    if (Reward::ShownByBadgePopUp(shown->reward.rewardtype)) return;
    TRVUser* user = World::CurrentUser();
    if (!user) return;
    user->AddCoins(shown->coins, true);
    ++m_tally.claimed;
    m_tally.coins += shown->coins;
    if (kind < m_tally.perKind.size()) m_tally.perKind[kind].second += shown->coins;
}

std::vector<std::string> ScriptedRewards::Tally::Lines() const
{
    std::vector<std::string> lines;
    for (size_t kind = 0; kind < perKind.size(); ++kind) {
        if (perKind[kind].first == 0) continue;
        lines.push_back("reward type=" + std::to_string(kind) + " n=" + std::to_string(perKind[kind].first) +
                        " coins=" + std::to_string(perKind[kind].second));
    }
    return lines;
}
