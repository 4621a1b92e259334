#include "model/FanbaseCampaignController.h"

#include "model/RecordStream.h"

bool FanbaseCampaignController::IsCampaignRuning(CampaignType campaign) const
{
    switch (campaign) {
    case CampaignType::SocialMedia: return socialMediaCampaignRunning;
    case CampaignType::Community: return communityCampaignRunning;
    case CampaignType::EmergingMarkets: return emergingMarketsCampaignDaysLeft > 0;
    default: return false;
    }
}

std::vector<uint8_t> FanbaseCampaignController::Serialize() const { return WriteRecord(*this); }

int FanbaseCampaignController::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return ReadRecord(*this, data, index, saveVersion);
}

void FanbaseCampaignController::Serialise(RecordStream& s)
{
    s.Bool(socialMediaCampaignRunning);
    s.Int32(socialMediaCampaignMonthlyFanbase);
    s.Int32(socialMediaCampaignTotalFanbase);
    s.Bool(communityCampaignRunning);
    for (int32_t* v : {&communityCampaignMonthlyFanbase, &communityCampaignTotalFanbase, &emergingMarketsCampaignDaysLeft,
                       &emergingMarketsCampaignWeeklyFanbase, &emergingMarketsCampaignTotalFanbase, &lastMonthsFanbase})
        s.Int32(*v);
}
