#pragma once

#include <memory>
#include <vector>

#include "model/Club.h"

// The data store: owns every record of the world. So far only its club list, which the leagues
// read; the load, the save and the other record lists come with the data store itself.
class DataManager {
public:
    static inline DataManager* Instance = nullptr;

    std::vector<std::unique_ptr<Club>> Clubs;
};
