// The renderer's toon look read back from the screen: the two-tone light, the ink outlines, the sky's
// gradient, the blend modes and what a frame counts.

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/backend/window/WindowTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Engine::PrimitiveShape;
using Engine::Backend::Image;

int Brightness(glm::u8vec3 pixel) { return pixel.r + pixel.g + pixel.b; }

class ToonLookTest : public Fendra::Testing::WindowFixture {
protected:
    // A camera 5 in front of the origin looking at it, over a white sky, and the sun from behind it.
    Engine::Camera* camera = nullptr;
    Engine::Light* light = nullptr;

    Engine::Scene& Stage(const std::string& name, const std::function<void(Engine::Scene&)>& build) {
        return LoadScene(name, [&](Engine::Scene& scene) {
            Engine::GameObject& eye = scene.CreateGameObject("Camera");
            eye.GetTransform().SetPosition({0, 0, -5});
            camera = &eye.AddComponent<Engine::Camera>();
            camera->SetClearColor({1, 1, 1, 1});
            Engine::GameObject& sun = scene.CreateGameObject("Sun");
            sun.GetTransform().SetPosition({0, 2, -5});
            sun.GetTransform().LookAt({0, 0, 0});
            light = &sun.AddComponent<Engine::Light>();
            build(scene);
        });
    }

    Image DrawScene() {
        Engine::RenderView view;
        Engine::GatherRenderView(runtime.Scenes(), view);
        return Draw(view);
    }
};

TEST_F(ToonLookTest, ASurfaceFacingTheSunIsLitAndOneTurnedAwayIsInTheShadeTone) {
    Engine::MeshRenderer* floor = nullptr;
    Stage("Floor", [&](Engine::Scene& scene) {
        floor = &scene.CreateGameObject("Floor").AddComponent<Engine::MeshRenderer>(PrimitiveShape::Cylinder);
        floor->GetTransform().SetPosition({0, -1.15f, 0});
        floor->GetTransform().SetLocalScale({9, 0.15f, 9});
        floor->GetMaterial().rim = 0;
        floor->GetMaterial().specular = 0;
        floor->GetMaterial().color = {0.8f, 0.8f, 0.8f};
    });
    camera->GetTransform().SetPosition({0, 0.6f, -1.2f});
    camera->GetTransform().LookAt({0, -1, 1});
    const glm::ivec2 size = window->DrawableSize();
    const Image lit = DrawScene();
    light->GetTransform().LookAt(light->GetTransform().Position() + glm::vec3(0, 1, 0));
    const Image shaded = DrawScene();
    // The middle of the view, and the bottom row, where the floor's triangles reach behind the camera.
    for (const glm::ivec2 pixel :
         {size / 2, glm::ivec2(2, 1), glm::ivec2(size.x / 2, 1), glm::ivec2(size.x - 3, 1)}) {
        EXPECT_GT(Brightness(lit.At(pixel.x, pixel.y)), Brightness(shaded.At(pixel.x, pixel.y)) + 150)
            << pixel.x << ", " << pixel.y;
    }
}

} // namespace
