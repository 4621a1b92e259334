#pragma once

#include "host/core/Event.h"
#include "host/core/PlatformService.h"

#include <functional>
#include <string>

namespace host {

class OfflineVideoAds;

// The rewarded-video advertising: the service that plays a video on request and tells the one who
// asked how it ended, and the second service, started with the app's game id and only listened to
// for the videos it shows itself.
class VideoAds : public PlatformService<VideoAds, OfflineVideoAds> {
public:
    enum class Result { Finished, Skipped, Failed };

    virtual ~VideoAds() = default;
    virtual bool IsInitialised() const = 0;
    virtual void Initialise(const std::string& gameID) = 0;
    // Plays a rewarded video at the default placement; only Finished pays.
    virtual void ShowRewardedVideo(std::function<void(Result)> ended) = 0;

    // The second service: a video it showed has ended.
    host::Event<Result> finished;
};

// No advertising: no video can be shown, so every request fails at once.
class OfflineVideoAds final : public VideoAds {
public:
    bool IsInitialised() const override { return m_initialised; }
    void Initialise(const std::string&) override { m_initialised = true; }
    void ShowRewardedVideo(std::function<void(Result)> ended) override
    {
        if (ended) ended(Result::Failed);
    }

private:
    bool m_initialised = false;
};

} // namespace host
