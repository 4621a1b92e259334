/*
 * Plays effects, one music track and one line of speech from a table of clips indexed by SFX id.
 * m_instances remembers the latest source for an id, and a reference that has gone empty is taken
 * as the end of the sound. PlayMusic merely records an id; Update starts the track, and starts it
 * again if its source is gone. UpdateVoice notices the end of a spoken line and moves on to the
 * queued one. Separate modifiers scale the music and the effects, and the setters save them to the
 * preferences.
 */
#include "ui/framework/SoundManager.h"

#include "host/core/GameObject.h"
#include "host/core/Prefs.h"
#include "host/core/Random.h"
#include "host/sdl/AudioClip.h"
#include "host/sdl/AudioSource.h"
#include "ui/framework/ClipSynthesiser.h"

#include <algorithm>

namespace {

constexpr const char* MusicVolumeKey = "musicVolume";
constexpr const char* SFXVolumeKey = "sfxVolume";
constexpr const char* MusicEnabledKey = "musicEnabled";
constexpr const char* SFXEnabledKey = "SFXEnabled";

int32_t Index(Korvel_Enums::SFX id) { return static_cast<int32_t>(id); }

} // namespace

const std::vector<SoundManager::tAudioElement>& SoundManager::DefaultClips()
{
    // Built once, on first use, and in id order, because a clip's position in the table is its SFX
    // id.
    static const std::vector<tAudioElement> clips = [] {
        std::vector<tAudioElement> table;
        for (int32_t i = 0; i < Index(SFX::COUNT); ++i) {
            const auto id = static_cast<SFX>(i);
            const ClipSynthesiser::Playback playback = ClipSynthesiser::PlaybackOf(id);
            table.push_back({std::make_shared<host::AudioClip>(ClipSynthesiser::ClipName(id), ClipSynthesiser::Synthesise(id)),
                             playback.volume, playback.pitchVariation, playback.pitch});
        }
        return table;
    }();
    return clips;
}

SoundManager* SoundManager::CreateInstance()
{
    host::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    return Get();
}

void SoundManager::Awake()
{
    // A later duplicate destroys its own object and leaves the registered manager in charge.
    if (m_instance && m_instance.Get() != this) {
        host::Object::Destroy(gameObject());
        return;
    }
    m_instance = this;
    m_musicModifier = host::Prefs::GetFloat(MusicVolumeKey, 1.0f);
    m_sfxModifier = host::Prefs::GetFloat(SFXVolumeKey, 1.0f);
    m_bMusicEnabled = host::Prefs::GetInt(MusicEnabledKey, 1) == 1;
    m_bSFXEnabled = host::Prefs::GetInt(SFXEnabledKey, 1) == 1;
    // Music that is switched off runs at zero volume, as PlaySoundEffect does not test the enabled
    // flag for the music id.
    if (!m_bMusicEnabled) m_musicModifier = 0.0f;
    host::Object::DontDestroyOnLoad(gameObject());
    // A table filled in beforehand wins over the synthesised one.
    if (m_claps.empty()) m_claps = DefaultClips();
    // Kept the same size as m_claps, so an id that passes Entry's range check can index both.
    m_instances.assign(m_claps.size(), {});
}

void SoundManager::SetClipTable(std::vector<tAudioElement> claps)
{
    m_claps = std::move(claps);
    m_instances.assign(m_claps.size(), {});
}

const SoundManager::tAudioElement* SoundManager::Entry(int32_t id) const
{
    return id >= 0 && id < static_cast<int32_t>(m_claps.size()) ? &m_claps[static_cast<size_t>(id)] : nullptr;
}

host::AudioSource* SoundManager::Remembered(int32_t id) const
{
    return id >= 0 && id < static_cast<int32_t>(m_instances.size()) ? m_instances[static_cast<size_t>(id)].Get() : nullptr;
}

host::AudioSource* SoundManager::PlayAudioClip(const std::shared_ptr<host::AudioClip>& clip, float volume, bool loop, bool pauseable)
{
    if (!clip) return nullptr;
    host::GameObject* object = host::GameObject::Create(clip->name());
    auto* source = object->AddComponent<host::AudioSource>();
    source->clip = clip;
    source->SetVolume(volume);
    source->loop = loop;
    source->ignoreListenerPause = !pauseable;
    source->maxDistance = 8.0f;
    source->rolloffMode = host::AudioSource::RolloffMode::Linear;
    source->Play();
    // A one-shot removes its own object. Twice the clip's length leaves room for a lowered pitch,
    // and very short clips get half a second: 3 s gives 6 s, 0.1 s gives 0.5 s. A looping source
    // stays until it is stopped.
    if (!loop) host::Object::Destroy(object, std::max(2.0f * clip->length(), 0.5f));
    return source;
}

host::AudioSource* SoundManager::PlaySoundEffect(SFX soundID, bool pauseable) { return PlaySoundEffect(soundID, false, pauseable); }

host::AudioSource* SoundManager::PlaySoundEffect(SFX soundID, bool loop, bool pauseable)
{
    const int32_t id = Index(soundID);
    const tAudioElement* entry = Entry(id);
    if (!entry || !entry->m_clip) return nullptr;
    host::AudioSource* source = nullptr;
    // The music id bypasses the effects switch, uses the music modifier and has its object kept
    // across scene loads.
    if (id == m_musicID) {
        source = PlayAudioClip(entry->m_clip, entry->m_volume * m_musicModifier, loop, pauseable);
        host::Object::DontDestroyOnLoad(source->gameObject());
    } else if (!m_bSFXEnabled) {
        // A silent copy, so the effect still counts as playing for as long as it would sound.
        m_instances[static_cast<size_t>(id)] = PlayAudioClip(entry->m_clip, 0.0f, loop, pauseable);
        return nullptr;
    } else {
        source = PlayAudioClip(entry->m_clip, entry->m_volume * m_sfxModifier, loop, pauseable);
    }
    // With variation on, the random pitch replaces the entry's own pitch instead of scaling it.
    source->SetPitch(entry->pitchVariation ? host::Random::Range(0.9f, 1.1f) : entry->pitch);
    // Playing an id again replaces the reference, so StopSoundEffect reaches the latest copy and
    // an earlier one plays out.
    m_instances[static_cast<size_t>(id)] = source;
    return source;
}

bool SoundManager::IsSoundEffectPlaying(SFX soundID) const { return Remembered(Index(soundID)) != nullptr; }

void SoundManager::StopSoundEffect(SFX soundID, float)
{
    const int32_t id = Index(soundID);
    if (!Entry(id)) return;
    // Without this, Update would find the source gone and start the track again.
    if (id == m_musicID) m_musicID = None;
    if (host::AudioSource* source = Remembered(id)) {
        source->Stop();
        host::Object::DestroyImmediate(source->gameObject());
    }
}

void SoundManager::PlayMusic(SFX musicID)
{
    const int32_t id = Index(musicID);
    // A bad id would silence the music playing and retry its restart every frame.
    const tAudioElement* entry = Entry(id);
    // None is let through, so passing it stops the current track without naming another.
    if (id != None && (!entry || !entry->m_clip)) return;
    // Asking for the current track leaves it running. Otherwise the old one stops here, while
    // m_musicID still names it, and Update starts the new one.
    if (id != m_musicID) StopSoundEffect(static_cast<SFX>(m_musicID), 0);
    m_musicID = id;
}

void SoundManager::PauseMusic(bool pause)
{
    if (m_musicID > Index(SFX::WindSwoosh)) return;
    host::AudioSource* source = Remembered(m_musicID);
    if (!source) return;
    if (pause) source->Pause();
    else source->UnPause();
}

void SoundManager::PlaySpeech(SFX soundID, int32_t priority, bool queue)
{
    const int32_t id = Index(soundID);
    const tAudioElement* entry = Entry(id);
    if (!entry || m_bDisableAllVO) return;
    if (IsVOPlaying()) {
        // The line being spoken is not cut off; a newcomer can just take the single queue slot. If
        // a line of priority 2 plays and one of 5 waits, a 4 is dropped and a 5 replaces the
        // waiting line. With queue set, the slot is taken whatever the priority.
        const bool outranks = priority > m_VOPriority && (m_QueueID == None || priority >= m_QueuePriority);
        if (queue || outranks) {
            m_QueueID = id;
            m_QueuePriority = priority;
        }
        return;
    }
    if (entry->m_clip) PlayLine(id, entry->m_volume * m_sfxModifier, 0.05f);
    m_VOPriority = priority;
}

// The id must be in range and have a clip, which both callers check first. The source is kept in
// m_voSource and not in m_instances, so IsSoundEffectPlaying and StopSoundEffect do not see spoken
// lines.
void SoundManager::PlayLine(int32_t id, float volume, float spread)
{
    const tAudioElement& entry = m_claps[static_cast<size_t>(id)];
    host::AudioSource* source = PlayAudioClip(entry.m_clip, volume, false, true);
    if (entry.pitchVariation) source->SetPitch(host::Random::Range(1.0f - spread, 1.0f + spread));
    m_voSource = source;
    m_pVOHandle = id;
}

void SoundManager::Update()
{
    // Covers the first start after PlayMusic as well as a lost source. The track loops and ignores
    // the listener's pause.
    if (m_musicID != None && !Remembered(m_musicID)) PlaySoundEffect(static_cast<SFX>(m_musicID), true, false);
    UpdateVoice();
}

void SoundManager::UpdateVoice()
{
    // A handle without a source means that the line has just ended; in the other cases there is
    // nothing to do.
    if (m_pVOHandle == -1 || m_voSource) return;
    m_pVOHandle = -1;
    m_VOPriority = 0;
    if (m_QueueID == None) return;
    const tAudioElement* queued = Entry(m_QueueID);
    // The queued line plays at its entry's own volume.
    if (queued && queued->m_clip) PlayLine(m_QueueID, queued->m_volume, 0.1f);
    // The line's priority moves along with it, so the next PlaySpeech is compared with the line
    // now playing.
    m_VOPriority = m_QueuePriority;
    m_QueueID = None;
}

void SoundManager::ChangeMusicVolume()
{
    const tAudioElement* entry = Entry(m_musicID);
    host::AudioSource* source = Remembered(m_musicID);
    // With no source yet there is nothing to adjust, as PlaySoundEffect applies the modifier when
    // it starts the track.
    if (entry && source) source->SetVolume(entry->m_volume * m_musicModifier);
}

void SoundManager::ChangeSFXVolume()
{
    for (size_t id = 0; id < m_instances.size(); ++id) {
        // The music shares m_instances but follows its own modifier.
        if (static_cast<int32_t>(id) == m_musicID) continue;
        if (host::AudioSource* source = m_instances[id].Get()) source->SetVolume(m_claps[id].m_volume * m_sfxModifier);
    }
}

void SoundManager::SetMusicVolume(float newVolume)
{
    m_musicModifier = newVolume;
    ChangeMusicVolume();
    SaveChanges();
}

void SoundManager::SetSFXVolume(float newVolume)
{
    m_sfxModifier = newVolume;
    ChangeSFXVolume();
    SaveChanges();
}

void SoundManager::ToggleMusic(bool nOn)
{
    // Set before the volume call, which also saves the flag.
    m_bMusicEnabled = nOn;
    // Switching on gives full volume, not the earlier level, because switching off overwrites the
    // stored volume with 0.
    SetMusicVolume(nOn ? 1.0f : 0.0f);
}

void SoundManager::ToggleSFX(bool nOn)
{
    m_bSFXEnabled = nOn;
    SetSFXVolume(nOn ? 1.0f : 0.0f);
}

void SoundManager::SaveChanges()
{
    host::Prefs::SetFloat(MusicVolumeKey, m_musicModifier);
    host::Prefs::SetFloat(SFXVolumeKey, m_sfxModifier);
    host::Prefs::SetInt(MusicEnabledKey, m_bMusicEnabled ? 1 : 0);
    host::Prefs::SetInt(SFXEnabledKey, m_bSFXEnabled ? 1 : 0);
}
