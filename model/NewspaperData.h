/*
 * Holds a headline number with its parameters and day index as plain values, compared field by
 * field. Visit passes each field by reference with its name, so a visitor can either read or fill
 * the record.
 */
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

    static constexpr const char* JsonTypeName = "NewspaperData";

    // Not const, because a visitor may write through the references it gets.
    template <class V>
    void Visit(V& v)
    {
        v("PendingNewsPaperHeadline", PendingNewsPaperHeadline);
        v("PendingNewsIntPaperParam1", PendingNewsIntPaperParam1);
        v("PendingNewsIntPaperParam2", PendingNewsIntPaperParam2);
        v("PendingNewsIntPaperParam3", PendingNewsIntPaperParam3);
        v("PendingNewsStringPaperParam1", PendingNewsStringPaperParam1);
        v("PendingNewsDayIdx", PendingNewsDayIdx);
    }

    bool operator==(const NewspaperData&) const = default;
};
