/*
 * Shares the game's link, text and screenshots through the sharing client and pays coins for a
 * successful tweet. One instance survives scene changes; Start brings up the network kit and reads
 * from the prefs which rewards were already received. The results of posts come back through
 * callbacks, which look up Instance again instead of holding on to the object. A screenshot's
 * caller is kept in ShareCallback until the answer arrives.
 */
#include "services/SocialManager.h"

#include "host/core/Clock.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Object.h"
#include "host/core/Prefs.h"
#include "host/core/Time.h"
#include "model/Korvel_Enums.h"
#include "model/PrefKeys.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <utility>

using Network = host::SocialSharing::Network;

namespace {

// Day of the year, without the year itself: the stored reward dates are compared on this scale.
int Today() { return host::Clock::Today().DayOfYear(); }

} // namespace

void SocialManager::Awake()
{
    if (Instance && Instance != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
}

void SocialManager::Start()
{
    // A duplicate that Awake asked to destroy must not start the kit or outlive the scene.
    if (Instance != this) return;
    host::Object::DontDestroyOnLoad(gameObject());
    host::SocialSharing& client = host::SocialSharing::Current();
    if (client.KitStarted()) {
        client.ActivateApp();
    } else {
        // While the kit's screens cover the game, the game stands still.
        client.StartKit(
            [](bool started) {
                if (started) host::SocialSharing::Current().ActivateApp();
                else host::Log::Info("Failed to initialize the social network kit");
            },
            [](bool shown) { host::Time::timeScale = shown ? 1.0f : 0.0f; });
    }
    CheckDate();
}

void SocialManager::OnDestroy()
{
    // A duplicate going away leaves the surviving instance registered.
    if (Instance == this) Instance = nullptr;
}

void SocialManager::CheckDate()
{
    const int today = Today();
    // The share flags hold only on the day of the reward, while the follow flag below is a lasting
    // 1.
    s_receivedFBShareReward = PrefKeys::FBShareReceived.Get() == today;
    s_receivedTwitterShareReward = PrefKeys::TwitterShareReceived.Get() == today;
    s_receivedTwitterFollowReward = PrefKeys::TwitterFollowReceived.Get() == 1;
}

void SocialManager::FacebookShareLink(const std::string& link)
{
    host::SocialSharing::Current().ShareLink(link, [](bool shared, const std::string& error) {
        if (!shared) host::Log::Info("ShareLink Error: " + error);
    });
}

void SocialManager::Tweet()
{
    host::SocialSharing& client = host::SocialSharing::Current();
    if (!client.Available()) return;
    const host::SocialSharing::Share share{Network::ShortMessage, host::Localisation::Get("Socialshare"), kGamePage, false};
    const bool started = client.Post(share, [](bool shared, const std::string& error) {
        if (!shared) {
            host::Log::Info("Failed to share: " + error);
            return;
        }
        // The answer may come after this object is gone, so the current instance is asked, if
        // there is one.
        if (Instance) Instance->GiveShareReward();
    });
    if (!started) host::Log::Info("Share failed");
}

bool SocialManager::SharePaysOn(int today, int last)
{
    // No valid day is stored, so nothing stands in the way of paying.
    if (last <= 0) return true;
    // A last day later than today means the year has turned: last 360 and today 3 give 3 - 360 +
    // 365 = 8 days.
    const int days = today >= last ? today - last : today - last + 365;
    return days > kShareRewardDays;
}

void SocialManager::GiveShareReward()
{
    const int today = Today();
    // The tweet itself has gone out by now; only the coins are held back when the last paid one is
    // too recent.
    if (PrefKeys::TwitterShareReceived.Exists() && !SharePaysOn(today, PrefKeys::TwitterShareReceived.Get())) return;
    TRVUser* user = World::CurrentUser();
    if (!user) return;
    user->AddCoins(TweetGameReward, true);
    ScreenRequests::Post(ScreenRequest::SoundEffect{Korvel_Enums::SFX::rewardGiven});
    s_receivedTwitterShareReward = true;
    PrefKeys::TwitterShareReceived.Set(today);
    host::Prefs::Save();
    RewardsUpdated.Invoke();
}

void SocialManager::FacebookShareScreenshot(std::function<void(bool)> callback)
{
    ShareScreenshot(Network::Social, "", std::move(callback));
}

void SocialManager::ShareTwitterScreenshot(std::function<void(bool)> callback)
{
    ShareScreenshot(Network::ShortMessage, "", std::move(callback));
}

void SocialManager::ShareInstagramScreenshot(const std::string& message, std::function<void(bool)> callback)
{
    ShareScreenshot(Network::Photo, message, std::move(callback));
}

void SocialManager::ShareScreenshot(Network network, std::string message, std::function<void(bool)> callback)
{
    // There is one slot: a second share begun before the first is answered replaces its callback.
    ShareCallback = std::move(callback);
    StartCoroutine(ShareAfterFrame(network, std::move(message)));
}

host::Task SocialManager::ShareAfterFrame(Network network, std::string message)
{
    // The screen is captured fully drawn.
    co_await host::WaitForEndOfFrame();
    host::SocialSharing& client = host::SocialSharing::Current();
    if (!client.Available()) co_return;
    host::SocialSharing::Share share{network, "", "", true};
    if (network == Network::ShortMessage) share.link = kGamePage;
    if (network == Network::Photo) share.text = message;
    const bool started = client.Post(share, [](bool shared, const std::string& error) {
        if (Instance) Instance->AnswerScreenshot(shared, error);
    });
    if (!started) host::Log::Info("Share failed");
}

void SocialManager::AnswerScreenshot(bool shared, const std::string& error)
{
    if (!shared) host::Log::Info("Failed to share: " + error);
    if (!ShareCallback) return;
    // Taken out and the slot emptied before the call, so a callback that starts another share does
    // not have its new callback wiped afterwards.
    std::function<void(bool)> callback = std::move(ShareCallback);
    ShareCallback = nullptr;
    callback(shared);
}
