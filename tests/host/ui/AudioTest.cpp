#include "support/HostFixture.h"

#include "host/sdl/Audio.h"
#include "host/sdl/AudioSource.h"

using host::AudioClip;
using host::AudioSource;

// Without a sound device (as in CI) sources keep time by the frame clock.
class AudioTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        host::App::SetFixedDeltaTime(0.01f);
        host::Audio::SetPaused(false);
        source = host::GameObject::Create("Sound")->AddComponent<AudioSource>();
    }
    void TearDown() override
    {
        host::Audio::SetPaused(false);
        HostFixture::TearDown();
    }
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, ClipsPlayForTheirLengthAndRestart)
{
    auto tone = AudioClip::Tone("beep", 440, 0.1f);
    EXPECT_EQ(tone->samples(), 4410);
    EXPECT_FLOAT_EQ(tone->length(), 0.1f);
    source->clip = tone;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    host::App::RunFrames(5);
    EXPECT_NEAR(source->time(), 0.05f, 1e-4f);
    source->Play();  // started again: from the beginning
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    host::App::RunFrames(9);
    EXPECT_TRUE(source->isPlaying());
    host::App::RunFrames(2);
    EXPECT_FALSE(source->isPlaying());

    source->SetPitch(2.0f);  // twice as fast, half as long
    source->Play();
    host::App::RunFrames(6);
    EXPECT_FALSE(source->isPlaying());

    source->SetPitch(1.0f);
    source->loop = true;
    source->Play();
    host::App::RunFrames(25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.05f, 1e-3f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, DelayAndPause)
{
    source->clip = AudioClip::Silence("gap", 0.05f);
    source->Play(4410);  // 0.1 s of samples before it starts
    host::App::RunFrames(9);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    host::App::RunFrames(3);
    EXPECT_GT(source->time(), 0.0f);

    AudioSource* ui = host::GameObject::Create("UI Sound")->AddComponent<AudioSource>();
    ui->clip = source->clip;
    ui->ignoreListenerPause = true;
    ui->Play();
    source->Play();
    host::Audio::SetPaused(true);
    host::App::RunFrames(20);
    EXPECT_TRUE(source->isPlaying());   // held by the pause
    EXPECT_FALSE(ui->isPlaying());      // ignores it and has finished
    host::Audio::SetPaused(false);
    host::App::RunFrames(6);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, MissingClipsAreHarmless)
{
    EXPECT_EQ(AudioClip::LoadWav("/nonexistent/sound.wav"), nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->clip = AudioClip::Tone("beep", 440, 1.0f);
    source->Play();
    host::Object::Destroy(source->gameObject());  // a removed source stops with its object
    host::App::Step();
}

// Where no sound device exists (as here) the sound goes off after one line of its own, and the
// sound system prints nothing of its own.
TEST_F(AudioTest, NoDeviceTurnsTheSoundOffWithOneLine)
{
    host::Log::SetMinimumLevel(host::Log::Level::Warning);
    testing::internal::CaptureStderr();
    const bool opened = host::Audio::Open();
    const std::string printed = testing::internal::GetCapturedStderr();
    if (opened) {
        host::Audio::Close();
        GTEST_SKIP() << "this machine has a sound device";
    }
    EXPECT_EQ(printed, "Warning: no audio device: sound is off\n");
}
