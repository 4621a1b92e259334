/*
 * Keeps images as SDL surfaces in RGBA32 and moves pixels between them, colour values and buffers
 * whose first row is the bottom one. Loaded or rendered surfaces come in through FromSurface,
 * which either adopts or converts them, while blank textures start from the sized constructor.
 * Every texture registers an id on construction and removes it on destruction, so the id can be
 * tested after the object is gone. A version number ties pixel edits to the remembered opacity
 * answers: Fill raises it itself, but after SetPixel, SetPixels32 or SetPixelRows32 the caller has
 * to call MarkChanged.
 */
#include "host/sdl/Texture.h"

#include "host/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_set>

namespace host {

namespace {

// Never freed: textures kept in other static caches may be destroyed after it at exit.
std::unordered_set<uint64_t>& Alive()
{
    static auto* alive = new std::unordered_set<uint64_t>();
    return *alive;
}

uint64_t NextTextureId()
{
    // Counting up from 1 means ids are not reused, so the id of a destroyed texture cannot match a
    // newer one; 0 is not handed out.
    static uint64_t last = 0;
    return ++last;
}

// Clamps before scaling, so out-of-range values saturate instead of wrapping; 0.5 gives 127.5,
// which rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

} // namespace

// Sizes below 1 become 1, so a request for 0x0 gives one transparent pixel. Fill also raises the
// version, so these textures start at 1, those made from a surface at 0.
Texture::Texture(int width, int height)
    : Texture(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32))
{
    Fill(Color::Clear());
}

// Takes ownership of the surface. A null one leaves the size at 0x0, yet the texture still gets an
// id and counts as alive.
Texture::Texture(SDL_Surface* rgbaSurface) : m_surface(rgbaSurface), m_id(NextTextureId())
{
    if (m_surface) {
        m_width = m_surface->w;
        m_height = m_surface->h;
    }
    Alive().insert(m_id);
}

Texture::~Texture()
{
    Alive().erase(m_id);
    // The view goes first because its pixels belong to m_pixelOwner; freeing a surface made over
    // existing pixels leaves those pixels alone.
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_pixelOwner) SDL_FreeSurface(m_pixelOwner);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Warning("Cannot load image " + path + ": " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(loaded);
}

namespace {

// What every rendered text comes as: SDL's generic conversion reads each pixel through its format
// masks, many times slower than moving the bytes; a screen's first frame renders dozens of texts.
// Turned in place: a second image of each text cost its fresh pages and a clearing pass.
void SwapRedAndBlue(SDL_Surface* argb)
{
    // Whole words: red and blue swap places, green and alpha stay, so the loop vectorises.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "RGBA32 read as a little-endian word");
    // For example 0x80112233 (alpha 80, red 11, green 22, blue 33) becomes 0x80332211, whose bytes
    // in memory read 11 22 33 80: red, green, blue, alpha.
    const auto swap = [](uint32_t p) { return (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16); };
    for (int y = 0; y < argb->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) row[x] = swap(row[x]);
    }
}

} // namespace

// The surface belongs to this function from the call on: each path either hands it to the new
// texture or frees it, so the caller must not use or free it afterwards, even when null comes
// back.
std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface)
{
    if (!surface) return nullptr;
    // A surface that must be locked has no directly usable pixels until then, so it takes the
    // conversion below.
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface)) {
        // The RGBA image reads the rendered surface's own bytes, which it keeps.
        SwapRedAndBlue(surface);
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32, surface->pitch,
                                                               SDL_PIXELFORMAT_RGBA32);
        if (!view) {
            SDL_FreeSurface(surface);
            return nullptr;
        }
        auto texture = std::shared_ptr<Texture>(new Texture(view));
        texture->m_pixelOwner = surface;
        return texture;
    }
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(rgba));
}

Color Texture::GetPixel(int x, int y) const
{
    if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return Color::Clear();
    // Rows are stepped by pitch, not width * 4, since SDL may pad them.
    const auto* row = static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    const uint8_t* p = row + x * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int x, int y, Color c)
{
    if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    auto* row = static_cast<uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    uint8_t* p = row + x * 4;
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

std::vector<Color32> Texture::GetPixels32() const
{
    std::vector<Color32> pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height));
    if (!m_surface) return pixels;
    for (int y = 0; y < m_height; ++y) {
        // Flips the rows: with a height of 4, output row 0 is read from surface row 3.
        const auto* row = static_cast<const uint8_t*>(m_surface->pixels) + (m_height - 1 - y) * m_surface->pitch;
        std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width)], row, static_cast<size_t>(m_width) * 4);
    }
    return pixels;
}

void Texture::SetPixels32(const std::vector<Color32>& pixels)
{
    // The length is checked here because SetPixelRows32 gets a bare pointer and cannot tell how
    // many pixels lie behind it.
    if (!m_surface || pixels.size() != static_cast<size_t>(m_width) * static_cast<size_t>(m_height)) {
        Log::Error("A texture of " + std::to_string(m_width) + "x" + std::to_string(m_height) + " cannot take " +
                   std::to_string(pixels.size()) + " pixels");
        return;
    }
    SetPixelRows32(0, m_height, pixels.data());
}

void Texture::SetPixelRows32(int first, int rows, const Color32* pixels)
{
    if (!m_surface) return;
    // Skipped rows still count in the buffer: with first = -2 and rows = 5, i starts at 2, so the
    // buffer's third row lands on the image's bottom row.
    for (int i = std::max(0, -first); i < rows && first + i < m_height; ++i) {
        auto* row = static_cast<uint8_t*>(m_surface->pixels) + (m_height - 1 - (first + i)) * m_surface->pitch;
        std::memcpy(row, pixels + static_cast<size_t>(i) * static_cast<size_t>(m_width), static_cast<size_t>(m_width) * 4);
    }
}

std::shared_ptr<Texture> Texture::Copy() const
{
    if (!m_surface) return std::make_shared<Texture>(m_width, m_height);
    // The duplicate has pixels of its own even when this texture is a view, so it needs no pixel
    // owner.
    SDL_Surface* copy = SDL_DuplicateSurface(m_surface);
    if (!copy) {
        Log::Error("A texture of " + std::to_string(m_width) + "x" + std::to_string(m_height) + " cannot be copied: " + SDL_GetError());
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(copy));
}

bool Texture::SavePng(const std::string& path) const
{
    if (m_surface && IMG_SavePNG(m_surface, path.c_str()) == 0) return true;
    Log::Error("The image '" + path + "' cannot be written: " + std::string(SDL_GetError()));
    return false;
}

void Texture::Fill(Color c)
{
    // Converted once: a new texture is filled whole, and a page is a million pixels.
    const uint8_t bytes[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (int y = 0; m_surface && y < m_height; ++y) {
        auto* row = static_cast<uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
        for (int x = 0; x < m_width; ++x) std::memcpy(row + x * 4, bytes, 4);
    }
    MarkChanged();
}

bool Texture::OpaqueIn(int x0, int y0, int x1, int y1) const
{
    // Clamping comes before the lookup, so boxes that differ only outside the image share one
    // answer. A box left empty is reported as not opaque.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, m_width);
    y1 = std::min(y1, m_height);
    if (!m_surface || m_surface->format->format != SDL_PIXELFORMAT_RGBA32 || x1 <= x0 || y1 <= y0) return false;
    // Answers hold for one version only; pixels edited without MarkChanged would still get the old
    // ones.
    if (m_opaqueVersion != m_version) {
        m_opaqueAnswers.clear();
        m_opaqueVersion = m_version;
    }
    for (const OpaqueAnswer& a : m_opaqueAnswers)
        if (a.x0 == x0 && a.y0 == y0 && a.x1 == x1 && a.y1 == y1) return a.opaque;
    bool opaque = true;
    for (int y = y0; y < y1 && opaque; ++y) {
        // Points at the alpha byte of the first texel: for x0 = 2 that is byte 11 of the row.
        const auto* alpha = static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch + 4 * x0 + 3;
        for (int x = x0; x < x1; ++x, alpha += 4)
            if (*alpha != 255) {
                opaque = false;
                break;
            }
    }
    // A few panels ask each frame; a screen that asks of many boxes starts the list again.
    constexpr size_t kMostAnswers = 16;
    if (m_opaqueAnswers.size() == kMostAnswers) m_opaqueAnswers.clear();
    m_opaqueAnswers.push_back({x0, y0, x1, y1, opaque});
    return opaque;
}

bool Texture::IsAlive(uint64_t id) { return Alive().count(id) != 0; }

int Texture::AliveCount() { return static_cast<int>(Alive().size()); }

} // namespace host
