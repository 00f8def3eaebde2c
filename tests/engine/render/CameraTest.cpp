/*
 * Checks how world points map to screen pixels and back, which camera counts as the main one, and
 * the limits kept on the clip planes. Each test loads a small scene through the runtime fixture,
 * keeps pointers to the cameras made in the load callback, then changes them and compares what
 * they return. WorldToScreenPoint is first held to pixels worked out by hand; the ray test then
 * relies on it to judge ScreenPointToRay, so an error in the projection can fail both.
 */
#include "engine/render/Camera.h"

#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Camera;

class CameraTest : public Fendra::Testing::RuntimeFixture {
protected:
    Camera& AddCamera(Engine::Scene& scene, const std::string& name, const glm::vec3& position = {}) {
        Engine::GameObject& object = scene.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Camera>();
    }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, KnownPointsLandWhereTheFieldOfViewPutsThemWithTheOriginBottomLeft) {
    Camera* camera = nullptr;
    LoadScene("View", [&](Engine::Scene& scene) { camera = &AddCamera(scene, "Camera"); });
    camera->SetFieldOfView(90.0f);
    const glm::ivec2 screen(540, 960);
    const float aspect = 540.0f / 960.0f;

    // The z of the result is the depth ahead of the camera, which looks along +z until it is
    // turned.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 5}, screen), {270, 480, 5});
    // At 90 degrees, the top edge is as high as the point is far.
    ExpectNear(camera->WorldToScreenPoint({0, 5, 5}, screen), {270, 960, 5});
    ExpectNear(camera->WorldToScreenPoint({0, -2, 2}, screen), {270, 0, 2});
    // Half the view's width is the depth times the aspect, 5 * 0.5625 = 2.8125, so this point sits
    // on the right edge.
    ExpectNear(camera->WorldToScreenPoint({5 * aspect, 0, 5}, screen), {540, 480, 5});
    ExpectNear(camera->WorldToScreenPoint({-10 * aspect, 0, 10}, screen), {0, 480, 10});
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -3}, screen).z, 0.0f) << "behind the camera";

    // Without a size argument the runtime's screen is used: x = 0 is the middle of 800, and the
    // top edge is at 400.
    runtime.SetScreenSize({800, 400});
    ExpectNear(camera->WorldToScreenPoint({0, 5, 5}), {400, 400, 5});
}

TEST_F(CameraTest, ACameraLookingAtATargetSeesWorldRightAndUpAsScreenRightAndUp) {
    Camera* camera = nullptr;
    LoadScene("View", [&](Engine::Scene& scene) { camera = &AddCamera(scene, "Camera", {0, 3, -7}); });
    camera->GetTransform().LookAt({0, 1, 0});
    const glm::ivec2 screen(540, 960);

    const glm::vec3 target = camera->WorldToScreenPoint({0, 1, 0}, screen);
    // The target is straight ahead, so its depth is the full length of the offset (0, -2, 7):
    // sqrt(53), about 7.28.
    ExpectNear(target, {270, 480, std::sqrt(4.0f + 49.0f)});
    EXPECT_GT(camera->WorldToScreenPoint({1, 1, 0}, screen).x, target.x + 10.0f);
    EXPECT_GT(camera->WorldToScreenPoint({0, 2, 0}, screen).y, target.y + 10.0f);
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 4}, screen).z, target.z) << "further away";
}

TEST_F(CameraTest, ARayThroughAScreenPointPassesThroughEveryWorldPointSeenThere) {
    Camera* camera = nullptr;
    LoadScene("View", [&](Engine::Scene& scene) { camera = &AddCamera(scene, "Camera", {2, 4, -6}); });
    camera->GetTransform().LookAt({0, 1, 0});
    camera->SetFieldOfView(50.0f);
    const glm::ivec2 screen(540, 960);

    for (const glm::vec2 point :
         {glm::vec2(270, 480), glm::vec2(0, 0), glm::vec2(540, 960), glm::vec2(100, 700)}) {
        const Engine::Ray ray = camera->ScreenPointToRay(point, screen);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // The ray starts on the near plane, not at the eye, so the distances below are counted
        // from that plane.
        EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin, screen).z, camera->NearClip(), 1e-3f);
        for (float distance : {1.0f, 10.0f, 50.0f}) {
            const glm::vec3 seen = camera->WorldToScreenPoint(ray.GetPoint(distance), screen);
            EXPECT_NEAR(seen.x, point.x, 0.05f) << distance;
            EXPECT_NEAR(seen.y, point.y, 0.05f) << distance;
        }
    }
}

TEST_F(CameraTest, MainIsTheFirstLiveCameraMarkedMainOrElseTheFirstLiveCamera) {
    Camera* first = nullptr;
    Camera* second = nullptr;
    Camera* third = nullptr;
    EXPECT_EQ(Camera::Main(), nullptr);
    LoadScene("View", [&](Engine::Scene& scene) {
        first = &AddCamera(scene, "First");
        second = &AddCamera(scene, "Second");
        third = &scene.CreateGameObject("Rig").CreateChild("Third").AddComponent<Camera>();
    });
    EXPECT_EQ(Camera::Main(), first);

    third->SetMain(true);
    EXPECT_EQ(Camera::Main(), third);
    // Marking the second camera does not unmark the third, which is why the third takes over again
    // once the second is disabled.
    second->SetMain(true);
    EXPECT_EQ(Camera::Main(), second) << "hierarchy order among marked cameras";

    second->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), third);
    // The third camera is still enabled and marked; an inactive parent is enough to make it not
    // live.
    third->GetGameObject().Parent()->SetActive(false);
    EXPECT_EQ(Camera::Main(), first) << "no live camera is marked";
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ClipPlanesStayInOrderAndInFrontOfTheCamera) {
    Camera* camera = nullptr;
    LoadScene("View", [&](Engine::Scene& scene) { camera = &AddCamera(scene, "Camera"); });
    // Both values are unusable as given: a near plane at 0 breaks the perspective depth terms, and
    // the far plane would lie behind the near one. The setter has to correct them for the matrix
    // below to stay finite.
    camera->SetClipPlanes(0.0f, -5.0f);
    EXPECT_GT(camera->NearClip(), 0.0f);
    EXPECT_GT(camera->FarClip(), camera->NearClip());
    const glm::mat4 projection = camera->ProjectionMatrix({540, 960});
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) EXPECT_TRUE(std::isfinite(projection[column][row]));
    }
}

} // namespace
