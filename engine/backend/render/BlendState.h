#pragma once
// Sets the context's blending for a blend mode. The framebuffer's alpha stays opaque in every mode,
// so that a screenshot shows what the screen did.

#include "engine/render/BlendMode.h"

namespace Engine::Backend {

void UseBlendMode(BlendMode mode);

} // namespace Engine::Backend
