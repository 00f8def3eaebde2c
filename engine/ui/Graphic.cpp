#include "platform/ui/Graphic.h"

#include "platform/core/Runtime.h"

namespace Engine {

void Graphic::OnEnable() { Runtime::Current().UIEvents().Elements().Add(*this); }

void Graphic::OnDisable() { Runtime::Current().UIEvents().Elements().Remove(*this); }

} // namespace Engine
