#include "host/sdl/SoftwareRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace host::raster {

namespace {

// SDL places a triangle's corners on whole pixels, cut toward zero, and samples a pixel at its
// centre; its texture coordinates are whole texels, cut the same way.
int Whole(float v) { return static_cast<int>(v); }

bool SameColor(const uint8_t a[4], const uint8_t b[4]) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3]; }

SDL_Color ColorOf(const Corner& c) { return {c.color[0], c.color[1], c.color[2], c.color[3]}; }

// `std::ceil` cast to int, without the library call, for values well inside int's range.
int CeilToInt(float v)
{
    const int whole = static_cast<int>(v);
    return whole + (static_cast<float>(whole) < v ? 1 : 0);
}

// One pixel value into `count` pixels, four at a time where it can.
void FillPixels(uint32_t* out, int count, uint32_t pixel)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
    for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), four);
#endif
    for (; i < count; ++i) out[i] = pixel;
}

// A triangle's edge that is not level: its first corner, its run to the second, its rows.
struct TriangleEdge {
    float x = 0.0f;
    float y = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    float lo = 0.0f;
    float hi = 0.0f;
};

// One side of an upright rectangle: its pixels [lo, hi) and the texels at its two edges.
struct Span {
    int lo = 0;
    int hi = 0;
    int texelLo = 0;
    int texelHi = 0;
};

// The span of the rectangle along one axis from the corners' positions `p` and texels `t`
// (corners 0 and 2 opposite); false when the texels do not follow the positions, so the
// triangles would not sample as one rectangle, or would read outside the texture.
bool MakeSpan(const int p[4], const int t[4], int texels, Span& span)
{
    span.lo = std::min(p[0], p[2]);
    span.hi = std::max(p[0], p[2]);
    const int lo = p[0] == span.lo ? 0 : 2;
    const int hi = 2 - lo;
    span.texelLo = t[lo];
    span.texelHi = t[hi];
    for (int k = 0; k < 4; ++k) {
        if (t[k] != (p[k] == span.lo ? span.texelLo : span.texelHi)) return false;
    }
    // SDL samples up to the far texel included, so it pulls the far edge in by one.
    if (span.texelLo < span.texelHi) --span.texelHi;
    else if (span.texelHi < span.texelLo) --span.texelLo;
    return std::min(span.texelLo, span.texelHi) >= 0 && std::max(span.texelLo, span.texelHi) < texels;
}

// The texel SDL samples at each pixel of [from, from + count): the edges' texels interpolated
// at the pixel's centre, in half pixels, and cut down.
void Sample(const Span& span, int from, int count, std::vector<int>& out)
{
    out.resize(static_cast<size_t>(count));
    const int64_t lo2 = 2 * static_cast<int64_t>(span.lo);
    const int64_t hi2 = 2 * static_cast<int64_t>(span.hi);
    const int64_t width2 = hi2 - lo2;
    for (int i = 0; i < count; ++i) {
        const int64_t centre = 2 * static_cast<int64_t>(from + i) + 1;
        out[static_cast<size_t>(i)] =
            static_cast<int>((span.texelLo * (hi2 - centre) + span.texelHi * (centre - lo2)) / width2);
    }
}

// SDL's blend of a tinted texel over a pixel, step by step as its generic loop does it, with
// the two ends that need no arithmetic (nothing shows, nothing shows through) taken early.
template <bool Tint, bool Fade>
void BlendRow(const uint8_t* texels, const int* columns, uint8_t* dst, int count, SDL_Color c)
{
    for (int i = 0; i < count; ++i, dst += 4) {
        const uint8_t* s = texels + 4 * columns[i];
        uint32_t a = s[3];
        if constexpr (Fade) a = a * c.a / 255;
        if (a == 0) continue;
        if constexpr (!Tint) {
            if (a == 255) {
                std::memcpy(dst, s, 4);
                continue;
            }
        }
        uint32_t r = s[0];
        uint32_t g = s[1];
        uint32_t b = s[2];
        if constexpr (Tint) {
            r = r * c.r / 255;
            g = g * c.g / 255;
            b = b * c.b / 255;
        }
        if (a == 255) {
            dst[0] = static_cast<uint8_t>(r);
            dst[1] = static_cast<uint8_t>(g);
            dst[2] = static_cast<uint8_t>(b);
            dst[3] = 255;
            continue;
        }
        const uint32_t keep = 255 - a;
        dst[0] = static_cast<uint8_t>(r * a / 255 + keep * dst[0] / 255);
        dst[1] = static_cast<uint8_t>(g * a / 255 + keep * dst[1] / 255);
        dst[2] = static_cast<uint8_t>(b * a / 255 + keep * dst[2] / 255);
        dst[3] = static_cast<uint8_t>(a + keep * dst[3] / 255);
    }
}

#if defined(__SSE2__)
// x / 255 cut down, exact for any product of two bytes, in each 16-bit lane.
__m128i Div255(__m128i x)
{
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels of BlendRow's blend, widened to 16 bits a byte: the texel tinted and faded by
// `tint` (red, green, blue, alpha, twice), then over `dst`. A clear texel leaves the pixel and an
// opaque one replaces it by this same sum, so no pixel needs a branch.
__m128i BlendPair(__m128i texel, __m128i dst, __m128i tint)
{
    const __m128i full = _mm_set1_epi16(255);
    const __m128i shaded = Div255(_mm_mullo_epi16(texel, tint));
    __m128i alpha = _mm_shufflelo_epi16(shaded, _MM_SHUFFLE(3, 3, 3, 3));
    alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
    // The alpha byte blends as a colour of 255: a + keep * old / 255.
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i colour = _mm_or_si128(_mm_andnot_si128(alphaLanes, shaded), _mm_and_si128(alphaLanes, full));
    const __m128i keep = _mm_sub_epi16(full, alpha);
    return _mm_add_epi16(Div255(_mm_mullo_epi16(colour, alpha)), Div255(_mm_mullo_epi16(keep, dst)));
}
#endif

// BlendRow four pixels at a time where the processor allows; the last few one by one.
template <bool Tint, bool Fade>
void BlendRowWide(const uint8_t* texels, const int* columns, uint8_t* dst, int count, SDL_Color c)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint = _mm_set_epi16(c.a, c.b, c.g, c.r, c.a, c.b, c.g, c.r);
    // A text's texture is mostly clear and a panel's mostly opaque: four clear texels leave the
    // pixels, four opaque ones untinted replace them, both as the sum would.
    const uint32_t alphaBits = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 0xff000000u : 0x000000ffu;
    for (; i + 4 <= count; i += 4, dst += 16) {
        uint32_t four[4];
        for (int k = 0; k < 4; ++k) std::memcpy(&four[k], texels + 4 * columns[i + k], 4);
        if (((four[0] | four[1] | four[2] | four[3]) & alphaBits) == 0) continue;
        if constexpr (!Tint && !Fade) {
            if ((four[0] & four[1] & four[2] & four[3] & alphaBits) == alphaBits) {
                std::memcpy(dst, four, sizeof four);
                continue;
            }
        }
        const __m128i texel = _mm_loadu_si128(reinterpret_cast<const __m128i*>(four));
        const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
        const __m128i low = BlendPair(_mm_unpacklo_epi8(texel, zero), _mm_unpacklo_epi8(old, zero), tint);
        const __m128i high = BlendPair(_mm_unpackhi_epi8(texel, zero), _mm_unpackhi_epi8(old, zero), tint);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(low, high));
    }
#endif
    BlendRow<Tint, Fade>(texels, columns + i, dst, count - i, c);
}

template <bool Tint, bool Fade>
void BlendTexture(SDL_Surface* target, const SDL_Rect& area, SDL_Surface* texture, const std::vector<int>& columns,
                  const std::vector<int>& rows, SDL_Color c)
{
    const auto* texels = static_cast<const uint8_t*>(texture->pixels);
    auto* pixels = static_cast<uint8_t*>(target->pixels) + area.y * target->pitch + 4 * area.x;
    for (int j = 0; j < area.h; ++j, pixels += target->pitch) {
        BlendRowWide<Tint, Fade>(texels + rows[static_cast<size_t>(j)] * texture->pitch, columns.data(), pixels, area.w, c);
    }
}

void DrawTexture(SDL_Surface* target, const SDL_Rect& area, SDL_Surface* texture, const Span& x, const Span& y,
                 SDL_Color c)
{
    static std::vector<int> columns;
    static std::vector<int> rows;
    Sample(x, area.x, area.w, columns);
    Sample(y, area.y, area.h, rows);
    const bool tint = c.r != 255 || c.g != 255 || c.b != 255;
    const bool fade = c.a != 255;
    if (tint && fade) BlendTexture<true, true>(target, area, texture, columns, rows, c);
    else if (tint) BlendTexture<true, false>(target, area, texture, columns, rows, c);
    else if (fade) BlendTexture<false, true>(target, area, texture, columns, rows, c);
    else BlendTexture<false, false>(target, area, texture, columns, rows, c);
}

// A scratch image kept from call to call, at least `w` x `h` in `format`; null if none can be made.
struct Scratch {
    SDL_Surface* surface = nullptr;
    ~Scratch() { SDL_FreeSurface(surface); }

    SDL_Surface* AtLeast(int w, int h, uint32_t format)
    {
        SDL_Surface*& s = surface;
        if (s && s->format->format == format && s->w >= w && s->h >= h) return s;
        const int width = std::max(w, s ? s->w : 0);
        const int height = std::max(h, s ? s->h : 0);
        SDL_FreeSurface(s);
        s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format);
        return s;
    }
};

// The scaled copies' scratch image: never larger than the target, as a copy is clipped to it.
Scratch& CopyScratch()
{
    static Scratch scratch;
    return scratch;
}

// Blits the top-left `area.w` x `area.h` of `s` onto `area` of the target with the blend and
// tint given, ignoring the clip the renderer leaves on the image (`area` is clipped already).
void BlitScratch(SDL_Surface* s, SDL_Surface* target, const SDL_Rect& area, SDL_Color tint)
{
    SDL_SetSurfaceColorMod(s, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(s, tint.a);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_Rect kept;
    SDL_GetClipRect(target, &kept);
    SDL_SetClipRect(target, nullptr);
    SDL_Rect from{0, 0, area.w, area.h};
    SDL_Rect to = area;
    SDL_BlitSurface(s, &from, target, &to);
    SDL_SetClipRect(target, &kept);
}

// What SDL's alpha blit of one plain colour makes of each value of a target byte, for the four
// bytes of a pixel. Read from SDL's own blit of the colour over a row that holds every value: the
// blit blends each channel apart from the others, so four look-ups a pixel give its pixels.
// Where the blit's table is the weighing of the colour and the old byte by 256ths (as SDL's
// vector blitters do), a row is blended by that sum, 16 bytes at a time.
struct BlendTable {
    SDL_Color color{};
    uint32_t format = 0;
    uint8_t byte[4][256]{};
    bool weighed = false;
    uint8_t add[16]{};  // the colour's share, byte by byte, four pixels
    uint32_t keep = 0;  // the old byte's weight
};

// Whether the table is (colour x alpha >> 8) + (old x (255 - alpha) >> 8) byte by byte, the
// alpha byte's colour being 255; fills `add` and `keep` for that sum.
bool Weighed(BlendTable& table, SDL_Color c)
{
    const uint32_t alpha = c.a;
    table.keep = 255 - alpha;
    const uint32_t colour[4] = {c.r, c.g, c.b, 255};
    for (int k = 0; k < 16; ++k) table.add[k] = static_cast<uint8_t>(colour[k % 4] * alpha >> 8);
    for (int k = 0; k < 4; ++k)
        for (uint32_t i = 0; i < 256; ++i)
            if (table.byte[k][i] != table.add[k] + (i * table.keep >> 8)) return false;
    return true;
}

bool SameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

const BlendTable* BlendTableFor(SDL_Color c, uint32_t format)
{
    // A screen blends few colours (scrims, drop zones, shades): the last few are kept.
    static std::array<BlendTable, 8> tables;
    static size_t next = 0;
    static size_t filled = 0;
    for (size_t k = 0; k < filled; ++k)
        if (tables[k].format == format && SameColour(tables[k].color, c)) return &tables[k];
    static Scratch colour;
    static Scratch values;
    SDL_Surface* s = colour.AtLeast(256, 1, format);
    SDL_Surface* d = values.AtLeast(256, 1, format);
    if (!s || !d) return nullptr;
    SDL_Rect row{0, 0, 256, 1};
    SDL_FillRect(s, &row, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    auto* pixels = static_cast<uint8_t*>(d->pixels);
    for (int i = 0; i < 256; ++i) std::memset(pixels + 4 * i, i, 4);
    BlitScratch(s, d, row, {255, 255, 255, 255});
    BlendTable& table = tables[next];
    next = (next + 1) % tables.size();
    filled = std::min(filled + 1, tables.size());
    table.color = c;
    table.format = format;
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < 4; ++k) table.byte[k][i] = pixels[4 * i + k];
    table.weighed = Weighed(table, c);
    return &table;
}

// At most 255 x 255: in 16 bits, so eight bytes go through one vector multiply.
uint16_t Weight(uint8_t byte, uint16_t keep) { return static_cast<uint16_t>(byte * keep); }

// SDL paints a blended plain triangle into a scratch image and blits that over the target with
// its own alpha blit; this gives the same pixels by that blit's table of the colour.
void BlendFill(SDL_Surface* target, const SDL_Rect& area, SDL_Color c)
{
    const BlendTable* table = BlendTableFor(c, target->format->format);
    if (!table) return;
    auto* row = static_cast<uint8_t*>(target->pixels) + area.y * target->pitch + 4 * area.x;
    if (table->weighed) {
        const int bytes = 4 * area.w;
        const uint16_t keep = static_cast<uint16_t>(table->keep);
        // A copy of its own, which the compiler knows the row cannot overlap: else it blends byte by byte.
        uint8_t add[16];
        std::memcpy(add, table->add, sizeof add);
        for (int j = 0; j < area.h; ++j, row += target->pitch) {
            int i = 0;
            for (; i + 16 <= bytes; i += 16)
                for (int k = 0; k < 16; ++k) row[i + k] = static_cast<uint8_t>(add[k] + (Weight(row[i + k], keep) >> 8));
            for (; i < bytes; ++i) row[i] = static_cast<uint8_t>(add[i % 16] + (Weight(row[i], keep) >> 8));
        }
        return;
    }
    for (int j = 0; j < area.h; ++j, row += target->pitch) {
        uint8_t* p = row;
        for (int i = 0; i < area.w; ++i, p += 4) {
            p[0] = table->byte[0][p[0]];
            p[1] = table->byte[1][p[1]];
            p[2] = table->byte[2][p[2]];
            p[3] = table->byte[3][p[3]];
        }
    }
}

// The texel SDL's nearest scaling of `texels` texels onto `pixels` pixels reads for each of the
// `count` pixels from `from`: a step of texels in 16.16 fixed point, starting half a step in.
void NearestTexels(int firstTexel, int texels, int pixels, int from, int count, std::vector<int>& out)
{
    out.resize(static_cast<size_t>(count));
    const uint64_t step = (static_cast<uint64_t>(texels) << 16) / static_cast<uint64_t>(pixels);
    for (int i = 0; i < count; ++i) {
        const uint64_t at = step / 2 + static_cast<uint64_t>(from + i) * step;
        out[static_cast<size_t>(i)] = firstTexel + static_cast<int>(at >> 16);
    }
}

// SDL paints a blended plain triangle into a scratch image and blits that over the target with
// its own alpha blit; so does this, once for the whole rectangle, so the blend is SDL's. That
// blit copies an opaque pixel as it is, which a fill does faster.
void DrawFill(SDL_Surface* target, const SDL_Rect& area, SDL_Color c)
{
    if (c.a != 255) {
        BlendFill(target, area, c);
        return;
    }
    // `area` is clipped already; the renderer leaves its last clip on the image.
    SDL_Rect kept;
    SDL_GetClipRect(target, &kept);
    SDL_SetClipRect(target, nullptr);
    SDL_Rect to = area;
    SDL_FillRect(target, &to, SDL_MapRGBA(target->format, c.r, c.g, c.b, c.a));
    SDL_SetClipRect(target, &kept);
}

// Whether every texel of the rows and columns read is opaque (both lists run in one direction;
// RGBA32 texels, alpha last).
bool Opaque(const SDL_Surface* texture, const std::vector<int>& columns, const std::vector<int>& rows)
{
    if (columns.empty() || rows.empty()) return true;
    const int x0 = std::min(columns.front(), columns.back());
    const int x1 = std::max(columns.front(), columns.back());
    const int y0 = std::min(rows.front(), rows.back());
    const int y1 = std::max(rows.front(), rows.back());
    const auto* texels = static_cast<const uint8_t*>(texture->pixels);
    for (int y = y0; y <= y1; ++y) {
        const uint8_t* row = texels + y * texture->pitch;
        for (int x = x0; x <= x1; ++x)
            if (row[4 * x + 3] != 255) return false;
    }
    return true;
}

// The texels at `columns` x `rows` into `out` (`area`'s size, `pitch` bytes a row).
void CopyTexels(const SDL_Surface* texture, const std::vector<int>& columns, const std::vector<int>& rows, uint8_t* out,
                int pitch, const SDL_Rect& area)
{
    const auto* texels = static_cast<const uint8_t*>(texture->pixels);
    for (int j = 0; j < area.h; ++j, out += pitch) {
        // Scaled up, most rows read the texel row of the one before.
        if (j > 0 && rows[static_cast<size_t>(j)] == rows[static_cast<size_t>(j - 1)]) {
            std::memcpy(out, out - pitch, 4 * static_cast<size_t>(area.w));
            continue;
        }
        const uint8_t* row = texels + rows[static_cast<size_t>(j)] * texture->pitch;
        for (int i = 0; i < area.w; ++i) std::memcpy(out + 4 * i, row + 4 * columns[static_cast<size_t>(i)], 4);
    }
}

// Whether the four corners make an upright rectangle split along the diagonal 0-2.
bool Upright(const int x[4], const int y[4])
{
    if (x[0] == x[2] || y[0] == y[2]) return false;
    if (x[1] == x[0] && y[1] == y[2]) return x[3] == x[2] && y[3] == y[0];
    if (x[1] == x[2] && y[1] == y[0]) return x[3] == x[0] && y[3] == y[2];
    return false;
}

} // namespace

bool DrawUprightQuad(SDL_Surface* target, const SDL_Rect& clip, SDL_Surface* texture, const Corner& a,
                     const Corner& b, const Corner& c, const Corner& d)
{
    const Corner* corners[4] = {&a, &b, &c, &d};
    int x[4];
    int y[4];
    for (int k = 0; k < 4; ++k) {
        x[k] = Whole(corners[k]->x);
        y[k] = Whole(corners[k]->y);
        if (!SameColor(corners[k]->color, a.color)) return false;
    }
    if (!Upright(x, y)) return false;
    if (target->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(target)) return false;
    Span spanX;
    Span spanY;
    if (texture) {
        if (texture->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(texture)) return false;
        int u[4];
        int v[4];
        for (int k = 0; k < 4; ++k) {
            u[k] = Whole(corners[k]->u * static_cast<float>(texture->w));
            v[k] = Whole(corners[k]->v * static_cast<float>(texture->h));
        }
        if (!MakeSpan(x, u, texture->w, spanX) || !MakeSpan(y, v, texture->h, spanY)) return false;
    } else {
        const int none[4] = {0, 0, 0, 0};
        MakeSpan(x, none, 1, spanX);
        MakeSpan(y, none, 1, spanY);
    }
    const SDL_Rect rect{spanX.lo, spanY.lo, spanX.hi - spanX.lo, spanY.hi - spanY.lo};
    const SDL_Rect surface{0, 0, target->w, target->h};
    SDL_Rect visible;
    SDL_Rect area;
    if (!SDL_IntersectRect(&clip, &surface, &visible) || !SDL_IntersectRect(&rect, &visible, &area)) return true;
    if (texture) DrawTexture(target, area, texture, spanX, spanY, ColorOf(a));
    else DrawFill(target, area, ColorOf(a));
    return true;
}

bool DrawCroppedScaledCopy(SDL_Surface* target, const SDL_Rect& clip, SDL_Surface* texture, const Corner& low,
                           const Corner& high)
{
    if (texture->format->BytesPerPixel != 4 || SDL_MUSTLOCK(texture) || SDL_MUSTLOCK(target)) return false;
    // The copy's texels and pixels as SDL reads them from the two corners.
    const float texW = static_cast<float>(texture->w);
    const float texH = static_cast<float>(texture->h);
    SDL_Rect src{Whole(low.u * texW), Whole(low.v * texH), 0, 0};
    src.w = Whole(high.u * texW - static_cast<float>(src.x));
    src.h = Whole(high.v * texH - static_cast<float>(src.y));
    if (src.w <= 0 || src.h <= 0 || src.x < 0 || src.y < 0 || src.x + src.w > texture->w || src.y + src.h > texture->h)
        return false;
    const SDL_Rect dst{Whole(low.x), Whole(low.y), Whole(high.x - low.x), Whole(high.y - low.y)};
    // SDL refuses to scale beyond 16 bits; an unscaled copy it blits as it is.
    constexpr int kLargestScale = 65535;
    if (dst.w <= 0 || dst.h <= 0 || dst.w > kLargestScale || dst.h > kLargestScale) return false;
    if (dst.w == src.w && dst.h == src.h) return false;
    const bool insideImage = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= target->w && dst.y + dst.h <= target->h;

    const SDL_Rect surface{0, 0, target->w, target->h};
    SDL_Rect visible;
    SDL_Rect area;
    if (!SDL_IntersectRect(&clip, &surface, &visible) || !SDL_IntersectRect(&dst, &visible, &area)) return true;
    // Inside the image SDL scales and blends in one blit, which moves its first texels where the
    // clip cuts the copy: only a whole copy is drawn here.
    if (insideImage && !SDL_RectEquals(&area, &dst)) return false;
    static std::vector<int> columns;
    static std::vector<int> rows;
    NearestTexels(src.x, src.w, dst.w, area.x - dst.x, area.w, columns);
    NearestTexels(src.y, src.h, dst.h, area.y - dst.y, area.h, rows);
    // SDL's blit puts an opaque texel, untinted, down as it is: such a copy goes straight into the
    // image, with no scratch image and no blend.
    const SDL_Color tint = ColorOf(low);
    const bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const bool rgba = texture->format->format == SDL_PIXELFORMAT_RGBA32 && target->format->format == SDL_PIXELFORMAT_RGBA32;
    if (untinted && rgba && Opaque(texture, columns, rows)) {
        auto* out = static_cast<uint8_t*>(target->pixels) + area.y * target->pitch + 4 * area.x;
        CopyTexels(texture, columns, rows, out, target->pitch, area);
        return true;
    }
    // Any other copy inside the image SDL blends as it scales, by sums of its own.
    if (insideImage) return false;
    SDL_Surface* s = CopyScratch().AtLeast(area.w, area.h, texture->format->format);
    if (!s) return false;
    CopyTexels(texture, columns, rows, static_cast<uint8_t*>(s->pixels), s->pitch, area);
    BlitScratch(s, target, area, tint);
    return true;
}

void ReserveCopyScratch(int width, int height) { CopyScratch().AtLeast(width, height, SDL_PIXELFORMAT_RGBA32); }

bool DrawFlatTriangle(SDL_Surface* target, const SDL_Rect& clip, const Corner& a, const Corner& b, const Corner& c)
{
    if (!SameColor(a.color, b.color) || !SameColor(a.color, c.color) || a.color[3] != 255) return false;
    if (target->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(target)) return false;
    const SDL_Rect surface{0, 0, target->w, target->h};
    SDL_Rect visible;
    if (!SDL_IntersectRect(&clip, &surface, &visible)) return true;
    const Corner* p[3] = {&a, &b, &c};
    // The edges that are not level, each kept from its first corner in the order given, so that
    // a row's crossing is worked out by the same sum whichever triangle shares the edge.
    TriangleEdge edges[3];
    int edgeCount = 0;
    for (int e = 0; e < 3; ++e) {
        const Corner& s0 = *p[e];
        const Corner& s1 = *p[(e + 1) % 3];
        if (s0.y == s1.y) continue;
        edges[edgeCount++] = {s0.x, s0.y, s1.x - s0.x, s1.y - s0.y, std::min(s0.y, s1.y), std::max(s0.y, s1.y)};
    }
    const float top = std::min({a.y, b.y, c.y});
    const float bottom = std::max({a.y, b.y, c.y});
    const int firstRow = std::max(visible.y, CeilToInt(top - 0.5f));
    const int endRow = std::min(visible.y + visible.h, CeilToInt(bottom - 0.5f));
    const uint32_t pixel = SDL_MapRGBA(target->format, a.color[0], a.color[1], a.color[2], a.color[3]);
    for (int row = firstRow; row < endRow; ++row) {
        const float yc = static_cast<float>(row) + 0.5f;
        // The two edges that span this row's centre line.
        float cross[2];
        int found = 0;
        for (int e = 0; e < edgeCount && found < 2; ++e) {
            const TriangleEdge& edge = edges[e];
            if (yc < edge.lo || yc >= edge.hi) continue;
            cross[found++] = edge.x + (yc - edge.y) * edge.dx / edge.dy;
        }
        if (found < 2) continue;
        const float left = std::min(cross[0], cross[1]);
        const float right = std::max(cross[0], cross[1]);
        const int x0 = std::max(visible.x, CeilToInt(left - 0.5f));
        const int x1 = std::min(visible.x + visible.w, CeilToInt(right - 0.5f));
        if (x0 >= x1) continue;
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + row * target->pitch) + x0;
        FillPixels(out, x1 - x0, pixel);
    }
    return true;
}

} // namespace host::raster
