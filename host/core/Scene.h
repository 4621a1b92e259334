#pragma once

#include <string>

namespace host {

// A registered scene as the game sees it.
struct Scene {
    std::string name;
    int buildIndex = -1;

    bool IsValid() const { return buildIndex >= 0; }
};

} // namespace host
