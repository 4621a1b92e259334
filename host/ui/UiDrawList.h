#pragma once

#include "host/sdl/RenderBackend.h"
#include "host/ui/Affine2D.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace host {

// Collects the triangles of the screens for one backend. Graphics add geometry in their local
// space; the list maps it to backend pixels with the transform set for that graphic. The frame's
// pieces are kept and sent at its end, consecutive pieces of one texture and clip batched into one
// call; where the backend still holds the last frame, only the area in which the pieces differ
// from the last frame's is cleared and drawn again.
class UiDrawList {
public:
    explicit UiDrawList(RenderBackend& backend);

    // Starts a new frame on `backend`, keeping the buffers grown in earlier frames so a steady
    // screen draws without allocating.
    void Restart(RenderBackend& backend);

    void SetTransform(const Affine2D& localToWorld) { m_transform = localToWorld; }
    const Affine2D& Transform() const { return m_transform; }
    // Clip in world space; nothing for none.
    void SetClip(const std::optional<Rect>& worldClip);

    // A quad: corners in local space (bottom-left, top-left, top-right, bottom-right); uv from
    // the texture's top-left corner (0..1).
    void AddQuad(const Texture* texture, const Vector2 corners[4], const Rect& uv, Color color);
    void AddRect(const Texture* texture, const Rect& local, const Rect& uv, Color color);
    // A fan or strip already triangulated: local positions, their uvs, one colour.
    void AddTriangles(const Texture* texture, const std::vector<Vector2>& positions, const std::vector<Vector2>& uvs,
                      const std::vector<int>& indices, Color color);
    // Triangles with a colour a vertex: local positions, their uvs (from the texture's top-left)
    // and colours, index triples into them.
    void AddMesh(const Texture* texture, const std::vector<Vector2>& positions, const std::vector<Vector2>& uvs,
                 const std::vector<Color>& colors, const std::vector<int>& indices);
    // Untextured triangles, three corners each in local space, with a colour a corner.
    void AddColouredTriangles(const Vector2* positions, const Color* colours, int vertexCount);
    // Begins the frame on the backend and sends its pieces, all of them or only those over the
    // changed area. Returns the calls sent.
    int Present(Color clear);

    // The calls a whole redraw of the last frame presented takes.
    int DrawCalls() const { return m_drawCalls; }
    // Around the parts last redrawn (pixels, y downward): the whole screen unless only parts changed.
    const Rect& LastDrawnArea() const { return m_lastArea; }

    // Up to four rectangles around what changed, pixels y downward, none overlapping another.
    struct Areas {
        static constexpr int kMax = 4;
        Rect rects[kMax];
        int count = 0;
        // Joined with every rectangle it overlaps, else a new one, else into the one it grows least.
        void Add(const Rect& r);
    };

private:
    // What one Add drew.
    struct Piece {
        const Texture* texture = nullptr;
        uint64_t textureId = 0;
        uint32_t textureVersion = 0;
        std::optional<Rect> clip;  // backend pixels
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
        Rect bounds;  // what it can touch, backend pixels
        uint64_t hash = 0;
    };
    struct Frame {
        std::vector<Piece> pieces;
        std::vector<RenderVertex> vertices;
        std::vector<int> indices;  // from the piece's first vertex
        void Clear();
    };

    Vector2 ToBackend(Vector2 local) const;
    // Ends the piece whose vertices and indices were just added.
    void EndPiece(const Texture* texture, size_t firstVertex, size_t firstIndex);
    static bool Same(const Frame& a, const Piece& pa, const Frame& b, const Piece& pb);
    // Where this frame's pieces and the last frame's differ; none when they do not.
    Areas ChangedAreas() const;
    // Sends the pieces from `first` on over `area` (all without one) in batches; returns the calls.
    int Send(const std::optional<Rect>& area, size_t first);
    Rect Cover(const Piece& piece) const;
    bool TexelsOpaque(const Piece& piece) const;
    int Redraw(Color clear, const Rect& area);
    void SendBatch(const Piece& first, const std::optional<Rect>& area);

    RenderBackend* m_backend;
    Affine2D m_transform;
    float m_screenHeight;
    std::optional<Rect> m_clip;
    std::optional<Rect> m_backendClip;
    Frame m_frame;
    Frame m_last;
    std::vector<RenderVertex> m_vertices;
    std::vector<int> m_indices;
    const RenderBackend* m_lastBackend = nullptr;
    Vector2 m_lastSize;
    Color m_lastClear;
    Rect m_lastArea;
    int m_drawCalls = 0;
};

} // namespace host
