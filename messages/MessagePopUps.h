#pragma once

#include "host/core/Role.h"
#include "model/Korvel_Enums.h"

#include <cstdint>
#include <string>
#include <vector>

class TickerTapeEntry;

// What the message queues ask of the screens: the sound of a new mail and the pop-ups that the
// scheduler hands the user one at a time. The screens register their panel manager's answers;
// headless, this default records what would be shown, in order, and every pop-up closes at once.
class MessagePopUps : public host::Role<MessagePopUps> {
public:
    virtual void PlaySoundEffect(Korvel_Enums::SFX effect);

    // The day-advance calendar strip is up.
    virtual bool CalendarStripActive();

    // Phone calls: the user's pending call and one in progress.
    virtual bool IsPendingPhoneCall();
    virtual void MakePendingCall();
    virtual bool InPhoneCall() { return false; }

    // The app-rating prompt.
    virtual bool RatingPending() { return ratingPending; }
    virtual bool IsShowingRatingPopUp() { return false; }
    virtual void DoRateOurApp();

    // The newspaper screens of the scene and bringing one in (which fills it with the next due
    // headline).
    virtual int NewspaperCount() { return 2; }
    virtual void BringInNewspaper(int index);

    // Rewards and the season awards.
    virtual bool IsPendingReward() { return rewardsPending > 0; }
    virtual bool IsShowingReward() { return false; }
    virtual void ShowNextReward();
    virtual bool AwardsPending() { return awardsPending; }
    virtual bool InAwards() { return false; }
    virtual void ShowAwardsPanel(bool immediate);

    // The ticker-tape pop-up: whether the scene has one, whether it shows a message, and showing one
    // (false when it did not).
    virtual bool HasTickerTapePopUp() { return true; }
    virtual bool TickerTapeShowingMsg() { return false; }
    virtual bool TickerTapeShowMessage(TickerTapeEntry& entry);

    virtual ~MessagePopUps() = default;

    // What the default showed, in order: "PhoneCall", "RateApp", "Headline:<kind>" (on paper
    // "Paper<n>"), "Reward", "Awards", "Ticker:<kind>", "Sound:<effect>".
    std::vector<std::string> shown;
    bool ratingPending = false;
    int rewardsPending = 0;
    bool awardsPending = false;
    // Ticker-tape messages the default pop-up refuses to show (for tests).
    int refuseTickerMessages = 0;
};
