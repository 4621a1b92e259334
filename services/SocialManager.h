#pragma once

#include "host/core/Component.h"
#include "host/core/Event.h"
#include "host/core/SocialSharing.h"
#include "host/core/Task.h"

#include <cstdint>
#include <functional>
#include <string>

// The game's link to the social networks (host::SocialSharing): shares a link, a short message or a
// screenshot of the screen, and pays for sharing the game on the short-message network at most
// once in 30 days. It also holds the coins the earn-coins screen shows and a rewarded video pays.
// An object of the first scene, kept across scene changes.
class SocialManager : public host::Component {
public:
    static inline SocialManager* Instance = nullptr;

    // The game's web page, shared with the messages and links.
    static constexpr const char* kGamePage = "https://trevallo.example/";
    // Days of the year within which a second paid share pays nothing.
    static constexpr int kShareRewardDays = 30;

    // A rewarded video's coins unless the object says otherwise.
    static constexpr int32_t kAdCoinReward = 300;

    int32_t adCoinReward = kAdCoinReward;
    int32_t FBShareReward = 250;
    int32_t FBInviteReward = 250;
    int32_t TwitterFollowReward = 250;
    int32_t TwitterShareReward = 250;
    static constexpr int32_t kTweetGameReward = 500;
    int32_t TweetGameReward = kTweetGameReward;
    // The screenshot share's caller waiting for its answer; a later share replaces it.
    std::function<void(bool)> ShareCallback;

    static inline bool s_receivedFBShareReward = false;
    static inline bool s_receivedTwitterShareReward = false;
    static inline bool s_receivedFBInviteReward = false;
    static inline bool s_receivedTwitterFollowReward = false;
    // Raised after a share reward was paid.
    static inline host::Event<> RewardsUpdated;

    // The received flags, again from the preferences and today's date.
    static void CheckDate();

    // The link on the social network; never paid.
    void FacebookShareLink(const std::string& link);
    // The game's page on the short-message network; paid by GiveShareReward when it went through.
    void Tweet();
    // The share reward, unless one was paid within the last 30 days of the year.
    void GiveShareReward();

    // A screenshot of the screen once this frame is drawn; callback hears whether it was shared.
    void FacebookShareScreenshot(std::function<void(bool)> callback);
    void ShareTwitterScreenshot(std::function<void(bool)> callback);
    void ShareInstagramScreenshot(const std::string& message, std::function<void(bool)> callback);

    // Whether a share on day `today` pays, after the last paid on day `last` (1-366; 0 never).
    static bool SharePaysOn(int today, int last);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShareScreenshot(host::SocialSharing::Network network, std::string message, std::function<void(bool)> callback);
    host::Task ShareAfterFrame(host::SocialSharing::Network network, std::string message);
    void AnswerScreenshot(bool shared, const std::string& error);
};
