#pragma once

#include "messages/TickerTapeEntry.h"

#include <optional>

// The pop-ups that the scheduler hands the user one at a time, as the scheduler sees them. Each is
// posted as a screen request; the screen that opens one sets its flag here and clears it as the
// user closes it, then asks the scheduler for the next. Headless no screen opens anything, so each
// pop-up is over as soon as it is posted.
class ShownPopUps {
public:
    // PhoneCallPopUp::inPhoneCall
    static inline bool inPhoneCall = false;
    // The rating prompt on screen (RateAppManager keeps whether it is pending).
    static inline bool showingRatingPopUp = false;
    // The coin rewards pop-up on screen (RewardsList keeps the rewards waiting).
    static inline bool showingReward = false;
    // BadgeAchievementRewardPopUp::showingReward: a badge, achievement or trophy on screen.
    static inline bool showingBadgeReward = false;
    // RewardsPopUp::IsShowingMsg: either reward pop-up is open.
    static bool AnyRewardShown() { return showingReward || showingBadgeReward; }
    // SeasonAwardsPanel::awardsPending and inAwards: the pending flag outlives scenes, so awards
    // asked for while no scene can show them are shown by the next that can.
    static inline bool awardsPending = false;
    static inline bool inAwards = false;
    // A notice (the save's, a negotiation's result) on screen: the pop-ups wait until it has gone,
    // as they would cover each other.
    static inline bool showingNotice = false;
    // TickerTapePopUp::showingMsg
    static inline bool tickerTapeShowingMsg = false;
    // NotificationPopUp::s_lossForced: the day loop played the user's abandoned match as a forced
    // loss; the next notified save clears it.
    static inline bool s_lossForced = false;

    // PhoneCallPopUp::IsPendingPhoneCall and MakePendingCall: the call kept with the user's
    // messages, placed (and no longer pending).
    static bool IsPendingPhoneCall();
    static void MakePendingCall();
    // PanelManager::ShowAwardsPanel(true): the awards start at once.
    static void StartAwards();
    // TickerTapePopUp::ShowMessage: false when the message has nothing to say now.
    static bool ShowMessage(TickerTapeEntry& entry);

    // The message last handed to the screens, kept for the answer after the queue let it go.
    static const std::optional<TickerTapeEntry>& ShownEntry() { return s_shownEntry; }

    // Nothing is up or pending.
    static void HardReset();

private:
    static inline std::optional<TickerTapeEntry> s_shownEntry;
};
