#include "game/scenes/PlayerFighter.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/feedback/CameraShake.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/ParticleEffect.h"
#include "engine/feedback/ScalePunch.h"
#include "engine/feedback/ScreenFlash.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/UpgradeValue.h"
#include "game/fighting/FightingManager.h"
#include "game/fighting/Health.h"
#include "game/fighting/HitStop.h"
#include "game/player/AttackComboAction.h"
#include "game/player/DodgeAction.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHand.h"
#include "game/player/PlayerHandSkin.h"
#include "game/player/PlayerSkin.h"
#include "game/player/PlayerStamina.h"
#include "game/player/states/Player_AttackState.h"
#include "game/player/states/Player_DamageState.h"
#include "game/player/states/Player_DieState.h"
#include "game/player/states/Player_DodgeState.h"
#include "game/player/states/Player_EnemyListener.h"
#include "game/player/states/Player_IdleState.h"
#include "game/scenes/ArenaSet.h"
#include "game/scenes/LostFightView.h"
#include "game/scenes/MeshBuilders.h"
#include "game/scenes/SceneAssets.h"

namespace Fendra::Scenes {
namespace {

using Engine::PrimitiveShape;

// In unlock order; the first is free.
constexpr const char* HandSkins[] = {"ClassicGlove", "OceanGlove", "JungleGlove", "ChampionGlove",
                                     "ShadowGlove"};

// The rest pose of the bones, as the idle animation starts it, in the player's own space.
constexpr glm::vec3 TorsoRest{0.0f, 1.05f, 0.0f};
constexpr glm::vec3 HeadRest{0.0f, 1.72f, 0.0f};
// The gloves are held low, so that they frame the bottom corners of the view and leave the enemy's
// own fists in sight above them; a punch rises from there to the enemy's face.
constexpr glm::vec3 RightHandRest{0.21f, 1.27f, 0.05f};
constexpr glm::vec3 LeftHandRest{-0.21f, 1.27f, 0.05f};

// Well behind the head and a little below it, looking down across the gloves, so that the enemy at the
// fighting distance is seen from the waist up with both fists; it rides on the head, so a dodge sways
// the view with the body. The head and torso it looks through are not drawn.
constexpr glm::vec3 CameraOffset{0.0f, -0.12f, -0.7f};
constexpr float CameraPitch = 9.0f;
constexpr float CameraFieldOfView = 64.0f;
// The gloves' models are made to be seen from farther off than the player's own eyes.
constexpr float GloveScale = 0.48f;

// The stamina's tuning, for a fight that rewards rhythm: a tap every 0.4 s punches as fast as it
// refills, so a steady tapper never overheats; tapping two or three times as fast drains the gauge within a
// few seconds, and an overheated gauge is full again in two and a half. The gauge's size, the stamina
// upgrade, decides how long a flurry lasts.
constexpr float PunchStamina = 20.0f;
constexpr float StaminaRefill = 50.0f;
constexpr float OverheatedRefill = 40.0f;

constexpr glm::vec3 Shirt{0.22f, 0.42f, 0.78f};
constexpr glm::vec3 Skin{0.96f, 0.76f, 0.6f};
constexpr glm::vec4 Sparks{1.0f, 0.96f, 0.62f, 1.0f};
constexpr glm::vec4 Embers{1.0f, 0.55f, 0.15f, 1.0f};
constexpr float HitStopSeconds = 0.06f;
// A little more than the glove's radius, so that the sparks show around it in the held frames.
constexpr float SparkSpread = 0.16f;

Engine::GameObject& Bone(Engine::GameObject& player, const char* name, const glm::vec3& rest) {
    Engine::GameObject& bone = player.CreateChild(name);
    bone.GetTransform().SetLocalPosition(rest);
    return bone;
}

void AddBodyMesh(Engine::GameObject& bone, PrimitiveShape shape, const glm::vec3& scale,
                 const glm::vec3& color) {
    AddMesh(bone, "Mesh", shape, glm::vec3(0.0f), scale, color).GetGameObject().SetLayer(OwnBodyLayer);
}

void AddCamera(Engine::GameObject& head, Player::PlayerController& controller) {
    Engine::GameObject& object = head.CreateChild("Main Camera");
    object.GetTransform().SetLocalPosition(CameraOffset);
    object.GetTransform().SetLocalEulerAngles({CameraPitch, 0.0f, 0.0f});
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetMain(true);
    camera.SetFieldOfView(CameraFieldOfView);
    camera.SetClipPlanes(0.05f, 200.0f);
    camera.SetClearColor(glm::vec4(SkyColor, 1.0f));
    camera.SetZenithColor(glm::vec4(ZenithColor, 1.0f));
    camera.SetCullingMask(Engine::LayerMask::AllBut({OwnBodyLayer}));
    object.AddComponent<LostFightView>().player = &controller;
}

// A glove on its bone: the skin's model goes under a holder of its own, which the hit swells.
Player::PlayerHand& AddHand(Engine::GameObject& player, const char* name, const glm::vec3& rest,
                            const ArenaEffects& effects) {
    Engine::GameObject& bone = Bone(player, name, rest);
    Engine::GameObject& glove = bone.CreateChild("Glove");
    glove.GetTransform().SetLocalScale(glm::vec3(GloveScale));
    auto& hand = bone.AddComponent<Player::PlayerHand>();
    hand.container = &glove.GetTransform();
    auto& hit = bone.AddComponent<Engine::FeedbackPlayer>();
    hit.Add<Engine::ScalePunch>(
        Engine::ScalePunchSettings{.target = &glove, .punch = glm::vec3(0.25f), .duration = 0.25f});
    // The fight holds for a few frames as the glove lands, and the view kicks back from the blow.
    hit.Add<FightingSystem::HitStop>(HitStopSeconds);
    hit.Add<Engine::CameraShake>(Engine::CameraShakeSettings{
        .amplitude = {0.04f, 0.05f, -0.08f}, .frequency = 16.0f, .duration = 0.2f});
    // Sparks where the glove lands, glowing over what is behind: a bright spray and a few larger
    // orange embers that fall slower.
    Engine::ParticleBurst sparks{.count = 24,
                                 .color = Sparks,
                                 .speed = 2.2f,
                                 .lifetime = 0.3f,
                                 .gravity = 4.0f,
                                 .size = 0.035f,
                                 .spread = SparkSpread,
                                 .blend = Engine::BlendMode::Additive};
    hit.Add<Engine::ParticleEffect>(
        Engine::ParticleEffectSettings{.system = &effects.particles, .burst = sparks});
    Engine::ParticleBurst embers = sparks;
    embers.count = 6;
    embers.color = Embers;
    embers.speed = 1.2f;
    embers.lifetime = 0.4f;
    embers.gravity = 2.0f;
    embers.size = 0.05f;
    hit.Add<Engine::ParticleEffect>(
        Engine::ParticleEffectSettings{.system = &effects.particles, .burst = embers});
    hand.hitFeedbacks = &hit;
    return hand;
}

void BuildBody(Engine::GameObject& player, Player::PlayerController& controller,
               const ArenaEffects& effects) {
    AddBodyMesh(Bone(player, "Torso", TorsoRest), PrimitiveShape::Capsule, {0.46f, 0.34f, 0.28f}, Shirt);
    Engine::GameObject& head = Bone(player, "Head", HeadRest);
    AddBodyMesh(head, PrimitiveShape::Sphere, glm::vec3(0.26f), Skin);
    AddCamera(head, controller);
    controller.rightHand = &AddHand(player, "HandRight", RightHandRest, effects);
    controller.leftHand = &AddHand(player, "HandLeft", LeftHandRest, effects);
}

void AddSkins(Engine::GameObject& player, Player::PlayerController& controller) {
    auto& playerSkin = player.AddComponent<Player::PlayerSkin>();
    for (const char* name : HandSkins) {
        // An empty entry is passed over by the series.
        playerSkin.handSkins.push_back(LoadRequired<Player::PlayerHandSkin>(name, "the series skips it"));
    }
    controller.playerSkin = &playerSkin;
}

void AddStates(Engine::GameObject& player, Player::PlayerController& controller) {
    controller.idleState = &player.AddComponent<Player::States::Player_IdleState>();
    auto& attack = player.AddComponent<Player::States::Player_AttackState>();
    attack.attackStamina = PunchStamina;
    attack.hitLayer = Engine::LayerMask::Of({EnemyLayer});
    attack.rightHandCombo =
        LoadRequired<Player::AttackComboAction>("Right Hand Combo", "the right hand cannot punch");
    attack.leftHandCombo =
        LoadRequired<Player::AttackComboAction>("Left Hand Combo", "the left hand cannot punch");
    attack.rightHand = controller.rightHand;
    attack.leftHand = controller.leftHand;
    controller.attackState = &attack;

    auto& dodge = player.AddComponent<Player::States::Player_DodgeState>();
    dodge.dodgeRight = LoadRequired<Player::DodgeAction>("Dodge Right", "the player cannot dodge right");
    dodge.dodgeLeft = LoadRequired<Player::DodgeAction>("Dodge Left", "the player cannot dodge left");
    controller.dodgeState = &dodge;

    controller.damageState = &player.AddComponent<Player::States::Player_DamageState>();
    controller.dieState = &player.AddComponent<Player::States::Player_DieState>();
    controller.playerEnemyListener = &player.AddComponent<Player::States::Player_EnemyListener>();
    controller.allActions = {attack.rightHandCombo, attack.leftHandCombo, dodge.dodgeRight, dodge.dodgeLeft};
}

void AddUpgrades(Player::PlayerController& controller) {
    controller.healthUpgradeValue =
        LoadRequired<Core::UpgradeValue>("Health", "the player's health stays as it is");
    controller.powerUpgradeValue = LoadRequired<Core::UpgradeValue>("Power", "punches deal no damage");
    controller.staminaUpgradeValue =
        LoadRequired<Core::UpgradeValue>("Stamina", "the stamina stays as it is");
    controller.rewardUpgradeValue = LoadRequired<Core::UpgradeValue>("Reward", "punches earn nothing");
}

// A hit shakes the view and flashes it red.
void AddDamageFeedbacks(Engine::GameObject& player, Player::PlayerController& controller) {
    auto& damage = player.CreateChild("Damage Feedbacks").AddComponent<Engine::FeedbackPlayer>();
    damage.Add<Engine::CameraShake>(Engine::CameraShakeSettings{.amplitude = {0.08f, 0.08f, 0.0f}});
    damage.Add<Engine::ScreenFlash>(Engine::ScreenFlashSettings{.color = {0.9f, 0.1f, 0.1f, 0.35f}});
    controller.damageFeedbacks = &damage;
}

// Going down darkens the view, heavier and longer than a hit's flash, with a jolt.
void AddDieFeedbacks(Engine::GameObject& player, Player::PlayerController& controller) {
    auto& die = player.CreateChild("Die Feedbacks").AddComponent<Engine::FeedbackPlayer>();
    die.Add<Engine::CameraShake>(
        Engine::CameraShakeSettings{.amplitude = {0.12f, 0.12f, 0.0f}, .duration = 0.4f});
    die.Add<Engine::ScreenFlash>(
        Engine::ScreenFlashSettings{.color = {0.08f, 0.0f, 0.04f, 0.8f}, .duration = 1.0f});
    controller.dieState->dieFeedbacks = &die;
}

} // namespace

Player::PlayerController& BuildPlayer(Engine::Scene& scene, FightingSystem::FightingManager& fight,
                                      const ArenaEffects& effects) {
    Engine::GameObject& player = scene.CreateGameObject("Player");
    player.SetLayer(PlayerLayer);
    player.GetTransform().SetPosition(PlayerMark);
    player.AddComponent<Engine::CharacterController>(0.3f, 1.8f, glm::vec3(0.0f, 0.9f, 0.0f));
    auto& health = player.AddComponent<FightingSystem::Health>();
    auto& stamina = player.AddComponent<Player::PlayerStamina>();
    stamina.refillRate = StaminaRefill;
    stamina.refillRateOverheated = OverheatedRefill;
    player.AddComponent<Engine::Animator>(
        LoadRequired<Engine::AnimatorController>("PlayerAnimator", "the player does not move"));

    auto& controller = player.AddComponent<Player::PlayerController>();
    controller.health = &health;
    controller.stamina = &stamina;
    controller.fightingManager = &fight;
    controller.useGravity = true;
    controller.groundLayer = Engine::LayerMask::Of({GroundLayer});
    BuildBody(player, controller, effects);
    AddSkins(player, controller);
    AddStates(player, controller);
    AddUpgrades(controller);
    AddDamageFeedbacks(player, controller);
    AddDieFeedbacks(player, controller);
    fight.playerController = &controller;
    return controller;
}

} // namespace Fendra::Scenes
