#pragma once

#include "tools/highlightart/ArtFiles.h"

// The scene's other art: the in-game page, the stadium page and mesh, the line markings and the
// grass, snow, pattern and line textures.
class SceneArt {
public:
    static void WriteAll(ArtFiles& files);
};
