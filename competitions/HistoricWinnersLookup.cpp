#include "competitions/HistoricWinnersTable.h"

// Kept apart from the table itself, which the seed-world generator rewrites.
const std::vector<int32_t>& HistoricWinnersTable::Winners(std::string_view compID)
{
    static const std::vector<int32_t> none;
    for (const List& list : Lists()) {
        if (list.compID == compID)
            return list.winners;
    }
    return none;
}
