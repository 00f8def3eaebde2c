/*
 * Checks what a frame will draw: the meshes, effects, camera and light gathered from the loaded
 * scenes, and the round shadow placed under a mesh. The gathering tests load a scene, fill a view,
 * change what is live or which layers the camera shows, and fill the same view again. The view
 * points at the scene's own components, so its contents must not be used after the scene is gone.
 * The shadow test needs no view; it moves one ball and asks for its shadow at each place.
 */
#include "engine/render/RenderView.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DamageNumbers.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::MeshRenderer;
using Engine::PrimitiveShape;

using RenderViewTest = Fendra::Testing::RuntimeFixture;

TEST_F(RenderViewTest, TheViewHoldsEveryLiveRendererInHierarchyOrderAndTheMainCameraAndLight) {
    MeshRenderer* hidden = nullptr;
    Engine::GameObject* rig = nullptr;
    Engine::Light* sun = nullptr;
    Engine::Camera* camera = nullptr;
    LoadScene("Arena", [&](Engine::Scene& scene) {
        sun = &scene.CreateGameObject("Sun").AddComponent<Engine::Light>();
        camera = &scene.CreateGameObject("Camera").AddComponent<Engine::Camera>();
        scene.CreateGameObject("Floor").AddComponent<MeshRenderer>(PrimitiveShape::Plane);
        rig = &scene.CreateGameObject("Fighter");
        rig->AddComponent<MeshRenderer>(PrimitiveShape::Capsule);
        rig->CreateChild("Head").AddComponent<MeshRenderer>(PrimitiveShape::Sphere);
        hidden = &scene.CreateGameObject("Hidden").AddComponent<MeshRenderer>();
        Engine::GameObject& effects = scene.CreateGameObject("Effects");
        effects.AddComponent<Engine::ParticleSystem>();
        effects.AddComponent<Engine::DamageNumbers>();
    });
    hidden->SetEnabled(false);

    Engine::RenderView view;
    Engine::GatherRenderView(runtime.Scenes(), view);
    EXPECT_EQ(view.camera, camera);
    EXPECT_EQ(view.light, sun);
    // Floor, fighter and head; the disabled renderer is left out, and the objects without a
    // renderer add nothing.
    ASSERT_EQ(view.meshes.size(), 3u);
    EXPECT_EQ(view.meshes[0]->Shape(), PrimitiveShape::Plane);
    EXPECT_EQ(view.meshes[1]->Shape(), PrimitiveShape::Capsule);
    // The head comes straight after the fighter because children follow their parent in hierarchy
    // order.
    EXPECT_EQ(view.meshes[2]->Shape(), PrimitiveShape::Sphere);
    EXPECT_EQ(view.particles.size(), 1u);
    EXPECT_EQ(view.numbers.size(), 1u);

    // Deactivating the fighter takes its child along, so two of the three meshes go and the floor
    // remains.
    rig->SetActive(false);
    sun->SetEnabled(false);
    Engine::GatherRenderView(runtime.Scenes(), view);
    EXPECT_EQ(view.meshes.size(), 1u) << "the view is refilled, not added to";
    EXPECT_EQ(view.light, nullptr);
}

TEST_F(RenderViewTest, TheCameraLeavesOutTheMeshesOfLayersOutsideItsCullingMask) {
    // Any layer other than the one new objects start on would do; the opponent keeps that default.
    constexpr int OwnBody = 11;
    Engine::Camera* camera = nullptr;
    LoadScene("Arena", [&](Engine::Scene& scene) {
        camera = &scene.CreateGameObject("Camera").AddComponent<Engine::Camera>();
        scene.CreateGameObject("Opponent").AddComponent<MeshRenderer>(PrimitiveShape::Capsule);
        Engine::GameObject& head = scene.CreateGameObject("Own Head");
        head.SetLayer(OwnBody);
        head.AddComponent<MeshRenderer>(PrimitiveShape::Sphere);
    });
    Engine::RenderView view;
    Engine::GatherRenderView(runtime.Scenes(), view);
    EXPECT_EQ(view.meshes.size(), 2u) << "every layer is drawn by default";

    // The mask is read when the view is gathered, so a change shows only after the next gathering.
    camera->SetCullingMask(Engine::LayerMask::AllBut({OwnBody}));
    Engine::GatherRenderView(runtime.Scenes(), view);
    ASSERT_EQ(view.meshes.size(), 1u);
    EXPECT_EQ(view.meshes[0]->Shape(), PrimitiveShape::Capsule);
}

TEST_F(RenderViewTest, BlobShadowsLieUnderRoundMeshesAndFadeAndSpreadAsTheyRise) {
    MeshRenderer* ball = nullptr;
    MeshRenderer* crate = nullptr;
    LoadScene("Arena", [&](Engine::Scene& scene) {
        ball = &scene.CreateGameObject("Ball").AddComponent<MeshRenderer>(PrimitiveShape::Sphere);
        crate = &scene.CreateGameObject("Crate").AddComponent<MeshRenderer>(PrimitiveShape::Box);
    });
    Engine::Transform& transform = ball->GetTransform();
    // The sphere's radius is 0.5, so a centre at y = 0.5 puts its lowest point at exactly 0.
    transform.SetPosition({2, 0.5f, -1}); // resting on the ground

    const auto resting = Engine::BlobShadowUnder(*ball);
    // Without a shadow the result is empty, so this must hold before the result is dereferenced.
    ASSERT_TRUE(resting);
    EXPECT_EQ(resting->centre, glm::vec3(2, 0, -1));
    EXPECT_FLOAT_EQ(resting->opacity, Engine::BlobShadow::MaxOpacity);
    // Even at rest, the shadow is wider than the ball, or the ball would hide most of it from
    // above.
    EXPECT_GT(resting->radius, 0.5f);

    transform.SetPosition({2, 2.0f, -1});
    const auto jumping = Engine::BlobShadowUnder(*ball);
    ASSERT_TRUE(jumping);
    EXPECT_LT(jumping->opacity, resting->opacity);
    EXPECT_GT(jumping->radius, resting->radius);

    // At scale 2 the radius is 1, so a centre at y = 1 rests on the ground again and the shadow
    // doubles with the ball.
    transform.SetLocalScale(glm::vec3(2.0f));
    transform.SetPosition({2, 1.0f, -1});
    const auto big = Engine::BlobShadowUnder(*ball);
    ASSERT_TRUE(big);
    EXPECT_FLOAT_EQ(big->radius, 2.0f * resting->radius);

    // Height is measured from the bottom of the mesh: with radius 1 the gap is exactly FadeHeight,
    // and at that limit there is already no shadow.
    transform.SetPosition({2, 1.0f + Engine::BlobShadow::FadeHeight, -1});
    EXPECT_FALSE(Engine::BlobShadowUnder(*ball)) << "too high";
    // The ball's top is at -3 + 1 = -2, so all of it is below the ground.
    transform.SetPosition({2, -3.0f, -1});
    EXPECT_FALSE(Engine::BlobShadowUnder(*ball)) << "under the floor";

    EXPECT_FALSE(Engine::BlobShadowUnder(*crate)) << "boxes cast none unless asked";
    // The explicit setting overrides what the shape would do by default.
    crate->SetCastsShadow(true);
    EXPECT_TRUE(Engine::BlobShadowUnder(*crate));
}

} // namespace
