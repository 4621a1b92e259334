#include "ui/HubWorld.h"

#include "host/core/GameObject.h"
#include "host/core/VideoAds.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "model/PrefKeys.h"
#include "screens/services/AdButton.h"
#include "services/SocialManager.h"

#include <functional>
#include <vector>

namespace {

using Result = host::VideoAds::Result;

// An advertising service whose videos end when the test says.
class HeldVideos final : public host::VideoAds {
public:
    bool IsInitialised() const override { return !gameID.empty(); }
    void Initialise(const std::string& id) override
    {
        gameID = id;
        ++initialisations;
    }
    void ShowRewardedVideo(std::function<void(Result)> ended) override { requests.push_back(std::move(ended)); }

    std::string gameID;
    int initialisations = 0;
    std::vector<std::function<void(Result)>> requests;
};

class AdButtonTest : public HubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        host::VideoAds::Install(&videos);
        MakeScreens();
    }
    void TearDown() override
    {
        host::VideoAds::Install(nullptr);
        HubWorld::TearDown();
    }

    AdButton* MakeButton()
    {
        host::GameObject* object = host::GameObject::Create("Ad", screens->gameObject());
        object->AddComponent<host::Button>();
        auto* button = object->AddComponent<AdButton>();
        button->amount = host::GameObject::Create("Ad Amount", object)->AddComponent<host::Text>();
        host::App::RunFrames(1);
        return button;
    }

    HeldVideos videos;
};

// The text and the credit are the social manager's amount when the button started; only a video
// watched to its end pays, and the screen takes touches again a second after the request.
TEST_F(AdButtonTest, AWatchedVideoPaysTheAmountShown)
{
    auto* social = host::GameObject::Create("SocialManager")->AddComponent<SocialManager>();
    social->adCoinReward = 450;
    AdButton* button = MakeButton();
    social->adCoinReward = 999;
    EXPECT_EQ(button->amount->text(), "450");
    EXPECT_EQ(videos.gameID, AdButton::kGameID);

    button->gameObject()->GetComponent<host::Button>()->Press();
    ASSERT_EQ(videos.requests.size(), 1u);
    EXPECT_TRUE(UIManager::Locked());
    host::App::RunFrames(70);
    EXPECT_FALSE(UIManager::Locked());
    for (Result ending : {Result::Skipped, Result::Failed}) {
        button->ShowRewardedAd();
        videos.requests.back()(ending);
    }
    EXPECT_EQ(user()._coins, 0) << "a video closed early or not shown pays nothing";
    videos.requests[0](Result::Finished);
    EXPECT_EQ(user()._coins, 450);
}

// Two buttons at once: the video one of them asked for credits that one only, once; an answer
// for a button gone credits nobody.
TEST_F(AdButtonTest, OnlyTheButtonThatAskedIsCredited)
{
    AdButton* first = MakeButton();
    AdButton* second = MakeButton();
    EXPECT_EQ(videos.initialisations, 1);
    first->ShowRewardedAd();
    videos.requests[0](Result::Finished);
    EXPECT_EQ(user()._coins, SocialManager::kAdCoinReward);

    second->ShowRewardedAd();
    host::GameObject::Destroy(second->gameObject());
    host::App::RunFrames(1);
    videos.requests[1](Result::Finished);
    EXPECT_EQ(user()._coins, SocialManager::kAdCoinReward);
}

// A video the listened service finished pays and is saved at once; skipped or failed pays nothing.
TEST_F(AdButtonTest, AVideoTheListenedServiceFinishedPaysAndSaves)
{
    MakeLeagueOfThree({2020, 9, 14});
    CreateController();
    MakeButton();
    const int lastSave = PrefKeys::LastSave.Get();
    videos.finished.Invoke(Result::Skipped);
    videos.finished.Invoke(Result::Failed);
    EXPECT_EQ(user()._coins, 0);
    videos.finished.Invoke(Result::Finished);
    EXPECT_EQ(user()._coins, SocialManager::kAdCoinReward);
    EXPECT_NE(PrefKeys::LastSave.Get(), lastSave) << "saved at once";
}

} // namespace
