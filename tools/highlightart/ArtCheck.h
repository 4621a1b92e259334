#pragma once

#include <string>

struct ArtReport {
    int faults = 0;
    std::string text;
};

// Reads the generated highlight files back with the game's own readers: the catalogue, every
// clip it names (and the flags its outcome needs), the sprite pages and meshes.
class ArtCheck {
public:
    static ArtReport Run(const std::string& folder);
};
