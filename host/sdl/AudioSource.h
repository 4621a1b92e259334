#pragma once

#include "host/core/Component.h"
#include "host/sdl/AudioClip.h"

#include <cstdint>
#include <memory>

struct Mix_Chunk;

namespace host {

// Plays a clip: volume, pitch (which shortens or lengthens it), looping, a delayed start, and
// whether it ignores the global pause. Starting it again while it plays starts it over. It keeps
// time by the frame clock, so isPlaying answers the same with or without a sound device.
class AudioSource : public Component {
public:
    enum class RolloffMode { Logarithmic, Linear };

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool ignoreListenerPause = false;
    float maxDistance = 500.0f;  // kept for the game's settings; sound here is not placed in space
    RolloffMode rolloffMode = RolloffMode::Logarithmic;

    float volume() const { return m_volume; }
    void SetVolume(float v);
    float pitch() const { return m_pitch; }
    void SetPitch(float p) { m_pitch = p > 0.01f ? p : 0.01f; }

    void Play();
    // Starts after `delaySamples` samples at 44,100 a second.
    void Play(uint64_t delaySamples);
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const { return m_state == State::Playing || m_state == State::Waiting; }
    // Seconds into the clip.
    float time() const { return m_position; }

    std::unique_ptr<Component> Clone() const override;

protected:
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    enum class State { Stopped, Waiting, Playing };
    void StartChannel();
    void HaltChannel();
    void ApplyPause(bool paused);
    bool OwnsChannel() const;

    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    State m_state = State::Stopped;
    float m_delay = 0.0f;
    float m_position = 0.0f;
    bool m_userPaused = false;
    bool m_channelPaused = false;
    int m_channel = -1;
    Mix_Chunk* m_chunk = nullptr;  // what m_channel was started with
};

} // namespace host
