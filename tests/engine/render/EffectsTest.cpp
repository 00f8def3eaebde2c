// Particles and damage numbers, run through the runtime's frames.

#include "engine/render/Camera.h"
#include "engine/render/DamageNumbers.h"
#include "engine/render/Ground.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "tests/support/RuntimeFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using Engine::CanvasDrawItem;
using Engine::DamageNumbers;
using Engine::FloatingNumber;
using Engine::ParticleBurst;
using Engine::ParticleSystem;

// Gives every test one object with both effects and a camera at z = -6. The pointers are filled in
// by the load callback and point into the loaded scene, so they are usable only while that scene
// is.
class EffectsTest : public Fendra::Testing::RuntimeFixture {
protected:
    void SetUp() override {
        LoadScene("Fight", [this](Engine::Scene& scene) {
            Engine::GameObject& effects = scene.CreateGameObject("Effects");
            particles = &effects.AddComponent<ParticleSystem>();
            numbers = &effects.AddComponent<DamageNumbers>();
            Engine::GameObject& eye = scene.CreateGameObject("Camera");
            eye.GetTransform().SetPosition({0, 1, -6});
            camera = &eye.AddComponent<Engine::Camera>();
        });
    }

    ParticleSystem* particles = nullptr;
    DamageNumbers* numbers = nullptr;
    Engine::Camera* camera = nullptr;
};

TEST_F(EffectsTest, ABurstThinsOutOverItsLifetimeFallingFadingAndStayingAboveTheGround) {
    ParticleBurst burst;
    burst.position = {0, 1, 0};
    burst.count = 40;
    burst.lifetime = 0.6f;
    particles->Emit(burst);
    ASSERT_EQ(particles->AliveCount(), 40);
    for (const auto& particle : particles->Particles()) {
        const float speed = glm::length(particle.velocity);
        // Each particle starts at between half and all of the burst's speed; the small slack
        // absorbs rounding in the length.
        EXPECT_GE(speed, burst.speed * 0.5f - 1e-4f);
        EXPECT_LE(speed, burst.speed + 1e-4f);
    }

    int previous = particles->AliveCount();
    float meanVerticalSpeed = 0.0f;
    // At 60 frames to the second, these 30 frames cover 0.5 s of the 0.6 s lifetime, and the 7
    // frames after the loop bring the total to about 0.617 s, just past its end.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        // Nothing is emitted during the loop, so the count can only hold or drop.
        EXPECT_LE(particles->AliveCount(), previous);
        previous = particles->AliveCount();
        float sum = 0.0f;
        for (const auto& particle : particles->Particles()) {
            EXPECT_GE(particle.position.y, Engine::GroundHeight);
            // Strictly less, even after the first frame: fading and shrinking begin at once, and
            // the size never goes below half.
            EXPECT_LT(particle.CurrentColor().a, burst.color.a);
            EXPECT_LT(particle.CurrentSize(), burst.size);
            EXPECT_GE(particle.CurrentSize(), burst.size * 0.5f);
            sum += particle.velocity.y;
        }
        // Sampled after the sixth frame, early in the lifetime, because the mean needs living
        // particles to divide by.
        if (frame == 5) meanVerticalSpeed = sum / static_cast<float>(particles->AliveCount());
    }
    EXPECT_LT(meanVerticalSpeed, -0.5f) << "gravity pulls the burst down";
    EXPECT_GT(previous, 0) << "some particles outlive three quarters of the lifetime";
    RunFrames(7);
    EXPECT_EQ(particles->AliveCount(), 0) << "none outlives its lifetime";
}

TEST_F(EffectsTest, ParticlesFreezeWhileTheGameIsPausedAndBurstsStopAtTheCap) {
    particles->Emit({});
    const glm::vec3 start = particles->Particles()[0].position;
    Engine::Time::SetTimeScale(0.0f);
    // Frames still run here, but at time scale 0 they add no game time, so the position can be
    // compared exactly.
    RunFrames(120);
    // An empty burst description still emits: 16 is the default count.
    EXPECT_EQ(particles->AliveCount(), 16);
    EXPECT_EQ(particles->Particles()[0].position, start);
    Engine::Time::SetTimeScale(1.0f);

    ParticleBurst huge;
    // With 16 alive already, asking for the maximum would overshoot by 16; the surplus is dropped
    // and the living particles are kept.
    huge.count = ParticleSystem::MaxParticles;
    particles->Emit(huge);
    EXPECT_EQ(particles->AliveCount(), ParticleSystem::MaxParticles);
    // A negative count must not lower the number alive, and a burst without a lifetime must not
    // raise it.
    huge.count = -4;
    particles->Emit(huge);
    huge.count = 5;
    huge.lifetime = 0.0f;
    particles->Emit(huge);
    EXPECT_EQ(particles->AliveCount(), ParticleSystem::MaxParticles);
}

TEST_F(EffectsTest, ADamageNumberPopsRisesFadesAndIsGoneAfterASecond) {
    numbers->Spawn({0, 2, 0}, 25);
    ASSERT_EQ(numbers->Numbers().size(), 1u);
    const FloatingNumber& number = numbers->Numbers()[0];
    EXPECT_EQ(number.text, "25");
    EXPECT_FLOAT_EQ(number.Opacity(), 1.0f);
    EXPECT_GT(number.Scale(), 1.2f);

    float lastHeight = number.Position().y;
    // Frame 54 is 0.9 s at 60 frames to the second, so the number must live through the whole
    // loop, climbing on every frame.
    for (int frame = 1; frame <= 54; ++frame) {
        RunFrames(1);
        ASSERT_EQ(numbers->Numbers().size(), 1u) << frame;
        // Fetched again after each frame, so the test does not depend on a reference outliving an
        // update of the list.
        const FloatingNumber& now = numbers->Numbers()[0];
        EXPECT_GT(now.Position().y, lastHeight);
        lastHeight = now.Position().y;
        // The pop is over by 0.2 s, and from then on the text keeps its plain size.
        if (frame == 12) {
            EXPECT_FLOAT_EQ(now.Scale(), 1.0f);
        }
        // Half a second in, fading has not started; it falls in the second half of the number's
        // life.
        if (frame == 30) {
            EXPECT_FLOAT_EQ(now.Opacity(), 1.0f);
        }
    }
    EXPECT_GT(numbers->Numbers()[0].Opacity(), 0.0f);
    EXPECT_LT(numbers->Numbers()[0].Opacity(), 0.3f);
    // The rise is all but complete at 0.9 s: the number started at height 2, so it should be near
    // 2 + RiseHeight.
    EXPECT_NEAR(lastHeight, 2.0f + FloatingNumber::RiseHeight, 0.05f);
    // 54 + 6 = 60 frames, the full second.
    RunFrames(6);
    EXPECT_TRUE(numbers->Numbers().empty());
}

TEST_F(EffectsTest, DamageNumbersBecomeCentredScreenTextsWithAShadowBehindOnlyInFrontOfTheCamera) {
    const glm::ivec2 screen(540, 960);
    numbers->Spawn({0, 1, 0}, 7);
    numbers->Spawn({0, 1, -10}, 8); // behind the camera
    numbers->Spawn({1, 1, 0}, 120, {1, 0, 0, 1});
    std::vector<CanvasDrawItem> items;
    numbers->AppendDrawItems(*camera, screen, items);
    // Two of the three numbers are in view and each gives a shadow followed by its text, so items
    // 0 and 1 belong to "7" and items 2 and 3 to "120".
    ASSERT_EQ(items.size(), 4u);

    EXPECT_EQ(items[1].kind, CanvasDrawItem::Kind::Text);
    EXPECT_EQ(items[1].text, "7");
    EXPECT_EQ(items[0].text, "7");
    const glm::vec3 projected = camera->WorldToScreenPoint({0, 1, 0}, screen);
    EXPECT_NEAR(items[1].min.x, projected.x, 1e-3f);
    EXPECT_NEAR(items[1].min.y, projected.y, 1e-3f);
    // The rectangle is a single point; the alignment of 0.5 centres the text on it.
    EXPECT_EQ(items[1].min, items[1].max);
    EXPECT_EQ(items[1].alignment, glm::vec2(0.5f));
    // TextHeight is a fraction of the screen's height, hence the 960; the pop makes the first
    // frame larger than that.
    EXPECT_GT(items[1].fontSize, numbers->TextHeight() * 960.0f) << "popping in";
    EXPECT_GT(items[0].min.x, items[1].min.x) << "the shadow falls right";
    EXPECT_LT(items[0].min.y, items[1].min.y) << "and down";
    EXPECT_EQ(items[3].text, "120");
    EXPECT_EQ(items[3].color, glm::vec4(1, 0, 0, 1));
    EXPECT_GT(items[3].min.x, items[1].min.x);

    // About 0.83 s: late enough that the number is fading, and long after the pop, so the font
    // size is exact again.
    RunFrames(50);
    items.clear();
    numbers->AppendDrawItems(*camera, screen, items);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_LT(items[1].color.a, 1.0f);
    EXPECT_LT(items[0].color.a, items[1].color.a) << "the shadow fades along";
    EXPECT_FLOAT_EQ(items[1].fontSize, numbers->TextHeight() * 960.0f);
    EXPECT_GT(items[1].min.y, projected.y + 20.0f) << "risen on screen";
}

TEST_F(EffectsTest, AnOutlinedNumberIsRingedByDarkCopiesThatFadeWithItAndDrawnOverThem) {
    const glm::ivec2 screen(540, 960);
    numbers->SetOutlineWidth(0.1f);
    numbers->Spawn({0, 1, 0}, 7, {1, 1, 0, 1});
    std::vector<CanvasDrawItem> items;
    numbers->AppendDrawItems(*camera, screen, items);
    ASSERT_EQ(items.size(), 10u) << "a shadow, eight outline copies, the number";
    const CanvasDrawItem& text = items.back();
    EXPECT_EQ(text.color, glm::vec4(1, 1, 0, 1));
    // Covers items 1 to 8, the outline copies; item 0 is the shadow and item 9 the number.
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].text, "7");
        // All eight copies lie at the same distance, the diagonal ones too, and the width is a
        // fraction of the font size rather than pixels.
        EXPECT_NEAR(glm::distance(items[i].min, text.min), 0.1f * text.fontSize, 1e-3f);
        EXPECT_LT(items[i].color.r + items[i].color.g + items[i].color.b, 0.5f) << "dark";
        EXPECT_FLOAT_EQ(items[i].color.a, 1.0f);
    }

    RunFrames(50);
    // Clearing leaves the reference named text dangling, which is why the last check reads
    // items.back() anew.
    items.clear();
    numbers->AppendDrawItems(*camera, screen, items);
    ASSERT_EQ(items.size(), 10u);
    EXPECT_LT(items[1].color.a, 1.0f);
    EXPECT_FLOAT_EQ(items[1].color.a, items.back().color.a) << "the outline fades with the number";
}

} // namespace
