#include "screens/media/HalfTimeMsg.h"

#include "competitions/Fixture.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "match/MatchEngine.h"
#include "model/Club.h"
#include "model/MatchStats.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "screens/matchday/MatchNames.h"

namespace {

StaffType RoleOf(HalfTimeMsg::MsgType type)
{
    switch (type) {
    case HalfTimeMsg::MsgType::assistant: return StaffType::AssistantManager;
    case HalfTimeMsg::MsgType::sportsScientist: return StaffType::SportsScientist;
    case HalfTimeMsg::MsgType::manager: break;
    }
    return StaffType::Manager;
}

} // namespace

void HalfTimeMsg::SetMessage(const Fixture& fixture, const MatchEngine& matchEngine, Club& myClub)
{
    // The post's holder as it stands: a card never fills a vacancy with a caretaker.
    const Staff* sender = myClub._allStaff[static_cast<size_t>(RoleOf(msgType))];
    gameObject()->SetActive(sender != nullptr);
    if (!sender) return;
    const std::string line = Utils::StringFormat(host::Localisation::Get("MatchCardScore"), MatchNames::Of(fixture._homeTeam),
                                                 matchEngine.GetTeamStats(true)._goals, matchEngine.GetTeamStats(false)._goals,
                                                 MatchNames::Of(fixture._awayTeam));
    Fill(sender->_name, line, sender->_avatarID);
}
