#pragma once

#include "host/core/Color.h"
#include "host/core/Color32.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace host {

// An image in memory (RGBA, 8 bits a channel), loaded from a PNG or drawn by code. Renderers
// upload it on first use and again after MarkChanged; the pixels stay on the CPU side, so a
// texture works the same with every backend, including none.
class Texture {
public:
    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Nothing when the file is missing or not an image (logged).
    static std::shared_ptr<Texture> Load(const std::string& path);
    // Takes over a surface of any format (converted to RGBA); nothing for a null surface.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    uint64_t Id() const { return m_id; }
    // Grows on every MarkChanged, so renderers know to upload again.
    uint32_t Version() const { return m_version; }
    SDL_Surface* Surface() const { return m_surface; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void Fill(Color c);
    // Every pixel, row 0 at the bottom (the order pixel buffers of images are kept in).
    std::vector<Color32> GetPixels32() const;
    // Width x height pixels in that order; a buffer of another size changes nothing (logged).
    void SetPixels32(const std::vector<Color32>& pixels);
    // `rows` whole rows in that order from row `first` on; rows outside the image are left out.
    void SetPixelRows32(int first, int rows, const Color32* pixels);
    // A texture of its own with the same pixels.
    std::shared_ptr<Texture> Copy() const;
    // As a PNG file; false when it cannot be written (logged).
    bool SavePng(const std::string& path) const;
    void MarkChanged() { ++m_version; }
    // Whether every texel of columns [x0, x1) and rows [y0, y1) (row 0 at the top, clamped to the
    // image) is fully opaque. Answers are remembered until the next MarkChanged: a renderer asks
    // it of the same panels every frame.
    bool OpaqueIn(int x0, int y0, int x1, int y1) const;

    // Whether the texture with that id still exists (renderers drop uploads of dead ones).
    static bool IsAlive(uint64_t id);
    static int AliveCount();

private:
    explicit Texture(SDL_Surface* rgbaSurface);

    SDL_Surface* m_surface = nullptr;
    // The surface whose bytes m_surface reads in place (a rendered text's own), freed after it.
    SDL_Surface* m_pixelOwner = nullptr;
    int m_width = 0;
    int m_height = 0;
    uint64_t m_id = 0;
    uint32_t m_version = 0;
    struct OpaqueAnswer {
        int x0, y0, x1, y1;
        bool opaque;
    };
    mutable std::vector<OpaqueAnswer> m_opaqueAnswers;
    mutable uint32_t m_opaqueVersion = 0;
};

} // namespace host
