#pragma once

#include "model/ScreenRequests.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenInterfaces.h"

#include <optional>
#include <string>

// A coin reward (daily bonus, match bonuses, wage, titles, awards, the come-back bonus) with the
// coins it pays and the claim button that pays them.
class RewardsPopUp : public BasePanel, public ui::RewardScreen {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::RewardsPopUp; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    static const ui::ScreenLayout& Layout();
    static void Register();
    static RewardsPopUp* Create(host::GameObject* parent, bool landscape);

    void ShowReward(const ScreenRequest::Reward& reward) override;
    bool ShowingReward() const override { return showingReward; }
    // Pays the coins shown, closes and lets the next message or reward follow.
    void OnClaimReward();
    static std::string GetRewardTitle(Reward::RewardType type);

    std::string TextOf(std::string_view part) const;

protected:
    void OnDestroy() override;

private:
    ui::BuiltLayout m_layout;
    std::optional<ScreenRequest::Reward> showReward;
    bool showingReward = false;
};
