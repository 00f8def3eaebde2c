/*
 * Process takes the frame's input state and has no effect.
 */
#include "platform/ui/EventSystem.h"

namespace Engine {

void EventSystem::Process(const InputState&) {}

} // namespace Engine
