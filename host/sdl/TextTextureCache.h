#pragma once

#include "host/sdl/Font.h"
#include "host/sdl/Texture.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace host {

// Rendered pieces of text, white on transparent, tinted when drawn: a text that does not
// change is rendered once and reused every frame. Pieces not drawn for a while are dropped.
class TextTextureCache {
public:
    static std::shared_ptr<Texture> Get(Font& font, int pixelSize, bool bold, bool italic, const std::string& text);
    // Drops pieces unused for `maxAgeFrames` frames; called once a frame by the renderer.
    static void EndFrame(int maxAgeFrames = 120);
    static void Clear();
    static int Count();
    static int RenderCount();  // pieces rendered since the start (to check reuse)

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        int lastUsed = 0;
    };
    static std::unordered_map<std::string, Entry>& Entries();
    static inline int s_frame = 0;
    static inline int s_renders = 0;
};

} // namespace host
