/*
 * A plain record that ties an attribute's id to the record it belongs to, with the amount and the
 * date of the change.
 */
#pragma once

#include "host/core/Date.h"

#include <cstdint>
#include <string>
#include <utility>

// One change of a tracked attribute of a record.
class StatChange {
public:
    std::string StatId;
    std::string RecordId;
    int32_t ChangeAmount = 0;
    host::Date ChangeDate;

    StatChange(std::string statId, std::string recordId, int32_t changeAmount, host::Date changeDate)
        : StatId(std::move(statId)), RecordId(std::move(recordId)), ChangeAmount(changeAmount), ChangeDate(changeDate)
    {
    }
};
