#pragma once

#include "host/core/Component.h"
#include "host/core/Event.h"
#include "host/core/VideoAds.h"

#include <cstdint>
#include <string>

namespace host {
class Text;
} // namespace host

// On a button: shows what a rewarded video pays and, pressed, asks for one. Only the button that
// asked is credited for the video it asked for; a video the listened service reports finished pays
// too, and is saved at once.
class AdButton : public host::Component {
public:
    // The app's game id with the advertising service.
    static constexpr const char* kGameID = "4618203";
    static constexpr float kInputLockSeconds = 1.0f;

    std::string gameId = kGameID;
    bool testMode = false;
    host::Text* amount = nullptr;

    void ShowRewardedAd();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The coins a video pays, fixed when the button starts so the text and the credit agree.
    int32_t Reward() const { return m_reward; }
    void OnRequestEnded(host::VideoAds::Result result);
    void OnListenedFinished(host::VideoAds::Result result);
    void GiveReward();

    int32_t m_reward = 0;
    bool m_listening = false;
    host::Event<host::VideoAds::Result>::Token m_finishedToken = 0;
};
