/*
 * Runs the engine's frame and holds the work that one step leaves for a later one. Components that
 * go live wait in _pendingStart until RunStarts, and Destroy only marks and queues its target
 * until ProcessDestroys, so handlers may enable, disable or destroy things while a walk is under
 * way. The save store, audio, haptics and analytics are borrowed pointers, with a fallback made on
 * first need. The constructor publishes the runtime through g_current, which the static fronts
 * depend on.
 */
#include "engine/runtime/Runtime.h"

#include "engine/analytics/IAnalyticsSink.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/haptics/IHapticsDevice.h"
#include "engine/input/InputEvent.h"
#include "engine/log/Contract.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/trace/TraceKinds.h"

#include <cstdlib>

namespace Engine {
namespace {

Runtime* g_current = nullptr;

} // namespace

// The complement gives the effects stream a different seed from the game's: seed 1 pairs with
// 0xFFFFFFFFFFFFFFFE.
Runtime::Runtime(std::uint64_t seed)
    : _random(seed), _effectsRandom(~seed), _update(&Component::Update, &Component::_updateSlot),
      _lateUpdate(&Component::LateUpdate, &Component::_lateUpdateSlot) {
    ENGINE_CONTRACT(!g_current, "one runtime runs at a time: the running one must end before another starts");
    g_current = this;
}

Runtime::~Runtime() {
    // Scenes are unloaded while g_current is still set, so components being torn down can still
    // reach the runtime through the static fronts.
    _scenes.UnloadAll();
    if (g_current == this) g_current = nullptr;
}

Runtime& Runtime::Current() {
    // Nothing can stand in for the engine itself, so this contract ends the program in every build.
    if (!ENGINE_CONTRACT(g_current, "the engine is used while no runtime is running")) std::abort();
    return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

void Runtime::SetSaveStore(ISaveStore* store) { _saveStore = store; }

void Runtime::SetAudioDevice(IAudioDevice* device) {
    if (device == _audioDevice) return;
    // Taken before the pointer changes, since AudioDevice() reads it. The sources are handed this
    // reference below, so the old device must stay alive until this call returns.
    IAudioDevice& previous = AudioDevice();
    _audioDevice = device;
    if (device && !_focused) device->SetSuspended(true);
    ForEachLiveComponent([&previous](Component& component) {
        if (auto* source = dynamic_cast<AudioSource*>(&component)) source->OnAudioDeviceChanged(previous);
    });
}

ISaveStore& Runtime::SaveStore() {
    if (_saveStore) return *_saveStore;
    // The fallback is kept once made: setting a store and later clearing it brings back the same
    // memory store, and nothing here copies values between the two.
    if (!_fallbackStore) _fallbackStore = std::make_unique<MemorySaveStore>();
    return *_fallbackStore;
}

IAudioDevice& Runtime::AudioDevice() {
    if (_audioDevice) return *_audioDevice;
    if (!_silentAudio) _silentAudio = std::make_unique<NullAudioDevice>();
    return *_silentAudio;
}

IHapticsDevice& Runtime::HapticsDevice() {
    if (_hapticsDevice) return *_hapticsDevice;
    if (!_silentHaptics) _silentHaptics = std::make_unique<SilentHapticsDevice>();
    return *_silentHaptics;
}

IAnalyticsSink& Runtime::AnalyticsSink() {
    if (_analyticsSink) return *_analyticsSink;
    if (!_nullAnalytics) _nullAnalytics = std::make_unique<NullAnalyticsSink>();
    return *_nullAnalytics;
}

void Runtime::Tick(double realDeltaTime) {
    // On the first frame waiting scenes load up front, so their components get Start and Update in
    // this frame instead of after it.
    if (_clock.frameCount == 0) _scenes.ProcessLoads();
    _clock.Advance(realDeltaTime);
    ProcessInput();
    _clock.ApplyTimeScale();
    RunStarts();
    _update.Run();
    _routines.ResumeDue(RoutineTime());
    _tweens.Advance(_clock.deltaTime, _clock.unscaledDeltaTime);
    _lateUpdate.Run();
    _ragdolls.Advance(_clock.deltaTime, _clock.fixedDeltaTime);
    ProcessDestroys();
    _scenes.ProcessLoads();
    // Objects that a newly activated scene destroyed at once (a duplicate singleton) go in this frame.
    ProcessDestroys();
    if (_savedKeys.HasUnchecked()) _savedKeys.Check(SaveStore());
    // Asks the pointer, not AudioDevice(), so the silent fallback is neither created nor updated
    // here.
    if (_audioDevice) _audioDevice->Update();
}

void Runtime::ProcessInput() {
    // Cleared even without an input source, so that BeginFrame then gets an empty list and not
    // last frame's events.
    _frameEvents.clear();
    if (_inputSource) _inputSource->Poll(_clock.unscaledTime, _frameEvents);
    _input.BeginFrame(_frameEvents);
    _uiEvents.Process(_input);
    // Runs after the input state is up to date, so focus and quit handlers see this frame's input.
    // They run while _frameEvents is being walked and must not call Tick, which would refill it.
    for (const InputEvent& event : _frameEvents) {
        if (event.type == InputEventType::FocusLost) NotifyFocus(false);
        if (event.type == InputEventType::FocusGained) NotifyFocus(true);
        if (event.type == InputEventType::Quit) NotifyQuit();
    }
}

void Runtime::NotifyFocus(bool hasFocus) {
    // Only a real change touches the device and the trace; a repeated FocusLost still reaches the
    // components.
    if (hasFocus != _focused) {
        AudioDevice().SetSuspended(!hasFocus);
        TraceKinds::Audio(!hasFocus);
    }
    _focused = hasFocus;
    ForEachLiveComponent([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Runtime::NotifyQuit() {
    if (_quitRequested) return;
    // Set before the handlers run, so one that asks to quit again returns at once and the store is
    // saved once, after their last writes.
    _quitRequested = true;
    ForEachLiveComponent([](Component& component) { component.OnApplicationQuit(); });
    SaveStore().Save();
}

void Runtime::ForEachLiveComponent(const std::function<void(Component&)>& action) {
    // Destroys are deferred, so the pointers collected here stay valid for the whole walk.
    std::vector<Component*> live;
    for (Scene* scene : _scenes.AllScenes()) {
        for (GameObject* root : scene->RootObjects()) {
            root->VisitComponentsInChildren(false, [&](Component& component) {
                if (component._live) live.push_back(&component);
                return false;
            });
        }
    }
    for (Component* component : live) {
        // Checked again because an earlier action may have disabled this component; one that goes
        // live during the walk is not told.
        if (component->_live) action(*component);
    }
}

void Runtime::RunStarts() {
    // Start may enable further components; they are started in this same pass.
    for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
        // Read by index because Start can grow the list. Null marks a component that was disabled
        // or destroyed while waiting.
        Component* component = _pendingStart[i];
        if (!component || component->_started || !component->_live) continue;
        // Set before the call, so a component that disables and re-enables itself inside Start is
        // not queued a second time.
        component->_started = true;
        component->Start();
    }
    _pendingStart.clear();
}

void Runtime::Destroy(GameObject& object) {
    if (object.IsDestroying()) return;
    object.MarkDestroying();
    // The mark keeps a target from being queued twice. The weak reference covers one that is freed
    // earlier, such as a queued child whose parent goes first.
    _destroyObjects.emplace_back(&object);
}

void Runtime::Destroy(Component& component) {
    if (component.IsDestroying()) return;
    component.MarkDestroying();
    _destroyComponents.emplace_back(&component);
}

void Runtime::ProcessDestroys() {
    // OnDestroy handlers may destroy more; those go in the same end of frame.
    while (!_destroyComponents.empty() || !_destroyObjects.empty()) {
        // Moved out so that handlers can append to the member while this batch is walked. An
        // object destroyed by a component's handler is taken in the second half of this pass; a
        // component destroyed by an object's handler waits for the next pass.
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (auto& component : components) {
            if (Component* target = component.Get()) DestroyComponentNow(*target);
        }
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (auto& object : objects) {
            if (GameObject* target = object.Get()) DestroyNow(*target);
        }
    }
}

void Destroy(GameObject& object) { Runtime::Current().Destroy(object); }
void Destroy(Component& component) { Runtime::Current().Destroy(component); }
void DontDestroyOnLoad(GameObject& object) { Runtime::Current().Scenes().DontDestroyOnLoad(object); }

} // namespace Engine
