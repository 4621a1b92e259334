/*
 * Turns marketing campaigns into fanbase gains for one club and reports the results by mail.
 * Starting a campaign sets its flag or its 28-day countdown and clears its total. The daily tick
 * then pays the emerging-markets gains and the monthly tick the other two, both through
 * ApplyFanbaseIncrease, which scales the current fanbase by a rate per campaign and by the
 * commercial manager's edge over the club. DailyUpdate has to run exactly once per game day,
 * because the countdown has no other clock. Totals are mailed when the countdown reaches 0 or the
 * season ends.
 */
#include "model/FanbaseCampaignController.h"

#include "host/core/Mathf.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/MailType.h"
#include "model/RecordStream.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "services/StoreManager.h"

#include <cmath>
#include <limits>

namespace {

int32_t Fans(const Club& club) { return club._fanbase > 0 ? club._fanbase : 0; }

// A gain in whole fans; a damaged figure gains nothing.
int32_t Whole(double fans)
{
    // NaN and infinity have to go before the cast below, since converting either to an integer is
    // undefined.
    if (!std::isfinite(fans) || fans <= 0.0) return 0;
    if (fans >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(fans);
}

// Adds in 64 bits and sticks at the 32-bit maximum instead of wrapping. Gains come from Whole and
// are never negative, so no lower bound is needed.
void AddTo(int32_t& total, int32_t gain)
{
    const int64_t sum = static_cast<int64_t>(total) + gain;
    total = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

void Report(Club& club, int32_t campaign, int32_t total)
{
    NewMail mail;
    mail.mailType = MailType::CampaignReport;
    mail.expiry = 14;
    mail.actionFlag = -1;
    mail.clubID = club._clubID;
    // Without a commercial manager the mail still goes out, with the sender fields left at their
    // NewMail defaults.
    if (Staff* manager = club.GetStaffMember(StaffType::CommercialManager)) {
        mail.sender = manager->_name;
        mail.staffID = manager->_staffID;
    }
    // The number matches CampaignType: 0 social media, 1 community, 2 emerging markets.
    mail.value1 = campaign;
    mail.value2 = total;
    MailManager::AddMail(mail);
}

} // namespace

// Only sets state: no money or coins are taken here. Max or an unknown value returns before the
// event, so neither listeners nor targets hear of it.
void FanbaseCampaignController::StartCampaign(CampaignType campaign)
{
    switch (campaign) {
    case CampaignType::EmergingMarkets:
        emergingMarketsCampaignDaysLeft = emergingMarketsCampaignLength;
        emergingMarketsCampaignTotalFanbase = 0;
        break;
    case CampaignType::Community:
        communityCampaignRunning = true;
        communityCampaignTotalFanbase = 0;
        break;
    case CampaignType::SocialMedia:
        socialMediaCampaignRunning = true;
        socialMediaCampaignTotalFanbase = 0;
        break;
    default: return;
    }
    CampaignStarted.Invoke();
    if (TRVUser* user = World::CurrentUser()) user->targets.OnStartFanbaseCampaign(campaign);
}

bool FanbaseCampaignController::IsCampaignRuning(CampaignType campaign) const
{
    switch (campaign) {
    case CampaignType::SocialMedia: return socialMediaCampaignRunning;
    case CampaignType::Community: return communityCampaignRunning;
    case CampaignType::EmergingMarkets: return emergingMarketsCampaignDaysLeft > 0;
    default: return false;
    }
}

// Integer division, so 200,000 fans give 1,000 for social media and 571 for community.
int32_t FanbaseCampaignController::GetCampaignCost(const Club* myClub, CampaignType campaign)
{
    if (!myClub) return 0;
    switch (campaign) {
    case CampaignType::SocialMedia: return Fans(*myClub) / 200;
    case CampaignType::Community: return Fans(*myClub) / 350;
    case CampaignType::EmergingMarkets: return StoreManager::GetBasePrice(StoreManager::PurchaseID::EmergingMarketsCampaign);
    default: return 0;
    }
}

// The divisors repeat those in GetCampaignCost and have to change together with them. Emerging
// markets adds nothing here, as it has no weekly cost.
int32_t FanbaseCampaignController::GetWeeklyCosts(const Club* myClub) const
{
    if (!myClub) return 0;
    int32_t cost = 0;
    if (socialMediaCampaignRunning) cost += Fans(*myClub) / 200;
    if (communityCampaignRunning) cost += Fans(*myClub) / 350;
    return cost;
}

int32_t FanbaseCampaignController::GetWeeklyCosts() const { return GetWeeklyCosts(World::MyClub()); }

// A manager rated 80 at a club rated 70 gives 1.1. With no manager the rating counts as 0, so the
// same club drops to 0.3.
float FanbaseCampaignController::GetCommercialManagerInfluence(Club* myClub)
{
    if (!myClub) return 1.0f;
    const Staff* manager = myClub->GetStaffMember(StaffType::CommercialManager);
    const int32_t rating = manager ? manager->_rating : 0;
    return 1.0f + static_cast<float>(rating - myClub->GetClubRating()) / 100.0f;
}

float FanbaseCampaignController::GetFanbaseMultiplier(Club* myClub, CampaignType campaign)
{
    // Indexed by the enum's values, so reordering CampaignType would silently swap the rates.
    static constexpr float multipliers[] = {0.005f, 0.001f, 0.04f};
    const int index = static_cast<int>(campaign);
    if (index < 0 || index > 2) return 0.0f;
    return multipliers[index] * GetCommercialManagerInfluence(myClub);
}

void FanbaseCampaignController::ApplyFanbaseIncrease(Club* myClub, CampaignType campaign)
{
    if (!myClub) return;
    // In single precision, as the gains are defined: 0.04 x 200,000 x 0.25 is exactly 2,000 there.
    const float g = GetFanbaseMultiplier(myClub, campaign) * static_cast<float>(Fans(*myClub));
    int32_t gain = 0;
    switch (campaign) {
    case CampaignType::EmergingMarkets:
        // The rate covers the whole campaign and DailyUpdate pays it four times, hence a quarter
        // each. Each payment is worked out from the fanbase of that day.
        gain = Whole(g * 0.25f);
        emergingMarketsCampaignWeeklyFanbase = gain;
        AddTo(emergingMarketsCampaignTotalFanbase, gain);
        break;
    case CampaignType::SocialMedia:
        gain = Whole(g);
        socialMediaCampaignMonthlyFanbase = gain;
        AddTo(socialMediaCampaignTotalFanbase, gain);
        break;
    case CampaignType::Community:
        gain = Whole(g);
        communityCampaignMonthlyFanbase = gain;
        AddTo(communityCampaignTotalFanbase, gain);
        break;
    default: return;
    }
    myClub->AdjustFanbase(gain);
}

void FanbaseCampaignController::DailyUpdate(Club* myClub)
{
    if (!myClub) return;
    const int32_t d = emergingMarketsCampaignDaysLeft;
    // The count goes on below 0 until the report figure is cleared; it stops there.
    if (d > std::numeric_limits<int32_t>::min()) emergingMarketsCampaignDaysLeft = d - 1;
    if (d >= 1) {
        // With d counting from 28, this pays on d = 22, 15, 8 and 1. The last payment falls on the
        // day of the report and comes before it, so the mailed total includes it.
        if ((29 - d) % 7 == 0) ApplyFanbaseIncrease(myClub, CampaignType::EmergingMarkets);
        if (emergingMarketsCampaignDaysLeft == 0) Report(*myClub, 2, emergingMarketsCampaignTotalFanbase);
    } else if (emergingMarketsCampaignDaysLeft == -30) {
        // Reached thirty daily updates after the report, so the final figure stays readable until
        // then.
        emergingMarketsCampaignTotalFanbase = 0;
    }
}

void FanbaseCampaignController::MonthlyUpdate(Club* myClub)
{
    if (!myClub) return;
    // Taken before the gains below, so it holds the fanbase the month closed with.
    lastMonthsFanbase = Fans(*myClub);
    if (socialMediaCampaignRunning) ApplyFanbaseIncrease(myClub, CampaignType::SocialMedia);
    else socialMediaCampaignMonthlyFanbase = 0;
    if (communityCampaignRunning) ApplyFanbaseIncrease(myClub, CampaignType::Community);
    else communityCampaignMonthlyFanbase = 0;
}

// The flags drop even without a club, but then no report is sent. Totals stay until the next
// start, and the emerging-markets countdown runs on across seasons.
void FanbaseCampaignController::EndOfSeason(Club* myClub)
{
    if (socialMediaCampaignRunning) {
        socialMediaCampaignRunning = false;
        if (myClub) Report(*myClub, 0, socialMediaCampaignTotalFanbase);
    }
    if (communityCampaignRunning) {
        communityCampaignRunning = false;
        if (myClub) Report(*myClub, 1, communityCampaignTotalFanbase);
    }
}

// Assigning a fresh object clears flags, countdown and totals at once, without reports.
// CampaignStarted is static, so its listeners survive.
void FanbaseCampaignController::ChangeClub(const Club* newClub)
{
    *this = FanbaseCampaignController();
    lastMonthsFanbase = newClub ? Fans(*newClub) : 0;
}

std::vector<uint8_t> FanbaseCampaignController::Serialize() const { return WriteRecord(*this); }

int FanbaseCampaignController::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return ReadRecord(*this, data, index, saveVersion);
}

// The order of these calls is the layout of the saved record. Two bools and eight 32-bit values
// make the 34 of RecordBytes at one byte per bool, so a new field changes both.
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
