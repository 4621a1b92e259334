#pragma once

#include "host/sdl/RenderBackend.h"

#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace host {

// Drawing through an SDL renderer (a window's or a software one), with textures uploaded once
// and again only when they change.
class SdlRenderBackend : public RenderBackend {
public:
    ~SdlRenderBackend() override;

    void BeginFrame(Color clear) override;
    void BeginFrameIn(Color clear, const Rect& area) override;
    void DrawTriangles(const std::vector<RenderVertex>& vertices, const std::vector<int>& indices,
                       const Texture* texture) override;
    void SetClip(const std::optional<Rect>& clip) override;
    void EndFrame() override;

    int UploadedTextureCount() const { return static_cast<int>(m_textures.size()); }

protected:
    SdlRenderBackend() = default;
    void SetRenderer(SDL_Renderer* renderer) { m_renderer = renderer; }
    SDL_Renderer* Renderer() const { return m_renderer; }
    // Frees every upload; called before the renderer goes away.
    void ReleaseTextures();

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    SDL_Texture* Uploaded(const Texture& texture);
    void DropDeadTextures();

    SDL_Renderer* m_renderer = nullptr;
    std::unordered_map<uint64_t, Upload> m_textures;
    std::vector<float> m_xy;
    std::vector<int> m_colors;
    std::vector<float> m_uv;
};

// Renders into an image in memory (no display needed); the frame can be saved as PNG.
class SoftwareRenderBackend : public SdlRenderBackend {
public:
    SoftwareRenderBackend(int width, int height);
    ~SoftwareRenderBackend() override;

    Vector2 Size() const override;
    // The image stays in memory from frame to frame.
    bool HoldsLastFrame() const override { return m_framesEnded > 0; }
    void EndFrame() override;
    bool SavePng(const std::string& path) override;
    Color ReadPixel(int x, int y) const override;
    bool IsValid() const { return Renderer() != nullptr; }

private:
    struct SDL_Surface* m_target = nullptr;
    int m_framesEnded = 0;
};

} // namespace host
