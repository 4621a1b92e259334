#pragma once

#include "tools/highlightart/ArtFiles.h"

// The highlight catalogue and its clips, each clip's motion seeded by its name.
class ClipArt {
public:
    static void WriteAll(ArtFiles& files);
};
