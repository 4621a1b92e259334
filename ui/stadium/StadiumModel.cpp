/*
 * Generates the grounds as one mesh of flat quads and boxes and records in the stadium controller
 * what was made. Build creates a Builder, whose constructor adds the materials, and then runs its
 * four stages: ground, stadium tiers, building families and camera figures. The larger steps add a
 * named part, hand its number to drawing helpers that end in AddQuad, and store that number in an
 * area beside a focus point and a hidden works part. The families also share a running ground plan
 * in the builder, reset for each level and widened as pieces are placed. Part numbers follow the
 * order of the calls.
 */
#include "ui/stadium/StadiumModel.h"

#include "host/ui/Mesh3D.h"
#include "ui/stadium/CameraController.h"
#include "ui/stadium/StadiumController.h"

#include <algorithm>
#include <array>
#include <string>

using host::Color;
using host::Mesh3D;
using host::Vector3;
using Area = StadiumController::StadiumArea;

namespace {

// Half sizes, measured from the pitch centre at the origin. With kGap they put the front edges of
// the stands at x = ±5.8 and z = ±4.0, and the corners, floodlights and fences start from the same
// sums, so a change here moves them together. The building families have fixed places and do not
// follow.
constexpr float kHalfLength = 5.0f;  // the pitch, along x
constexpr float kHalfWidth = 3.2f;   // along z
constexpr float kGap = 0.8f;         // from the touchline to the first row
constexpr float kRowDepth = 0.45f;
constexpr float kRowHeight = 0.3f;
const Vector3 kUp{0, 1, 0};

// Where each building family stands.
const Vector3 kClubHouse{-21.0f, 0, -3.0f};
const Vector3 kYouth{-19.0f, 0, 16.0f};
const Vector3 kTraining{0, 0, 23.0f};
const Vector3 kFitness{19.0f, 0, 16.0f};
const Vector3 kMedical{21.0f, 0, -3.0f};

// One stand along a side of the pitch: its front edge's middle, the way along it and the way
// away from the pitch.
struct Side {
    // The middle of the front edge at ground height. `along` and `out` are unit vectors, so
    // distances given to At() are plain world units.
    Vector3 origin;
    Vector3 along;
    Vector3 out;
    float length;
};

// The order matters: a tier with n stands takes the first n entries, and roofs are handed out from
// the front as well. The two long sides (11.6) therefore come before the short ones (8.0), and
// entry 0, on the -z side, is the main stand that SeatingWorks fences off.
const std::array<Side, 4> kSides = {{
    {{0, 0, -(kHalfWidth + kGap)}, {1, 0, 0}, {0, 0, -1}, 2 * (kHalfLength + kGap)},
    {{0, 0, kHalfWidth + kGap}, {1, 0, 0}, {0, 0, 1}, 2 * (kHalfLength + kGap)},
    {{-(kHalfLength + kGap), 0, 0}, {0, 0, 1}, {-1, 0, 0}, 2 * (kHalfWidth + kGap)},
    {{kHalfLength + kGap, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2 * (kHalfWidth + kGap)},
}};

// What each stadium tier is: how many sides have stands, rows at its first seating stage, a
// second tier above, roofs, filled corners, floodlights.
struct TierShape {
    int sides;
    // Rows at seating stage 0; Stadium() adds one row per further stage. With five stages the
    // first tier goes from 2 rows to 6.
    int rows;
    // Zero means no second tier, which also switches the depth and corner height sums in Stands().
    int upperRows;
    int roofedSides;  // the long sides first
    bool corners;
    bool lights;
};

// Indexed by tier from 0, while part names count from 1. The first five entries must be the ones
// with seating stages, because Stadium() picks them by t < 5.
const std::array<TierShape, StadiumController::kStadiumTiers> kTiers = {{
    {1, 2, 0, 0, false, false},
    {2, 3, 0, 0, false, false},
    {4, 3, 0, 0, false, true},
    {4, 4, 0, 0, true, true},
    {4, 5, 0, 2, true, true},
    {4, 9, 0, 4, true, true},
    {4, 7, 6, 4, true, true},
}};

class Builder {
public:
    Builder(Mesh3D& mesh, StadiumController& stadium, CameraController& camera)
        : m_mesh(mesh), m_stadium(stadium), m_camera(camera)
    {
        // AddMaterial returns the number that the quads refer to, so the materials have to exist
        // before any drawing method runs.
        m_grass = mesh.AddMaterial("Grass", Color(0.36f, 0.58f, 0.3f));
        m_pitch = mesh.AddMaterial("Pitch", Color(0.3f, 0.66f, 0.32f));
        m_line = mesh.AddMaterial("Line", Color(0.95f, 0.95f, 0.95f));
        m_path = mesh.AddMaterial("Path", Color(0.62f, 0.6f, 0.57f));
        m_concrete = mesh.AddMaterial("Concrete", Color(0.78f, 0.77f, 0.74f));
        m_seat = mesh.AddMaterial("Seat", Color(0.5f, 0.5f, 0.5f));
        m_roof = mesh.AddMaterial("Roof", Color(0.88f, 0.89f, 0.92f));
        m_steel = mesh.AddMaterial("Steel", Color(0.42f, 0.44f, 0.48f));
        m_fence = mesh.AddMaterial("Fence", Color(0.96f, 0.55f, 0.12f));
        m_crane = mesh.AddMaterial("Crane", Color(0.97f, 0.8f, 0.16f));
        m_brick = mesh.AddMaterial("Brick", Color(0.68f, 0.38f, 0.3f));
        m_wall = mesh.AddMaterial("Wall", Color(0.93f, 0.91f, 0.86f));
        m_glass = mesh.AddMaterial("Glass", Color(0.45f, 0.64f, 0.8f));
        m_water = mesh.AddMaterial("Water", Color(0.3f, 0.6f, 0.9f));
        m_cross = mesh.AddMaterial("Cross", Color(0.86f, 0.15f, 0.15f));
    }

    void Grounds()
    {
        // The surfaces below overlap at height 0 and go from the widest to the finest: grass,
        // paths, concrete apron, pitch, lines. Keep that order when adding one. The grass is 36
        // tiles of 20 by 20, covering -60 to 60 both ways.
        const int land = m_mesh.AddPart("Land", -1, true);
        for (float x = -60; x < 60; x += 20)
            for (float z = -60; z < 60; z += 20) Flat(land, {x, 0, z}, {x + 20, 0, z + 20}, m_grass);
        Flat(land, {-12.5f, 0, -16.0f}, {12.5f, 0, -12.5f}, m_path);
        Flat(land, {kClubHouse.x - 3, 0, -5.0f}, {kMedical.x + 3, 0, -4.0f}, m_path);
        Flat(land, {-0.6f, 0, 12.5f}, {0.6f, 0, kTraining.z - 5}, m_path);
        const float apronX = kHalfLength + kGap;
        const float apronZ = kHalfWidth + kGap;
        // The apron fills the rectangle up to the stands, 11.6 by 8.0. The pitch laid on it goes
        // 0.4 past the touchlines, which leaves a concrete border 0.4 wide.
        Flat(land, {-apronX, 0, -apronZ}, {apronX, 0, apronZ}, m_concrete);
        Flat(land, {-kHalfLength - 0.4f, 0, -kHalfWidth - 0.4f}, {kHalfLength + 0.4f, 0, kHalfWidth + 0.4f}, m_pitch);
        PitchLines(land, {0, 0, 0}, kHalfLength, kHalfWidth);
    }

    void Stadiums()
    {
        // The tiers are built on the same spot, one part each, so their geometry overlaps and
        // showing the right one is a matter of part visibility.
        for (int t = 0; t < StadiumController::kStadiumTiers; ++t) Stadium(t);
    }

    void Families()
    {
        // The callback draws just the shape of one level; Family() makes the part and fills the
        // area around it.
        Family(m_stadium._facilities, "Club House", kClubHouse, [this](int part, int level) { ClubHouse(part, level); });
        Family(m_stadium._youthGrounds, "Youth Ground", kYouth, [this](int part, int level) { YouthGround(part, level); });
        Family(m_stadium._trainingGrounds, "Training Ground", kTraining, [this](int part, int level) { TrainingGround(part, level); });
        Family(m_stadium._fitness, "Fitness Centre", kFitness, [this](int part, int level) { FitnessCentre(part, level); });
        Family(m_stadium._medical, "Medical Centre", kMedical, [this](int part, int level) { MedicalCentre(part, level); });
    }

    void Cameras()
    {
        // Portrait figures; a landscape view takes half the distances.
        m_camera._stadiumSettings = {100.0f, 16.0f, 10, 80, 38.0f, 0.0f, 64.0f};
        // The sixth figure mirrors with the building's place: 35 for the club house at x = -21 and
        // -35 for the medical centre at x = 21, likewise 20 and -20 for youth and fitness.
        m_camera._facilitySettings = {70.0f, 10.0f, 10, 80, 35.0f, 35.0f, 28.0f};
        m_camera._youthSettings = {70.0f, 10.0f, 10, 80, 40.0f, 20.0f, 36.0f};
        m_camera._trainingGroundSettings = {80.0f, 10.0f, 10, 80, 40.0f, 0.0f, 42.0f};
        m_camera._fitnessSettings = {70.0f, 10.0f, 10, 80, 40.0f, -20.0f, 30.0f};
        m_camera._medicalSettings = {70.0f, 10.0f, 10, 80, 35.0f, -35.0f, 26.0f};
    }

private:
    // Turns stand coordinates into world ones, so that one stand routine serves four sides. On
    // side 0, u = -5.8, depth = 0.45 and h = 0.3 give (-5.8, 0.3, -4.45).
    Vector3 At(const Side& s, float u, float depth, float h) const { return s.origin + s.along * u + s.out * depth + kUp * h; }

    void Flat(int part, Vector3 lo, Vector3 hi, int material)
    {
        // The height comes from lo.y alone; hi.y is ignored.
        m_mesh.AddQuad(part, {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}, kUp, material);
    }

    // Top and four sides.
    void Box(int part, Vector3 lo, Vector3 hi, int side, int top)
    {
        // `lo` must be the smaller corner on each axis, otherwise the faces end up opposite to the
        // normals passed with them. There is no bottom face, so a raised box is open when seen
        // from below.
        m_mesh.AddQuad(part, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, kUp, top);
        m_mesh.AddQuad(part, {lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}, {0, 0, -1}, side);
        m_mesh.AddQuad(part, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}, {0, 0, 1}, side);
        m_mesh.AddQuad(part, {lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}, {-1, 0, 0}, side);
        m_mesh.AddQuad(part, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {1, 0, 0}, side);
    }

    void Box(int part, Vector3 centre, Vector3 size, int material)
    {
        // `centre` is the middle of the foot, not of the volume: the box rises from centre.y to
        // centre.y + size.y.
        Box(part, centre - Vector3(size.x / 2, 0, size.z / 2), centre + Vector3(size.x / 2, size.y, size.z / 2), material, material);
    }

    void PitchLines(int part, Vector3 c, float hl, float hw)
    {
        const float w = 0.07f;
        // The outer lines lie inside the hl by hw rectangle, so the marked pitch is exactly as
        // large as asked; the halfway line straddles the middle.
        Flat(part, c + Vector3(-hl, 0, -hw), c + Vector3(hl, 0, -hw + w), m_line);
        Flat(part, c + Vector3(-hl, 0, hw - w), c + Vector3(hl, 0, hw), m_line);
        Flat(part, c + Vector3(-hl, 0, -hw), c + Vector3(-hl + w, 0, hw), m_line);
        Flat(part, c + Vector3(hl - w, 0, -hw), c + Vector3(hl, 0, hw), m_line);
        Flat(part, c + Vector3(-w / 2, 0, -hw), c + Vector3(w / 2, 0, hw), m_line);
        // The boxes scale with the pitch. For the main one (5.0 by 3.2) they are 1.6 deep and 1.92
        // to either side of the middle.
        const float boxDepth = hl * 0.32f;
        const float boxHalf = hw * 0.6f;
        for (float end : {-1.0f, 1.0f}) {
            const float x0 = end * hl;
            const float x1 = end * (hl - boxDepth);
            // At the left end x0 = -5.0 and x1 = -3.4, at the right end 5.0 and 3.4, so min and
            // max are needed to keep the smaller corner first.
            Flat(part, c + Vector3(std::min(x0, x1), 0, -boxHalf), c + Vector3(std::max(x0, x1), 0, -boxHalf + w), m_line);
            Flat(part, c + Vector3(std::min(x0, x1), 0, boxHalf - w), c + Vector3(std::max(x0, x1), 0, boxHalf), m_line);
            Flat(part, c + Vector3(x1 - w / 2, 0, -boxHalf), c + Vector3(x1 + w / 2, 0, boxHalf), m_line);
        }
        // The centre mark is a square outline made of two fills: a line-coloured square, then a
        // pitch-coloured one smaller by the line width. The second has to follow the first, and it
        // also covers the halfway line inside the mark.
        Flat(part, c + Vector3(-hl * 0.12f, 0, -hl * 0.12f), c + Vector3(hl * 0.12f, 0, hl * 0.12f), m_line);
        Flat(part, c + Vector3(-hl * 0.12f + w, 0, -hl * 0.12f + w), c + Vector3(hl * 0.12f - w, 0, hl * 0.12f - w), m_pitch);
    }

    // Rows stepping up and away from the pitch, from `base` high and `start` deep; returns its top.
    float Stand(int part, const Side& s, int rows, float start, float base, bool seatsOnly)
    {
        const float half = s.length / 2;
        // `h` is the top of the current row and `low` that of the row before, which is where the
        // riser starts. It is worked out from `base` each time, not summed up. With no rows the
        // function returns `base`.
        float h = base;
        for (int r = 0; r < rows; ++r) {
            const float d0 = start + r * kRowDepth;
            const float d1 = d0 + kRowDepth;
            const float low = h;
            h = base + (r + 1) * kRowHeight;
            m_mesh.AddQuad(part, At(s, -half, d0, h), At(s, half, d0, h), At(s, half, d1, h), At(s, -half, d1, h), kUp, m_seat);
            // The riser faces the pitch, hence the reversed `out`.
            m_mesh.AddQuad(part, At(s, -half, d0, low), At(s, half, d0, low), At(s, half, d0, h), At(s, -half, d0, h), -s.out, m_concrete);
            if (seatsOnly) continue;
            // End walls of a lower tier go down to the ground. Those of an upper tier stop 0.4
            // below its base, leaving the gap above the lower rows open at the ends: a base of 3.1
            // gives a floor of 2.7.
            const float floor = base > 0 ? base - 0.4f : 0.0f;
            m_mesh.AddQuad(part, At(s, -half, d0, floor), At(s, -half, d1, floor), At(s, -half, d1, h), At(s, -half, d0, h), -s.along, m_concrete);
            m_mesh.AddQuad(part, At(s, half, d0, floor), At(s, half, d1, floor), At(s, half, d1, h), At(s, half, d0, h), s.along, m_concrete);
        }
        const float back = start + rows * kRowDepth;
        // The back wall starts at the ground even for an upper tier and stands 0.3 above the last
        // row. The returned height leaves that 0.3 out.
        m_mesh.AddQuad(part, At(s, -half, back, 0), At(s, half, back, 0), At(s, half, back, h + 0.3f), At(s, -half, back, h + 0.3f), s.out, m_brick);
        return h;
    }

    void Roof(int part, const Side& s, float depth, float top)
    {
        // The roof sticks out 0.2 at both ends and 0.4 in front of the first row, and slopes down
        // to the back: over a top of 1.5 the front edge is at 3.0 and the rear at 2.2.
        const float half = s.length / 2 + 0.2f;
        const Vector3 a = At(s, -half, -0.4f, top + 1.5f), b = At(s, half, -0.4f, top + 1.5f);
        const Vector3 c = At(s, half, depth + 0.1f, top + 0.7f), d = At(s, -half, depth + 0.1f, top + 0.7f);
        m_mesh.AddQuad(part, a, b, c, d, kUp, m_roof);
        // Same four corners with the opposite normal, which gives the underside its own material.
        m_mesh.AddQuad(part, a, b, c, d, -kUp, m_steel);
    }

    // The stands of one tier at `rows` rows; returns how deep they reach.
    float Stands(int part, const TierShape& shape, int rows)
    {
        // Depth is the same for each side, so the last value computed in the loop holds for the
        // whole tier.
        float depth = rows * kRowDepth;
        for (int i = 0; i < shape.sides; ++i) {
            const Side& s = kSides[static_cast<size_t>(i)];
            float top = Stand(part, s, rows, 0.0f, 0.0f, false);
            if (shape.upperRows > 0) {
                // The upper tier starts at 55% of the lower one's depth and 1.0 above its top, so
                // it overhangs the rear rows. For 7 and 6 rows it starts 1.73 deep at height 3.1,
                // ends 4.43 deep and tops out at 4.9.
                top = Stand(part, s, shape.upperRows, rows * kRowDepth * 0.55f, top + 1.0f, false);
                depth = rows * kRowDepth * 0.55f + shape.upperRows * kRowDepth;
            }
            if (i < shape.roofedSides) Roof(part, s, depth, top);
        }
        // Repeats the height sum of the stands, since `top` is local to the loop: 7 × 0.3 + 6 ×
        // 0.3 + 1.0 = 4.9. If the step between tiers changes above, it must change here too.
        if (shape.corners) Corners(part, depth, rows * kRowHeight + (shape.upperRows > 0 ? shape.upperRows * kRowHeight + 1.0f : 0.0f));
        return depth;
    }

    void Corners(int part, float depth, float height)
    {
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                // Each corner is one solid block from the meeting point of two front edges
                // outwards, at 85% of the stand height. On the negative sides `outer` is the
                // smaller coordinate, so the corners are sorted before they reach Box().
                const Vector3 inner{sx * (kHalfLength + kGap), 0, sz * (kHalfWidth + kGap)};
                const Vector3 outer = inner + Vector3(sx * depth, height * 0.85f, sz * depth);
                Box(part, {std::min(inner.x, outer.x), 0, std::min(inner.z, outer.z)},
                    {std::max(inner.x, outer.x), outer.y, std::max(inner.z, outer.z)}, m_concrete, m_seat);
            }
    }

    void Floodlights(int part, float reach)
    {
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                // Masts stand 0.4 beyond the deepest stand on both axes and grow with it. A reach
                // of 3.15 puts them at x = ±9.35 and z = ±7.55, 10.15 high, with the lamp head on
                // top.
                const Vector3 foot{sx * (kHalfLength + kGap + reach + 0.4f), 0, sz * (kHalfWidth + kGap + reach + 0.4f)};
                Box(part, foot, {0.25f, 7.0f + reach, 0.25f}, m_steel);
                Box(part, foot + Vector3(0, 7.0f + reach, 0), {1.2f, 0.6f, 1.2f}, m_wall);
            }
    }

    // A fence round a ground plan and a crane at one corner.
    int Works(const std::string& name, int parent, Vector3 lo, Vector3 hi, float craneHeight)
    {
        // Shown only while works run.
        const int part = m_mesh.AddPart(name + " Works", parent);
        m_mesh.SetShown(part, false);
        const float h = 0.7f;
        const float t = 0.08f;
        // The four fence walls lie inside the plan, so the given rectangle is the outer edge of
        // the works.
        Box(part, {lo.x, 0, lo.z}, {hi.x, h, lo.z + t}, m_fence, m_fence);
        Box(part, {lo.x, 0, hi.z - t}, {hi.x, h, hi.z}, m_fence, m_fence);
        Box(part, {lo.x, 0, lo.z}, {lo.x + t, h, hi.z}, m_fence, m_fence);
        Box(part, {hi.x - t, 0, lo.z}, {hi.x, h, hi.z}, m_fence, m_fence);
        // The mast stands 0.8 inside the +x, -z corner. Its arm is lopsided: at height 5 it goes
        // 3.0 towards -x and 1.0 towards +x, with the steel weight hanging under the short end.
        const Vector3 mast{hi.x - 0.8f, 0, lo.z + 0.8f};
        Box(part, mast, {0.35f, craneHeight, 0.35f}, m_crane);
        Box(part, {mast.x - craneHeight * 0.6f, craneHeight, mast.z - 0.15f}, {mast.x + craneHeight * 0.2f, craneHeight + 0.3f, mast.z + 0.15f},
            m_crane, m_crane);
        Box(part, {mast.x + craneHeight * 0.12f, craneHeight - 0.5f, mast.z - 0.3f}, {mast.x + craneHeight * 0.2f, craneHeight, mast.z + 0.3f},
            m_steel, m_steel);
        return part;
    }

    void Stadium(int t)
    {
        const TierShape& shape = kTiers[static_cast<size_t>(t)];
        const std::string name = "Stadium " + std::to_string(t + 1);
        // The tier's part comes first because the seats and works take it as their parent.
        const int tier = m_mesh.AddPart(name);
        Area& area = m_stadium._stadiums[static_cast<size_t>(t)];
        area._objects = {tier};
        area._cameraFocus = {0, 0.5f, 0};
        // The limit of 5 must match the list in SeatingOf(), which does no range check. Null marks
        // a tier without seating stages.
        StadiumController::SeatingAreas* seating = t < 5 ? SeatingOf(t) : nullptr;
        float reach = 0.0f;
        if (!seating) {
            // The top tiers have no seating stages: their seats are the club's colour as they are.
            const int seats = m_mesh.AddPart(name + " Seats", tier);
            reach = Stands(seats, shape, shape.rows);
            // Appended, as are the off lists below, so building twice into one controller would
            // leave doubled entries.
            m_stadium._topStadiumSeats.push_back(seats);
        } else {
            std::array<int, StadiumController::kSeatingTiers> stages{};
            for (int s = 0; s < StadiumController::kSeatingTiers; ++s) {
                // The stage parts are all added before the areas are filled, since a stage's off
                // list needs the numbers of later stages too. `reach` keeps the deepest stage, so
                // that lights and fence clear the stands at full size.
                stages[static_cast<size_t>(s)] = m_mesh.AddPart(name + " Seating " + std::to_string(s + 1), tier);
                reach = std::max(reach, Stands(stages[static_cast<size_t>(s)], shape, shape.rows + s));
            }
            for (int s = 0; s < StadiumController::kSeatingTiers; ++s) {
                Area& stage = (*seating)[static_cast<size_t>(s)];
                stage._objects = {stages[static_cast<size_t>(s)]};
                // Stage areas exclude one another: stage 2 of five lists 0, 1, 3 and 4 as the
                // parts to turn off.
                for (int other = 0; other < StadiumController::kSeatingTiers; ++other)
                    if (other != s) stage._offObjects.push_back(stages[static_cast<size_t>(other)]);
                stage._cameraFocus = area._cameraFocus;
                stage._constructionFences = {SeatingWorks(name, tier, shape, s)};
            }
        }
        if (shape.lights) Floodlights(tier, reach);
        // The lamp heads end 1.0 beyond the stands (0.4 plus half of 1.2), so an edge of 1.2 keeps
        // them inside the fence.
        const float edge = reach + 1.2f;
        area._constructionFences = {Works(name, tier, {-(kHalfLength + kGap + edge), 0, -(kHalfWidth + kGap + edge)},
                                          {kHalfLength + kGap + edge, 0, kHalfWidth + kGap + edge}, 6.0f + reach)};
    }

    // One stretch of the main stand's back for each seating stage being built.
    int SeatingWorks(const std::string& name, int tier, const TierShape& shape, int stage)
    {
        const Side& s = kSides[0];
        // One row and 0.6 behind the back wall of this stage. Tier 1, stage 0 has 2 rows ending at
        // 0.9, and its works begin at 1.95.
        const float depth = (shape.rows + stage + 1) * kRowDepth + 0.6f;
        const float stretch = s.length / StadiumController::kSeatingTiers;
        const float u0 = -s.length / 2 + stage * stretch;
        // Side 0 points to -z, so `b` has the smaller z and the corners need sorting. The example
        // above covers x from -5.8 to -3.48 and z from -7.15 to -5.95.
        const Vector3 a = At(s, u0, depth, 0), b = At(s, u0 + stretch, depth + 1.2f, 0);
        return Works(name + " Seating " + std::to_string(stage + 1), tier, {std::min(a.x, b.x), 0, std::min(a.z, b.z)},
                     {std::max(a.x, b.x), 0, std::max(a.z, b.z)}, 3.5f);
    }

    StadiumController::SeatingAreas* SeatingOf(int t)
    {
        // Entry t belongs to the member numbered t + 1. Valid for t from 0 to 4; the pointers lead
        // into the controller, which keeps ownership.
        StadiumController::SeatingAreas* all[] = {&m_stadium._seatingUpgrades_level1, &m_stadium._seatingUpgrades_level2,
                                                   &m_stadium._seatingUpgrades_level3, &m_stadium._seatingUpgrades_level4,
                                                   &m_stadium._seatingUpgrades_level5};
        return all[t];
    }

    template <typename Make>
    void Family(StadiumController::LevelAreas& areas, const std::string& name, Vector3 centre, Make make)
    {
        for (int level = 1; level <= StadiumController::kLevels; ++level) {
            const int part = m_mesh.AddPart(name + " " + std::to_string(level));
            // Must be set before make(), which places pieces relative to m_centre and widens m_lo
            // and m_hi. Because the plan starts as the centre point, it contains that point even
            // if the pieces lie to one side, as with the single pitch of youth level 1.
            m_centre = centre;
            m_lo = m_hi = centre;
            make(part, level);
            Area& area = areas[static_cast<size_t>(level - 1)];
            area._objects = {part};
            // The middle of what this level covers, so the camera frames it all.
            area._cameraFocus = (m_lo + m_hi) * 0.5f + Vector3(0, 0.8f, 0);
            // The fence runs 1.0 outside the plan. Club house level 1 covers x from -22.85 to
            // -19.15, so its fence goes from -23.85 to -18.15.
            area._constructionFences = {Works(name + " " + std::to_string(level), part, m_lo - Vector3(1.0f, 0, 1.0f),
                                              m_hi + Vector3(1.0f, 0, 1.0f), 5.0f)};
        }
    }

    // A box standing on the ground, offset from the family's centre, kept in its ground plan.
    void Building(int part, Vector3 offset, Vector3 size, int side, int top)
    {
        const Vector3 c = m_centre + offset;
        const Vector3 lo = c - Vector3(size.x / 2, 0, size.z / 2);
        const Vector3 hi = c + Vector3(size.x / 2, size.y, size.z / 2);
        Box(part, lo, hi, side, top);
        // Anything drawn without Building() must call Spread() itself or it is left out of focus
        // and fence.
        Spread(lo, hi);
    }

    void Spread(Vector3 lo, Vector3 hi)
    {
        // Heights are dropped to keep the plan flat; the focus height is added in Family().
        m_lo = {std::min(m_lo.x, lo.x), 0, std::min(m_lo.z, lo.z)};
        m_hi = {std::max(m_hi.x, hi.x), 0, std::max(m_hi.z, hi.z)};
    }

    // A small pitch with its lines, on a ground part of its own.
    void SmallPitch(int part, Vector3 offset, float hl, float hw)
    {
        // The offset in the name tells the pitches of one level apart. Lines and grass go to this
        // ground part, while the upright goals below go to the building's part.
        const int ground = m_mesh.AddPart(m_mesh.part(part).name + " Pitch " + std::to_string(offset.x) + std::to_string(offset.z), part, true);
        const Vector3 c = m_centre + offset;
        Flat(ground, c - Vector3(hl + 0.3f, 0, hw + 0.3f), c + Vector3(hl + 0.3f, 0, hw + 0.3f), m_pitch);
        PitchLines(ground, c, hl, hw);
        Spread(c - Vector3(hl + 0.3f, 0, hw + 0.3f), c + Vector3(hl + 0.3f, 0, hw + 0.3f));
        for (float end : {-1.0f, 1.0f}) Box(part, c + Vector3(end * hl, 0, 0), {0.08f, 0.35f, 0.9f}, m_wall);
    }

    void ClubHouse(int part, int level)
    {
        const float width = 3.0f + level * 0.7f;
        const float height = 1.0f + level * 0.45f;
        // Levels add to what lower ones have. The annexes are placed from the current width, so
        // they keep touching the main block as it grows: at level 3 it is 5.1 wide and the wing
        // starts at 2.55.
        Building(part, {0, 0, 0}, {width, height, 3.0f}, m_brick, m_roof);
        Building(part, {0, 0, -1.55f}, {width * 0.8f, height * 0.55f, 0.1f}, m_glass, m_glass);
        if (level >= 3) Building(part, {width / 2 + 1.0f, 0, 0.6f}, {2.0f, height * 0.6f, 2.2f}, m_wall, m_roof);
        if (level >= 5) Building(part, {-width / 2 - 0.9f, 0, 0.4f}, {1.8f, height * 1.3f, 1.8f}, m_glass, m_roof);
        // The y offset lifts this block onto the roof.
        if (level >= 6) Building(part, {0, height, 0}, {width * 0.5f, 0.8f, 1.6f}, m_glass, m_roof);
    }

    void YouthGround(int part, int level)
    {
        // Levels above 4 add no pitches. i % 2 picks the column and i / 2 the row, so the fourth
        // sits at (2.6, 1.9) from the centre, with 0.2 and 0.4 left between neighbours.
        const int pitches = std::min(level, 4);
        for (int i = 0; i < pitches; ++i) SmallPitch(part, {(i % 2) * 5.2f - 2.6f, 0, (i / 2) * 3.8f - 1.9f}, 2.2f, 1.4f);
        if (level >= 3) Building(part, {-6.2f, 0, 0}, {1.8f, 0.9f + level * 0.15f, 2.6f}, m_wall, m_brick);
        if (level >= 5) Building(part, {0, 0, -4.6f}, {6.0f, 0.6f, 0.8f}, m_concrete, m_seat);
    }

    void TrainingGround(int part, int level)
    {
        // Integer division gives 1, 2, 2, 3, 3 and 4 pitches for levels 1 to 6. A lone pitch is
        // centred in x; from two on they sit at -4 and +4.
        const int pitches = std::min(1 + level / 2, 4);
        for (int i = 0; i < pitches; ++i) SmallPitch(part, {(i % 2) * 8.0f - (pitches > 1 ? 4.0f : 0.0f), 0, (i / 2) * 5.6f - 1.4f}, 3.5f, 2.3f);
        Building(part, {0, 0, -5.2f}, {2.0f + level * 0.8f, 0.9f + level * 0.2f, 1.8f}, m_wall, m_roof);
        if (level >= 6) Building(part, {-8.5f, 0, 1.4f}, {1.6f, 2.4f, 6.0f}, m_glass, m_roof);
    }

    void FitnessCentre(int part, int level)
    {
        const float width = 2.6f + level * 0.6f;
        Building(part, {0, 0, 0}, {width, 1.2f + level * 0.3f, 3.2f}, m_glass, m_roof);
        if (level >= 3) Building(part, {0, 0, 2.6f}, {width * 0.7f, 1.0f, 2.0f}, m_wall, m_roof);
        if (level >= 5) {
            const int ground = m_mesh.AddPart(m_mesh.part(part).name + " Pool", part, true);
            // The pool keeps 0.5 clear of the main block: at level 5 that is 5.6 wide, and the
            // deck runs from 3.3 to 6.7. It is drawn with Flat(), hence the Spread() call
            // afterwards.
            const Vector3 c = m_centre + Vector3(width / 2 + 2.2f, 0, 0);
            Flat(ground, c - Vector3(1.7f, 0, 2.2f), c + Vector3(1.7f, 0, 2.2f), m_concrete);
            Flat(ground, c - Vector3(1.3f, 0, 1.8f), c + Vector3(1.3f, 0, 1.8f), m_water);
            Spread(c - Vector3(1.7f, 0, 2.2f), c + Vector3(1.7f, 0, 2.2f));
        }
        if (level >= 6) Building(part, {-width / 2 - 1.2f, 0, 0}, {2.0f, 2.8f, 2.0f}, m_glass, m_roof);
    }

    void MedicalCentre(int part, int level)
    {
        const float height = 1.0f + level * 0.4f;
        Building(part, {0, 0, 0}, {3.4f, height, 3.0f}, m_wall, m_wall);
        const Vector3 roof = m_centre + Vector3(0, height, 0);
        // The cross is a part of its own so that the depth bias applies to it and not to the
        // building. It lies within the roof, so the ground plan needs no widening.
        const int sign = m_mesh.AddPart(m_mesh.part(part).name + " Cross", part);
        m_mesh.SetDepthBias(sign, 1.0f);
        Box(sign, roof, {1.6f, 0.05f, 0.45f}, m_cross);
        Box(sign, roof, {0.45f, 0.05f, 1.6f}, m_cross);
        // The wings meet the main block exactly: 2.6 - 0.9 = 1.7, half of its 3.4.
        if (level >= 2) Building(part, {2.6f, 0, 0.3f}, {1.8f, height * 0.7f, 2.4f}, m_wall, m_roof);
        if (level >= 4) Building(part, {-2.6f, 0, 0.3f}, {1.8f, height * 0.7f, 2.4f}, m_wall, m_roof);
        if (level >= 6) Building(part, {0, 0, 2.6f}, {3.0f, height * 0.5f, 2.0f}, m_glass, m_roof);
    }

    Mesh3D& m_mesh;
    StadiumController& m_stadium;
    CameraController& m_camera;
    int m_grass, m_pitch, m_line, m_path, m_concrete, m_seat, m_roof, m_steel, m_fence, m_crane, m_brick, m_wall, m_glass,
        m_water, m_cross;
    // Working state of Family(), meaningful just while one level is being made.
    Vector3 m_centre;
    Vector3 m_lo;
    Vector3 m_hi;
};

} // namespace

void StadiumModel::Build(Mesh3D& mesh, StadiumController& stadium, CameraController& camera)
{
    // The builder keeps references to the three arguments and lives for this call alone. The
    // stages share nothing but the materials, so their order affects the part numbers and not the
    // shapes.
    Builder builder(mesh, stadium, camera);
    builder.Grounds();
    builder.Stadiums();
    builder.Families();
    builder.Cameras();
}
