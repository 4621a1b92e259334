/*
 * Makes sounds as interleaved 16-bit stereo samples, either converted from a WAV file or computed,
 * and lends them to the mixer. The factories all end in the constructor, which takes over the
 * sample vector. Chunk wraps that vector for playback on first request, so the clip must outlive
 * every channel playing it, and the destructor halts those channels first.
 */
#include "host/sdl/AudioClip.h"

#include "host/core/Log.h"
#include "host/sdl/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace host {

AudioClip::AudioClip(std::string name, std::vector<int16_t> interleavedStereo)
    : m_name(std::move(name)), m_data(std::move(interleavedStereo))
{
    // Completes the last frame, so that each left value has a right one.
    if (m_data.size() % 2) m_data.push_back(0);
}

AudioClip::~AudioClip()
{
    if (m_chunk) {
        // The chunk points into m_data: no channel may still read it.
        if (!Audio::IsSilent()) {
            // Passing -1 changes nothing and returns the number of channels.
            for (int c = 0; c < Mix_AllocateChannels(-1); ++c) {
                if (Mix_GetChunk(c) == m_chunk) Mix_HaltChannel(c);
            }
        }
        Mix_FreeChunk(m_chunk);
    }
}

float AudioClip::length() const { return static_cast<float>(samples()) / Audio::SampleRate; }

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path)
{
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
        Log::Warning("Cannot load sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 2, Audio::SampleRate) < 0) {
        SDL_FreeWAV(buffer);
        Log::Warning("Cannot convert sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    // Conversion happens in place and may grow the data on the way, so the buffer needs len_mult
    // times the file's bytes.
    std::vector<Uint8> work(static_cast<size_t>(length) * std::max(cvt.len_mult, 1));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("Cannot convert sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    // len_cvt is the size after conversion; when none was needed, the bytes are already in the
    // target format.
    const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
    std::vector<int16_t> samples(static_cast<size_t>(bytes) / 2);
    std::memcpy(samples.data(), work.data(), samples.size() * 2);
    const size_t slash = path.find_last_of('/');
    return std::make_shared<AudioClip>(slash == std::string::npos ? path : path.substr(slash + 1), std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float frequency, float seconds, float volume)
{
    const int frames = std::max(0, static_cast<int>(seconds * Audio::SampleRate));
    // 44100 / 200 is 220 frames, about 5 ms. A very short tone fades over half its frames instead,
    // so the two fades do not overlap.
    const int fade = std::min(frames / 2, Audio::SampleRate / 200);
    std::vector<int16_t> data(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        float envelope = 1.0f;
        // The smallest of the three wins: 0 at the first and last frame, 1 in the middle.
        if (fade > 0) envelope = std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(frames - 1 - i) / fade});
        const float v = std::sin(2 * std::numbers::pi_v<float> * frequency * i / Audio::SampleRate) * volume * envelope;
        const auto s = static_cast<int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767);
        data[i * 2] = data[i * 2 + 1] = s;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(data));
}

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, float seconds)
{
    const int frames = std::max(0, static_cast<int>(seconds * Audio::SampleRate));
    return std::make_shared<AudioClip>(std::move(name), std::vector<int16_t>(static_cast<size_t>(frames) * 2, 0));
}

Mix_Chunk* AudioClip::Chunk()
{
    if (Audio::IsSilent() || m_data.empty()) return nullptr;
    if (!m_chunk) {
        // The mixer is given a pointer to m_data, not a copy, so the vector must not be resized
        // from here on. The size is in bytes, two per value.
        m_chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(m_data.data()), static_cast<Uint32>(m_data.size() * 2));
    }
    return m_chunk;
}

} // namespace host
