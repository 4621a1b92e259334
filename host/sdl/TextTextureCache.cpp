/*
 * Finds rendered text by a key built from the font family, size, style and the text itself, and
 * renders only on a miss. Get stamps each entry it finds or makes with the current frame number;
 * EndFrame advances that number and drops entries whose stamp is too old. The map and both
 * counters are shared by all callers.
 */
#include "host/sdl/TextTextureCache.h"

#include <SDL_ttf.h>

namespace host {

std::unordered_map<std::string, TextTextureCache::Entry>& TextTextureCache::Entries()
{
    static std::unordered_map<std::string, Entry> entries;
    return entries;
}

std::shared_ptr<Texture> TextTextureCache::Get(Font& font, int pixelSize, bool bold, bool italic,
                                               const std::string& text)
{
    if (text.empty()) return nullptr;
    // One key buffer reused: looking up a piece drawn before allocates nothing.
    static std::string key;
    key.assign(font.Family());
    // Without the separator, family "A1" at size 2 and family "A" at size 12 would both begin with
    // "A12".
    key += '\x1f';
    key += std::to_string(pixelSize);
    key += bold ? 'b' : '-';
    key += italic ? 'i' : '-';
    key += '\x1f';
    key += text;
    auto& entries = Entries();
    auto it = entries.find(key);
    if (it != entries.end()) {
        it->second.lastUsed = s_frame;
        return it->second.texture;
    }
    std::shared_ptr<Texture> texture;
    if (TTF_Font* face = font.Face(pixelSize, bold, italic)) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
        texture = Texture::FromSurface(surface);
        ++s_renders;
    }
    // A failed render is stored as a null texture too, so it is not tried again while its entry
    // stays in the map.
    entries[key] = {texture, s_frame};
    return texture;
}

void TextTextureCache::EndFrame(int maxAgeFrames)
{
    ++s_frame;
    // With a limit of 120, a piece last used in frame 10 goes when the counter reaches 131.
    std::erase_if(Entries(), [maxAgeFrames](const auto& kv) { return s_frame - kv.second.lastUsed > maxAgeFrames; });
}

void TextTextureCache::Clear() { Entries().clear(); }
int TextTextureCache::Count() { return static_cast<int>(Entries().size()); }
int TextTextureCache::RenderCount() { return s_renders; }

} // namespace host
