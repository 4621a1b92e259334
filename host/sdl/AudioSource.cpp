/*
 * Runs playback on two tracks: a state and position driven by the frame clock, and a mixer channel
 * that makes the sound when one is available. The Play calls lead to PlayDelayed, which starts at
 * once or leaves the wait to Update. Update then applies pauses, counts down the delay, moves the
 * position and loops or stops. Channel calls go through OwnsChannel first, since the mixer reuses
 * channels.
 */
#include "host/sdl/AudioSource.h"

#include "host/core/Time.h"
#include "host/sdl/Audio.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace host {

bool AudioSource::OwnsChannel() const
{
    // A channel that finished by itself may have been handed to another source since.
    if (m_channel < 0 || Audio::IsSilent() || !m_chunk) return false;
    return Mix_Playing(m_channel) && Mix_GetChunk(m_channel) == m_chunk;
}

void AudioSource::SetVolume(float v)
{
    m_volume = std::clamp(v, 0.0f, 1.0f);
    // 0.5 becomes 64 of the mixer's 128. Without a channel the value is just kept, and
    // StartChannel applies it.
    if (OwnsChannel()) Mix_Volume(m_channel, static_cast<int>(m_volume * MIX_MAX_VOLUME));
}

void AudioSource::Play() { Play(static_cast<uint64_t>(0)); }

void AudioSource::Play(uint64_t delaySamples) { PlayDelayed(static_cast<float>(delaySamples) / Audio::SampleRate); }

void AudioSource::PlayDelayed(float seconds)
{
    // Halting first makes a second Play start over instead of sounding twice.
    HaltChannel();
    if (!clip) {
        m_state = State::Stopped;
        return;
    }
    m_position = 0.0f;
    m_userPaused = false;
    m_delay = std::max(seconds, 0.0f);
    m_state = State::Waiting;
    if (m_delay <= 0.0f) {
        m_state = State::Playing;
        StartChannel();
    }
}

void AudioSource::Stop()
{
    HaltChannel();
    m_state = State::Stopped;
    m_position = 0.0f;
}

void AudioSource::Pause() { m_userPaused = true; }
void AudioSource::UnPause() { m_userPaused = false; }

void AudioSource::StartChannel()
{
    Mix_Chunk* chunk = clip ? clip->Chunk() : nullptr;
    if (!chunk) return;
    // The first -1 asks for any free channel, the second loops without end. If none is free the
    // result is -1 and the source runs on silently.
    m_channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    m_chunk = chunk;
    if (m_channel >= 0) Mix_Volume(m_channel, static_cast<int>(m_volume * MIX_MAX_VOLUME));
    m_channelPaused = false;
}

void AudioSource::HaltChannel()
{
    if (OwnsChannel()) Mix_HaltChannel(m_channel);
    m_channel = -1;
}

void AudioSource::ApplyPause(bool paused)
{
    if (paused == m_channelPaused) return;
    m_channelPaused = paused;
    if (!OwnsChannel()) return;
    if (paused) Mix_Pause(m_channel);
    else Mix_Resume(m_channel);
}

void AudioSource::Update()
{
    if (m_state == State::Stopped) return;
    // A pause also freezes the start delay, and isPlaying stays true meanwhile.
    const bool paused = m_userPaused || (Audio::IsPaused() && !ignoreListenerPause);
    ApplyPause(paused);
    if (paused) return;
    float dt = Time::unscaledDeltaTime;
    if (m_state == State::Waiting) {
        m_delay -= dt;
        if (m_delay > 0.0f) return;
        // With 0.010 s of delay left and a 0.016 s frame, the clip is already 0.006 s in, at pitch
        // 1.
        dt = -m_delay;  // what is left of this frame after the wait
        m_state = State::Playing;
        StartChannel();
    }
    // If the clip was taken away the length is 0, which stops even a looping source.
    const float length = clip ? clip->length() : 0.0f;
    // At pitch 2 a two-second clip ends after one second.
    m_position += dt * m_pitch;
    if (m_position >= length) {
        if (loop && length > 0.0f) {
            while (m_position >= length) m_position -= length;
        } else {
            Stop();
        }
    }
}

std::unique_ptr<Component> AudioSource::Clone() const
{
    auto copy = std::make_unique<AudioSource>(*this);
    // The copy shares the clip and settings but starts stopped and without the channel; otherwise
    // stopping it could halt the original's sound.
    copy->m_state = State::Stopped;
    copy->m_channel = -1;
    copy->m_chunk = nullptr;
    copy->m_position = 0.0f;
    return copy;
}

} // namespace host
