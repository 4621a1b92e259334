#include "host/sdl/SdlRenderBackend.h"

#include "host/core/Log.h"
#include "host/core/Screen.h"
#include "host/sdl/SoftwareRaster.h"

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
    m_clip.reset();
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(m_renderer);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::BeginCoveredFrameIn(const Rect& area)
{
    if (!m_renderer) return;
    DropDeadTextures();
    SetClip(area);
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
    if (texture && !texture->Surface()) return;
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
    if (SDL_Surface* target = DirectTarget()) DrawDirect(target, indices, texture);
    else SendToRenderer(texture, indices.data(), indices.size());
}

void SdlRenderBackend::SendToRenderer(const Texture* texture, const int* indices, size_t count)
{
    if (count == 0) return;
    SDL_Texture* sdlTexture = texture ? Uploaded(*texture) : nullptr;
    if (texture && !sdlTexture) return;
    SDL_RenderGeometryRaw(m_renderer, sdlTexture, m_xy.data(), sizeof(float) * 2,
                          reinterpret_cast<const SDL_Color*>(m_colors.data()), sizeof(int), m_uv.data(),
                          sizeof(float) * 2, static_cast<int>(m_colors.size()), indices, static_cast<int>(count),
                          sizeof(int));
    // What the renderer queued lands before anything is drawn straight into the image; a
    // window's renderer keeps batching.
    if (DirectTarget()) SDL_RenderFlush(m_renderer);
}

raster::Corner SdlRenderBackend::CornerAt(int i) const
{
    const size_t k = static_cast<size_t>(i);
    raster::Corner c;
    c.x = m_xy[k * 2];
    c.y = m_xy[k * 2 + 1];
    c.u = m_uv[k * 2];
    c.v = m_uv[k * 2 + 1];
    std::memcpy(c.color, &m_colors[k], sizeof(int));
    return c;
}

// SDL's software renderer takes two triangles in a row as one rectangle to copy or fill when
// they share two corners and, found as it finds them, make an upright rectangle of one colour.
// It finds the corners from the second triangle alone, so most rectangles are not found and are
// drawn as triangles; those it does find it draws its own way, and is left to.
bool SdlRenderBackend::RendererTakesAsRect(const int* prev, const int* cur, int& low, int& high) const
{
    int shared = 0;
    for (int j = 0; j < 3; ++j) shared += prev[j] == cur[0] || prev[j] == cur[1] || prev[j] == cur[2] ? 1 : 0;
    if (shared != 2) return false;
    const auto x = [&](int k) { return m_xy[static_cast<size_t>(k) * 2]; };
    const auto y = [&](int k) { return m_xy[static_cast<size_t>(k) * 2 + 1]; };
    const auto firstOf = [&](int k0, int k1, int k2, bool lowest) {
        const auto before = [&](int p, int q) { return lowest ? x(p) <= x(q) && y(p) <= y(q) : x(p) >= x(q) && y(p) >= y(q); };
        if (before(k0, k1)) return before(k0, k2) ? k0 : k2;
        return before(k1, k2) ? k1 : k2;
    };
    const int a = firstOf(cur[0], cur[1], cur[2], true);
    const int b = firstOf(cur[0], cur[1], cur[2], false);
    const auto other = [&](const int* t) { return t[0] != a && t[0] != b ? t[0] : t[1] != a && t[1] != b ? t[1] : t[2]; };
    const int c = other(cur);
    const int c2 = other(prev);
    const auto rightAngle = [&](int k) { return (x(a) == x(k) && y(b) == y(k)) || (y(a) == y(k) && x(b) == x(k)); };
    if (!rightAngle(c) || !rightAngle(c2)) return false;
    low = a;
    high = b;
    return m_colors[static_cast<size_t>(a)] == m_colors[static_cast<size_t>(b)] &&
           m_colors[static_cast<size_t>(a)] == m_colors[static_cast<size_t>(c)] &&
           m_colors[static_cast<size_t>(a)] == m_colors[static_cast<size_t>(c2)];
}

// Whether the texture runs along the rectangle's sides, as a copy of it would: corners in one
// column share their u, corners in one row their v. A texture turned a quarter does not.
bool SdlRenderBackend::TextureAlongSides(const int* prev, const int* cur) const
{
    const int k[6] = {prev[0], prev[1], prev[2], cur[0], cur[1], cur[2]};
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j) {
            const size_t p = static_cast<size_t>(k[i]) * 2;
            const size_t q = static_cast<size_t>(k[j]) * 2;
            if (m_xy[p] == m_xy[q] && m_uv[p] != m_uv[q]) return false;
            if (m_xy[p + 1] == m_xy[q + 1] && m_uv[p + 1] != m_uv[q + 1]) return false;
        }
    return true;
}

void SdlRenderBackend::DrawTrianglesDirect(SDL_Surface* target, const std::vector<int>& triangles, const Texture* texture)
{
    const SDL_Rect clip = m_clip ? SDL_Rect{m_clip->x, m_clip->y, m_clip->w, m_clip->h} : SDL_Rect{0, 0, target->w, target->h};
    m_pending.clear();
    for (size_t t = 0; t < triangles.size(); t += 3) {
        const int* i = &triangles[t];
        // Two triangles as the draw list makes a rectangle: (a, b, c) then (a, c, d).
        if (t + 6 <= triangles.size() && i[3] == i[0] && i[4] == i[2]) {
            const raster::Corner a = CornerAt(i[0]);
            const raster::Corner b = CornerAt(i[1]);
            const raster::Corner c = CornerAt(i[2]);
            const raster::Corner d = CornerAt(i[5]);
            SendToRenderer(texture, m_pending.data(), m_pending.size());
            m_pending.clear();
            if (raster::DrawUprightQuad(target, clip, texture ? texture->Surface() : nullptr, a, b, c, d)) {
                t += 3;
                continue;
            }
        }
        // A plain triangle of its own (a face of a 3-D view), drawn by spans.
        const auto alone = [&](int k) { return k >= 0 && static_cast<size_t>(k) < m_uses.size() && m_uses[static_cast<size_t>(k)] == 1; };
        if (!texture && alone(i[0]) && alone(i[1]) && alone(i[2])) {
            const raster::Corner a = CornerAt(i[0]);
            const raster::Corner b = CornerAt(i[1]);
            const raster::Corner c = CornerAt(i[2]);
            if (a.color[3] == 255 && std::memcmp(a.color, b.color, 4) == 0 && std::memcmp(a.color, c.color, 4) == 0) {
                SendToRenderer(texture, m_pending.data(), m_pending.size());
                m_pending.clear();
                if (raster::DrawFlatTriangle(target, clip, a, b, c)) continue;
            }
        }
        m_pending.insert(m_pending.end(), i, i + 3);
    }
    SendToRenderer(texture, m_pending.data(), m_pending.size());
}

bool SdlRenderBackend::DrawCopyDirect(SDL_Surface* target, int low, int high, const Texture* texture)
{
    if (!texture) return false;
    // Only where SDL holds the texels as they are here and scales them to the nearest.
    SDL_Texture* sdlTexture = Uploaded(*texture);
    uint32_t format = 0;
    SDL_ScaleMode scaling = SDL_ScaleModeLinear;
    if (!sdlTexture || SDL_QueryTexture(sdlTexture, &format, nullptr, nullptr, nullptr) != 0 ||
        SDL_GetTextureScaleMode(sdlTexture, &scaling) != 0)
        return false;
    SDL_Surface* texels = texture->Surface();
    if (format != texels->format->format || scaling != SDL_ScaleModeNearest) return false;
    const SDL_Rect clip = m_clip ? SDL_Rect{m_clip->x, m_clip->y, m_clip->w, m_clip->h} : SDL_Rect{0, 0, target->w, target->h};
    return raster::DrawCroppedScaledCopy(target, clip, texels, CornerAt(low), CornerAt(high));
}

// Walks the triangles as SDL's software renderer does: the pairs it takes as rectangles go to it
// as they are; each run of the others, which it draws one triangle at a time, is drawn here.
void SdlRenderBackend::DrawDirect(SDL_Surface* target, const std::vector<int>& indices, const Texture* texture)
{
    // The renderer refuses the whole call for a texture coordinate outside the texture.
    if (texture) {
        for (float uv : m_uv)
            if (uv < 0.0f || uv > 1.0f) return;
    }
    SDL_RenderFlush(m_renderer);
    const size_t count = indices.size() - indices.size() % 3;
    m_uses.assign(m_colors.size(), 0);
    for (size_t t = 0; t < count; ++t) {
        const size_t k = static_cast<size_t>(indices[t]);
        if (k < m_uses.size() && m_uses[k] < 255) ++m_uses[k];
    }
    m_singles.clear();
    const int* prev = nullptr;
    for (size_t t = 0; t < count; t += 3) {
        const int* cur = &indices[t];
        if (!prev) {
            prev = cur;
            continue;
        }
        int low = 0;
        int high = 0;
        if (RendererTakesAsRect(prev, cur, low, high)) {
            DrawTrianglesDirect(target, m_singles, texture);
            m_singles.clear();
            if (texture && !TextureAlongSides(prev, cur)) {
                // Its copy of a rectangle can mirror a texture but not turn it: one triangle a
                // call, it draws the two as triangles.
                SendToRenderer(texture, prev, 3);
                SendToRenderer(texture, cur, 3);
            } else if (!DrawCopyDirect(target, low, high, texture)) {
                const int pair[6] = {prev[0], prev[1], prev[2], cur[0], cur[1], cur[2]};
                SendToRenderer(texture, pair, 6);
            }
            prev = nullptr;
            continue;
        }
        m_singles.insert(m_singles.end(), prev, prev + 3);
        prev = cur;
    }
    if (prev) m_singles.insert(m_singles.end(), prev, prev + 3);
    DrawTrianglesDirect(target, m_singles, texture);
}

void SdlRenderBackend::SetClip(const std::optional<Rect>& clip)
{
    if (!m_renderer) return;
    if (!clip) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        m_clip.reset();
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
    m_clip = PixelRect{r.x, r.y, r.w, r.h};
}

void SdlRenderBackend::EndFrame()
{
    if (m_renderer) SDL_RenderPresent(m_renderer);
}

SoftwareRenderBackend::SoftwareRenderBackend(int width, int height, bool direct) : m_direct(direct) { Create(width, height); }

SoftwareRenderBackend::~SoftwareRenderBackend() { Release(); }

void SoftwareRenderBackend::Create(int width, int height)
{
    m_framesEnded = 0;
    m_target = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
    if (!m_target) {
        Log::Error(std::string("Cannot create the screenshot image: ") + SDL_GetError());
        return;
    }
    if (m_direct) raster::ReserveCopyScratch(m_target->w, m_target->h);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(m_target);
    if (!renderer) Log::Error(std::string("Cannot create the software renderer: ") + SDL_GetError());
    SetRenderer(renderer);
}

void SoftwareRenderBackend::Release()
{
    ReleaseTextures();
    if (Renderer()) SDL_DestroyRenderer(Renderer());
    SetRenderer(nullptr);
    if (m_target) SDL_FreeSurface(m_target);
    m_target = nullptr;
}

void SoftwareRenderBackend::OrientationChanged()
{
    if (!m_target || Screen::IsPortrait() == (m_target->h > m_target->w)) return;
    const int width = m_target->h;
    const int height = m_target->w;
    Release();
    Create(width, height);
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
