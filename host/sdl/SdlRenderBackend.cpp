#include "host/sdl/SdlRenderBackend.h"

#include "host/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace host {

namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

} // namespace

SdlRenderBackend::~SdlRenderBackend() { ReleaseTextures(); }

void SdlRenderBackend::ReleaseTextures()
{
    for (auto& [id, upload] : m_textures) SDL_DestroyTexture(upload.texture);
    m_textures.clear();
}

void SdlRenderBackend::DropDeadTextures()
{
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (Texture::IsAlive(it->first)) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = m_textures.erase(it);
    }
}

SDL_Texture* SdlRenderBackend::Uploaded(const Texture& texture)
{
    auto it = m_textures.find(texture.Id());
    if (it != m_textures.end() && it->second.version == texture.Version()) return it->second.texture;
    SDL_Surface* surface = texture.Surface();
    if (!surface) return nullptr;
    if (it != m_textures.end()) {
        SDL_UpdateTexture(it->second.texture, nullptr, surface->pixels, surface->pitch);
        it->second.version = texture.Version();
        return it->second.texture;
    }
    SDL_Texture* sdlTexture = SDL_CreateTextureFromSurface(m_renderer, surface);
    if (!sdlTexture) {
        Log::Warning(std::string("Cannot upload texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    m_textures[texture.Id()] = {sdlTexture, texture.Version()};
    return sdlTexture;
}

void SdlRenderBackend::BeginFrame(Color clear)
{
    if (!m_renderer) return;
    DropDeadTextures();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(m_renderer);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::BeginFrameIn(Color clear, const Rect& area)
{
    if (!m_renderer) return;
    DropDeadTextures();
    // A clear would ignore the clip: the area is filled instead.
    SetClip(area);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    const SDL_Rect r{static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
                     static_cast<int>(std::ceil(area.xMax()) - std::floor(area.x)),
                     static_cast<int>(std::ceil(area.yMax()) - std::floor(area.y))};
    SDL_RenderFillRect(m_renderer, &r);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::DrawTriangles(const std::vector<RenderVertex>& vertices, const std::vector<int>& indices,
                                     const Texture* texture)
{
    if (!m_renderer || vertices.empty() || indices.empty()) return;
    SDL_Texture* sdlTexture = texture ? Uploaded(*texture) : nullptr;
    if (texture && !sdlTexture) return;
    // SDL takes positions, colours and texture coordinates as separate arrays.
    const size_t n = vertices.size();
    m_xy.resize(n * 2);
    m_uv.resize(n * 2);
    m_colors.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const RenderVertex& v = vertices[i];
        m_xy[i * 2] = v.position.x;
        m_xy[i * 2 + 1] = v.position.y;
        m_uv[i * 2] = v.uv.x;
        m_uv[i * 2 + 1] = v.uv.y;
        SDL_Color c{ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        static_assert(sizeof(SDL_Color) == sizeof(int));
        std::memcpy(&m_colors[i], &c, sizeof(int));
    }
    SDL_RenderGeometryRaw(m_renderer, sdlTexture, m_xy.data(), sizeof(float) * 2,
                          reinterpret_cast<const SDL_Color*>(m_colors.data()), sizeof(int), m_uv.data(),
                          sizeof(float) * 2, static_cast<int>(n), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

void SdlRenderBackend::SetClip(const std::optional<Rect>& clip)
{
    if (!m_renderer) return;
    if (!clip) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(clip->x));
    const int y0 = static_cast<int>(std::floor(clip->y));
    const int x1 = static_cast<int>(std::ceil(clip->xMax()));
    const int y1 = static_cast<int>(std::ceil(clip->yMax()));
    // An empty clip must hide everything, also one inside a pixel that the rounding out would
    // widen to a whole row; SDL treats a zero-size clip as "no clip".
    SDL_Rect r{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    if (clip->width <= 0 || clip->height <= 0 || r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(m_renderer, &r);
}

void SdlRenderBackend::EndFrame()
{
    if (m_renderer) SDL_RenderPresent(m_renderer);
}

SoftwareRenderBackend::SoftwareRenderBackend(int width, int height)
{
    m_target = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
    if (!m_target) {
        Log::Error(std::string("Cannot create the screenshot image: ") + SDL_GetError());
        return;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(m_target);
    if (!renderer) Log::Error(std::string("Cannot create the software renderer: ") + SDL_GetError());
    SetRenderer(renderer);
}

SoftwareRenderBackend::~SoftwareRenderBackend()
{
    ReleaseTextures();
    if (Renderer()) SDL_DestroyRenderer(Renderer());
    SetRenderer(nullptr);
    if (m_target) SDL_FreeSurface(m_target);
}

Vector2 SoftwareRenderBackend::Size() const
{
    if (!m_target) return {0, 0};
    return {static_cast<float>(m_target->w), static_cast<float>(m_target->h)};
}

void SoftwareRenderBackend::EndFrame()
{
    // The surface already holds the frame; there is nothing to present.
    ++m_framesEnded;
}

bool SoftwareRenderBackend::SavePng(const std::string& path)
{
    if (!m_target) return false;
    if (IMG_SavePNG(m_target, path.c_str()) != 0) {
        Log::Error("Cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

Color SoftwareRenderBackend::ReadPixel(int x, int y) const
{
    if (!m_target || x < 0 || y < 0 || x >= m_target->w || y >= m_target->h) return Color::Clear();
    const auto* p = static_cast<const uint8_t*>(m_target->pixels) + y * m_target->pitch + x * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

} // namespace host
