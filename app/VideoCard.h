#pragma once

#include "host/core/VideoAds.h"
#include "ui/framework/ScreenLayout.h"

#include <functional>
#include <string>

// The rewarded video of a run with a cloud folder: a card over every screen for three seconds,
// with a skip button. Played to its end it is finished; skipped it pays nothing. One at a time: a
// request while a card plays fails at once.
class VideoCardAds final : public host::VideoAds {
public:
    static constexpr float kSeconds = 3.0f;

    bool IsInitialised() const override { return m_initialised; }
    void Initialise(const std::string&) override { m_initialised = true; }
    void ShowRewardedVideo(std::function<void(Result)> ended) override;

    static const ui::ScreenLayout& Layout();
    static void Register();
    static bool Playing();

private:
    bool m_initialised = false;
};
