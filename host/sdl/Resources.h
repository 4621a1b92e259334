#pragma once

#include "host/sdl/AudioClip.h"
#include "host/sdl/Sprite.h"
#include "host/sdl/Texture.h"

#include <memory>
#include <string>

namespace host {

// Textures, sprites and sound clips shipped in assets/, loaded by their path there ("ui/pitch.png")
// and kept (textures and clips), so asking twice loads once. Paths that climb out of the folder
// are refused.
class Resources {
public:
    static std::shared_ptr<Texture> LoadTexture(const std::string& path);
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
    static std::shared_ptr<AudioClip> LoadAudioClip(const std::string& path);
    static void UnloadAll();
};

} // namespace host
