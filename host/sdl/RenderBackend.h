#pragma once

#include "host/core/Color.h"
#include "host/core/Rect.h"
#include "host/core/Vector2.h"
#include "host/sdl/Texture.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

// A corner of a drawn triangle, in backend pixels (origin top-left, y downward).
struct RenderVertex {
    Vector2 position;
    Color color;
    Vector2 uv;  // 0..1 over the texture
};

// Where the screens are drawn: a window, an image in memory, or nowhere.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // The drawing area in pixels; the canvas lays the screens out for it.
    virtual Vector2 Size() const = 0;
    virtual bool DrawsAnything() const { return true; }
    virtual void BeginFrame(Color clear) = 0;
    // Whether the image of the last finished frame is still there when the next begins, so that a
    // frame may redraw only where it differs.
    virtual bool HoldsLastFrame() const { return false; }
    // Begins a frame that clears and redraws only `area` (whole pixels, y downward), keeping the
    // rest of the last frame.
    virtual void BeginFrameIn(Color clear, const Rect& area) { (void)area; BeginFrame(clear); }
    // Begins a frame that redraws only `area`, whose first piece paints every pixel of it: no
    // clear is needed there.
    virtual void BeginCoveredFrameIn(const Rect& area) { SetClip(area); }
    // Triangles as index triples into `vertices`; no texture draws plain colour.
    virtual void DrawTriangles(const std::vector<RenderVertex>& vertices, const std::vector<int>& indices,
                               const Texture* texture) = 0;
    // Drawing is limited to this rectangle (pixels, y downward) until the next call; nothing
    // lifts the limit.
    virtual void SetClip(const std::optional<Rect>& clip) = 0;
    virtual void EndFrame() = 0;
    // The last finished frame as a PNG; false where the backend keeps no image.
    virtual bool SavePng(const std::string& path) { (void)path; return false; }
    // Reads window events into Input; false once the user has closed the window.
    virtual bool PollEvents() { return true; }
    // Called when the screen turns between landscape and portrait.
    virtual void OrientationChanged() {}
    // Reads the last finished frame; transparent where the backend keeps no image.
    virtual Color ReadPixel(int x, int y) const { (void)x; (void)y; return Color::Clear(); }
};

// No display at all: headless runs and most tests. Keeps a size so layouts still work.
class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(Vector2 size = {1920, 1080}) : m_size(size) {}
    Vector2 Size() const override { return m_size; }
    void SetSize(Vector2 size) { m_size = size; }
    bool DrawsAnything() const override { return false; }
    // Turning the screen turns the pretend display with it.
    void OrientationChanged() override { m_size = {m_size.y, m_size.x}; }
    void BeginFrame(Color) override {}
    void DrawTriangles(const std::vector<RenderVertex>&, const std::vector<int>&, const Texture*) override {}
    void SetClip(const std::optional<Rect>&) override {}
    void EndFrame() override {}

private:
    Vector2 m_size;
};

} // namespace host
