#pragma once
// Forward declarations of the engine's types, for headers that name a type only by pointer or
// reference. Include this rather than declaring engine types by hand; include the type's own header
// where its size or members are needed. The devices behind the interfaces are in
// engine/backend/BackendFwd.h.

namespace Engine {

// core
class AsyncOperation;
class Component;
class GameObject;
class Lifecycle;
class Object;
class Scene;
class SceneManager;
class Transform;

// runtime
class Runtime;

// devices the core talks to
class IAnalyticsSink;
class IAudioDevice;
class IHapticsDevice;
class IInputSource;
class ISaveStore;
class IUrlOpener;

// saves
class SavedKeyClaims;
struct SavedKeyShape;

// animation
class AimRig;
class Animator;
struct AnimatorState;

// assets and trace
class AssetReader;
class TraceWriter;

// audio
class AudioClip;
class AudioSource;

// feedback
class FeedbackPlayer;

// physics and ragdolls
class CharacterController;
class Collider;
class Ragdoll;
class RagdollSimulation;

// render
class Camera;
class DamageNumbers;
class Light;
class MeshRenderer;
class ParticleSystem;
struct RenderView;

// touch
struct FingerTap;

// tweens
class TweenManager;

// interface elements
class Button;
class Canvas;
class CanvasGroup;
class EventSystem;
class Graphic;
class Image;
class RectTransform;
class Slider;
class Text;

} // namespace Engine
