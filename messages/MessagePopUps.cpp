#include "messages/MessagePopUps.h"

#include "messages/Newspaper.h"
#include "messages/TickerTapeEntry.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "model/World.h"

namespace {
// A long headless run shows without end: only the latest are of use to a reader.
constexpr size_t kMaxShown = 4096;

void Record(std::vector<std::string>& shown, std::string what)
{
    if (shown.size() >= kMaxShown) shown.erase(shown.begin(), shown.begin() + kMaxShown / 2);
    shown.push_back(std::move(what));
}
} // namespace

void MessagePopUps::PlaySoundEffect(Korvel_Enums::SFX) {}

bool MessagePopUps::CalendarStripActive() { return ScreenRequests::CalendarStripActive(); }

bool MessagePopUps::IsPendingPhoneCall()
{
    const TRVUser* user = World::CurrentUser();
    return user && user->userMessageData.PendingPhoneCall != 0;
}

void MessagePopUps::MakePendingCall()
{
    // The call is placed and, with no screen to hold it, over at once.
    if (TRVUser* user = World::CurrentUser()) user->userMessageData.PendingPhoneCall = 0;
    Record(shown, "PhoneCall");
}

void MessagePopUps::DoRateOurApp()
{
    ratingPending = false;
    Record(shown, "RateApp");
}

void MessagePopUps::BringInNewspaper(int index)
{
    // The paper fills itself with the next due headline and is read and closed at once; closing
    // the first paper of a day chains the next due headline onto the other one.
    NewspaperData* record = Newspaper::GetNextNewspaperHeadline();
    if (!record) return;
    Record(shown, "Headline:" + std::to_string(record->PendingNewsPaperHeadline) + " Paper" + std::to_string(index));
    Newspaper::HeadlineShown(record);
    if (Newspaper::headlineNum == 0 && Newspaper::GetNextNewspaperHeadline()) Newspaper::ShowHeadline(false);
}

void MessagePopUps::ShowNextReward()
{
    if (rewardsPending > 0) --rewardsPending;
    Record(shown, "Reward");
}

void MessagePopUps::ShowAwardsPanel(bool)
{
    awardsPending = false;
    Record(shown, "Awards");
}

bool MessagePopUps::TickerTapeShowMessage(TickerTapeEntry& entry)
{
    if (refuseTickerMessages > 0) {
        --refuseTickerMessages;
        return false;
    }
    Record(shown, "Ticker:" + std::to_string(static_cast<int32_t>(entry.panelType)));
    return true;
}
