#include "messages/Newspaper.h"

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "media/NewspaperPage.h"
#include "messages/MessageCounts.h"
#include "messages/TickerTapeList.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <algorithm>

namespace {
bool IsNone(const NewspaperData& record)
{
    return record.PendingNewsPaperHeadline == static_cast<int32_t>(NewsPaperHeadline::None);
}
} // namespace

std::vector<NewspaperData>* Newspaper::Pending(bool create)
{
    TRVUser* user = World::CurrentUser();
    if (!user) return nullptr;
    std::optional<std::vector<NewspaperData>>& list = user->userMessageData.newspaperData;
    if (!list && create) list.emplace();
    return list ? &*list : nullptr;
}

void Newspaper::DropNone(std::vector<NewspaperData>& pending)
{
    // A None record (an old save's empty inline record) is never shown but would hold one of the
    // three places for ever.
    std::erase_if(pending, IsNone);
}

void Newspaper::SetPendingNewspaper(NewsPaperHeadline pendingHeadline, int32_t intparam1,
                                    std::optional<std::string> stringParam, int32_t intparam2, int32_t intparam3,
                                    int32_t delay)
{
    if (pendingHeadline == NewsPaperHeadline::None) return;
    std::vector<NewspaperData>* pending = Pending(true);
    if (!pending) return;
    DropNone(*pending);
    if (pending->size() >= kMaxPending) {
        ++MessageCounts::headlinesDropped;
        host::Log::Info("Three headlines are waiting: headline " + std::to_string(static_cast<int32_t>(pendingHeadline)) +
                        " is dropped");
        return;
    }
    ++MessageCounts::headlinesQueued;
    MessageCounts::CountKind(MessageCounts::headlineKinds, static_cast<int32_t>(pendingHeadline));
    pending->push_back(NewspaperData{static_cast<int32_t>(pendingHeadline), intparam1, intparam2, intparam3,
                                     stringParam.value_or(std::string()), delay});
}

void Newspaper::AdvanceDay()
{
    if (std::vector<NewspaperData>* pending = Pending(false)) {
        DropNone(*pending);
        for (NewspaperData& record : *pending)
            if (record.PendingNewsDayIdx > 0) --record.PendingNewsDayIdx;
    }
    headlineNum = 0;
}

NewspaperData* Newspaper::GetNextNewspaperHeadline()
{
    std::vector<NewspaperData>* pending = Pending(false);
    if (!pending) return nullptr;
    for (NewspaperData& record : *pending)
        if (!IsNone(record) && record.PendingNewsDayIdx < 1) return &record;
    return nullptr;
}

bool Newspaper::IsPendingNewsPaperHeadline() { return headlineNum <= 0 && GetNextNewspaperHeadline(); }

void Newspaper::HeadlineShown(const NewspaperData* record)
{
    std::vector<NewspaperData>* pending = Pending(false);
    if (!record || !pending) return;
    std::erase_if(*pending, [record](const NewspaperData& held) { return &held == record; });
}

void Newspaper::ClearNewspaperHeadlines()
{
    if (std::vector<NewspaperData>* pending = Pending(false)) pending->clear();
}

void Newspaper::ClearNewspaperHeadline(NewsPaperHeadline kind)
{
    std::vector<NewspaperData>* pending = Pending(false);
    if (!pending) return;
    auto it = std::find_if(pending->begin(), pending->end(), [kind](const NewspaperData& record) {
        return record.PendingNewsPaperHeadline == static_cast<int32_t>(kind);
    });
    if (it != pending->end()) pending->erase(it);
}

void Newspaper::ShowHeadline(bool firstHeadline)
{
    // A scene without the papers leaves the headline pending.
    if (!ScreenRequests::HasMessagePopUp()) return;
    const int index = firstHeadline ? host::Random::Range(0, 100 * kPapers) % kPapers : (paperUsed == 0 ? 1 : 0);
    if (firstHeadline)
        headlineNum = 0;
    else
        ++headlineNum;
    paperUsed = index;
    // The paper fills itself with the next due headline.
    NewspaperData* record = GetNextNewspaperHeadline();
    if (!record) return;
    const NewspaperData shown = *record;
    ScreenRequests::Post(ScreenRequest::NewspaperPage{index, shown});
    // No screen holds the paper up: it is read and put down at once.
    if (!showingHeadline) HeadlineRead(shown);
}

void Newspaper::HeadlineRead(const NewspaperData& shown)
{
    showingHeadline = false;
    // No paper held the page up: it is filled and put down at once, its effect applied.
    if (std::vector<NewspaperData>* pending = Pending(false)) {
        auto it = std::find(pending->begin(), pending->end(), shown);
        if (it != pending->end()) {
            NewspaperPage page = NewspaperPage::Fill(*it);
            HeadlineShown(&*it);
            page.OnDismissHeadline();
        }
    }
    // Putting down the first paper of a day chains the next due headline onto the other one.
    if (headlineNum == 0 && GetNextNewspaperHeadline()) ShowHeadline(false);
}

void Newspaper::PaperPutDown()
{
    showingHeadline = false;
    if (headlineNum == 0 && GetNextNewspaperHeadline()) {
        ShowHeadline(false);
        if (showingHeadline) return;
    }
    // No other paper came in: the scheduler goes on with what else waits.
    showingHeadline = false;
    TickerTapeList::ShowNextMessage();
}

void Newspaper::HardReset()
{
    headlineNum = 0;
    paperUsed = 0;
    showingHeadline = false;
}
