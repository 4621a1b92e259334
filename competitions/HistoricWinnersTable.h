#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The built-in past winners that a new career's competition history starts with.
class HistoricWinnersTable {
public:
    struct List {
        std::string_view compID;
        std::vector<int32_t> winners;
    };

    // Every competition with a built-in history, in the order the history fills them.
    static const std::vector<List>& Lists();
    // The winners of one competition, oldest first; empty when it has no built-in history.
    static const std::vector<int32_t>& Winners(std::string_view compID);
};
