#include "host/ui/Material.h"

#include "host/core/Log.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace host {

namespace {

// Nearest texel of a repeating texture at (u, v), v 0 at the top.
Color32 Sample(const std::vector<Color32>& pixels, int width, int height, float u, float v)
{
    u -= std::floor(u);
    v -= std::floor(v);
    const int x = std::min(width - 1, static_cast<int>(u * static_cast<float>(width)));
    const int y = std::min(height - 1, static_cast<int>(v * static_cast<float>(height)));
    // Pixel buffers keep row 0 at the bottom.
    return pixels[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

uint8_t Times(uint8_t a, uint8_t b, float c) { return static_cast<uint8_t>(std::clamp(a * b / 255.0f * c + 0.5f, 0.0f, 255.0f)); }

} // namespace

Material::Material(const std::string& shaderName) : m_shaderName(shaderName)
{
    if (shaderName == PitchShaderName) {
        m_shader = Shader::Pitch;
    } else if (shaderName != SpriteShaderName) {
        Log::Error("No shader '" + shaderName + "': drawn as " + SpriteShaderName);
    }
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture)
{
    m_textures[name] = std::move(texture);
    m_changed = true;
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const
{
    const auto it = m_textures.find(name);
    return it == m_textures.end() ? nullptr : it->second;
}

void Material::SetColor(const std::string& name, Color colour)
{
    m_colours[name] = colour;
    m_changed = true;
}

Color Material::GetColor(const std::string& name) const
{
    const auto it = m_colours.find(name);
    return it == m_colours.end() ? Color::White() : it->second;
}

const Texture* Material::DrawTexture(Vector2 repeats)
{
    if (m_shader == Shader::Sprite) {
        const auto it = m_textures.find("_MainTex");
        return it == m_textures.end() ? nullptr : it->second.get();
    }
    if (m_changed || !m_composed || !(repeats == m_composedRepeats)) Compose(repeats);
    return m_composed.get();
}

void Material::Compose(Vector2 repeats)
{
    m_changed = false;
    m_composedRepeats = repeats;
    const std::shared_ptr<Texture> main = GetTexture("_MainTex");
    const std::shared_ptr<Texture> pattern = GetTexture("_ColourTex");
    if (!main || !pattern) {
        m_composed.reset();
        return;
    }
    // As wide as the repeats are long, so that the grass keeps its proportions.
    const float aspect = repeats.y > 0.0f ? repeats.x / repeats.y : 1.0f;
    const int width = aspect >= 1.0f ? ComposedSize : std::max(1, static_cast<int>(ComposedSize * aspect));
    const int height = aspect >= 1.0f ? std::max(1, static_cast<int>(ComposedSize / aspect)) : ComposedSize;
    if (!m_composed || m_composed->Width() != width || m_composed->Height() != height)
        m_composed = std::make_shared<Texture>(width, height);
    const std::vector<Color32> grass = main->GetPixels32();
    const std::vector<Color32> marks = pattern->GetPixels32();
    const Color base = GetColor("_BaseColour");
    std::vector<Color32> out(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            const Color32 g = Sample(grass, main->Width(), main->Height(), u * repeats.x, v * repeats.y);
            const Color32 m = Sample(marks, pattern->Width(), pattern->Height(), u, v);
            out[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = {
                Times(g.r, m.r, base.r), Times(g.g, m.g, base.g), Times(g.b, m.b, base.b), Times(g.a, m.a, base.a)};
        }
    }
    m_composed->SetPixels32(out);
    m_composed->MarkChanged();
}

} // namespace host
