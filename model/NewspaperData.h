#pragma once

#include <cstdint>
#include <string>

// One pending newspaper headline, queued in the user's message flags until the paper shows it.
struct NewspaperData {
    int32_t PendingNewsPaperHeadline = 0;
    int32_t PendingNewsIntPaperParam1 = 0;
    int32_t PendingNewsIntPaperParam2 = 0;
    int32_t PendingNewsIntPaperParam3 = 0;
    std::string PendingNewsStringPaperParam1;
    int32_t PendingNewsDayIdx = 0;

    bool operator==(const NewspaperData&) const = default;
};
