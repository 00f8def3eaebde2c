/*
 * Checks which clips a device prepares while nothing is audible. Update makes the samples of a
 * clip bit by bit, but just for one playing as the main clip of a looping channel, so clips played
 * once, as one-shots or on a stopped channel stay without samples.
 */
#include "engine/audio/StandbyAudioDevice.h"

#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// More than one slice of synthesis.
std::unique_ptr<AudioClip> LongClip(const std::string& name) {
    // The clip starts without samples, and as many layers as allowed, 20 s each, are too much work
    // for a single Update.
    SynthSound sound;
    for (int i = 0; i < MostSynthLayers; ++i) {
        sound.layers.push_back({.frequency = 220.0f + i, .duration = 20.0f, .volume = 0.01f});
    }
    return MakeSynthClip(name, sound);
}

TEST(StandbyAudioDeviceTest, OnlyTheLoopingMainClipsHaveTheirSamplesMadeASliceAnUpdate) {
    StandbyAudioDevice device;
    const auto music = LongClip("Music");
    const auto once = LongClip("Once");
    const auto shot = LongClip("Shot");
    const auto stopped = LongClip("Stopped");
    const AudioChannelId looping = device.CreateChannel();
    const AudioChannelId plain = device.CreateChannel();
    const AudioChannelId ended = device.CreateChannel();
    device.SetLoop(looping, true);
    device.SetLoop(ended, true);
    device.Play(looping, *music);
    device.Play(plain, *once);
    device.PlayOneShot(plain, *shot, 1.0f);
    device.Play(ended, *stopped);
    device.Stop(ended);

    int updates = 0;
    // The limit ends the loop if the samples never get made, so the test fails instead of hanging.
    while (!music->HasSamples() && updates < 10000) {
        device.Update();
        ++updates;
    }
    EXPECT_TRUE(music->HasSamples());
    EXPECT_GT(updates, 1) << "in slices";
    // With the music finished, these updates would give a wrongly queued clip its turn.
    for (int i = 0; i < 10; ++i) device.Update();
    EXPECT_FALSE(once->HasSamples());
    EXPECT_FALSE(shot->HasSamples());
    EXPECT_FALSE(stopped->HasSamples());
    EXPECT_FALSE(device.IsPlaying(looping)) << "nothing is heard on it";

    const AudioChannelId gone = device.CreateChannel();
    device.SetLoop(gone, true);
    auto destroyed = LongClip("Destroyed");
    device.Play(gone, *destroyed);
    // The clip goes away while its channel still plays it. Nothing is expected of the Update that
    // follows except that it copes with that.
    destroyed.reset();
    device.Update();
}

} // namespace
} // namespace Engine
