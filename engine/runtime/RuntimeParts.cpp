// The parts the runtime assembles sit below it and cannot include it: each declares how to reach the
// running runtime's instance, and the runtime, which owns them, answers here.

#include "engine/audio/AudioSource.h"
#include "engine/core/Lifecycle.h"
#include "engine/ragdoll/RagdollSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

Lifecycle& Lifecycle::Current() { return Runtime::Current(); }
bool Lifecycle::HasCurrent() { return Runtime::HasCurrent(); }

TweenManager& TweenManager::Current() { return Runtime::Current().Tweens(); }

TweenManager* TweenManager::CurrentOrNull() {
    return Runtime::HasCurrent() ? &Runtime::Current().Tweens() : nullptr;
}

RagdollSystem& RagdollSystem::Current() { return Runtime::Current().Ragdolls(); }

EventSystem& EventSystem::Current() { return Runtime::Current().UIEvents(); }

IAudioDevice& AudioSource::CurrentDevice() { return Runtime::Current().AudioDevice(); }

} // namespace Engine
