// The screen flash, the scale punch, the sound and the particle burst, each played through a player.

#include "engine/feedback/ParticleEffect.h"
#include "engine/feedback/ScalePunch.h"
#include "engine/feedback/ScreenFlash.h"
#include "engine/feedback/SoundEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/feedback/FeedbackFixture.h"

#include <gmock/gmock.h>
#include <optional>
#include <set>

namespace {

using Engine::Image;
using Fendra::Testing::Exactly;
using Fendra::Testing::FighterScale;
using Fendra::Testing::PlayerPosition;
using ::testing::SizeIs;

class FeedbackEffectsTest : public Fendra::Testing::FeedbackFixture {
protected:
    // Reads the fighter's local scale, the same value the fixture sets to FighterScale, so the two
    // can be compared bit for bit.
    glm::vec3 CurrentScale() const { return fighter->GetTransform().LocalScale(); }
};

// At 0.125 s a frame, the 0.5 s flash lasts four frames, and its alpha goes 0.8, 0.6, 0.4, 0.2, 0.
// The checks before the loop run with no frame in between, so Play itself has to show the image at
// full colour.
TEST_F(FeedbackEffectsTest, AFlashFadesOutOverTheWholeScreenAndLetsTouchesThrough) {
    const glm::vec4 colour{1.0f, 0.5f, 0.0f, 0.8f};
    auto& flash =
        player->Add<Engine::ScreenFlash>(Engine::ScreenFlashSettings{.color = colour, .duration = 0.5f});
    player->Play();
    Image* image = flash.FlashImage();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->IsActiveAndEnabled());
    EXPECT_EQ(image->Color(), colour);
    EXPECT_EQ(image->GetComponent<Engine::Canvas>()->SortingOrder(),
              Engine::ScreenFlash::OverlaySortingOrder);
    const Engine::ElementRect covered =
        static_cast<Engine::RectTransform&>(image->GetTransform()).ScreenRect();
    EXPECT_EQ(covered.min, glm::vec2(0.0f));
    EXPECT_EQ(covered.max, glm::vec2(540.0f, 960.0f));
    // The point is the middle of the 540 by 960 screen, which the image has just been shown to
    // cover, so a null result means the overlay takes no part in hit testing.
    EXPECT_EQ(runtime.UIEvents().Raycast({270.0f, 480.0f}), nullptr);

    // Stops one frame short of the end, because the fourth frame also switches the image off and
    // is checked on its own below.
    for (int frame = 1; frame < 4; ++frame) {
        RunFrames(1, FrameStep);
        EXPECT_FLOAT_EQ(image->Color().a, colour.a * (1.0f - static_cast<float>(frame * FrameStep) / 0.5f));
        // Red, green and blue must stay exactly as given; the fade works through alpha alone.
        EXPECT_EQ(glm::vec3(image->Color()), glm::vec3(colour));
    }
    RunFrames(1, FrameStep);
    EXPECT_EQ(image->Color().a, 0.0f);
    EXPECT_FALSE(image->Enabled()) << "nothing is drawn between flashes";

    player->Play();
    // The same pointer and a single child together show that a second play reuses the overlay
    // instead of stacking another one under the player.
    EXPECT_EQ(flash.FlashImage(), image) << "the overlay is made once";
    EXPECT_EQ(player->GetGameObject().ChildCount(), 1u);
}

TEST_F(FeedbackEffectsTest, AFlashShowsTheImageItIsGivenAndNothingOnceItIsGone) {
    Image* given = nullptr;
    {
        Engine::GameObject& hud = runtime.Scenes().ActiveScene()->CreateGameObject("Hud");
        hud.UseTransform<Engine::RectTransform>();
        hud.AddComponent<Engine::Canvas>();
        given = &hud.AddComponent<Image>();
        // Starts switched off, so the Enabled check after Play can pass only if the flash turns
        // the image on.
        given->SetEnabled(false);
    }
    auto& flash =
        player->Add<Engine::ScreenFlash>(Engine::ScreenFlashSettings{.duration = 0.25f, .image = given});
    player->Play();
    EXPECT_EQ(flash.FlashImage(), given);
    EXPECT_TRUE(given->Enabled());
    // No colour is set in the settings, so 0.6 is the alpha of the default flash colour.
    EXPECT_FLOAT_EQ(given->Color().a, 0.6f);
    Advance(0.25);
    EXPECT_FALSE(given->Enabled());
    EXPECT_EQ(given->Color().a, 0.0f);

    Engine::Destroy(given->GetGameObject());
    // A frame passes between the destruction and the next play, so the effect meets an image that
    // is already gone.
    RunFrames(1, FrameStep);
    player->Play();
    Advance(0.25);
    // Settings that never named an image make the effect build its own overlay, as in the test
    // above. One that was named and then destroyed must not fall back to that: the flash stays
    // without an image and the player without a child.
    EXPECT_EQ(flash.FlashImage(), nullptr);
    EXPECT_EQ(player->GetGameObject().ChildCount(), 0u) << "no overlay stands in for the image";
}

// Each replay comes one frame into a 0.5 s punch, while the scale is still displaced. An effect
// that took the scale it finds as the one to return to would drift a little further with every
// play.
TEST_F(FeedbackEffectsTest, APunchSwellsTheScaleAndPutsItBackExactlyHoweverOftenItIsPlayed) {
    player->Add<Engine::ScalePunch>(
        Engine::ScalePunchSettings{.target = fighter, .punch = glm::vec3(0.5f), .duration = 0.5f});
    player->Play();
    RunFrames(1, FrameStep);
    EXPECT_NE(CurrentScale(), FighterScale);
    for (int i = 0; i < 5; ++i) {
        player->Play();
        RunFrames(1, FrameStep);
    }
    // With the frame already run after the last play this makes 0.625 s, which is past the end of
    // the punch.
    Advance(0.5);
    // Compared without tolerance: 1.7 has no exact float, so adding an offset and subtracting it
    // again could miss by a bit.
    EXPECT_TRUE(Exactly(CurrentScale(), FighterScale));

    player->Play();
    // Two frames are 0.25 s, half the punch, so Stop has to restore the scale itself rather than
    // leave it to the last frame.
    RunFrames(2, FrameStep);
    player->Stop();
    EXPECT_TRUE(Exactly(CurrentScale(), FighterScale)) << "stopped halfway";
}

// Runs on default settings: with no target the punch acts on the player's own object, whose scale
// starts at 1. The 0.625 s that pass in total have to outlast the default duration.
TEST_F(FeedbackEffectsTest, APunchWithoutATargetPunchesThePlayer) {
    player->Add<Engine::ScalePunch>();
    player->Play();
    RunFrames(1, FrameStep);
    EXPECT_NE(player->GetTransform().LocalScale(), glm::vec3(1.0f));
    Advance(0.5);
    EXPECT_TRUE(Exactly(player->GetTransform().LocalScale(), glm::vec3(1.0f)));
}

TEST_F(FeedbackEffectsTest, TheSoundPlaysOnceOverTheSourceAtItsVolume) {
    // A pitch other than 1 on the source makes it visible whether the effect leaves it alone.
    speaker->SetPitch(1.25f);
    player->Add<Engine::SoundEffect>(
        Engine::SoundEffectSettings{.source = speaker, .clip = hit.get(), .volume = 0.5f});
    player->Play();
    // Fatal on a wrong count, because the next line indexes the first sound. No frame has run, so
    // the sound must start inside Play.
    ASSERT_THAT(device.Played(), SizeIs(1));
    const Engine::PlayedSound& played = device.Played()[0];
    EXPECT_EQ(played.clip, "Hit");
    EXPECT_TRUE(played.oneShot);
    EXPECT_EQ(played.volumeScale, 0.5f);
    EXPECT_EQ(played.pitch, 1.25f) << "without a range the source keeps its pitch";
    EXPECT_FALSE(player->IsPlaying()) << "a sound is over, for the player, once it has started";
}

// Twenty plays have to give more than ten different pitches. That leaves room for an occasional
// repeat, while a pitch drawn once and kept would give just one.
TEST_F(FeedbackEffectsTest, ARangeVariesThePitchOfEachPlayWithinIt) {
    player->Add<Engine::SoundEffect>(Engine::SoundEffectSettings{
        .source = speaker, .clip = hit.get(), .pitch = Engine::PitchRange{0.8f, 1.2f}});
    // The set is ordered, so its first element is the lowest pitch heard and its last the highest;
    // checking those two covers the values between.
    std::set<float> pitches;
    for (int i = 0; i < 20; ++i) {
        player->Play();
        pitches.insert(device.Played().back().pitch);
    }
    EXPECT_THAT(device.Played(), SizeIs(20));
    EXPECT_GT(pitches.size(), 10u);
    EXPECT_GE(*pitches.begin(), 0.8f);
    EXPECT_LE(*pitches.rbegin(), 1.2f);
}

// One way to play the burst: without playedAt it comes out at the player's own position, otherwise
// at the point handed to Play.
struct BurstCase {
    const char* name;
    std::optional<glm::vec3> playedAt;
    glm::vec3 expected;
};

const BurstCase BurstCases[] = {
    {"AtThePlayer", std::nullopt, PlayerPosition},
    {"WhereItIsPlayed", glm::vec3(-2.0f, 1.0f, 4.0f), {-2.0f, 1.0f, 4.0f}},
};

// Combines the arena of the effects fixture with a parameter, so each case runs in a freshly set
// up scene.
class FeedbackBurstTest : public FeedbackEffectsTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(FeedbackBurstTest, EmitsItsBurst) {
    Engine::ParticleBurst burst;
    burst.count = 12;
    burst.color = {1.0f, 0.1f, 0.1f, 1.0f};
    burst.speed = 3.0f;
    player->Add<Engine::ParticleEffect>(Engine::ParticleEffectSettings{.system = sparks, .burst = burst});
    const BurstCase& burstCase = GetParam();
    if (burstCase.playedAt) {
        player->Play(*burstCase.playedAt);
    } else {
        player->Play();
    }
    // No frame is run before these checks, so the particles have not moved yet and their positions
    // are still the ones they were emitted at.
    ASSERT_EQ(sparks->AliveCount(), 12);
    for (const Engine::Particle& particle : sparks->Particles()) {
        EXPECT_TRUE(Exactly(particle.position, burstCase.expected));
        EXPECT_EQ(particle.color, burst.color);
        // The small margin absorbs rounding in the length of a vector whose speed is right at the
        // limit.
        EXPECT_LE(glm::length(particle.velocity), burst.speed + 1e-4f);
    }
}

// The name given to each case becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Bursts, FeedbackBurstTest, ::testing::ValuesIn(BurstCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
