/*
 * Collects a frame of triangles and sends the backend only the areas that differ from the frame
 * before, when its kept image can be reused. The Add methods append vertices, already in backend
 * coordinates, and indices counted from the piece's own first vertex; EndPiece seals them into a
 * piece with its texture, clip, bounds and hash. Present compares the pieces of m_frame with those
 * of m_last, redraws the changed areas or the whole screen, and swaps the two frames. Transform
 * and clip apply to pieces added after they are set, and pieces are painted in the order they were
 * added.
 */
#include "host/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace host {

namespace {

// FNV-1a over raw bytes: a quick key before the exact comparison.
uint64_t Mix(uint64_t hash, const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// Whole pixels around `r`, one more on each side for the rasteriser's rounding.
Rect PixelBounds(const Rect& r)
{
    // A span from 10.2 to 20.7 becomes 9 to 22: too large costs some redrawing, too small would
    // leave stale pixels.
    return Rect::MinMax({std::floor(r.x) - 1, std::floor(r.y) - 1}, {std::ceil(r.xMax()) + 1, std::ceil(r.yMax()) + 1});
}

bool IsEmpty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

// The whole pixels surely inside `r`, kept a pixel clear of its edges for the rasteriser's rounding.
Rect SurelyInside(const Rect& r)
{
    // Rounds the opposite way from PixelBounds: 10.2 to 20.7 becomes 12 to 19. A rectangle too
    // small to keep any pixel gives an empty result, which callers read as covering nothing.
    const Vector2 lo{std::ceil(r.x) + 1, std::ceil(r.y) + 1};
    const Vector2 hi{std::floor(r.xMax()) - 1, std::floor(r.yMax()) - 1};
    return hi.x > lo.x && hi.y > lo.y ? Rect::MinMax(lo, hi) : Rect{};
}

void Grow(Rect& area, const Rect& r)
{
    // Empty rectangles are skipped on both sides; joining one would stretch the area to wherever
    // its corner happens to lie.
    if (IsEmpty(r)) return;
    if (IsEmpty(area)) {
        area = r;
        return;
    }
    area = Rect::MinMax({std::min(area.x, r.x), std::min(area.y, r.y)},
                        {std::max(area.xMax(), r.xMax()), std::max(area.yMax(), r.yMax())});
}

} // namespace

void UiDrawList::Frame::Clear()
{
    // Clearing a vector keeps its capacity, so later frames reuse the memory.
    pieces.clear();
    vertices.clear();
    indices.clear();
}

UiDrawList::UiDrawList(RenderBackend& backend) : m_backend(&backend), m_screenHeight(backend.Size().y) {}

// Begins a new frame but leaves m_last and the values Present remembers alone, so the next Present
// can still compare with what was shown.
void UiDrawList::Restart(RenderBackend& backend)
{
    m_backend = &backend;
    m_screenHeight = backend.Size().y;
    m_transform = Affine2D::Identity();
    m_clip.reset();
    m_backendClip.reset();
    m_frame.Clear();
}

Vector2 UiDrawList::ToBackend(Vector2 local) const
{
    const Vector2 world = m_transform.TransformPoint(local);
    // World y grows upwards and backend y downwards: on a screen 600 high, world y 100 becomes
    // 500.
    return {world.x, m_screenHeight - world.y};
}

void UiDrawList::SetClip(const std::optional<Rect>& worldClip)
{
    if (worldClip == m_clip) return;
    m_clip = worldClip;
    // The flipped rectangle starts at the world rectangle's upper edge: with a screen 600 high, a
    // clip from y 100 to 150 becomes one from 450 to 500.
    if (worldClip) m_backendClip = Rect(worldClip->x, m_screenHeight - worldClip->yMax(), worldClip->width, worldClip->height);
    else m_backendClip.reset();
}

void UiDrawList::AddQuad(const Texture* texture, const Vector2 corners[4], const Rect& uv, Color color)
{
    if (color.a <= 0.0f) return;
    const size_t firstVertex = m_frame.vertices.size();
    const size_t firstIndex = m_frame.indices.size();
    // The corners are expected as AddRect gives them: lower left, upper left, upper right, lower
    // right. The lower ones take the larger v, so v runs down the image.
    const Vector2 uvs[4] = {{uv.x, uv.yMax()}, {uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}};
    for (int i = 0; i < 4; ++i) m_frame.vertices.push_back({ToBackend(corners[i]), color, uvs[i]});
    // Indices count from the piece's own first vertex, so an unchanged piece compares equal even
    // if its place in the frame's buffers moved. Cover recognises rectangles by exactly this
    // order.
    for (int i : {0, 1, 2, 0, 2, 3}) m_frame.indices.push_back(i);
    EndPiece(texture, firstVertex, firstIndex);
}

void UiDrawList::AddRect(const Texture* texture, const Rect& local, const Rect& uv, Color color)
{
    const Vector2 corners[4] = {local.Min(), {local.x, local.yMax()}, local.Max(), {local.xMax(), local.y}};
    AddQuad(texture, corners, uv, color);
}

void UiDrawList::AddTriangles(const Texture* texture, const std::vector<Vector2>& positions,
                              const std::vector<Vector2>& uvs, const std::vector<int>& indices, Color color)
{
    if (color.a <= 0.0f || positions.empty() || indices.empty()) return;
    const size_t firstVertex = m_frame.vertices.size();
    const size_t firstIndex = m_frame.indices.size();
    for (size_t i = 0; i < positions.size(); ++i) {
        // Positions without a matching uv get a default one, so a short or empty uv list is
        // accepted.
        m_frame.vertices.push_back({ToBackend(positions[i]), color, i < uvs.size() ? uvs[i] : Vector2{}});
    }
    m_frame.indices.insert(m_frame.indices.end(), indices.begin(), indices.end());
    EndPiece(texture, firstVertex, firstIndex);
}

void UiDrawList::AddMesh(const Texture* texture, const std::vector<Vector2>& positions, const std::vector<Vector2>& uvs,
                         const std::vector<Color>& colors, const std::vector<int>& indices)
{
    if (positions.empty() || indices.empty()) return;
    const size_t firstVertex = m_frame.vertices.size();
    const size_t firstIndex = m_frame.indices.size();
    for (size_t i = 0; i < positions.size(); ++i)
        m_frame.vertices.push_back({ToBackend(positions[i]), i < colors.size() ? colors[i] : Color::White(),
                                    i < uvs.size() ? uvs[i] : Vector2{}});
    // An index past the vertices would draw from another piece's: such triangles are left out.
    const int count = static_cast<int>(positions.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        m_frame.indices.insert(m_frame.indices.end(), {a, b, c});
    }
    // With no triangle left, the vertices are taken back and no piece is made: EndPiece needs at
    // least one vertex and one index.
    if (m_frame.indices.size() == firstIndex) {
        m_frame.vertices.resize(firstVertex);
        return;
    }
    EndPiece(texture, firstVertex, firstIndex);
}

void UiDrawList::AddColouredTriangles(const Vector2* positions, const Color* colours, int vertexCount)
{
    // Leftover vertices that make no whole triangle are dropped: of 7, the first 6 are used.
    const int count = vertexCount - vertexCount % 3;
    if (!positions || !colours || count <= 0) return;
    const size_t firstVertex = m_frame.vertices.size();
    const size_t firstIndex = m_frame.indices.size();
    for (int i = 0; i < count; ++i) {
        m_frame.vertices.push_back({ToBackend(positions[i]), colours[i], Vector2{}});
        m_frame.indices.push_back(i);
    }
    EndPiece(nullptr, firstVertex, firstIndex);
}

void UiDrawList::EndPiece(const Texture* texture, size_t firstVertex, size_t firstIndex)
{
    Piece piece;
    // The pointer is used again when Present sends the piece, so the texture must live until then.
    // Comparison with the last frame goes by id and version and never follows the older frame's
    // pointers.
    piece.texture = texture;
    piece.textureId = texture ? texture->Id() : 0;
    piece.textureVersion = texture ? texture->Version() : 0;
    piece.clip = m_backendClip;
    piece.firstVertex = firstVertex;
    piece.vertexCount = m_frame.vertices.size() - firstVertex;
    piece.firstIndex = firstIndex;
    piece.indexCount = m_frame.indices.size() - firstIndex;
    const RenderVertex* vertices = &m_frame.vertices[firstVertex];
    Vector2 lo = vertices[0].position;
    Vector2 hi = lo;
    for (size_t i = 1; i < piece.vertexCount; ++i) {
        lo = {std::min(lo.x, vertices[i].position.x), std::min(lo.y, vertices[i].position.y)};
        hi = {std::max(hi.x, vertices[i].position.x), std::max(hi.y, vertices[i].position.y)};
    }
    piece.bounds = PixelBounds(Rect::MinMax(lo, hi));
    // The clip is widened to whole pixels as well, so the bounds still hold the pixels at its
    // rounded edge.
    if (piece.clip) piece.bounds = Rect::Intersect(piece.bounds, PixelBounds(*piece.clip));
    // Covers the values that Same compares, so equal pieces get equal hashes; a field added to one
    // belongs in the other too.
    uint64_t hash = 14695981039346656037ull;
    hash = Mix(hash, &piece.textureId, sizeof piece.textureId);
    hash = Mix(hash, &piece.textureVersion, sizeof piece.textureVersion);
    if (piece.clip) hash = Mix(hash, &*piece.clip, sizeof(Rect));
    hash = Mix(hash, vertices, piece.vertexCount * sizeof(RenderVertex));
    piece.hash = Mix(hash, &m_frame.indices[firstIndex], piece.indexCount * sizeof(int));
    m_frame.pieces.push_back(piece);
}

bool UiDrawList::Same(const Frame& a, const Piece& pa, const Frame& b, const Piece& pb)
{
    // The hash rejects most differing pieces cheaply, and the full comparison after it keeps a
    // collision from passing for an unchanged piece. Vertices are compared as bytes, so 0 and -0
    // count as different, which costs only a redraw.
    return pa.hash == pb.hash && pa.textureId == pb.textureId && pa.textureVersion == pb.textureVersion &&
           pa.clip == pb.clip && pa.vertexCount == pb.vertexCount && pa.indexCount == pb.indexCount &&
           std::memcmp(&a.vertices[pa.firstVertex], &b.vertices[pb.firstVertex], pa.vertexCount * sizeof(RenderVertex)) == 0 &&
           std::memcmp(&a.indices[pa.firstIndex], &b.indices[pb.firstIndex], pa.indexCount * sizeof(int)) == 0;
}

// The pieces both frames share, in the same order, draw the same pixels wherever no other piece
// of either frame reaches: the bounds of all the others are the changed area.
void UiDrawList::Areas::Add(const Rect& r)
{
    if (IsEmpty(r)) return;
    // Every rectangle the new one overlaps joins it, again as it grows: each is redrawn whole, so
    // a rectangle left inside another would be drawn twice.
    Rect joined = r;
    for (int i = 0; i < count;) {
        if (!rects[i].Overlaps(joined)) {
            ++i;
            continue;
        }
        Grow(joined, rects[i]);
        // The last rectangle fills the gap, and the scan starts over because the grown rectangle
        // may now overlap ones already passed.
        rects[i] = rects[--count];
        i = 0;
    }
    if (count < kMax) {
        rects[count++] = joined;
        return;
    }
    // All slots are taken by rectangles that do not overlap the new one: it joins the one whose
    // area grows least, to add as few unchanged pixels as possible.
    int best = 0;
    float bestGrowth = std::numeric_limits<float>::max();
    for (int i = 0; i < count; ++i) {
        Rect grown = rects[i];
        Grow(grown, joined);
        const float growth = grown.width * grown.height - rects[i].width * rects[i].height;
        if (growth < bestGrowth) {
            bestGrowth = growth;
            best = i;
        }
    }
    Grow(joined, rects[best]);
    rects[best] = rects[--count];
    // The joined rectangle may now overlap others, so it goes through the whole check again. The
    // slot just freed means that the second pass finds room.
    Add(joined);
}

// Matches the pieces of both frames in order and never goes back. From A, B, C to A, C, the match
// of C skips B, whose old bounds become the changed area. From A, B to B, A, B matches and A
// counts as both gone and new, as it must, since the order decides which one is on top.
UiDrawList::Areas UiDrawList::ChangedAreas() const
{
    Areas areas;
    size_t next = 0;
    for (const Piece& piece : m_frame.pieces) {
        size_t match = next;
        while (match < m_last.pieces.size() && !Same(m_frame, piece, m_last, m_last.pieces[match])) ++match;
        if (match == m_last.pieces.size()) {
            // A new piece leaves next where it was, so the old pieces stay available to the pieces
            // after it.
            areas.Add(piece.bounds);
            continue;
        }
        for (size_t gone = next; gone < match; ++gone) areas.Add(m_last.pieces[gone].bounds);
        next = match + 1;
    }
    for (size_t gone = next; gone < m_last.pieces.size(); ++gone) areas.Add(m_last.pieces[gone].bounds);
    return areas;
}

void UiDrawList::SendBatch(const Piece& first, const std::optional<Rect>& area)
{
    if (m_indices.empty()) return;
    std::optional<Rect> clip = first.clip;
    // Pieces that reach beyond the area are cut at its edge; otherwise they would be painted a
    // second time over pixels that are being kept.
    if (area) clip = clip ? Rect::Intersect(*clip, *area) : *area;
    m_backend->SetClip(clip);
    m_backend->DrawTriangles(m_vertices, m_indices, first.texture);
    m_vertices.clear();
    m_indices.clear();
}

// Sends the pieces from `first` on that touch `area`, or all of them without one, and returns the
// number of draw calls. Neighbours sharing texture and clip go in one call. Only consecutive
// pieces are joined, which keeps the painting order, but a piece outside the area is passed over
// and does not split a batch.
int UiDrawList::Send(const std::optional<Rect>& area, size_t first)
{
    int calls = 0;
    const Piece* batch = nullptr;
    m_vertices.clear();
    m_indices.clear();
    for (size_t k = first; k < m_frame.pieces.size(); ++k) {
        const Piece& piece = m_frame.pieces[k];
        if (area && !piece.bounds.Overlaps(*area)) continue;
        if (batch && (piece.texture != batch->texture || piece.clip != batch->clip)) {
            SendBatch(*batch, area);
            ++calls;
        }
        if (m_indices.empty()) batch = &piece;
        // Moves the piece's indices to its place in the batch: a second quad starts at base 4, so
        // 0, 1, 2, 0, 2, 3 becomes 4, 5, 6, 4, 6, 7.
        const int base = static_cast<int>(m_vertices.size());
        const auto vertices = m_frame.vertices.begin() + static_cast<std::ptrdiff_t>(piece.firstVertex);
        m_vertices.insert(m_vertices.end(), vertices, vertices + static_cast<std::ptrdiff_t>(piece.vertexCount));
        for (size_t i = 0; i < piece.indexCount; ++i) m_indices.push_back(base + m_frame.indices[piece.firstIndex + i]);
    }
    // The last batch has no following piece to trigger its sending.
    if (batch) {
        SendBatch(*batch, area);
        ++calls;
    }
    return calls;
}

// The pixels a piece surely paints over whatever was there, if its texels (asked apart, see
// TexelsOpaque) are opaque: a rectangle of one opaque colour, upright.
Rect UiDrawList::Cover(const Piece& piece) const
{
    if (piece.vertexCount != 4 || piece.indexCount != 6) return {};
    const RenderVertex* v = &m_frame.vertices[piece.firstVertex];
    const int* i = &m_frame.indices[piece.firstIndex];
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (std::memcmp(i, kQuad, sizeof kQuad) != 0) return {};
    // The diagonal 0-2 splits it into its two triangles only when 0, 2 and 1, 3 are opposite corners.
    const auto opposite = [](const RenderVertex& a, const RenderVertex& b) {
        return a.position.x != b.position.x && a.position.y != b.position.y;
    };
    const auto same = [](const RenderVertex& a, const RenderVertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y;
    };
    // Corners 1 and 3 must also differ from 0 and 2, or both triangles would lie on the same half
    // and leave the other unpainted.
    if (!opposite(v[0], v[2]) || !opposite(v[1], v[3]) || same(v[1], v[0]) || same(v[1], v[2])) return {};
    const Vector2 lo{std::min(v[0].position.x, v[2].position.x), std::min(v[0].position.y, v[2].position.y)};
    const Vector2 hi{std::max(v[0].position.x, v[2].position.x), std::max(v[0].position.y, v[2].position.y)};
    const auto sameSide = [](float a, float b, float c) { return a == b || a == c; };
    for (int k = 0; k < 4; ++k) {
        // Each corner has to sit on a corner of the bounding box, which rules out rotated and
        // skewed quads.
        if (!sameSide(v[k].position.x, lo.x, hi.x) || !sameSide(v[k].position.y, lo.y, hi.y)) return {};
        if (!(v[k].color == v[0].color) || v[k].color.a < 1.0f) return {};
    }
    const Rect inside = SurelyInside(Rect::MinMax(lo, hi));
    // The clip is shrunk too, since pixels along its edge may not be painted.
    return piece.clip ? Rect::Intersect(inside, SurelyInside(*piece.clip)) : inside;
}

// Whether every texel a textured piece can read is opaque, so that its pixels hide what lies
// below as a plain one's do; the box is a texel wider each way for the rasteriser's rounding.
bool UiDrawList::TexelsOpaque(const Piece& piece) const
{
    if (!piece.texture) return true;
    const RenderVertex* v = &m_frame.vertices[piece.firstVertex];
    Vector2 lo = v[0].uv;
    Vector2 hi = lo;
    for (size_t k = 1; k < piece.vertexCount; ++k) {
        lo = {std::min(lo.x, v[k].uv.x), std::min(lo.y, v[k].uv.y)};
        hi = {std::max(hi.x, v[k].uv.x), std::max(hi.y, v[k].uv.y)};
    }
    const auto w = static_cast<float>(piece.texture->Width());
    const auto h = static_cast<float>(piece.texture->Height());
    // Reads outside the texture are not judged here, so such a piece does not count as opaque.
    if (lo.x < 0 || lo.y < 0 || hi.x > 1 || hi.y > 1) return false;
    return piece.texture->OpaqueIn(static_cast<int>(std::floor(lo.x * w)) - 1, static_cast<int>(std::floor(lo.y * h)) - 1,
                                   static_cast<int>(std::ceil(hi.x * w)) + 1, static_cast<int>(std::ceil(hi.y * h)) + 1);
}

// Redraws `area`. Inside the last opaque rectangle that covers most of it nothing drawn earlier
// shows, so there only the pieces from that one on are sent; the rim around it gets them all.
int UiDrawList::Redraw(Color clear, const Rect& area)
{
    // Searches from the topmost piece down, because the later the covering piece, the fewer pieces
    // have to be sent inside it.
    for (size_t k = m_frame.pieces.size(); k-- > 0;) {
        const Rect inside = Rect::Intersect(Cover(m_frame.pieces[k]), area);
        // The cover must fill at least half the area: for 100 by 100 that is 5000 pixels. The
        // texel check comes last, so it runs only for pieces large enough to matter.
        if (2 * inside.width * inside.height < area.width * area.height || !TexelsOpaque(m_frame.pieces[k])) continue;
        int sent = 0;
        // Two strips across the full width and two at the sides only as high as the cover, so none
        // overlap and blended pieces are not painted twice. For an area from 0 to 100 and a cover
        // from 10 to 90, the side strips run from 10 to 90 in y. A cover touching an edge leaves
        // that strip empty.
        const Rect rim[4] = {Rect::MinMax({area.x, area.y}, {area.xMax(), inside.y}),
                             Rect::MinMax({area.x, inside.yMax()}, {area.xMax(), area.yMax()}),
                             Rect::MinMax({area.x, inside.y}, {inside.x, inside.yMax()}),
                             Rect::MinMax({inside.xMax(), inside.y}, {area.xMax(), inside.yMax()})};
        for (const Rect& part : rim) {
            if (IsEmpty(part)) continue;
            m_backend->BeginFrameIn(clear, part);
            sent += Send(part, 0);
        }
        // No clear colour is needed here: piece k paints all of `inside` before anything above it
        // is drawn.
        m_backend->BeginCoveredFrameIn(inside);
        return sent + Send(inside, k);
    }
    m_backend->BeginFrameIn(clear, area);
    return Send(area, 0);
}

// Shows the collected frame, returns the draw calls really sent, and leaves m_frame empty for the
// next one. When nothing changed, no drawing is started and the result is 0.
int UiDrawList::Present(Color clear)
{
    const Vector2 size = m_backend->Size();
    const Rect screen{0, 0, size.x, size.y};
    std::optional<Areas> areas;
    // The kept image serves only the same backend at the same size over the same background.
    if (m_backend->HoldsLastFrame() && m_lastBackend == m_backend && m_lastSize == size && m_lastClear == clear)
        areas = ChangedAreas();
    // Counts the calls a full redraw would take, whatever is sent below, so the figure does not
    // depend on how much changed.
    m_drawCalls = 0;
    const Piece* previous = nullptr;
    for (const Piece& piece : m_frame.pieces) {
        if (!previous || piece.texture != previous->texture || piece.clip != previous->clip) ++m_drawCalls;
        previous = &piece;
    }
    int sent = 0;
    if (!areas) {
        m_backend->BeginFrame(clear);
        sent = Send(std::nullopt, 0);
        m_lastArea = screen;
    } else {
        m_lastArea = Rect{};
        for (int i = 0; i < areas->count; ++i) {
            // Bounds can reach past the screen, by their extra pixel or because a piece lies
            // partly outside it.
            const Rect part = Rect::Intersect(areas->rects[i], screen);
            if (IsEmpty(part)) continue;
            sent += Redraw(clear, part);
            Grow(m_lastArea, part);
        }
    }
    // Lifts the last batch's clip so that it does not carry over into later drawing on the
    // backend.
    m_backend->SetClip(std::nullopt);
    // The frame just shown becomes the one to compare with next, and the older frame's buffers are
    // emptied and reused.
    std::swap(m_frame, m_last);
    m_frame.Clear();
    m_lastBackend = m_backend;
    m_lastSize = size;
    m_lastClear = clear;
    return sent;
}

} // namespace host
