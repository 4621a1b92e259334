#pragma once

#include "host/sdl/Sprite.h"

#include <memory>
#include <string>

// The trophy pictures the game draws itself: a cup with handles for the cups, a plate on a
// plinth for the leagues, a globe for the world competitions, in gold, silver, bronze and steel
// down the tiers. Each trophy's shadow is kept as the resource "TrophyShadows/" + name + "Shadow".
class TrophyArt {
public:
    enum class Kind { League, Cup, World };

    // The trophy of that kind and tier, `size` pixels square, as the sprite `name`.
    static std::shared_ptr<host::Sprite> Trophy(Kind kind, int tier, const std::string& name, int size = 96);
    // The shadow resource at that path; none when no drawn trophy has it.
    static std::shared_ptr<host::Sprite> LoadShadow(const std::string& path);
    static std::string ShadowPath(const std::string& trophyName);
    // Drops every kept drawing (tests, scene resets).
    static void Clear();
};
