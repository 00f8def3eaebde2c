/*
 * Plays sounds through an OpenAL loopback device and judges them by the samples it mixes, so time
 * moves on as samples are rendered and most tests need no sound card. The usual path is to create
 * a channel, change it, let the change settle, then render and measure loudness by RMS or pitch by
 * crossing rate. Clip lengths matter throughout: a test must know whether silence comes from the
 * change it made or from a clip that ran out. The last fixture drives the same device through an
 * AudioSource in a running scene.
 */
#include "engine/backend/audio/OpenAlAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/engine/audio/SignalMeasures.h"
#include "tests/support/RuntimeFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace Engine::Backend {
namespace {

using Fendra::Testing::CrossingRate;
using Fendra::Testing::Rms;

// The loopback is opened at this rate, and both the seconds-to-samples conversion and the
// frequency measure use it. They must agree, or lengths and pitches come out scaled.
constexpr int Rate = 44100;
// A 440 Hz sine at volume 0.5 has an RMS of 0.354; anything under this is silence.
constexpr double Silence = 1e-4;
// Below the quietest tone measured against it: a tone at half volume still has an RMS of 0.177.
constexpr double Audible = 0.1;

// Mixes `seconds` through the loopback, so the test moves playback on without waiting for it.
std::vector<float> Render(OpenAlAudioDevice& device, double seconds) {
    // The product is cut to whole samples: 0.02 seconds gives 882.
    return device.RenderSamples(static_cast<int>(seconds * Rate));
}

double RenderRms(OpenAlAudioDevice& device, double seconds) {
    // The span below points into this vector, which therefore has to be a named local.
    const std::vector<float> samples = Render(device, seconds);
    return Rms(std::span<const float>(samples), 1.0);
}

double RenderFrequency(OpenAlAudioDevice& device, double seconds) {
    const std::vector<float> samples = Render(device, seconds);
    return CrossingRate(std::span<const float>(samples), Rate);
}

// Volume changes ramp over a few milliseconds; this lets a change settle before measuring.
void Settle(OpenAlAudioDevice& device) { Render(device, 0.02); }

class OpenAlAudioDeviceTest : public ::testing::Test {
protected:
    std::unique_ptr<OpenAlAudioDevice> OpenWithVoices(int voices) {
        auto opened = OpenAlAudioDevice::OpenLoopback(Rate, voices);
        // ASSERT needs a function returning void, so this check does not stop the test; a caller
        // that goes on to use the device has to check for null itself.
        EXPECT_NE(opened, nullptr) << "this OpenAL has no loopback device";
        return opened;
    }

    void SetUp() override {
        device = OpenWithVoices(OpenAlAudioDevice::DefaultVoiceLimit);
        ASSERT_NE(device, nullptr);
    }

    // Declared before the clips and so destroyed after them: a clip that goes away still finds its
    // device there to drop its buffer and voices.
    std::unique_ptr<OpenAlAudioDevice> device;
    std::unique_ptr<AudioClip> tone = MakeToneClip("Tone", 440.0f, 1.0f);
    // Short enough to run out within a render of 0.15 seconds, where the one-second tone plays on.
    std::unique_ptr<AudioClip> blip = MakeToneClip("Blip", 660.0f, 0.1f);
};

TEST_F(OpenAlAudioDeviceTest, APlayedClipIsHeardAtItsVolume) {
    const AudioChannelId channel = device->CreateChannel();
    EXPECT_LT(RenderRms(*device, 0.1), Silence) << "nothing plays yet";

    device->Play(channel, *tone);
    EXPECT_TRUE(device->IsPlaying(channel));
    Settle(*device);
    // A sine's RMS is its amplitude over the square root of two, here 0.354. All the rendering in
    // this test comes to 0.44 seconds after Play, well inside the one-second tone.
    EXPECT_NEAR(RenderRms(*device, 0.2), 0.5 / std::numbers::sqrt2, 0.02);

    device->SetVolume(channel, 0.5f);
    Settle(*device);
    EXPECT_NEAR(RenderRms(*device, 0.2), 0.25 / std::numbers::sqrt2, 0.02);
}

TEST_F(OpenAlAudioDeviceTest, AMutedLoopKeepsPlayingSilentlyAndIsHeardAgainWhenUnmuted) {
    const AudioChannelId channel = device->CreateChannel();
    device->SetLoop(channel, true);
    // Muted before Play, so the voice has to start silent; the later mute covers one that is
    // already sounding.
    device->SetMute(channel, true);
    device->Play(channel, *tone);

    // Longer than the one-second clip, so a voice that did not loop while muted would have ended
    // by now.
    EXPECT_LT(RenderRms(*device, 1.5), Silence);
    EXPECT_TRUE(device->IsPlaying(channel)) << "still playing, past the clip's end, looping silently";

    device->SetMute(channel, false);
    Settle(*device);
    EXPECT_GT(RenderRms(*device, 0.2), Audible);

    device->SetMute(channel, true);
    Settle(*device);
    EXPECT_LT(RenderRms(*device, 0.2), Silence) << "muting a voice that is sounding silences it";
    EXPECT_TRUE(device->IsPlaying(channel));
}

TEST_F(OpenAlAudioDeviceTest, PitchScalesTheFrequencyOfWhatPlays) {
    const AudioChannelId channel = device->CreateChannel();
    // The four rounds render about two seconds in all, more than the tone lasts, so it has to
    // loop.
    device->SetLoop(channel, true);
    device->Play(channel, *tone);
    for (const float pitch : {1.0f, 2.0f, 0.5f, 1.5f}) {
        SCOPED_TRACE(pitch);
        device->SetPitch(channel, pitch);
        Settle(*device);
        // The tolerance is two percent of the expected pitch: 17.6 Hz either way around 880.
        EXPECT_NEAR(RenderFrequency(*device, 0.5), 440.0 * pitch, 440.0 * pitch * 0.02);
    }
}

TEST_F(OpenAlAudioDeviceTest, OneShotsLayerOverTheMainClipAndShareItsPitchAndMute) {
    const AudioChannelId channel = device->CreateChannel();
    device->Play(channel, *tone);
    Settle(*device);
    const double mainAlone = RenderRms(*device, 0.05);

    device->PlayOneShot(channel, *blip, 1.0f);
    EXPECT_EQ(device->ActiveVoiceCount(), 2);
    // Two unrelated tones of the same loudness add up to sqrt(2) times one.
    EXPECT_NEAR(RenderRms(*device, 0.05), mainAlone * std::numbers::sqrt2, 0.03);
    Render(*device, 0.1);
    EXPECT_EQ(device->ActiveVoiceCount(), 1) << "the one-shot has ended";
    EXPECT_TRUE(device->IsPlaying(channel)) << "the main clip plays on";

    device->Stop(channel);
    // Set while the channel has no voice, so the pitch must be kept by the channel and given to
    // the next one-shot: 440 Hz becomes 880.
    device->SetPitch(channel, 2.0f);
    device->PlayOneShot(channel, *tone, 0.5f);
    EXPECT_FALSE(device->IsPlaying(channel)) << "a one-shot is not the main clip";
    Settle(*device);
    EXPECT_NEAR(RenderFrequency(*device, 0.2), 880.0, 20.0);
    device->SetMute(channel, true);
    Settle(*device);
    // At double pitch the tone lasts half a second, and 0.34 seconds have been rendered when this
    // window closes, so the silence is the mute's doing and not the clip's end.
    EXPECT_LT(RenderRms(*device, 0.1), Silence);
}

TEST_F(OpenAlAudioDeviceTest, TheVoiceLimitHoldsByTakingTheOldestOneShot) {
    // The new device is opened while the old one still exists, and the assignment then destroys
    // the old one. Channel ids belong to the device that gave them, so new ones are created after
    // each replacement.
    device = OpenWithVoices(4);
    ASSERT_EQ(device->VoiceLimit(), 4);
    const AudioChannelId channel = device->CreateChannel();
    // Six one-shots on four voices: the last two must each take a voice already in use.
    for (int i = 0; i < 6; ++i) device->PlayOneShot(channel, *tone, 1.0f);
    EXPECT_EQ(device->ActiveVoiceCount(), 4);

    // Three voices: a muted main clip, an old muted one-shot and a newer audible one. A further muted
    // one-shot must take the old one's voice, so the mix stays audible and the main clip plays on.
    device = OpenWithVoices(3);
    const AudioChannelId music = device->CreateChannel();
    const AudioChannelId quiet = device->CreateChannel();
    const AudioChannelId loud = device->CreateChannel();
    device->SetLoop(music, true);
    device->SetMute(music, true);
    device->SetMute(quiet, true);
    device->Play(music, *tone);
    device->PlayOneShot(quiet, *tone, 1.0f);
    device->PlayOneShot(loud, *tone, 1.0f);
    // All three voices are busy. Were the one on loud taken instead of the older one on quiet,
    // what is left would be muted and the loudness check below would fail.
    device->PlayOneShot(quiet, *tone, 1.0f);

    EXPECT_TRUE(device->IsPlaying(music));
    EXPECT_EQ(device->ActiveVoiceCount(), 3);
    Settle(*device);
    EXPECT_GT(RenderRms(*device, 0.1), Audible);

    // Main clips are not taken: with every voice on one, a new main clip does not play.
    const AudioChannelId late = device->CreateChannel();
    // These two main clips take the voices of the two remaining one-shots. With music that makes
    // three main clips on three voices, and late finds none it may have.
    device->Play(quiet, *tone);
    device->Play(loud, *tone);
    device->Play(late, *tone);
    EXPECT_TRUE(device->IsPlaying(music));
    EXPECT_TRUE(device->IsPlaying(quiet));
    EXPECT_TRUE(device->IsPlaying(loud));
    EXPECT_FALSE(device->IsPlaying(late));
}

TEST_F(OpenAlAudioDeviceTest, FinishedVoicesGoBackToThePool) {
    // Both voices are taken by blips, so the second pair of clips can play only if the ended ones
    // gave their voices back.
    device = OpenWithVoices(2);
    const AudioChannelId first = device->CreateChannel();
    const AudioChannelId second = device->CreateChannel();
    device->Play(first, *blip);
    device->Play(second, *blip);
    // Past the end of the blips, which last 0.1 seconds.
    Render(*device, 0.15);
    EXPECT_FALSE(device->IsPlaying(first));
    EXPECT_EQ(device->ActiveVoiceCount(), 0);

    device->Play(first, *tone);
    device->Play(second, *tone);
    EXPECT_TRUE(device->IsPlaying(first));
    EXPECT_TRUE(device->IsPlaying(second));
}

TEST_F(OpenAlAudioDeviceTest, PauseHoldsTheMainClipAndStopAndDestroyFreeTheVoices) {
    const AudioChannelId channel = device->CreateChannel();
    device->Play(channel, *tone);
    device->SetPaused(channel, true);
    EXPECT_FALSE(device->IsPlaying(channel));
    Settle(*device);
    // Twice the length of the tone, so a pause that merely silenced the voice would let it run out
    // here.
    EXPECT_LT(RenderRms(*device, 2.0), Silence);
    EXPECT_EQ(device->ActiveVoiceCount(), 1) << "a paused voice is kept";

    device->SetPaused(channel, false);
    EXPECT_TRUE(device->IsPlaying(channel)) << "resumed, not ended by the seconds spent paused";
    EXPECT_GT(RenderRms(*device, 0.2), Audible);

    // Stop has to free this one-shot along with the main clip, which the count of zero shows.
    device->PlayOneShot(channel, *tone, 1.0f);
    device->Stop(channel);
    EXPECT_EQ(device->ActiveVoiceCount(), 0);
    Settle(*device);
    EXPECT_LT(RenderRms(*device, 0.1), Silence);

    device->Play(channel, *tone);
    device->DestroyChannel(channel);
    EXPECT_EQ(device->ActiveVoiceCount(), 0);
    // The id is now stale, and playing on it must be ignored rather than take a voice.
    device->Play(channel, *tone);
    EXPECT_EQ(device->ActiveVoiceCount(), 0) << "a destroyed channel plays nothing";
}

TEST_F(OpenAlAudioDeviceTest, SuspendedEverythingIsSilentAndTheMainClipGoesOnFromWhereItWas) {
    const AudioChannelId music = device->CreateChannel();
    const AudioChannelId paused = device->CreateChannel();
    device->Play(music, *tone);
    device->Play(paused, *blip);
    device->SetPaused(paused, true);
    // Half of the tone is played before the device is suspended.
    Render(*device, 0.5);

    device->SetSuspended(true);
    // A sound started during the suspension must keep silent too.
    device->PlayOneShot(music, *blip, 1.0f);
    Settle(*device);
    // Two seconds would outlast the tone's remaining half if its position moved on while
    // suspended.
    EXPECT_LT(RenderRms(*device, 2.0), Silence);
    EXPECT_TRUE(device->IsPlaying(music)) << "held by the device, not ended or paused by its channel";

    device->SetSuspended(false);
    Settle(*device);
    EXPECT_GT(RenderRms(*device, 0.3), Audible) << "the tone had half a second left";
    // Since Play the tone has now had 0.5, 0.02, 0.3 and 0.3 seconds, 1.12 in all, so it has ended
    // before the next measurement.
    Render(*device, 0.3);
    EXPECT_LT(RenderRms(*device, 0.2), Silence) << "and then it ended";
    EXPECT_FALSE(device->IsPlaying(paused)) << "a channel paused before stays paused";
}

TEST_F(OpenAlAudioDeviceTest, AClipIsUploadedOnceAndItsBufferGoesWithIt) {
    const AudioChannelId first = device->CreateChannel();
    const AudioChannelId second = device->CreateChannel();
    device->Play(first, *tone);
    device->Play(second, *tone);
    device->PlayOneShot(first, *tone, 1.0f);
    // Three voices on two channels share one buffer, as the clip is the same.
    EXPECT_EQ(device->UploadedClipCount(), 1u);

    // The clip is destroyed while three voices still play it. The device has to stop them and drop
    // the buffer itself.
    tone.reset();
    EXPECT_EQ(device->UploadedClipCount(), 0u);
    EXPECT_EQ(device->ActiveVoiceCount(), 0) << "voices playing a destroyed clip stop";
    EXPECT_LT(RenderRms(*device, 0.1), Silence);

    // A clip made where the old one was must not be taken for it.
    tone = MakeToneClip("Tone", 220.0f, 1.0f);
    // The new tone is an octave lower, so a buffer left over from the old clip would show as 440
    // Hz.
    device->Play(first, *tone);
    Settle(*device);
    EXPECT_NEAR(RenderFrequency(*device, 0.5), 220.0, 5.0);
}

TEST_F(OpenAlAudioDeviceTest, StereoClipsPlay) {
    // Half the loopback's rate, so the right pitch also shows that the clip is resampled. Its
    // 22050 frames last one second.
    PcmAudio stereo{.sampleRate = 22050, .channels = 2};
    for (int i = 0; i < 22050; ++i) {
        const auto sample =
            static_cast<std::int16_t>(10000 * std::sin(2.0 * std::numbers::pi * 300.0 * i / 22050));
        // Samples are interleaved, left then right, and each frame adds the same value twice. An
        // amplitude of 10000 out of 32768 is about 0.31, an RMS of 0.22.
        stereo.samples.insert(stereo.samples.end(), {sample, sample});
    }
    const AudioClip clip("Stereo", stereo);
    const AudioChannelId channel = device->CreateChannel();
    device->Play(channel, clip);
    Settle(*device);
    EXPECT_GT(RenderRms(*device, 0.2), Audible);
    EXPECT_NEAR(RenderFrequency(*device, 0.5), 300.0, 6.0);
}

TEST_F(OpenAlAudioDeviceTest, TwoDevicesKeepTheirSoundsApart) {
    auto other = OpenWithVoices(4);
    ASSERT_NE(other, nullptr);
    const AudioChannelId here = device->CreateChannel();
    const AudioChannelId there = other->CreateChannel();
    // Calls to the two devices alternate. OpenAL acts on whichever context is current, so a device
    // that relied on the last one used would change the other's voices.
    other->Play(there, *blip);
    device->SetLoop(here, true);
    device->Play(here, *tone);
    other->SetMute(there, true);

    Settle(*device);
    EXPECT_GT(RenderRms(*device, 0.1), Audible) << "the other device's mute is its own";
    // Nothing was rendered on this device before, so its 0.1 second blip has not run out: the
    // silence comes from the mute.
    EXPECT_LT(RenderRms(*other, 0.1), Silence);
    EXPECT_TRUE(device->IsPlaying(here));
}

TEST_F(OpenAlAudioDeviceTest, ALongClipWaitsForItsSamplesMadeAPieceAFrameAndThenPlays) {
    SynthSound sound;
    sound.sampleRate = Rate;
    // Each layer a little shorter than the one before, so that none is the same as one made already.
    for (int i = 0; i < MostSynthLayers; ++i) {
        // The layers share the volume of 0.5 between them, so together they are as loud as a
        // single tone at 0.5, with an RMS of 0.354. Their lengths are 25, 24.99, 24.98 seconds and
        // so on.
        sound.layers.push_back(
            {.frequency = 440.0f, .duration = 25.0f - 0.01f * i, .volume = 0.5f / MostSynthLayers});
    }
    const auto piece = MakeSynthClip("Piece", sound);
    const AudioChannelId music = device->CreateChannel();
    const AudioChannelId held = device->CreateChannel();
    device->SetLoop(music, true);
    device->Play(music, *piece);
    device->Play(held, *piece);
    device->SetPaused(held, true);
    // The rest of the test needs a clip whose samples are not finished when Play is called, so it
    // stops here otherwise.
    ASSERT_FALSE(piece->HasSamples()) << "more than a slice of synthesis, so this test tells nothing";
    EXPECT_TRUE(device->IsPlaying(music)) << "playing as far as the game can tell";
    EXPECT_FALSE(device->IsPlaying(held));
    // Rendering with no samples to play must give silence and leave the waiting channels as they
    // are.
    EXPECT_LT(RenderRms(*device, 0.05), Silence);

    int frames = 0;
    // Update carries the synthesis on. The cap of 10000 frames ends the loop if the samples do not
    // get finished.
    while (!piece->HasSamples() && frames < 10000) {
        device->Update();
        ++frames;
    }
    EXPECT_GT(frames, 1);
    // One more frame once the samples exist, before any sound is expected.
    device->Update();
    Settle(*device);
    // Were the paused channel to sound in step with the loop, the level would double to about
    // 0.71.
    EXPECT_NEAR(RenderRms(*device, 0.2), 0.354, 0.02) << "the loop sounds, the paused one does not";
    EXPECT_TRUE(device->IsPlaying(music));
    EXPECT_FALSE(device->IsPlaying(held));
    device->SetPaused(held, false);
    // Both the request to play and the pause outlived the wait for the samples.
    EXPECT_TRUE(device->IsPlaying(held));
}

TEST(OpenAlAudioDeviceOpenTest, TheDefaultDeviceIsUsableOrAbsent) {
    // With no sound card, as on build machines, Open gives null (and the app runs silent) rather than
    // failing; where there is one, the device it gives has voices.
    const auto opened = OpenAlAudioDevice::Open();
    if (!opened) GTEST_SKIP() << "no sound card: " << NoAudioDeviceMessage;
    EXPECT_GT(opened->VoiceLimit(), 0);
    EXPECT_THROW(opened->RenderSamples(16), std::logic_error) << "only the loopback renders on request";
}

class AudioSourceOnOpenAlTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        device = OpenAlAudioDevice::OpenLoopback(Rate);
        ASSERT_NE(device, nullptr);
        // The runtime gets a plain pointer; the fixture keeps ownership.
        runtime.SetAudioDevice(device.get());
    }
    // The fixture ends the runtime in TearDown, so the device outlives every source.
    std::unique_ptr<OpenAlAudioDevice> device;
    std::unique_ptr<AudioClip> music = MakeToneClip("Music", 440.0f, 0.5f);
};

TEST_F(AudioSourceOnOpenAlTest, ASourceIsHeardMutedAndReleasedThroughTheRealDevice) {
    AudioSource* source = nullptr;
    LoadScene("Stage", [&](Scene& scene) {
        source = &scene.CreateGameObject("Jukebox").AddComponent<AudioSource>();
        // Clip and loop are set after the component is added, yet the source plays them once the
        // scene is loaded.
        source->SetClip(music.get());
        source->SetLoop(true);
    });
    EXPECT_TRUE(source->IsPlaying()) << "played on awake";
    Settle(*device);
    EXPECT_GT(RenderRms(*device, 0.2), Audible);

    source->SetMute(true);
    Settle(*device);
    // Two full lengths of the half-second clip, so a source that did not loop while muted would
    // have nothing left to unmute.
    EXPECT_LT(RenderRms(*device, 1.0), Silence);
    source->SetMute(false);
    Settle(*device);
    EXPECT_GT(RenderRms(*device, 0.2), Audible) << "the loop ran on while muted";

    source->SetEnabled(false);
    EXPECT_EQ(device->ActiveVoiceCount(), 0);
    source->SetEnabled(true);
    source->PlayOneShot(music.get());
    // One voice for the main clip, which enabling the source started again, and one for the
    // one-shot.
    EXPECT_EQ(device->ActiveVoiceCount(), 2);
    Destroy(*source);
    // The voices are counted after a frame has run, and source is not used again once destroyed.
    RunFrames(1);
    EXPECT_EQ(device->ActiveVoiceCount(), 0);
}

} // namespace
} // namespace Engine::Backend
