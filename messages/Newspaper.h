#pragma once

#include "model/NewsPaperHeadline.h"
#include "model/NewspaperData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The pending newspaper headlines (kept in the user's message data, at most three) and the choice
// of paper that shows the next one, at most two a day.
class Newspaper {
public:
    using NewsPaperHeadline = ::NewsPaperHeadline;
    static constexpr size_t kMaxPending = 3;
    // The scene's papers, which take turns.
    static constexpr int kPapers = 2;

    static inline int32_t headlineNum = 0;
    static inline int32_t paperUsed = 0;
    static inline bool showingHeadline = false;

    static void SetPendingNewspaper(NewsPaperHeadline pendingHeadline, int32_t intparam1,
                                    std::optional<std::string> stringParam, int32_t intparam2, int32_t intparam3,
                                    int32_t delay);
    static void AdvanceDay();
    static NewspaperData* GetNextNewspaperHeadline();
    static bool IsPendingNewsPaperHeadline();
    static void HeadlineShown(const NewspaperData* record);
    static void ClearNewspaperHeadlines();
    static void ClearNewspaperHeadline(NewsPaperHeadline kind);
    static void ShowHeadline(bool firstHeadline);
    // The request for `shown` was served by no paper (or by a plain notice): its page is filled,
    // read and put down at once, and the day's next headline may follow.
    static void HeadlineRead(const NewspaperData& shown);
    // A paper that filled itself has left the screen: the day's next headline comes in on the
    // other paper, or the scheduler goes on.
    static void PaperPutDown();
    static void HardReset();

    // The user's pending list, none without a user; created when asked for.
    static std::vector<NewspaperData>* Pending(bool create);

private:
    static void DropNone(std::vector<NewspaperData>& pending);
};
