// A killed figure seen falling in a window: standing, mid-fall and lying on the floor. The frames are
// also saved as PNG files in the test's temporary folder (ragdoll_standing.png, ragdoll_falling.png,
// ragdoll_lying.png) for a look by eye.

#include "engine/assets/Resources.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/ragdoll/Ragdoll.h"
#include "engine/ragdoll/RagdollProfile.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/backend/window/WindowTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Engine::PrimitiveShape;

// Builds a figure of boxes from a ragdoll profile, kills it and follows its head down the screen.
// The scene's flat, unlit colours let HeadOnScreen find the head by colour alone, without knowing
// where the physics has put it. The test draws three frames, saves each as a picture and compares
// the average head positions, in which y grows upwards. The death subscription has to be in place
// before Kill, because its callback gives the head the push that decides which way the figure
// falls.
constexpr glm::u8vec3 Background{20, 24, 40};

// Unlit, so that a colour reaches the screen the same at any angle to the sun and the thresholds
// in HeadOnScreen hold while the figure tumbles.
Engine::Material Colour(glm::vec3 colour) {
    Engine::Material material;
    material.color = colour;
    material.shading = Engine::Shading::Unlit;
    return material;
}

// Where the pixels of the head's colour are, on average; none found gives y below the screen.
glm::vec2 HeadOnScreen(const Engine::Backend::Image& image) {
    glm::dvec2 sum(0.0);
    int count = 0;
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            const glm::u8vec3 pixel = image.At(x, y);
            // The head's colour {0.95, 0.8, 0.2} is about (242, 204, 51) on screen and passes. The
            // red boxes, about (204, 26, 26), pass the first comparison but fail on green; the
            // blue body, the slab and the background fail on red.
            if (pixel.r > 200 && pixel.g > 180 && pixel.b < 90) {
                sum += glm::dvec2(x, y);
                ++count;
            }
        }
    }
    // The check on count keeps an unseen head from dividing by zero.
    return count ? glm::vec2(sum / static_cast<double>(count)) : glm::vec2(-1.0f);
}

class RagdollWindowTest : public Fendra::Testing::WindowFixture {};

TEST_F(RagdollWindowTest, AKilledFigureFallsBackOntoTheFloorAndLiesThere) {
    // Set before the scene is built, since the build loads the ragdoll profile from the resources.
    Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    Engine::Ragdoll* ragdoll = nullptr;
    Engine::GameObject* figure = nullptr;
    LoadScene("Arena", [&](Engine::Scene& scene) {
        Engine::GameObject& eye = scene.CreateGameObject("Camera");
        // The camera looks along the x axis from the figure's side, so that a fall backwards
        // crosses the picture instead of going into its depth.
        eye.GetTransform().SetPosition({4.5f, 1.3f, -0.6f});
        eye.GetTransform().LookAt({0, 0.7f, -0.6f});
        eye.AddComponent<Engine::Camera>().SetClearColor(glm::vec4(glm::vec3(Background) / 255.0f, 1.0f));
        scene.CreateGameObject("Sun").AddComponent<Engine::Light>().GetTransform().LookAt({-1, -2, 1});

        Engine::GameObject& floor = scene.CreateGameObject("Floor");
        floor.AddComponent<Engine::PlaneCollider>();
        Engine::GameObject& slab = floor.CreateChild("Slab");
        // Lowered by half its thickness of 0.1, so that the visible top lies at the floor object's
        // own height.
        slab.GetTransform().SetLocalPosition({0, -0.05f, 0});
        slab.GetTransform().SetLocalScale({6, 0.1f, 6});
        slab.AddComponent<Engine::MeshRenderer>(PrimitiveShape::Box, Colour({0.25f, 0.3f, 0.35f}));

        figure = &scene.CreateGameObject("Enemy");
        const std::vector<Engine::RagdollBone>& bones =
            Engine::Resources::Load<Engine::RagdollProfile>("FighterRagdoll")->Bones();
        const std::vector<std::pair<glm::vec3, glm::vec3>> places = {
            {{0, 1.05f, 0}, {0.2f, 0.4f, 0.8f}},
            {{0, 1.72f, 0}, {0.95f, 0.8f, 0.2f}},
            {{-0.32f, 1.38f, 0.32f}, {0.8f, 0.1f, 0.1f}},
            {{0.32f, 1.38f, 0.32f}, {0.8f, 0.1f, 0.1f}}};
        // Places and colours are matched to the profile's bones by index, so the list above must
        // follow the profile's order and have an entry for each bone.
        for (std::size_t i = 0; i < bones.size(); ++i) {
            Engine::GameObject& bone = figure->CreateChild(bones[i].name);
            bone.GetTransform().SetLocalPosition(places[i].first);
            Engine::GameObject& mesh = bone.CreateChild("Mesh");
            // The scale goes on a child, which leaves the bone's own transform unscaled.
            mesh.GetTransform().SetLocalScale(bones[i].size);
            mesh.AddComponent<Engine::MeshRenderer>(PrimitiveShape::Box, Colour(places[i].second));
        }
        ragdoll = &figure->AddComponent<Engine::Ragdoll>();
        ragdoll->bones = bones;
    });
    // Kept in a local that lasts to the end of the test, so the callback is still subscribed when
    // Kill is called. It captures by reference, so ragdoll and figure must outlive it.
    const Engine::Subscription death = ragdoll->OnDeath.SubscribeScoped([&] {
        for (const Engine::RagdollMuscle& muscle : ragdoll->Muscles(Engine::MuscleGroup::Head))
            muscle.Rigidbody().SetVelocity(-figure->GetTransform().Forward() * 10.0f);
    });

    const auto frame = [&](const char* name) {
        Engine::RenderView view;
        Engine::GatherRenderView(runtime.Scenes(), view);
        Engine::Backend::Image image = Draw(view);
        // SavePng gives something that converts to true on failure, hence the expectation of
        // false.
        EXPECT_FALSE(Engine::Backend::SavePng(image, ::testing::TempDir() + name));
        return HeadOnScreen(image);
    };
    const glm::vec2 standing = frame("ragdoll_standing.png");
    ragdoll->Kill();
    RunFrames(15);
    const glm::vec2 falling = frame("ragdoll_falling.png");
    // Stops as soon as the figure rests. The limit of 300 frames is the five seconds named below,
    // at 60 frames a second, and keeps a figure that never settles from hanging the test.
    for (int frames = 0; frames < 300 && !ragdoll->IsResting(); ++frames) RunFrames(1);
    const glm::vec2 lying = frame("ragdoll_lying.png");

    // An assertion, because a head that was not found gives -1 and the comparisons with standing
    // would mean nothing.
    ASSERT_GT(standing.y, 0.0f) << "the head is in sight";
    EXPECT_LT(falling.y, standing.y - 5.0f) << "going down";
    EXPECT_LT(lying.y, falling.y) << "down on the floor";
    EXPECT_LT(lying.x, standing.x - 20.0f) << "thrown backwards, away from where it faced";
    EXPECT_TRUE(ragdoll->IsResting()) << "within five seconds";
}

} // namespace
