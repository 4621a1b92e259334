/*
 * Keeps the queue of ticker-tape messages and decides which pending pop-up the user sees next. The
 * NewMessage overloads build an entry around its speaker and pass it to Queue, which files it and
 * may show it at once. Each day AdvanceDay counts the delays down and halts the day loop when
 * something is due. ShowNextMessage then offers calls, the rating prompt, headlines, rewards and
 * awards before a queued message. The queue owns its entries, so a pointer to one is good only
 * until it is removed. SaveText and LoadText carry the queue through a save by the speakers' ids.
 */
#include "messages/TickerTapeList.h"

#include "host/core/Json.h"
#include "host/core/Log.h"
#include "messages/KindNames.h"
#include "messages/Mail.h"
#include "messages/MessageCounts.h"
#include "messages/Newspaper.h"
#include "messages/SavedJson.h"
#include "messages/ShownPopUps.h"
#include "services/RateAppManager.h"
#include "services/RewardsList.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "simulation/DaySteps.h"
#include "simulation/GameController.h"
#include "simulation/StaffRules.h"

#include <algorithm>

namespace {
constexpr const char* kTickerFile = "TickerMessage.txt";

void Halt()
{
    if (GameController::Instance) GameController::Instance->HaltAdvance();
}

// Speakers that do not apply must be passed as -1. An entry's own defaults are 0, which LoadText
// would look up as a real id and NameSpeaker would take for an agent.
std::unique_ptr<TickerTapeEntry> Speaker(int32_t staffID, int32_t playerID, int32_t clubID, int32_t agent)
{
    auto entry = std::make_unique<TickerTapeEntry>();
    entry->staffID = staffID;
    entry->playerID = playerID;
    entry->clubID = clubID;
    entry->agent = agent;
    return entry;
}

// The kind's number where a log names it.
std::string KindText(TickerTapePanelType kind) { return std::to_string(static_cast<int32_t>(kind)); }

// An entry spoken by the record; none, logged, without one: queueing is called from inside the
// day loop, and a missing speaker is the caller's fault, not a reason to stop the day.
std::unique_ptr<TickerTapeEntry> SpokenBy(const Staff* staff, TickerTapePanelType kind)
{
    if (!staff) {
        host::Log::Error("Null staff member passed through to tickertape: " + KindText(kind));
        return nullptr;
    }
    // A caretaker speaks from his post, which outlives him.
    if (StaffRules::IsCaretaker(staff)) {
        // A caretaker who is already back in the pool is filed under the club he last served,
        // since the pool's id would not name his post.
        const int32_t clubID = staff->_clubID == Mail::kPoolClubID ? staff->_lastClub : staff->_clubID;
        // No staff record is cached here: the code in staffID is all that ties the message to the
        // post.
        return Speaker(Mail::CaretakerCode(clubID, static_cast<int32_t>(staff->_position)), -1, -1, -1);
    }
    // The user as manager (-2) has no record of his own to speak from.
    if (staff->_staffID < 0) {
        host::Log::Error("No speaker " + std::to_string(staff->_staffID) + " for the ticker-tape message " + KindText(kind));
        return nullptr;
    }
    // The id and the record are both set: the id is what a save writes, the record spares a lookup
    // while the game runs.
    auto entry = Speaker(staff->_staffID, -1, -1, -1);
    entry->SetMsgStaff(staff);
    return entry;
}

std::unique_ptr<TickerTapeEntry> SpokenBy(const Player* player, TickerTapePanelType kind)
{
    if (!player) {
        host::Log::Error("Null player passed through to tickertape: " + KindText(kind));
        return nullptr;
    }
    auto entry = Speaker(-1, player->_pID, -1, -1);
    entry->SetMsgPlayer(player);
    return entry;
}

std::unique_ptr<TickerTapeEntry> SpokenBy(const Club* club, TickerTapePanelType kind)
{
    if (!club) {
        host::Log::Error("Null club passed through to tickertape: " + KindText(kind));
        return nullptr;
    }
    auto entry = Speaker(-1, -1, club->_clubID, -1);
    entry->SetMsgClub(club);
    return entry;
}
} // namespace

void TickerTapeList::NewMessage(const Staff* staff, TickerTapeEntry::TickerTapePanelType panelType, Caption backBtnText,
                                Caption advanceBtnText, int32_t delay, int32_t param1, int32_t param2, int32_t param3,
                                bool showInstQuit)
{
    Queue(SpokenBy(staff, panelType), panelType, std::move(backBtnText), std::move(advanceBtnText), delay, param1, param2,
          param3, showInstQuit);
}

void TickerTapeList::NewMessage(const Player* player, TickerTapeEntry::TickerTapePanelType panelType, Caption backBtnText,
                                Caption advanceBtnText, int32_t delay, int32_t param1, int32_t param2, int32_t param3,
                                bool showInstQuit)
{
    Queue(SpokenBy(player, panelType), panelType, std::move(backBtnText), std::move(advanceBtnText), delay, param1, param2,
          param3, showInstQuit);
}

void TickerTapeList::NewMessage(const Club* club, TickerTapeEntry::TickerTapePanelType panelType, Caption backBtnText,
                                Caption advanceBtnText, int32_t delay, int32_t param1, int32_t param2, int32_t param3,
                                bool showInstQuit)
{
    Queue(SpokenBy(club, panelType), panelType, std::move(backBtnText), std::move(advanceBtnText), delay, param1, param2,
          param3, showInstQuit);
}

void TickerTapeList::NewMessage(int32_t agent, TickerTapeEntry::TickerTapePanelType panelType, Caption backBtnText,
                                Caption advanceBtnText, int32_t delay, int32_t param1, int32_t param2, int32_t param3,
                                bool showInstQuit)
{
    // An agent is only a number, with no record that could be missing, so unlike the other
    // overloads this one always queues.
    Queue(Speaker(-1, -1, -1, agent), panelType, std::move(backBtnText), std::move(advanceBtnText), delay, param1, param2,
          param3, showInstQuit);
}

void TickerTapeList::Queue(std::unique_ptr<TickerTapeEntry> entry, TickerTapeEntry::TickerTapePanelType panelType,
                           Caption backBtnText, Caption advanceBtnText, int32_t delay, int32_t param1, int32_t param2,
                           int32_t param3, bool showInstQuit)
{
    // SpokenBy has already logged the missing speaker. Leaving here keeps the message out of the
    // counts as well as the queue.
    if (!entry) return;
    Initialise();
    entry->panelType = panelType;
    entry->backBtnText = std::move(backBtnText);
    entry->advanceBtnText = std::move(advanceBtnText);
    entry->delay = delay;
    entry->param1 = param1;
    entry->param2 = param2;
    entry->param3 = param3;
    entry->showInstQuit = showInstQuit;
    ++MessageCounts::tickerMessagesQueued;
    MessageCounts::CountKind(MessageCounts::tickerKinds, static_cast<int32_t>(panelType));
    // A delay of -1 jumps the queue, and of two such messages the later one stands first. The
    // value stays -1, because AdvanceDay lowers only delays above 0, and it counts as due
    // everywhere a delay is tested.
    if (delay == -1)
        tickerMessages.insert(tickerMessages.begin(), std::move(entry));
    else
        tickerMessages.push_back(std::move(entry));
    // Must come after the insertion, since showing the next message searches the queue. The one
    // shown may be an older message that was already due.
    NewMessageGeneric(delay);
}

void TickerTapeList::NewMessageGeneric(int32_t delay)
{
    // Due messages show at once only when the scene has the pop-up and no message is up. Otherwise
    // they wait in the queue for a later call of ShowNextMessage.
    if (delay < 1 && ScreenRequests::HasMessagePopUp() && !ShownPopUps::tickerTapeShowingMsg) ShowNextMessage();
}

bool TickerTapeList::IsTickerTapePending(TickerTapeEntry::TickerTapePanelType panelType)
{
    return std::any_of(tickerMessages.begin(), tickerMessages.end(),
                       [panelType](const auto& entry) { return entry->panelType == panelType; });
}

bool TickerTapeList::IsStaffTrainingInProgress(const Staff* staff)
{
    if (!staff) return false;
    // The queued completion message is itself the record that training is running, so removing it
    // also ends the training as far as this test can tell. It is matched by staffID and counts
    // whatever its delay.
    return std::any_of(tickerMessages.begin(), tickerMessages.end(), [staff](const auto& entry) {
        return entry->panelType == TickerTapePanelType::StaffTrainingComplete && entry->staffID == staff->_staffID;
    });
}

int TickerTapeList::GetAvailableEntries()
{
    // Counts by delay alone, without asking for the wording, so it can include messages that
    // GetNextEntry would drop.
    return static_cast<int>(
        std::count_if(tickerMessages.begin(), tickerMessages.end(), [](const auto& entry) { return entry->delay < 1; }));
}

TickerTapeEntry* TickerTapeList::GetNextEntry()
{
    // Due messages with nothing to say now are dropped unseen.
    for (size_t i = tickerMessages.size(); i-- > 0;) {
        // Removing one TalkToManagerIntro removes them all, so the queue can shrink by more than
        // one. With five entries and silent intros at 2, 3 and 4, the removal at i = 4 leaves two
        // entries, and i = 3 and i = 2 must be skipped before i = 1 is read.
        if (i >= tickerMessages.size()) continue;
        TickerTapeEntry* entry = tickerMessages[i].get();
        if (entry->delay <= 0 && !entry->GetMessage()) RemoveEntry(entry);
    }
    // Queue order decides among the due messages, and one still waiting does not block those
    // behind it: with delays 2, 0, 0 the second entry is returned.
    for (const auto& entry : tickerMessages)
        if (entry->delay <= 0) return entry.get();
    return nullptr;
}

template <typename Match>
void TickerTapeList::RemoveWhere(Match match)
{
    // The pointer is const but the entry behind it is not, which lets a match call the non-const
    // speaker getters.
    std::erase_if(tickerMessages, [&match](const std::unique_ptr<TickerTapeEntry>& entry) { return match(*entry); });
}

void TickerTapeList::RemoveEntry(TickerTapeEntry* entry)
{
    if (!entry) return;
    // Read before the removal starts: the entry may be freed while later ones are still being
    // tested, so the match may compare its address but not look inside it.
    const bool meetTheManager = entry->panelType == TickerTapePanelType::TalkToManagerIntro;
    RemoveWhere([entry, meetTheManager](const TickerTapeEntry& queued) {
        return &queued == entry || (meetTheManager && queued.panelType == TickerTapePanelType::TalkToManagerIntro);
    });
}

void TickerTapeList::RemoveEntriesOfType(TickerTapeEntry::TickerTapePanelType panelType, int32_t param1, int32_t param2,
                                         int32_t param3)
{
    // A wanted value of -1 matches anything: 7, -1, -1 removes the entries of this kind whose
    // param1 is 7, whatever the other two hold.
    auto matches = [](int32_t wanted, int32_t value) { return wanted == -1 || wanted == value; };
    RemoveWhere([&](const TickerTapeEntry& e) {
        return e.panelType == panelType && matches(param1, e.param1) && matches(param2, e.param2) &&
               matches(param3, e.param3);
    });
}

void TickerTapeList::RemoveEntriesFromStaff(const Staff* staff)
{
    // The null test matters: without it a null argument would equal the missing speaker of every
    // message not spoken by staff and remove them all. The player version below guards the same
    // way.
    RemoveWhere([staff](TickerTapeEntry& e) { return staff && e.GetMsgStaff() == staff; });
}

void TickerTapeList::RemoveEntriesFromPlayer(const Player* player)
{
    RemoveWhere([player](TickerTapeEntry& e) { return player && e.GetMsgPlayer() == player; });
}

void TickerTapeList::AdvanceDay()
{
    // Runs before the headline test further down, so that test sees the new day's state.
    Newspaper::AdvanceDay();
    for (const auto& entry : tickerMessages) {
        // A delay of 1 becomes 0 and halts the loop on the same day; a delay of 3 halts it on the
        // third. A due message that stays in the queue halts it again each day.
        if (entry->delay > 0) --entry->delay;
        if (entry->delay < 1) Halt();
    }
    if (Newspaper::IsPendingNewsPaperHeadline()) Halt();
    if (RewardsList::IsPendingReward()) Halt();
}

void TickerTapeList::RegisterDaySteps()
{
    // The step is registered only once, so calling this again leaves the existing body in place.
    if (!DaySteps::HasBody("TickerTapeAdvanceDay"))
        DaySteps::Register("TickerTapeAdvanceDay", [](DayState&) { AdvanceDay(); });
}

void TickerTapeList::ShowNextMessage()
{
    while (ShowNextStep()) {
    }
}

// The order of the blocks is the priority of the pop-ups. Each block starts what is pending, then
// stops if its flag says it is on screen. When no screen opened it the flag stays clear, and the
// same pass goes on to the next kind.
bool TickerTapeList::ShowNextStep()
{
    Initialise();
    if (ScreenRequests::CalendarStripActive() || ShownPopUps::showingNotice) return false;
    // A scene that cannot show the pop-ups leaves everything pending for the next that can: a
    // call placed or a reward taken here would be lost.
    if (!ScreenRequests::HasMessagePopUp()) return false;
    if (ShownPopUps::IsPendingPhoneCall()) ShownPopUps::MakePendingCall();
    if (ShownPopUps::inPhoneCall) return false;
    if (RateAppManager::IsRatingPending() && !RateAppManager::IsShowingRatingPopUp()) RateAppManager::DoRateOurApp();
    if (RateAppManager::IsShowingRatingPopUp()) return false;
    if (Newspaper::IsPendingNewsPaperHeadline() && !Newspaper::showingHeadline) {
        host::Log::Info("Shown: headline " + std::to_string(Newspaper::GetNextNewspaperHeadline()->PendingNewsPaperHeadline));
        Newspaper::ShowHeadline(true);
    }
    if (Newspaper::showingHeadline) return false;
    if (RewardsList::IsPendingReward() && !ShownPopUps::AnyRewardShown()) RewardsList::ShowNextReward();
    if (ShownPopUps::AnyRewardShown()) return false;
    if (ShownPopUps::awardsPending) ShownPopUps::StartAwards();
    if (ShownPopUps::inAwards) return false;
    // Comes before the test for a message on screen, so due messages with nothing to say are
    // cleared out even while another is up.
    TickerTapeEntry* entry = GetNextEntry();
    if (!entry) return false;
    if (ShownPopUps::tickerTapeShowingMsg) return false;
    // A message the pop-up did not take stays queued for the next turn; looking again now would
    // only offer it once more.
    const TickerTapePanelType kind = entry->panelType;
    if (ShownPopUps::ShowMessage(*entry)) {
        NoteShown(kind);
        // ShowMessage has kept its own copy for the answer, so the queued entry can go. For a
        // TalkToManagerIntro the other queued ones go with it.
        RemoveEntry(entry);
    }
    return false;
}

void TickerTapeList::NoteShown(TickerTapeEntry::TickerTapePanelType kind)
{
    host::Log::Info("Shown: ticker " + std::string(KindNames::TickerKindName(kind)));
}

void TickerTapeList::Initialise()
{
    // The pop-up is whichever screen serves the request: there is none to look up.
    initialised = true;
}

void TickerTapeList::HardReset()
{
    // Frees the entries, so pointers from GetNextEntry must not be held across a reset.
    tickerMessages.clear();
    initialised = false;
}

std::string TickerTapeList::SaveText()
{
    std::vector<TickerTapeEntry> saved;
    saved.reserve(tickerMessages.size());
    for (const auto& entry : tickerMessages) {
        const Club* club = entry->GetMsgClub();
        // The ids are written back into the live entries as well as the copies. A speaker that can
        // no longer be found is saved as -1.
        entry->clubID = club ? club->_clubID : -1;
        const Player* player = entry->GetMsgPlayer();
        entry->playerID = player ? player->_pID : -1;
        const Staff* staff = entry->GetMsgStaff();
        // A caretaker's post keeps its code until a staff member of his own fills it.
        const bool caretaker = Mail::IsCaretakerCode(entry->staffID) && (!staff || staff->_staffID == -1);
        // A code whose post is held by staff member 12 is saved as 12, and from then on the
        // message belongs to him. With nobody in the post, or a holder whose id is -1, the code is
        // saved unchanged.
        if (!caretaker) entry->staffID = staff ? staff->_staffID : -1;
        // The copy takes the speaker pointers along, but Visit lists only the ids, so no pointer
        // reaches the file.
        saved.push_back(*entry);
    }
    return host::Json::ToJSON(saved);
}

void TickerTapeList::LoadText(const std::string& text)
{
    // Throws on an unreadable file. The new queue is built apart and moved in only at the end, so
    // a failed load leaves the current messages untouched.
    std::vector<TickerTapeEntry> read = SavedJson::ReadList<TickerTapeEntry>(text, kTickerFile);
    EntryList queue;
    queue.reserve(read.size());
    for (TickerTapeEntry& entry : read) {
        // Needs the clubs, players and staff to be loaded already, as the speakers are looked up
        // here. Negative ids get no lookup and leave the cached speaker empty.
        if (entry.clubID >= 0) entry.SetMsgClub(TickerTapeEntry::GetClub(entry.clubID));
        if (entry.playerID >= 0) entry.SetMsgPlayer(TickerTapeEntry::GetPlayer(entry.playerID));
        if (entry.staffID >= 0) entry.SetMsgStaff(TickerTapeEntry::GetStaff(entry.staffID));
        queue.push_back(std::make_unique<TickerTapeEntry>(std::move(entry)));
    }
    tickerMessages = std::move(queue);
}
