#include "engine/ui/Graphic.h"

#include "engine/core/Runtime.h"

namespace Engine {

void Graphic::OnEnable() { Runtime::Current().UIEvents().Elements().Add(*this); }

void Graphic::OnDisable() { Runtime::Current().UIEvents().Elements().Remove(*this); }

} // namespace Engine
