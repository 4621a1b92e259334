#pragma once

#include <cstdint>

struct SDL_Rect;
struct SDL_Surface;

namespace host::raster {

// A corner of a drawn triangle as the SDL renderer receives it.
struct Corner {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    uint8_t color[4]{};  // red, green, blue, alpha
};

// Draws the triangles (a, b, c) and (a, c, d) straight into `target` when together they make an
// upright rectangle of one colour, pixel for pixel as SDL's software renderer draws them with
// alpha blending (a texture, or plain colour without one), only inside `clip`. Returns false,
// having drawn nothing, for any other shape: those are left to the renderer.
// SDL rasterises every triangle on its own with a generic per-pixel loop; an upright rectangle
// is most of what the screens draw, and here it costs a lookup per pixel and no division.
bool DrawUprightQuad(SDL_Surface* target, const SDL_Rect& clip, SDL_Surface* texture, const Corner& a,
                     const Corner& b, const Corner& c, const Corner& d);

// Draws the two triangles SDL's renderer takes as one scaled copy of `texture`'s texels, `low`
// and `high` the corners it reads as the copy's top-left and bottom-right, when the copy reaches
// past the image's edge. SDL then scales the whole rectangle into a scratch image of its full size
// before it blends the part inside, which for a pitch seen close up is many times the screen.
// Here only the part inside `clip` is scaled, to SDL's nearest texels, and blended by SDL's own
// blit, so the pixels are the same. A copy inside the image, which SDL scales and blends texel by
// texel in one slow blit, is drawn here only whole inside `clip`, opaque and untinted: SDL then
// puts each texel down as it is. `texture` is the image SDL holds for the texture (same format,
// nearest scaling). Returns false, having drawn nothing, for a copy SDL draws another way.
bool DrawCroppedScaledCopy(SDL_Surface* target, const SDL_Rect& clip, SDL_Surface* texture, const Corner& low,
                           const Corner& high);

// Sizes the scratch image of those copies for a target of that size, once, when the target is
// made: grown in the first frame that needs it, the fresh pages cost a frame many milliseconds.
void ReserveCopyScratch(int width, int height);

// Fills the triangle (a, b, c) of one opaque colour straight into `target`, inside `clip`: each
// pixel whose centre lies inside it, a centre on its left or top edge counted in, one on its
// right or bottom edge not, so triangles sharing an edge cover each pixel once. Returns false,
// having drawn nothing, for corners of different or see-through colours, or an image of another
// format. SDL's generic loop weighs every pixel of the triangle's box; this fills row spans.
bool DrawFlatTriangle(SDL_Surface* target, const SDL_Rect& clip, const Corner& a, const Corner& b, const Corner& c);

} // namespace host::raster
