/*
 * Loads the game's own sounds and themes and measures their samples, so an edited asset that is
 * too loud, too faint, too long or does not loop smoothly fails a test. The fixture points the
 * global resource root at the default folder and puts the earlier root back afterwards. A captured
 * log explains failed loads and shows whether anything was complained of while loading.
 */
#include "game/core/GameSounds.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Debug.h"
#include "framework/modules/sound/SoundData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Vantor::Modules::SoundSystem::SoundData;

class GameSoundsTest : public ::testing::Test {
protected:
    // The earlier root is stored in the initializer, before the body replaces it.
    GameSoundsTest() : _previousRoot(Engine::Resources::Root()) {
        Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    }
    ~GameSoundsTest() override {
        // Unloading comes before the root goes back, so no asset cached from this folder is left
        // over for tests that use another one.
        Engine::Resources::UnloadAll();
        Engine::Resources::SetRoot(_previousRoot);
    }

    Engine::CaptureLogSink log;

private:
    std::filesystem::path _previousRoot;
};

// The largest distance from zero, or 0 for no samples. Widening to int first matters for -32768,
// whose absolute value does not fit in 16 bits.
int Peak(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

TEST_F(GameSoundsTest, EveryNamedSoundAndTheClickLoadAndSoundCleanly) {
    std::vector<std::string> names(Fendra::Core::Sounds::All.begin(), Fendra::Core::Sounds::All.end());
    // The click is loaded by name as well, because it is added to the list here and then held to
    // the same limits.
    names.emplace_back("Click");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const SoundData* sound = Engine::Resources::Load<SoundData>(name);
        ASSERT_NE(sound, nullptr) << (log.Lines().empty() ? "" : log.Lines().back().text);
        ASSERT_NE(sound->clip, nullptr);
        EXPECT_GT(sound->volume, 0.0f);
        EXPECT_LE(sound->volume, 1.0f);
        const Engine::AudioClip& clip = *sound->clip;
        EXPECT_GE(clip.Length(), 0.04);
        EXPECT_LE(clip.Length(), 2.0) << "an effect, not a track";
        const auto samples = clip.Samples();
        const int peak = Peak(samples);
        // Full scale is 32767, so the peak has to lie between about 6553 and 29490.
        EXPECT_LT(peak, 32767 * 0.9) << "headroom for the sounds it plays over";
        EXPECT_GT(peak, 32767 * 0.2) << "heard over the music";
        // Whole-number division gives 327: the last sample must be within about one percent of
        // silence.
        EXPECT_LT(std::abs(samples.back()), 32767 / 100) << "fades out rather than stopping with a click";
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(GameSoundsTest, EachThemeLastsAMinuteWithoutRepeatingLoopsWithoutASeamAndSitsUnderTheEffects) {
    for (const char* name : {"MenuThemeClip", "FightThemeClip"}) {
        SCOPED_TRACE(name);
        const Engine::AudioClip* music = Engine::Resources::Load<Engine::AudioClip>(name);
        ASSERT_NE(music, nullptr) << (log.Lines().empty() ? "" : log.Lines().back().text);
        EXPECT_GE(music->Length(), 60.0);
        const auto samples = music->Samples();
        double steps = 0.0;
        // Starts at 1 because each step looks back one sample. The 16-bit values are promoted to
        // int, so their difference cannot overflow.
        for (std::size_t i = 1; i < samples.size(); ++i) steps += std::abs(samples[i] - samples[i - 1]);
        const double meanStep = steps / static_cast<double>(samples.size() - 1);
        // A loop jumps from the last sample to the first. That jump may be at most twice the
        // average step inside the clip; a larger one would be heard as a click.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 2.0 * meanStep)
            << "the end runs on into the start like any other two samples";
        EXPECT_LT(Peak(samples), 32767 / 2);

        // The number of samples in eight seconds. Each later stretch of that size is compared with
        // the first: in a 60-second clip they start at 8, 16 and so on up to 48, and the shorter
        // rest at the end is left out.
        const auto stretch = static_cast<std::size_t>(8 * music->SampleRate());
        const auto first = samples.subspan(0, stretch);
        for (std::size_t start = stretch; start + stretch <= samples.size(); start += stretch) {
            EXPECT_FALSE(std::equal(first.begin(), first.end(), samples.begin() + static_cast<long>(start)))
                << "eight seconds at " << start / music->SampleRate() << " s repeat the first";
        }
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u) << "every field of the scores is read";
}

} // namespace
