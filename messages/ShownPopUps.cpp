/*
 * Turns what the scheduler wants shown into posted screen requests: the user's waiting phone call,
 * the season awards and single ticker-tape messages. Each function settles its own pending state
 * before it posts, so the same thing is not offered twice. Posting sets none of the showing flags
 * here. HardReset clears those flags along with the kept message.
 */
#include "messages/ShownPopUps.h"

#include "host/core/Log.h"
#include "messages/MessageTexts.h"
#include "messages/TickerTapeEntry.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

namespace {

// Who speaks, by the first of the entry's speakers it has.
void NameSpeaker(TickerTapeEntry& entry, ScreenRequest::TickerMessage& shown)
{
    // The order decides when an entry has more than one speaker: a staff member wins over a
    // player, a player over a club, a club over an agent.
    if (const Staff* staff = entry.GetMsgStaff()) {
        shown.speaker = staff->_name;
        shown.speakerRole = Utils::GetRoleString(staff->_position);
    } else if (const Player* player = entry.GetMsgPlayer()) {
        shown.speaker = player->_playerName;
        shown.speakerRole = player->GetRoleString();
    } else if (entry.GetMsgClub()) {
        shown.speaker = MessageTexts::Term("Chairman");
        shown.speakerRole = MessageTexts::Term("Board of Directors");
    } else if (entry.agent != -1) {
        // Only -1 means no agent, so agent 0 speaks like the others. With no speaker at all both
        // name fields stay as they were.
        shown.speaker = Utils::GetAgentName(entry.agent);
        shown.speakerRole = MessageTexts::Term("Agent");
    }
}

} // namespace

bool ShownPopUps::IsPendingPhoneCall()
{
    // The pending call is kept as its type number, and 0 is PhoneCall::Type::None.
    const TRVUser* user = World::CurrentUser();
    return user && user->userMessageData.PendingPhoneCall != 0;
}

void ShownPopUps::MakePendingCall()
{
    TRVUser* user = World::CurrentUser();
    if (!user) return;
    ScreenRequest::PhoneCall call;
    call.callType = user->userMessageData.PendingPhoneCall;
    // Placing the call is what clears it: a call no screen takes is over at once.
    user->userMessageData.PendingPhoneCall = 0;
    // The chairman of no club cannot ring: a sacking due when the job is already gone lapses.
    if (!World::MyClub()) {
        host::Log::Warning("A pending call was dropped: the user has no club");
        return;
    }
    ScreenRequests::Post(call);
}

void ShownPopUps::StartAwards()
{
    awardsPending = false;
    ScreenRequests::Post(ScreenRequest::ShowPanel{ScreenRequest::Panel::Awards, true});
}

bool ShownPopUps::ShowMessage(TickerTapeEntry& entry)
{
    // The wording is fetched first, so a message with nothing to say returns before anything is
    // posted and the previously kept entry stays.
    std::optional<std::string> text = entry.GetMessage();
    if (!text) return false;
    ScreenRequest::TickerMessage shown;
    shown.panelType = static_cast<int32_t>(entry.panelType);
    NameSpeaker(entry, shown);
    shown.text = std::move(*text);
    shown.backBtnText = entry.backBtnText.value_or(std::string());
    shown.advanceBtnText = entry.advanceBtnText.value_or(std::string());
    shown.showInstQuit = entry.showInstQuit;
    // A copy, because the scheduler erases the queued entry as soon as this returns true.
    s_shownEntry = entry;
    ScreenRequests::Post(std::move(shown));
    return true;
}

void ShownPopUps::HardReset()
{
    inPhoneCall = false;
    showingRatingPopUp = false;
    showingReward = false;
    showingBadgeReward = false;
    awardsPending = false;
    inAwards = false;
    tickerTapeShowingMsg = false;
    showingNotice = false;
    s_lossForced = false;
    s_shownEntry.reset();
}
