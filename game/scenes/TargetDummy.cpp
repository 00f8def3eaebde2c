/*
 * Builds a training dummy and makes it the fight's enemy. A hit goes through the common Fighter
 * damage first, and its result decides whether a number floats up and the body rocks. Death
 * arrives separately, through the health's OnDie event, which the dummy follows only while
 * enabled; it then topples the body and reports to the fight manager.
 */
#include "game/scenes/TargetDummy.h"

#include "game/fighting/FightingManager.h"
#include "game/fighting/Health.h"
#include "game/scenes/ArenaSet.h"
#include "game/scenes/MeshBuilders.h"
#include "game/scenes/PlayerFighter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/DamageNumbers.h"
#include "platform/tween/TransformTweens.h"

#include <cmath>

namespace Fendra::Scenes {
namespace {

using Engine::PrimitiveShape;

constexpr glm::vec3 kBag{0.82f, 0.22f, 0.2f};
constexpr glm::vec3 kPost{0.45f, 0.32f, 0.24f};
constexpr glm::vec3 kBase{0.3f, 0.26f, 0.3f};
constexpr glm::vec3 kFace{0.98f, 0.9f, 0.76f};
constexpr glm::vec3 kBelt{0.98f, 0.82f, 0.3f};

// A hit rocks the dummy back about its foot; its death lays it down.
constexpr glm::vec3 RockPunch{-14.0f, 0.0f, 0.0f};
constexpr float RockDuration = 0.45f;
// Both turns are negative about x, which tips the top away from the side the face is on, so the
// dummy falls the way its hits rock it.
constexpr glm::vec3 ToppledTurn{-80.0f, 0.0f, 0.0f};
constexpr float ToppleDuration = 0.6f;

} // namespace

FightingSystem::Fighter* TargetDummy::GetMyEnemy() {
    return fightingManager ? fightingManager->PlayerController() : nullptr;
}

FightingSystem::DamageResultData TargetDummy::Damage(const FightingSystem::DamageData& damageData) {
    const FightingSystem::DamageResultData result = Fighter::Damage(damageData);
    // A hit that took no health shows neither a number nor a rock.
    if (result.ActualDamageAmount <= 0.0f) return result;
    // Rounded up so that a small hit never shows as 0: 0.2 floats as 1 and 12.3 as 13.
    if (damageNumbers)
        damageNumbers->Spawn(damageData.DamagePoint, static_cast<int>(std::ceil(result.ActualDamageAmount)));
    // A killing hit skips the rocking, as OnDie turns the same transform and the two tweens would
    // compete for it.
    if (body && !result.IsTargetDead) Engine::PunchLocalRotation(*body, RockPunch, RockDuration, 6, 0.5f);
    return result;
}

void TargetDummy::OnEnable() {
    // The handler captures `this`, so the subscription is kept in `_died` and let go in OnDisable;
    // a disabled dummy neither topples nor reports a win.
    if (health) _died = health->OnDie.SubscribeScoped([this] { OnDie(); });
}

void TargetDummy::OnDisable() { _died.Release(); }

void TargetDummy::OnDie() {
    if (body) Engine::TweenLocalEulerAngles(*body, ToppledTurn, ToppleDuration);
    // Reported even when there is no body to topple, so the fight can end without the visuals.
    if (fightingManager) fightingManager->OnEnemyDie();
}

TargetDummy& BuildTargetDummy(Engine::Scene& scene, FightingSystem::FightingManager& fight,
                              const ArenaEffects& effects) {
    Engine::GameObject& object = scene.CreateGameObject("Target Dummy");
    object.SetLayer(EnemyLayer);
    object.GetTransform().SetPosition(EnemyMark);
    object.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    // A 1.9 high capsule centred at 0.95 has its bottom at the object's origin, on the ground.
    object.AddComponent<Engine::CharacterController>(0.35f, 1.9f, glm::vec3(0.0f, 0.95f, 0.0f));
    auto& health = object.AddComponent<FightingSystem::Health>();
    auto& dummy = object.AddComponent<TargetDummy>();
    dummy.health = &health;
    dummy.idleState = &object.AddComponent<FightingSystem::States::Fighter_IdleState>();
    dummy.fightingManager = &fight;
    dummy.useGravity = true;
    dummy.groundLayer = Engine::LayerMask::Of({GroundLayer});
    dummy.damageNumbers = &effects.damageNumbers;

    AddMesh(object, "Base", PrimitiveShape::Cylinder, {0.0f, 0.06f, 0.0f}, {0.7f, 0.06f, 0.7f}, kBase);
    // What rocks and topples hangs under this child, whose origin is at the dummy's foot. The base
    // stays on the object itself and so remains standing still.
    Engine::GameObject& body = object.CreateChild("Body");
    AddMesh(body, "Post", PrimitiveShape::Cylinder, {0.0f, 0.35f, 0.0f}, {0.12f, 0.3f, 0.12f}, kPost);
    AddMesh(body, "Bag", PrimitiveShape::Capsule, {0.0f, 1.08f, 0.0f}, {0.5f, 0.42f, 0.4f}, kBag);
    AddMesh(body, "Belt", PrimitiveShape::Cylinder, {0.0f, 0.9f, 0.0f}, {0.52f, 0.04f, 0.42f}, kBelt);
    AddMesh(body, "Head", PrimitiveShape::Sphere, {0.0f, 1.66f, 0.0f}, glm::vec3(0.3f), kBag);
    AddMesh(body, "Face", PrimitiveShape::Sphere, {0.0f, 1.67f, 0.09f}, {0.2f, 0.16f, 0.14f}, kFace);
    dummy.body = &body.GetTransform();

    // Done last, when the dummy has its health, state and body.
    fight.enemy = &dummy;
    return dummy;
}

} // namespace Fendra::Scenes
