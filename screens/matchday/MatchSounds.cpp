#include "screens/matchday/MatchSounds.h"

#include <array>
#include <cmath>

namespace {

constexpr int kRate = 44100;

// A whistle, a thud or a cheer: a tone that may slide, mixed with noise, under an envelope.
struct Recipe {
    float startHz;
    float endHz;
    float seconds;
    float noise;
    float volume;
};

constexpr std::array<Recipe, 12> kRecipes = {{
    {2600, 2600, 0.6f, 0.05f, 0.35f},  // kick-off whistle
    {90, 60, 0.15f, 0.4f, 0.6f},       // shot
    {300, 500, 1.6f, 0.8f, 0.5f},      // goal: the crowd's roar
    {120, 80, 0.25f, 0.3f, 0.5f},      // save
    {400, 200, 0.9f, 0.7f, 0.35f},     // miss
    {350, 150, 1.3f, 0.7f, 0.35f},     // long miss
    {1800, 1800, 0.3f, 0.05f, 0.3f},   // yellow card whistle
    {1800, 1500, 0.8f, 0.05f, 0.35f},  // red card whistle
    {2600, 2200, 1.2f, 0.05f, 0.35f},  // end of a half, three blasts
    {2200, 1600, 1.2f, 0.05f, 0.3f},   // end of a half, low
    {2600, 2600, 0.45f, 0.05f, 0.35f}, // penalty whistle
    {700, 900, 0.4f, 0.1f, 0.25f},     // substitution board
}};

// A small fixed noise source, so the clips are the same on every run.
float Noise(uint32_t& state)
{
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
}

std::vector<int16_t> Render(const Recipe& r, bool loop)
{
    const int frames = static_cast<int>(r.seconds * kRate);
    std::vector<int16_t> samples(static_cast<size_t>(frames) * 2);
    uint32_t state = 12345u;
    float phase = 0.0f;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        const float hz = r.startHz + (r.endHz - r.startHz) * t;
        phase += 2.0f * 3.14159265f * hz / kRate;
        // A looped clip has no fade; the others rise fast and fall away.
        const float envelope = loop ? 1.0f : std::min(1.0f, t * 40.0f) * (1.0f - t);
        const float value = ((1.0f - r.noise) * std::sin(phase) + r.noise * Noise(state)) * envelope * r.volume;
        const auto sample = static_cast<int16_t>(value * 32767.0f);
        samples[static_cast<size_t>(i) * 2] = samples[static_cast<size_t>(i) * 2 + 1] = sample;
    }
    return samples;
}

} // namespace

namespace MatchSounds {

std::vector<int16_t> Synthesise(int sound)
{
    if (sound < 0 || sound >= static_cast<int>(kRecipes.size())) return {};
    return Render(kRecipes[static_cast<size_t>(sound)], false);
}

std::vector<int16_t> Ambience() { return Render({200, 200, 4.0f, 0.95f, 0.12f}, true); }

} // namespace MatchSounds
