#pragma once

#include "model/Korvel_Enums.h"

#include <cstdint>
#include <vector>

// The game's own sound effects, made from tones and shaped noise: clicks, swooshes, chimes,
// telephone tones, ball sounds and crowd beds. Each effect is a short recipe of layers; the
// noise comes from a stream seeded by the effect, so every run makes the same samples.
class ClipSynthesiser {
public:
    static constexpr int SampleRate = 44100;

    // The effect's clip, 16-bit interleaved stereo at SampleRate; nothing for COUNT or an id
    // outside the effects.
    static std::vector<int16_t> Synthesise(Korvel_Enums::SFX id);
    // A file name for the clip ("buttonclick"); empty outside the effects.
    static const char* ClipName(Korvel_Enums::SFX id);

    // How the clip table plays the effect.
    struct Playback {
        float volume = 1.0f;
        float pitch = 1.0f;
        bool pitchVariation = false;
    };
    static Playback PlaybackOf(Korvel_Enums::SFX id);
};
