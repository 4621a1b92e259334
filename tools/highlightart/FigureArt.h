#pragma once

#include "tools/highlightart/ArtFiles.h"

#include <string>
#include <vector>

// The player sprites: 240 posed figures a block in frame order, seen from the scene's raised
// top-down view, anchored at the feet so that kit, skin and hair line up.
class FigureArt {
public:
    enum class Layer { Kit, Skin, Hair, HairLong };
    static constexpr int KitPatterns = 8;

    // One block: the sprites of every frame for that layer (and kit pattern).
    static std::vector<ArtSprite> Block(Layer layer, int kitPattern);
    // Writes the blocks ("ZBL/KITS/HAIR", "HAIRLONG", "SKIN" and the eight kits) as an image and
    // element file each.
    static void WriteAll(ArtFiles& files);
};
