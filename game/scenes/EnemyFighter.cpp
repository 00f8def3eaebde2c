/*
 * Builds the enemy as a tree of primitive shapes under one root and wires its components together
 * by pointer. BuildEnemy calls the helpers in a fixed order: the body comes first, because the
 * hands add their fists to its lists and the arms hang from its torso; the effects then pick up
 * those fists, and the states take the hands and effects. The face's links, the dizzy stars, the
 * patrol and the death come after the states, since they read the state pointers that AddStates
 * stores in the fighter. The fighting manager receives the knockout and the enemy at the end.
 */
#include "game/scenes/EnemyFighter.h"

#include "engine/animation/AimRig.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/feedback/CameraShake.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/ParticleEffect.h"
#include "engine/feedback/ScalePunch.h"
#include "engine/physics/CharacterController.h"
#include "engine/ragdoll/Ragdoll.h"
#include "engine/ragdoll/RagdollProfile.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/modules/levels/LevelsManager.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyBodyRenderer.h"
#include "game/enemy/EnemyBodySkins.h"
#include "game/enemy/EnemyDizzyEffect.h"
#include "game/enemy/EnemyFace.h"
#include "game/enemy/EnemyGuardFlash.h"
#include "game/enemy/EnemyHand.h"
#include "game/enemy/EnemyPatrolPath.h"
#include "game/enemy/EnemyTuning.h"
#include "game/enemy/EnemyWarningEffect.h"
#include "game/enemy/states/Enemy_AttackState.h"
#include "game/enemy/states/Enemy_BlockState.h"
#include "game/enemy/states/Enemy_DieState.h"
#include "game/enemy/states/Enemy_PatrolState.h"
#include "game/enemy/states/Enemy_StunState.h"
#include "game/enemy/states/Enemy_SuperPunch.h"
#include "game/fighting/FightingManager.h"
#include "game/fighting/Health.h"
#include "game/fighting/Knockout.h"
#include "game/player/PlayerController.h"
#include "game/scenes/ArenaSet.h"
#include "game/scenes/FallenEnemyView.h"
#include "game/scenes/Limb.h"
#include "game/scenes/MeshBuilders.h"
#include "game/scenes/PlayerFighter.h"
#include "game/scenes/SceneAssets.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Fendra::Scenes {
namespace {

using Engine::PrimitiveShape;

// The rest pose of the bones, as the idle animation starts it, in the enemy's own space (+z faces the
// player).
constexpr glm::vec3 TorsoRest{0.0f, 1.05f, 0.0f};
constexpr glm::vec3 HeadRest{0.0f, 1.72f, 0.0f};
constexpr glm::vec3 RightHandRest{0.24f, 1.6f, 0.2f};
constexpr glm::vec3 LeftHandRest{-0.24f, 1.6f, 0.2f};
constexpr glm::vec3 DamagePopupSpot{-0.2f, 1.45f, 0.1f};
// The guard's flash: a shield just in front of the gloves as the block pose holds them, a bright ring of
// beads around a faint disc, in a pale blue apart from the hit's warm sparks.
constexpr glm::vec3 GuardFlashSpot{0.0f, 1.63f, 0.62f};
constexpr glm::vec3 GuardFlashColor{0.4f, 0.72f, 1.0f};
constexpr float GuardRingRadius = 0.17f;
constexpr int GuardRingBeads = 28;
constexpr float GuardBeadSize = 0.028f;
constexpr float GuardDiscOpacity = 0.22f;

constexpr glm::vec3 Skin{0.93f, 0.72f, 0.56f};
constexpr glm::vec3 Eyes{0.1f, 0.08f, 0.12f};
constexpr glm::vec3 EyeWhite{0.98f, 0.98f, 0.96f};
constexpr glm::vec3 Nose{0.9f, 0.62f, 0.48f};
constexpr glm::vec3 Cuff{0.96f, 0.96f, 0.96f};
constexpr glm::vec4 WarningSparks{1.0f, 0.55f, 0.1f, 1.0f};
constexpr glm::vec3 Star{1.0f, 0.9f, 0.2f};
constexpr glm::vec3 ChargeGlow{0.45f, 0.85f, 1.0f};
constexpr glm::vec4 ChargeSparks{0.4f, 0.8f, 1.0f, 1.0f};
constexpr float ChargeVolume = 1.0f;
constexpr float FallenViewPitch = 30.0f;
constexpr glm::vec4 Dust{0.85f, 0.78f, 0.62f, 0.8f};

// The dizzy stars: a ring over the head, tipped towards the player so that it reads as a circle.
constexpr glm::vec3 DizzyRingSpot{0.0f, 0.23f, 0.0f};
constexpr float DizzyRingTilt = 20.0f;
constexpr float DizzyRingRadius = 0.14f;
constexpr int DizzyStars = 5;

// A bone is a direct child of the enemy, which is where FindBone looks, and is given a position
// but no scale, so a shape hung from it keeps the size it is built with.
Engine::GameObject& Bone(Engine::GameObject& enemy, const char* name, const glm::vec3& rest) {
    Engine::GameObject& bone = enemy.CreateChild(name);
    bone.GetTransform().SetLocalPosition(rest);
    return bone;
}

// A boxing glove in the trim's colour: the fist, a thumb and a white cuff towards the wrist. The thumb
// and cuff sit in the fist's own space, so they follow the size each skin gives the fist.
EnemySystem::EnemyHand& AddHand(Engine::GameObject& enemy, const char* name, const glm::vec3& rest,
                                float side, EnemySystem::EnemyBodyRenderer& body,
                                const ArenaEffects& effects) {
    Engine::GameObject& bone = Bone(enemy, name, rest);
    Engine::MeshRenderer& fist =
        AddMesh(bone, "Fist", PrimitiveShape::Sphere, glm::vec3(0.0f), glm::vec3(0.22f), Skin);
    // The order of the AddHand calls decides the index: the right fist is 0 and the left is 1.
    // BuildEnemy picks them by those numbers for the warning and the charge, so swapping the calls
    // would light the wrong glove.
    body.fists.push_back(&fist);
    Engine::GameObject& glove = fist.GetGameObject();
    // side is 1 for the right hand and -1 for the left, so the negated x puts each thumb on the
    // inner side, towards the other glove. Under a fist scaled to 0.22, the offset of 0.42 comes
    // to about 0.09.
    Engine::MeshRenderer& thumb = AddMesh(glove, "Thumb", PrimitiveShape::Sphere,
                                          {-side * 0.42f, 0.12f, 0.18f}, {0.34f, 0.4f, 0.4f}, Skin);
    thumb.SetCastsShadow(false);
    body.trim.push_back(&thumb);
    Engine::MeshRenderer& cuff =
        AddMesh(glove, "Cuff", PrimitiveShape::Cylinder, {0.0f, -0.05f, -0.5f}, {0.72f, 0.2f, 0.72f}, Cuff);
    // A cylinder stands along y, so a quarter turn about x lays it along z, the way the fist
    // points. At 2 tall and a y scale of 0.2 it spans z from -0.7 to -0.3 in the fist's space,
    // which sinks its front end into the fist.
    cuff.GetGameObject().GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& hand = bone.AddComponent<EnemySystem::EnemyHand>();
    auto& hit = bone.AddComponent<Engine::FeedbackPlayer>();
    // The punch scales the bone rather than the fist's mesh, so the thumb and cuff swell with the
    // glove, and the size a skin gives the fist is left alone.
    hit.Add<Engine::ScalePunch>(
        Engine::ScalePunchSettings{.target = &bone, .punch = glm::vec3(0.3f), .duration = 0.25f});
    hit.Add<Engine::ParticleEffect>(Engine::ParticleEffectSettings{
        .system = &effects.particles,
        .burst = {.count = 14, .speed = 3.0f, .lifetime = 0.4f, .size = 0.07f}});
    hand.hitFeedbacks = &hit;
    return hand;
}

// An arm from the shoulder, on the torso's mesh so that it follows each skin's build, to the fist.
void AddArm(Engine::GameObject& enemy, const EnemySystem::EnemyBodyRenderer& body, Engine::GameObject& hand,
            float side) {
    // BuildBody must have set body.torso by now. The offset is in the scaled mesh's space: with
    // the starting scale of 0.5 by 0.36 the shoulder sits 0.38 * 0.5 = 0.19 to the side and 0.55 *
    // 0.36, about 0.2, above the torso bone.
    Engine::GameObject& shoulder = body.torso->GetGameObject().CreateChild("Shoulder");
    shoulder.GetTransform().SetLocalPosition({side * 0.38f, 0.55f, 0.0f});
    // The arm hangs from the enemy and not from the torso's mesh, whose uneven scale would distort
    // it. Its position and scale here are neutral, as its ends come from the two transforms handed
    // to the limb below.
    Engine::MeshRenderer& arm =
        AddMesh(enemy, "Arm", PrimitiveShape::Capsule, glm::vec3(0.0f), glm::vec3(1.0f), Skin);
    auto& limb = arm.GetGameObject().AddComponent<Limb>();
    limb.from = &shoulder.GetTransform();
    limb.to = &hand.GetTransform();
    limb.thickness = 0.09f;
}

// A cartoon face on the head, in the head's own space (a sphere 1 across, +z to the player), so that
// it fits every skin's head: big eyes under scowling brows, a nose and a grim mouth, and the crosses
// that stand for the eyes once knocked out. Details this small cast no shadow of their own, and are
// drawn without ink lines, which would blot them.
void AddFace(Engine::GameObject& head, EnemySystem::EnemyFace& face) {
    const auto detail = [&](Engine::GameObject& parent, const char* name, PrimitiveShape shape,
                            const glm::vec3& position, const glm::vec3& scale,
                            const glm::vec3& color) -> Engine::MeshRenderer& {
        Engine::MeshRenderer& mesh = AddMesh(parent, name, shape, position, scale, color);
        mesh.SetCastsShadow(false);
        mesh.GetMaterial().outline = 0.0f;
        return mesh;
    };
    for (std::size_t eye = 0; eye < 2; ++eye) {
        // Eye 0 is on the -x side, the same side as the left hand, and eye 1 on the +x side.
        const float side = eye == 0 ? -1.0f : 1.0f;
        EnemySystem::EnemyFace::Eye& parts = face.eyes[eye];
        parts.white = &detail(head, "Eye", PrimitiveShape::Sphere, {side * 0.17f, 0.02f, 0.4f},
                              {0.22f, 0.26f, 0.14f}, EyeWhite)
                           .GetTransform();
        // The pupil must stand proud of the white to be seen: the white's front is at 0.4 + 0.07 =
        // 0.47, exactly where the pupil is centred, so the front half of the pupil, 0.03 deep,
        // shows.
        parts.pupil = &detail(head, "Pupil", PrimitiveShape::Sphere, {side * 0.16f, 0.01f, 0.47f},
                              {0.12f, 0.14f, 0.06f}, Eyes)
                           .GetTransform();
        Engine::MeshRenderer& brow = detail(head, "Brow", PrimitiveShape::Box, {side * 0.18f, 0.18f, 0.43f},
                                            {0.26f, 0.06f, 0.06f}, Eyes);
        // The inner ends lower: a scowl.
        brow.GetGameObject().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, side * 16.0f});
        parts.brow = &brow.GetTransform();
        // An empty parent holds both strokes, so the face needs one pointer per eye to handle the
        // whole cross.
        Engine::GameObject& cross = head.CreateChild("Knocked Out Eye");
        cross.GetTransform().SetLocalPosition({side * 0.17f, 0.02f, 0.45f});
        for (const float angle : {45.0f, -45.0f}) {
            detail(cross, "Stroke", PrimitiveShape::Box, glm::vec3(0.0f), {0.2f, 0.045f, 0.05f}, Eyes)
                .GetTransform()
                .SetLocalEulerAngles({0.0f, 0.0f, angle});
        }
        parts.cross = &cross;
    }
    detail(head, "Nose", PrimitiveShape::Sphere, {0.0f, -0.09f, 0.48f}, {0.13f, 0.12f, 0.12f}, Nose);
    face.mouth =
        &detail(head, "Mouth", PrimitiveShape::Box, {0.0f, -0.26f, 0.41f}, {0.24f, 0.05f, 0.06f}, Eyes)
             .GetTransform();
}

// Each main part is a bone with a scaled mesh beneath it. What hangs from the bone, such as the
// belt and neck, keeps its own size; what hangs from the mesh, such as the headband and the face's
// features, is scaled along with it. The trim list gathers the belt and headband here, and AddHand
// adds the thumbs later.
EnemySystem::EnemyBodyRenderer& BuildBody(Engine::GameObject& enemy) {
    auto& body = enemy.AddComponent<EnemySystem::EnemyBodyRenderer>();
    Engine::GameObject& torso = Bone(enemy, "Torso", TorsoRest);
    body.torso =
        &AddMesh(torso, "Body", PrimitiveShape::Capsule, glm::vec3(0.0f), {0.5f, 0.36f, 0.32f}, Skin);
    body.trim.push_back(
        &AddMesh(torso, "Belt", PrimitiveShape::Cylinder, {0.0f, -0.2f, 0.0f}, {0.54f, 0.05f, 0.36f}, Skin));
    Engine::GameObject& head = Bone(enemy, "Head", HeadRest);
    AddMesh(head, "Neck", PrimitiveShape::Cylinder, {0.0f, -0.17f, 0.0f}, {0.13f, 0.06f, 0.13f}, Skin);
    body.head = &AddMesh(head, "Face", PrimitiveShape::Sphere, glm::vec3(0.0f), glm::vec3(0.3f), Skin);
    Engine::GameObject& face = body.head->GetGameObject();
    body.trim.push_back(&AddMesh(face, "Headband", PrimitiveShape::Cylinder, {0.0f, 0.31f, 0.0f},
                                 {0.98f, 0.09f, 0.98f}, Skin));
    // The face gets only its head and features here. Its health and its stun and die states do not
    // exist for it yet, so BuildEnemy fills them in once AddStates has run.
    auto& expressions = enemy.AddComponent<EnemySystem::EnemyFace>();
    expressions.head = &face.GetTransform();
    AddFace(face, expressions);
    return body;
}

// Searches direct children only and returns the first with that name, or null if there is none. It
// serves the player as well as the enemy, so the player's head is found only if it sits directly
// under the player's root.
Engine::Transform* FindBone(const Engine::GameObject& fighter, std::string_view name) {
    for (std::size_t child = 0; child < fighter.ChildCount(); ++child) {
        if (fighter.GetChild(child).Name() == name) return &fighter.GetChild(child).GetTransform();
    }
    return nullptr;
}

// Each star a sparkle: a bright core with three crossed rays, so that it shows a star from any side
// as the ring turns.
void AddDizzyEffect(Engine::GameObject& enemy, EnemySystem::Enemy_StunState& stun) {
    // The result is used without a check, which holds because BuildBody has already made the head
    // bone. Hanging the ring from the bone keeps its size the same whatever scale the head's mesh
    // has; at rest its centre is at a height of 1.72 + 0.23 = 1.95.
    Engine::GameObject& ring = FindBone(enemy, "Head")->GetGameObject().CreateChild("Dizzy Stars");
    ring.GetTransform().SetLocalPosition(DizzyRingSpot);
    ring.GetTransform().SetLocalEulerAngles({DizzyRingTilt, 0.0f, 0.0f});
    for (int i = 0; i < DizzyStars; ++i) {
        // The cast keeps the division in floating point. Five stars stand 72 degrees apart in the
        // ring's flat xz plane: star 0 at (0.14, 0, 0) and star 1 at about (0.043, 0, 0.133).
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / DizzyStars;
        Engine::GameObject& star = ring.CreateChild("Star");
        star.GetTransform().SetLocalPosition(DizzyRingRadius *
                                             glm::vec3(std::cos(angle), 0.0f, std::sin(angle)));
        const auto addPart = [&](PrimitiveShape shape, const glm::vec3& scale) {
            AddGlowing(star, "Sparkle", shape, glm::vec3(0.0f), scale, Star);
        };
        addPart(PrimitiveShape::Sphere, glm::vec3(0.035f));
        addPart(PrimitiveShape::Box, {0.09f, 0.014f, 0.014f});
        addPart(PrimitiveShape::Box, {0.014f, 0.09f, 0.014f});
        addPart(PrimitiveShape::Box, {0.014f, 0.014f, 0.09f});
    }
    auto& dizzy = enemy.AddComponent<EnemySystem::EnemyDizzyEffect>();
    dizzy.stunState = &stun;
    dizzy.ring = &ring;
}

// Adds the states to the enemy and stores a pointer to each in the fighter, copying the tuned
// rates and durations into them. The attack uses both hands, the super punch only the right one,
// which is also the only fist the charge effect lights. The hands and both effects must exist
// before this is called.
void AddStates(Engine::GameObject& enemy, EnemySystem::Enemy& fighter, EnemySystem::EnemyHand& rightHand,
               EnemySystem::EnemyHand& leftHand, EnemySystem::EnemyWarningEffect& warning,
               const EnemySystem::EnemyTuning& tuning, EnemySystem::EnemyWarningEffect& charge,
               Engine::AudioSource& chargeSound) {
    fighter.idleState = &enemy.AddComponent<FightingSystem::States::Fighter_IdleState>();
    auto& attack = enemy.AddComponent<EnemySystem::Enemy_AttackState>();
    attack.rightHand = &rightHand;
    attack.leftHand = &leftHand;
    attack.warningParticle = &warning;
    attack.attackRate = tuning.attackRate;
    attack.alarmDuration = tuning.alarmDuration;
    fighter.attackState = &attack;
    auto& superPunch = enemy.AddComponent<EnemySystem::Enemy_SuperPunch>();
    superPunch.rightHand = &rightHand;
    superPunch.coolDown = tuning.superPunchCoolDown;
    superPunch.chargeEffect = &charge;
    superPunch.chargeSound = &chargeSound;
    fighter.superPunch = &superPunch;
    auto& block = enemy.AddComponent<EnemySystem::Enemy_BlockState>();
    block.blockChance = tuning.blockChance;
    block.blockDuration = tuning.blockDuration;
    fighter.blockState = &block;
    fighter.stunState = &enemy.AddComponent<EnemySystem::Enemy_StunState>();
    fighter.patrolState = &enemy.AddComponent<EnemySystem::Enemy_PatrolState>();
    fighter.dieState = &enemy.AddComponent<EnemySystem::Enemy_DieState>();
}

void AddPatrol(Engine::Scene& scene, EnemySystem::Enemy_PatrolState& patrol,
               const EnemySystem::EnemyTuning& tuning) {
    // With no levels manager or no patrol points the enemy stays put, and the remainder is not
    // evaluated, so patrolEveryLevels must be non-zero only when there are points. A value of 3,
    // for example, gives a patrol at level indices 0, 3, 6 and so on.
    auto* levels = Vantor::Modules::LevelsSystem::LevelsManager::Instance();
    patrol.canPatrol = levels && !tuning.patrolPoints.empty() &&
                       levels->CurrentContinuesLevelIndex() % tuning.patrolEveryLevels == 0;
    if (!patrol.canPatrol) return;
    // The path is a root of the scene and not a child of the enemy, since points beneath the enemy
    // would move along with it as it walked towards them.
    Engine::GameObject& pathObject = scene.CreateGameObject("Enemy Patrol Path");
    auto& path = pathObject.AddComponent<EnemySystem::EnemyPatrolPath>();
    for (const glm::vec3& offset : tuning.patrolPoints) {
        Engine::GameObject& point = pathObject.CreateChild("Point");
        // Offsets are along the world's axes and do not follow the enemy's half turn: an offset of
        // (1, 0, 0) lands at (1, 0, 0.5), on the side of the enemy's left hand.
        point.GetTransform().SetPosition(EnemyMark + offset);
        path.points.push_back(&point.GetTransform());
    }
    patrol.patrolPath = &path;
    patrol.waitDuration = tuning.patrolWaitDuration;
    patrol.moveSpeed = tuning.patrolMoveSpeed;
    patrol.stopDistance = tuning.patrolStopDistance;
}

void AddDeath(Engine::GameObject& enemy, EnemySystem::Enemy& fighter, Player::PlayerController& player) {
    auto& ragdoll = enemy.AddComponent<Engine::Ragdoll>();
    // If the profile fails to load, the ragdoll is still added and handed to the fighter, only
    // without bones from a profile.
    if (auto* profile = LoadRequired<Engine::RagdollProfile>("FighterRagdoll", "the enemy does not fall"))
        ragdoll.bones = profile->Bones();
    fighter.ragdoll = &ragdoll;

    auto& aim = enemy.AddComponent<Engine::AimRig>();
    aim.bone = FindBone(enemy, "Head");
    // The player must already be built with its head in place; otherwise the target is null. The
    // rig goes to the die state, so AddStates has to come first.
    aim.target = FindBone(player.GetGameObject(), "Head");
    fighter.dieState->aimRig = &aim;

    // The player's camera is found by its component, not by name, among the direct children of the
    // player's head. Without a head, or a camera directly beneath it, no view is added and the
    // rest of the death still works.
    if (Engine::Transform* head = FindBone(player.GetGameObject(), "Head")) {
        for (std::size_t child = 0; child < head->GetGameObject().ChildCount(); ++child) {
            Engine::GameObject& camera = head->GetGameObject().GetChild(child);
            if (camera.GetComponent<Engine::Camera>()) {
                auto& view = camera.AddComponent<FallenEnemyView>();
                view.enemy = &fighter;
                // The body then lies between the win page's card and its button.
                view.pitch = FallenViewPitch;
            }
        }
    }

    auto& die = enemy.CreateChild("Die Feedbacks").AddComponent<Engine::FeedbackPlayer>();
    die.Add<Engine::CameraShake>(
        Engine::CameraShakeSettings{.amplitude = {0.1f, 0.1f, 0.0f}, .duration = 0.3f});
    fighter.dieState->dieFeedbacks = &die;
}

void AddGuardFlash(Engine::GameObject& enemy, EnemySystem::Enemy& fighter) {
    Engine::GameObject& shield = enemy.CreateChild("Guard Shield");
    shield.GetTransform().SetLocalPosition(GuardFlashSpot);
    const auto glow = [&](const char* name, const glm::vec3& position, const glm::vec3& scale,
                          float opacity) {
        Engine::MeshRenderer& part =
            AddGlowing(shield, name, PrimitiveShape::Sphere, position, scale, GuardFlashColor);
        part.GetMaterial().blend = Engine::BlendMode::Additive;
        part.GetMaterial().opacity = opacity;
    };
    // The disc is twice the ring's radius across, 0.34, so the beads are centred on its rim. Both
    // are blended additively and so brighten whatever is behind them.
    glow("Disc", glm::vec3(0.0f), {2.0f * GuardRingRadius, 2.0f * GuardRingRadius, 0.02f}, GuardDiscOpacity);
    for (int i = 0; i < GuardRingBeads; ++i) {
        // The ring stands upright in the xy plane, facing the player, unlike the dizzy ring, which
        // lies in xz. Beads are about 12.9 degrees apart: bead 0 is at the right of the ring's own
        // space, and bead 7, a quarter of the way round, at the top.
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / GuardRingBeads;
        glow("Bead", GuardRingRadius * glm::vec3(std::cos(angle), std::sin(angle), 0.0f), glm::vec3(0.06f),
             1.0f);
    }
    shield.SetActive(false);
    // The feedback player has its own child because the shield starts inactive, and a player
    // placed on the shield would be switched off with it.
    auto& guard = enemy.CreateChild("Guard Feedbacks").AddComponent<Engine::FeedbackPlayer>();
    guard.Add<EnemySystem::EnemyGuardFlash>(EnemySystem::GuardFlashSettings{.shield = &shield});
    fighter.guardFeedbacks = &guard;
}

// The knockout between the killing blow and the win: the body lands with a thump and a puff of dust.
void AddKnockout(FightingSystem::FightingManager& fight, Engine::GameObject& enemy,
                 const ArenaEffects& effects) {
    // The knockout belongs to the fight's object, while its landing feedbacks hang from the enemy.
    // The shake is twice as strong up and down as sideways, 0.12 against 0.06, to read as a weight
    // hitting the floor.
    auto& knockout = fight.GetGameObject().AddComponent<FightingSystem::Knockout>();
    auto& land = enemy.CreateChild("Land Feedbacks").AddComponent<Engine::FeedbackPlayer>();
    land.Add<Engine::CameraShake>(Engine::CameraShakeSettings{
        .amplitude = {0.06f, 0.12f, 0.0f}, .frequency = 14.0f, .duration = 0.35f});
    land.Add<Engine::ParticleEffect>(Engine::ParticleEffectSettings{
        .system = &effects.particles,
        .burst = {
            .count = 24, .color = Dust, .speed = 1.6f, .lifetime = 0.7f, .gravity = 1.5f, .size = 0.12f}});
    knockout.landFeedbacks = &land;
    fight.knockout = &knockout;
}

} // namespace

EnemySystem::Enemy& BuildEnemy(Engine::Scene& scene, FightingSystem::FightingManager& fight,
                               Player::PlayerController& player, const ArenaEffects& effects) {
    Engine::GameObject& enemy = scene.CreateGameObject("Enemy");
    enemy.SetLayer(EnemyLayer);
    enemy.GetTransform().SetPosition(EnemyMark);
    // The half turn faces the enemy down -z towards the player's mark, and mirrors x as well: the
    // right hand, at (0.24, 1.6, 0.2) in its own space, rests at (-0.24, 1.6, 0.3) in the world.
    enemy.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    // The centre is at half the height of 1.9, which puts the bottom of the collider at the root's
    // origin, level with the ground.
    enemy.AddComponent<Engine::CharacterController>(0.35f, 1.9f, glm::vec3(0.0f, 0.95f, 0.0f));
    auto& health = enemy.AddComponent<FightingSystem::Health>();
    enemy.AddComponent<Engine::Animator>(
        LoadRequired<Engine::AnimatorController>("EnemyAnimator", "the enemy does not move"));

    // Without its file the enemy fights with the tuning's own defaults, the shipped balance.
    static const EnemySystem::EnemyTuning DefaultTuning;
    const auto* loaded = LoadRequired<EnemySystem::EnemyTuning>("EnemyTuning", "the enemy fights as shipped");
    const EnemySystem::EnemyTuning& tuning = loaded ? *loaded : DefaultTuning;
    auto& fighter = enemy.AddComponent<EnemySystem::Enemy>();
    fighter.startHealth = tuning.health.start;
    fighter.addHealthPerLevel = tuning.health.perLevel;
    fighter.startDamageAmount = tuning.damage.start;
    fighter.addDamageAmountPerLevel = tuning.damage.perLevel;
    fighter.health = &health;
    fighter.fightingManager = &fight;
    fighter.useGravity = true;
    // This must be the layer AddStage puts the floor's collider on, or the enemy finds no ground
    // beneath it.
    fighter.groundLayer = Engine::LayerMask::Of({GroundLayer});
    // The members of ArenaEffects are references, so this is the address of the component in the
    // scene, not of the struct, which need not outlive this call. The same goes for the particle
    // system below.
    fighter.damagePopup = &effects.damageNumbers;
    Engine::GameObject& popupSpot = enemy.CreateChild("Damage Popup");
    popupSpot.GetTransform().SetLocalPosition(DamagePopupSpot);
    fighter.damagePopupSpawnPoint = &popupSpot.GetTransform();

    EnemySystem::EnemyBodyRenderer& body = BuildBody(enemy);
    fighter.skinnedMeshRenderer = &body;
    // The loop variable has to be a reference: the fighter keeps the address of each skin, and a
    // copy would be gone after its pass. The skins themselves must outlive the fighter.
    for (const EnemySystem::EnemyBodySkin& skin : EnemySystem::EnemyBodySkins())
        fighter.bodySkins.push_back(&skin);
    auto& rightHand = AddHand(enemy, "HandRight", RightHandRest, 1.0f, body, effects);
    auto& leftHand = AddHand(enemy, "HandLeft", LeftHandRest, -1.0f, body, effects);
    AddArm(enemy, body, rightHand.GetGameObject(), 1.0f);
    AddArm(enemy, body, leftHand.GetGameObject(), -1.0f);
    // It stands on no legs: what its body, head and fists cast lies on the floor well below them, just out
    // of view, where a player reeling back from a hit sees it as a dark smudge of its own.
    for (Engine::MeshRenderer* mesh : enemy.GetComponentsInChildren<Engine::MeshRenderer>())
        mesh->SetCastsShadow(false);

    auto& warning = enemy.AddComponent<EnemySystem::EnemyWarningEffect>();
    // Each side pairs the fist's mesh with the hand's bone, and needs both AddHand calls to have
    // filled the list.
    warning.right = {body.fists[0], &rightHand.GetTransform()};
    warning.left = {body.fists[1], &leftHand.GetTransform()};
    warning.particles = &effects.particles;
    warning.burst = {.count = 8,
                     .color = WarningSparks,
                     .speed = 0.7f,
                     .lifetime = 0.3f,
                     .gravity = -1.5f,
                     .size = 0.05f,
                     .blend = Engine::BlendMode::Additive};

    // The super punch charges the right fist with an electric glow, its arm posed by the wind-up.
    Engine::GameObject& charging = enemy.CreateChild("Super Punch Charge");
    // A second effect of the same type as the warning, kept with its sound on a child of its own,
    // so that looking up the type on the enemy's root still finds the attack's warning.
    auto& charge = charging.AddComponent<EnemySystem::EnemyWarningEffect>();
    charge.right = {body.fists[0], nullptr};
    charge.particles = &effects.particles;
    charge.glowColor = ChargeGlow;
    charge.sparksPerSecond = 30.0f;
    charge.pulsesPerSecond = 8.0f;
    charge.burst = {.count = 12,
                    .color = ChargeSparks,
                    .speed = 1.0f,
                    .lifetime = 0.35f,
                    .gravity = -2.0f,
                    .size = 0.06f,
                    .blend = Engine::BlendMode::Additive};
    auto& chargeSound = charging.AddComponent<Engine::AudioSource>();
    // Without this the charge would sound as soon as the enemy is in the scene, instead of waiting
    // for the super punch that holds the source.
    chargeSound.SetPlayOnAwake(false);
    chargeSound.SetClip(
        LoadRequired<Engine::AudioClip>("SuperPunchChargeClip", "the super punch charges silently"));
    chargeSound.SetVolume(ChargeVolume);
    AddStates(enemy, fighter, rightHand, leftHand, warning, tuning, charge, chargeSound);
    // BuildBody added this component, so the lookup cannot come back null here.
    auto* face = enemy.GetComponent<EnemySystem::EnemyFace>();
    face->health = &health;
    face->stunState = fighter.stunState;
    face->dieState = fighter.dieState;
    AddDizzyEffect(enemy, *fighter.stunState);
    AddPatrol(scene, *fighter.patrolState, tuning);
    AddDeath(enemy, fighter, player);
    AddGuardFlash(enemy, fighter);
    AddKnockout(fight, enemy, effects);
    fight.enemy = &fighter;
    return fighter;
}

} // namespace Fendra::Scenes
