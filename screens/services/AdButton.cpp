/*
 * Turns a button into a request for a rewarded video and credits the current user when one
 * finishes. Start subscribes to the ad service and fixes the reward; a press goes to
 * ShowRewardedAd, whose own callback ends in OnRequestEnded, while the subscription ends in
 * OnListenedFinished. Both routes pay through GiveReward.
 */
#include "screens/services/AdButton.h"

#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "services/SocialManager.h"
#include "ui/framework/UIManager.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/ObjectRef.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace {

// Falls back on the built-in constant while there is no SocialManager.
int32_t VideoReward() { return SocialManager::Instance ? SocialManager::Instance->adCoinReward : SocialManager::kAdCoinReward; }

} // namespace

void AdButton::Start()
{
    host::VideoAds& ads = host::VideoAds::Current();
    // The lambda holds a bare this, so the token is kept for OnDestroy; without that the service
    // would call into a destroyed button.
    m_finishedToken = ads.finished.Subscribe([this](host::VideoAds::Result result) { OnListenedFinished(result); });
    m_listening = true;
    if (!ads.IsInitialised()) ads.Initialise(gameId);
    m_reward = VideoReward();
    if (amount) amount->SetText(std::to_string(m_reward));
    if (auto* button = gameObject()->GetComponent<host::Button>()) button->onClick.Subscribe([this] { ShowRewardedAd(); });
}

void AdButton::OnDestroy()
{
    // A button destroyed before Start has no subscription, and the flag keeps its default token of
    // 0 from being handed over.
    if (m_listening) host::VideoAds::Current().finished.Unsubscribe(m_finishedToken);
    m_listening = false;
}

void AdButton::ShowRewardedAd()
{
    host::Log::Info("Show ad");
    UIManager::Lock();
    // The answer belongs to this request: a second button enabled meanwhile is not credited.
    const host::ObjectRef<AdButton> self(this);
    host::VideoAds::Current().ShowRewardedVideo([self](host::VideoAds::Result result) {
        // The button may be gone when the video ends; the result is then dropped on this route.
        if (AdButton* button = self.Get()) button->OnRequestEnded(result);
    });
    UIManager::Unlock(kInputLockSeconds);
}

void AdButton::OnRequestEnded(host::VideoAds::Result result)
{
    switch (result) {
    case host::VideoAds::Result::Finished:
        GiveReward();
        host::Log::Info("didCompleteRewardedVideo: reward " + std::to_string(Reward()) + " at location Default");
        break;
    case host::VideoAds::Result::Skipped: host::Log::Info("didCloseRewardedVideo: Default"); break;
    case host::VideoAds::Result::Failed: host::Log::Info("didFailToLoadRewardedVideo: Default at location Default"); break;
    }
}

void AdButton::OnListenedFinished(host::VideoAds::Result result)
{
    switch (result) {
    case host::VideoAds::Result::Finished:
        host::Log::Info("The ad was successfully shown.");
        GiveReward();
        if (DataManager::Instance) DataManager::Instance->TrySaveGame();
        break;
    case host::VideoAds::Result::Skipped: host::Log::Info("The ad was skipped before reaching the end."); break;
    case host::VideoAds::Result::Failed: host::Log::Error("The ad failed to be shown."); break;
    }
}

void AdButton::GiveReward()
{
    // With no current user nothing is credited.
    if (TRVUser* user = World::CurrentUser()) user->AddCoins(Reward(), true);
}
