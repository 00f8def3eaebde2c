/*
 * Drives AudioSource components in a running scene and checks what reaches the audio device, using
 * a device that records each sound and moves its clock only when told. A test adds a source, plays
 * or changes it, advances the device or runs frames, then compares the recorded sounds and
 * channels with the source's own state. Much of it concerns changes underneath a source: lost
 * focus, a device that is missing, late or replaced, and sources that are disabled or destroyed.
 * The last test reads the trace file instead, which must be written even with no device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/log/Debug.h"
#include "engine/trace/Trace.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace Engine {

// In the namespace of PlayedSound, where GoogleTest looks for it.
void PrintTo(const PlayedSound& sound, std::ostream* out) {
    *out << "{channel " << sound.channel << ", " << sound.clip << ", volume " << sound.volume << " x "
         << sound.volumeScale << ", pitch " << sound.pitch << (sound.muted ? ", muted" : "")
         << (sound.oneShot ? ", one-shot" : "") << (sound.loop ? ", loop" : "") << "}";
}

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The runtime is given a plain pointer to `device`. A test that installs a local device therefore
// puts this one back before the local goes out of scope.
class AudioSourceTest : public Fendra::Testing::RuntimeFixture {
protected:
    AudioSourceTest() {
        runtime.SetAudioDevice(&device);
        stage = &LoadScene("Stage", [](Scene&) {});
    }

    // A source on an object of its own, playing the music clip; `setUp` runs before the object wakes,
    // as it would while a scene is built.
    AudioSource& AddSource(const std::function<void(AudioSource&)>& setUp = {}) {
        GameObject& object = stage->CreateGameObject("Speaker");
        // The object is put to sleep before the component is added, so that waking, and any play
        // on awake, happens at the last step with all settings in place.
        object.SetActive(false);
        AudioSource& source = object.AddComponent<AudioSource>();
        // Turned off ahead of `setUp`, which may turn it on again; likewise the clip set next can
        // be replaced or cleared there.
        source.SetPlayOnAwake(false);
        source.SetClip(music.get());
        if (setUp) setUp(source);
        object.SetActive(true);
        return source;
    }

    // The channel the latest sound played on.
    const RecordedChannel& LastPlayedChannel() const {
        // Static because the function returns a reference, which has to stay valid when there is
        // no channel to refer to.
        static const RecordedChannel none;
        if (device.Played().empty()) return none;
        // One-shots count as the latest sound too. The lookup gives null once the channel has been
        // given back to the device.
        const RecordedChannel* channel = device.Channel(device.Played().back().channel);
        return channel ? *channel : none;
    }

    Scene* stage = nullptr;
    RecordingAudioDevice device;
    // The lengths matter to the tests: positions are worked out from a music clip of exactly one
    // second.
    std::unique_ptr<AudioClip> music = MakeToneClip("Music", 220.0f, 1.0f);
    std::unique_ptr<AudioClip> hit = MakeToneClip("Hit", 880.0f, 0.25f);
};

// The fields of PlayedSound are, in order, channel, clip, volume, volume scale, pitch, muted,
// one-shot and loop. The second Play is recorded as a new sound but reuses channel 1.
TEST_F(AudioSourceTest, PlayStartsTheClipWithTheSourcesSettings) {
    AudioSource& source = AddSource([](AudioSource& s) {
        s.SetVolume(0.5f);
        s.SetPitch(1.5f);
        s.SetLoop(true);
        s.SetMute(true);
    });
    EXPECT_EQ(device.ChannelCount(), 0u) << "no channel until the source first plays";

    source.Play();

    EXPECT_THAT(device.Played(),
                ::testing::ElementsAre(PlayedSound{1, "Music", 0.5f, 1.0f, 1.5f, true, false, true}));
    EXPECT_TRUE(source.IsPlaying());
    source.Play();
    EXPECT_THAT(device.Played(), SizeIs(2));
    EXPECT_EQ(device.ChannelCount(), 1u) << "a source keeps its one channel";
}

TEST_F(AudioSourceTest, SettingsChangedDuringPlayReachTheSoundAtOnce) {
    AudioSource& source = AddSource();
    source.Play();

    source.SetVolume(0.25f);
    source.SetPitch(2.0f);
    source.SetLoop(true);
    source.SetMute(true);

    // The setters were called after Play, so these values can only have come from changes passed
    // on to the open channel.
    const RecordedChannel& channel = LastPlayedChannel();
    EXPECT_EQ(channel.volume, 0.25f);
    EXPECT_EQ(channel.pitch, 2.0f);
    EXPECT_TRUE(channel.loop);
    EXPECT_TRUE(channel.muted);
    EXPECT_THAT(device.Played(), SizeIs(1)) << "changing settings does not restart the clip";
}

TEST_F(AudioSourceTest, MutingKeepsALoopRunningSoUnmutingIsHeardWhereItHasGot) {
    AudioSource& source = AddSource([](AudioSource& s) { s.SetLoop(true); });
    source.Play();

    source.SetMute(true);
    // A muted loop keeps moving. From 0, 2.5 s over a one-second clip is two full rounds and a
    // half, so the position is 0.5.
    device.Advance(2.5);
    EXPECT_TRUE(source.IsPlaying()) << "muted, not stopped";
    source.SetMute(false);

    const RecordedChannel& channel = LastPlayedChannel();
    EXPECT_FALSE(channel.muted);
    EXPECT_TRUE(channel.playing);
    EXPECT_NEAR(channel.position, 0.5, 1e-9) << "half way into its third time round";
    EXPECT_THAT(device.Played(), SizeIs(1));
}

// Volume is held to 0 to 1 and pitch to LowestPitch to HighestPitch, and the same number is asked
// of both. The NaN row expects the numbers that the 9.0 row before it has already set, so keep
// those two in this order.
TEST_F(AudioSourceTest, SettingsAreKeptInRange) {
    AudioSource& source = AddSource();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float asked;
        float volume;
        float pitch;
    } cases[] = {{0.3f, 0.3f, 0.3f},
                 {2.0f, 1.0f, 2.0f},
                 {-1.0f, 0.0f, AudioSource::LowestPitch},
                 {9.0f, 1.0f, AudioSource::HighestPitch},
                 {nan, 1.0f, AudioSource::HighestPitch}};
    // Needed before the loop, as a source has no channel to inspect until it has played.
    source.Play();
    for (const auto& [asked, volume, pitch] : cases) {
        SCOPED_TRACE(asked);
        source.SetVolume(asked);
        source.SetPitch(asked);
        EXPECT_EQ(source.Volume(), volume);
        EXPECT_EQ(source.Pitch(), pitch);
        EXPECT_EQ(LastPlayedChannel().volume, volume);
        EXPECT_EQ(LastPlayedChannel().pitch, pitch);
    }
}

// A one-shot takes the source's volume, pitch and mute but not its loop. Its own loudness travels
// separately as the scale, so the device sees 0.8 and 0.5, not the product 0.4.
TEST_F(AudioSourceTest, OneShotsLayerOverTheMainClipWithTheSourcesPitchAndMute) {
    AudioSource& source = AddSource([](AudioSource& s) {
        s.SetLoop(true);
        s.SetVolume(0.8f);
    });
    source.Play();
    source.SetPitch(2.0f);
    source.SetMute(true);

    source.PlayOneShot(hit.get(), 0.5f);
    // A null clip is ignored: the count below stays at two sounds, the music and the hit.
    source.PlayOneShot(nullptr);

    EXPECT_EQ(device.Played().back(), (PlayedSound{1, "Hit", 0.8f, 0.5f, 2.0f, true, true, false}));
    EXPECT_THAT(device.Played(), SizeIs(2));
    // The one-shot shares the source's channel but is kept in its own list, so the channel still
    // names the main clip.
    const RecordedChannel& channel = LastPlayedChannel();
    EXPECT_EQ(channel.clip, "Music") << "the main clip plays on";
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(channel.oneShotsLeft, SizeIs(1));
}

TEST_F(AudioSourceTest, PauseHoldsTheMainClipUntilUnPause) {
    AudioSource& source = AddSource();
    source.Play();
    device.Advance(0.25);

    source.Pause();
    // Ten seconds would run far past the end of a one-second clip if the pause did not hold it at
    // 0.25. The later 0.75 then takes it exactly to its end.
    device.Advance(10.0);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();

    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(LastPlayedChannel().position, 0.25);
    device.Advance(0.75);
    EXPECT_FALSE(source.IsPlaying()) << "a clip that does not loop ends";
}

// Focus acts on the device as a whole, not on the sources, which is why the source still reports
// that it is playing while nothing advances.
TEST_F(AudioSourceTest, LosingFocusSilencesTheDeviceUntilFocusReturnsWhereTheMusicHadGot) {
    AudioSource& source = AddSource([](AudioSource& s) { s.SetLoop(true); });
    source.Play();
    device.Advance(0.25);

    runtime.NotifyFocus(false);
    EXPECT_TRUE(device.Suspended());
    device.Advance(10.0);
    EXPECT_DOUBLE_EQ(LastPlayedChannel().position, 0.25) << "held while the game is in the background";
    EXPECT_TRUE(source.IsPlaying()) << "the source's own state is left alone";

    RecordingAudioDevice replacement;
    runtime.SetAudioDevice(&replacement);
    EXPECT_TRUE(replacement.Suspended()) << "a device set while in the background starts silent";
    // Going back to the first device opens a fresh channel there and starts the loop over, so the
    // 0.25 reached earlier is lost.
    runtime.SetAudioDevice(&device);
    EXPECT_EQ(device.ChannelCount(), 1u) << "the music's old channel went when the device was replaced";

    // Focus is reported lost a second time without a return between. A single return must still
    // wake the device, so losses are not counted up.
    runtime.NotifyFocus(false);
    runtime.NotifyFocus(true);
    EXPECT_FALSE(device.Suspended());
    device.Advance(0.25);
    // Had the old position survived, this would be 0.5.
    EXPECT_DOUBLE_EQ(LastPlayedChannel().position, 0.25) << "the loop went on from its start on the device";
}

// Four sources stand for four cases: a running loop, a paused loop, one-shots, and a main clip
// that plays once. All of them start with no device. The local `music` hides the fixture's clip of
// that name, which AddSource still uses.
TEST_F(AudioSourceTest, ADeviceThatOpensLatePlaysTheLoopsAndOnlyTheLatestOneShots) {
    runtime.SetAudioDevice(nullptr);
    AudioSource& music = AddSource([](AudioSource& s) {
        s.SetLoop(true);
        s.SetVolume(0.3f);
    });
    AudioSource& held = AddSource([](AudioSource& s) { s.SetLoop(true); });
    AudioSource& effects = AddSource();
    AudioSource& once = AddSource();
    music.Play();
    held.Play();
    held.Pause();
    once.Play();
    effects.PlayOneShot(hit.get(), 0.5f);
    // Ages the first one-shot to 36 frames by the time the device arrives, against 6 for the
    // second.
    RunFrames(30);
    effects.PlayOneShot(hit.get(), 0.8f);
    RunFrames(6);
    device.ClearPlayed();

    runtime.SetAudioDevice(&device);

    // Order is free but the list must be complete, so a sound from `once` would fail it. The
    // paused loop is listed as played too, since it is started on the new channel and then held,
    // as the IsPlaying check below shows.
    EXPECT_THAT(device.Played(),
                ::testing::UnorderedElementsAre(PlayedSound{1, "Music", 0.3f, 1.0f, 1.0f, false, false, true},
                                                PlayedSound{2, "Music", 1.0f, 1.0f, 1.0f, false, false, true},
                                                PlayedSound{3, "Hit", 1.0f, 0.8f, 1.0f, false, true, false}))
        << "the loops go on, the one-shot of a tenth of a second ago plays, the one of half a second ago "
           "and the main clip that was not looping do not";
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(held.IsPlaying()) << "a paused loop stays paused";
    held.UnPause();
    EXPECT_TRUE(held.IsPlaying());

    music.Stop();
    RecordingAudioDevice replacement;
    runtime.SetAudioDevice(&replacement);
    // Just one sound is expected: `held`, resumed above, is the only loop left running.
    EXPECT_THAT(replacement.Played(), ::testing::ElementsAre(::testing::Field(&PlayedSound::clip, "Music")))
        << "a stopped loop stays stopped, and one-shots are not played twice";
    EXPECT_EQ(device.ChannelCount(), 0u) << "the channels on the device replaced are given back";
    // The runtime must stop pointing at `replacement` before that local is destroyed.
    runtime.SetAudioDevice(&device);
}

TEST_F(AudioSourceTest, StopDisableAndDeactivationEndEveryVoice) {
    const struct {
        const char* how;
        std::function<void(AudioSource&)> end;
    } cases[] = {
        {"Stop", [](AudioSource& s) { s.Stop(); }},
        {"disabled", [](AudioSource& s) { s.SetEnabled(false); }},
        {"object deactivated", [](AudioSource& s) { s.GetGameObject().SetActive(false); }},
    };
    for (const auto& [how, end] : cases) {
        SCOPED_TRACE(how);
        AudioSource& source = AddSource([](AudioSource& s) { s.SetLoop(true); });
        source.Play();
        source.PlayOneShot(hit.get());

        end(source);

        // If the channel were gone, LastPlayedChannel would return its empty channel, and the
        // checks below could pass without looking at a real one.
        ASSERT_NE(device.Channel(device.Played().back().channel), nullptr);
        EXPECT_FALSE(LastPlayedChannel().playing);
        EXPECT_THAT(LastPlayedChannel().oneShotsLeft, IsEmpty());
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioSourceTest, DestroyingTheSourceGivesItsChannelBack) {
    AudioSource& source = AddSource();
    source.Play();
    ASSERT_EQ(device.ChannelCount(), 1u);

    Destroy(source);
    // Destroy does not take effect in the call itself, so the channel is counted after a frame has
    // run.
    RunFrames(1);
    EXPECT_EQ(device.ChannelCount(), 0u);

    AudioSource& another = AddSource();
    // Covers a source that has only ever played a one-shot, and destruction through its object
    // instead of the component.
    another.PlayOneShot(hit.get());
    Destroy(another.GetGameObject());
    RunFrames(1);
    EXPECT_EQ(device.ChannelCount(), 0u);
}

// Enabling again counts as a new awakening, so the clip plays a second time.
TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    AudioSource& source = AddSource([](AudioSource& s) { s.SetPlayOnAwake(true); });
    EXPECT_THAT(device.Played(), SizeIs(1));
    EXPECT_TRUE(source.IsPlaying());

    source.SetEnabled(false);
    source.SetEnabled(true);
    EXPECT_THAT(device.Played(), SizeIs(2));

    AddSource([](AudioSource& s) {
        s.SetPlayOnAwake(true);
        s.SetClip(nullptr);
    });
    AddSource();
    EXPECT_THAT(device.Played(), SizeIs(2)) << "without a clip, or with playOnAwake off, nothing plays";
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothingAndSaysWhy) {
    AudioSource& source = AddSource();
    source.SetEnabled(false);
    // Created after the source is disabled, so the two warnings counted come from Play and
    // PlayOneShot alone.
    CaptureLogSink log;

    source.Play();
    source.PlayOneShot(hit.get());

    EXPECT_THAT(device.Played(), IsEmpty());
    ASSERT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_THAT(log.Lines().front().text, HasSubstr("'Speaker'"));
}

// The clip does not loop, so it is not carried over to the new device. Settings changed meanwhile
// open no channel but are remembered, and the next Play hands over both the old pitch and the new
// volume.
TEST_F(AudioSourceTest, AReplacedDeviceGetsAChannelOfItsOwn) {
    AudioSource& source = AddSource([](AudioSource& s) { s.SetPitch(1.25f); });
    source.Play();

    RecordingAudioDevice replacement;
    runtime.SetAudioDevice(&replacement);
    EXPECT_FALSE(source.IsPlaying()) << "nothing plays on the new device yet";
    source.SetVolume(0.5f);
    EXPECT_EQ(replacement.ChannelCount(), 0u);
    source.Play();

    ASSERT_THAT(replacement.Played(), SizeIs(1));
    EXPECT_EQ(replacement.Played().front().pitch, 1.25f);
    EXPECT_EQ(replacement.Played().front().volume, 0.5f);
    EXPECT_EQ(device.Channel(1), nullptr) << "the old device had the channel back when it was replaced";
    EXPECT_THAT(device.Played(), SizeIs(1)) << "and is told nothing more";
    runtime.SetAudioDevice(&device);
}

TEST_F(AudioSourceTest, EveryPlayIsTracedEvenWithNoDeviceAtAll) {
    runtime.SetAudioDevice(nullptr);
    const Fendra::Testing::TempFolder folder;
    TraceOpenResult opened = TraceWriter::Open(folder / "run.trace");
    ASSERT_TRUE(opened.writer);
    // The trace gets a plain pointer while `opened` keeps ownership, so the writer has to outlive
    // the use made of it until Uninstall.
    Trace::Install(opened.writer.get());
    AudioSource& source = AddSource([](AudioSource& s) {
        s.SetVolume(0.5f);
        s.SetLoop(true);
        s.SetMute(true);
    });

    source.Play();
    source.PlayOneShot(hit.get(), 0.5f);
    Trace::Uninstall();

    std::ifstream file(folder / "run.trace");
    std::vector<nlohmann::json> sounds;
    // The trace holds one JSON object a line; entries of other types are passed over.
    for (std::string line; std::getline(file, line);) {
        nlohmann::json entry = nlohmann::json::parse(line);
        if (entry["type"] == "sound") sounds.push_back(entry);
    }
    ASSERT_THAT(sounds, SizeIs(2));
    EXPECT_EQ(sounds[0]["clip"], "Music");
    EXPECT_EQ(sounds[0]["object"], "Speaker");
    EXPECT_EQ(sounds[0]["volume"], 0.5);
    EXPECT_EQ(sounds[0]["pitch"], 1.0);
    EXPECT_EQ(sounds[0]["muted"], true);
    EXPECT_EQ(sounds[0]["oneShot"], false);
    EXPECT_EQ(sounds[0]["loop"], true);
    EXPECT_EQ(sounds[1]["clip"], "Hit");
    // The trace stores the volume as heard, source volume times scale: 0.5 x 0.5 = 0.25. The
    // device gets the two apart.
    EXPECT_EQ(sounds[1]["volume"], 0.25);
    EXPECT_EQ(sounds[1]["oneShot"], true);
    EXPECT_EQ(sounds[1]["loop"], false);
    EXPECT_FALSE(source.IsPlaying()) << "the silent device plays nothing";
}

} // namespace
} // namespace Engine
