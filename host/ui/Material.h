#pragma once

#include "host/core/Color.h"
#include "host/core/Vector2.h"
#include "host/sdl/Texture.h"

#include <map>
#include <memory>
#include <string>

namespace host {

// How a mesh is drawn: a shader by name, its texture and colour properties and the queue that
// orders renderers. "QRP/QrpSprite" draws "_MainTex" times the vertex colours, alpha-blended;
// "QRP/QrpPitch" draws "_MainTex" repeated along the first coordinates, times "_ColourTex" along
// the second, times "_BaseColour". Renderers sample one texture without repeating, so a pitch
// material is composed into one texture, again only after a property changed.
class Material {
public:
    enum class Shader { Sprite, Pitch };
    static constexpr const char* SpriteShaderName = "QRP/QrpSprite";
    static constexpr const char* PitchShaderName = "QRP/QrpPitch";
    static constexpr int DefaultQueue = 3000;

    // An unknown shader is logged and drawn as the sprite one.
    explicit Material(const std::string& shaderName);

    Shader shader() const { return m_shader; }
    const std::string& shaderName() const { return m_shaderName; }
    int renderQueue() const { return m_queue; }
    void SetRenderQueue(int queue) { m_queue = queue; }

    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetColor(const std::string& name, Color colour);
    // White when never set.
    Color GetColor(const std::string& name) const;

    // The texture to draw with: "_MainTex" for sprites; for the pitch, its composition with the
    // main texture repeated `repeats` times over the second coordinates' range.
    const Texture* DrawTexture(Vector2 repeats);

    // The composed pitch texture's longer side, in pixels.
    static constexpr int ComposedSize = 1024;

private:
    void Compose(Vector2 repeats);

    Shader m_shader = Shader::Sprite;
    std::string m_shaderName;
    int m_queue = DefaultQueue;
    std::map<std::string, std::shared_ptr<Texture>> m_textures;
    std::map<std::string, Color> m_colours;
    std::shared_ptr<Texture> m_composed;
    Vector2 m_composedRepeats;
    bool m_changed = true;
};

} // namespace host
