/*
 * Loads packed images and sounds by path and keeps one shared object per path in two maps, one for
 * textures and one for clips. A request looks in its map first, then checks the path and that the
 * packed file exists, then decodes and stores the result. A failed load stores nothing, so the
 * next request tries again.
 */
#include "host/sdl/Resources.h"

#include "host/core/Files.h"
#include "host/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>

namespace host {

namespace {

std::map<std::string, std::shared_ptr<Texture>>& Textures()
{
    static std::map<std::string, std::shared_ptr<Texture>> textures;
    return textures;
}

std::map<std::string, std::shared_ptr<AudioClip>>& Clips()
{
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    return clips;
}

// Compares whole segments between slashes: "ui/../x.png" gives "ui", then "..", and is refused,
// while "ui/..x.png" passes.
bool SafePath(const std::string& path)
{
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

} // namespace

std::shared_ptr<Texture> Resources::LoadTexture(const std::string& path)
{
    auto it = Textures().find(path);
    if (it != Textures().end()) return it->second;
    if (!SafePath(path) || !Files::PackedExists(path)) {
        Log::Warning("No packed image " + path);
        return nullptr;
    }
    // The stream reads straight from `bytes` without copying, so the vector must outlive the
    // decode. The 1 makes IMG_Load_RW close the stream, even on failure.
    const std::vector<uint8_t> bytes = Files::ReadPacked(path);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    auto texture = Texture::FromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!texture) Log::Warning("Cannot read image " + path + ": " + IMG_GetError());
    else Textures()[path] = texture;
    return texture;
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path)
{
    // The texture is shared through the map, but Sprite::Create runs on each call.
    return Sprite::Create(LoadTexture(path), path);
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(const std::string& path)
{
    auto it = Clips().find(path);
    if (it != Clips().end()) return it->second;
    if (!SafePath(path) || !Files::PackedExists(path)) {
        Log::Warning("No packed sound " + path);
        return nullptr;
    }
    auto clip = AudioClip::LoadWav(Files::PackedFolder() + "/" + path);
    if (clip) Clips()[path] = clip;
    return clip;
}

void Resources::UnloadAll()
{
    // This drops the maps' references; textures and clips still held elsewhere live on, and a
    // later load makes a second object.
    Textures().clear();
    Clips().clear();
}

} // namespace host
