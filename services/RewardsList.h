#pragma once

#include "services/Reward.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

// The rewards waiting to be shown, one at a time, in the reward pop-ups. Not saved: rewards still
// pending when the game is left are lost.
class RewardsList {
public:
    // A delay below 1 puts the reward at the front of the queue, any other at the back. Will also
    // unlock BounceBack for a promotion after a relegation, and with delay -1 show the reward at
    // once when its pop-up is idle.
    static void NewReward(Reward::RewardType type, int delay);
    static void NewReward(Reward::RewardType type, int32_t extraInfo, const std::string& extraText, int delay);

    static bool IsPendingReward() { return !rewards.empty(); }
    // The next reward leaves the queue for its pop-up, posted to the screens with the coins it pays;
    // nothing while the calendar strip runs or while its pop-up is busy (it waits then).
    static void ShowNextReward();
    // A reward whose pop-up closed without its claim (a change of scene) is shown again first.
    static void ReturnUnclaimed(const Reward& reward);
    static void RemoveEntry(const Reward* reward);
    // Every queued reward of the kind.
    static void RemoveEntriesOfType(Reward::RewardType type);
    // The next reward to show; nullptr when none waits.
    static const Reward* GetNextEntry() { return rewards.empty() ? nullptr : &rewards.front(); }

    // Empties the queue with the world.
    static void HardReset() { rewards.clear(); }
    // The queue's reset with the world's saved parts.
    static void Register();

    // The pending rewards, the next to show first.
    static inline std::deque<Reward> rewards;
};
