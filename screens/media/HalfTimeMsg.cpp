/*
 * Picks one line for a staff member's half-time card and hides the card when there is none. The
 * card's msgType decides both which post in the club sends the line and which match figures supply
 * the candidates; one candidate is drawn and handed to the growing card, which still has to be
 * started.
 */
#include "screens/media/HalfTimeMsg.h"

#include "competitions/Fixture.h"
#include "host/core/GameObject.h"
#include "match/MatchEngine.h"
#include "media/HalfTimeTalk.h"
#include "model/Club.h"
#include "model/MatchSquad.h"
#include "model/MatchStats.h"
#include "model/Staff.h"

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

HalfTimeTalk::Candidates HalfTimeMsg::CandidatesFor(const Fixture& fixture, const MatchEngine& matchEngine, const Club& myClub) const
{
    const bool home = myClub._clubID == fixture._homeTeamID;
    const MatchStats& ours = matchEngine.GetTeamStats(home);
    const MatchStats& theirs = matchEngine.GetTeamStats(!home);
    // Index 0 is the home side and 1 the away side, whereas the stats above are asked for with a
    // home flag.
    const MatchSquad* squad = matchEngine.GetTeam(home ? 0 : 1);
    switch (msgType) {
    // Without a squad the candidate list is empty.
    case MsgType::assistant: return squad ? HalfTimeTalk::Assistant(*squad) : HalfTimeTalk::Candidates{};
    case MsgType::sportsScientist: return squad ? HalfTimeTalk::SportsScientist(*squad) : HalfTimeTalk::Candidates{};
    case MsgType::manager: break;
    }
    return HalfTimeTalk::Manager(ours._goals, theirs._goals, HalfTimeTalk::ShotBalance(ours, theirs));
}

void HalfTimeMsg::SetMessage(const Fixture& fixture, const MatchEngine& matchEngine, Club& myClub)
{
    // The post's holder as it stands: a card never fills a vacancy with a caretaker.
    const Staff* sender = myClub._allStaff[static_cast<size_t>(RoleOf(msgType))];
    const std::string line = sender ? HalfTimeTalk::Draw(CandidatesFor(fixture, matchEngine, myClub)) : std::string();
    gameObject()->SetActive(!line.empty());
    // A vacant post also gives an empty line, so this return keeps the null sender from being read
    // below.
    if (line.empty()) return;
    SetMessage(sender->_name, line, sender->_avatarID);
}

void HalfTimeMsg::SetMessage(const std::string& fromNameStr, const std::string& tweetStr, int32_t avatar)
{
    Fill(fromNameStr, tweetStr, avatar);
}
