#pragma once

#include <cstdint>

class Club;

// One open manager job: the club offering it and the days until the vacancy closes.
class Job {
public:
    Job(Club* club, int32_t exp);

    int32_t _clubID = 0;
    Club* _club = nullptr;
    int32_t _expiry = 0;
};
