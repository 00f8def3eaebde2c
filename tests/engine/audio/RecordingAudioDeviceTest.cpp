/*
 * Plays clips on a device whose clock moves only when a test calls Advance, then reads the result
 * back through IsPlaying, Channel and Played. The fixture gives each test a fresh device and two
 * clips, one second and a quarter of a second long. The last test uses a different device, which
 * accepts plays but never reports one as playing.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include "engine/audio/AudioClip.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RecordingAudioDeviceTest : public ::testing::Test {
protected:
    RecordingAudioDevice device;
    std::unique_ptr<AudioClip> second = MakeToneClip("Second", 440.0f, 1.0f);
    std::unique_ptr<AudioClip> blip = MakeToneClip("Blip", 440.0f, 0.25f);
};

TEST_F(RecordingAudioDeviceTest, AdvanceEndsClipsAtTheirLengthAtTheirPitch) {
    const AudioChannelId plain = device.CreateChannel();
    const AudioChannelId fast = device.CreateChannel();
    const AudioChannelId looping = device.CreateChannel();
    device.SetPitch(fast, 2.0f);
    device.SetLoop(looping, true);
    for (const AudioChannelId channel : {plain, fast, looping}) device.Play(channel, *second);
    device.PlayOneShot(plain, *blip, 1.0f);

    // After 0.6 s the plain channel stands at 0.6 of its one second. The fast one has covered 0.6
    // * 2 = 1.2 s and is over, and so is the 0.25 s one-shot.
    device.Advance(0.6);
    EXPECT_TRUE(device.IsPlaying(plain));
    EXPECT_FALSE(device.IsPlaying(fast)) << "one second of clip at pitch 2 lasts half a second";
    EXPECT_THAT(device.Channel(plain)->oneShotsLeft, IsEmpty());

    device.Advance(0.6);
    EXPECT_FALSE(device.IsPlaying(plain));
    EXPECT_TRUE(device.IsPlaying(looping));
    // Two advances make 1.2 s. A loop of one second wraps and keeps the remainder, 1.2 - 1.0 =
    // 0.2, rather than starting again from 0.
    EXPECT_NEAR(device.Channel(looping)->position, 0.2, 1e-9);
}

TEST_F(RecordingAudioDeviceTest, OnPlayedReportsEachPlayEvenWhenAListenerPlaysAgain) {
    const AudioChannelId channel = device.CreateChannel();
    std::vector<std::string> heard;
    const Subscription subscription = device.OnPlayed.SubscribeScoped([&](const PlayedSound& sound) {
        // A copy taken before the nested plays. Comparing it with sound.clip afterwards shows
        // whether the reference still names the same play.
        const std::string before = sound.clip;
        // An echo: the list of plays grows while the entry being reported is still in use.
        if (!sound.oneShot) {
            for (int i = 0; i < 20; ++i) device.PlayOneShot(channel, *blip, 0.5f);
        }
        heard.push_back(before + (sound.oneShot ? " once" : "") + ", still " + sound.clip);
    });

    device.Play(channel, *second);

    // One main play and 20 one-shots. The nested reports finish first, so the Blips come before
    // the Second that set them off. The oneShot test above keeps the echoes from echoing in turn.
    ASSERT_EQ(heard.size(), 21u);
    EXPECT_EQ(heard.front(), "Blip once, still Blip");
    EXPECT_EQ(heard.back(), "Second, still Second");
    EXPECT_EQ(device.Played().size(), 21u);
}

TEST_F(RecordingAudioDeviceTest, ChannelsThatDoNotExistAreIgnored) {
    const AudioChannelId channel = device.CreateChannel();
    device.DestroyChannel(channel);
    // Three kinds of unknown id: one already destroyed, zero, and one that was not handed out.
    for (const AudioChannelId unknown : {channel, AudioChannelId{0}, AudioChannelId{77}}) {
        device.Play(unknown, *second);
        device.PlayOneShot(unknown, *blip, 1.0f);
        device.SetMute(unknown, true);
        EXPECT_FALSE(device.IsPlaying(unknown));
        EXPECT_EQ(device.Channel(unknown), nullptr);
    }
    EXPECT_THAT(device.Played(), IsEmpty());
    EXPECT_EQ(device.ChannelCount(), 0u);
}

TEST(NullAudioDeviceTest, HandsOutDistinctChannelsAndNeverPlays) {
    NullAudioDevice device;
    const AudioChannelId first = device.CreateChannel();
    const AudioChannelId second = device.CreateChannel();
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    const auto clip = MakeToneClip("Tone", 440.0f, 0.1f);
    // The play is accepted without an error, yet the channel does not count as playing afterwards.
    device.Play(first, *clip);
    EXPECT_FALSE(device.IsPlaying(first));
}

} // namespace
} // namespace Engine
