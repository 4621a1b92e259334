#include "model/FanbaseCampaignController.h"

#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"

bool FanbaseCampaignController::IsCampaignRuning(CampaignType campaign) const
{
    switch (campaign) {
    case CampaignType::SocialMedia: return socialMediaCampaignRunning;
    case CampaignType::Community: return communityCampaignRunning;
    case CampaignType::EmergingMarkets: return emergingMarketsCampaignDaysLeft > 0;
    default: return false;
    }
}

std::vector<uint8_t> FanbaseCampaignController::Serialize() const
{
    BinaryWriter w;
    w.WriteBool(socialMediaCampaignRunning);
    w.WriteInt32(socialMediaCampaignMonthlyFanbase);
    w.WriteInt32(socialMediaCampaignTotalFanbase);
    w.WriteBool(communityCampaignRunning);
    w.WriteInt32(communityCampaignMonthlyFanbase);
    w.WriteInt32(communityCampaignTotalFanbase);
    w.WriteInt32(emergingMarketsCampaignDaysLeft);
    w.WriteInt32(emergingMarketsCampaignWeeklyFanbase);
    w.WriteInt32(emergingMarketsCampaignTotalFanbase);
    w.WriteInt32(lastMonthsFanbase);
    return w.Take();
}

int FanbaseCampaignController::Deserialize(const std::vector<uint8_t>& data, int index)
{
    BinaryReader r(data, index);
    socialMediaCampaignRunning = r.ReadBool();
    socialMediaCampaignMonthlyFanbase = r.ReadInt32();
    socialMediaCampaignTotalFanbase = r.ReadInt32();
    communityCampaignRunning = r.ReadBool();
    communityCampaignMonthlyFanbase = r.ReadInt32();
    communityCampaignTotalFanbase = r.ReadInt32();
    emergingMarketsCampaignDaysLeft = r.ReadInt32();
    emergingMarketsCampaignWeeklyFanbase = r.ReadInt32();
    emergingMarketsCampaignTotalFanbase = r.ReadInt32();
    lastMonthsFanbase = r.ReadInt32();
    return r.Position();
}
