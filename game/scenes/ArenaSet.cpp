#include "game/scenes/ArenaSet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/DamageNumbers.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/scenes/ArenaDressing.h"
#include "game/scenes/MeshBuilders.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Fendra::Scenes {
namespace {

using Engine::PrimitiveShape;

// Damage numbers bold enough to read at a glance over the enemy, whatever its colours.
constexpr float DamageNumberHeight = 0.065f;
constexpr float DamageNumberOutline = 0.07f;
constexpr glm::vec3 Meadow{0.50f, 0.78f, 0.40f};
constexpr glm::vec3 Platform{0.95f, 0.78f, 0.56f};
constexpr glm::vec3 PlatformRim{0.84f, 0.48f, 0.36f};
constexpr glm::vec3 Marking{0.88f, 0.64f, 0.45f};
constexpr glm::vec3 RingLine{0.99f, 0.90f, 0.72f};
constexpr glm::vec3 Pillar{0.96f, 0.93f, 0.88f};
constexpr glm::vec3 Lantern{1.0f, 0.82f, 0.42f};
constexpr glm::vec3 Cloud{1.0f, 1.0f, 1.0f};

void AddSun(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateGameObject("Sun");
    // From high on the left, behind the camera, so that faces turned to the player are lit.
    object.GetTransform().SetPosition({-4.0f, 9.0f, -6.0f});
    object.GetTransform().LookAt({0.0f, 0.0f, 0.0f});
    auto& sun = object.AddComponent<Engine::Light>();
    sun.SetColor({1.0f, 0.95f, 0.86f});
    sun.SetIntensity(0.75f);
    sun.SetAmbient({0.44f, 0.50f, 0.62f}, {0.34f, 0.30f, 0.25f});
}

void AddStage(Engine::Scene& scene) {
    Engine::GameObject& stage = scene.CreateGameObject("Arena");
    // Flat ground has no silhouette to catch a rim of light, and paint on it no edge to ink.
    const auto addFloor = [&](const char* name, PrimitiveShape shape, const glm::vec3& position,
                              const glm::vec3& scale, const glm::vec3& color) {
        Engine::MeshRenderer& floor = AddMesh(stage, name, shape, position, scale, color);
        floor.GetMaterial().rim = 0.0f;
        floor.GetMaterial().specular = 0.0f;
        floor.GetMaterial().outline = 0.0f;
    };
    addFloor("Meadow", PrimitiveShape::Plane, {0.0f, -0.3f, 0.0f}, {400.0f, 1.0f, 400.0f}, Meadow);
    // Cylinders are 2 tall: a y scale of 0.15 makes a slab 0.3 thick, its top on the ground.
    addFloor("Platform", PrimitiveShape::Cylinder, {0.0f, -0.15f, 0.0f}, {9.0f, 0.15f, 9.0f}, Platform);
    addFloor("Platform Rim", PrimitiveShape::Cylinder, {0.0f, -0.2f, 0.0f}, {9.8f, 0.12f, 9.8f}, PlatformRim);
    // A light ring painted on the platform: a disc, and a smaller one of the platform's colour on it.
    // Paint stays within 0.01 of the ground, under the blob shadows.
    addFloor("Ring Line", PrimitiveShape::Cylinder, {0.0f, 0.002f, 0.0f}, {6.4f, 0.002f, 6.4f}, RingLine);
    addFloor("Ring Inside", PrimitiveShape::Cylinder, {0.0f, 0.005f, 0.0f}, {6.0f, 0.002f, 6.0f}, Platform);
    for (const glm::vec3& mark : {PlayerMark, EnemyMark}) {
        addFloor("Start Mark", PrimitiveShape::Cylinder, mark + glm::vec3(0.0f, 0.008f, 0.0f),
                 {0.8f, 0.002f, 0.8f}, Marking);
    }
    Engine::GameObject& ground = stage.CreateChild("Ground");
    ground.SetLayer(GroundLayer);
    ground.AddComponent<Engine::PlaneCollider>();

    // Pillars on the far half of a circle around the platform, lanterns glowing on top; an even number,
    // so that none stands right behind the enemy's head. The two either side of the view carry the
    // dressing.
    constexpr int Pillars = 6;
    constexpr float RingRadius = 7.5f;
    glm::vec3 pillars[Pillars];
    for (int i = 0; i < Pillars; ++i) {
        const float angle = glm::pi<float>() * (static_cast<float>(i) + 0.5f) / Pillars;
        const glm::vec3 base(RingRadius * std::cos(angle), 0.0f, RingRadius * std::sin(angle));
        pillars[i] = base;
        AddMesh(stage, "Pillar", PrimitiveShape::Cylinder, base + glm::vec3(0, 1.6f, 0), {0.6f, 1.6f, 0.6f},
                Pillar);
        AddMesh(stage, "Pillar Cap", PrimitiveShape::Box, base + glm::vec3(0, 3.3f, 0), {0.85f, 0.2f, 0.85f},
                Pillar);
        Engine::MeshRenderer& lantern = AddMesh(stage, "Lantern", PrimitiveShape::Sphere,
                                                base + glm::vec3(0, 3.7f, 0), glm::vec3(0.5f), Lantern);
        lantern.GetMaterial().shading = Engine::Shading::Unlit;
    }
    // The angles run from +x round to -x: the later of the middle two is on the left.
    AddArenaDressing(stage, pillars[Pillars / 2], pillars[Pillars / 2 - 1]);

    // Hills on the horizon, large spheres sunk into the meadow; the far ones paler, as in haze, and
    // none inked: they are the distance, not things on the stage.
    struct Hill {
        glm::vec3 centre;
        float size;
        glm::vec3 color;
    };
    const Hill hills[] = {
        {{-34.0f, -10.0f, 48.0f}, 30.0f, {0.52f, 0.76f, 0.56f}},
        {{-8.0f, -14.0f, 62.0f}, 36.0f, {0.60f, 0.80f, 0.66f}},
        {{16.0f, -9.0f, 44.0f}, 24.0f, {0.45f, 0.72f, 0.48f}},
        {{40.0f, -12.0f, 56.0f}, 32.0f, {0.56f, 0.78f, 0.62f}},
    };
    for (const Hill& hill : hills) {
        Engine::MeshRenderer& mesh =
            AddMesh(stage, "Hill", PrimitiveShape::Sphere, hill.centre, glm::vec3(hill.size), hill.color);
        mesh.SetCastsShadow(false);
        mesh.GetMaterial().specular = 0.0f;
        mesh.GetMaterial().rim = 0.15f;
        mesh.GetMaterial().outline = 0.0f;
    }

    // Clouds: a few puffs of flattened spheres each, over the hills, flat white as drawn clouds are,
    // each drifting at a pace of its own (the fourth number, in radians per second).
    const glm::vec4 clouds[] = {
        {-10.0f, 8.5f, 50.0f, 0.11f}, {6.0f, 10.5f, 58.0f, 0.08f}, {17.0f, 7.5f, 46.0f, 0.14f}};
    for (const glm::vec4& cloud : clouds) {
        Engine::GameObject& puffs = stage.CreateChild("Cloud");
        puffs.GetTransform().SetLocalPosition(glm::vec3(cloud));
        for (const glm::vec4& puff : {glm::vec4(0, 0, 0, 3.5f), glm::vec4(2.6f, -0.4f, 0.5f, 2.6f),
                                      glm::vec4(-2.8f, -0.6f, 0.3f, 2.4f)}) {
            AddGlowing(puffs, "Puff", PrimitiveShape::Sphere, glm::vec3(puff),
                       glm::vec3(puff.w, puff.w * 0.6f, puff.w), Cloud);
        }
        AddCloudDrift(puffs, cloud.w);
    }
}

} // namespace

ArenaEffects BuildArenaSet(Engine::Scene& scene) {
    AddSun(scene);
    AddStage(scene);
    Engine::GameObject& effects = scene.CreateGameObject("Effects");
    auto& particles = effects.AddComponent<Engine::ParticleSystem>();
    auto& numbers = effects.AddComponent<Engine::DamageNumbers>();
    numbers.SetTextHeight(DamageNumberHeight);
    numbers.SetOutlineWidth(DamageNumberOutline);
    return {particles, numbers};
}

} // namespace Fendra::Scenes
