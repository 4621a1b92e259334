#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace host {

// A sound in memory: 16-bit stereo at 44,100 samples a second, loaded from a WAV file or made
// by code. Its length is known with or without a sound device.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<int16_t> interleavedStereo);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Nothing when the file is missing or not a readable WAV (logged).
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    // A sine tone, fading in and out over 5 ms so it does not click.
    static std::shared_ptr<AudioClip> Tone(std::string name, float frequency, float seconds, float volume = 0.5f);
    static std::shared_ptr<AudioClip> Silence(std::string name, float seconds);

    const std::string& name() const { return m_name; }
    // Sample frames (one left and one right value each).
    int samples() const { return static_cast<int>(m_data.size() / 2); }
    float length() const;

    // The mixer's copy, made on first use while a device is open; null when silent.
    Mix_Chunk* Chunk();

private:
    std::string m_name;
    std::vector<int16_t> m_data;
    Mix_Chunk* m_chunk = nullptr;
};

} // namespace host
