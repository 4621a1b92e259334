#pragma once

#include "host/sdl/RenderBackend.h"
#include "host/sdl/SoftwareRaster.h"

#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace host {

// Drawing through an SDL renderer (a window's or a software one), with textures uploaded once
// and again only when they change.
class SdlRenderBackend : public RenderBackend {
public:
    ~SdlRenderBackend() override;

    void BeginFrame(Color clear) override;
    void BeginFrameIn(Color clear, const Rect& area) override;
    void BeginCoveredFrameIn(const Rect& area) override;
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
    // The image the renderer draws into, where this backend owns it: upright rectangles are
    // then drawn straight into it, the same pixels the renderer would make, only faster.
    virtual SDL_Surface* DirectTarget() const { return nullptr; }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    SDL_Texture* Uploaded(const Texture& texture);
    void DropDeadTextures();
    // Sends the triangles `indices` of the converted vertices to the renderer.
    void SendToRenderer(const Texture* texture, const int* indices, size_t count);
    // Draws into `target` what the renderer would draw triangle by triangle, the rest through it, in order.
    void DrawDirect(SDL_Surface* target, const std::vector<int>& indices, const Texture* texture);
    // Draws the upright rectangles of `triangles` straight into `target`, the others through the renderer.
    void DrawTrianglesDirect(SDL_Surface* target, const std::vector<int>& triangles, const Texture* texture);
    // Whether SDL's software renderer draws the two triangles as one rectangle of its own, and
    // the corners it reads as its top-left (`low`) and bottom-right (`high`).
    bool RendererTakesAsRect(const int* prev, const int* cur, int& low, int& high) const;
    // Draws such a rectangle straight into `target` where SDL would scale it whole first; false
    // leaves it to the renderer.
    bool DrawCopyDirect(SDL_Surface* target, int low, int high, const Texture* texture);
    // Whether the texture runs along the rectangle's sides as laid out, not turned a quarter.
    bool TextureAlongSides(const int* prev, const int* cur) const;
    raster::Corner CornerAt(int i) const;

    SDL_Renderer* m_renderer = nullptr;
    std::unordered_map<uint64_t, Upload> m_textures;
    std::vector<float> m_xy;
    std::vector<int> m_colors;
    std::vector<float> m_uv;
    // Triangles (index triples) of the call being drawn: those the renderer will draw one by
    // one, and of them those waiting to go to it; kept to draw without allocating.
    std::vector<int> m_singles;
    std::vector<int> m_pending;
    // How many triangles use each vertex of the call being drawn.
    std::vector<uint8_t> m_uses;
    // The clip last set, in whole pixels; none while nothing limits drawing.
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    std::optional<PixelRect> m_clip;
};

// Renders into an image in memory (no display needed); the frame can be saved as PNG.
class SoftwareRenderBackend : public SdlRenderBackend {
public:
    // `direct` false leaves every triangle to SDL's renderer (to compare the two).
    SoftwareRenderBackend(int width, int height, bool direct = true);
    ~SoftwareRenderBackend() override;

    Vector2 Size() const override;
    // The image turns with the screen: a new one of the swapped size, drawn whole next frame.
    void OrientationChanged() override;
    // The image stays in memory from frame to frame.
    bool HoldsLastFrame() const override { return m_framesEnded > 0; }
    void EndFrame() override;
    bool SavePng(const std::string& path) override;
    Color ReadPixel(int x, int y) const override;
    bool IsValid() const { return Renderer() != nullptr; }

protected:
    SDL_Surface* DirectTarget() const override { return m_direct ? m_target : nullptr; }

private:
    void Create(int width, int height);
    void Release();

    SDL_Surface* m_target = nullptr;
    int m_framesEnded = 0;
    bool m_direct = true;
};

} // namespace host
