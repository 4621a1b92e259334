#pragma once

#include "host/core/Event.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include <string>

class AdButton;

// Free coins: sharing the game (paid once in 30 days by the social manager), sharing its page,
// and a rewarded video.
class EarnCoins_Panel : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::EarnCoinsPanel; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    using BasePanel::Dismiss;
    void Dismiss(bool calledByManager) override;

    static const ui::ScreenLayout& Layout();
    static void Register();
    static EarnCoins_Panel* Create(host::GameObject* parent, bool landscape);

    // Each button only while its reward has not been received.
    void UpdateActiveButtons();
    void FBShare();
    void TwitterShare();
    // Opens the game's page on the social network in the browser.
    void FBLike();

    bool Shows(std::string_view part) const;
    std::string TextOf(std::string_view part) const;

protected:
    void OnDestroy() override;

private:
    void StopListening();

    ui::BuiltLayout m_layout;
    bool m_listening = false;
    host::Event<>::Token m_rewardsToken = 0;
};
