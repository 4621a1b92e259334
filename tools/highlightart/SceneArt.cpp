/*
 * Paints the match scene's textures pixel by pixel and writes them through ArtFiles, together with
 * two binary geometry files for the stands and the line markings. SceneArt::WriteAll runs the
 * writers one after another; they share only the ArtFiles object, and none reads another's result.
 * The two atlas writers fill a PageBuilder with small paint functions, and the order of their Add
 * calls fixes each element's index. WriteStadium relies on that order, because its quads refer to
 * the crowd and seat elements by number. Grass and mowing patterns are computed as whole images
 * without elements.
 */
#include "tools/highlightart/SceneArt.h"

#include "host/core/RandomGenerator.h"
#include "match/ZBLData.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265f;
// Render units in a yard, used by the line markings only; the stands in WriteStadium are laid out
// in feet.
constexpr float kYard = 22.5f;

// Clamps each channel before narrowing, so that a computed colour saturates instead of wrapping:
// 260 gives 255, where a bare cast to uint8_t would give 4.
host::Color32 Rgba(int r, int g, int b, int a = 255)
{
    return {static_cast<uint8_t>(std::clamp(r, 0, 255)), static_cast<uint8_t>(std::clamp(g, 0, 255)),
            static_cast<uint8_t>(std::clamp(b, 0, 255)), static_cast<uint8_t>(std::clamp(a, 0, 255))};
}

// Draws into a page and notes the element: anchored top-left, or about a point (tlx, tly).
class PageBuilder {
public:
    PageBuilder(int width, int height) : page(width, height) {}

    // Calls paint with coordinates local to the element, so a pattern starts afresh wherever it
    // sits on the page. The rectangle must lie inside the page and must not overlap an earlier
    // one, which would be painted over.
    template <typename Paint>
    void Add(int x, int y, int w, int h, Paint paint, int16_t tlx = 0, int16_t tly = 0)
    {
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px) page.At(x + px, y + py) = paint(px, py);
        // The last four values are the element's edges relative to its anchor: 16 by 16 at (-8,
        // -8) spans -8 to 8 and is centred. An element's index is its place in this list, so
        // inserting an Add in the middle renumbers those after it.
        elements.push_back({x, y, w, h, tlx, tly, static_cast<int16_t>(tlx + w), static_cast<int16_t>(tly + h)});
    }

    ArtImage page;
    std::vector<ArtElement> elements;
};

host::Color32 Net(int px, int py) { return (px % 6 == 0 || py % 6 == 0) ? Rgba(240, 240, 240, 230) : Rgba(0, 0, 0, 0); }

// A solid border four pixels wide on the left, right and top, open at the bottom. Inside it, every
// second pixel is half clear in a checkerboard, standing for the net.
host::Color32 Shadow(int px, int py, int w)
{
    const bool frame = px < 4 || px >= w - 4 || py < 4;
    return frame ? Rgba(255, 255, 255, 255) : Rgba(255, 255, 255, (px + py) % 2 ? 90 : 0);
}

// The radius equals the distance from the centre to the middle of an edge pixel: at size 11 the
// centre is 5, so (0, 5) is inside while (0, 0), about 7.07 away, is clear.
host::Color32 Disc(int px, int py, int size, host::Color32 inside)
{
    const float c = (size - 1) / 2.0f;
    const float d = std::hypot(px - c, py - c);
    return d <= c ? inside : Rgba(0, 0, 0, 0);
}

void WriteInGame(ArtFiles& files)
{
    PageBuilder b(1024, 1024);
    b.Add(0, 0, 128, 64, Net);                                                          // GOALB
    b.Add(128, 0, 128, 64, [](int x, int y) { return Shadow(x, y, 128); });         // GOALBS
    b.Add(256, 0, 128, 64, Net);                                                        // GOALT
    b.Add(384, 0, 128, 64, [](int x, int y) { return Shadow(x, y, 128); });         // GOALTS
    // Eleven frames, 12 pixels apart for 11 wide, leave a clear column between them. The patch
    // turns by an eleventh of a circle a frame, so frame 10 leads back into frame 0.
    for (int spin = 0; spin <= 10; ++spin)
        b.Add(512 + 12 * spin, 0, 11, 11, [spin](int x, int y) {
            // A white ball with a dark patch that turns with the spin frame.
            const float a = spin * 2.0f * kPi / 11.0f;
            const float px = 5 + 3 * std::cos(a), py = 5 + 3 * std::sin(a);
            const bool patch = std::hypot(x - px, y - py) < 2.0f;
            return Disc(x, y, 11, patch ? Rgba(40, 40, 40) : Rgba(250, 250, 250));
        });
    b.Add(660, 0, 16, 16, [](int x, int y) { return Disc(x, y, 16, Rgba(255, 255, 0, 160)); }, -8, -8);  // CURSOR
    b.Add(680, 0, 12, 12, [](int x, int y) { return Disc(x, y, 12, Rgba(255, 255, 255)); }, -6, -6);     // MARKER
    // A triangle with its tip at the top, anchored at the middle of its bottom edge. Row 0 fills
    // only x = 5, row 7 fills 3 to 7 and row 13 fills 1 to 9.
    b.Add(696, 0, 10, 14, [](int x, int y) { return std::abs(x - 5) * 14 <= y * 5 ? Rgba(255, 120, 0) : Rgba(0, 0, 0, 0); }, -5, -14);
    b.Add(710, 0, 4, 4, [](int, int) { return Rgba(255, 255, 255); });                 // IG_NOTEXTURE
    // The ring grows from radius 1 to 6 while its alpha falls from 220 to 70. Scaling y by 1.6
    // flattens it into an ellipse lying on the ground.
    for (int splash = 0; splash < 6; ++splash)
        b.Add(718 + 14 * splash, 0, 12, 12, [splash](int x, int y) {
            const float ring = 1.0f + splash;
            const float d = std::hypot(x - 5.5f, (y - 5.5f) * 1.6f);
            return std::abs(d - ring) < 0.8f ? Rgba(220, 230, 255, 220 - 30 * splash) : Rgba(0, 0, 0, 0);
        }, -6, -6);
    b.Add(806, 0, 9, 9, [](int x, int y) { return Disc(x, y, 9, Rgba(255, 255, 255, 255 - 20 * std::abs(x - 4))); });  // IG_SNOW
    b.Add(820, 0, 48, 32, [](int x, int y) { return Rgba(255, 255, 255, std::max(0, 120 - 4 * std::abs(x - 24) - 6 * std::abs(y - 16))); });
    // The corner flag stands on its foot: a pole and a red flag.
    b.Add(872, 0, 10, 30, [](int x, int y) {
        if (x == 0 || x == 1) return Rgba(230, 230, 230);
        return y < 8 && x < 9 ? Rgba(230, 30, 30) : Rgba(0, 0, 0, 0);
    }, -1, -30);
    files.WritePng("ZBL/INGAME/Image.png", b.page);
    files.WriteElements("ZBL/INGAME", b.elements, 1024);
}

// Crowd: people in rows, shirts in the club's marker hue, the two frames of a kind raising
// different arms.
host::Color32 Crowd(int x, int y, int frame)
{
    const int seat = x % 8, row = y % 10;
    // Neighbouring seats and rows alternate, and changing the frame by one swaps who has their
    // arms up. The pattern repeats every 16 by 20 pixels, so it fits a 64 by 40 element without a
    // seam.
    const bool up = ((x / 8 + y / 10 + frame) % 2) == 0;
    if (row < 3 && seat >= 2 && seat < 6) return Rgba(230, 190, 150);  // heads
    if (row >= 3 && row < 8 && seat >= 1 && seat < 7) return Rgba(220, 0, 0);  // shirts, hue 0
    if (up && row < 3 && (seat == 0 || seat == 7)) return Rgba(230, 190, 150);  // raised arms
    return Rgba(60, 60, 70);
}

void WriteStadium(ArtFiles& files)
{
    PageBuilder b(256, 256);
    b.Add(0, 0, 32, 32, [](int, int) { return Rgba(150, 150, 150); });          // concrete
    b.Add(32, 0, 32, 32, [](int x, int) { return Rgba(90, 90, 100 + x); });     // roof
    b.Add(64, 0, 32, 32, [](int x, int y) { return (x / 4 + y / 4) % 2 ? Rgba(255, 255, 255) : Rgba(30, 30, 30); });
    // 3 to 8 anchored at their top-left corner: seats, crowd, seats, crowd in the other frame.
    b.Add(0, 32, 64, 40, [](int x, int y) { return (y % 10 < 6 && x % 8 < 6) ? Rgba(200, 0, 0) : Rgba(70, 70, 70); });
    b.Add(64, 32, 64, 40, [](int x, int y) { return Crowd(x, y, 0); });
    // Shifted by three pixels, so that the second crowd kind does not line up with the first.
    b.Add(128, 32, 64, 40, [](int x, int y) { return Crowd(x + 3, y, 0); });
    b.Add(192, 32, 64, 40, [](int x, int y) { return (y % 10 < 6 && x % 8 < 6) ? Rgba(180, 0, 0) : Rgba(60, 60, 60); });
    // Elements 7 and 8 are 4 and 5 in the other frame, each three places further on; keep that
    // spacing when adding elements.
    b.Add(0, 72, 64, 40, [](int x, int y) { return Crowd(x, y, 1); });
    b.Add(64, 72, 64, 40, [](int x, int y) { return Crowd(x + 3, y, 1); });
    files.WritePng("ZBL/STAD/Image.png", b.page);
    files.WriteElements("ZBL/STAD", b.elements, 256);

    // Stands beyond the grass (150 feet across, 211 along): a ring of quads in feet, crowd of
    // both kinds in every other block, at most 32 of a kind.
    std::vector<uint8_t> out;
    std::vector<std::array<float, 5>> quads;  // element, x0, z0, x1, z1 (top-left, bottom-right)
    int crowd4 = 0, crowd5 = 0;
    // Every third block is seats (element 3), followed by one of each crowd kind (4 and 5). A 33rd
    // block of either kind would become the plain seats of element 6.
    const auto add = [&](float x0, float z0, float x1, float z1, int index) {
        int element = index % 3 == 0 ? 3 : index % 3 == 1 ? 4 : 5;
        if (element == 4 && ++crowd4 > 32) element = 6;
        if (element == 5 && ++crowd5 > 32) element = 6;
        quads.push_back({static_cast<float>(element), x0, z0, x1, z1});
    };
    int index = 0;
    // 16 blocks a side and 10 an end make 52 quads. The index runs on across both loops, so the
    // seat and crowd sequence continues around the ring. The first z is the larger one throughout,
    // as the top-left corner requires.
    for (int side = -1; side <= 1; side += 2)
        for (float z = -240; z < 240; z += 30, ++index) add(side < 0 ? -185.0f : 152.0f, z + 30, side < 0 ? -152.0f : 185.0f, z, index);
    for (int end = -1; end <= 1; end += 2)
        for (float x = -150; x < 150; x += 30, ++index) add(x, end < 0 ? -213.0f : 246.0f, x + 30, end < 0 ? -246.0f : 213.0f, index);
    ArtFiles::Put(out, static_cast<uint32_t>(quads.size()), 4);
    for (const auto& q : quads) {
        ArtFiles::Put(out, 0, 4);
        ArtFiles::Put(out, 0, 4);
        ArtFiles::Put(out, static_cast<uint32_t>(q[0]), 4);
        // The corners go round the rectangle from the top-left; the height written below is 0, so
        // the quads lie flat.
        const float corners[4][2] = {{q[1], q[2]}, {q[3], q[2]}, {q[3], q[4]}, {q[1], q[4]}};
        for (const auto& c : corners) {
            ArtFiles::PutFloat(out, c[0]);
            ArtFiles::PutFloat(out, 0.0f);
            ArtFiles::PutFloat(out, c[1]);
            ArtFiles::Put(out, 0xFFFFFFFFu, 4);
        }
        // Ends each record with 20 zero bytes, as resize zero-fills what it adds.
        out.resize(out.size() + 20);
    }
    files.Write("ZBL/STAD/Stad.bin", out);
}

// Line markings as thin quads, in render units.
class Lines {
public:
    // Offsets both ends sideways by kHalf along the unit normal: (0, 0) to (10, 0) gives the
    // corners (0, 3), (10, 3), (10, -3) and (0, -3). The ends must differ, since the length is a
    // divisor.
    void Segment(float x0, float y0, float x1, float y1)
    {
        const float len = std::hypot(x1 - x0, y1 - y0);
        const float nx = -(y1 - y0) / len * kHalf, ny = (x1 - x0) / len * kHalf;
        // Taken before the points are added, so the indices of the two triangles start at this
        // quad's first corner.
        const int v = static_cast<int>(m_points.size());
        for (const auto& p : {std::array<float, 2>{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}})
            m_points.push_back(p);
        for (int i : {0, 1, 2, 2, 3, 0}) m_indices.push_back(v + i);
    }
    // Approximates the arc by straight chords between angles in radians. Each chord is a quad of
    // its own and shares no points with its neighbours.
    void Arc(float cx, float cy, float r, float from, float to, int segments)
    {
        for (int i = 0; i < segments; ++i) {
            const float a = from + (to - from) * i / segments, b = from + (to - from) * (i + 1) / segments;
            Segment(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b), cy + r * std::sin(b));
        }
    }
    void Box(float x0, float y0, float x1, float y1)
    {
        Segment(x0, y0, x1, y0);
        Segment(x1, y0, x1, y1);
        Segment(x1, y1, x0, y1);
        Segment(x0, y1, x0, y0);
    }
    // Point count, points, index count, indices. The markings come to 141 segments, so 564 points
    // and 846 indices; the last two floats are the same for every point.
    std::vector<uint8_t> Bytes() const
    {
        std::vector<uint8_t> out;
        ArtFiles::Put(out, static_cast<uint32_t>(m_points.size()), 2);
        for (const auto& p : m_points)
            for (float f : {p[0], p[1], 0.0f, 0.5f, 0.5f}) ArtFiles::PutFloat(out, f);
        ArtFiles::Put(out, static_cast<uint32_t>(m_indices.size()), 2);
        for (int i : m_indices) ArtFiles::Put(out, static_cast<uint32_t>(i), 2);
        return out;
    }

private:
    static constexpr float kHalf = 3.0f;
    std::vector<std::array<float, 2>> m_points;
    std::vector<int> m_indices;
};

void WriteLines(ArtFiles& files)
{
    Lines lines;
    const float touch = 38 * kYard, goal = 58 * kYard;
    lines.Box(-touch, -goal, touch, goal);
    lines.Segment(-touch, 0, touch, 0);
    lines.Arc(0, 0, 10 * kYard, 0, 2 * kPi, 48);
    lines.Arc(0, 0, 0.4f * kYard, 0, 2 * kPi, 8);
    for (int end = -1; end <= 1; end += 2) {
        const float line = end * goal;
        // Subtracting end times the depth leads towards the halfway line at both ends: from 1305
        // to 900 for the far box.
        lines.Box(-22 * kYard, line, 22 * kYard, line - end * 18 * kYard);
        lines.Box(-10 * kYard, line, 10 * kYard, line - end * 6 * kYard);
        const float spot = line - end * 12 * kYard;
        lines.Arc(0, spot, 0.4f * kYard, 0, 2 * kPi, 8);
        // The arc outside the box: 10 yards about the spot, beyond 18 yards from the line.
        const float reach = std::acos(6.0f / 10.0f);
        const float middle = end > 0 ? -kPi / 2 : kPi / 2;
        lines.Arc(0, spot, 10 * kYard, middle - reach, middle + reach, 16);
    }
    for (int cx = -1; cx <= 1; cx += 2)
        for (int cy = -1; cy <= 1; cy += 2) {
            // The direction from the corner to the pitch centre's quadrant; 45 degrees either way
            // gives the quarter circle inside the field. At the corner (1, 1) it is -135 degrees,
            // so the arc runs from -180 to -90.
            const float start = std::atan2(-static_cast<float>(cy), -static_cast<float>(cx));
            lines.Arc(cx * touch, cy * goal, kYard, start - kPi / 4, start + kPi / 4, 4);
        }
    files.Write("ZBL/Lines.bin", lines.Bytes());
}

// A seamless texture: waves whose periods divide the size, with noise that wraps.
ArtImage Grass(int size, bool snow, uint64_t seed)
{
    host::RandomGenerator random(seed);
    std::vector<float> noise(static_cast<size_t>(size * size));
    // Filled completely before painting, because each pixel also reads its diagonal neighbour, and
    // the last row and column wrap round to the first.
    for (float& n : noise) n = random.Range(-1.0f, 1.0f);
    ArtImage image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float wave = std::sin(2 * kPi * 3 * x / size) * std::cos(2 * kPi * 2 * y / size);
            const float n = noise[static_cast<size_t>(y * size + x)] + 0.5f * noise[static_cast<size_t>(((y + 1) % size) * size + (x + 1) % size)];
            // With noise within -1 to 1 this stays within -27 to 27, so neither base colour below
            // reaches the clamp in Rgba.
            const int g = static_cast<int>(12 * wave + 10 * n);
            image.At(x, y) = snow ? Rgba(225 + g / 2, 230 + g / 2, 235 + g / 2) : Rgba(70 + g, 150 + g, 60 + g / 2);
        }
    return image;
}

ArtImage Pattern(int kind)
{
    constexpr int size = 256;
    ArtImage image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            bool dark = false;
            if (kind == 0) dark = ((x / 32) + (y / 32)) % 2 == 0;
            if (kind == 1) dark = (y / 16) % 2 == 0;
            if (kind == 2) dark = static_cast<int>(std::hypot(x - 128.0f, y - 128.0f) / 16) % 2 == 0;
            // Slanted stripes: along a row the quotient rises by one about every 3.3 pixels, and
            // one step in five is dark.
            if (kind == 3) dark = ((x * 7 + y * 13) / 23) % 5 == 0;
            const int v = dark ? 222 : 255;
            image.At(x, y) = Rgba(v, v, v);
        }
    return image;
}

} // namespace

void SceneArt::WriteAll(ArtFiles& files)
{
    WriteInGame(files);
    WriteStadium(files);
    WriteLines(files);
    files.WritePng("ZBL/Grass_SquarePhotoB44.png", Grass(128, false, 44));
    files.WritePng("ZBL/Grass_SquarePhotSnow2.png", Grass(128, true, 2));
    const char* patterns[] = {"ZBL/SQUARES", "ZBL/HORIZ", "ZBL/CIRCLES", "ZBL/SNOW2"};
    // The index picks both the name and the kind in Pattern, so the two orders must match.
    for (int i = 0; i < 4; ++i) files.WritePng(std::string(patterns[i]) + ".png", Pattern(i));
    ArtImage line(4, 4);
    for (auto& p : line.pixels) p = Rgba(255, 255, 255);
    files.WritePng("ZBL/LINE.png", line);
}
