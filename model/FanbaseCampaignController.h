#pragma once

#include "host/core/Event.h"
#include "model/SaveVersions.h"

#include <cstdint>
#include <vector>

class Club;
class RecordStream;

// The user's marketing campaigns for the fanbase of the current club; saved inside the user record.
class FanbaseCampaignController {
public:
    enum class CampaignType : int32_t { SocialMedia = 0, Community = 1, EmergingMarkets = 2, Max = 3 };

    static constexpr int32_t emergingMarketsCampaignLength = 28;
    static constexpr int RecordBytes = 34;

    // Raised whenever a campaign starts (the campaign screen refreshes itself).
    static inline host::Event<> CampaignStarted;

    bool socialMediaCampaignRunning = false;
    int32_t socialMediaCampaignMonthlyFanbase = 0;
    int32_t socialMediaCampaignTotalFanbase = 0;
    bool communityCampaignRunning = false;
    int32_t communityCampaignMonthlyFanbase = 0;
    int32_t communityCampaignTotalFanbase = 0;
    // Counts on below 0 after the campaign ends.
    int32_t emergingMarketsCampaignDaysLeft = 0;
    int32_t emergingMarketsCampaignWeeklyFanbase = 0;
    int32_t emergingMarketsCampaignTotalFanbase = 0;
    int32_t lastMonthsFanbase = 0;

    // Starts (or restarts, clearing its total) a campaign; the board's targets hear of it.
    void StartCampaign(CampaignType campaign);
    bool IsCampaignRuning(CampaignType campaign) const;
    // The price of starting a campaign: money for the two weekly ones, coins for emerging markets.
    static int32_t GetCampaignCost(const Club* myClub, CampaignType campaign);
    // The running campaigns' cost for this week, booked with the club's commercial costs.
    int32_t GetWeeklyCosts(const Club* myClub) const;
    // The same for the user's current club.
    int32_t GetWeeklyCosts() const;
    static float GetFanbaseMultiplier(Club* myClub, CampaignType campaign);
    // 1 + (commercial manager's rating - club rating) / 100; 1 without a club.
    static float GetCommercialManagerInfluence(Club* myClub);
    void ApplyFanbaseIncrease(Club* myClub, CampaignType campaign);

    // The campaigns' effect on the club's fan base; the club is none while the user is unemployed.
    void DailyUpdate(Club* myClub);
    void MonthlyUpdate(Club* myClub);
    void EndOfSeason(Club* myClub);
    // Every campaign stops when the user takes or leaves a club.
    void ChangeClub(const Club* newClub);

    std::vector<uint8_t> Serialize() const;
    int Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion = SaveVersion::kCurrent);
    void Serialise(RecordStream& s);

    static constexpr const char* JsonTypeName = "FanbaseCampaignController";

    template <class V>
    void Visit(V& v)
    {
        v("socialMediaCampaignRunning", socialMediaCampaignRunning);
        v("socialMediaCampaignMonthlyFanbase", socialMediaCampaignMonthlyFanbase);
        v("socialMediaCampaignTotalFanbase", socialMediaCampaignTotalFanbase);
        v("communityCampaignRunning", communityCampaignRunning);
        v("communityCampaignMonthlyFanbase", communityCampaignMonthlyFanbase);
        v("communityCampaignTotalFanbase", communityCampaignTotalFanbase);
        v("emergingMarketsCampaignDaysLeft", emergingMarketsCampaignDaysLeft);
        v("emergingMarketsCampaignWeeklyFanbase", emergingMarketsCampaignWeeklyFanbase);
        v("emergingMarketsCampaignTotalFanbase", emergingMarketsCampaignTotalFanbase);
        v("lastMonthsFanbase", lastMonthsFanbase);
    }

    bool operator==(const FanbaseCampaignController&) const = default;
};
