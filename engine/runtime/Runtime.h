#pragma once
// The runtime: assembles the engine's parts (scenes, clock, input, random numbers, routines, tweens,
// ragdolls, the interface's events and the devices) and runs the frame.
//
// One frame (Tick), in order:
//   1. clock          real and scaled frame time advance
//   2. input          the input source's events become key and pointer state; focus changes and
//                     quitting are told to every enabled component
//                     the interface's event system sends pointer events to the element under the pointer
//                     a time scale set during input (a pause) scales the rest of this frame's step
//   3. update         Start for components not yet started, then Update
//   4. routines       routines whose wait is over are resumed; then tweens advance
//   5. late update    LateUpdate
//   6. physics        ragdolls step at the fixed step, as many steps as the scaled time makes up
//   7. end of frame   deferred destroys, scene loads and activation, then the destroys asked for
//                     during activation; then the saved keys that assets claimed this frame are checked
//   8. audio          the audio device does its share of work spread over frames
// Components order themselves within a step: the touch service updates first, animators last in
// Update; fighters move their character controllers in LateUpdate. The backend renders after Tick.
//
// Exactly one runtime is current at a time; the static fronts (Time, Input, Random, Application,
// Screen, SaveStore, Haptics, Analytics) and the parts' own Current() read the current one. The parts
// sit below the runtime and declare those accessors; RuntimeParts.cpp and RuntimeFronts.cpp define
// them.

#include "engine/EngineFwd.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/UpdateList.h"
#include "engine/input/Input.h"
#include "engine/ragdoll/RagdollSystem.h"
#include "engine/random/Random.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/save/SavedKeyClaims.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace Engine {

class Runtime final : public Lifecycle {
public:
    explicit Runtime(std::uint64_t seed = 1);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // Devices are owned by the caller and must outlive the runtime or be replaced first.
    void SetInputSource(IInputSource* source) { _inputSource = source; }
    void SetUrlOpener(IUrlOpener* opener) { _urlOpener = opener; }
    // Without a device, sound plays nowhere. The device is suspended while the application has no focus.
    // A device may be set, or replaced, at any time between frames: every audio source then goes on
    // with its looping sound there (AudioSource.h).
    void SetAudioDevice(IAudioDevice* device);
    // Without a device, haptic presets play nowhere.
    void SetHapticsDevice(IHapticsDevice* device) { _hapticsDevice = device; }
    // The store the game saves into; without one, a store in memory is used.
    void SetSaveStore(ISaveStore* store);
    // Without a sink, progression events go nowhere.
    void SetAnalyticsSink(IAnalyticsSink* sink) { _analyticsSink = sink; }

    void Tick(double realDeltaTime);

    FrameClock& Clock() { return _clock; }
    const InputState& GetInput() const { return _input; }
    RandomSource& Random() { return _random; }
    // A stream apart for what only decorates, so that whether a sound plays never moves the game's draws.
    RandomSource& EffectsRandom() { return _effectsRandom; }
    SceneManager& Scenes() override { return _scenes; }
    RoutineScheduler& Routines() override { return _routines; }
    RoutineClock RoutineTime() const override {
        return {_clock.frameCount, _clock.scaledTime, _clock.unscaledTime};
    }
    TweenManager& Tweens() { return _tweens; }
    RagdollSystem& Ragdolls() { return _ragdolls; }
    EventSystem& UIEvents() { return _uiEvents; }
    ISaveStore& SaveStore();
    // The keys the assets read their saved values under, this run.
    SavedKeyClaims& SavedKeys() { return _savedKeys; }
    IUrlOpener* UrlOpener() const { return _urlOpener; }
    IAudioDevice& AudioDevice();
    IHapticsDevice& HapticsDevice();
    bool HapticsEnabled() const { return _hapticsEnabled; }
    void SetHapticsEnabled(bool enabled) { _hapticsEnabled = enabled; }
    IAnalyticsSink& AnalyticsSink();

    // The size of the screen in pixels; the window reports its size, headless runs keep the phone's.
    glm::ivec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(glm::ivec2 size) { _screenSize = size; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    bool IsFocused() const { return _focused; }
    bool QuitRequested() const { return _quitRequested; }

    // Focus and quit as the devices report them. Losing focus suspends the audio device (writing an
    // "audio" trace line) before telling every component; regaining it lifts the suspension.
    // Quitting tells every component, then saves the store.
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();

    // Deferred to the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // Lifecycle, called by objects, components and scenes.
    void ActivateScene(Scene& scene, const std::vector<GameObject*>& keptObjects) override;
    void OnAttached(Component& component) override;
    void OnActiveChanged(GameObject& object) override;
    void RefreshLiveness(Component& component) override;
    void DestroyNow(GameObject& object) override;

private:
    void ProcessInput();
    void RunStarts();
    void ProcessDestroys();
    void ActivateHierarchy(const std::vector<GameObject*>& roots);
    void Deactivate(GameObject& object);
    void SetLive(Component& component, bool live);
    void ForEachLiveComponent(const std::function<void(Component&)>& action);
    void DestroyComponentNow(Component& component);
    // Takes a component that is about to be freed off every per-frame list, whatever its state.
    void Unlist(Component& component);

    FrameClock _clock;
    InputState _input;
    RandomSource _random;
    RandomSource _effectsRandom;
    RoutineScheduler _routines;
    TweenManager _tweens;
    RagdollSystem _ragdolls;
    EventSystem _uiEvents;
    UpdateList _update;
    UpdateList _lateUpdate;
    std::vector<Component*> _pendingStart;
    std::vector<WeakRef<GameObject>> _destroyObjects;
    std::vector<WeakRef<Component>> _destroyComponents;
    std::vector<InputEvent> _frameEvents;
    IInputSource* _inputSource = nullptr;
    IUrlOpener* _urlOpener = nullptr;
    ISaveStore* _saveStore = nullptr;
    std::unique_ptr<ISaveStore> _fallbackStore;
    SavedKeyClaims _savedKeys;
    IAudioDevice* _audioDevice = nullptr;
    std::unique_ptr<IAudioDevice> _silentAudio;
    IHapticsDevice* _hapticsDevice = nullptr;
    std::unique_ptr<IHapticsDevice> _silentHaptics;
    bool _hapticsEnabled = true;
    IAnalyticsSink* _analyticsSink = nullptr;
    std::unique_ptr<IAnalyticsSink> _nullAnalytics;
    glm::ivec2 _screenSize{540, 960};
    int _targetFrameRate = -1;
    bool _focused = true;
    bool _quitRequested = false;
    // Declared last so that scenes go first, while the lists their components leave still exist.
    SceneManager _scenes{*this};
};

// Finds the first component of type T on an active object (any object with includeInactive) in the
// loaded scenes, the persistent scene first, each in hierarchy order.
template <class T>
T* FindObjectOfType(bool includeInactive = false);

void Destroy(GameObject& object);
void Destroy(Component& component);
void DontDestroyOnLoad(GameObject& object);

} // namespace Engine

#include "engine/core/GameObject.h"

namespace Engine {

template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (Scene* scene : Runtime::Current().Scenes().AllScenes()) {
        for (GameObject* root : scene->RootObjects()) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

} // namespace Engine
