#pragma once

#include "host/core/Event.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

namespace host {
class GameObject;
class Text;
} // namespace host

// The user club's fan base against last month's and its three campaigns: social media and
// community for money each week to the season's end, emerging markets for coins for four weeks.
// A campaign is chosen through the commercial manager's question.
class FanbaseCampaignsPanel : public BasePanel {
public:
    host::Text* currentFanbase = nullptr;
    host::Text* lastMonthsFanbase = nullptr;
    host::Text* socialMediaCampaignCost = nullptr;
    host::Text* socialMediaCampaignFansAdded = nullptr;
    host::Text* communityCampaignCost = nullptr;
    host::Text* communityCampaignFansAdded = nullptr;
    host::Text* emergingMarketsCost = nullptr;
    host::Text* emergingMarketsFansAdded = nullptr;
    host::GameObject* socialMediaCampaignActive = nullptr;
    host::GameObject* socialMediaCampaignNotActive = nullptr;
    host::GameObject* communityCampaignActive = nullptr;
    host::GameObject* communityCampaignNotActive = nullptr;
    host::GameObject* emergingMarketsCampaignActive = nullptr;
    host::GameObject* emergingMarketsCampaignNotActive = nullptr;
    host::GameObject* upArrow = nullptr;
    host::GameObject* sameArrow = nullptr;
    host::GameObject* downArrow = nullptr;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void UpdatePanel();
    void OnSelectSocialMediaCampaign() { OnSelectCampaign(0); }
    void OnSelectCommunityCampaign() { OnSelectCampaign(1); }
    void OnSelectEmergingMarketsCampaign() { OnSelectCampaign(2); }
    // The commercial manager's question for a campaign type 0 to 2; any other does nothing.
    static void OnSelectCampaign(int type);

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static FanbaseCampaignsPanel* Create(host::GameObject* parent, bool landscape);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // 0 while not listening.
    host::Event<>::Token m_campaignStarted = 0;
};
