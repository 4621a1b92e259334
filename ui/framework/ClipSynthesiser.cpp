/*
 * Renders sound effects from a fixed table of recipes. An id picks a recipe, each copy of its
 * layers is added to one mono float mix, and the mix is scaled to a common peak and written to
 * both stereo channels. Filter noise and jitter draw from one generator in layer order, so
 * changing a layer can also change the noise of the layers after it. The table's order has to
 * match the SFX values, because recipes are looked up by position.
 */
#include "ui/framework/ClipSynthesiser.h"

#include "host/core/RandomGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace {

using SFX = Korvel_Enums::SFX;
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Rate = static_cast<float>(ClipSynthesiser::SampleRate);

enum class Wave { Sine, Noise };

// One sound inside a clip: a tone gliding from freq0 to freq1, or noise through a band-pass
// whose centre glides the same way (q 0: unfiltered). It rises over `attack`, then falls with
// time constant `decay` (0: holds), optionally with a tremolo; `repeats` copies are laid
// `interval` apart, each moved by up to `jitter` intervals at random (claps in a crowd).
struct Layer {
    Wave wave = Wave::Sine;
    float start = 0;
    float length = 0;
    float freq0 = 440;
    float freq1 = 0;  // 0: no glide
    float q = 0;
    float attack = 0.002f;
    float decay = 0;
    float gain = 1;
    float tremoloHz = 0;
    float tremoloDepth = 0;
    int repeats = 1;
    float interval = 0;
    // A fraction of `interval`, and copies only move later: an interval of 0.05 with jitter 1
    // delays each one by 0 to 0.05 seconds.
    float jitter = 0;
};

// `id` repeats the row's position so that Find can check it. `playback` is only handed out by
// PlaybackOf and has no effect on the samples.
struct Recipe {
    SFX id;
    const char* name;
    ClipSynthesiser::Playback playback;
    float minLength;  // seconds of the clip even when its layers end sooner (a ring's pause)
    std::vector<Layer> layers;
};

// Leaves the attack at its 2 ms default. A `freq1` of 0 keeps the pitch steady and a `decay` of 0
// keeps the level up until the closing fade.
Layer Tone(float start, float length, float freq0, float freq1, float decay, float gain)
{
    Layer l;
    l.start = start;
    l.length = length;
    l.freq0 = freq0;
    l.freq1 = freq1;
    l.decay = decay;
    l.gain = gain;
    return l;
}

// Here the two frequencies are the filter's centre, not a pitch, so they are heard only when `q`
// is above 0.
Layer Noise(float start, float length, float freq0, float freq1, float q, float attack, float decay, float gain)
{
    Layer l = Tone(start, length, freq0, freq1, decay, gain);
    l.wave = Wave::Noise;
    l.q = q;
    l.attack = attack;
    return l;
}

// Like Repeat and Attack, takes the layer by value and returns the changed copy, so the calls can
// be nested inside a recipe.
Layer Tremolo(Layer l, float hz, float depth)
{
    l.tremoloHz = hz;
    l.tremoloDepth = depth;
    return l;
}

// `repeats` counts the first copy too: 3 repeats at 0.09 start 0, 0.09 and 0.18 seconds after the
// layer's own start.
Layer Repeat(Layer l, int repeats, float interval, float jitter = 0)
{
    l.repeats = repeats;
    l.interval = interval;
    l.jitter = jitter;
    return l;
}

Layer Attack(Layer l, float attack)
{
    l.attack = attack;
    return l;
}

// A crowd's murmur: broad noise around a voice band.
Layer Bed(float length, float centre, float gain, float attack = 0.25f)
{
    // The low q lets a wide band through, and the tremolo swings the level between 1 and 0.75
    // about every 1.7 seconds.
    return Tremolo(Noise(0, length, centre, 0, 0.7f, attack, 0, gain), 0.6f, 0.25f);
}

const std::vector<Recipe>& Recipes()
{
    // Built once, on the first call. Rows must stand in the order of the SFX values starting from
    // 0; a row out of place is not found by its id and the effect falls silent. The braces after
    // the name are volume, pitch and pitch variation.
    static const std::vector<Recipe> recipes = {
        {SFX::buttonclick, "buttonclick", {0.8f, 1, true}, 0,
         {Noise(0, 0.03f, 4000, 2500, 2, 0.001f, 0.006f, 1), Tone(0, 0.04f, 1800, 1200, 0.01f, 0.6f)}},
        {SFX::rewardGiven, "rewardGiven", {0.9f, 1, false}, 0,
         {Tone(0, 0.6f, 1046.5f, 0, 0.18f, 0.5f), Tone(0.09f, 0.6f, 1318.5f, 0, 0.18f, 0.5f),
          Tone(0.18f, 0.6f, 1568.0f, 0, 0.2f, 0.5f), Tone(0.27f, 0.8f, 2093.0f, 0, 0.28f, 0.5f),
          Tone(0.27f, 0.5f, 4186.0f, 0, 0.08f, 0.12f)}},
        {SFX::incommingMail, "incommingMail", {0.8f, 1, false}, 0,
         {Tone(0, 0.35f, 1318.5f, 0, 0.1f, 0.6f), Tone(0, 0.2f, 2637.0f, 0, 0.05f, 0.15f),
          Tone(0.11f, 0.45f, 1975.5f, 0, 0.12f, 0.6f)}},
        {SFX::panelin, "panelin", {0.6f, 1, true}, 0, {Noise(0, 0.28f, 600, 3500, 1.5f, 0.12f, 0.08f, 1)}},
        {SFX::panelout, "panelout", {0.6f, 1, true}, 0, {Noise(0, 0.28f, 3500, 600, 1.5f, 0.06f, 0.1f, 1)}},
        {SFX::panelswish, "panelswish", {0.6f, 1, true}, 0, {Noise(0, 0.18f, 1200, 5000, 2, 0.05f, 0.04f, 1)}},
        {SFX::newshit, "newshit", {0.9f, 1, false}, 0,
         {Tone(0, 0.25f, 120, 50, 0.08f, 1), Tone(0.02f, 0.7f, 523.25f, 0, 0.25f, 0.3f),
          Tone(0.02f, 0.7f, 659.25f, 0, 0.25f, 0.3f), Tone(0.02f, 0.7f, 784.0f, 0, 0.25f, 0.3f),
          Noise(0, 0.12f, 5000, 0, 0.8f, 0.001f, 0.03f, 0.4f)}},
        {SFX::tweet, "tweet", {0.7f, 1, true}, 0, {Repeat(Tone(0, 0.07f, 2500, 4200, 0.03f, 0.8f), 3, 0.09f)}},
        {SFX::incomingCall, "incomingCall", {0.8f, 1, false}, 2.0f,
         {Tremolo(Repeat(Tone(0, 0.4f, 400, 0, 0, 0.5f), 2, 0.6f), 25, 1),
          Tremolo(Repeat(Tone(0, 0.4f, 450, 0, 0, 0.5f), 2, 0.6f), 25, 1)}},
        {SFX::hangUp, "hangUp", {0.8f, 1, false}, 0,
         {Noise(0, 0.03f, 2000, 0, 1, 0.001f, 0.008f, 0.8f), Repeat(Tone(0.08f, 0.2f, 425, 0, 0, 0.5f), 2, 0.35f)}},
        {SFX::phoneCall, "phoneCall", {0.7f, 1, false}, 0,
         {Tone(0, 0.1f, 697, 0, 0, 0.4f), Tone(0, 0.1f, 1209, 0, 0, 0.4f), Tone(0.15f, 0.1f, 770, 0, 0, 0.4f),
          Tone(0.15f, 0.1f, 1336, 0, 0, 0.4f), Tone(0.3f, 0.1f, 852, 0, 0, 0.4f), Tone(0.3f, 0.1f, 1477, 0, 0, 0.4f)}},
        {SFX::CrowdExcited, "CrowdExcited", {0.8f, 1, false}, 0,
         {Bed(3, 700, 1, 0.3f), Tremolo(Noise(0, 3, 1800, 0, 1.2f, 0.8f, 3, 0.7f), 1.3f, 0.4f),
          Noise(0, 3, 250, 0, 0.8f, 0.3f, 0, 0.7f)}},
        {SFX::CrowdDisappointed1, "CrowdDisappointed1", {0.8f, 1, false}, 0,
         {Noise(0, 1.8f, 900, 350, 2.5f, 0.15f, 0.9f, 1), Bed(1.8f, 400, 0.5f, 0.1f)}},
        {SFX::CrowdDisappointed2, "CrowdDisappointed2", {0.8f, 1, false}, 0,
         {Tremolo(Noise(0, 2, 1100, 400, 3, 0.2f, 1, 1), 4, 0.2f), Bed(2, 450, 0.5f, 0.1f)}},
        {SFX::CrowdDisappointed3, "CrowdDisappointed3", {0.8f, 1, false}, 0,
         {Noise(0, 1.6f, 800, 300, 2, 0.1f, 0.7f, 1), Bed(1.6f, 550, 0.4f, 0.1f)}},
        {SFX::CrowdAngry, "CrowdAngry", {0.8f, 1, false}, 0,
         {Tremolo(Noise(0, 2.5f, 230, 180, 3, 0.3f, 0, 1), 3, 0.3f), Noise(0, 2.5f, 600, 0, 1.5f, 0.3f, 0, 0.5f),
          Bed(2.5f, 400, 0.4f)}},
        {SFX::BallKick, "BallKick", {1, 1, true}, 0,
         {Tone(0, 0.15f, 160, 55, 0.04f, 1), Noise(0, 0.03f, 1500, 0, 0.8f, 0.001f, 0.006f, 0.6f)}},
        {SFX::NetWhoosh, "NetWhoosh", {0.8f, 1, true}, 0,
         {Noise(0, 0.45f, 2500, 1200, 1.2f, 0.04f, 0.15f, 1), Noise(0.05f, 0.3f, 6000, 0, 1, 0.01f, 0.08f, 0.4f)}},
        {SFX::BallPost, "BallPost", {0.9f, 1, true}, 0,
         {Tone(0, 1, 523, 0, 0.35f, 0.5f), Tone(0, 0.8f, 1410, 0, 0.2f, 0.35f), Tone(0, 0.6f, 2520, 0, 0.12f, 0.25f),
          Tone(0, 0.5f, 3300, 0, 0.08f, 0.2f), Tone(0, 0.1f, 120, 60, 0.03f, 0.6f)}},
        {SFX::Crowdclaps, "Crowdclaps", {0.8f, 1, false}, 2.0f,
         {Repeat(Noise(0, 0.025f, 2200, 0, 1.2f, 0.001f, 0.006f, 0.5f), 38, 0.05f, 1),
          Repeat(Noise(0, 0.025f, 1500, 0, 1.2f, 0.001f, 0.006f, 0.5f), 28, 0.066f, 1), Bed(2, 500, 0.25f, 0.2f)}},
        {SFX::Crowdchants, "Crowdchants", {0.8f, 1, false}, 0,
         {Tremolo(Noise(0, 3, 500, 0, 3, 0.3f, 0, 1), 2, 0.8f), Tremolo(Noise(0, 3, 1100, 0, 3, 0.3f, 0, 0.6f), 2, 0.8f),
          Bed(3, 300, 0.4f)}},
        {SFX::CrowdDrums, "CrowdDrums", {0.9f, 1, false}, 2.0f,
         {Repeat(Tone(0, 0.25f, 110, 60, 0.08f, 1), 4, 0.5f), Repeat(Tone(0.25f, 0.2f, 90, 55, 0.06f, 0.7f), 4, 0.5f),
          Bed(2, 600, 0.3f)}},
        {SFX::CrowdLa, "CrowdLa", {0.8f, 1, false}, 0,
         {Tremolo(Attack(Tone(0, 0.4f, 329.6f, 0, 0, 0.35f), 0.04f), 5, 0.15f),
          Tremolo(Attack(Tone(0.5f, 0.4f, 392.0f, 0, 0, 0.35f), 0.04f), 5, 0.15f),
          Tremolo(Attack(Tone(1.0f, 0.4f, 440.0f, 0, 0, 0.35f), 0.04f), 5, 0.15f),
          Tremolo(Attack(Tone(1.5f, 0.8f, 392.0f, 0, 0, 0.35f), 0.04f), 5, 0.15f),
          Noise(0, 2.4f, 700, 0, 4, 0.1f, 0, 0.5f), Bed(2.4f, 500, 0.4f)}},
        {SFX::Panelshoosh, "Panelshoosh", {0.6f, 1, true}, 0, {Noise(0, 0.35f, 800, 4500, 1, 0.15f, 0.1f, 1)}},
        {SFX::buttonclick2, "buttonclick2", {0.8f, 1, true}, 0,
         {Noise(0, 0.035f, 2500, 0, 2, 0.001f, 0.007f, 1), Tone(0, 0.04f, 900, 700, 0.012f, 0.6f)}},
        {SFX::buttonclick3, "buttonclick3", {0.8f, 1, true}, 0,
         {Noise(0, 0.025f, 6000, 0, 2.5f, 0.001f, 0.004f, 1), Tone(0, 0.03f, 2600, 0, 0.006f, 0.5f)}},
        {SFX::WindSwoosh, "WindSwoosh", {0.7f, 1, false}, 0,
         {Tremolo(Noise(0, 1.3f, 400, 1400, 0.9f, 0.55f, 0.35f, 1), 0.9f, 0.3f),
          Noise(0, 1.3f, 2500, 0, 0.6f, 0.6f, 0.3f, 0.3f)}},
    };
    return recipes;
}

// Looks the recipe up by position and then checks its id, so null comes back both for an id past
// the table and for a misplaced row. A negative id becomes a huge index and fails the range test.
const Recipe* Find(SFX id)
{
    const auto index = static_cast<size_t>(id);
    const std::vector<Recipe>& recipes = Recipes();
    return index < recipes.size() && recipes[index].id == id ? &recipes[index] : nullptr;
}

// A band-pass that stays stable however its centre moves (a trapezoidal state-variable filter),
// with unit gain at the centre.
class BandPass {
public:
    // `q` must be above 0, since it is divided by; AddCopy passes 1 when a layer has none.
    explicit BandPass(float q) : m_k(1.0f / q) {}
    // Works out the coefficients only and leaves the filter's memory alone, so the centre can be
    // moved between any two samples without restarting the sound.
    void Tune(float centre)
    {
        // The tangent runs to infinity at half the sample rate. Capping the centre at 0.45 of the
        // rate, 19845 Hz, keeps g at about 6.3 or less.
        const float g = std::tan(Pi * std::min(centre, Rate * 0.45f) / Rate);
        m_a1 = 1.0f / (1.0f + g * (g + m_k));
        m_a2 = g * m_a1;
        m_a3 = g * m_a2;
    }
    // Moves the filter on by one sample, so it has to be called once for each sample, in order,
    // after Tune. The band output peaks at q, and multiplying by m_k, which is 1 / q, brings it
    // back to 1.
    float Process(float in)
    {
        const float v3 = in - m_ic2;
        const float v1 = m_a1 * m_ic1 + m_a2 * v3;
        const float v2 = m_ic2 + m_a2 * m_ic1 + m_a3 * v3;
        m_ic1 = 2 * v1 - m_ic1;
        m_ic2 = 2 * v2 - m_ic2;
        return m_k * v1;
    }

private:
    float m_k;
    float m_a1 = 0, m_a2 = 0, m_a3 = 0;
    // The memory of the two integrators. Both start at zero, so every copy of a layer begins with
    // a filter at rest.
    float m_ic1 = 0;
    float m_ic2 = 0;
};

// The level at `t` seconds into one copy, as a product of rise, decay, closing fade and tremolo.
// `t` must stay below the layer's length, or the fade turns negative and flips the signal.
float Envelope(const Layer& l, float t)
{
    float e = l.attack > 0 ? std::min(1.0f, t / l.attack) : 1.0f;
    // Decay starts when the attack ends: with a decay of 0.08 the level is down to about 0.37 at
    // 0.08 seconds after that point.
    if (l.decay > 0) e *= std::exp(-std::max(0.0f, t - l.attack) / l.decay);
    e *= std::min(1.0f, (l.length - t) / 0.005f);  // no click where it stops
    // Starts at full level and dips by `tremoloDepth`. At 25 Hz and depth 1 it reaches silence
    // after 0.02 seconds and is back at full after 0.04.
    if (l.tremoloHz > 0) e *= 1.0f - l.tremoloDepth * 0.5f * (1.0f - std::cos(2 * Pi * l.tremoloHz * t));
    return e;
}

// Adds one copy to what is already in `mix`, so layers and repeats overlap freely. Filter and
// phase are local, which makes every copy start afresh.
void AddCopy(const Layer& l, float start, std::vector<float>& mix, host::RandomGenerator& noise)
{
    const int first = static_cast<int>(start * Rate);
    // Cut to the samples left in the mix. If the copy started past the end the count would be
    // negative and the loop would not run.
    const int count = std::min(static_cast<int>(l.length * Rate), static_cast<int>(mix.size()) - first);
    const bool glides = l.freq1 > 0;
    BandPass filter(l.q > 0 ? l.q : 1.0f);
    filter.Tune(l.freq0);
    float phase = 0;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / Rate;
        // The glide moves by equal ratios, as pitch is heard: from 2500 to 4200 Hz it passes about
        // 3240 Hz halfway, not 3350. This needs a `freq0` above 0.
        const float freq = glides ? l.freq0 * std::pow(l.freq1 / l.freq0, t / l.length) : l.freq0;
        float v;
        if (l.wave == Wave::Sine) {
            // The phase is summed step by step because sin(2 * Pi * freq * t) would give the wrong
            // pitch while freq changes. Wrapping it keeps the float precise in long tones.
            phase += 2 * Pi * freq / Rate;
            if (phase > 2 * Pi) phase -= 2 * Pi;
            v = std::sin(phase);
        } else {
            v = noise.Range(-1.0f, 1.0f);
            // Retuned before the sample goes through, so each sample is filtered at its own
            // centre.
            if (glides) filter.Tune(freq);
            if (l.q > 0) v = filter.Process(v);
        }
        mix[static_cast<size_t>(first + i)] += v * l.gain * Envelope(l, t);
    }
}

} // namespace

std::vector<int16_t> ClipSynthesiser::Synthesise(SFX id)
{
    const Recipe* recipe = Find(id);
    if (!recipe) return {};
    // The seed differs for each id, so two effects with the same layers still get different noise.
    host::RandomGenerator noise(0x5EED0000u + static_cast<uint64_t>(id));
    float length = recipe->minLength;
    for (const Layer& l : recipe->layers) {
        // The latest start that jitter allows, so no copy is cut short. 38 claps at 0.05 with
        // jitter 1 can start as late as 1.9 seconds and end at 1.925, within that recipe's minimum
        // of 2.
        const float lastStart = l.start + l.interval * (static_cast<float>(l.repeats - 1) + l.jitter);
        length = std::max(length, lastStart + l.length);
    }
    // The extra sample makes up for rounding down: 2 seconds give 88201 samples.
    std::vector<float> mix(static_cast<size_t>(length * Rate) + 1, 0.0f);
    for (const Layer& l : recipe->layers) {
        for (int r = 0; r < l.repeats; ++r) {
            // Drawn from the same stream as the noise, and only for layers with jitter, so turning
            // jitter on shifts all the noise that follows.
            const float shift = l.jitter > 0 ? noise.Range(0.0f, l.jitter * l.interval) : 0.0f;
            AddCopy(l, l.start + l.interval * static_cast<float>(r) + shift, mix, noise);
        }
    }
    // Every clip peaks at the same level; the clip table sets how loud each one plays.
    float peak = 0;
    for (float v : mix) peak = std::max(peak, std::fabs(v));
    // The loudest sample lands at about 22937, well inside 16 bits, however many layers were
    // summed. A silent mix gets a scale of 0 instead of a division by zero.
    const float scale = peak > 0 ? 0.7f * 32767.0f / peak : 0.0f;
    std::vector<int16_t> stereo(mix.size() * 2);
    for (size_t i = 0; i < mix.size(); ++i) {
        stereo[i * 2] = stereo[i * 2 + 1] = static_cast<int16_t>(std::lround(mix[i] * scale));
    }
    return stereo;
}

const char* ClipSynthesiser::ClipName(SFX id)
{
    const Recipe* recipe = Find(id);
    // An unknown id gives an empty string, not null, so the result can be read without a test.
    return recipe ? recipe->name : "";
}

ClipSynthesiser::Playback ClipSynthesiser::PlaybackOf(SFX id)
{
    const Recipe* recipe = Find(id);
    return recipe ? recipe->playback : Playback{};
}
