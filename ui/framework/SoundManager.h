#pragma once

#include "host/core/Component.h"
#include "host/core/ObjectRef.h"
#include "model/Korvel_Enums.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace host {
class AudioClip;
class AudioSource;
} // namespace host

// The game's one sound player: it survives every change of scene and plays short effects, one
// looping music clip and queued voice lines from its clip table, indexed by effect id. It
// remembers the latest source of each id, so callers can ask whether an effect still sounds and
// stop it. The volumes and switches are kept in the preferences.
class SoundManager : public host::Component {
public:
    using SFX = Korvel_Enums::SFX;

    struct tAudioElement {
        std::shared_ptr<host::AudioClip> m_clip;  // may be missing
        float m_volume = 1.0f;
        bool pitchVariation = false;  // a random pitch instead of `pitch`
        float pitch = 1.0f;
    };

    static SoundManager* Get() { return m_instance.Get(); }
    // A new object "SoundManager" with a player; with one alive already the copy removes itself
    // and the living one is returned.
    static SoundManager* CreateInstance();
    // The game's own clips (made once per run) with their volumes and pitches, one per effect id.
    static const std::vector<tAudioElement>& DefaultClips();

    // Ids outside the table and entries without a clip play nothing and return none.
    host::AudioSource* PlaySoundEffect(SFX soundID, bool pauseable);
    host::AudioSource* PlaySoundEffect(SFX soundID, bool loop, bool pauseable);
    bool IsSoundEffectPlaying(SFX soundID) const;
    // Stops at once; the duration is not used.
    void StopSoundEffect(SFX soundID, float duration);

    // Music starts in the next frame and restarts by itself until stopped; COUNT stops it. An id
    // outside the table or without a clip changes nothing.
    void PlayMusic(SFX musicID);
    void PauseMusic(bool pause);

    void PlaySpeech(SFX soundID, int32_t priority, bool queue);
    void DisableAllVO(bool bDisable) { m_bDisableAllVO = bDisable; }
    bool IsVOPlaying() const { return m_pVOHandle != -1; }

    void SetMusicVolume(float newVolume);
    void SetSFXVolume(float newVolume);
    void ChangeMusicVolume();
    void ChangeSFXVolume();
    // On sets the volume to 1, off to 0.
    void ToggleMusic(bool nOn);
    void ToggleSFX(bool nOn);
    // Writes the four settings into the preferences (not to disk).
    void SaveChanges();

    // A new object with a source playing `clip` (none without a clip); one that does not loop is
    // removed after twice the clip's length, and at least half a second.
    host::AudioSource* PlayAudioClip(const std::shared_ptr<host::AudioClip>& clip, float volume, bool loop, bool pauseable);

    // Replaces the clip table (the scene's configuration); every id is forgotten.
    void SetClipTable(std::vector<tAudioElement> claps);
    const std::vector<tAudioElement>& ClipTable() const { return m_claps; }

    float MusicVolume() const { return m_musicModifier; }
    float SFXVolume() const { return m_sfxModifier; }
    bool MusicEnabled() const { return m_bMusicEnabled; }
    bool SFXEnabled() const { return m_bSFXEnabled; }
    // The settings screen switches music without touching its volume.
    void SetMusicEnabled(bool enabled) { m_bMusicEnabled = enabled; }
    int32_t MusicID() const { return m_musicID; }
    int32_t VOPriority() const { return m_VOPriority; }
    int32_t QueuedVO() const { return m_QueueID; }

protected:
    void Awake() override;
    void Update() override;

private:
    static constexpr int32_t None = static_cast<int32_t>(SFX::COUNT);

    const tAudioElement* Entry(int32_t id) const;
    host::AudioSource* Remembered(int32_t id) const;
    // A voice line at `volume`, its pitch varied by up to `spread` when the entry asks for it.
    void PlayLine(int32_t id, float volume, float spread);
    void UpdateVoice();

    bool m_bDisableAllVO = false;
    int32_t m_pVOHandle = -1;
    int32_t m_VOPriority = 0;
    int32_t m_QueueID = None;
    int32_t m_QueuePriority = 0;
    int32_t m_musicID = None;
    static inline host::ObjectRef<SoundManager> m_instance;
    std::vector<tAudioElement> m_claps;
    std::vector<host::ObjectRef<host::AudioSource>> m_instances;
    host::ObjectRef<host::AudioSource> m_voSource;
    float m_musicModifier = 1.0f;
    float m_sfxModifier = 1.0f;
    bool m_bMusicEnabled = true;
    bool m_bSFXEnabled = true;
};
