#include "game/scenes/ArenaDressing.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "framework/modules/animation/AnimationPath.h"
#include "framework/modules/animation/MoveAnimationLoop.h"
#include "framework/modules/animation/RotateAnimationLoop.h"
#include "game/scenes/InterfaceGraphs.h"
#include "game/scenes/MeshBuilders.h"

#include <array>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Fendra::Scenes {
namespace {

using Engine::PrimitiveShape;
using Vantor::Modules::AnimationSystem::AnimationPath;
using Vantor::Modules::AnimationSystem::MoveAnimationLoop;
using Vantor::Modules::AnimationSystem::RotateAnimationLoop;

constexpr glm::vec3 Pole{0.96f, 0.93f, 0.88f};
constexpr glm::vec3 Rope{0.45f, 0.32f, 0.24f};
constexpr glm::vec3 LanternCap{0.30f, 0.18f, 0.14f};
constexpr glm::vec3 BannerStripe{1.0f, 0.84f, 0.25f};
constexpr std::array LanternColors{glm::vec3{1.0f, 0.36f, 0.30f}, glm::vec3{1.0f, 0.70f, 0.26f},
                                   glm::vec3{1.0f, 0.52f, 0.66f}};
constexpr glm::vec3 SkyLantern{1.0f, 0.72f, 0.36f};

// Just below the pillars' caps, where the banners hang and the lantern string is tied.
constexpr float HangHeight = 3.15f;
constexpr int StringLanterns = 5;

// A point to swing from: what hangs from it goes beneath it. Its swing is a few degrees each way,
// about z (side to side, as the view sees it) and x (to and from the view).
Engine::GameObject& AddSwing(Engine::GameObject& parent, const char* name, const glm::vec3& at,
                             float degreesSide, float degreesDepth, float speed) {
    Engine::GameObject& pivot = parent.CreateChild(name);
    pivot.GetTransform().SetLocalPosition(at);
    auto& swing = pivot.AddComponent<RotateAnimationLoop>();
    swing.magnitudeX = degreesDepth;
    swing.magnitudeY = 0.0f;
    swing.magnitudeZ = degreesSide;
    swing.speed = speed;
    return pivot;
}

// A banner hung from the pillar's cap on the side facing the ring, swaying in the wind.
void AddBanner(Engine::GameObject& stage, const glm::vec3& pillarBase, const glm::vec3& cloth, float speed) {
    const glm::vec3 towardsRing = -glm::normalize(pillarBase);
    Engine::GameObject& swing = AddSwing(
        stage, "Banner", pillarBase + towardsRing * 0.5f + glm::vec3(0, HangHeight, 0), 2.5f, 4.0f, speed);
    swing.GetTransform().SetLocalRotation(glm::quatLookAtLH(-towardsRing, glm::vec3(0, 1, 0)));
    AddMesh(swing, "Cloth", PrimitiveShape::Box, {0.0f, -0.8f, 0.0f}, {0.62f, 1.6f, 0.03f}, cloth);
    AddMesh(swing, "Stripe", PrimitiveShape::Box, {0.0f, -1.4f, -0.02f}, {0.62f, 0.12f, 0.03f}, BannerStripe);
    Engine::MeshRenderer& emblem = AddMesh(swing, "Emblem", PrimitiveShape::Cylinder, {0.0f, -0.68f, -0.03f},
                                           {0.34f, 0.01f, 0.34f}, BannerStripe);
    emblem.GetGameObject().GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
}

// Paper lanterns on a rope between two pillars, each swinging on its own cord at its own pace.
void AddLanternString(Engine::GameObject& stage, const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 left = from + glm::vec3(0, HangHeight, 0);
    const glm::vec3 right = to + glm::vec3(0, HangHeight, 0);
    const glm::vec3 across = right - left;
    Engine::MeshRenderer& rope =
        AddMesh(stage, "Lantern Rope", PrimitiveShape::Cylinder, (left + right) * 0.5f,
                {0.025f, glm::length(across) * 0.5f, 0.025f}, Rope);
    // The two pillars stand level, facing each other across the view: the rope lies along x.
    rope.GetGameObject().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    for (int i = 0; i < StringLanterns; ++i) {
        // Evenly along the rope, clear of the pillars at its ends.
        const float along = (static_cast<float>(i) + 1.0f) / (StringLanterns + 1);
        Engine::GameObject& swing = AddSwing(stage, "Lantern", left + across * along, 7.0f, 4.0f,
                                             1.7f + 0.23f * static_cast<float>(i % 3));
        AddMesh(swing, "Cord", PrimitiveShape::Cylinder, {0.0f, -0.1f, 0.0f}, {0.015f, 0.1f, 0.015f}, Rope);
        AddMesh(swing, "Cap", PrimitiveShape::Cylinder, {0.0f, -0.22f, 0.0f}, {0.16f, 0.03f, 0.16f},
                LanternCap);
        AddGlowing(swing, "Paper", PrimitiveShape::Sphere, {0.0f, -0.42f, 0.0f}, {0.34f, 0.4f, 0.34f},
                   LanternColors[static_cast<std::size_t>(i) % LanternColors.size()]);
        AddMesh(swing, "Cap", PrimitiveShape::Cylinder, {0.0f, -0.62f, 0.0f}, {0.14f, 0.03f, 0.14f},
                LanternCap);
    }
}

// Two sky lanterns far off above the hills, each idling round a small loop; a lap ends where it began.
void AddSkyLanterns(Engine::GameObject& stage) {
    for (const glm::vec3& centre : {glm::vec3(-6.0f, 13.0f, 44.0f), glm::vec3(5.0f, 14.5f, 50.0f)}) {
        Engine::MeshRenderer& lantern =
            AddGlowing(stage, "Sky Lantern", PrimitiveShape::Capsule, centre, {0.9f, 0.6f, 0.9f}, SkyLantern);
        auto& ride = lantern.GetGameObject().AddComponent<AnimationPath>();
        ride.pathType = Engine::PathType::CatmullRom;
        ride.points = {centre, centre + glm::vec3(0.5f, 0.8f, 0.0f), centre + glm::vec3(0.0f, 1.6f, 0.0f),
                       centre + glm::vec3(-0.5f, 0.8f, 0.0f), centre};
    }
}

} // namespace

void AddArenaDressing(Engine::GameObject& stage, const glm::vec3& leftPillar, const glm::vec3& rightPillar) {
    // One object over the pieces, in the stage's own space, so that a graph can reach each by its path.
    Engine::GameObject& dressing = stage.CreateChild("Arena Dressing");
    AddBanner(dressing, leftPillar, {0.86f, 0.20f, 0.22f}, 1.1f);
    AddBanner(dressing, rightPillar, {0.22f, 0.40f, 0.86f}, 1.3f);
    AddLanternString(dressing, leftPillar, rightPillar);
    AddSkyLanterns(dressing);
    AttachNamedGraph(dressing, GraphedThing::Object, "Arena Dressing");
}

void AddCloudDrift(Engine::GameObject& cloud, float speed) {
    auto& drift = cloud.AddComponent<MoveAnimationLoop>();
    drift.magnitudeX = 1.6f;
    drift.magnitudeY = 0.25f;
    drift.magnitudeZ = 0.0f;
    drift.speed = speed;
}

} // namespace Fendra::Scenes
