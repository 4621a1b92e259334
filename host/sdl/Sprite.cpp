/*
 * Ties a shared texture to a rectangle, border and name; `Create` spans the whole texture with a
 * default border, or returns null without a texture.
 */
#include "host/sdl/Sprite.h"

#include <utility>

namespace host {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, SpriteBorder border, std::string name)
    : m_texture(std::move(texture)), m_rect(rect), m_border(border), m_name(std::move(name))
{
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name)
{
    if (!texture) return nullptr;
    // Read the size before `texture` is moved from below, which leaves it null.
    const Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return std::make_shared<Sprite>(std::move(texture), whole, SpriteBorder{}, std::move(name));
}

} // namespace host
