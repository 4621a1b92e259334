#pragma once

#include "model/ScreenRequests.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenInterfaces.h"

#include <optional>
#include <string>

namespace host {
class Image;
}

// A new coaching badge, an earned achievement with its reward, or a trophy won: one of the three
// announced, until the claim button lets the next message follow.
class BadgeAchievementRewardPopUp : public BasePanel, public ui::RewardScreen {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::BadgeAchievementRewardPopUp; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    static const ui::ScreenLayout& Layout();
    static void Register();
    static BadgeAchievementRewardPopUp* Create(host::GameObject* parent, bool landscape);

    void ShowReward(const ScreenRequest::Reward& reward) override;
    bool ShowingReward() const override { return showingReward; }
    static bool IsShowingMsg();
    void OnClaimReward();

    std::string TextOf(std::string_view part) const;
    bool Shows(std::string_view group) const;

protected:
    void OnDestroy() override;

private:
    void ShowOnly(std::string_view group);
    void FillBadge(const Reward& reward);
    void FillTrophy(const Reward& reward);
    void FillAchievement(const Reward& reward);

    ui::BuiltLayout m_layout;
    std::optional<Reward> showReward;
    bool showingReward = false;
};
