/*
 * Paints avatar parts, shirts, badges, cups and flags in code instead of loading them. A public
 * getter keeps its sprites in function-local statics, so the first call does the drawing and later
 * calls return the same objects. For the lists, Drawn hands a fresh Canvas and an index to a draw
 * function, which picks the shape from the index, often by splitting it with remainder and
 * division. Reordering cases or changing a divisor therefore changes what an existing index shows.
 * Parts that take their colour from the image that shows them are painted white; faces, clothes
 * and flags bring their own colours.
 */
#include "ui/avatars/AvatarArt.h"

#include "host/ui/VectorPainter.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using host::Color;
using host::Vector2;
using SpriteList = AvatarArt::SpriteList;

// Face parts share one box (the face image's rectangle); clothes and shirts another, wider one.
constexpr int kFaceW = 96;
constexpr int kFaceH = 100;
constexpr int kBodyW = 128;
constexpr int kBodyH = 80;
// Square, so equal unit radii come out as a circle. In the 96 by 100 face box a radius of 0.1 is
// 9.6 pixels across but 10 down.
constexpr int kBadge = 128;
constexpr int kFlagW = 96;
constexpr int kFlagH = 64;

const Color kWhite = Color::White();
const Color kInk = Color::FromBytes(40, 30, 28);

// Paints in unit coordinates (0..1 on both axes, y downward) of a texture of any size.
class Canvas {
public:
    Canvas(int w, int h) : texture(std::make_shared<host::Texture>(w, h)), painter(*texture), m_w(w), m_h(h) {}

    // Scales each axis by its own size: At(0.5, 0.5) in the face box is pixel (48, 50).
    Vector2 At(float u, float v) const { return {u * m_w, v * m_h}; }
    std::vector<Vector2> Poly(std::initializer_list<Vector2> unit) const
    {
        std::vector<Vector2> out;
        for (const Vector2& p : unit) out.push_back(At(p.x, p.y));
        return out;
    }
    // from and to count in multiples of pi. With y downward, 0 is the right end, 0.5 the bottom
    // and 1 the left end; a from above to walks the arc backwards, as the round neck in Shirt
    // does. The 28 steps give 29 points with both ends included, so a full ellipse repeats its
    // first point.
    std::vector<Vector2> Ellipse(float cu, float cv, float ru, float rv, float from = 0.0f, float to = 2.0f) const
    {
        constexpr int kPoints = 28;
        std::vector<Vector2> out;
        for (int i = 0; i <= kPoints; ++i) {
            const float a = std::numbers::pi_v<float> * (from + (to - from) * static_cast<float>(i) / kPoints);
            out.push_back(At(cu + ru * std::cos(a), cv + rv * std::sin(a)));
        }
        return out;
    }
    void Fill(const std::vector<Vector2>& points, Color c) { painter.FillPolygon(points, c); }
    // The painter fills by the even-odd rule, so a closed inner outline after the outer one is a hole.
    void FillHoled(std::vector<Vector2> outer, const std::vector<Vector2>& inner, Color c)
    {
        // The path closes the outer ring, crosses to the inner one, closes that and returns. The
        // crossing is walked both ways and so encloses no area. Both outlines need at least one
        // point, since front() is read from each.
        outer.push_back(outer.front());
        outer.insert(outer.end(), inner.begin(), inner.end());
        outer.push_back(inner.front());
        painter.FillPolygon(outer, c);
    }
    void Oval(float cu, float cv, float ru, float rv, Color c) { Fill(Ellipse(cu, cv, ru, rv), c); }
    void Rect(float u, float v, float w, float h, Color c) { painter.FillRect(u * m_w, v * m_h, w * m_w, h * m_h, c); }
    // The width is a fraction of the canvas width whatever the line's direction, so a stroke of
    // 0.03 is 2.88 pixels thick in the face box even when it runs across.
    void Line(float u0, float v0, float u1, float v1, float width, Color c)
    {
        painter.StrokeLine(At(u0, v0), At(u1, v1), width * m_w, c);
    }
    // A clip stays in force for later drawing; the draw functions lift theirs by passing an empty
    // outline.
    void Clip(std::vector<Vector2> points) { painter.SetClipPolygon(std::move(points)); }

    std::shared_ptr<host::Sprite> Sprite(const std::string& name) const { return host::Sprite::Create(texture, name); }

    // Has to stay declared before painter, which is constructed on it: members are initialised in
    // declaration order.
    std::shared_ptr<host::Texture> texture;
    host::VectorPainter painter;

private:
    int m_w;
    int m_h;
};

// The index given to draw is also the position in the list and the number in the sprite's name, so
// a count of 2 with "Head" gives Head0 and Head1. A new canvas per sprite keeps paint and clips
// from carrying over.
SpriteList Drawn(int count, const std::string& name, int w, int h, const std::function<void(Canvas&, int)>& draw)
{
    SpriteList list;
    for (int i = 0; i < count; ++i) {
        Canvas c(w, h);
        draw(c, i);
        list.push_back(c.Sprite(name + std::to_string(i)));
    }
    return list;
}

// Where the features sit in the face box: a woman's avatar is taller, so hers sit lower.
struct FaceGeometry {
    // Heights count downward from the top of the box, so a larger value sits lower. headRu is half
    // the head's width: 0.33 puts a man's head between 0.17 and 0.83, which the beard outline in
    // DrawFacialHair relies on.
    float eyes;
    float mouth;
    float headRu;
};
FaceGeometry Geometry(bool female) { return female ? FaceGeometry{0.62f, 0.88f, 0.3f} : FaceGeometry{0.58f, 0.86f, 0.33f}; }

// Neck, ears and skull overlap in plain white, so they merge into one shape when the skin colour
// is applied. The ears are centred 0.01 outside the skull's edge, at 0.16 and 0.84 for a man, and
// the skull painted last covers their inner halves.
void DrawHead(Canvas& c, int gender)
{
    const FaceGeometry g = Geometry(gender == 1);
    c.Rect(0.39f, 0.8f, 0.22f, 0.2f, kWhite);
    c.Oval(0.5f - g.headRu - 0.01f, 0.6f, 0.06f, 0.08f, kWhite);
    c.Oval(0.5f + g.headRu + 0.01f, 0.6f, 0.06f, 0.08f, kWhite);
    c.Oval(0.5f, 0.55f, g.headRu, 0.4f, kWhite);
}

// Painted from back to front: white, iris, pupil. The size scales the ovals and the length of the
// lid line, but not the line's height above the eye.
void DrawEye(Canvas& c, float u, float v, float size, bool female)
{
    c.Oval(u, v, 0.065f * size, 0.035f * size, kWhite);
    c.Oval(u, v, 0.032f * size, 0.032f * size, Color::FromBytes(70, 50, 30));
    c.Oval(u, v, 0.014f * size, 0.014f * size, kInk);
    if (female) c.Line(u - 0.07f * size, v - 0.03f, u + 0.07f * size, v - 0.03f, 0.02f, kInk);
}

// Sixteen shapes of eyes, brows, nose and mouth; the older look adds lines.
void DrawFace(Canvas& c, int index, bool female)
{
    // The index holds the shape and the age: men have 16 shapes and women 8, and indexes past
    // those repeat them with the older look. Male index 21 is shape 5, aged; that shape has eye
    // size 1.15, gap 0.16, a nose 0.10 long and a mouth half-width of 0.105.
    const int shape = index % (female ? 8 : 16);
    const bool old = index >= (female ? 8 : 16);
    const FaceGeometry g = Geometry(female);
    const float eyeSize = shape % 2 ? 1.15f : 0.95f;
    const float gap = 0.13f + 0.015f * static_cast<float>(shape % 3);
    DrawEye(c, 0.5f - gap, g.eyes, eyeSize, female);
    DrawEye(c, 0.5f + gap, g.eyes, eyeSize, female);
    // With y downward, a positive slant lowers the outer ends of the brows and lifts the inner
    // ones; the negative one tips them slightly the other way.
    const float slant = (shape / 2) % 2 ? 0.025f : -0.01f;
    const Color brow = Color::FromBytes(60, 40, 25, 220);
    const float bv = g.eyes - 0.07f;
    c.Line(0.5f - gap - 0.07f, bv + slant, 0.5f - gap + 0.06f, bv - slant, female ? 0.018f : 0.03f, brow);
    c.Line(0.5f + gap - 0.06f, bv - slant, 0.5f + gap + 0.07f, bv + slant, female ? 0.018f : 0.03f, brow);
    const Color shade(0, 0, 0, 0.22f);
    const float noseLength = 0.08f + 0.02f * static_cast<float>((shape / 4) % 3);
    c.Line(0.5f, g.eyes + 0.03f, 0.49f, g.eyes + 0.03f + noseLength, 0.025f, shade);
    c.Line(0.46f, g.eyes + 0.04f + noseLength, 0.54f, g.eyes + 0.04f + noseLength, 0.03f, shade);
    // Multiplying by 7 reorders the four widths: shapes 0 to 3 get 0.06, 0.105, 0.09 and 0.075, so
    // the mouth does not simply widen from one shape to the next.
    const float mouthHalf = 0.06f + 0.015f * static_cast<float>((shape * 7) % 4);
    if (female)
        c.Oval(0.5f, g.mouth, mouthHalf, 0.022f, Color::FromBytes(196, 78, 92));
    else
        c.Line(0.5f - mouthHalf, g.mouth, 0.5f + mouthHalf, g.mouth + 0.004f * static_cast<float>(shape % 3 - 1),
               0.022f, Color::FromBytes(120, 50, 45));
    // Two lines cross the forehead and one runs down each side of the mouth. Their lower ends move
    // with mouthHalf, staying 0.02 outside the lips however wide these are.
    if (!old) return;
    const Color line(0, 0, 0, 0.18f);
    c.Line(0.38f, 0.32f, 0.62f, 0.32f, 0.012f, line);
    c.Line(0.4f, 0.36f, 0.6f, 0.36f, 0.012f, line);
    c.Line(0.5f - 0.09f, g.mouth - 0.09f, 0.5f - mouthHalf - 0.02f, g.mouth + 0.01f, 0.014f, line);
    c.Line(0.5f + 0.09f, g.mouth - 0.09f, 0.5f + mouthHalf + 0.02f, g.mouth + 0.01f, 0.014f, line);
}

// The crown of the head above a hairline; the style's bits choose volume, hairline, sideburns
// and length.
void DrawMaleHair(Canvas& c, int style)
{
    // Style 45 as an example: 45 % 4 = 1 gives volume 0.015, 45 / 4 = 11 leaves hairline 3, 45 /
    // 16 = 2 means no sideburns, and 45 is at least 32, so strands hang down to 0.62.
    const float volume = 0.015f * static_cast<float>(style % 4);
    const int hairline = (style / 4) % 4;
    const bool sideburns = (style / 16) % 2;
    const bool longer = style >= 32;
    // Each outline covers the area above one hairline. The oval painted through it is a little
    // larger than the head, 0.355 against 0.33 in half-width, so what remains is a cap of hair
    // that overlaps the skull's edge.
    switch (hairline) {
    case 0: c.Clip(c.Poly({{0, 0}, {1, 0}, {1, 0.36f}, {0, 0.36f}})); break;
    case 1: c.Clip(c.Poly({{0, 0}, {1, 0}, {1, 0.42f}, {0.35f, 0.3f}, {0, 0.42f}})); break;
    case 2:
        c.Clip(c.Poly({{0, 0}, {1, 0}, {1, 0.4f}, {0.8f, 0.3f}, {0.7f, 0.38f}, {0.6f, 0.3f}, {0.5f, 0.38f},
                       {0.4f, 0.3f}, {0.3f, 0.38f}, {0.2f, 0.3f}, {0, 0.4f}}));
        break;
    default: c.Clip(c.Poly({{0, 0}, {1, 0}, {1, 0.4f}, {0.62f, 0.24f}, {0.5f, 0.3f}, {0.38f, 0.24f}, {0, 0.4f}})); break;
    }
    c.Oval(0.5f, 0.53f - volume, 0.355f + volume, 0.41f + volume, kWhite);
    // The clip has to end before the sideburns and strands, which reach below the hairline.
    c.Clip({});
    if (sideburns) {
        c.Rect(0.16f, 0.36f, 0.05f, 0.24f, kWhite);
        c.Rect(0.79f, 0.36f, 0.05f, 0.24f, kWhite);
    }
    if (longer) {
        const float length = 0.58f + 0.04f * static_cast<float>(style % 4);
        c.Fill(c.Poly({{0.16f, 0.3f}, {0.2f, 0.34f}, {0.18f, length}, {0.12f, length}}), kWhite);
        c.Fill(c.Poly({{0.84f, 0.3f}, {0.8f, 0.34f}, {0.82f, length}, {0.88f, length}}), kWhite);
    }
}

// The remainder by 4 sets where the side strands end, the next factor of 4 the fringe, and styles
// from 16 up add a bun. Style 22 has strands down to 0.98, fringe 1 and a bun.
void DrawFemaleHair(Canvas& c, int style)
{
    static constexpr float kLengths[] = {0.7f, 0.84f, 0.98f, 0.62f};
    const float length = kLengths[style % 4];
    const int fringe = (style / 4) % 4;
    const bool bun = style >= 16;
    c.Fill(c.Poly({{0.18f, 0.36f}, {0.24f, 0.42f}, {0.22f, length}, {0.09f, length}, {0.11f, 0.4f}}), kWhite);
    c.Fill(c.Poly({{0.82f, 0.36f}, {0.76f, 0.42f}, {0.78f, length}, {0.91f, length}, {0.89f, 0.4f}}), kWhite);
    switch (fringe) {
    case 0: c.Clip(c.Poly({{0, 0}, {1, 0}, {1, 0.42f}, {0, 0.42f}})); break;
    case 1: c.Clip(c.Poly({{0, 0}, {1, 0}, {1, 0.5f}, {0.3f, 0.32f}, {0, 0.46f}})); break;
    case 2: c.Clip(c.Poly({{0, 0}, {1, 0}, {1, 0.48f}, {0.5f, 0.28f}, {0, 0.48f}})); break;
    default: c.Clip(c.Poly({{0, 0}, {1, 0}, {1, 0.34f}, {0, 0.34f}})); break;
    }
    // Painted after the strands, so hair and fringe join at the temples without a gap; the clip
    // holds the oval above the fringe line.
    c.Oval(0.5f, 0.53f, 0.34f, 0.41f, kWhite);
    c.Clip({});
    if (bun) c.Oval(0.5f, 0.1f, 0.11f, 0.09f, kWhite);
}

// Placed by the male mouth height, 0.86, as there is no gender parameter.
void DrawFacialHair(Canvas& c, int style)
{
    const float m = Geometry(false).mouth;
    const auto moustache = [&] {
        c.Fill(c.Poly({{0.38f, m - 0.01f}, {0.44f, m - 0.06f}, {0.56f, m - 0.06f}, {0.62f, m - 0.01f},
                       {0.56f, m - 0.03f}, {0.44f, m - 0.03f}}),
               kWhite);
    };
    // top is where the beard starts at the sides of the head, so a smaller value reaches higher up
    // the cheeks. The upper edge dips to m + 0.03 in the middle, which keeps it below the mouth
    // line.
    const auto jaw = [&](float top) {
        return c.Poly({{0.17f, top}, {0.27f, m - 0.05f}, {0.5f, m + 0.03f}, {0.73f, m - 0.05f}, {0.83f, top},
                       {0.8f, 0.75f}, {0.66f, 0.92f}, {0.5f, 0.96f}, {0.34f, 0.92f}, {0.2f, 0.75f}});
    };
    switch (style) {
    case 0: moustache(); break;
    case 1:
        moustache();
        c.Fill(c.Poly({{0.44f, m + 0.03f}, {0.56f, m + 0.03f}, {0.54f, 0.96f}, {0.46f, 0.96f}}), kWhite);
        break;
    case 2:
        moustache();
        c.Fill(jaw(0.5f), kWhite);
        break;
    // The same jaw at 35 percent opacity, so the skin shows through like stubble.
    case 3: c.Fill(jaw(0.55f), Color(1, 1, 1, 0.35f)); break;
    default:
        // A chin strap: the jaw line with the chin left bare.
        moustache();
        c.FillHoled(jaw(0.58f), c.Ellipse(0.5f, m + 0.04f, 0.22f, 0.06f), kWhite);
        break;
    }
}

void DrawGlasses(Canvas& c, bool square, Color lens)
{
    const float v = Geometry(false).eyes;
    const Color frame = Color::FromBytes(30, 30, 34);
    // The lens centres lie 0.14 from the middle. DrawFace spaces the eyes by 0.13, 0.145 or 0.16,
    // so one position fits each face shape.
    for (const float u : {0.36f, 0.64f}) {
        if (square) {
            c.Rect(u - 0.1f, v - 0.06f, 0.2f, 0.12f, frame);
            c.Rect(u - 0.085f, v - 0.045f, 0.17f, 0.09f, lens);
        } else {
            c.Oval(u, v, 0.1f, 0.075f, frame);
            c.Oval(u, v, 0.085f, 0.06f, lens);
        }
    }
    c.Line(0.45f, v - 0.01f, 0.55f, v - 0.01f, 0.02f, frame);
}

void DrawAccessory(Canvas& c, int index)
{
    const float v = Geometry(false).eyes;
    switch (index) {
    case 0: DrawGlasses(c, false, Color(0.85f, 0.92f, 1.0f, 0.25f)); break;
    case 1: DrawGlasses(c, true, Color(0.85f, 0.92f, 1.0f, 0.25f)); break;
    case 2: DrawGlasses(c, true, Color(0.05f, 0.05f, 0.1f, 0.9f)); break;
    case 3: c.Rect(0.17f, 0.3f, 0.66f, 0.06f, Color::FromBytes(200, 40, 40)); break;
    case 4: c.Oval(0.155f, 0.7f, 0.025f, 0.025f, Color::FromBytes(240, 200, 60)); break;
    case 5:
        // The dome is cut flat at 0.3. The peak is painted after the clip is lifted, because it
        // reaches down to 0.32.
        c.Clip(c.Poly({{0, 0}, {1, 0}, {1, 0.3f}, {0, 0.3f}}));
        c.Oval(0.5f, 0.32f, 0.36f, 0.26f, Color::FromBytes(30, 60, 140));
        c.Clip({});
        c.Fill(c.Poly({{0.5f, 0.26f}, {0.95f, 0.28f}, {0.95f, 0.32f}, {0.5f, 0.32f}}), Color::FromBytes(20, 40, 100));
        break;
    default:
        // Keeps just what lies below the eye line, which turns the square pair into half-glasses.
        c.Clip(c.Poly({{0, v - 0.01f}, {1, v - 0.01f}, {1, 1}, {0, 1}}));
        DrawGlasses(c, true, Color(0.85f, 0.92f, 1.0f, 0.2f));
        c.Clip({});
        break;
    }
}

// The shoulders and chest below the head, in the clothes box.
std::vector<Vector2> Body(const Canvas& c, bool female)
{
    // The inset moves both sides inward, so a woman's body is 0.08 narrower in all. The neck
    // opening stays at 0.42 to 0.58, so the same collars and ties fit both outlines.
    const float inset = female ? 0.04f : 0.0f;
    return c.Poly({{0.42f, 0.3f}, {0.58f, 0.3f}, {0.78f - inset, 0.45f}, {0.9f - inset, 0.62f},
                   {0.92f - inset, 1.0f}, {0.08f + inset, 1.0f}, {0.1f + inset, 0.62f}, {0.22f + inset, 0.45f}});
}

void DrawClothes(Canvas& c, int style, bool female)
{
    struct Look {
        Color body;
        Color trim;
        int detail;  // 0 tie, 1 open collar, 2 stripes down the arms, 3 v-neck, 4 hood, 5 crew neck
    };
    static const Look kLooks[] = {
        {Color::FromBytes(240, 240, 240), Color::FromBytes(180, 30, 40), 0},
        {Color::FromBytes(40, 44, 60), Color::FromBytes(240, 240, 240), 0},
        {Color::FromBytes(30, 80, 170), Color::FromBytes(245, 245, 245), 2},
        {Color::FromBytes(40, 140, 80), Color::FromBytes(235, 235, 235), 1},
        {Color::FromBytes(130, 30, 45), Color::FromBytes(230, 220, 200), 3},
        {Color::FromBytes(140, 140, 148), Color::FromBytes(100, 100, 108), 4},
        {Color::FromBytes(25, 35, 80), Color::FromBytes(200, 200, 210), 5},
        {Color::FromBytes(190, 150, 100), Color::FromBytes(245, 240, 230), 1},
    };
    // The table needs at least ClothesCount rows, since the remainder can reach ClothesCount - 1.
    const Look& look = kLooks[style % AvatarArt::ClothesCount];
    const auto body = Body(c, female);
    c.Fill(body, look.body);
    // Trim may run past the body: the hood's oval starts at 0.24, above the neckline at 0.3. The
    // clip cuts off what sticks out.
    c.Clip(body);
    switch (look.detail) {
    case 0:
        c.Fill(c.Poly({{0.42f, 0.3f}, {0.58f, 0.3f}, {0.56f, 1}, {0.44f, 1}}), kWhite);
        c.Fill(c.Poly({{0.48f, 0.34f}, {0.52f, 0.34f}, {0.54f, 0.85f}, {0.5f, 0.92f}, {0.46f, 0.85f}}), look.trim);
        break;
    case 1: c.Fill(c.Poly({{0.42f, 0.3f}, {0.58f, 0.3f}, {0.5f, 0.55f}}), look.trim); break;
    case 2:
        c.Line(0.2f, 0.5f, 0.1f, 1.0f, 0.03f, look.trim);
        c.Line(0.8f, 0.5f, 0.9f, 1.0f, 0.03f, look.trim);
        c.Line(0.5f, 0.32f, 0.5f, 1.0f, 0.015f, look.trim);
        break;
    case 3: c.Fill(c.Poly({{0.42f, 0.3f}, {0.58f, 0.3f}, {0.5f, 0.62f}}), look.trim); break;
    case 4: c.Oval(0.5f, 0.34f, 0.2f, 0.1f, look.trim); break;
    default: c.Oval(0.5f, 0.3f, 0.09f, 0.06f, look.trim); break;
    }
    c.Clip({});
}

// The shirt's outline; the neck is open (plain), a v (index 1) or round (index 2).
std::vector<Vector2> Shirt(const Canvas& c, int neck = 0)
{
    // The outline starts at the right of the neck and runs clockwise to its left. Points added at
    // the end therefore lie between (0.4, 0.28) and the start at (0.6, 0.28), which is the neck
    // opening.
    std::vector<Vector2> outline = c.Poly({{0.6f, 0.28f}, {0.8f, 0.38f}, {0.97f, 0.7f}, {0.86f, 0.78f}, {0.8f, 0.7f},
                                           {0.8f, 1.0f}, {0.2f, 1.0f}, {0.2f, 0.7f}, {0.14f, 0.78f}, {0.03f, 0.7f},
                                           {0.2f, 0.38f}, {0.4f, 0.28f}});
    if (neck == 1) outline.push_back(c.At(0.5f, 0.42f));
    // Walks the lower half of the ellipse from left to right, down to 0.36. The opposite direction
    // would make the outline cross itself.
    if (neck == 2)
        for (const Vector2& p : c.Ellipse(0.5f, 0.28f, 0.1f, 0.08f, 1.0f, 0.0f)) outline.push_back(p);
    return outline;
}

void DrawShirt(Canvas& c, int index) { c.Fill(Shirt(c, index), kWhite); }

// Uses the same canvas size as the shirts, because Avatar lays the pattern over the shirt and both
// must line up. The unpainted part stays clear and lets the shirt's colour through.
void DrawPattern(Canvas& c, int index)
{
    c.Clip(Shirt(c));
    switch (index) {
    case 0:
        // The step is twice the stripe's width, so stripe and shirt alternate evenly; the stripes
        // start at 0.26, 0.40, 0.54 and 0.68.
        for (float u = 0.26f; u < 0.8f; u += 0.14f) c.Rect(u, 0, 0.07f, 1, kWhite);
        break;
    case 1:
        for (float v = 0.42f; v < 1.0f; v += 0.16f) c.Rect(0, v, 1, 0.08f, kWhite);
        break;
    case 2: c.Rect(0.5f, 0, 0.5f, 1, kWhite); break;
    case 3: c.Line(0.25f, 0.3f, 0.8f, 1.05f, 0.16f, kWhite); break;
    // Quarters: the upper right and the lower left are painted, meeting at height 0.62.
    case 4:
        c.Rect(0.5f, 0, 0.5f, 0.62f, kWhite);
        c.Rect(0, 0.62f, 0.5f, 0.38f, kWhite);
        break;
    case 5:
        for (float u = 0.24f; u < 0.8f; u += 0.06f) c.Rect(u, 0, 0.012f, 1, kWhite);
        break;
    case 6: c.Fill(c.Poly({{0, 0.45f}, {0.5f, 0.7f}, {1, 0.45f}, {1, 0.6f}, {0.5f, 0.85f}, {0, 0.6f}}), kWhite); break;
    default: c.Rect(0, 0, 1, 0.5f, kWhite); break;
    }
    c.Clip({});
}

// Badge outlines: shield, disc, rounded square, winged shield, hexagon, crest.
std::vector<Vector2> BadgeShape(const Canvas& c, int shape, float inset)
{
    // a and b are the near and far edges. No inset gives 0.06 and 0.94; an inset of 0.07 gives
    // 0.13 and 0.87, a smaller version of the same shape.
    const float a = 0.06f + inset;
    const float b = 1.0f - a;
    switch (shape) {
    case 0: return c.Poly({{a, a}, {b, a}, {b, 0.5f}, {0.72f, 0.78f - inset}, {0.5f, b}, {0.28f, 0.78f - inset}, {a, 0.5f}});
    case 1: return c.Ellipse(0.5f, 0.5f, 0.5f - a, 0.5f - a);
    case 2: return c.Poly({{a + 0.08f, a}, {b - 0.08f, a}, {b, a + 0.08f}, {b, b - 0.08f}, {b - 0.08f, b},
                           {a + 0.08f, b}, {a, b - 0.08f}, {a, a + 0.08f}});
    case 3: return c.Poly({{a, a + 0.06f}, {0.5f, a}, {b, a + 0.06f}, {b - 0.06f, 0.6f}, {0.5f, b}, {a + 0.06f, 0.6f}});
    case 4: return c.Poly({{0.5f, a}, {b, 0.28f}, {b, 0.72f}, {0.5f, b}, {a, 0.72f}, {a, 0.28f}});
    default: return c.Poly({{a, a}, {0.35f, a + 0.06f}, {0.5f, a}, {0.65f, a + 0.06f}, {b, a}, {b, 0.55f},
                            {0.5f, b}, {a, 0.55f}});
    }
}

void DrawBadgeDesign(Canvas& c, int shape, int design)
{
    // Clipped to the smaller outline, so a rim of the background stays visible around the design.
    c.Clip(BadgeShape(c, shape, 0.07f));
    switch (design) {
    case 0: c.Line(0.0f, 0.85f, 1.0f, 0.15f, 0.22f, kWhite); break;
    case 1: c.Rect(0.5f, 0, 0.5f, 1, kWhite); break;
    case 2: c.Fill(c.Poly({{0, 0.5f}, {0.5f, 0.3f}, {1, 0.5f}, {1, 0.68f}, {0.5f, 0.48f}, {0, 0.68f}}), kWhite); break;
    default: {
        std::vector<Vector2> star;
        for (int i = 0; i < 10; ++i) {
            // Ten points, 36 degrees apart, alternate between the outer and the inner radius.
            // Starting at -0.5 pi puts the first tip at the top, as y runs downward.
            const float r = i % 2 ? 0.12f : 0.28f;
            const float t = std::numbers::pi_v<float> * (-0.5f + 0.2f * static_cast<float>(i));
            star.push_back(c.At(0.5f + r * std::cos(t), 0.48f + r * std::sin(t)));
        }
        c.Fill(star, kWhite);
        break;
    }
    }
    c.Clip({});
}

constexpr int kShapeCount = 6;
constexpr int kDesignCount = 4;

// Index 0 is a disc; the others step through the six shapes. The shape formula has to match the
// one in DrawBadgeForeground, or a design would be clipped to a different outline than the one
// beneath it.
void DrawBadgeBackground(Canvas& c, int index)
{
    c.Fill(BadgeShape(c, index == 0 ? 1 : (index - 1) % kShapeCount, 0.0f), kWhite);
}

void DrawBadgeForeground(Canvas& c, int index)
{
    if (index == 0) {
        // The pool's badge: a ring inside the disc.
        c.FillHoled(c.Ellipse(0.5f, 0.5f, 0.3f, 0.3f), c.Ellipse(0.5f, 0.5f, 0.22f, 0.22f), kWhite);
        return;
    }
    // The shape changes with each index and the design after every six: index 9 has shape 8 % 6 =
    // 2 and design 8 / 6 = 1. After 24 combinations index 25 starts over with shape 0 and design
    // 0.
    DrawBadgeDesign(c, (index - 1) % kShapeCount, ((index - 1) / kShapeCount) % kDesignCount);
}

void DrawCup(Canvas& c, int stars)
{
    c.Fill(c.Poly({{0.3f, 0.22f}, {0.7f, 0.22f}, {0.66f, 0.5f}, {0.55f, 0.6f}, {0.45f, 0.6f}, {0.34f, 0.5f}}), kWhite);
    // Each handle is two strokes that meet at its outermost point.
    c.Line(0.3f, 0.28f, 0.2f, 0.38f, 0.05f, kWhite);
    c.Line(0.2f, 0.38f, 0.34f, 0.48f, 0.05f, kWhite);
    c.Line(0.7f, 0.28f, 0.8f, 0.38f, 0.05f, kWhite);
    c.Line(0.8f, 0.38f, 0.66f, 0.48f, 0.05f, kWhite);
    c.Rect(0.46f, 0.6f, 0.08f, 0.1f, kWhite);
    c.Rect(0.34f, 0.7f, 0.32f, 0.08f, kWhite);
    for (int i = 0; i < stars; ++i) {
        // Centres the row whatever the count: three stars sit at 0.38, 0.5 and 0.62, two at 0.44
        // and 0.56. A count of zero skips the loop.
        const float u = 0.5f + 0.12f * (static_cast<float>(i) - 0.5f * static_cast<float>(stars - 1));
        c.Oval(u, 0.88f, 0.035f, 0.035f, kWhite);
    }
}

// The pentagon is a hole rather than a painted patch, so whatever lies behind the ball shows
// through it. Its corners lie at 0.4 of the radius, with the first one pointing up.
void DrawBall(Canvas& c, float r)
{
    std::vector<Vector2> pentagon;
    for (int i = 0; i < 5; ++i) {
        const float t = std::numbers::pi_v<float> * (-0.5f + 0.4f * static_cast<float>(i));
        pentagon.push_back(c.At(0.5f + 0.4f * r * std::cos(t), 0.5f + 0.4f * r * std::sin(t)));
    }
    c.FillHoled(c.Ellipse(0.5f, 0.5f, r, r), pentagon, kWhite);
}

// League ball, first cup, further cups (with one to three stars), two continental cups, a crown.
void DrawCompetition(Canvas& c, int index)
{
    switch (index) {
    case 0: DrawBall(c, 0.3f); break;
    case 1: DrawCup(c, 0); break;
    case 2:
    case 3:
    // One to three stars for indexes 2 to 4; the first cup at index 1 has none.
    case 4: DrawCup(c, index - 1); break;
    case 5:
        // Eight dots ring the ball. Their inner edge is at 0.34 - 0.06 = 0.28, clear of the ball's
        // radius of 0.2.
        for (int i = 0; i < 8; ++i) {
            const float t = std::numbers::pi_v<float> * 0.25f * static_cast<float>(i);
            c.Oval(0.5f + 0.34f * std::cos(t), 0.5f + 0.34f * std::sin(t), 0.06f, 0.06f, kWhite);
        }
        DrawBall(c, 0.2f);
        break;
    case 6:
        DrawBall(c, 0.22f);
        c.Line(0.1f, 0.8f, 0.3f, 0.62f, 0.06f, kWhite);
        c.Line(0.9f, 0.8f, 0.7f, 0.62f, 0.06f, kWhite);
        break;
    default:
        c.Fill(c.Poly({{0.2f, 0.7f}, {0.2f, 0.3f}, {0.35f, 0.5f}, {0.5f, 0.25f}, {0.65f, 0.5f}, {0.8f, 0.3f},
                       {0.8f, 0.7f}}),
               kWhite);
        break;
    }
}

// Lays the bands side by side from the left, or from the top when not vertical. The shares have to
// add up to 1 to fill the flag, as 0.25, 0.5 and 0.25 do.
void Bands(Canvas& c, bool vertical, std::initializer_list<std::pair<float, Color>> bands)
{
    float at = 0.0f;
    for (const auto& [share, colour] : bands) {
        if (vertical)
            c.Rect(at, 0, share, 1, colour);
        else
            c.Rect(0, at, 1, share, colour);
        at += share;
    }
}

// Paints the ground first and emblems over it. An index past the listed cases gets the striped
// flag at the end.
void DrawFlag(Canvas& c, int index)
{
    const Color red = Color::FromBytes(206, 17, 38);
    const Color white = Color::White();
    const Color blue = Color::FromBytes(0, 56, 147);
    const Color green = Color::FromBytes(0, 140, 69);
    const Color gold = Color::FromBytes(255, 206, 0);
    const float third = 1.0f / 3.0f;
    switch (index) {
    case 0:
        Bands(c, false, {{third, Color::FromBytes(116, 172, 223)}, {third, white}, {third, Color::FromBytes(116, 172, 223)}});
        c.Oval(0.5f, 0.5f, 0.07f, 0.1f, Color::FromBytes(246, 180, 14));
        break;
    case 1:
        c.Rect(0, 0, 1, 1, Color::FromBytes(0, 156, 59));
        c.Fill(c.Poly({{0.5f, 0.1f}, {0.92f, 0.5f}, {0.5f, 0.9f}, {0.08f, 0.5f}}), Color::FromBytes(255, 223, 0));
        c.Oval(0.5f, 0.5f, 0.17f, 0.25f, Color::FromBytes(0, 39, 118));
        break;
    case 2:
        c.Rect(0, 0, 1, 1, white);
        c.Rect(0.44f, 0, 0.12f, 1, red);
        c.Rect(0, 0.41f, 1, 0.18f, red);
        break;
    case 3: Bands(c, true, {{third, blue}, {third, white}, {third, red}}); break;
    case 4: Bands(c, false, {{third, Color::Black()}, {third, Color::FromBytes(221, 0, 0)}, {third, gold}}); break;
    case 5: Bands(c, true, {{third, green}, {third, white}, {third, red}}); break;
    case 6:
        Bands(c, true, {{third, Color::FromBytes(0, 104, 71)}, {third, white}, {third, red}});
        c.Oval(0.5f, 0.5f, 0.06f, 0.09f, Color::FromBytes(140, 90, 40));
        break;
    case 7: Bands(c, false, {{third, Color::FromBytes(174, 28, 40)}, {third, white}, {third, Color::FromBytes(33, 70, 139)}}); break;
    case 8:
        Bands(c, true, {{0.4f, Color::FromBytes(0, 102, 0)}, {0.6f, Color::FromBytes(255, 0, 0)}});
        c.Oval(0.4f, 0.5f, 0.1f, 0.15f, gold);
        break;
    case 9: Bands(c, false, {{third, white}, {third, Color::FromBytes(0, 57, 166)}, {third, Color::FromBytes(213, 43, 30)}}); break;
    case 10:
        c.Rect(0, 0, 1, 1, Color::FromBytes(0, 94, 184));
        c.Line(0, 0, 1, 1, 0.1f, white);
        c.Line(0, 1, 1, 0, 0.1f, white);
        break;
    case 11: Bands(c, false, {{0.25f, Color::FromBytes(170, 21, 27)}, {0.5f, Color::FromBytes(241, 191, 0)}, {0.25f, Color::FromBytes(170, 21, 27)}}); break;
    case 12:
        c.Rect(0, 0, 1, 1, Color::FromBytes(227, 10, 23));
        // The radii differ because the flag is 96 by 64: 0.16 * 96 and 0.24 * 64 are both 15.36
        // pixels, a true circle. The next oval, smaller and shifted right in the ground colour,
        // leaves a crescent.
        c.Oval(0.4f, 0.5f, 0.16f, 0.24f, white);
        c.Oval(0.44f, 0.5f, 0.13f, 0.19f, Color::FromBytes(227, 10, 23));
        c.Oval(0.62f, 0.5f, 0.05f, 0.075f, white);
        break;
    default:
        // Even stripes are red, so the first and the last of the 13 are red. The corner field is
        // 7/13 high and ends exactly on a stripe's edge.
        for (int i = 0; i < 13; ++i) c.Rect(0, static_cast<float>(i) / 13.0f, 1, 1.0f / 13.0f, i % 2 ? white : Color::FromBytes(178, 34, 52));
        c.Rect(0, 0, 0.4f, 7.0f / 13.0f, Color::FromBytes(60, 59, 110));
        break;
    }
}

} // namespace

// The list index is the gender: DrawHead uses the female geometry for 1 and the male one for 0.
const SpriteList& AvatarArt::Heads()
{
    static const SpriteList list = Drawn(2, "Head", kFaceW, kFaceH, DrawHead);
    return list;
}

// Both lists are built on the first call, whichever gender is asked for, because both statics are
// initialised before the return.
const SpriteList& AvatarArt::Faces(bool female)
{
    static const SpriteList male =
        Drawn(MaleFaceCount, "MaleFace", kFaceW, kFaceH, [](Canvas& c, int i) { DrawFace(c, i, false); });
    static const SpriteList women =
        Drawn(FemaleFaceCount, "FemaleFace", kFaceW, kFaceH, [](Canvas& c, int i) { DrawFace(c, i, true); });
    return female ? women : male;
}

// Painted in white; Avatar::UpdateHairColor tints hair and facial hair together.
const SpriteList& AvatarArt::HairStyles(bool female)
{
    static const SpriteList male = Drawn(MaleHairCount, "MaleHair", kFaceW, kFaceH, DrawMaleHair);
    static const SpriteList women = Drawn(FemaleHairCount, "FemaleHair", kFaceW, kFaceH, DrawFemaleHair);
    return female ? women : male;
}

const SpriteList& AvatarArt::FacialHairStyles()
{
    static const SpriteList list = Drawn(FacialHairCount, "FacialHair", kFaceW, kFaceH, DrawFacialHair);
    return list;
}

const SpriteList& AvatarArt::Accessories()
{
    static const SpriteList list = Drawn(AccessoryCount, "Accessory", kFaceW, kFaceH, DrawAccessory);
    return list;
}

// These carry their own colours, which is why Avatar::UpdateClothes sets a white tint.
const SpriteList& AvatarArt::Clothes(bool female)
{
    static const SpriteList male =
        Drawn(ClothesCount, "MaleClothes", kBodyW, kBodyH, [](Canvas& c, int i) { DrawClothes(c, i, false); });
    static const SpriteList women =
        Drawn(ClothesCount, "FemaleClothes", kBodyW, kBodyH, [](Canvas& c, int i) { DrawClothes(c, i, true); });
    return female ? women : male;
}

// Three shirts for the three necks that Shirt knows; Avatar::SetPlayerClothes clamps its id to the
// same range of 0 to 2.
const SpriteList& AvatarArt::PlayerShirts()
{
    static const SpriteList list = Drawn(3, "Shirt", kBodyW, kBodyH, DrawShirt);
    return list;
}

// Avatar::SetPlayerClothes asks for patterns by its id minus 1, so shirt id 1 goes with pattern 0.
const SpriteList& AvatarArt::PlayerPatterns()
{
    static const SpriteList list = Drawn(PatternCount, "Pattern", kBodyW, kBodyH, DrawPattern);
    return list;
}

// Has the same count as the foregrounds, so one index picks a matching pair.
const SpriteList& AvatarArt::BadgeBackgrounds()
{
    static const SpriteList list = Drawn(BadgeShapeCount, "BadgeBackground", kBadge, kBadge, DrawBadgeBackground);
    return list;
}

const SpriteList& AvatarArt::BadgeForegrounds()
{
    static const SpriteList list = Drawn(BadgeShapeCount, "BadgeForeground", kBadge, kBadge, DrawBadgeForeground);
    return list;
}

const SpriteList& AvatarArt::CompetitionBadges()
{
    static const SpriteList list = Drawn(CompetitionBadgeCount, "CompetitionBadge", kBadge, kBadge, DrawCompetition);
    return list;
}

// A single sprite, so the lambda runs once on the first call and no list is needed.
const std::shared_ptr<host::Sprite>& AvatarArt::CompetitionBackground()
{
    static const std::shared_ptr<host::Sprite> disc = [] {
        Canvas c(kBadge, kBadge);
        c.Oval(0.5f, 0.5f, 0.48f, 0.48f, kWhite);
        return c.Sprite("CompetitionBackground");
    }();
    return disc;
}

const SpriteList& AvatarArt::CountryFlags()
{
    static const SpriteList list = Drawn(FlagCount, "Flag", kFlagW, kFlagH, DrawFlag);
    return list;
}

const std::shared_ptr<host::Sprite>& AvatarArt::Logo()
{
    static const std::shared_ptr<host::Sprite> logo = [] {
        Canvas c(kBadge, kBadge);
        c.Oval(0.5f, 0.5f, 0.48f, 0.48f, Color::FromBytes(20, 60, 120));
        // Painted over the disc, whose blue shows through the ball's pentagon.
        DrawBall(c, 0.3f);
        return c.Sprite("StandardLogo");
    }();
    return logo;
}
