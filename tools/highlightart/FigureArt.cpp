#include "tools/highlightart/FigureArt.h"

#include "match/ZBLData.h"
#include "screens/highlights/Colourizer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kCanvas = 64;
// The feet: the anchor every layer's corners are measured from.
constexpr int kFootX = 32;
constexpr int kFootY = 52;
constexpr float kPi = 3.14159265f;

enum class Part { None, Outline, Shirt, Sleeve, Shorts, Stripe, Socks, Boots, Skin, Hair, HairLong };

// How one frame stands: turned by `angle` about the feet (0 upright), leaning into its heading,
// legs and arms swung, lifted off the ground.
struct Pose {
    float angle = 0.0f;
    float facingX = 0.0f;
    float facingY = 1.0f;
    float swing = 0.0f;
    float lift = 0.0f;
    bool armsUp = false;
    bool armsOut = false;
    bool lying = false;
};

// Open across, so that a box about x = 0 covers the same pixels on both sides.
bool InBox(float x, float y, float x0, float x1, float y0, float y1) { return x > x0 && x < x1 && y >= y0 && y < y1; }

// The body part at (x, y) of an upright body (feet at 0, up the screen), x across it.
Part BodyPart(const Pose& pose, float x, float y)
{
    const float side = pose.facingX;
    // Seen from behind (heading up the screen) the hair covers the head; from the front only its top.
    const float headX = 0.0f + 1.0f * side, headY = 28.5f;
    const float dx = x - headX, dy = y - headY;
    if (dx * dx + dy * dy < 4.2f * 4.2f) {
        const bool back = pose.facingY > 0.3f;
        if (dy > 1.5f || back || dx * side < -1.5f) return Part::Hair;
        if (dy < -2.5f && back) return Part::HairLong;
        return Part::Skin;
    }
    if (dx * dx + (dy + 4.5f) * (dy + 4.5f) < 3.0f * 3.0f && (pose.facingY > 0.3f || dx * side < -1.0f)) return Part::HairLong;
    const float torsoHalf = 4.5f - 1.2f * std::abs(side);
    if (InBox(x, y, -torsoHalf, torsoHalf, 15.0f, 24.5f)) return Part::Shirt;
    // Arms: swung against the legs, or raised, or held out.
    for (int arm = -1; arm <= 1; arm += 2) {
        const float shoulder = arm * (torsoHalf + 1.2f);
        float ax = x - shoulder - (pose.armsOut ? arm * 2.5f : 0.0f) + arm * pose.swing * side * 0.5f;
        float ay = y;
        if (pose.armsUp) {
            if (InBox(ax, ay, -1.2f, 1.2f, 23.5f, 33.0f)) return ay > 29.5f ? Part::Skin : Part::Sleeve;
        } else if (InBox(ax, ay, -1.2f, 1.2f, 15.0f + std::abs(pose.swing) * 0.3f, 24.0f)) {
            return ay > 20.5f ? Part::Sleeve : Part::Skin;
        }
    }
    if (InBox(x, y, -torsoHalf, torsoHalf, 11.0f, 15.0f)) return std::abs(x) > torsoHalf - 1.2f ? Part::Stripe : Part::Shorts;
    for (int leg = -1; leg <= 1; leg += 2) {
        const float lx = x - leg * 2.0f * (1.0f - 0.5f * std::abs(side)) - leg * pose.swing * side;
        if (InBox(lx, y, -1.3f, 1.3f, 0.0f, 11.0f)) return y < 2.0f ? Part::Boots : y < 7.5f ? Part::Socks : Part::Skin;
    }
    return Part::None;
}

Pose PoseOf(int frame)
{
    const ZBLData::FrameBlock* block = nullptr;
    for (const ZBLData::FrameBlock& b : ZBLData::FrameBlocks)
        if (frame >= b.first) block = &b;
    const int offset = frame - block->first;
    const int direction = block->directions[offset / block->stepCount];
    const int step = block->firstStep + offset % block->stepCount;
    const std::string name = block->name;
    Pose pose;
    pose.facingX = std::sin(direction * kPi / 4.0f);
    pose.facingY = std::cos(direction * kPi / 4.0f);
    if (std::abs(pose.facingX) < 1e-4f) pose.facingX = 0.0f;
    if (name == "RUN" || name == "G_RUN") pose.swing = 2.5f * std::sin(step * kPi / 4.0f);
    if (name == "THROW" || name == "G_STAND") pose.armsUp = name == "THROW" && step == 1;
    if (name == "SHIELD" || name == "G_STAND") pose.armsOut = true;
    if (name == "JUMPHEAD") {
        pose.lift = 3.0f * static_cast<float>(step);
        pose.armsUp = step == 1;
    }
    // Lying: the body turns toward its heading (across the screen, or lengthened along it).
    const float toward = pose.facingX >= 0.0f ? 1.0f : -1.0f;
    if (name == "FALL") pose.angle = toward * (step == 1 ? 0.6f : 1.45f), pose.lying = step == 2;
    if (name == "SLIDE") pose.angle = toward * 1.3f, pose.lying = true, pose.swing = 2.0f;
    if (name == "DIVEHEAD") pose.angle = toward * 1.5f, pose.lying = true, pose.armsUp = true;
    if (name == "G_DIVEL") pose.angle = -(0.45f + 0.35f * static_cast<float>(step)), pose.armsUp = true, pose.lying = step >= 2;
    if (name == "G_DIVER") pose.angle = 0.45f + 0.35f * static_cast<float>(step), pose.armsUp = true, pose.lying = step >= 2;
    if (pose.facingX == 0.0f && name != "G_DIVEL" && name != "G_DIVER") pose.angle = 0.0f;
    return pose;
}

// The frame that is drawn as the mirror of another, so that each pair mirrors exactly.
int MirrorSource(int frame)
{
    const int mirror = ZBLData::iFlipX[static_cast<size_t>(frame)];
    return mirror < frame ? mirror : -1;
}

// Every pixel of the canvas: its part, with the outline around the body.
std::vector<Part> Parts(int frame)
{
    std::vector<Part> parts(kCanvas * kCanvas, Part::None);
    const int source = MirrorSource(frame);
    if (source >= 0) {
        const std::vector<Part> original = Parts(source);
        for (int y = 0; y < kCanvas; ++y)
            for (int x = 0; x < kCanvas; ++x) parts[static_cast<size_t>(y * kCanvas + x)] = original[static_cast<size_t>(y * kCanvas + kCanvas - 1 - x)];
        return parts;
    }
    const Pose pose = PoseOf(frame);
    const float c = std::cos(pose.angle), s = std::sin(pose.angle);
    for (int py = 0; py < kCanvas; ++py)
        for (int px = 0; px < kCanvas; ++px) {
            const float x = static_cast<float>(px - kFootX) + 0.5f;
            const float y = static_cast<float>(kFootY - py) - 0.5f - pose.lift;
            // Into the body's own frame: turned back by its angle, squashed when it lies (seen
            // from above it is shorter along the screen).
            float bx = x * c - y * s;
            float by = x * s + y * c;
            if (pose.lying) by = by * 1.05f;
            parts[static_cast<size_t>(py * kCanvas + px)] = BodyPart(pose, bx, by + (pose.lying ? 2.0f : 0.0f));
        }
    std::vector<Part> outlined = parts;
    for (int py = 1; py < kCanvas - 1; ++py)
        for (int px = 1; px < kCanvas - 1; ++px) {
            if (parts[static_cast<size_t>(py * kCanvas + px)] != Part::None) continue;
            for (const auto& [ox, oy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
                if (parts[static_cast<size_t>((py + oy) * kCanvas + px + ox)] != Part::None) outlined[static_cast<size_t>(py * kCanvas + px)] = Part::Outline;
        }
    return outlined;
}

host::Color32 Marker(int hue, int px)
{
    // Lit from the left: lighter on that side, darker on the other, about lightness 128.
    const int shade = std::clamp(12 - (px % 7) * 3, -12, 12);
    return Colourizer::Colourize_HSL_to_RGB({static_cast<uint8_t>(hue), 255, static_cast<uint8_t>(128 + shade), 255});
}

host::Color32 Grey(int level) { return {static_cast<uint8_t>(level), static_cast<uint8_t>(level), static_cast<uint8_t>(level), 255}; }

// The shirt's marker under a kit pattern: Primary (hue 0) or Secondary (85).
int ShirtHue(int pattern, int px, int py)
{
    switch (pattern) {
    case ZBLData::ZBLKIT_STRIPES: return (px / 2) % 2 ? 85 : 0;
    case ZBLData::ZBLKIT_HOOPS: return (py / 2) % 2 ? 85 : 0;
    case ZBLData::ZBLKIT_HLINE: return py % 10 == 4 || py % 10 == 5 ? 85 : 0;
    case ZBLData::ZBLKIT_VLINE: return px == kFootX || px == kFootX - 1 ? 85 : 0;
    case ZBLData::ZBLKIT_QUADS: return (px < kFootX) != (py % 10 < 5) ? 85 : 0;
    case ZBLData::ZBLKIT_DIAG: return std::abs((px - kFootX) - (py % 10 - 5)) <= 1 ? 85 : 0;
    default: return 0;
    }
}

host::Color32 Colour(FigureArt::Layer layer, int pattern, Part part, int px, int py)
{
    const host::Color32 none{0, 0, 0, 0};
    const int light = 255 - (px % 5) * 12;
    switch (layer) {
    case FigureArt::Layer::Skin: return part == Part::Skin ? Grey(light) : none;
    case FigureArt::Layer::Hair: return part == Part::Hair ? Grey(light) : none;
    case FigureArt::Layer::HairLong: return part == Part::Hair || part == Part::HairLong ? Grey(light) : none;
    case FigureArt::Layer::Kit: break;
    }
    switch (part) {
    case Part::None: return none;
    case Part::Outline: return Grey(110);
    case Part::Shirt: return Marker(ShirtHue(pattern, px, py), px);
    case Part::Sleeve: return Marker(pattern == ZBLData::ZBLKIT_VILLA ? 85 : ShirtHue(pattern, px, py), px);
    case Part::Shorts: return Marker(169, px);
    case Part::Stripe: return Marker(127, px);
    case Part::Socks: return Marker(182, px);
    case Part::Boots: return {0, 0, 0, 255};
    // Skin, hair and long hair lie under their own layers: covered parts in grey.
    default: return Grey(170);
    }
}

ArtSprite Crop(const ArtImage& canvas)
{
    int x0 = kCanvas, y0 = kCanvas, x1 = -1, y1 = -1;
    for (int y = 0; y < kCanvas; ++y)
        for (int x = 0; x < kCanvas; ++x)
            if (canvas.Get(x, y).a != 0) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < 0) throw std::runtime_error("a player frame without pixels");
    ArtSprite sprite;
    sprite.image = ArtImage(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) sprite.image.At(x - x0, y - y0) = canvas.Get(x, y);
    sprite.tlx = static_cast<int16_t>(x0 - kFootX);
    sprite.tly = static_cast<int16_t>(y0 - kFootY);
    return sprite;
}

} // namespace

std::vector<ArtSprite> FigureArt::Block(Layer layer, int kitPattern)
{
    std::vector<ArtSprite> sprites;
    for (int frame = 0; frame < ZBLData::iPlayerFrameCount; ++frame) {
        const std::vector<Part> parts = Parts(frame);
        ArtImage canvas(kCanvas, kCanvas);
        for (int y = 0; y < kCanvas; ++y)
            for (int x = 0; x < kCanvas; ++x) canvas.At(x, y) = Colour(layer, kitPattern, parts[static_cast<size_t>(y * kCanvas + x)], x, y);
        sprites.push_back(Crop(canvas));
    }
    return sprites;
}

void FigureArt::WriteAll(ArtFiles& files)
{
    struct Output {
        const char* name;
        Layer layer;
        int pattern;
        int maxRows;
    };
    std::vector<Output> outputs = {{"ZBL/KITS/HAIR", Layer::Hair, 0, 60},
                                   {"ZBL/KITS/HAIRLONG", Layer::HairLong, 0, 60},
                                   {"ZBL/KITS/SKIN", Layer::Skin, 0, 250}};
    for (int kit = 0; kit < KitPatterns; ++kit)
        outputs.push_back({ZBLData::sKitNames[static_cast<size_t>(kit)].c_str(), Layer::Kit, kit, 290});
    for (const Output& out : outputs) {
        std::vector<ArtElement> elements;
        const ArtImage page = ArtFiles::ShelfPack(Block(out.layer, out.pattern), 1024, elements);
        if (page.height > out.maxRows)
            throw std::runtime_error(std::string(out.name) + " takes " + std::to_string(page.height) + " rows, over " +
                                     std::to_string(out.maxRows));
        files.WritePng(std::string(out.name) + "/Image.png", page);
        files.WriteElements(out.name, elements, 1024);
    }
}
