#include "support/HostFixture.h"

#include "host/core/ObjectRef.h"
#include "host/core/Time.h"
#include "host/sdl/Audio.h"
#include "host/sdl/AudioClip.h"
#include "host/sdl/AudioSource.h"
#include "ui/framework/SoundManager.h"

using SFX = Korvel_Enums::SFX;
using Element = SoundManager::tAudioElement;

// A small clip table of tones; frames of 1/8 s on the simulated clock, no sound device.
class SoundManagerTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        host::App::SetFixedDeltaTime(0.125f);
        host::SceneManager::RegisterScene("Game Hub", [] {});
        host::SceneManager::RegisterScene("Stadium", [] {});
        host::SceneManager::LoadScene("Game Hub");
        host::App::Step();
        sound = SoundManager::CreateInstance();
        ASSERT_NE(sound, nullptr);
        sound->SetClipTable(Table());
    }

    static std::vector<Element> Table()
    {
        std::vector<Element> table(6);
        table[0] = {host::AudioClip::Tone("short", 440, 0.1f), 0.5f, false, 1.25f};
        table[1] = {host::AudioClip::Tone("long", 220, 2.0f), 0.8f, false, 1.0f};
        // table[2] has no clip
        table[3] = {host::AudioClip::Tone("varied", 660, 0.3f), 1.0f, true, 1.0f};
        table[4] = {host::AudioClip::Tone("theme", 330, 1.0f), 0.6f, false, 1.0f};
        table[5] = {host::AudioClip::Tone("line", 550, 1.0f), 0.4f, false, 1.0f};
        return table;
    }

    static constexpr SFX Short = SFX::buttonclick, Long = SFX::rewardGiven, NoClip = SFX::incommingMail,
                         Varied = SFX::panelin, Theme = SFX::panelout, Line = SFX::panelswish;

    // Restarts the app: the player is made again from the stored settings.
    void Restart()
    {
        host::Object::DestroyImmediate(sound->gameObject());
        sound = SoundManager::CreateInstance();
        sound->SetClipTable(Table());
    }

    // The source on the object of that name (one at a time in these tests).
    static host::AudioSource* Source(const char* name)
    {
        host::GameObject* object = host::GameObject::Find(name);
        return object ? object->GetComponent<host::AudioSource>() : nullptr;
    }

    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, AnEffectSoundsUntilItsObjectIsRemoved)
{
    struct Case {
        SFX id;
        int framesPlaying;  // 1/8 s frames: twice the length, at least half a second
    };
    for (const Case& c : {Case{Short, 4}, Case{Long, 32}, Case{Varied, 5}}) {
        SCOPED_TRACE(static_cast<int>(c.id));
        host::AudioSource* source = sound->PlaySoundEffect(c.id, false);
        ASSERT_NE(source, nullptr);
        host::App::RunFrames(c.framesPlaying - 1);
        EXPECT_TRUE(sound->IsSoundEffectPlaying(c.id));
        host::App::RunFrames(1);
        EXPECT_FALSE(sound->IsSoundEffectPlaying(c.id));
    }
}

TEST_F(SoundManagerTest, SourceSettings)
{
    host::AudioSource* source = sound->PlaySoundEffect(Short, true, true);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.25f);
    EXPECT_TRUE(source->loop);
    EXPECT_FALSE(source->ignoreListenerPause);
    EXPECT_EQ(source->maxDistance, 8.0f);
    EXPECT_EQ(source->rolloffMode, host::AudioSource::RolloffMode::Linear);
    host::App::RunFrames(40);  // a looping source stays until stopped
    EXPECT_TRUE(sound->IsSoundEffectPlaying(Short));
    sound->StopSoundEffect(Short, 1.0f);
    EXPECT_FALSE(sound->IsSoundEffectPlaying(Short));

    sound->SetSFXVolume(0.5f);
    source = sound->PlaySoundEffect(Long, false);
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    EXPECT_TRUE(source->ignoreListenerPause);
    for (int i = 0; i < 20; ++i) {
        const float pitch = sound->PlaySoundEffect(Varied, false)->pitch();
        EXPECT_GE(pitch, 0.9f);
        EXPECT_LE(pitch, 1.1f);
    }
}

// Playing an id again starts a second copy; only the latest is remembered and stopped.
TEST_F(SoundManagerTest, EachIdRemembersItsLatestSource)
{
    host::AudioSource* first = sound->PlaySoundEffect(Long, false);
    host::AudioSource* second = sound->PlaySoundEffect(Long, false);
    ASSERT_NE(first, second);
    sound->StopSoundEffect(Long, 0);
    EXPECT_FALSE(sound->IsSoundEffectPlaying(Long));
    EXPECT_TRUE(first->IsAlive());
    EXPECT_TRUE(first->isPlaying());
}

TEST_F(SoundManagerTest, BadIdsPlayNothing)
{
    const int objects = host::GameObject::LiveCount();
    for (SFX id : {NoClip, SFX::WindSwoosh, SFX::COUNT, static_cast<SFX>(-1), static_cast<SFX>(500)}) {
        SCOPED_TRACE(static_cast<int>(id));
        EXPECT_EQ(sound->PlaySoundEffect(id, false), nullptr);
        EXPECT_FALSE(sound->IsSoundEffectPlaying(id));
        sound->StopSoundEffect(id, 0);
        sound->PlaySpeech(id, 5, true);
        EXPECT_FALSE(sound->IsVOPlaying());
    }
    EXPECT_EQ(host::GameObject::LiveCount(), objects);
}

TEST_F(SoundManagerTest, EffectsOffPlaySilentCopies)
{
    sound->ToggleSFX(false);
    EXPECT_EQ(sound->PlaySoundEffect(Long, false), nullptr);
    EXPECT_TRUE(sound->IsSoundEffectPlaying(Long));
    host::App::RunFrames(31);
    EXPECT_TRUE(sound->IsSoundEffectPlaying(Long));
    host::App::RunFrames(1);
    EXPECT_FALSE(sound->IsSoundEffectPlaying(Long));

    // The copy is silent and keeps the default pitch.
    sound->PlaySoundEffect(Short, false);
    EXPECT_EQ(Source("short")->volume(), 0.0f);
    EXPECT_EQ(Source("short")->pitch(), 1.0f);

    // Music is not an effect: it still sounds.
    sound->PlayMusic(Theme);
    host::App::Step();
    EXPECT_FLOAT_EQ(Source("theme")->volume(), 0.6f);
    host::AudioSource* music = sound->PlaySoundEffect(Theme, true, false);
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(music->volume(), 0.6f);
}

TEST_F(SoundManagerTest, SwitchesRestoreFullVolume)
{
    sound->SetSFXVolume(0.5f);
    host::AudioSource* source = sound->PlaySoundEffect(Long, false);
    sound->ToggleSFX(false);
    EXPECT_EQ(source->volume(), 0.0f);
    sound->ToggleSFX(true);
    EXPECT_EQ(sound->SFXVolume(), 1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    sound->PlayMusic(Theme);
    host::App::Step();
    host::AudioSource* music = Source("theme");
    sound->SetMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);  // the playing music follows
    sound->ToggleMusic(false);
    EXPECT_EQ(sound->MusicVolume(), 0.0f);
    EXPECT_EQ(music->volume(), 0.0f);
    sound->ToggleMusic(true);
    EXPECT_EQ(sound->MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(music->volume(), 0.6f);
}

TEST_F(SoundManagerTest, SettingsLiveInThePreferences)
{
    sound->SetMusicVolume(0.25f);
    sound->SetSFXVolume(0.75f);
    sound->ToggleSFX(false);
    EXPECT_FLOAT_EQ(host::Prefs::GetFloat("musicVolume", -1), 0.25f);
    EXPECT_FLOAT_EQ(host::Prefs::GetFloat("sfxVolume", -1), 0.0f);
    EXPECT_EQ(host::Prefs::GetInt("musicEnabled", -1), 1);
    EXPECT_EQ(host::Prefs::GetInt("SFXEnabled", -1), 0);
    EXPECT_FALSE(host::Files::FileExists(host::Prefs::FilePath()));  // stored, not written out

    Restart();
    EXPECT_FLOAT_EQ(sound->MusicVolume(), 0.25f);
    EXPECT_FALSE(sound->SFXEnabled());

    // Music switched off starts silent whatever its stored volume.
    host::Prefs::SetInt("musicEnabled", 0);
    host::Prefs::SetFloat("musicVolume", 0.8f);
    Restart();
    EXPECT_EQ(sound->MusicVolume(), 0.0f);
    EXPECT_FALSE(sound->MusicEnabled());

    // Defaults with nothing stored.
    host::Prefs::DeleteAll();
    Restart();
    EXPECT_EQ(sound->MusicVolume(), 1.0f);
    EXPECT_EQ(sound->SFXVolume(), 1.0f);
    EXPECT_TRUE(sound->MusicEnabled());
    EXPECT_TRUE(sound->SFXEnabled());
}

TEST_F(SoundManagerTest, OnePlayerForTheWholeGame)
{
    host::ObjectRef<host::GameObject> copy = host::GameObject::Create("SoundManager");
    copy->AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Get(), sound);
    EXPECT_EQ(SoundManager::CreateInstance(), sound);
    host::App::Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(host::GameObject::Find("SoundManager"), sound->gameObject());

    host::SceneManager::LoadScene("Stadium");
    host::App::Step();
    EXPECT_EQ(SoundManager::Get(), sound);
    host::Object::DestroyImmediate(sound->gameObject());
    EXPECT_EQ(SoundManager::Get(), nullptr);
}

// Effects end with their scene; music survives it and restarts by itself until stopped.
TEST_F(SoundManagerTest, EffectsEndWithTheirSceneMusicGoesOn)
{
    sound->PlaySoundEffect(Long, true, false);
    sound->PlayMusic(Theme);
    EXPECT_FALSE(sound->IsSoundEffectPlaying(Theme));  // from the next frame
    host::App::Step();
    ASSERT_TRUE(sound->IsSoundEffectPlaying(Theme));
    host::ObjectRef<host::GameObject> theme = host::GameObject::Find("theme");
    host::SceneManager::LoadScene("Stadium");
    host::App::Step();
    EXPECT_FALSE(sound->IsSoundEffectPlaying(Long));
    EXPECT_TRUE(theme);  // the same source plays on

    // A lost source comes back in the next frame, at the music volume.
    sound->SetMusicVolume(0.5f);
    host::AudioSource* music = sound->PlaySoundEffect(Theme, true, false);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
    host::Object::DestroyImmediate(music->gameObject());
    host::App::Step();
    EXPECT_TRUE(sound->IsSoundEffectPlaying(Theme));

    // The effects volume leaves the music alone.
    music = sound->PlaySoundEffect(Theme, true, false);
    sound->SetSFXVolume(0.0f);
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
    EXPECT_FLOAT_EQ(sound->PlaySoundEffect(Theme, true, false)->volume(), 0.3f);

    sound->StopSoundEffect(Theme, 0);
    EXPECT_EQ(sound->MusicID(), static_cast<int>(SFX::COUNT));
    host::App::RunFrames(3);
    EXPECT_FALSE(sound->IsSoundEffectPlaying(Theme));
}

TEST_F(SoundManagerTest, AnotherMusicStopsTheFirst)
{
    sound->PlayMusic(Theme);
    host::App::Step();
    sound->PlayMusic(Long);
    EXPECT_FALSE(sound->IsSoundEffectPlaying(Theme));
    host::App::Step();
    EXPECT_TRUE(sound->IsSoundEffectPlaying(Long));
    EXPECT_FALSE(sound->IsSoundEffectPlaying(Theme));

    // Paused, the music keeps its place; resumed, it goes on.
    host::AudioSource* music = host::GameObject::Find("long")->GetComponent<host::AudioSource>();
    sound->PauseMusic(true);
    const float at = music->time();
    host::App::RunFrames(4);
    EXPECT_EQ(music->time(), at);
    sound->PauseMusic(false);
    host::App::RunFrames(4);
    EXPECT_FLOAT_EQ(music->time(), at + 0.5f);
}

TEST_F(SoundManagerTest, VoiceLinesByPriority)
{
    sound->PlaySpeech(Line, 2, false);
    EXPECT_TRUE(sound->IsVOPlaying());
    EXPECT_EQ(sound->VOPriority(), 2);
    sound->PlaySpeech(Short, 1, false);  // lower, not queued: dropped
    EXPECT_EQ(sound->QueuedVO(), static_cast<int>(SFX::COUNT));
    sound->PlaySpeech(Short, 2, false);  // level with it: dropped too
    EXPECT_EQ(sound->QueuedVO(), static_cast<int>(SFX::COUNT));
    sound->PlaySpeech(Short, 3, false);  // higher: queued
    EXPECT_EQ(sound->QueuedVO(), static_cast<int>(Short));
    sound->PlaySpeech(Varied, 2, false);  // below the queued one: dropped
    EXPECT_EQ(sound->QueuedVO(), static_cast<int>(Short));
    sound->PlaySpeech(Long, 0, true);  // asked to queue: replaces it
    EXPECT_EQ(sound->QueuedVO(), static_cast<int>(Long));

    // The line (1 s) is removed after 2 s; the queued one follows at its entry's own volume.
    sound->SetSFXVolume(0.5f);
    host::App::RunFrames(16);
    EXPECT_EQ(sound->QueuedVO(), static_cast<int>(Long));
    host::App::RunFrames(1);
    EXPECT_TRUE(sound->IsVOPlaying());
    EXPECT_EQ(sound->VOPriority(), 0);
    EXPECT_EQ(sound->QueuedVO(), static_cast<int>(SFX::COUNT));
    host::GameObject* line = host::GameObject::Find("long");
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->GetComponent<host::AudioSource>()->volume(), 0.8f);
    EXPECT_FALSE(line->GetComponent<host::AudioSource>()->ignoreListenerPause);

    // Nothing queued: the line ends and the slot is free.
    host::App::RunFrames(33);
    EXPECT_FALSE(sound->IsVOPlaying());
    sound->PlaySpeech(Line, 4, false);
    EXPECT_FLOAT_EQ(host::GameObject::Find("line")->GetComponent<host::AudioSource>()->volume(), 0.2f);
}

// An id outside the table or without a clip leaves the music as it is; none stops it.
TEST_F(SoundManagerTest, BadMusicIdsChangeNothing)
{
    sound->PlayMusic(Theme);
    host::App::Step();
    for (SFX id : {NoClip, SFX::WindSwoosh, static_cast<SFX>(-1), static_cast<SFX>(500)}) {
        SCOPED_TRACE(static_cast<int>(id));
        sound->PlayMusic(id);
        host::App::Step();
        EXPECT_EQ(sound->MusicID(), static_cast<int>(Theme));
        EXPECT_TRUE(sound->IsSoundEffectPlaying(Theme));
    }
    sound->PlayMusic(SFX::COUNT);
    host::App::Step();
    EXPECT_FALSE(sound->IsSoundEffectPlaying(Theme));
}

// A line's pitch varies by up to 5 %, a queued line's by up to 10 %.
TEST_F(SoundManagerTest, VoiceLinePitch)
{
    auto endLine = [](const char* name) {
        host::Object::DestroyImmediate(host::GameObject::Find(name));
        host::App::Step();
    };
    for (int i = 0; i < 20; ++i) {
        sound->PlaySpeech(Varied, 1, false);
        EXPECT_NEAR(Source("varied")->pitch(), 1.0f, 0.05f);
        endLine("varied");
        sound->PlaySpeech(Line, 1, false);
        sound->PlaySpeech(Varied, 1, true);
        endLine("line");
        ASSERT_NE(Source("varied"), nullptr);
        EXPECT_NEAR(Source("varied")->pitch(), 1.0f, 0.1f);
        endLine("varied");
    }
}

TEST_F(SoundManagerTest, VoiceLinesSwitchedOff)
{
    sound->DisableAllVO(true);
    sound->PlaySpeech(Line, 2, false);
    EXPECT_FALSE(sound->IsVOPlaying());
    sound->DisableAllVO(false);
    sound->PlaySpeech(NoClip, 7, false);  // no clip: nothing plays, the priority is taken
    EXPECT_FALSE(sound->IsVOPlaying());
    EXPECT_EQ(sound->VOPriority(), 7);
    // A line that ends with its scene frees the slot.
    sound->PlaySpeech(Line, 2, false);
    host::SceneManager::LoadScene("Stadium");
    host::App::RunFrames(2);
    EXPECT_FALSE(sound->IsVOPlaying());
}

// The game's own clips: one for every effect, none of them silence, the same on every run.
TEST(SoundClipsTest, EveryEffectHasAClip)
{
    const std::vector<Element>& clips = SoundManager::DefaultClips();
    ASSERT_EQ(clips.size(), static_cast<size_t>(SFX::COUNT));
    for (size_t id = 0; id < clips.size(); ++id) {
        SCOPED_TRACE(id);
        ASSERT_NE(clips[id].m_clip, nullptr);
        EXPECT_GT(clips[id].m_clip->length(), 0.02f);
        EXPECT_LT(clips[id].m_clip->length(), 4.0f);
        EXPECT_GT(clips[id].m_volume, 0.0f);
        EXPECT_GT(clips[id].pitch, 0.0f);
    }
}
