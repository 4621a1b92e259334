/*
 * Makes the match highlight clips and the catalogue that lists them. Plans says what each clip
 * shows; WriteAll gives it a name, and ClipMaker turns plan and name into a finished file. Within
 * a clip the players are placed, the ball's course is laid out, the players are moved in answer to
 * it, and the result is stored as small steps from frame to frame. All chance comes from
 * generators with fixed seeds, so every run gives the same files as long as the order of the
 * random draws stays as it is.
 */
#include "tools/highlightart/ClipArt.h"

#include "host/core/RandomGenerator.h"
#include "match/HighlightsDB.h"
#include "match/Replay.h"
#include "match/ZBLData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;
// Measured along z, the direction in which the attackers play.
constexpr float kGoalLine = 696.0f;
// Players 0 to 10 attack and 11 to 21 defend, with 0 and 11 as the keepers. The code below relies
// on this numbering.
constexpr int kPlayers = Replay::PlayerCount;

// What a clip shows, as the catalogue tags it.
struct ClipPlan {
    HighlightsDB::Outcome outcome;
    uint8_t action;   // bit number
    uint8_t buildUp;  // bit number
    uint8_t quality;  // mask
};

// Bits of the catalogue's masks.
constexpr uint8_t kShot = 0, kShotLong = 1, kHeader = 2, kPenaltyKick = 3, kFreeKick = 4;
// Action and build-up are single bit numbers, but the quality values are masks and can be joined:
// a clean shot tagged Corner is 1 | 16 = 17.
constexpr uint8_t kOpen = 0, kCross = 1, kThrough = 2, kCorner = 4, kFreeKickPlay = 5, kPenaltyPlay = 6, kTackle = 7;
constexpr uint8_t kClean = 1, kRebound = 4, kScrappy = 8, kCornerQuality = 16;

// One clip being made: per frame each object's wanted position and frame, then the records.
struct Track {
    // x runs across the pitch, y is the height and z runs toward the goal. Positions stay
    // fractional here and are rounded only when Bytes stores them.
    float x = 0, y = 0, z = 0;
    int frame = 0;
};

// Good for one call of Make, whose steps must run in this order: BallPath needs the shooter from
// Place, Move needs the ball and the crossing frame, and Bytes needs them all. The steps share one
// random generator, so an added or moved draw changes everything drawn after it in the clip.
class ClipMaker {
public:
    ClipMaker(const ClipPlan& plan, const std::string& name) : m_plan(plan), m_random(Seed(name)) {}

    std::vector<uint8_t> Make()
    {
        const bool penalty = m_plan.action == kPenaltyKick;
        m_count = m_random.Range(150, 451);
        // The upper bound is left out, so the key player is 6 to 10 for a penalty award and 1 to
        // 10 otherwise, never a keeper.
        m_key = m_plan.outcome == HighlightsDB::PenAwarded ? m_random.Range(6, 11) : m_random.Range(1, 11);
        Place(penalty);
        // The ball comes to the key player, who shoots (or is brought down) at the kick.
        m_kick = std::clamp(m_count * 45 / 100, 70, m_count - 90);
        // In a clip of 300 frames the kick is at 135 and the pass sets off at 95. The pass has to
        // come before the kick, as BallPath divides by the frames between them.
        const int pass = std::max(60, m_kick - 40);
        BallPath(pass, penalty);
        Move(pass);
        return Bytes();
    }

private:
    static uint64_t Seed(const std::string& name)
    {
        uint64_t seed = 1469598103934665603ull;
        // Mixes in the name a character at a time, so the order of the letters counts too. The
        // multiplication wraps at 64 bits.
        for (char c : name) seed = (seed ^ static_cast<uint8_t>(c)) * 1099511628211ull;
        return seed;
    }

    void Place(bool penalty)
    {
        m_start.resize(kPlayers);
        for (int i = 0; i < kPlayers; ++i) {
            Track& t = m_start[static_cast<size_t>(i)];
            const bool attacker = i < 11;
            // The keepers have fixed places, the attackers' far back at -620 and the defenders' at
            // 680, just in front of the goal line. At a penalty the others wait between 300 and
            // 430, well behind the kicker.
            if (i == 0) t = {0, 0, -620, ZBLData::G_STAND_0_0};
            else if (i == 11) t = {0, 0, 680, ZBLData::G_STAND_4_0};
            else if (penalty) t = {m_random.Range(-300.0f, 300.0f), 0, m_random.Range(300.0f, 430.0f), ZBLData::STAND_0_0};
            else t = {m_random.Range(-400.0f, 400.0f), 0, attacker ? m_random.Range(60.0f, 520.0f) : m_random.Range(250.0f, 640.0f),
                      attacker ? ZBLData::STAND_0_0 : ZBLData::STAND_4_0};
        }
        // Done after the loop so that it replaces the key player's random place with the penalty
        // spot, at z = 536.
        if (penalty) m_start[static_cast<size_t>(m_key)] = {0, 0, kGoalLine - 160, ZBLData::STAND_0_0};
    }

    // The ball's course frame by frame: passed to the key player, then shot at the goal.
    void BallPath(int pass, bool penalty)
    {
        // The shooter moves in toward the middle and up to 60 forward before shooting, but not
        // past z = 560: from (200, 300) he goes to (120, 360). A penalty taker stays on the spot.
        const Track& shooter = m_start[static_cast<size_t>(m_key)];
        const float shooterZ = penalty ? shooter.z : std::min(shooter.z + 60.0f, 560.0f);
        m_shooterAt = {penalty ? 0.0f : shooter.x * 0.6f, 0, shooterZ, 0};
        // An ordinary pass starts 250 behind the shooter, a corner beside the goal line and a
        // cross from the wing. The penalty comes last and wins over these: the ball starts where
        // it is kicked from and so lies still until then.
        Track from{m_random.Range(-300.0f, 300.0f), 0, m_shooterAt.z - 250, 0};
        if (m_plan.buildUp == kCorner) from = {m_random.Range(0, 2) ? 450.0f : -450.0f, 0, kGoalLine - 4, 0};
        if (m_plan.buildUp == kCross) from = {m_random.Range(0, 2) ? 380.0f : -380.0f, 0, 560, 0};
        if (penalty) from = m_shooterAt;
        const bool onTarget = m_plan.outcome == HighlightsDB::Goal || m_plan.outcome == HighlightsDB::OffsideGoal ||
                              m_plan.outcome == HighlightsDB::Save;
        // Shots on target end within 40 of the goal's middle, the others 60 to 110 to one side.
        // One miss in three is then pulled in to 48 on the same side, to strike the post.
        float targetX = onTarget ? m_random.Range(-40.0f, 40.0f) : (m_random.Range(0, 2) ? 1.0f : -1.0f) * m_random.Range(60.0f, 110.0f);
        m_post = m_plan.outcome == HighlightsDB::Miss && m_random.Range(0, 3) == 0;
        if (m_post) targetX = targetX > 0 ? 48.0f : -48.0f;
        // A saved shot ends at 686, short of the line. The others aim at 736, beyond it.
        const float targetZ = m_plan.outcome == HighlightsDB::Save ? kGoalLine - 10 : kGoalLine + 40;
        const float speed = m_plan.action == kShotLong ? 26.0f : 18.0f;
        m_ball.assign(static_cast<size_t>(m_count), Track{});
        for (int f = 0; f < m_count; ++f) {
            Track& b = m_ball[static_cast<size_t>(f)];
            if (f <= pass) {
                b = from;
            } else if (f <= m_kick) {
                // Goes from just above 0 to 1 at the kick, which brings the ball to the shooter
                // exactly then. The sine lifts a cross or corner to 60 halfway and has it back on
                // the ground at the end.
                const float t = static_cast<float>(f - pass) / static_cast<float>(m_kick - pass);
                b = {from.x + (m_shooterAt.x - from.x) * t, (m_plan.buildUp == kCross || m_plan.buildUp == kCorner) ? 60 * std::sin(kPi * t) : 0,
                     from.z + (m_shooterAt.z - from.z) * t, 0};
            } else {
                // The shooter is never past 560 and the target never short of 686, so the length
                // cannot be zero. A penalty straight down the middle covers 200 at 18 a frame:
                // after 11 frames it has gone 198, and on the 12th it arrives.
                const float travelled = speed * static_cast<float>(f - m_kick);
                const float dx = targetX - m_shooterAt.x, dz = targetZ - m_shooterAt.z;
                const float length = std::hypot(dx, dz);
                const float t = std::min(1.0f, travelled / length);
                b = {m_shooterAt.x + dx * t, 14 * std::sin(kPi * t), m_shooterAt.z + dz * t, 0};
                if (t < 1.0f) m_arrive = f + 1;
                // A save or a post sends the ball back out.
                if (t >= 1.0f && (m_plan.outcome == HighlightsDB::Save || m_post || m_plan.outcome == HighlightsDB::ShotBlocked)) {
                    // From its end point the ball comes back 8 a frame and drifts outward by 4.
                    const float back = 8.0f * static_cast<float>(f - m_arrive);
                    b = {targetX + (targetX >= 0 ? 0.5f : -0.5f) * back, 0, targetZ - back, 0};
                }
            }
            b.frame = (f > pass && f < m_arrive + 30) ? (f / 2) % 11 : 0;
        }
        if (m_arrive == 0) m_arrive = m_kick + 1;
        // Where the shot crosses the goal line, or comes to its end short of it.
        m_cross = m_arrive;
        for (int f = m_kick + 1; f < m_count; ++f)
            if (m_ball[static_cast<size_t>(f)].z >= kGoalLine) {
                m_cross = f;
                break;
            }
    }

    static int Direction(float dx, float dz)
    {
        // Returns -1 for next to no movement, otherwise an eighth of a turn: 0 is toward the goal,
        // 2 toward positive x, 4 straight back. Negative headings are brought into range, so -2
        // becomes 6.
        if (std::abs(dx) + std::abs(dz) < 0.5f) return -1;
        const float heading = std::atan2(dx, dz);
        return (static_cast<int>(std::lround(heading / (kPi / 4))) + 8) % 8;
    }

    // Players follow the play: attackers toward the goal, defenders toward the ball, the keeper
    // across his line and diving at a save.
    void Move(int pass)
    {
        m_tracks.assign(static_cast<size_t>(m_count), std::vector<Track>(kPlayers));
        // Carries the positions on from frame to frame, while m_start stays as it was for the
        // opening records in Bytes.
        std::vector<Track> now = m_start;
        // Gives 12 to 21, so the defending keeper is never the fouler. It is drawn for every
        // outcome, used or not.
        const int fouler = 11 + m_random.Range(1, 11);
        for (int f = 0; f < m_count; ++f) {
            const Track& ball = m_ball[static_cast<size_t>(f)];
            for (int i = 0; i < kPlayers; ++i) {
                Track& p = now[static_cast<size_t>(i)];
                const bool keeper = i == 0 || i == 11;
                float tx = p.x, tz = p.z;
                // Until the kick the key player heads for his shooting place, and afterwards he
                // runs on with the other attackers. He has at most 160 to cover across the pitch,
                // which takes 54 frames at 3 a frame, so he is there before the pass, never
                // earlier than frame 60.
                if (i == m_key && f < m_kick) tx = m_shooterAt.x, tz = m_shooterAt.z;
                else if (i == 11) tx = std::clamp(ball.x * 0.5f, -40.0f, 40.0f), tz = 680;
                else if (i > 11 && f > pass) tx = p.x + (ball.x - p.x) * 0.01f, tz = p.z + (ball.z - p.z) * 0.01f;
                else if (i > 0 && i < 11 && f > pass) tz = std::min(p.z + 1.0f, 640.0f);
                // Limits the speed on each axis. A defender closes 1% of the gap each frame, so
                // the limit only holds him back when the ball is over 300 away.
                const float dx = std::clamp(tx - p.x, -3.0f, 3.0f), dz = std::clamp(tz - p.z, -3.0f, 3.0f);
                p.x += dx;
                p.z += dz;
                const int d = Direction(dx, dz);
                // A player standing still faces the other side's goal: 0 for attackers, 4 for
                // defenders.
                const int face = d < 0 ? (i < 11 ? 0 : 4) : d;
                // Standing has one picture for each direction, running has eight, each held for
                // three frames. Heading 2 at frame 10 gives 2 * 8 + 3 = 19 past the first running
                // picture.
                if (keeper) p.frame = d < 0 ? ZBLData::G_STAND_0_0 + face : ZBLData::G_RUN_0_0 + face * 8 + (f / 3) % 8;
                else p.frame = d < 0 ? ZBLData::STAND_0_0 + face : ZBLData::RUN_0_0 + face * 8 + (f / 3) % 8;
                if (m_plan.outcome == HighlightsDB::PenAwarded && f >= m_kick) {
                    // The fouled player goes down; the fouler slides in.
                    if (i == m_key) p.frame = (f - m_kick < 8 ? ZBLData::FALL_0_1 : ZBLData::FALL_0_2) + 2 * face;
                    if (i == fouler) p.frame = ZBLData::SLIDE_0_0 + face;
                }
                // The dive starts 12 frames before the crossing and moves on every fourth frame,
                // so with a crossing at 147 the steps begin at 135, 139, 143 and 147: full stretch
                // just as the ball gets there.
                if (i == 11 && m_plan.outcome != HighlightsDB::PenAwarded && f >= m_cross - 12 && f < m_cross + 20) {
                    // Takes the ball's side at the crossing and not at the current frame, so the
                    // keeper cannot change sides during a dive. The index is held inside the clip.
                    const bool left = m_ball[static_cast<size_t>(std::min(m_cross, m_count - 1))].x < 0;
                    const int step = std::min(3, (f - (m_cross - 12)) / 4);
                    p.frame = (left ? ZBLData::G_DIVER_4_0 : ZBLData::G_DIVEL_4_0) + step;
                }
                m_tracks[static_cast<size_t>(f)][static_cast<size_t>(i)] = p;
            }
        }
        // Kept for Flags, which marks the offside pass on this frame.
        m_pass = pass;
    }

    uint16_t Flags(int f) const
    {
        uint16_t flags = 0;
        const auto on = [&flags](int bit) { flags = static_cast<uint16_t>(flags | bit); };
        const bool goal = m_plan.outcome == HighlightsDB::Goal || m_plan.outcome == HighlightsDB::OffsideGoal;
        // A flag is raised on a single frame, so the tests here are for equality. Between them
        // they must cover what ArtCheck expects of the outcome.
        if (f == m_kick) on(m_plan.outcome == HighlightsDB::PenAwarded ? ZBLData::CROWD_ANGRY : ZBLData::SFX_BALL);
        if (m_plan.outcome == HighlightsDB::OffsideGoal) {
            if (f == m_pass) on(ZBLData::INTENTPASS);
            if (f == m_pass + 30) on(ZBLData::FLAG_UP);
        }
        if (goal && f == m_cross) on(ZBLData::GOAL_ANIM | ZBLData::SFX_NET | ZBLData::CROWD_CHEER);
        // Comes 20 to 40 frames after the ball crosses: with a crossing at 144 and a delay of 12
        // it falls on frame 176.
        if (m_plan.outcome == HighlightsDB::Goal && f == m_cross + 20 + m_celebrationDelay) on(ZBLData::CELEBRATION);
        if (!goal && m_plan.outcome != HighlightsDB::PenAwarded && f == m_cross) on(ZBLData::CROWD_OOH | (m_post ? ZBLData::SFX_POST : 0));
        return flags;
    }

    // Measures from the whole number already stored, so rounding errors do not add up: from 10 to
    // 12.6 is a step of 3. A jump of 300 is cut to fit a byte and made up over the following
    // frames as 127, 127 and 46.
    static int8_t Step(float to, int16_t from) { return static_cast<int8_t>(std::clamp(static_cast<int>(std::lround(to)) - from, -127, 127)); }

    std::vector<uint8_t> Bytes()
    {
        // Drawn before the length is settled. The celebration is at most 40 frames after the
        // crossing, so the 70 frames kept after it leave room.
        m_celebrationDelay = m_random.Range(0, 21);
        // Long enough that the celebration and the offside flag fall inside, with a still end.
        m_count = std::max(m_count, std::min(450, m_cross + 70));
        // The added frames repeat the last one, so players and ball stand still in them.
        if (static_cast<int>(m_tracks.size()) < m_count) {
            m_tracks.resize(static_cast<size_t>(m_count), m_tracks.back());
            m_ball.resize(static_cast<size_t>(m_count), m_ball.back());
        }
        std::vector<uint8_t> out;
        ArtFiles::Put(out, static_cast<uint32_t>(m_count), 4);
        ArtFiles::Put(out, static_cast<uint32_t>(m_key), 4);
        ArtFiles::Put(out, static_cast<uint32_t>(-1), 4);
        // What a reader will have added up so far, with the ball after the players. The steps are
        // worked out against this and not against the wanted positions.
        std::array<Replay::TReplayObj, kPlayers + 1> state{};
        for (int i = 0; i <= kPlayers; ++i) {
            const Track& t = i < kPlayers ? m_start[static_cast<size_t>(i)] : m_ball[0];
            state[static_cast<size_t>(i)] = {static_cast<int16_t>(std::lround(t.x)), static_cast<int16_t>(std::lround(t.y)),
                                             static_cast<int16_t>(std::lround(t.z)), static_cast<int16_t>(i < kPlayers ? t.frame : 0), 0};
            for (int16_t v : {state[static_cast<size_t>(i)].iPX, state[static_cast<size_t>(i)].iPY, state[static_cast<size_t>(i)].iPZ,
                              state[static_cast<size_t>(i)].iAnimFrame, int16_t{0}})
                ArtFiles::Put(out, static_cast<uint16_t>(v), 2);
        }
        uint16_t ballDir = 0;
        for (int f = 0; f < m_count; ++f) {
            // The last frame has no steps and no flags, whatever the tracks say.
            const bool still = f == m_count - 1;
            for (int i = 0; i <= kPlayers; ++i) {
                Replay::TReplayObj& s = state[static_cast<size_t>(i)];
                const Track& t = i < kPlayers ? m_tracks[static_cast<size_t>(f)][static_cast<size_t>(i)] : m_ball[static_cast<size_t>(f)];
                const int8_t steps[3] = {still ? int8_t{0} : Step(t.x, s.iPX), still ? int8_t{0} : Step(t.y, s.iPY),
                                         still ? int8_t{0} : Step(t.z, s.iPZ)};
                // A full turn is 4096: a step toward positive x gives 1024, and one toward
                // negative x gives -1024, which the mask turns into 3072. When the ball does not
                // move along the ground it keeps its last direction.
                if (i == kPlayers && (steps[0] != 0 || steps[2] != 0))
                    ballDir = static_cast<uint16_t>(static_cast<int>(std::lround(std::atan2(steps[0], steps[2]) * 2048 / kPi)) & 4095);
                s.iPX = static_cast<int16_t>(s.iPX + steps[0]);
                s.iPY = static_cast<int16_t>(s.iPY + steps[1]);
                s.iPZ = static_cast<int16_t>(s.iPZ + steps[2]);
                for (int8_t v : steps) out.push_back(static_cast<uint8_t>(v));
                // Only one byte is kept here, while the opening records above have two for the
                // picture.
                out.push_back(static_cast<uint8_t>(t.frame));
            }
            ArtFiles::Put(out, ballDir, 2);
            ArtFiles::Put(out, still ? 0 : Flags(f), 2);
        }
        return out;
    }

    ClipPlan m_plan;
    host::RandomGenerator m_random;
    // Frame numbers, apart from the key player's index and the delay. m_arrive is the first frame
    // on which the shot has reached its end.
    int m_count = 0, m_key = 1, m_kick = 0, m_pass = 0, m_arrive = 0, m_cross = 0, m_celebrationDelay = 0;
    bool m_post = false;
    Track m_shooterAt;
    std::vector<Track> m_start;
    std::vector<Track> m_ball;
    std::vector<std::vector<Track>> m_tracks;
};

// Every clip the catalogue lists: two for each shot type of goals, saves and misses (the first
// save of each tagged Corner), penalties saved or missed tagged Clean, offside goals for four
// shot types, two awards, two blocks and a scrappy rebound save.
std::vector<ClipPlan> Plans()
{
    struct Kind {
        uint8_t action, buildUp, quality;
    };
    const Kind kinds[] = {
        {kShot, kOpen, kClean},            {kShotLong, kThrough, kClean},     {kHeader, kCross, kClean},
        {kHeader, kCorner, kClean},        {kFreeKick, kFreeKickPlay, kClean}, {kPenaltyKick, kPenaltyPlay, kClean},
        {kShot, kOpen, kRebound},
    };
    std::vector<ClipPlan> plans;
    for (HighlightsDB::Outcome outcome : {HighlightsDB::Goal, HighlightsDB::Miss, HighlightsDB::Save})
        for (const Kind& kind : kinds)
            for (int copy = 0; copy < 2; ++copy) {
                // Makes 42 clips in this loop and 51 in all. Names are handed out in the order of
                // this list, so a plan put in the middle changes the names, and with them the
                // content, of the clips after it.
                const bool corner = outcome == HighlightsDB::Save && copy == 0;
                plans.push_back({outcome, kind.action, kind.buildUp, static_cast<uint8_t>(kind.quality | (corner ? kCornerQuality : 0))});
            }
    for (int k : {0, 1, 2, 6}) plans.push_back({HighlightsDB::OffsideGoal, kinds[k].action, kinds[k].buildUp, kinds[k].quality});
    for (int copy = 0; copy < 2; ++copy) {
        plans.push_back({HighlightsDB::PenAwarded, kShot, kTackle, kClean});
        plans.push_back({HighlightsDB::ShotBlocked, kShot, kOpen, kClean});
    }
    plans.push_back({HighlightsDB::Save, kShot, kOpen, kRebound | kScrappy});
    return plans;
}

std::string Name(host::RandomGenerator& random)
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name;
    // The 36 leaves out the string's closing zero. The catalogue stores no length, so a name must
    // keep its five letters.
    for (int i = 0; i < 5; ++i) name += kChars[random.Range(0, 36)];
    return name;
}

} // namespace

void ClipArt::WriteAll(ArtFiles& files)
{
    host::RandomGenerator names(54);
    // Indexed by outcome, since the catalogue lists the clips outcome by outcome while the plans
    // mix them.
    std::vector<std::vector<std::pair<std::string, ClipPlan>>> groups(HighlightsDB::Count);
    std::vector<std::string> used;
    for (const ClipPlan& plan : Plans()) {
        std::string name = Name(names);
        while (std::find(used.begin(), used.end(), name) != used.end()) name = Name(names);
        used.push_back(name);
        groups[static_cast<size_t>(plan.outcome)].push_back({name, plan});
        files.Write("ZBL/HDB/" + name + ".bin", ClipMaker(plan, name).Make());
    }
    std::vector<uint8_t> catalogue;
    for (const auto& group : groups) {
        // A group is its count and then 8 bytes a clip, five for the name and three for the tags.
        // The four offside goals take 4 + 32 = 36 bytes. An outcome without clips still writes its
        // zero.
        ArtFiles::Put(catalogue, static_cast<uint32_t>(group.size()), 4);
        for (const auto& [name, plan] : group) {
            catalogue.insert(catalogue.end(), name.begin(), name.end());
            catalogue.insert(catalogue.end(), {plan.action, plan.buildUp, plan.quality});
        }
    }
    files.Write(std::string(HighlightsDB::ResourceName) + ".bin", catalogue);
}
