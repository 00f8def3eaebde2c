/*
 * Enters a graphic in the current event system's registry while it is enabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/EventSystem.h"

namespace Engine {

void Graphic::OnEnable() { EventSystem::Current().Elements().Add(*this); }

void Graphic::OnDisable() { EventSystem::Current().Elements().Remove(*this); }

} // namespace Engine
