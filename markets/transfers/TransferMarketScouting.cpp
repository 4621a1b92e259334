// Scout reports: what the user's scouts know of a player, how long a report takes and what it costs.
#include "markets/transfers/TransferMarket.h"

#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/MailType.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/World.h"

#include <algorithm>

namespace {

constexpr int32_t kReportMailExpiry = 7;

// The overseas scout for a player abroad when the club has one, else the scout.
Staff* ScoutingStaff(Club& myClub, const Player& player)
{
    if (TransferMarket::IsOverseasPlayer(&player))
        if (Staff* overseas = myClub.GetStaffMember(StaffType::OverseasScout)) return overseas;
    return myClub.GetStaffMember(StaffType::Scout);
}

// A player can have several reports, since AddScoutReport does not look for an earlier one. One
// match is enough, so he can have a report in progress and another available at the same time.
template <typename Match>
bool AnyReport(int32_t playerID, Match match)
{
    const auto& reports = TransferMarket::scoutReports;
    return std::any_of(reports.begin(), reports.end(), [&](const PlayerScoutReport& report) {
        return report.playerID == playerID && match(report);
    });
}

} // namespace

// A duration of 0 makes the report available at once and without mail, because UpdateScoutReports
// passes over entries that have no days left. SetManagerRequest relies on this.
void TransferMarket::AddScoutReport(int32_t playerID, int32_t duration)
{
    scoutReports.push_back({playerID, duration});
    OnScoutReportCreated.Invoke();
}

// The mail goes out once, on the step from 1 to 0. Finished reports stay in the list at 0, which
// is how IsScoutReportAvailable recognises them, so they must not be cleared here.
void TransferMarket::UpdateScoutReports()
{
    for (PlayerScoutReport& report : scoutReports) {
        if (report.daysRemaining <= 0) continue;
        if (--report.daysRemaining == 0) SendScoutingCompleteEmail(World::PlayerByID(report.playerID));
    }
}

// Sends nothing when the player has left the world in the meantime. The mail still goes out if the
// club has no scout, with an empty sender name.
void TransferMarket::SendScoutingCompleteEmail(Player* scoutedPlayer)
{
    Club* myClub = World::MyClub();
    if (!scoutedPlayer || !myClub) return;
    const Staff* scout = ScoutingStaff(*myClub, *scoutedPlayer);
    MailManager::AddMail(MailType::ScoutReportComp, scout ? scout->_name : std::string(), kReportMailExpiry, 0, -1,
                         scoutedPlayer);
}

// Compares the countries of the two clubs, not nationality. A player without a club counts as not
// overseas.
bool TransferMarket::IsOverseasPlayer(const Player* player)
{
    const Club* myClub = World::MyClub();
    if (!player || !player->GetClub() || !myClub) return false;
    return player->GetClub()->_countryID != myClub->_countryID;
}

bool TransferMarket::IsScoutReportInProgress(int32_t playerID)
{
    return AnyReport(playerID, [](const PlayerScoutReport& report) { return report.daysRemaining > 0; });
}

bool TransferMarket::IsScoutReportAvailable(int32_t playerID)
{
    return AnyReport(playerID, [](const PlayerScoutReport& report) { return report.daysRemaining <= 0; });
}

// Reads the first report filed for the player. It gives 0 both for a finished report and for none,
// so ask IsScoutReportAvailable to tell them apart.
int32_t TransferMarket::GetRemainingScoutingReoprtDuration(int32_t playerID)
{
    const auto it = std::find_if(scoutReports.begin(), scoutReports.end(),
                                 [playerID](const PlayerScoutReport& report) { return report.playerID == playerID; });
    return it == scoutReports.end() ? 0 : it->daysRemaining;
}

void TransferMarket::RemoveScoutReportForRetiredPlayer(int32_t playerID)
{
    const auto it = std::find_if(scoutReports.begin(), scoutReports.end(),
                                 [playerID](const PlayerScoutReport& report) { return report.playerID == playerID; });
    if (it != scoutReports.end()) scoutReports.erase(it);
}

int32_t TransferMarket::GetNumActiveScoutingAssignments()
{
    return static_cast<int32_t>(std::count_if(scoutReports.begin(), scoutReports.end(),
                                              [](const PlayerScoutReport& report) { return report.daysRemaining > 0; }));
}

// Uses the overseas scout's rating for a player abroad if the club has one. Without any scout the
// answer is 0, the same as for a top scout.
int32_t TransferMarket::GetScoutReportDuration(const Player& player)
{
    Club* myClub = World::MyClub();
    const Staff* scout = myClub ? ScoutingStaff(*myClub, player) : nullptr;
    if (!scout) return 0;
    // 9 days up to a rating of 5, a day less each 10 points, none from 86 on (nor above 100).
    const auto days = static_cast<int32_t>(static_cast<float>(scout->_rating) / -10.0f + 9.5f);
    return std::max(days, 0);
}

// For a club of 70, a scout of 60 and two reports running, the base is 10 * 25 + 2 * 50 = 350. A
// player at home costs 300, one abroad 300 with an overseas scout and 500 without. The rating is
// that of the ordinary scout even for players abroad, unlike in GetScoutReportDuration.
int32_t TransferMarket::GetScoutReportCost(const Player* player)
{
    Club* myClub = World::MyClub();
    if (!player || !myClub) return 0;
    const Staff* scout = myClub->GetStaffMember(StaffType::Scout);
    const int32_t scoutRating = scout ? scout->_rating : 0;
    int32_t cost = (myClub->GetClubRating() - scoutRating) * 25 + GetNumActiveScoutingAssignments() * 50;
    if (IsOverseasPlayer(player))
        cost += myClub->GetStaffMember(StaffType::OverseasScout) ? -50 : 150;
    else
        cost -= 50;
    // A scout well above the club's rating takes the sum below zero, for example (60 - 80) * 25 =
    // -500, and the report is then free.
    return std::max(cost, 0);
}
