#pragma once

#include "host/core/Rect.h"
#include "host/sdl/Texture.h"

#include <memory>
#include <string>

namespace host {

// Border widths of a nine-slice sprite, in texture pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A region of a texture, as the image widgets show it. `rect` is in texture pixels from the
// texture's top-left corner.
class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, Rect rect, SpriteBorder border = {}, std::string name = {});
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = {});

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    const Rect& GetRect() const { return m_rect; }
    const SpriteBorder& Border() const { return m_border; }
    const std::string& Name() const { return m_name; }
    float AspectRatio() const { return m_rect.height > 0 ? m_rect.width / m_rect.height : 1.0f; }

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_rect;
    SpriteBorder m_border;
    std::string m_name;
};

} // namespace host
