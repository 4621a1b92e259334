#pragma once

#include "host/core/Color.h"
#include "host/sdl/Sprite.h"

#include <memory>

namespace host {

// The art the game draws itself instead of shipping: a small icon set, club badges and kits
// in the club's colours, simple faces, and the white rounded panel that screens tint and
// stretch (nine-sliced). Each drawing is made once per set of arguments and kept.
class ProceduralArt {
public:
    enum class Icon { Home, Back, Close, Check, Plus, Minus, Star, Mail, Calendar, Play, Ball, Trophy, Count };
    enum class KitPattern { Plain, Stripes, Hoops, Halves };

    // White icons on transparent, `size` pixels square, to be tinted by the image colour.
    static std::shared_ptr<Sprite> IconSprite(Icon icon, int size = 64);
    // A shield in the two colours, with a band of the second across the first.
    static std::shared_ptr<Sprite> Badge(Color primary, Color secondary, int size = 128);
    static std::shared_ptr<Sprite> Kit(Color primary, Color secondary, KitPattern pattern, int size = 128);
    static std::shared_ptr<Sprite> Face(Color skin, Color hair, int size = 128);
    // A white rounded rectangle with its corners as nine-slice borders.
    static std::shared_ptr<Sprite> RoundedPanel(int radius = 16);

    // Drops every kept drawing (tests, scene resets).
    static void Clear();
};

} // namespace host
