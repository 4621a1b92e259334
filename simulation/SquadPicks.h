#pragma once

#include "model/Player.h"

#include <utility>

// The squad's picks go to the first player in list order on a tie, so that a seeded run repeats.
namespace squadpicks {

// The first present player of the list with the highest key among those the filter lets through;
// the list's end when none passes.
template <typename List, typename Filter, typename Key>
auto FirstBest(List& players, Filter filter, Key key) -> decltype(players.begin())
{
    auto best = players.end();
    decltype(key(std::declval<const Player&>())) bestKey{};
    for (auto it = players.begin(); it != players.end(); ++it) {
        if (*it == nullptr || !filter(**it)) continue;
        const auto k = key(**it);
        if (best == players.end() || k > bestKey) {
            best = it;
            bestKey = k;
        }
    }
    return best;
}

} // namespace squadpicks
