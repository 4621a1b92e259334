#pragma once

#include <memory>
#include <vector>

#include "model/Club.h"

// Temporary: the store's club list, until the data store lands.
class DataManager {
public:
    static inline DataManager* Instance = nullptr;

    std::vector<std::unique_ptr<Club>> Clubs;
};
