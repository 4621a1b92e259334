/*
 * Fills the four rows of a group table, ranked 1 to 4 in the order the entries are given.
 */
#include "screens/matchday/CupGroup_Entry.h"

#include "competitions/CupEntry.h"
#include "screens/matchday/LeagueEntry.h"

namespace {

const host::Color kThroughColor{0.686f, 0.867f, 0.992f, 1};

} // namespace

void CupGroup_Entry::SetGroup(const std::vector<CupEntry>* group)
{
    // The size is compared before front() is read, so an empty group never reaches it.
    const bool drawn = group && group->size() == _entries.size() && group->front()._club;
    for (size_t i = 0; i < _entries.size(); ++i) {
        LeagueEntry* row = _entries[i];
        if (!row) continue;
        // The tint goes by position, so the top two rows have it even while empty.
        row->SetTint(i < 2 ? kThroughColor : host::Color::White());
        const int rank = static_cast<int>(i) + 1;
        if (drawn)
            row->SetEntryInfo((*group)[i]._club, (*group)[i]._info, rank);
        else
            row->SetNullEntryInfo(rank);
    }
}
