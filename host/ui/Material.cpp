#include "host/ui/Material.h"

#include "host/core/Log.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace host {

namespace {

// The nearest texel along one axis of a repeating texture at t (the texture's size along it).
int Nearest(float t, int size)
{
    t -= std::floor(t);
    return std::min(size - 1, static_cast<int>(t * static_cast<float>(size)));
}

// For each of `count` output pixels along an axis, the texel `Nearest` reads at the pixel's
// centre, `repeats` times over the axis.
std::vector<int> NearestAlong(int count, float repeats, int size)
{
    std::vector<int> texels(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        texels[static_cast<size_t>(i)] = Nearest(t * repeats, size);
    }
    return texels;
}

uint8_t Times(uint8_t a, uint8_t b, float c) { return static_cast<uint8_t>(std::clamp(a * b / 255.0f * c + 0.5f, 0.0f, 255.0f)); }

// Times(a, b, c) for every a and b, at a * 256 + b: a channel's product looked up, not worked out
// at each of the million pixels.
std::vector<uint8_t> TimesTable(float c)
{
    std::vector<uint8_t> table(256 * 256);
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b)
            table[static_cast<size_t>(a * 256 + b)] = Times(static_cast<uint8_t>(a), static_cast<uint8_t>(b), c);
    return table;
}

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
    const std::vector<uint8_t> times[4] = {TimesTable(base.r), TimesTable(base.g), TimesTable(base.b), TimesTable(base.a)};
    // Each output column reads the same texel columns on every row, and each row the same rows.
    const std::vector<int> grassX = NearestAlong(width, repeats.x, main->Width());
    const std::vector<int> grassY = NearestAlong(height, repeats.y, main->Height());
    const std::vector<int> marksX = NearestAlong(width, 1.0f, pattern->Width());
    const std::vector<int> marksY = NearestAlong(height, 1.0f, pattern->Height());
    const auto product = [&times](int channel, uint8_t a, uint8_t b) {
        return times[channel][static_cast<size_t>(a) * 256 + b];
    };
    std::vector<Color32> out(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Pixel buffers keep row 0 at the bottom.
        const Color32* grassRow = &grass[static_cast<size_t>(main->Height() - 1 - grassY[static_cast<size_t>(y)]) * static_cast<size_t>(main->Width())];
        const Color32* marksRow = &marks[static_cast<size_t>(pattern->Height() - 1 - marksY[static_cast<size_t>(y)]) * static_cast<size_t>(pattern->Width())];
        Color32* row = &out[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width)];
        for (int x = 0; x < width; ++x) {
            const Color32 g = grassRow[grassX[static_cast<size_t>(x)]];
            const Color32 m = marksRow[marksX[static_cast<size_t>(x)]];
            row[x] = {product(0, g.r, m.r), product(1, g.g, m.g), product(2, g.b, m.b), product(3, g.a, m.a)};
        }
    }
    m_composed->SetPixels32(out);
    m_composed->MarkChanged();
}

} // namespace host
